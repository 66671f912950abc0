/*
 * Pins the text helpers: formatting with widths and flags, upper case, comparison ignoring case,
 * and lengths counted in characters rather than UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include "platform/kernel/format_text.h"
#include "platform/kernel/text.h"

namespace {

TEST(FormatText, ConversionsWidthsAndFlags) {
  EXPECT_EQ(FormatText("Zeile %d von %d", 10, 25), "Zeile 10 von 25");
  EXPECT_EQ(FormatText("%d%%", 40), "40%");
  EXPECT_EQ(FormatText("%ld bytes", 5000000000LL), "5000000000 bytes");
  EXPECT_EQ(FormatText("%d", -32768), "-32768");
  EXPECT_EQ(FormatText("%u", 65535u), "65535");
  EXPECT_EQ(FormatText("%x/%X", 255, 255), "ff/FF");
  EXPECT_EQ(FormatText("%c%d", 'B', 5), "B5");
  EXPECT_EQ(FormatText("[%9ld]", 1234L), "[     1234]");
  EXPECT_EQ(FormatText("[%-12s]", "C:"), "[C:          ]");
  // The sign comes before the padding and counts towards the width of 5.
  EXPECT_EQ(FormatText("[%05d]", -42), "[-0042]");
  EXPECT_EQ(FormatText("%ls and %s", std::string("/tmp/a"), "b"), "/tmp/a and b");
}

TEST(FormatText, WidthsCountCharactersNotBytes) {
  // The word has five characters but seven bytes, so width 6 adds one space; counting bytes would
  // add none.
  EXPECT_EQ(FormatText("[%-6s]", "Größe"), "[Größe ]");
  EXPECT_EQ(FormatText("[%6s]", "Ä"), "[     Ä]");
  EXPECT_EQ(FormatText("%c", 0xFC), "ü");
}

TEST(FormatText, MissingArgumentsAndStrayPercentSigns) {
  // A conversion without an argument yields nothing, while the text around it stays.
  EXPECT_EQ(FormatText("%d and %s"), " and ");
  EXPECT_EQ(FormatText("100%"), "100%");
  EXPECT_EQ(FormatText("%q"), "%q");
  EXPECT_EQ(FormatText("%s", 12), "12");
}

TEST(Text, AnsiUpperCoversLatin1AndKeepsSharpS) {
  EXPECT_EQ(AnsiUpper("größe.pdf"), "GRÖßE.PDF");
  // The division sign is no letter, and the capital of ÿ lies outside Latin-1, so both stay.
  EXPECT_EQ(AnsiUpper("äöüàéñ÷ÿ"), "ÄÖÜÀÉÑ÷ÿ");
  EXPECT_EQ(AnsiUpper("abc XYZ 123"), "ABC XYZ 123");
  EXPECT_EQ(lstrcmpi("/DEBUG", "/debug"), 0);
  EXPECT_NE(lstrcmpi("/DEBUG x", "/debug"), 0);
}

TEST(Text, Utf8LengthAndTruncation) {
  EXPECT_EQ(Utf8Length("Über"), 4u);
  EXPECT_EQ(Utf8Truncate("Über alles", 4), "Über");
  EXPECT_EQ(Utf8Truncate("abc", 10), "abc");
  EXPECT_EQ(Utf8Truncate("ääää", 0), "");
}

}  // namespace
