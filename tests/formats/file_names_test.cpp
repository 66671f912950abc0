// The name routines, each over a table of names.
#include "formats/file_names.h"

#include <gtest/gtest.h>

#include "platform/kernel/module.h"
#include "tests/support/test_files.h"

namespace {

// Runs the file-name routines over tables of names and compares both what they return and what
// they leave in the string argument. Routines that edit a name get a fresh std::string copy of the
// literal, and those that fill one get a string holding old text, so leftovers show up as
// failures. The last two tests depend on their surroundings instead: an ini file, folders on disk
// and an environment variable, set up step by step between the calls.
TEST(FileNamesTest, ReplaceExtension) {
  struct Case {
    const char* name;
    // May be bare ("C"), dotted (".C") or a pattern ("*.PCX"); the name ends up with a single dot
    // in each form.
    const char* ext;
    // 1 when the name was changed, 0 when it has no file part to carry an extension ("C:", "..", a
    // trailing slash); the name must then stay as it was.
    int result;
    const char* after;
  } cases[] = {
      {"C:\\X\\PROG.EXE", "HLP", 1, "C:\\X\\PROG.HLP"},
      {"NAME", "*.PCX", 1, "NAME.PCX"},
      {"A.B", "C", 1, "A.C"},
      {"A.B", ".C", 1, "A.C"},
      {"DIR.X/NAME", "PDF", 1, "DIR.X/NAME.PDF"},
      {"NAME.", "TIF", 1, "NAME.TIF"},
      {"C:\\DIR\\", "PDF", 0, "C:\\DIR\\"},
      {"..", "PDF", 0, ".."},
      {".", "PDF", 0, "."},
      {"C:\\DIR\\..", "PDF", 0, "C:\\DIR\\.."},
      {"C:", "PDF", 0, "C:"},
      // The new extension takes the case of the old one, or of the file part without one.
      {"/home/scan.pdf", "TIF", 1, "/home/scan.tif"},
      {"/home/Gradient.PDF", "TIF", 1, "/home/Gradient.TIF"},
      {"/home/bild.Tif", "PDF", 1, "/home/bild.pdf"},
      {"/HOME/Scan_01", "BMP", 1, "/HOME/Scan_01.bmp"},
      {"/home/SCAN.123", "PCX", 1, "/home/SCAN.PCX"},
      {"scan.123", "PCX", 1, "scan.pcx"},
      {"\u00dcbung", "TGA", 1, "\u00dcbung.tga"},
      {"\u00dcBUNG", "TGA", 1, "\u00dcBUNG.TGA"},
      {"NAME", "pcx", 1, "NAME.PCX"},
  };
  for (const Case& c : cases) {
    std::string name = c.name;
    EXPECT_EQ(ReplaceExtension(name, c.ext), c.result) << c.name;
    EXPECT_EQ(name, c.after) << c.name;
  }
}

TEST(FileNamesTest, GetExtension) {
  struct Case {
    const char* name;
    const char* ext;
    // Index just behind the last dot of the file part, or the length of the name when there is no
    // extension: "A.B.TIF" gives 4, while "DIR.X\\NAME" gives 10 because a dot in a folder does
    // not count.
    std::size_t at;
  } cases[] = {{"PICTURE.PCX", "PCX", 8}, {"A.B.TIF", "TIF", 4}, {"DIR.X\\NAME", "", 10},
               {"NAME", "", 4},           {"NAME.", "", 5},      {"C:/A.DIR/B.tga", "tga", 11}};
  for (const Case& c : cases) {
    std::string ext = "stale";
    EXPECT_EQ(GetExtension(ext, c.name), c.at) << c.name;
    EXPECT_EQ(ext, c.ext) << c.name;
  }
}

TEST(FileNamesTest, AddDefaultExtension) {
  struct Case {
    const char* name;
    // The first pattern supplies the extension, and "*" has none to give. A trailing dot counts as
    // an extension here, so "NAME." stays, whereas ReplaceExtension completes it.
    const char* patterns;
    const char* after;
  } cases[] = {
      {"PICTURE", "*.PDF;*.DIB;*.BMP", "PICTURE.PDF"},
      {"DIR.X\\PICTURE", "*.PDF;*.DIB;*.BMP", "DIR.X\\PICTURE.PDF"},
      {"A.B.PCX", "*.PDF", "A.B.PCX"},
      {"NAME.", "*.PDF", "NAME."},
      {"C:\\DIR\\", "*.PDF", "C:\\DIR\\"},
      {"SCAN", "*.SCN", "SCAN.SCN"},
      {"SCAN", "*", "SCAN"},
  };
  for (const Case& c : cases) {
    std::string name = c.name;
    AddDefaultExtension(name, c.patterns);
    EXPECT_EQ(name, c.after) << c.name << " with " << c.patterns;
  }
}

TEST(FileNamesTest, FileAndDirectoryParts) {
  struct Case {
    const char* name;
    // Where the file part starts, equal to the length when there is none. ".." is a folder, so
    // "C:\\DIR\\.." gives 9. A slash behind a semicolon belongs to a later pattern and is ignored:
    // "A;B\\C" gives 0.
    std::size_t filePart;
    bool noFileName;
    bool plain;
    // Has no trailing slash except at a root; a drive without a slash becomes "C:.", and a name
    // without a folder gives ".".
    const char* directory;
  } cases[] = {
      {"NAME.PDF", 0, false, true, "."},
      {"C:NAME.PDF", 2, false, false, "C:."},
      {"\\NAME.PDF", 1, false, false, "\\"},
      {"C:/A/B/*.PDF;*.BMP", 7, false, false, "C:/A/B"},
      {"C:\\DIR\\", 7, true, false, "C:\\DIR"},
      {"C:\\", 3, true, false, "C:\\"},
      {"C:", 2, true, false, "C:."},
      {"..", 2, true, false, ".."},
      {"C:\\DIR\\..", 9, true, false, "C:\\DIR\\.."},
      {".HIDDEN", 0, false, true, "."},
      {"A;B\\C", 0, false, true, "."},
      {"", 0, true, false, "."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetFileNamePart(c.name), c.filePart) << c.name;
    EXPECT_EQ(HasNoFileName(c.name), c.noFileName) << c.name;
    EXPECT_EQ(IsPlainName(c.name), c.plain) << c.name;
    std::string directory = "stale";
    EXPECT_EQ(GetDirectoryPart(directory, c.name), c.directory) << c.name;
  }
}

TEST(FileNamesTest, SmallTests) {
  for (const char* root : {"C:\\", "d:/", "/"}) EXPECT_TRUE(IsDriveRoot(root)) << root;
  for (const char* other : {"C:", "C:\\X", "1:\\", "C:\\\\", "/tmp"})
    EXPECT_FALSE(IsDriveRoot(other)) << other;
  EXPECT_TRUE(HasWildcards("*.PDF"));
  EXPECT_TRUE(HasWildcards("SCAN?.TIF"));
  EXPECT_FALSE(HasWildcards("SCAN.TIF"));
  // One trailing slash goes, but a root keeps its slash and a doubled slash is left alone.
  struct Case {
    const char* name;
    const char* after;
  } strips[] = {{"C:\\DIR\\", "C:\\DIR"}, {"C:\\", "C:\\"}, {"\\", "\\"},
                {"DIR/", "DIR"},          {"A//", "A//"},   {"NAME", "NAME"}};
  for (const Case& c : strips) {
    std::string name = c.name;
    StripTrailingSlash(name);
    EXPECT_EQ(name, c.after) << c.name;
  }
  EXPECT_EQ(UpperChar(U'a'), U'A');
  EXPECT_EQ(UpperChar(U'\u00e4'), U'\u00c4');
  // Sharp s has no upper case in a single Latin-1 character, so it must come back unchanged.
  EXPECT_EQ(UpperChar(U'\u00df'), U'\u00df');
  EXPECT_EQ(UpperChar(U'1'), U'1');
}

TEST(FileNamesTest, AMappedFolderIsADriveRoot) {
  // The [drives] entry makes an ordinary folder stand for drive D, so that folder is a root while
  // folders below it are not.
  WriteFileText(TestPath("WIN.INI"), "[drives]\nD=" + TestPath("d") + "\n");
  EXPECT_TRUE(IsDriveRoot(TestPath("d")));
  EXPECT_FALSE(IsDriveRoot(TestPath("d") + "/sub"));
}

TEST(FileNamesTest, TheHelpFileSitsBesideTheProgramOrInTheInstalledDataFolder) {
  std::string help;
  GetHelpFileName(help);
  // Has to be checked before share/quillon is created, since that folder alone changes the answer
  // below.
  EXPECT_EQ(help, TestRoot() + "/bin/QUILLON.HLP");
  // Installed: bin beside share/quillon.
  RunCommand("mkdir -p '" + TestPath("share/quillon") + "'");
  GetHelpFileName(help);
  EXPECT_EQ(help, TestRoot() + "/share/quillon/QUILLON.HLP");
  ::setenv("QUILLON_MODULE_PATH", TestPath("share/quillon-1/quillon").c_str(), 1);
  GetHelpFileName(help);
  // Outside a folder named bin the help file sits beside the program and takes its base name and
  // case: "quillon" gives "quillon.hlp".
  EXPECT_EQ(help, TestRoot() + "/share/quillon-1/quillon.hlp") << "a folder not named bin";
}

}  // namespace
