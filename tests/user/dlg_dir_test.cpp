/*
 * Tests directory listings in list boxes: LB_DIR, DlgDirList with its path label, and
 * DlgDirSelect, which turns a chosen entry back into a name. The fixture writes a folder of known
 * names, maps drives in WIN.INI and builds a dialog from script text. Tests fill its list boxes
 * and read them back through Entries. Relative patterns depend on the process-wide working
 * directory, so each test sets it first, by chdir or through DlgDirList.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>

#include "platform/kernel/resource_script.h"
#include "platform/testing/program_driver.h"
#include "platform/user/dialog_create.h"
#include "platform/user/dialog_template.h"
#include "tests/support/test_files.h"
#include "tests/user/window_test_support.h"

namespace {

// List 1 is sorted, so file results come back in alphabetical order whatever order the folder
// yields. List 2 is unsorted and shows entries in the order they were added. Control 3 receives
// the directory's path.
constexpr const char* kScript = R"(
DirBox DIALOG 10, 10, 200, 120
STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE
BEGIN
  LISTBOX 1, 4, 4, 90, 100, LBS_SORT | WS_VSCROLL
  LISTBOX 2, 100, 4, 90, 100, WS_VSCROLL
  LTEXT "", 3, 4, 108, 190, 10
END
)";

std::string Cwd() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? buffer : "";
}

// LB_GETTEXT here fills a std::string passed by address in lParam, not a character buffer. An
// empty list gives an empty vector.
std::vector<std::string> Entries(HWND dialog, int id) {
  std::vector<std::string> entries;
  for (int i = 0; i < SendDlgItemMessage(dialog, id, LB_GETCOUNT, 0, 0); ++i) {
    std::string text;
    SendDlgItemMessage(dialog, id, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&text));
    entries.push_back(text);
  }
  return entries;
}

class DirListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = TestPath("BILDER");
    ::mkdir(folder_.c_str(), 0700);
    ::mkdir((folder_ + "/scans").c_str(), 0700);
    ::mkdir((folder_ + "/.hidden").c_str(), 0700);
    // The names cover mixed case, no extension, two dots and a leading dot. Neither .e.pdf nor
    // .hidden appears in any expected listing.
    for (const char* name :
         {"a.pdf", "B.PDF", "c.bmp", "README", "d.pdf.bak", ".e.pdf", "pict1.tif", "pict22.tif"})
      WriteFileText(folder_ + "/" + name, "x");
    // Drive D: is the test's folder, so that its root is known.
    WriteFileText(TestPath("WIN.INI"), "[drives]\r\nC=/\r\nD=" + TestRoot() + "\r\n");
    RegisterRecorder();
    HWND owner = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const ResourceScript script = ParseResourceScript(kScript);
    dialog_ = CreateDialogFromTemplate(nullptr, *MakeDialogTemplate(*FindResource(script.dialogs, "DirBox")),
                                       owner, nullptr, 0);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use dialog_
    // without checking it.
    ASSERT_NE(dialog_, nullptr);
  }

  // LB_DIR adds to what the list already holds, so it is emptied first; otherwise one pattern's
  // files would show up in the next result. Relative patterns are looked up in the current
  // directory.
  std::vector<std::string> Files(const char* pattern) {
    SendDlgItemMessage(dialog_, 1, LB_RESETCONTENT, 0, 0);
    SendDlgItemMessage(dialog_, 1, LB_DIR, DDL_READWRITE, reinterpret_cast<LPARAM>(pattern));
    return Entries(dialog_, 1);
  }

  ProgramDriver driver_;
  std::string folder_;
  HWND dialog_ = nullptr;
};

TEST_F(DirListTest, DosWildcardsMatchNamesAndExtensionsApart) {
  ASSERT_EQ(::chdir(folder_.c_str()), 0);
  struct Case {
    const char* pattern;
    std::vector<std::string> files;
  } cases[] = {
      {"*.PDF", {"a.pdf", "B.PDF"}},
      {"*.*", {"a.pdf", "B.PDF", "c.bmp", "d.pdf.bak", "pict1.tif", "pict22.tif", "README"}},
      {"*.", {"README"}},
      {"PICT?.TIF", {"pict1.tif"}},
      {"pict*.tif", {"pict1.tif", "pict22.tif"}},
      {"*.bak", {"d.pdf.bak"}},
  };
  // Case is ignored and the extension starts at the last dot: "*.PDF" finds a.pdf and B.PDF but
  // not d.pdf.bak, which "*.bak" finds. "PICT?.TIF" takes pict1.tif and leaves pict22.tif, as ?
  // stands for one character here.
  for (const Case& c : cases) EXPECT_EQ(Files(c.pattern), c.files) << c.pattern;
}

TEST_F(DirListTest, DlgDirListChangesToTheDirectoryAndListsDirectoriesAndDrives) {
  std::string pattern = folder_;
  // The pattern is both input and output: a bare directory goes in and "*.*" comes out.
  // DDL_EXCLUSIVE keeps ordinary files out of the list.
  ASSERT_TRUE(DlgDirList(dialog_, pattern, 2, 3, DDL_EXCLUSIVE | DDL_DRIVES | DDL_DIRECTORY));
  EXPECT_EQ(Cwd(), folder_);
  EXPECT_EQ(pattern, "*.*");
  EXPECT_EQ(ProgramDriver::Text(GetDlgItem(dialog_, 3)), folder_);
  EXPECT_EQ(Entries(dialog_, 2), (std::vector<std::string>{"[..]", "[scans]", "[-c-]", "[-d-]"}));
  // A pattern with a directory part leaves the pattern; at a drive's root there is no "[..]".
  pattern = TestRoot() + "/*.PDF";
  ASSERT_TRUE(DlgDirList(dialog_, pattern, 2, 3, DDL_EXCLUSIVE | DDL_DIRECTORY));
  EXPECT_EQ(pattern, "*.PDF");
  EXPECT_EQ(Cwd(), TestRoot());
  // Only two entries are counted, so other directories in the root do not upset the test.
  const std::vector<std::string> root = Entries(dialog_, 2);
  EXPECT_EQ(std::count(root.begin(), root.end(), "[..]"), 0);
  EXPECT_EQ(std::count(root.begin(), root.end(), "[BILDER]"), 1);
  // A directory that is not there changes nothing.
  pattern = TestPath("NONE/*.PDF");
  EXPECT_FALSE(DlgDirList(dialog_, pattern, 2, 3, DDL_DIRECTORY));
  EXPECT_EQ(Cwd(), TestRoot());
}

TEST_F(DirListTest, DlgDirSelectTurnsEntriesIntoNames) {
  std::string pattern = folder_;
  // Zero as the label's id means that no control receives the path.
  ASSERT_TRUE(DlgDirList(dialog_, pattern, 2, 0, DDL_EXCLUSIVE | DDL_DRIVES | DDL_DIRECTORY));
  // Directories come back with a trailing backslash and drives with a colon, so that a pattern can
  // be appended directly.
  struct Case {
    const char* entry;
    const char* name;
    BOOL directory;
  } cases[] = {{"[scans]", "scans\\", TRUE}, {"[..]", "..\\", TRUE}, {"[-d-]", "d:", TRUE}};
  for (const Case& c : cases) {
    // Starting at -1 searches the list from its first entry.
    SendDlgItemMessage(dialog_, 2, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(c.entry));
    std::string name;
    EXPECT_EQ(DlgDirSelect(dialog_, name, 2), c.directory) << c.entry;
    EXPECT_EQ(name, c.name);
  }
  Files("*.pdf");
  // The sorted list holds a.pdf and B.PDF, so index 1 is B.PDF. A plain file gives FALSE and its
  // name unchanged.
  SendDlgItemMessage(dialog_, 1, LB_SETCURSEL, 1, 0);
  std::string file;
  EXPECT_FALSE(DlgDirSelect(dialog_, file, 1));
  EXPECT_EQ(file, "B.PDF");
}

}  // namespace
