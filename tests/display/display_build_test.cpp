// The question before an image of many colours is shown, and building its display inside the
// watch box with the hourglass.
#include "display/display_build.h"

#include <gtest/gtest.h>

#include <string>

#include "base/options.h"
#include "platform/kernel/debug_print.h"
#include "platform/kernel/module.h"
#include "platform/screen/headless_presenter.h"
#include "platform/user/desktop.h"
#include "platform/user/user.h"
#include "resources/document_ids.h"
#include "shell/shell_state.h"
#include "shell/watch_box.h"
#include "tests/display/display_test_support.h"
#include "tests/user/window_test_support.h"

namespace {

constexpr ImageKind kGray8{"Gray8", kImageGray, 8};
constexpr ImageKind kRgb24{"Rgb24", kImageRGB, 24};

// Stays empty when the box was not called, because the loop clears it before each case.
std::string g_asked;
int g_answer = IDYES;

// Takes the place of the message box: it notes the question and returns g_answer at once, so that
// no test waits for a user.
int AnsweringBox(HWND, std::string_view text, std::string_view, UINT) {
  g_asked = std::string(text);
  return g_answer;
}

// The question needs both a palette device and an image of more than 8 bits. The first two cases
// hold IDNO ready and still expect TRUE, which shows that the answer is not consulted when nothing
// is asked.
TEST(ConfirmDisplayColors, AsksOnlyWhenTheScreenShowsFewerColours) {
  const std::string question =
      "Das Bild enthält mehr Farben, als der Bildschirm darstellen kann.\nSoll eine Anpassung durchgeführt "
      "werden ?";
  struct Case {
    bool paletteDevice;
    ImageKind kind;
    int answer;
    BOOL result;
    bool asked;
  } cases[] = {
      {false, kRgb24, IDNO, TRUE, false},
      {true, kGray8, IDNO, TRUE, false},
      {true, kRgb24, IDYES, TRUE, true},
      {true, kRgb24, IDNO, FALSE, true},
  };
  SetMessageBoxPresenter(AnsweringBox);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind.name) + (c.paletteDevice ? " on 256 colours" : " on true colour"));
    UseDisplay(c.paletteDevice);
    TestImage test(c.kind, 8, 2, 2, [](int, int) { return 0u; });
    g_asked.clear();
    g_answer = c.answer;
    EXPECT_EQ(ConfirmDisplayColors(nullptr, test.image()), c.result);
    EXPECT_EQ(g_asked, c.asked ? question : std::string());
  }
  SetMessageBoxPresenter(nullptr);
}

// What the screen showed when the DIB was being built.
struct Moment {
  bool seen = false;
  std::string caption;
  std::string line2;
  // Starts as true so that the check for a disabled button fails unless the look at the screen
  // really took place.
  bool cancelEnabled = true;
  const CursorImage* cursor = nullptr;
};
Moment g_moment;
const HeadlessPresenter* g_presenter = nullptr;

std::string TextOf(HWND window) {
  std::string text;
  GetWindowText(window, text, 256);
  return text;
}

// Runs as the debug sink, in the middle of BuildPDFDisplay, since a box that the build opens
// itself is gone again once the call returns. The text must match to the last character, newline
// included, or g_moment.seen stays false.
BOOL LookAtTheScreen(std::string_view text) {
  if (text != "CreatePDFBitmap DIB...\n") return TRUE;
  HWND box = WatchBoxWindow();
  g_moment.seen = box != nullptr;
  if (!box) return TRUE;
  g_moment.caption = TextOf(box);
  g_moment.line2 = TextOf(GetDlgItem(box, kWatchLine2));
  g_moment.cancelEnabled = IsWindowEnabled(GetDlgItem(box, kWatchCancel));
  g_moment.cursor = g_presenter->cursor();
  return TRUE;
}

class BuildPDFDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDisplay(false);
    OpenDesktop(presenter_);
    g_presenter = &presenter_;
    Shell().instance = ProgramInstance();
    RegisterRecorder();
    main_ = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Shell().mainWindow = main_;
    // Each cursor is set once to learn which image the presenter holds for it. The arrow comes
    // last, so it is the cursor in force when a test starts and the one the build has to bring
    // back.
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    hourglass_ = presenter_.cursor();
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    arrow_ = presenter_.cursor();
    g_moment = Moment{};
    SetDebugSink(LookAtTheScreen);
    // With technique 1 the build makes a DIB, and the trace text of that step is what triggers
    // LookAtTheScreen.
    ProgramOptions().DisplayTechnique = 1;
  }
  void TearDown() override {
    // The sink reads windows and g_presenter, which points into this fixture, so it is removed
    // before the desktop closes and the fixture goes.
    SetDebugSink(nullptr);
    CloseDesktop();
  }

  HeadlessPresenter presenter_;
  HWND main_ = nullptr;
  const CursorImage* hourglass_ = nullptr;
  const CursorImage* arrow_ = nullptr;
};

// No box is open beforehand, so the build has to clean up after itself: box gone, main window
// enabled, arrow back.
TEST_F(BuildPDFDisplayTest, BuildsInsideItsOwnWatchBox) {
  TestImage test(kGray8, 16, 10, 10, [](int x, int y) { return Noise(x, y, 8); });
  EXPECT_EQ(BuildPDFDisplay(main_, test.image()), 1);
  EXPECT_NE(test.image().dib, nullptr);
  ASSERT_TRUE(g_moment.seen) << "no watch box while the display was built";
  EXPECT_EQ(g_moment.caption, "Bildschirm Operation");
  EXPECT_EQ(g_moment.line2, "Bitte warten ...");
  EXPECT_FALSE(g_moment.cancelEnabled);
  EXPECT_EQ(g_moment.cursor, hourglass_);
  EXPECT_EQ(WatchBoxWindow(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(main_));
  EXPECT_EQ(presenter_.cursor(), arrow_);
}

// The caller owns this box. The build may change its caption, which stays changed, but the same
// window must remain and the main window stays disabled until CloseWatchBox. The cursor is put
// back all the same.
TEST_F(BuildPDFDisplayTest, UsesAWatchBoxAlreadyShownAndLeavesItOpen) {
  ASSERT_TRUE(OpenWatchBox(main_, kFileOperationText));
  HWND box = WatchBoxWindow();
  TestImage test(kGray8, 16, 10, 10, [](int x, int y) { return Noise(x, y, 8); });
  EXPECT_EQ(BuildPDFDisplay(main_, test.image()), 1);
  EXPECT_EQ(g_moment.caption, "Bildschirm Operation");
  EXPECT_EQ(g_moment.cursor, hourglass_);
  EXPECT_EQ(WatchBoxWindow(), box);
  EXPECT_EQ(TextOf(box), "Bildschirm Operation");
  EXPECT_FALSE(IsWindowEnabled(main_));
  EXPECT_EQ(presenter_.cursor(), arrow_);
  CloseWatchBox(main_);
}

}  // namespace
