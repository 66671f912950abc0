/*
 * Expands a format string in one pass from left to right, copying plain text and taking the
 * arguments in order. Each conversion first builds its field without sign or padding; the end of
 * the loop then joins sign, padding and field according to the flags. Widths and the returned
 * length count characters, not UTF-8 bytes.
 */
#include "platform/kernel/format_text.h"

#include <algorithm>

#include "platform/kernel/text.h"

namespace {

// The lowest digit comes out first, so each one is put in front. The do loop runs at least once,
// which gives "0" for zero.
std::string Digits(std::uint64_t value, unsigned base, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string s;
  do {
    s.insert(s.begin(), digits[value % base]);
    value /= base;
  } while (value != 0);
  return s;
}

// An argument used by the wrong conversion still prints something readable.
std::string AsText(const FormatArg& arg) {
  if (arg.IsString()) return std::string(arg.Text());
  if (arg.IsSigned()) {
    const std::int64_t v = arg.Signed();
    // Subtracting in unsigned arithmetic gives the magnitude even for the smallest 64-bit value,
    // whose plain negation would overflow.
    return v < 0 ? "-" + Digits(0 - static_cast<std::uint64_t>(v), 10, false)
                 : Digits(static_cast<std::uint64_t>(v), 10, false);
  }
  return Digits(arg.Unsigned(), 10, false);
}

}  // namespace

int wvsprintf(std::string& out, std::string_view format, std::span<const FormatArg> args) {
  out.clear();
  std::size_t next = 0;
  // Gives null once the arguments run out; the conversion then prints an empty field, still padded
  // to its width.
  auto take = [&]() -> const FormatArg* { return next < args.size() ? &args[next++] : nullptr; };

  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool left = false;
    bool zero = false;
    // Flags may come in either order, and leading zeros are consumed here: %05d sets zero and
    // leaves 5 as the width.
    for (; j < format.size() && (format[j] == '-' || format[j] == '0'); ++j) {
      if (format[j] == '-') left = true;
      if (format[j] == '0') zero = true;
    }
    std::size_t width = 0;
    for (; j < format.size() && format[j] >= '0' && format[j] <= '9'; ++j)
      width = width * 10 + static_cast<std::size_t>(format[j] - '0');
    // A single size letter is skipped without effect, since the argument carries its own type.
    if (j < format.size() && (format[j] == 'l' || format[j] == 'h')) ++j;
    if (j >= format.size()) {
      // The format ended inside a conversion, so the rest is copied as it stands: "100%" stays
      // "100%".
      out.append(format.substr(i));
      break;
    }
    const char conv = format[j];
    std::string field;
    bool numeric = false;
    bool negative = false;
    const FormatArg* arg = nullptr;
    switch (conv) {
      case 's':
        if ((arg = take())) field = AsText(*arg);
        break;
      case 'c':
        if ((arg = take())) {
          // A string gives its first character; a number is taken as a code point, cut to 21 bits.
          if (arg->IsString())
            field = Utf8Truncate(arg->Text(), 1);
          else
            AppendUtf8(field, static_cast<char32_t>(arg->Unsigned() & 0x1FFFFF));
        }
        break;
      case 'd':
      case 'i':
        if ((arg = take())) {
          numeric = true;
          if (arg->IsString()) {
            field = std::string(arg->Text());
          } else {
            const std::int64_t v =
                arg->IsSigned() ? arg->Signed() : static_cast<std::int64_t>(arg->Unsigned());
            // The sign is kept apart so that zeros can go between it and the digits.
            negative = v < 0;
            field = Digits(negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v), 10,
                           false);
          }
        }
        break;
      case 'u':
      case 'x':
      case 'X':
        if ((arg = take())) {
          numeric = true;
          field = arg->IsString() ? std::string(arg->Text())
                                  : Digits(arg->Unsigned(), conv == 'u' ? 10 : 16, conv == 'X');
        }
        break;
      default:
        // Not a conversion: the text stands as it is.
        out.append(format.substr(i, j - i + 1));
        // No argument is used up, so the next valid conversion still gets it. The continue belongs
        // to the outer loop and skips the padding.
        i = j;
        continue;
    }
    // The sign counts towards the width. For -42, %5d gives two spaces and -42, %05d gives -0042,
    // and %-5d gives -42 and two spaces.
    std::size_t length = Utf8Length(field) + (negative ? 1 : 0);
    std::string pad = length < width ? std::string(width - length, ' ') : std::string();
    // Tested first, so '-' overrides '0'; zeros on the right would change a number's value. Text
    // conversions are padded with spaces even when '0' is given.
    if (left) {
      out += (negative ? "-" : "") + field + pad;
    } else if (zero && numeric) {
      std::replace(pad.begin(), pad.end(), ' ', '0');
      out += (negative ? "-" : "") + pad + field;
    } else {
      out += pad + (negative ? "-" : "") + field;
    }
    i = j;
  }
  return static_cast<int>(Utf8Length(out));
}
