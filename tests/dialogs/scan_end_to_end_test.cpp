// A user's scan from end to end on the real program with the emulated scanner, headless: F4, the
// Quick-Scan, the mark dragged onto a part of the bed, the Full-Scan, and the image in the main
// window, its pixels computed here from the bed chart's formula at that area and resolution. Then
// what a cancel in the middle of a colour scan and a scanner that fails leave behind, and the watch
// box repainting and answering while a scan runs.
#include <dirent.h>
#include <gtest/gtest.h>

#include <memory>

#include "document/view_state.h"
#include "platform/gdi/display.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/user.h"
#include "resources/scan_ids.h"
#include "resources/shell_ids.h"
#include "scan/scan_settings.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "tests/app/viewer_support.h"
#include "tests/dialogs/scan_dialog_support.h"
#include "tests/scanner/scan_pixels.h"
#include "tests/support/test_files.h"

namespace {

POINT ViewPoint(int x, int y) {
  POINT point{x, y};
  ClientToScreen(Shell().quickView, &point);
  return point;
}

HWND ScanDialogOnScreen() { return ProgramDriver::TopLevelWindow("Scannen"); }

// The temporary files of the program's images.
int TemporaryFiles() {
  int count = 0;
  if (DIR* folder = ::opendir(TestPath("tmp").c_str())) {
    while (const dirent* entry = ::readdir(folder)) count += std::string(entry->d_name).rfind("~RB", 0) == 0;
    ::closedir(folder);
  }
  return count;
}

// "Abbruch" in the scan dialog, then "Beenden", and No to the save question.
void QuitUnsaved(ProgramDriver& driver) { AnswerSaveQuestion(QuitProgram(driver.Click(IDCANCEL)), IDNO); }

std::string WatchLine() {
  HWND box = Shell().watchBox;
  return box && IsWindow(box) ? ProgramDriver::Text(GetDlgItem(box, kWatchLine1)) : std::string();
}

TEST_F(ScanDialogTest, QuickScanMarkAndFullScanGiveTheChartAtThatAreaInTheMainWindow) {
  WriteSettings();
  AttachScanner();
  OpenScanDialog(driver_);
  ChooseEntry(driver_, kScanDataFormatList, 0, 7);  // 256 gray levels
  WaitForQuickScan(driver_.Click(kScanQuickScanButton));
  // The whole bed in the quick view at 50 pixels an inch: the mark's corners dragged to the
  // pixels (50, 100) and (100, 125) make the area 1 inch wide and 0.5 inch high at (1, 2) inch.
  driver_.Then([] { DragNow(ViewPoint(10, 10), ViewPoint(50, 100)); })
      .Then([] { DragNow(ViewPoint(400, 560), ViewPoint(100, 125)); })
      .Then([] { SetActiveWindow(ScanDialogOnScreen()); })
      .Expect([] {
        EXPECT_EQ(ProgramDriver::ControlText(kScanFullOffsetXField), "25.40");
        EXPECT_EQ(ProgramDriver::ControlText(kScanFullOffsetYField), "50.80");
        EXPECT_EQ(ProgramDriver::ControlText(kScanFullWidthField), "25.40");
        EXPECT_EQ(ProgramDriver::ControlText(kScanFullHeightField), "12.70");
        EXPECT_EQ(ProgramDriver::ControlText(kScanPixelWidthField), "100");
        EXPECT_EQ(ProgramDriver::ControlText(kScanPixelHeightField), "50");
      })
      .Click(kScanFullScanButton);
  // The dialog and the quick view close after the scan (the options' defaults).
  WaitForMainWindow(driver_).Expect([this] {
    EXPECT_EQ(ScanDialogOnScreen(), nullptr);
    EXPECT_FALSE(IsWindow(Shell().quickView));
    EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - SCANNED.PDF (Schritt 1)");
    DocumentState& document = Document();
    EXPECT_EQ(document.documentName, "SCANNED.PDF");
    EXPECT_EQ(document.step, 1);
    PDFImage& image = document.image;
    ASSERT_EQ(image.state, kPDFComplete);
    // 100 pixels at 100 dpi, as a row of whole bytes: 104, from bed pixel (100, 200).
    ASSERT_EQ(image.width, 104);
    ASSERT_EQ(image.height, 50);
    EXPECT_EQ(image.xRes, 100);
    EXPECT_EQ(image.planes, 8);
    EXPECT_EQ(Scanner().Scans().back().offsetX, 100);
    EXPECT_EQ(Scanner().Scans().back().offsetY, 200);
    const ScanGeometry geometry{100, 200, 104, 50, 100, 100, 100, 100};
    EXPECT_TRUE(MatchesChart(ImagePlanes(image), geometry, Channel::kGray, 8, 0));
    // The unsaved scan is on disk already, so a kill now would not lose it.
    PDFImage kept;
    ASSERT_EQ(OpenPDF(kept, image.name), 0);
    ASSERT_EQ(LoadPDF(kept, kept.height), 0);
    EXPECT_TRUE(MatchesChart(ImagePlanes(kept), geometry, Channel::kGray, 8, 0));
    ClosePDF(kept);
    EXPECT_EQ(MainView().zoom, 1);
    EXPECT_TRUE(ShowsImage(
        [&geometry](int x, int y) {
          const auto gray = static_cast<BYTE>(ExpectedSample(geometry, Channel::kGray, 8, x, y));
          return RGB(gray, gray, gray);
        },
        104, 50));
  });
  AnswerSaveQuestion(QuitProgram(driver_), IDNO);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  EXPECT_EQ(TemporaryFiles(), 0);
}

TEST_F(ScanDialogTest, AbbruchInTheRedPassLeavesNoDocumentAndNoMessageAndTheWatchBoxKeepsUp) {
  WriteSettings();
  AttachScanner();
  OpenScanDialog(driver_);
  ChooseEntry(driver_, kScanColourList, 0, 1);    // farbig: line by line on this scanner,
  ChooseEntry(driver_, kScanSequenceList, 1, 0);  // page by page chosen instead
  ChooseEntry(driver_, kScanDataFormatList, 0, 7);
  EnterField(driver_, kScanFullWidthField, "25.4");
  EnterField(driver_, kScanFullHeightField, "12.7");
  driver_.Click(kScanFullScanButton);
  // While the green page comes in, the watch box shows each tenth line on the screen.
  auto shown = std::make_shared<std::vector<std::vector<COLORREF>>>();
  const auto capture = [shown] {
    HWND line = GetDlgItem(Shell().watchBox, kWatchLine1);
    RECT r;
    GetClientRect(line, &r);
    const Frame& desktop = ComposeDesktop();
    std::vector<COLORREF> pixels;
    for (int y = 0; y < r.bottom; ++y)
      for (int x = 0; x < r.right; ++x) pixels.push_back(ClientPixelOf(desktop, line, x, y));
    shown->push_back(pixels);
  };
  driver_
      .When(
          "line 10 of the green page", [] { return WatchLine() == "GRÜN:  Zeile 10 von 50"; },
          [capture] {
            // While the scan runs, the title shows the scan's name and step.
            EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - SCANNED.PDF (Schritt 1)");
            capture();
          })
      .When(
          "line 20 of the green page", [] { return WatchLine() == "GRÜN:  Zeile 20 von 50"; }, capture)
      .Expect([shown] {
        ASSERT_EQ(shown->size(), 2u);
        EXPECT_NE((*shown)[0], (*shown)[1]);
        for (const auto& pixels : *shown)
          EXPECT_NE(std::count(pixels.begin(), pixels.end(), RGB(0, 0, 0)), 0) << "no text on the screen";
      })
      .When("the red page", [] { return WatchLine().rfind("ROT:", 0) == 0; })
      .Click(kWatchCancel)
      .When("the end of the scan", [] { return !IsWindow(Shell().watchBox); })
      .Expect([this] {
        EXPECT_EQ(ProgramDriver::MessageBoxText(), "");
        EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), "Scannen");
        EXPECT_EQ(Document().image.state, kPDFFree);
        EXPECT_EQ(Document().documentName, "");
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon für Windows");
        EXPECT_EQ(TemporaryFiles(), 0);
        // The scanner was told to stop.
        EXPECT_EQ(Scanner().Log().back().code, 0x18);
      });
  driver_.Click(IDCANCEL);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(ScanDialogTest, AScannerFaultShowsItsMessageAndTheDialogStaysForTheNextScan) {
  WriteSettings();
  AttachScanner();
  OpenScanDialog(driver_);
  EnterField(driver_, kScanFullWidthField, "25.4");
  EnterField(driver_, kScanFullHeightField, "12.7");
  // The fourth data block says the scanner failed.
  driver_.Then([this] { Scanner().Faults().status6 = BlockFault{true, 3}; }).Click(kScanFullScanButton);
  ExpectMessage(driver_, "Fehler beim Scannen.");
  WaitForWindow(driver_, "Scannen").Expect([this] {
    EXPECT_EQ(Document().image.state, kPDFFree);
    EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon für Windows");
    EXPECT_EQ(TemporaryFiles(), 0);
    Scanner().Faults().status6 = BlockFault{};
  });
  WaitForMainWindow(driver_.Click(kScanFullScanButton)).Expect([] {
    EXPECT_EQ(Document().image.state, kPDFComplete);
    EXPECT_EQ(Document().image.width, 104);
  });
  // The scanned document is not saved: a Full-Scan asks first, and Cancel scans nothing.
  AnswerSaveQuestion(OpenScanDialog(driver_).Click(kScanFullScanButton), IDCANCEL);
  WaitForWindow(driver_, "Scannen").Expect([this] {
    EXPECT_EQ(Scanner().Scans().size(), 2u);
    EXPECT_EQ(Document().documentName, "SCANNED.PDF");
    EXPECT_EQ(Document().image.state, kPDFComplete);
  });
  QuitUnsaved(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

// A full-scan area without width or height (as a new settings file has it, before any Quick-Scan)
// is no scan: the dialog says so, nothing reaches the scanner, no file is made, and the document
// the user declined to save is still there.
TEST_F(ScanDialogTest, AFullScanOfAnEmptyAreaSaysSoAndLeavesTheDocument) {
  constexpr const char* kEmpty =
      "Der Bereich des Full-Scans ist leer.\nGeben Sie seine Breite und Höhe an oder markieren Sie "
      "ihn im Quick-Scan.";
  WriteSettings();
  AttachScanner();
  OpenScanDialog(driver_).Click(kScanFullScanButton);
  ExpectMessage(driver_, kEmpty);
  WaitForWindow(driver_, "Scannen").Expect([this] {
    EXPECT_TRUE(Scanner().Scans().empty());
    EXPECT_EQ(TemporaryFiles(), 0);
    EXPECT_EQ(Document().image.state, kPDFFree);
    EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon für Windows");
  });
  EnterField(driver_, kScanFullWidthField, "25.4");
  EnterField(driver_, kScanFullHeightField, "12.7");
  WaitForMainWindow(driver_.Click(kScanFullScanButton));
  OpenScanDialog(driver_);
  EnterField(driver_, kScanFullHeightField, "0");
  AnswerSaveQuestion(driver_.Click(kScanFullScanButton), IDNO);
  ExpectMessage(driver_, kEmpty);
  WaitForWindow(driver_, "Scannen").Expect([this] {
    EXPECT_EQ(Scanner().Scans().size(), 1u);
    EXPECT_EQ(Document().image.state, kPDFComplete);
    EXPECT_EQ(Document().documentName, "SCANNED.PDF");
    EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - SCANNED.PDF (Schritt 1)");
  });
  QuitUnsaved(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

// A temporary folder that takes no file (gone, or a file in its place) leaves nothing to scan
// into: the message names that folder, and the document the user declined to save is still
// there, as it was.
TEST_F(ScanDialogTest, AFullScanWithoutATemporaryFolderSaysSoAndLeavesTheDocument) {
  WriteSettings();
  AttachScanner();
  WriteFileText(TestPath("plain"), "not a folder");
  OpenScanDialog(driver_);
  EnterField(driver_, kScanFullWidthField, "25.4");
  EnterField(driver_, kScanFullHeightField, "12.7");
  WaitForMainWindow(driver_.Click(kScanFullScanButton));
  auto scanned = std::make_shared<std::string>();
  driver_.Then([scanned] { *scanned = Document().image.name; });
  for (const char* folder : {"missing", "plain"}) {
    driver_.Then([folder] { ::setenv("TMPDIR", TestPath(folder).c_str(), 1); });
    AnswerSaveQuestion(OpenScanDialog(driver_).Click(kScanFullScanButton), IDNO);
    ExpectMessage(
        driver_, "Im Ordner für temporäre Dateien\n" + TestPath(folder) + "\nkann nicht geschrieben werden.");
    WaitForWindow(driver_, "Scannen").Expect([scanned] {
      EXPECT_EQ(Document().image.state, kPDFComplete);
      EXPECT_EQ(Document().image.name, *scanned);
      EXPECT_EQ(Document().documentName, "SCANNED.PDF");
      EXPECT_EQ(Document().step, 1);
      EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - SCANNED.PDF (Schritt 1)");
      EXPECT_EQ(TemporaryFiles(), 1) << "the document's file is kept";
    });
    driver_.Click(IDCANCEL);
  }
  driver_.Then([] { ::setenv("TMPDIR", TestPath("tmp").c_str(), 1); });
  AnswerSaveQuestion(QuitProgram(driver_), IDNO);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

// On a display of 256 colours a colour scan asks whether it is to be shown adapted; with the
// options that keep the dialog and the quick view open after a Full-Scan, both stay.
TEST_F(ScanDialogTest, OnA256ColourDisplayTheColourScanAsksAndTheOptionsKeepTheWindowsOpen) {
  WriteFileText(TestPath("WIN.INI"), "[desktop]\r\nColors=256\r\n");
  ConfigureDisplay(DisplayConfig::FromWinIni());
  WriteSettings("CloseMenuAfterFullScan=0\r\nCloseViewAfterFullScan=0\r\n");
  AttachScanner();
  OpenScanDialog(driver_);
  ChooseEntry(driver_, kScanColourList, 0, 1);
  ChooseEntry(driver_, kScanDataFormatList, 0, 7);
  WaitForQuickScan(driver_.Click(kScanQuickScanButton)).Then([] { SetActiveWindow(ScanDialogOnScreen()); });
  EnterField(driver_, kScanFullWidthField, "25.4");
  EnterField(driver_, kScanFullHeightField, "12.7");
  const auto question = [](ProgramDriver& driver, int answer) {
    driver.When("the question", [] { return !ProgramDriver::MessageBoxText().empty(); })
        .Expect([] {
          EXPECT_EQ(ProgramDriver::MessageBoxText(),
                    "Das Bild enthält mehr Farben, als der Bildschirm darstellen kann.\nSoll eine Anpassung "
                    "durchgeführt werden ?");
        })
        .Answer(answer);
    WaitForWindow(driver, "Scannen");
  };
  // Yes: the picture adapted to the screen is built; the dialog stays over the main window.
  driver_.Click(kScanFullScanButton);
  question(driver_, IDYES);
  driver_.Expect([] {
    EXPECT_EQ(ProgramShellSettings().ShowFullView, 1);
    EXPECT_NE(Document().image.dib, nullptr);
    EXPECT_TRUE(IsWindow(Shell().quickView));
    EXPECT_FALSE(IsWindowEnabled(Shell().mainWindow));
    EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - SCANNED.PDF (Schritt 1)");
  });
  // No: the image is not shown.
  AnswerSaveQuestion(driver_.Click(kScanFullScanButton), IDNO);
  question(driver_, IDNO);
  driver_.Expect([] {
    EXPECT_EQ(ProgramShellSettings().ShowFullView, 0);
    EXPECT_EQ(Document().image.state, kPDFComplete);
    EXPECT_EQ(Document().image.dib, nullptr);
    EXPECT_FALSE(IsWindowEnabled(Shell().mainWindow));
  });
  QuitUnsaved(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

// "Speichern" of a scan writes SCANNED.PDF in the current folder, a name the program chose: a file
// of that name there, such as the last scan, is replaced only on the user's "Ja" to the question
// of the save dialog. "Nein" offers "Speichern unter"; once saved, the name is the user's and
// "Speichern" asks no more.
TEST_F(ScanDialogTest, SpeichernOfAScanAsksBeforeItReplacesAnEarlierScannedPdf) {
  const char* kOverwrite = "Die Ausgabedatei existiert schon. Überschreiben?";
  WriteGrayPdf(TestPath("SCANNED.PDF"), 16, 8, 77);
  const Bytes earlier = ReadFileBytes(TestPath("SCANNED.PDF"));
  WriteSettings();
  AttachScanner();
  OpenScanDialog(driver_);
  WaitForQuickScan(driver_.Click(kScanQuickScanButton)).Click(kScanFullScanButton);
  WaitForMainWindow(driver_)
      .Expect([] { ASSERT_EQ(Document().step, 1); })
      .Press(VK_F2)
      .When("the question", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([kOverwrite] { EXPECT_EQ(ProgramDriver::MessageBoxText(), kOverwrite); })
      .Answer(IDNO)
      .When("the save dialog",
            [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Datei speichern unter ..."; })
      .Press(VK_ESCAPE);
  WaitForMainWindow(driver_)
      .Expect([&earlier] {
        EXPECT_EQ(ReadFileBytes(TestPath("SCANNED.PDF")), earlier);
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - SCANNED.PDF (Schritt 1)");
      })
      .Press(VK_F2)
      .When("the question", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Answer(IDYES);
  WaitForFileOperation(driver_);
  driver_
      .Expect([] {
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - SCANNED.PDF (Original)");
        PDFImage saved;
        ASSERT_EQ(OpenPDF(saved, TestPath("SCANNED.PDF")), 0);
        EXPECT_EQ(saved.width, Document().image.width);
        EXPECT_EQ(saved.height, Document().image.height);
        ClosePDF(saved);
        // As a filter would change it.
        Document().step = 1;
      })
      .Press(VK_F2);
  WaitForFileOperation(driver_);
  driver_.Expect([] {
    EXPECT_EQ(ProgramDriver::MessageBoxText(), "");
    EXPECT_EQ(Document().step, 0);
  });
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

}  // namespace
