// The desktop picture: composed from the top-level windows' surfaces where the screen changed,
// and shown through the presenter.
#include "platform/user/desktop_picture.h"

#include <string>
#include <vector>

#include "platform/gdi/display.h"
#include "platform/gdi/palette.h"
#include "platform/screen/compositor.h"
#include "platform/screen/presenter.h"
#include "platform/user/caret_internal.h"
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/rect.h"
#include "platform/user/session.h"
#include "platform/user/session_internal.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// 16 ms between frames allows at most 1000 / 16, about 62 a second.
constexpr std::uint32_t kPresentIntervalMs = 16;

// Beside the frame, this remembers the palette, time and title last used, so that a change can be
// told from a repeat.
struct Picture {
  Frame frame;
  std::uint64_t paletteGeneration = 0;
  std::uint32_t lastPresentMs = 0;
  std::string title;
};

Picture& ThePicture() {
  static Picture picture;
  return picture;
}

// The list of windows begins with the topmost, so it is walked backwards to put upper layers
// later. The layers hold bare surface pointers and must be used before any window goes away.
std::vector<Layer> Layers() {
  std::vector<Layer> layers;
  layers.push_back(Layer{Live(GetDesktopWindow())->surface.get(), 0, 0});
  const auto& tops = TopLevelWindows();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    HWND__* w = Live(*it);
    if ((w->style & WS_VISIBLE) && w->surface)
      layers.push_back(Layer{w->surface.get(), w->rect.left, w->rect.top});
  }
  return layers;
}

// Only the given area is composed anew. The caret is inverted after that and cut to the area:
// outside it the old caret is still in the frame, and inverting it twice would wipe it out.
void Compose(const RECT& area) {
  const std::vector<Layer> layers = Layers();
  ComposeFrame(ThePicture().frame, layers, DisplaySystemPalette(), area);
  RECT caret;
  if (VisibleCaretRect(caret)) {
    // The caret shows only where its window is on top.
    const POINT corner{caret.left, caret.top};
    if (TopLevelOf(WindowFromPoint(corner)) == TopLevelOf(CaretWindow()))
      InvertFrameRect(ThePicture().frame, Intersection(caret, area));
  }
}

// A new system palette changes every pixel.
void FollowPalette() {
  // This must run before ScreenChanged is asked, since it may mark the whole screen itself.
  Picture& p = ThePicture();
  const std::uint64_t generation = DisplaySystemPalette().Generation();
  if (generation == p.paletteGeneration) return;
  p.paletteGeneration = generation;
  MarkScreenDirty(RECT{0, 0, p.frame.width, p.frame.height});
}

void FollowActiveTitle(Presenter& presenter) {
  Picture& p = ThePicture();
  HWND active = GetActiveWindow();
  const std::string title = active ? Live(active)->text : std::string();
  // The presenter hears of a title only when it differs from the last; without an active window
  // the title is empty.
  if (title != p.title) {
    p.title = title;
    presenter.SetTitle(title);
  }
}

}  // namespace

void StartDesktopPicture(int width, int height) {
  ThePicture() = Picture{};
  ThePicture().frame = Frame(width, height);
}

void StopDesktopPicture() { ThePicture() = Picture{}; }

const Frame& ComposeDesktop() {
  // The frame holds everything but what changed since it was last composed.
  FollowPalette();
  if (ScreenChanged()) Compose(TakeScreenChanges());
  return ThePicture().frame;
}

void PresentDesktop(bool throttled) {
  Picture& p = ThePicture();
  Presenter* presenter = DesktopPresenter();
  if (!presenter || TaskEnded()) return;
  // The title is updated first, so that a presenter which shows no frames still gets it.
  FollowActiveTitle(*presenter);
  if (!presenter->ShowsFrames()) return;
  FollowPalette();
  if (!ScreenChanged()) return;
  const std::uint32_t now = GetTickCount();
  // Returning before TakeScreenChanges leaves the changes marked for a later call. The unsigned
  // difference also holds when the tick count wraps: from 0xFFFFFFF8 to 8 is 16 ms, enough to
  // present.
  if (throttled && now - p.lastPresentMs < kPresentIntervalMs) return;
  p.lastPresentMs = now;
  Compose(TakeScreenChanges());
  presenter->Present(p.frame);
}
