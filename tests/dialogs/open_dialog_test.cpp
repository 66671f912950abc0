// The open dialog as the user works it: where it opens and what it lists, drives and patterns
// typed into the name field, names that are and are not there, the lists with the keyboard and
// the mouse, and its help.
#include <gtest/gtest.h>
#include <unistd.h>

#include "formats/file_dialogs.h"
#include "platform/kernel/files.h"
#include "resources/app_ids.h"
#include "resources/document_ids.h"
#include "resources/formats_ids.h"
#include "tests/dialogs/dialog_test_support.h"
#include "tests/support/list_entries.h"
#include "tests/support/test_files.h"

namespace {

// Matching takes no account of case: a.pdf and B.PDF both count as *.PDF, while pict.TIF and
// notes.txt are left out. A name typed without an extension is completed with .PDF, the first of
// these.
constexpr const char* kPatterns = "*.PDF;*.DIB;*.BMP";
constexpr const char* kCaption = "Datei öffnen ...";
constexpr DWORD kImageFlags = FileDialogFlags(kFileInfo | kFileMustOpen, OF_EXIST);

using Entries = std::vector<std::string>;

// Each test queues its whole script on driver_ first and then calls Open, which returns only when
// the dialog has closed. The queued steps therefore run inside Open, and a check on the open
// dialog has to sit in an Expect step; after Open only the result, the name and the script's own
// state can be tested.
class OpenDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The directories c and d stand for the drives C: and D:. Names mix upper and lower case so
    // that matching and completion are tested against the spelling on disk, and the TIF and txt
    // files are there to be filtered out. A file added here changes the lists expected in several
    // tests.
    MakeFiles({"c/BILDER/a.pdf", "c/BILDER/B.PDF", "c/BILDER/c.bmp", "c/BILDER/pict.TIF", "c/BILDER/scan.tif",
               "c/BILDER/notes.txt", "c/BILDER/sub/inner.pdf", "d/x.pdf", "d/TIFS/y.tif", "d/TIFS/z.pdf"});
  }

  // The name goes in as the starting path and comes back changed only if the dialog ends with a
  // file. The result is 1 for a file chosen, 0 for cancel and -1 for a name given back although no
  // such file exists.
  int Open(DWORD flags, std::string& name) {
    return OpenFileDialog(owner_, kOpenTitleText, kOpenHelpContext, FileDialogFlags(flags, OF_EXIST),
                          kPatterns, name);
  }

  // Order counts as well as content: directories begin with the parent entry, if there is one,
  // then the subdirectories, then the drives. Call it only from a step that runs while the dialog
  // is open.
  void ExpectLists(const std::string& current, const Entries& files, const Entries& directories) {
    EXPECT_EQ(ProgramDriver::ControlText(kOpenCurrent), current);
    EXPECT_EQ(ListEntries(kOpenFiles), files);
    EXPECT_EQ(ListEntries(kOpenDirectories), directories);
  }
};

TEST_F(OpenDialogTest, OpensInTheDirectoryOfTheNameAndListsWhatMatches) {
  // The row with kFileKeepDirectory expects the lists of d/TIFS, so the process has to stand there
  // before the dialog opens.
  ASSERT_EQ(::chdir(TestPath("d/TIFS").c_str()), 0);
  struct Case {
    const char* name;
    DWORD flags;
    std::string current;
    Entries files;
    Entries directories;
    const char* field;
    const char* selected;
  } cases[] = {
      {"C:\\BILDER\\A.PDF",
       kFileInfo | kFileMustOpen,
       TestPath("c/BILDER"),
       {"a.pdf", "B.PDF", "c.bmp"},
       {"[..]", "[sub]", "[-c-]", "[-d-]"},
       "A.PDF",
       "a.pdf"},
      // A drive's root has no parent entry.
      {"D:\\X.PDF",
       kFileInfo | kFileMustOpen,
       TestPath("d"),
       {"x.pdf"},
       {"[TIFS]", "[-c-]", "[-d-]"},
       "X.PDF",
       "x.pdf"},
      {"C:\\BILDER\\",
       kFileInfo | kFileMustOpen,
       TestPath("c/BILDER"),
       {"a.pdf", "B.PDF", "c.bmp"},
       {"[..]", "[sub]", "[-c-]", "[-d-]"},
       kPatterns,
       ""},
      {"C:\\BILDER\\A.PDF",
       kFileShowPattern,
       TestPath("c/BILDER"),
       {"a.pdf", "B.PDF", "c.bmp"},
       {"[..]", "[sub]", "[-c-]", "[-d-]"},
       kPatterns,
       ""},
      {"C:\\BILDER\\",
       kFileShowPattern | kFileClearName,
       TestPath("c/BILDER"),
       {"a.pdf", "B.PDF", "c.bmp"},
       {"[..]", "[sub]", "[-c-]", "[-d-]"},
       "",
       ""},
      // The directory of the name is not entered: the dialog lists where it was opened.
      {"C:\\BILDER\\A.PDF",
       kFileKeepDirectory,
       TestPath("d/TIFS"),
       {"z.pdf"},
       {"[..]", "[-c-]", "[-d-]"},
       "A.PDF",
       ""},
  };
  // The steps capture c by reference, which holds because Open runs them to the end before the
  // loop moves on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = c.name;
    WaitFor(kCaption);
    driver_
        .Expect([&] {
          ExpectLists(c.current, c.files, c.directories);
          EXPECT_EQ(ProgramDriver::ControlText(kOpenName), c.field);
          // An entry is selected only if the name field matches a listed file: A.PDF selects a.pdf
          // in c/BILDER, but nothing in d/TIFS, where only z.pdf is listed.
          EXPECT_EQ(SelectedEntry(kOpenFiles), c.selected);
          EXPECT_EQ(IsEnabled(IDOK), *c.field != '\0');
          const std::string field = c.field;
          // Info needs one definite name: kPatterns in the field contains '*', so the button is
          // grey there even with kFileInfo, while A.PDF enables it.
          EXPECT_EQ(IsEnabled(kOpenInfo), (c.flags & kFileInfo) && !field.empty() &&
                                              field.find_first_of("*?") == std::string::npos);
        })
        .Press(VK_ESCAPE);
    EXPECT_EQ(Open(c.flags, name), 0);
    EXPECT_EQ(name, c.name);
    // An Expect that was never reached reports nothing by itself, so each test also asks whether
    // the script ran to its end.
    EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
    // Puts the starting directory back, so that no row depends on where the dialog before it left
    // the process.
    ASSERT_EQ(::chdir(TestPath("d/TIFS").c_str()), 0);
  }
}

TEST_F(OpenDialogTest, ADriveTypedGoesToThatDrivesCurrentDirectory) {
  // D: was left in D:\TIFS, so that is where "D:" leads.
  ASSERT_EQ(::chdir(TestPath("d/TIFS").c_str()), 0);
  std::string name = "C:\\BILDER\\A.PDF";
  WaitFor(kCaption);
  driver_.Type("D:")
      .Press(VK_RETURN)
      .Expect([&] {
        EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), kCaption);
        // Listing z.pdf and not x.pdf shows that "D:" led to D:\TIFS and not to the root of the
        // drive.
        ExpectLists(TestPath("d/TIFS"), {"z.pdf"}, {"[..]", "[-c-]", "[-d-]"});
        EXPECT_EQ(ProgramDriver::ControlText(kOpenName), kPatterns);
        EXPECT_EQ(GetFocus(), ProgramDriver::Control(kOpenName));
      })
      .Type("c:")
      .Press(VK_RETURN)
      .Expect([&] {
        ExpectLists(TestPath("c/BILDER"), {"a.pdf", "B.PDF", "c.bmp"}, {"[..]", "[sub]", "[-c-]", "[-d-]"});
      })
      .Press(VK_ESCAPE);
  EXPECT_EQ(Open(kFileInfo | kFileMustOpen, name), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(OpenDialogTest, APatternTypedRefillsTheListsAndTheDialogStays) {
  struct Case {
    const char* typed;
    DWORD flags;
    std::string current;
    Entries files;
    const char* field;
    int beeps;
  } cases[] = {
      {"*.TIF", kFileMustOpen, TestPath("c/BILDER"), {"pict.TIF", "scan.tif"}, "*.TIF", 0},
      {"*.TIF", kFileMustOpen | kFileClearName, TestPath("c/BILDER"), {"pict.TIF", "scan.tif"}, "", 0},
      {"sc?n.*", kFileMustOpen, TestPath("c/BILDER"), {"scan.tif"}, "sc?n.*", 0},
      {"sub\\*.PDF", kFileMustOpen, TestPath("c/BILDER/sub"), {"inner.pdf"}, "*.PDF", 0},
      {"D:\\TIFS\\*.TIF", kFileMustOpen, TestPath("d/TIFS"), {"y.tif"}, "*.TIF", 0},
      // A directory that is not there cannot be listed: a beep, and everything stays.
      {"none\\*.PDF", kFileMustOpen, TestPath("c/BILDER"), {"a.pdf", "B.PDF", "c.bmp"}, "none\\*.PDF", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string name = "C:\\BILDER\\A.PDF";
    // The driver's beep count runs on across the rows, so each row compares with the count taken
    // before its dialog opens.
    const int beeps = driver_.Beeps();
    WaitFor(kCaption);
    driver_.Type(c.typed)
        .Press(VK_RETURN)
        .Expect([&] {
          EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), kCaption);
          EXPECT_EQ(ProgramDriver::ControlText(kOpenCurrent), c.current);
          EXPECT_EQ(ListEntries(kOpenFiles), c.files);
          // The directory part of a pattern moves to the current directory and leaves the field:
          // "sub\*.PDF" becomes "*.PDF". With kFileClearName the field ends up empty, and a
          // refused pattern stays as typed.
          EXPECT_EQ(ProgramDriver::ControlText(kOpenName), c.field);
          EXPECT_EQ(driver_.Beeps() - beeps, c.beeps);
        })
        .Press(VK_ESCAPE);
    EXPECT_EQ(Open(c.flags, name), 0);
    EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  }
}

TEST_F(OpenDialogTest, ANameIsCompletedTestedAndGivenBackAsAFullPath) {
  struct Case {
    const char* typed;
    DWORD flags;
    int result;  // 0: the dialog stayed and was then cancelled
    // A file that is found comes back spelled as on disk, so "b" gives B.PDF and "sub\inner" gives
    // inner.pdf. One that is not found comes back in upper case, as MISSING.PDF.
    std::string path;
  } cases[] = {
      {"b", kFileMustOpen, 1, TestPath("c/BILDER/B.PDF")},
      {"a.pdf", kFileMustOpen, 1, TestPath("c/BILDER/a.pdf")},
      {"c.bmp", kFileMustOpen, 1, TestPath("c/BILDER/c.bmp")},
      {"sub\\inner", kFileMustOpen, 1, TestPath("c/BILDER/sub/inner.pdf")},
      {"D:\\TIFS\\Z", kFileMustOpen, 1, TestPath("d/TIFS/z.pdf")},
      {"missing", kFileMustOpen, 0, ""},
      // Without the test for existence the dialog ends, and says the file is not there.
      {"missing", 0, -1, TestPath("c/BILDER/MISSING.PDF")},
      // A drive that is not there names no file at all.
      {"q:", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string name = "C:\\BILDER\\A.PDF";
    const int beeps = driver_.Beeps();
    WaitFor(kCaption);
    driver_.Type(c.typed).Press(VK_RETURN);
    // Only a refused name leaves the dialog open. In the other rows Enter has already ended it,
    // and an Escape queued here would have no dialog to go to.
    if (c.result == 0)
      driver_
          .Expect([&] {
            EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), kCaption);
            EXPECT_EQ(driver_.Beeps() - beeps, 1);
          })
          .Press(VK_ESCAPE);
    EXPECT_EQ(Open(c.flags, name), c.result);
    EXPECT_EQ(name, c.result == 0 ? "C:\\BILDER\\A.PDF" : c.path);
    EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  }
}

TEST_F(OpenDialogTest, TheListsFillTheNameFieldAndADoubleClickActsAsOK) {
  std::string name = "C:\\BILDER\\A.PDF";
  WaitFor(kCaption);
  driver_.PressWith(VK_MENU, 'D')
      .Press(VK_DOWN)
      .Expect([] {
        EXPECT_EQ(GetFocus(), ProgramDriver::Control(kOpenFiles));
        // The opening name had selected a.pdf, so one step down reaches B.PDF.
        EXPECT_EQ(ProgramDriver::ControlText(kOpenName), "B.PDF");
      })
      .PressWith(VK_MENU, 'V')
      .Press(VK_DOWN)
      .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kOpenName), ".."); })
      .Press(VK_DOWN)
      .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kOpenName), "sub"); })
      .Press(VK_END)
      // A drive names the directory it is in now.
      .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kOpenName), "d:."); })
      // Where an entry lies is known once the list is filled: each step that clicks one adds
      // the rest of the script when it runs.
      .Then([this] {
        driver_.DoubleClickAt(EntryPoint(kOpenDirectories, "[sub]"))
            .Expect([] {
              EXPECT_EQ(ProgramDriver::ControlText(kOpenCurrent), TestPath("c/BILDER/sub"));
              EXPECT_EQ(ListEntries(kOpenFiles), Entries{"inner.pdf"});
              EXPECT_EQ(ProgramDriver::ControlText(kOpenName), kPatterns);
              // The focus has to stay in the directory list, because Home and Enter below are
              // meant for it: Home selects "[..]", which leads from sub back to BILDER.
              EXPECT_EQ(GetFocus(), ProgramDriver::Control(kOpenDirectories));
            })
            // Enter in the directory list enters the directory chosen.
            .Press(VK_HOME)
            .Press(VK_RETURN)
            .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kOpenCurrent), TestPath("c/BILDER")); })
            .Then([this] { driver_.DoubleClickAt(EntryPoint(kOpenFiles, "B.PDF")); });
      });
  // The double click on B.PDF is the script's last step, so the result 1 can only come from it.
  EXPECT_EQ(Open(kFileInfo | kFileMustOpen, name), 1);
  EXPECT_EQ(name, TestPath("c/BILDER/B.PDF"));
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(OpenDialogTest, OKAndInfoFollowTheNameField) {
  struct Case {
    const char* text;
    bool ok;
    bool info;  // with kFileInfo; never without it
  } cases[] = {
      {"", false, false},      {"a.pdf", true, true}, {"*.PDF", true, false},
      {"a?.pdf", true, false}, {"sub", true, true},
  };
  for (const DWORD flags : {kFileInfo | kFileMustOpen, kFileMustOpen}) {
    std::string name = "C:\\BILDER\\A.PDF";
    WaitFor(kCaption);
    for (const Case& c : cases)
      driver_.Then([c] { SetDlgItemText(GetActiveWindow(), kOpenName, c.text); }).Expect([c, flags] {
        // The trace is set inside the step because the steps run during Open, when the loop that
        // queued them is long over.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsEnabled(IDOK), c.ok);
        EXPECT_EQ(IsEnabled(kOpenInfo), c.info && (flags & kFileInfo));
      });
    // Enter with OK greyed only beeps.
    driver_.Then([] { SetDlgItemText(GetActiveWindow(), kOpenName, ""); })
        .Press(VK_RETURN)
        .Expect([] { EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), kCaption); })
        .Press(VK_ESCAPE);
    EXPECT_EQ(Open(flags, name), 0);
    EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  }
}

TEST_F(OpenDialogTest, HelpShowsTheDialogsTopicUntilTheDialogCloses) {
  std::string name = "C:\\BILDER\\A.PDF";
  WaitFor(kCaption);
  // The script closes the dialog through IDCANCEL, hence the result 0 below.
  ScriptHelp(driver_, kOpenHelpButton, kOpenHelpContext, IDCANCEL);
  EXPECT_EQ(Open(kFileInfo | kFileMustOpen, name), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  // Checked after Open has returned: the topic must have gone with the dialog.
  EXPECT_EQ(HelpText(), "");
}

}  // namespace
