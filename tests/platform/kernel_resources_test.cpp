/*
 * Checks the parsers of resource text, ParseResourceScript and ParseResourceNames, and then
 * LoadString on the program's own strings. The table that ParseResourceNames reads from kNames
 * goes into ParseResourceScript, which looks up an identifier there where a number may stand. Both
 * report bad input by throwing ResourceScriptError; FaultOf turns that into its message, so the
 * fault tests compare the full text, place included. Places follow #line directives, which let
 * text put together from several files name the file and line it came from.
 */
#include <gtest/gtest.h>

#include "platform/kernel/module.h"
#include "platform/kernel/resource_script.h"
#include "platform/kernel/resources.h"
#include "resources/shell_ids.h"

namespace {

// Parses text and returns the fault's message; "" when it was accepted.
template <class Parse>
std::string FaultOf(Parse parse) {
  // Other exception types are not caught: they leave the function and fail the test instead of
  // passing for a message.
  try {
    parse();
  } catch (const ResourceScriptError& e) {
    return e.what();
  }
  return "";
}

// Two layers of escapes are at work: the C++ literal's first, then the script's, so a doubled
// backslash before n reaches the parser as backslash and n and becomes a line feed. A doubled
// quote stands for one quote, and the comma after the number may be missing, as for string 2.
TEST(ResourceScript, StringsWithEscapes) {
  const ResourceScript script = ParseResourceScript(
      "// comment\n"
      "STRINGTABLE\nBEGIN\n"
      "  1, \"a\\nb\"\n"
      "  2 \"say \"\"hi\"\"\\t\\\\\"\n"
      "  0x10, \"Label\\bF4\\x41\"\n"
      "  3, \"Größe\" // trailing comment\n"
      "END\n");
  EXPECT_EQ(script.strings.at(1), "a\nb");
  EXPECT_EQ(script.strings.at(2), "say \"hi\"\t\\");
  // The id 0x10 is looked up as 16. The expected text is split because a C++ hex escape takes in
  // all hex digits that follow, and F4A would be read as part of it.
  EXPECT_EQ(script.strings.at(16),
            "Label\x08"
            "F4A");
  EXPECT_EQ(script.strings.at(3), "Größe");
}

TEST(ResourceScript, FaultsNameTheirLine) {
  struct Case {
    const char* text;
    const char* fault;
  } cases[] = {
      {"STRINGTABLE\nBEGIN\n 1, \"a\"\n 1, \"b\"\nEND\n", "resource script line 4: string 1 defined twice"},
      {"STRINGTABLE\nBEGIN\n 1, \"open\nEND\n", "resource script line 3: unterminated string"},
      {"STRINGTABLE\nBEGIN\n 1, \"\\q\"\nEND\n", "resource script line 3: unknown escape \\q"},
      {"STRINGTABLE\n 1, \"a\"\nEND\n", "resource script line 2: 'BEGIN' expected"},
      {"\n\nMYSTERY\n",
       "resource script line 3: MENU, ACCELERATORS, DIALOG, ICON or CURSOR expected after 'MYSTERY'"},
      {"#line 7\nSTRINGTABLE\nBEGIN\n 1 2\nEND\n", "resource script line 9: string text expected"},
      {"#line seven\n", "resource script line 1: bad #line"},
      {"STRINGTABLE\nBEGIN\n - \"a\"\nEND\n", "resource script line 3: bad number '-'"},
      {"STRINGTABLE\nBEGIN\n 99999999999999999999, \"a\"\nEND\n",
       "resource script line 3: bad number '99999999999999999999'"},
  };
  for (const Case& c : cases) EXPECT_EQ(FaultOf([&] { ParseResourceScript(c.text); }), c.fault) << c.text;
}

// 0x41A is 4 * 256 + 16 + 10 = 1050, the value the tests below expect for kCancel. The uneven
// blanks around kTopic and the comment after kGreeting must not matter.
constexpr const char* kNames =
    "// The names of a box.\n"
    "#pragma once\n"
    "\n"
    "#include \"platform/kernel/win_types.h\"\n"
    "\n"
    "inline constexpr UINT kGreeting = 117;  // \"Hallo\"\n"
    "inline constexpr int kCancel = 0x41A;\n"
    "  inline  constexpr DWORD  kTopic=11500 ;\n"
    "inline constexpr int kNothing = -1;\n";

TEST(ResourceNames, TheTableIsReadAsTheCompilerReadsIt) {
  const ResourceNames names = ParseResourceNames(kNames);
  EXPECT_EQ(names,
            (ResourceNames{{"kGreeting", 117}, {"kCancel", 1050}, {"kTopic", 11500}, {"kNothing", -1}}));
}

TEST(ResourceNames, FaultsNameTheirFileAndLine) {
  struct Case {
    std::string text;
    const char* fault;
  } cases[] = {
      {"inline constexpr int kA = 1;\n\ninline constexpr UINT kA = 2;\n",
       "resource names line 3: kA defined twice (first in line 1)"},
      {"#line 1 \"resources/a_ids.h\"\ninline constexpr int kA = 1;\n#line 1 \"resources/b_ids.h\"\n\n"
       "inline constexpr int kA = 1;\n",
       "resources/b_ids.h line 2: kA defined twice (first in resources/a_ids.h line 1)"},
      {"inline constexpr int kA = 1;\nconstexpr int kB = 2;\n", "resource names line 2: 'inline' expected"},
      {"inline constexpr long kA = 1;\n", "resource names line 1: type int, UINT or DWORD expected"},
      {"inline constexpr int kA = kB + 1;\n", "resource names line 1: number expected"},
      {"inline constexpr int kA = 12x;\n", "resource names line 1: number expected"},
      {"inline constexpr int kA = 1\n", "resource names line 1: ';' expected"},
      {"inline constexpr int kA = 1; int b;\n", "resource names line 1: end of line expected"},
      {"#define kA 1\n", "resource names line 1: 'inline' expected"},
  };
  for (const Case& c : cases) EXPECT_EQ(FaultOf([&] { ParseResourceNames(c.text); }), c.fault) << c.text;
}

// kCancel stands once as a coordinate and once as a control id, and both must become 1050.
// kNothing shows that a negative value keeps its sign.
TEST(ResourceScript, ANameStandsWhereverTheScriptTakesANumber) {
  const ResourceScript script = ParseResourceScript(
      "STRINGTABLE\nBEGIN\n  kGreeting, \"Hallo\"\nEND\n"
      "Box DIALOG kCancel, 2, 30, 40\nBEGIN\n  PUSHBUTTON \"Abbruch\", kCancel, 1, 2, 3, 4\n"
      "  LTEXT \"\", kNothing, 1, 2, 3, 4\nEND\n",
      ParseResourceNames(kNames));
  EXPECT_EQ(script.strings.at(117), "Hallo");
  const DialogResource& box = *FindResource(script.dialogs, "Box");
  EXPECT_EQ(box.x, 1050);
  EXPECT_EQ(box.items.at(0).id, 1050);
  EXPECT_EQ(box.items.at(1).id, -1);
}

TEST(ResourceScript, AnUnknownNameIsAFaultOfItsLine) {
  const ResourceNames names = ParseResourceNames(kNames);
  EXPECT_EQ(FaultOf([&] { ParseResourceScript("STRINGTABLE\nBEGIN\n  kGreting, \"Hallo\"\nEND\n", names); }),
            "resource script line 3: unknown name 'kGreting'");
  // Names are the code's: letter case counts, and without a table there are none.
  EXPECT_EQ(FaultOf([&] { ParseResourceScript("STRINGTABLE\nBEGIN\n  KGREETING, \"Hallo\"\nEND\n", names); }),
            "resource script line 3: unknown name 'KGREETING'");
  EXPECT_EQ(FaultOf([] { ParseResourceScript("STRINGTABLE\nBEGIN\n  kGreeting, \"Hallo\"\nEND\n"); }),
            "resource script line 3: unknown name 'kGreeting'");
  // In a script put together from files, the fault names the file and its own line.
  EXPECT_EQ(FaultOf([&] {
              ParseResourceScript(
                  "#line 1 \"resources/a.rc\"\nSTRINGTABLE\nBEGIN\n  kGreeting, \"Hallo\"\nEND\n"
                  "#line 1 \"resources/b.rc\"\n// the box\nBox DIALOG 0, 0, 9, 9\nBEGIN\n"
                  "  PUSHBUTTON \"OK\", kOk, 1, 2, 3, 4\nEND\n",
                  names);
            }),
            "resources/b.rc line 4: unknown name 'kOk'");
}

TEST(ResourceScript, TheProgramScriptParses) {
  EXPECT_NO_THROW(ProgramResources());
  std::string text;
  // 19 counts characters, 7 + 1 + 3 + 1 + 7, with the umlaut as one; a size of 41 cuts nothing
  // off.
  EXPECT_EQ(LoadString(ProgramInstance(), kWindowTitleText, text, 41), 19);
  EXPECT_EQ(text, "Quillon für Windows");
}

// A size of 10 gives the 9 characters of "Quillon f", and a size of 1 leaves room for none. An id
// without a string gives 0 as well, so the return value alone does not tell these two cases apart.
TEST(LoadString, CopiesAtMostBufferLessOneCharacters) {
  std::string text = "stale";
  EXPECT_EQ(LoadString(ProgramInstance(), kWindowTitleText, text, 10), 9);
  EXPECT_EQ(text, "Quillon f");
  EXPECT_EQ(LoadString(ProgramInstance(), kWindowTitleText, text, 1), 0);
  EXPECT_EQ(LoadString(ProgramInstance(), 65000, text, 100), 0);
  EXPECT_EQ(text, "");
}

}  // namespace
