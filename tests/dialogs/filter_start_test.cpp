// "Start" of the filter dialogs on the real program: the result is the document's next step and
// has exactly the bytes quillon-cli makes of the same file with the same settings; the title
// shows the step while the filter runs; the overview forgets its picture and the window shows
// the new image. A cancel in the watch box, a failing engine, and the save question before a
// changed document is replaced leave the document as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>

#include "document/view_state.h"
#include "filters/filter_settings.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/user.h"
#include "resources/filters_ids.h"
#include "resources/shell_ids.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "tests/app/viewer_support.h"
#include "tests/dialogs/filter_dialog_support.h"
#include "tests/support/cli_run.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 24;

std::string MainTitle() { return ProgramDriver::Text(Shell().mainWindow); }

// What the main window's client area shows of the image.
std::vector<COLORREF> ShownPixels() {
  std::vector<COLORREF> pixels;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) pixels.push_back(ProgramDriver::ClientPixel(Shell().mainWindow, x, y));
  return pixels;
}

std::string WatchLine(int id) {
  HWND box = ProgramDriver::TopLevelWindow("Filter Operation");
  return box ? ProgramDriver::Text(GetDlgItem(box, id)) : std::string();
}

class FilterStart : public ::testing::Test {
 protected:
  void Run() {
    Quit(driver_);
    RunProgram();
    EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  }
  ProgramDriver driver_;
};

struct FilterCase {
  FilterKind kind;
  const char* cliName;
  const char* file;
  std::function<void(ProgramDriver&)> choose;  // the choices in the open dialog, by the user's keys
};

void TypeField(ProgramDriver& driver, UINT mnemonic, const std::string& text, int stopsAfter = 0) {
  driver.PressWith(VK_MENU, mnemonic);
  for (int k = 0; k < stopsAfter; ++k) driver.Press(VK_TAB);
  driver.Type(text).Press(VK_TAB);
}

TEST(FilterStartRuns, EveryFilterMakesTheDocumentsNextStepAsTheCommandLineToolMakesIt) {
  const FilterCase cases[] = {
      {FilterKind::kPalette, "palette", "RGB.PDF", [](ProgramDriver& d) { d.Click(kPaletteColourGroups); }},
      {FilterKind::kPal2RGBGray, "pal2rgbgray", "PAL.PDF",
       [](ProgramDriver& d) {
         d.Click(kRGBGrayToGray).PressWith(VK_MENU, 'G').Press(VK_HOME).Press(VK_DOWN);
       }},
      // The list has the focus when the dialog opens.
      {FilterKind::kColourDepth, "depth", "RGB.PDF",
       [](ProgramDriver& d) { d.Press(VK_HOME).Press(VK_DOWN).Press(VK_DOWN); }},
      {FilterKind::kGray, "gray", "RGB.PDF",
       [](ProgramDriver& d) {
         TypeField(d, 'R', "30");
         TypeField(d, 'G', "59");
         TypeField(d, 'B', "11");
       }},
      {FilterKind::kColourSeparation, "colsep", "RGB.PDF",
       [](ProgramDriver& d) {
         TypeField(d, 'G', "0");
         TypeField(d, 'B', "45");
       }},
      {FilterKind::kMatrix, "matrix", "GRAY.PDF",
       [](ProgramDriver& d) {
         d.Type("-1").Press(VK_TAB).Type("2").Press(VK_TAB);
         TypeField(d, 'N', "3");
         TypeField(d, 'H', "10");
       }},
      {FilterKind::kHalftone, "dither", "GRAY.PDF",
       [](ProgramDriver& d) { d.Click(kDitherWideMinimumError); }},
      {FilterKind::kBright, "bright", "RGB.PDF",
       [](ProgramDriver& d) {
         d.PressWith(VK_MENU, 'F').Press(VK_END);
         TypeField(d, 'G', "2");
         d.PressWith(VK_MENU, 'H').Press(VK_RIGHT).Press(VK_RIGHT).Press(VK_NEXT);
         TypeField(d, 'K', "40", 1);
       }},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.cliName);
    for (const char* made : {"GUI.PDF", "CLI.PDF"}) ::unlink(TestPath(made).c_str());
    WriteTestPdf("RGB.PDF", kImageRGB, 8, kWidth, kHeight);
    WriteTestPdf("GRAY.PDF", kImageGray, 8, kWidth, kHeight);
    WriteTestPdf("PAL.PDF", kImagePalette, 8, kWidth, kHeight, FullPalette(8));
    auto shown = std::make_shared<std::vector<COLORREF>>();
    {
      ProgramDriver driver;
      OpenThroughDialog(driver, c.file);
      // The overview takes the activation when it opens; the user comes back to the main window.
      driver.Press(VK_F6).Expect([] { EXPECT_TRUE(MainView().overviewShown); }).Then([] {
        SetActiveWindow(Shell().mainWindow);
      });
      OpenFilter(driver, c.kind);
      c.choose(driver);
      driver.Click(IDOK);
      WaitForFilterEnd(driver);
      driver.Expect([&c, shown] {
        const DocumentState& d = Document();
        EXPECT_EQ(d.step, 1);
        EXPECT_EQ(MainTitle(), std::string("Quillon - ") + c.file + " (Schritt 1)");
        // The result is an image of its own, and the current file of the messages.
        EXPECT_NE(d.image.name, TestPath(c.file));
        EXPECT_EQ(d.sourceName, d.image.name);
        EXPECT_EQ(d.documentName, TestPath(c.file));
        // The overview's picture was of the old image.
        EXPECT_FALSE(MainView().overviewShown);
        EXPECT_EQ(ProgramDriver::TopLevelWindow("Quillon - Übersicht"), nullptr);
        EXPECT_NE(d.image.bitmapInfo, nullptr);
        // Until it is saved, the step lies on disk in its temporary image, for a start after a
        // kill to offer.
        PDFImage kept;
        EXPECT_EQ(OpenPDF(kept, d.image.name), 0);
        EXPECT_EQ(kept.width, d.image.width);
        EXPECT_EQ(kept.planes, d.image.planes);
        ClosePDF(kept);
        *shown = ShownPixels();
      });
      driver.Press(VK_F6)
          .Expect([] {
            EXPECT_TRUE(MainView().overviewShown);
            EXPECT_NE(ProgramDriver::TopLevelWindow("Quillon - Übersicht"), nullptr);
          })
          .Then([] { SetActiveWindow(Shell().mainWindow); });
      SaveAsThroughDialog(driver, "GUI.PDF");
      // The saved file, opened afresh, looks as the step did.
      OpenThroughDialog(driver, "GUI.PDF");
      driver.Expect([shown] {
        EXPECT_EQ(MainTitle(), "Quillon - GUI.PDF (Original)");
        EXPECT_EQ(ShownPixels(), *shown);
      });
      Quit(driver);
      RunProgram();
      EXPECT_TRUE(driver.Finished()) << driver.Problems();
    }
    const CliRun run = RunCli(std::string("filter ") + c.cliName + " " + TestPath(c.file) + " " +
                              TestPath("CLI.PDF") + SettingsArguments(c.kind));
    ASSERT_EQ(run.status, 0) << run.err;
    const Bytes gui = ReadFileBytes(TestPath("GUI.PDF"));
    EXPECT_GT(gui.size(), 100u);
    EXPECT_EQ(gui, ReadFileBytes(TestPath("CLI.PDF")));
  }
}

// A tall gray image that takes many looks at the queue to filter.
void WriteTallImage() { WriteTestPdf("LANG.PDF", kImageGray, 8, 64, 400); }

TEST_F(FilterStart, AbbruchInTheWatchBoxLeavesTheDocumentAndItsStepAsTheyWere) {
  WriteTallImage();
  OpenThroughDialog(driver_, "LANG.PDF");
  auto before = std::make_shared<std::vector<std::string>>();
  driver_.Then([before] { *before = FolderEntries(TestPath("tmp")); });
  OpenFilter(driver_, FilterKind::kBright);
  driver_.PressWith(VK_MENU, 'H').Press(VK_NEXT).Click(IDOK);
  driver_
      .When(
          "the progress", [] { return WatchLine(kWatchLine1).rfind("Zeile ", 0) == 0; },
          [] {
            // While it runs, the title shows the step the run makes, and the dialog waits.
            EXPECT_EQ(MainTitle(), "Quillon - LANG.PDF (Schritt 1)");
            EXPECT_FALSE(IsWindowEnabled(ProgramDriver::TopLevelWindow("Helligkeit und Kontrast")));
            EXPECT_NE(WatchLine(kWatchLine2).find('%'), std::string::npos);
          })
      .Click(kWatchCancel)
      .When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] { EXPECT_EQ(ProgramDriver::MessageBoxText(), "Funktion abgebrochen!"); })
      .Answer(IDOK);
  WaitForFilterEnd(driver_);
  driver_.Expect([before] {
    const DocumentState& d = Document();
    EXPECT_EQ(d.step, 0);
    EXPECT_EQ(d.image.name, TestPath("LANG.PDF"));
    EXPECT_EQ(d.image.state, kPDFComplete);
    EXPECT_EQ(MainTitle(), "Quillon - LANG.PDF (Original)");
    // The output begun is gone.
    EXPECT_EQ(FolderEntries(TestPath("tmp")), *before);
    // The edit stays for the next run.
    EXPECT_EQ(ProgramFilterSettings().BrightBright, 10);
  });
  Run();
}

TEST_F(FilterStart, PaletteSubstitutionShowsItsThreePhasesAndCanBeCancelledWhileComputing) {
  WriteTallImage();
  OpenThroughDialog(driver_, "LANG.PDF");
  OpenFilter(driver_, FilterKind::kPalette);
  auto phases = std::make_shared<std::vector<std::string>>();
  // 16 grays at once out of 256: the palette is computed.
  driver_.PressWith(VK_MENU, 'G').Press(VK_HOME).Press(VK_DOWN).Press(VK_DOWN).Press(VK_DOWN);
  driver_.Click(kPaletteMinimumError).Click(IDOK);
  driver_.When("the counting", [] { return WatchLine(kWatchLine1).rfind("ZÄHLEN:  Zeile ", 0) == 0; });
  driver_.When("the computing", [] { return WatchLine(kWatchLine1).rfind("BERECHNEN:  Farbe ", 0) == 0; });
  driver_.Click(kWatchCancel)
      .When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] { EXPECT_EQ(ProgramDriver::MessageBoxText(), "Funktion abgebrochen!"); })
      .Answer(IDOK);
  WaitForFilterEnd(driver_);
  driver_.Expect([] {
    EXPECT_EQ(Document().step, 0);
    EXPECT_EQ(Document().image.type, kImageGray);
  });
  // Once more to its end: the replacing phase follows.
  OpenFilter(driver_, FilterKind::kPalette);
  driver_.PressWith(VK_MENU, 'G').Press(VK_HOME).Press(VK_DOWN).Press(VK_DOWN).Press(VK_DOWN);
  driver_.Click(kPaletteFrequency).Click(IDOK);
  driver_.When("the replacing", [] { return WatchLine(kWatchLine1).rfind("ERSETZEN:  Zeile ", 0) == 0; });
  WaitForFilterEnd(driver_);
  driver_.Expect([] {
    EXPECT_EQ(Document().step, 1);
    EXPECT_EQ(Document().image.type, kImagePalette);
    EXPECT_EQ(Document().image.paletteSize, 16);
  });
  driver_.Then([] { Document().step = 0; });  // no save question at the end
  Run();
}

TEST_F(FilterStart, AnEngineThatCannotCreateItsImageShowsTheMessageAndLosesNothing) {
  WriteTestPdf("BILD.PDF", kImageGray, 8, kWidth, kHeight);
  OpenThroughDialog(driver_, "BILD.PDF");
  // The temporary folder is gone.
  driver_.Then([] { ::setenv("TMPDIR", TestPath("missing").c_str(), 1); });
  OpenFilter(driver_, FilterKind::kHalftone);
  driver_.Click(IDOK)
      .When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] {
        // The folder that failed is named, not the document, which is intact.
        EXPECT_EQ(ProgramDriver::MessageBoxText(), "Im Ordner für temporäre Dateien\n" + TestPath("missing") +
                                                       "\nkann nicht geschrieben werden.");
      })
      .Answer(IDOK);
  WaitForFilterEnd(driver_);
  driver_.Expect([] {
    EXPECT_EQ(MainTitle(), "Quillon - BILD.PDF (Original)");
    EXPECT_EQ(Document().step, 0);
    EXPECT_EQ(Document().image.name, TestPath("BILD.PDF"));
    EXPECT_EQ(Document().image.state, kPDFComplete);
    ::setenv("TMPDIR", TestPath("tmp").c_str(), 1);
  });
  // With the folder back, the same run works.
  OpenFilter(driver_, FilterKind::kHalftone);
  driver_.Click(IDOK);
  WaitForFilterEnd(driver_);
  driver_.Expect([] { EXPECT_EQ(Document().step, 1); }).Then([] { Document().step = 0; });
  Run();
}

TEST_F(FilterStart, AFullDiskWhileTheImageIsWrittenShowsTheMessageAndLeavesNoPartOfIt) {
  WriteTallImage();
  OpenThroughDialog(driver_, "LANG.PDF");
  struct Limits {
    rlimit files{};
    DWORD pool = 0;
  };
  auto saved = std::make_shared<Limits>();
  driver_.Then([saved] {
    // Little memory: the new image goes into a buffer file; and writes past a few kilobytes fail
    // as on a full disk.
    saved->pool = MemoryPoolSize();
    SetMemoryPoolSize(MemoryPoolSize() - GetFreeSpace(0) + 40000);
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved->files), 0);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{4096, saved->files.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  });
  // 7 bits of the 8: 56 bytes a line.
  OpenFilter(driver_, FilterKind::kColourDepth);
  driver_.Press(VK_END)
      .Press(VK_UP)
      .Click(IDOK)
      .When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([saved] {
        // The buffer file that the disk refused is named, not the document, which is intact.
        const std::string text = ProgramDriver::MessageBoxText();
        EXPECT_EQ(text.rfind("Fehler beim Schreiben auf die Datei\n" + TestPath("tmp") + "/~RB", 0), 0u)
            << text;
        EXPECT_TRUE(text.ends_with(".TMP.")) << text;
        setrlimit(RLIMIT_FSIZE, &saved->files);
        SetMemoryPoolSize(saved->pool);
      })
      .Answer(IDOK);
  WaitForFilterEnd(driver_);
  driver_.Expect([] {
    EXPECT_EQ(Document().step, 0);
    EXPECT_EQ(Document().image.name, TestPath("LANG.PDF"));
    EXPECT_EQ(Document().image.state, kPDFComplete);
    EXPECT_EQ(FolderEntries(TestPath("tmp")), std::vector<std::string>{});
  });
  Run();
}

TEST_F(FilterStart, ACoefficientTheEngineRefusesIsReportedAndReadsZeroAfterwards) {
  WriteTestPdf("BILD.PDF", kImageGray, 8, kWidth, kHeight);
  OpenThroughDialog(driver_, "BILD.PDF");
  // However "Start" is reached: the field that still has the focus when the message comes loses
  // it to the message box, and that must not type its 14 in again over the engine's 0.
  const struct {
    const char* way;
    std::function<void(ProgramDriver&)> start;
  } ways[] = {
      {"Tab, then a click on Start", [](ProgramDriver& d) { d.Press(VK_TAB).Click(IDOK); }},
      {"Enter in the field", [](ProgramDriver& d) { d.Press(VK_RETURN); }},
      {"a click on Start from the field", [](ProgramDriver& d) { d.Click(IDOK); }},
  };
  for (const auto& way : ways) {
    OpenFilter(driver_, FilterKind::kMatrix);
    // The field takes 14; the filter takes at most 13.
    driver_.Press(VK_TAB).Type("14");
    way.start(driver_);
    driver_.When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
        .Expect([&way] {
          EXPECT_EQ(ProgramDriver::MessageBoxText(), "Die Einträge der Matrix sind nicht korrekt.")
              << way.way;
        })
        .Answer(IDOK);
    WaitForFilterEnd(driver_);
    driver_.Expect([&way] {
      EXPECT_EQ(Document().step, 0) << way.way;
      EXPECT_EQ(ProgramFilterSettings().matrix.coefficients[1], 0) << way.way;
    });
    OpenFilter(driver_, FilterKind::kMatrix);
    driver_.Expect([&way] { EXPECT_EQ(ProgramDriver::ControlText(kMatrixRow0Column1), "0") << way.way; })
        .Click(IDCANCEL);
  }
  Run();
  EXPECT_EQ(WrittenSetting("Matrix"), "0,0,0,0,1,0,0,0,0");
}

TEST_F(FilterStart, AChangedDocumentIsOfferedForSavingFirstAndCancellingKeepsTheDialogOpen) {
  WriteSettings({"ShowFullView=0"});
  WriteTestPdf("BILD.PDF", kImageGray, 8, kWidth, kHeight);
  OpenThroughDialog(driver_, "BILD.PDF");
  OpenFilter(driver_, FilterKind::kHalftone);
  driver_.Click(IDOK);
  WaitForFilterEnd(driver_);
  driver_.Expect([] {
    EXPECT_EQ(Document().step, 1);
    // The document is not shown: no display was built.
    EXPECT_EQ(Document().image.bitmapInfo, nullptr);
  });
  OpenFilter(driver_, FilterKind::kBright);
  driver_.PressWith(VK_MENU, 'H').Press(VK_NEXT).Click(IDOK);
  AnswerSaveQuestion(driver_, IDCANCEL).Expect([] {
    EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), "Helligkeit und Kontrast");
    EXPECT_EQ(Document().step, 1);
    EXPECT_EQ(MainTitle(), "Quillon - BILD.PDF (Schritt 1)");
  });
  driver_.Click(IDOK);
  AnswerSaveQuestion(driver_, IDNO);
  WaitForFilterEnd(driver_);
  driver_.Expect([] {
    EXPECT_EQ(Document().step, 2);
    EXPECT_EQ(MainTitle(), "Quillon - BILD.PDF (Schritt 2)");
  });
  // At the end the question comes once more; No drops the steps.
  driver_.Then([] { SetActiveWindow(Shell().mainWindow); }).ChooseMenu({"&Datei", "&Beenden"});
  AnswerSaveQuestion(driver_, IDNO);
  RunProgram();
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

// A run never takes a field's value from before the edit: leaving the field for "Start", by a
// click or by Enter, first commits it. In each dialog with number fields, a number is typed and
// left in its field.
TEST(FilterStartRuns, StartCommitsTheFieldThatHasTheFocus) {
  struct Field {
    FilterKind kind;
    const char* cliName;
    const char* file;
    std::function<void(ProgramDriver&)> type;
    const char* settings;  // what the run must have taken
  } fields[] = {
      {FilterKind::kGray, "gray", "RGB.PDF", [](ProgramDriver& d) { d.PressWith(VK_MENU, 'R').Type("0"); },
       " --set GrayRed=0"},
      {FilterKind::kColourSeparation, "colsep", "RGB.PDF",
       [](ProgramDriver& d) { d.PressWith(VK_MENU, 'G').Type("0"); }, " --set ColSepGreen=0"},
      // The first coefficient has the focus when the dialog opens.
      {FilterKind::kMatrix, "matrix", "GRAY.PDF", [](ProgramDriver& d) { d.Type("2"); },
       " --set Matrix=2,0,0,0,1,0,0,0,0"},
      {FilterKind::kBright, "bright", "GRAY.PDF",
       [](ProgramDriver& d) { d.PressWith(VK_MENU, 'K').Press(VK_TAB).Type("40"); },
       " --set BrightContrast=40"},
  };
  for (const Field& f : fields)
    for (const bool byEnter : {false, true}) {
      SCOPED_TRACE(std::string(f.cliName) + (byEnter ? ", Enter" : ", a click on Start"));
      for (const char* made : {"GUI.PDF", "CLI.PDF"}) ::unlink(TestPath(made).c_str());
      WriteTestPdf("RGB.PDF", kImageRGB, 8, kWidth, kHeight);
      WriteTestPdf("GRAY.PDF", kImageGray, 8, kWidth, kHeight);
      {
        ProgramDriver driver;
        OpenThroughDialog(driver, f.file);
        OpenFilter(driver, f.kind);
        f.type(driver);
        if (byEnter) {
          driver.Press(VK_RETURN);
        } else {
          driver.Click(IDOK);
        }
        WaitForFilterEnd(driver);
        SaveAsThroughDialog(driver, "GUI.PDF");
        Quit(driver);
        RunProgram();
        EXPECT_TRUE(driver.Finished()) << driver.Problems();
      }
      const CliRun run = RunCli(std::string("filter ") + f.cliName + " " + TestPath(f.file) + " " +
                                TestPath("CLI.PDF") + f.settings);
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(ReadFileBytes(TestPath("GUI.PDF")), ReadFileBytes(TestPath("CLI.PDF")));
    }
}

}  // namespace
