// wvsprintf: the formatter of the program's message and trace texts. Arguments are checked at
// run time against the conversion that uses them, so a 64-bit figure prints whole.
//
// Conversions: %s and %ls (a UTF-8 string), %c (a character), %d %i %ld (signed), %u %lu,
// %x %X %lx (hexadecimal), %%. Flags '-' (left-justify) and '0' (zero padding); a field width
// counts characters.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

class FormatArg {
 public:
  template <class T>
  requires std::is_integral_v<T> FormatArg(
      T value)  // NOLINT(google-explicit-constructor): arguments convert implicitly
      : kind_(std::is_signed_v<T> ? Kind::kSigned : Kind::kUnsigned),
        integer_(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))) {
    if constexpr (!std::is_signed_v<T>) integer_ = static_cast<std::uint64_t>(value);
  }
  FormatArg(const char* text) : kind_(Kind::kString), text_(text ? text : "") {}  // NOLINT
  FormatArg(const std::string& text) : kind_(Kind::kString), text_(text) {}       // NOLINT
  FormatArg(std::string_view text) : kind_(Kind::kString), text_(text) {}         // NOLINT

  bool IsString() const { return kind_ == Kind::kString; }
  bool IsSigned() const { return kind_ == Kind::kSigned; }
  std::string_view Text() const { return text_; }
  std::int64_t Signed() const { return static_cast<std::int64_t>(integer_); }
  std::uint64_t Unsigned() const { return integer_; }

 private:
  enum class Kind { kSigned, kUnsigned, kString };
  Kind kind_;
  std::uint64_t integer_ = 0;
  std::string_view text_;
};

// Formats into out (replacing its contents); returns the number of characters written.
int wvsprintf(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
int wsprintf(std::string& out, std::string_view format, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return wvsprintf(out, format, std::span<const FormatArg>(list, sizeof...(Args)));
}

template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
  std::string out;
  wsprintf(out, format, args...);
  return out;
}
