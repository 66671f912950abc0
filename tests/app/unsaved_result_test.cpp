// A result never saved, left by a run of the program that was killed: the next start offers it
// once, "Ja" opens it as the unsaved document it was, "Nein" removes it. A file named on the
// command line then replaces it only after the save question, as "Öffnen" does.
#include "shell/unsaved_result.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/user/user.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "tests/app/viewer_support.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 32;

// A run that made SCANNED.PDF the document (a temporary image, one step from nothing saved) and
// was then killed.
void LeaveUnsavedResult() {
  WritePalettePdf(TestPath("PALETTE.PDF"), kWidth, kHeight);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DocumentState& document = Document();
    if (OpenPDF(document.image, TestPath("PALETTE.PDF")) != 0 ||
        LoadPDF(document.image, document.image.height) != 0 || RenamePDF(document.image, "") != 0)
      std::_Exit(1);
    document.documentName = "SCANNED.PDF";
    document.step = 1;
    KeepUnsavedResult();
    ::raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
  ASSERT_EQ(FolderEntries(TestPath("tmp")).size(), 1u);  // the image, holding the result
}

const char* kOffer =
    "Das Bild SCANNED.PDF wurde beim letzten Mal nicht gesichert.\nSoll es wieder geöffnet werden?";

TEST(UnsavedResult, JaOpensItAsTheUnsavedDocument) {
  LeaveUnsavedResult();
  ProgramDriver driver;
  driver.When("the offer", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] { EXPECT_EQ(ProgramDriver::MessageBoxText(), kOffer); })
      .Answer(IDYES)
      .When("the document", [] { return Document().image.state == kPDFComplete; })
      .Expect([] {
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - SCANNED.PDF (Schritt 1)");
        EXPECT_EQ(Document().step, 1);
        EXPECT_EQ(Document().image.isTemporary, 1);
        EXPECT_TRUE(
            ShowsImage([](int x, int y) { return PaletteColour(PaletteIndex(x, y)); }, kWidth, kHeight));
      })
      .ChooseMenu({"&Datei", "&Beenden"})
      .When("the save prompt", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Answer(IDNO);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  // Dropped at the end as any temporary image is, with nothing left to offer.
  EXPECT_TRUE(FolderEntries(TestPath("tmp")).empty());
  EXPECT_EQ(FolderEntries(TestPath("run")), std::vector<std::string>{"quillon-files"});
  EXPECT_TRUE(FolderEntries(TestPath("run/quillon-files")).empty());
}

TEST(UnsavedResult, NeinRemovesItAndItIsNotOfferedAgain) {
  LeaveUnsavedResult();
  for (int run = 0; run < 2; ++run) {
    ProgramDriver driver;
    if (run == 0)
      driver.When("the offer", [] { return !ProgramDriver::MessageBoxText().empty(); })
          .Expect([] { EXPECT_EQ(ProgramDriver::MessageBoxText(), kOffer); })
          .Answer(IDNO);
    driver
        .Expect([] {
          EXPECT_EQ(ProgramDriver::MessageBoxText(), "");
          EXPECT_EQ(Document().image.state, kPDFFree);
          EXPECT_TRUE(FolderEntries(TestPath("tmp")).empty());
        })
        .ChooseMenu({"&Datei", "&Beenden"});
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(driver.Finished()) << run << ": " << driver.Problems();
  }
}

// A recovered scan still has the name the program gave it: "Speichern" asks before it replaces a
// SCANNED.PDF that lies in the folder by now.
TEST(UnsavedResult, SpeichernOfARecoveredScanAsksBeforeItReplacesAScannedPdf) {
  LeaveUnsavedResult();
  WriteGrayPdf(TestPath("SCANNED.PDF"), 16, 8, 77);
  ProgramDriver driver;
  driver.When("the offer", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Answer(IDYES)
      .When("the document", [] { return Document().image.state == kPDFComplete; })
      .Press(VK_F2)
      .When("the question", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] {
        EXPECT_EQ(ProgramDriver::MessageBoxText(), "Die Ausgabedatei existiert schon. Überschreiben?");
      })
      .Answer(IDYES);
  WaitForFileOperation(driver);
  driver.ChooseMenu({"&Datei", "&Beenden"});
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  PDFImage saved;
  ASSERT_EQ(OpenPDF(saved, TestPath("SCANNED.PDF")), 0);
  EXPECT_EQ(saved.width, kWidth);
  ClosePDF(saved);
}

// "Ja" to the offer, with BILD.BMP named on the command line: the recovered image is the changed
// document that file would replace. "Ja" saves it first, "Nein" lets it go on the user's word,
// "Abbruch" keeps it and leaves the file unopened.
TEST(UnsavedResult, AFileNamedAtStartAsksBeforeItReplacesTheRecoveredImage) {
  constexpr int kBitmapWidth = 40;
  constexpr int kBitmapHeight = 24;
  for (const int answer : {IDCANCEL, IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    LeaveUnsavedResult();
    WritePictureBitmap(TestPath("BILD.BMP"), kBitmapWidth, kBitmapHeight);
    ::remove(TestPath("KEPT.PDF").c_str());
    ProgramDriver driver;
    driver.When("the offer", [] { return !ProgramDriver::MessageBoxText().empty(); })
        .Expect([] { EXPECT_EQ(ProgramDriver::MessageBoxText(), kOffer); })
        .Answer(IDYES);
    AnswerSaveQuestion(driver, answer);
    if (answer == IDYES) {
      driver
          .When("the save dialog",
                [] {
                  return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Datei speichern unter ...";
                })
          .PressWith(VK_MENU, 'N')
          .Type(TestPath("KEPT.PDF"))
          .Press(VK_RETURN);
    }
    WaitForFileOperation(driver);
    driver.Expect([answer] {
      if (answer == IDCANCEL) {
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - SCANNED.PDF (Schritt 1)");
        EXPECT_TRUE(
            ShowsImage([](int x, int y) { return PaletteColour(PaletteIndex(x, y)); }, kWidth, kHeight));
      } else {
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - BILD.BMP (Original)");
        EXPECT_TRUE(ShowsImage(PictureColour, kBitmapWidth, kBitmapHeight));
      }
    });
    driver.ChooseMenu({"&Datei", "&Beenden"});
    if (answer == IDCANCEL) AnswerSaveQuestion(driver, IDNO);
    EXPECT_EQ(RunProgram(TestPath("BILD.BMP")), 0);
    EXPECT_TRUE(driver.Finished()) << driver.Problems();
    PDFImage kept;
    if (answer == IDYES) {
      ASSERT_EQ(OpenPDF(kept, TestPath("KEPT.PDF")), 0);
      EXPECT_EQ(kept.width, kWidth);
      EXPECT_EQ(kept.height, kHeight);
      ClosePDF(kept);
    } else {
      EXPECT_NE(OpenPDF(kept, TestPath("KEPT.PDF")), 0);
    }
    EXPECT_TRUE(FolderEntries(TestPath("tmp")).empty());
  }
}

}  // namespace
