// Text helpers. All text is UTF-8; the length limits of the program count characters, not bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"

// Number of characters (code points) in a UTF-8 string.
std::size_t Utf8Length(std::string_view text);
// The first maxChars characters of text (all of it when it is shorter).
std::string Utf8Truncate(std::string_view text, std::size_t maxChars);
// Decodes the code point at text[i] and advances i past it; a byte that does not begin a
// well-formed sequence stands for itself.
char32_t DecodeUtf8(std::string_view text, std::size_t& i);
// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// Upper-cases ASCII and the Latin-1 letters (ä becomes Ä); ß and everything else stay.
char32_t AnsiUpperChar(char32_t c);
std::string AnsiUpper(std::string_view text);

// The OEM and ANSI character sets are both UTF-8 here.
std::string OemToAnsi(std::string_view text);
std::string AnsiToOem(std::string_view text);

int lstrcmp(std::string_view a, std::string_view b);
// Compares ignoring the letter case of ASCII and Latin-1 letters.
int lstrcmpi(std::string_view a, std::string_view b);
