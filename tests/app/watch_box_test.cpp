#include "shell/watch_box.h"

#include <gtest/gtest.h>

#include "app/message_loop.h"
#include "base/pump_messages.h"
#include "formats/tiff_writer.h"
#include "image/pdf_image.h"
#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "resources/display_ids.h"
#include "resources/document_ids.h"
#include "resources/filters_ids.h"
#include "resources/scan_ids.h"
#include "resources/scanner_ids.h"
#include "shell/shell_state.h"
#include "tests/formats/test_images.h"
#include "tests/support/test_files.h"
#include "tests/user/window_test_support.h"

namespace {

class WatchBoxTest : public ::testing::Test {
 protected:
  // The recorder class has to be registered before a window of it is made. The message pump is
  // global, which is why TearDown takes it out again.
  void SetUp() override {
    Shell().instance = ProgramInstance();
    RegisterRecorder();
    main_ = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Shell().mainWindow = main_;
    SetMessagePump(ShellPumpMessages);
    ResetProgressFormat();
  }
  void TearDown() override { SetMessagePump(nullptr); }

  static std::vector<std::string> Lines() {
    HWND box = WatchBoxWindow();
    return {ProgramDriver::Text(GetDlgItem(box, kWatchLine1)),
            ProgramDriver::Text(GetDlgItem(box, kWatchLine2)),
            ProgramDriver::Text(GetDlgItem(box, kWatchLine3))};
  }

  // As a member the driver exists before SetUp makes the main window and outlasts TearDown.
  ProgramDriver driver_;
  HWND main_ = nullptr;
};

TEST_F(WatchBoxTest, ShowsTheLinesAtEachStepAndAtTheEnd) {
  ASSERT_TRUE(OpenWatchBox(main_, kFileOperationText));
  HWND box = WatchBoxWindow();
  EXPECT_EQ(ProgramDriver::Text(box), "Datei Operation");
  EXPECT_FALSE(IsWindowEnabled(main_));
  EXPECT_EQ(ProgramDriver::Text(GetDlgItem(box, kWatchCancel)), "Abbruch");
  ShowPleaseWait();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"", "Bitte warten ...", ""}));
  struct Case {
    int line, total;
    std::vector<std::string> shown;
  } cases[] = {
      {9, 25, {"Zeile 10 von 25", "40%", ""}},
      {10, 25, {"Zeile 10 von 25", "40%", ""}},  // not a step: nothing changes
      {24, 25, {"Zeile 25 von 25", "100%", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WatchProgress(c.line, c.total), 1);
    EXPECT_EQ(Lines(), c.shown) << c.line;
  }
  SetProgressFormat(kScanGreenPassText, 10);
  WatchProgress(19, 30);
  EXPECT_EQ(Lines()[0], "GRÜN:  Zeile 20 von 30");
  ResetProgressFormat();
  WatchProgress(29, 30);
  EXPECT_EQ(Lines()[0], "Zeile 30 von 30");
  // A second box is not opened; the first keeps its caption.
  EXPECT_TRUE(OpenWatchBox(main_, kScreenOperationText));
  EXPECT_EQ(WatchBoxWindow(), box);
  EXPECT_EQ(ProgramDriver::Text(box), "Datei Operation");
  SetWatchCaption(kScreenOperationText);
  EXPECT_EQ(ProgramDriver::Text(box), "Bildschirm Operation");
  EnableWatchCancel(FALSE);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(box, kWatchCancel)));
  CloseWatchBox(main_);
  EXPECT_EQ(WatchBoxWindow(), nullptr);
  EXPECT_FALSE(IsWindow(box));
  EXPECT_TRUE(IsWindowEnabled(main_));
  EXPECT_EQ(GetFocus(), main_);
}

// What the box's first line says after each progress call of a TIFF writer, each text once.
std::vector<std::string> g_shownTexts;
int RecordShownText(int line, int total) {
  const int go = WatchProgress(line, total);
  const std::string shown = ProgramDriver::Text(GetDlgItem(WatchBoxWindow(), kWatchLine1));
  if (g_shownTexts.empty() || g_shownTexts.back() != shown) g_shownTexts.push_back(shown);
  return go;
}

TEST_F(WatchBoxTest, APlanarTIFFSaysWhichColourItWrites) {
  PDFImage image;
  BuildPDFImage(MakeTestImage(kImageRGB, 12, 9, 6), image, 4);
  ASSERT_TRUE(OpenWatchBox(main_, kFileOperationText));
  g_shownTexts.clear();
  SetTIFFWriterProgressProc(RecordShownText);
  ASSERT_EQ(PDF2TIF(image, TestPath("planar.tif"), 0, 0, 0), 0);
  SetTIFFWriterProgressProc(nullptr);
  CloseWatchBox(main_);
  ClosePDF(image);
  // Six rows at a step of ten: only each pass's last row of the last window is shown.
  EXPECT_EQ(g_shownTexts, (std::vector<std::string>{"", "ROT:  Zeile 6 von 6", "GRÜN:  Zeile 6 von 6",
                                                    "BLAU:  Zeile 6 von 6"}));
}

// A long operation as every starter runs one: the watch box, a progress call per line and a
// look at the queue after each.
int RunOperation(int lines) {
  // Progress comes before the pump, so input handled after one line stops the loop at the start of
  // the next. The result is the number of lines completed.
  for (int line = 0; line < lines; ++line) {
    if (!WatchProgress(line, lines)) return line;
    PumpMessages();
  }
  return lines;
}

TEST_F(WatchBoxTest, AbbruchPressedDuringALongOperationStopsIt) {
  ASSERT_TRUE(OpenWatchBox(main_, kFilterOperationText));
  ShowPleaseWait();
  driver_.Click(kWatchCancel);
  const int stopped = RunOperation(1000);
  EXPECT_LT(stopped, 1000);
  EXPECT_GT(stopped, 0);
  // Once cancelled, every progress call says so, shown line or not.
  EXPECT_EQ(WatchProgress(500, 1000), 0);
  EXPECT_EQ(WatchProgress(9, 1000), 0);
  CloseWatchBox(main_);
  // Without a box the flag keeps its last value; a new box clears it.
  EXPECT_EQ(WatchProgress(1, 2), 0);
  ASSERT_TRUE(OpenWatchBox(main_, kFilterOperationText));
  EXPECT_EQ(WatchProgress(1, 2), 1);
  CloseWatchBox(main_);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(WatchBoxTest, AGreyedAbbruchCannotStopAStep) {
  ASSERT_TRUE(OpenWatchBox(main_, kScreenOperationText));
  EnableWatchCancel(FALSE);
  driver_.Click(kWatchCancel);
  EXPECT_EQ(RunOperation(50), 50);
  EnableWatchCancel(TRUE);
  EXPECT_LT(RunOperation(1000), 1000);
  CloseWatchBox(main_);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(WatchBoxTest, EnterPressesAbbruchAndEscIsIgnored) {
  ASSERT_TRUE(OpenWatchBox(main_, kScannerOperationText));
  driver_.Press(VK_ESCAPE).Then([] { EXPECT_EQ(WatchProgress(0, 5), 1); }).Press(VK_RETURN);
  EXPECT_LT(RunOperation(1000), 1000);
  CloseWatchBox(main_);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

}  // namespace
