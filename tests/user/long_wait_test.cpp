// A wait on a device that handles no messages (a parallel port settling, a scanner that keeps
// silent) still lets the screen show what the program drew before it: the watch box that says
// what the program waits for.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/kernel/clock.h"
#include "platform/screen/presenter.h"
#include "platform/user/desktop.h"
#include "tests/user/window_test_support.h"

namespace {

// A presenter that shows frames and keeps the last one; no input ever comes.
class RecordingPresenter : public Presenter {
 public:
  void Present(const Frame& frame) override {
    last = frame;
    ++presents;
  }
  bool ShowsFrames() const override { return true; }
  bool PollEvent(InputEvent&) override { return false; }
  bool WaitEvent() override { return false; }
  void Idle() override {}
  void SetCursor(const CursorImage*) override {}
  void SetTitle(std::string_view) override {}
  void Beep() override {}

  Frame last;
  int presents = 0;
};

TEST(LongWait, ShowsWhatWasDrawnBeforeItOnceAndNothingWithoutADesktop) {
  RecordingPresenter presenter;
  OpenDesktop(presenter);
  RegisterRecorder();
  HWND window = MakeRecorder(WS_POPUP | WS_VISIBLE, RECT{100, 100, 300, 200});
  UpdateWindow(window);
  HDC dc = GetDC(window);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT box{10, 10, 50, 30};
  FillRect(dc, &box, red);
  ReleaseDC(window, dc);
  DeleteObject(red);
  // Drawn, but the program has not looked at its queue: nothing was shown yet.
  ASSERT_EQ(presenter.presents, 0);

  NoteLongWait();
  ASSERT_EQ(presenter.presents, 1);
  EXPECT_EQ(presenter.last.At(120, 120), 0xFF0000u);
  EXPECT_NE(presenter.last.At(200, 150), 0xFF0000u);
  // Nothing changed since: the screen stays as it is.
  NoteLongWait();
  EXPECT_EQ(presenter.presents, 1);

  CloseDesktop();
  NoteLongWait();
  EXPECT_EQ(presenter.presents, 1);
}

}  // namespace
