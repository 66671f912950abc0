/*
 * Handles UTF-8 text by code points and compares it with or without regard to case. Decoding, case
 * mapping and encoding meet in AnsiUpper, whose results lstrcmpi compares byte by byte. Counting
 * and truncating need no decoding: they look only for bytes that are not continuation bytes.
 */
#include "platform/kernel/text.h"

namespace {

// Decodes the code point at text[i] and advances i; a byte that does not begin a well-formed
// sequence stands for itself.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t extra = 0;
  char32_t c = lead;
  if (lead >= 0xF0 && lead < 0xF8) {
    extra = 3;
    c = lead & 0x07;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    extra = 2;
    c = lead & 0x0F;
  } else if (lead >= 0xC0 && lead < 0xE0) {
    extra = 1;
    c = lead & 0x1F;
  }
  // The last byte needed is at i + extra; a sequence cut off by the end yields its lead byte
  // alone, so no read passes the end.
  if (extra > 0 && i + extra >= text.size()) {
    ++i;
    return lead;
  }
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return lead;
    }
    // Each continuation byte adds six bits: C3 B6 gives 0x03, then (0x03 << 6) | 0x36 = 0xF6, the
    // letter ö.
    c = (c << 6) | (b & 0x3F);
  }
  i += 1 + extra;
  return c;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& i) { return NextCodePoint(text, i); }

std::size_t Utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += IsContinuation(c) ? 0u : 1u;
  return n;
}

std::string Utf8Truncate(std::string_view text, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuation(text[i])) {
      // Cuts at the start of the first character too many: "Öl" with maxChars 1 keeps both bytes
      // of Ö.
      if (chars == maxChars) return std::string(text.substr(0, i));
      ++chars;
    }
  }
  return std::string(text);
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t AnsiUpperChar(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // The Latin-1 letters à to þ lie 0x20 above their capitals; 0xF7 among them is the division
  // sign. ß and ÿ fall outside the range and stay unchanged.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  return c;
}

std::string AnsiUpper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t c = NextCodePoint(text, i);
    const char32_t u = AnsiUpperChar(c);
    // An unchanged character is copied as its original bytes, so a stray byte such as 0xFF is not
    // re-encoded.
    if (u == c)
      out.append(text.substr(start, i - start));
    else
      AppendUtf8(out, u);
  }
  return out;
}

std::string OemToAnsi(std::string_view text) { return std::string(text); }
std::string AnsiToOem(std::string_view text) { return std::string(text); }

int lstrcmp(std::string_view a, std::string_view b) {
  const int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// The order is that of the capitals: "_" (0x5F) sorts after "z", which is compared as Z (0x5A).
int lstrcmpi(std::string_view a, std::string_view b) { return lstrcmp(AnsiUpper(a), AnsiUpper(b)); }
