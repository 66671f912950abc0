/*
 * Checks the parser for textual string tables and the lookup that serves strings from the
 * program's own resources. The first tests pass small scripts to ParseResourceScript and read the
 * result by numeric id or expect an error. The later ones go through ProgramInstance and
 * LoadString, so they also depend on the built-in script being parsable.
 */
#include <gtest/gtest.h>

#include "platform/kernel/module.h"
#include "platform/kernel/resource_script.h"
#include "platform/kernel/resources.h"

namespace {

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
  // The literal is split because a hex escape takes in every hex digit that follows: written as
  // one piece, F4A would become part of \x08.
  EXPECT_EQ(script.strings.at(16),
            "Label\x08"
            "F4A");
  EXPECT_EQ(script.strings.at(3), "Größe");
}

TEST(ResourceScript, FaultsNameTheirLine) {
  const char* bad[] = {
      "STRINGTABLE\nBEGIN\n 1, \"a\"\n 1, \"b\"\nEND\n",  // defined twice
      "STRINGTABLE\nBEGIN\n 1, \"open\nEND\n",            // unterminated
      "STRINGTABLE\nBEGIN\n 1, \"\\q\"\nEND\n",           // unknown escape
      "STRINGTABLE\n 1, \"a\"\nEND\n",                    // no BEGIN
      "MYSTERY\n",
  };
  for (const char* text : bad) {
    try {
      ParseResourceScript(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const ResourceScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("line "), std::string::npos) << e.what();
    }
  }
}

TEST(ResourceScript, TheProgramScriptParses) {
  EXPECT_NO_THROW(ProgramResources());
  std::string text;
  // The 19 counts characters, with the ü as one.
  EXPECT_EQ(LoadString(ProgramInstance(), 102, text, 41), 19);
  EXPECT_EQ(text, "Quillon für Windows");
}

TEST(LoadString, CopiesAtMostBufferLessOneCharacters) {
  std::string text = "stale";
  EXPECT_EQ(LoadString(ProgramInstance(), 102, text, 10), 9);
  EXPECT_EQ(text, "Quillon f");
  // Size 1 leaves no room for a character, so the count is 0, the same result as for the unknown
  // id below.
  EXPECT_EQ(LoadString(ProgramInstance(), 102, text, 1), 0);
  EXPECT_EQ(LoadString(ProgramInstance(), 65000, text, 100), 0);
  EXPECT_EQ(text, "");
}

}  // namespace
