// The window tree: which windows live, their handle words, the Z order of the top-level windows
// and of each window's children, and the geometry that follows from the tree.
#include "platform/user/window_list.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "platform/kernel/debug_print.h"
#include "platform/kernel/text.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"

namespace {

// live decides which handles may be followed. The windows in topLevel and in each children list
// are expected to be in live too, since the loops below dereference Live() for them unchecked.
struct Registry {
  std::unordered_set<HWND> live;
  std::map<WORD, HWND> byWord;
  WORD nextWord = 1;
  std::vector<HWND> topLevel;
  HWND desktop = nullptr;
};

Registry& Windows() {
  static Registry registry;
  return registry;
}

// Counts from 1 to 0xFFFF and back to 1, which keeps 0 free to mean no window. Words still in use
// are stepped over: with nextWord at 0xFFFF and the words 0xFFFF and 1 taken, the result is 2. The
// tries visit each word once; 0 comes back when all are taken.
WORD AllocateWord() {
  Registry& r = Windows();
  // Words are handed out in turn so that a stale word seldom names a new window.
  for (int tries = 0; tries < 0xFFFF; ++tries) {
    const WORD word = r.nextWord;
    r.nextWord = static_cast<WORD>(r.nextWord == 0xFFFF ? 1 : r.nextWord + 1);
    if (!r.byWord.count(word)) return word;
  }
  return 0;
}

// Returns the list itself, so changing it changes the Z order. The window, and its parent if it
// has one, must still be live.
std::vector<HWND>& Siblings(HWND window) {
  HWND__* w = Live(window);
  return w->parent ? Live(w->parent)->children : Windows().topLevel;
}

// Follows the whole chain of owners: if A owns B and B owns C, C counts as owned by A. The walk
// ends at an owner that no longer lives.
bool OwnedBy(HWND window, HWND owner) {
  for (HWND o = Live(window)->owner; o; o = Live(o) ? Live(o)->owner : nullptr)
    if (o == owner) return true;
  return false;
}

// Children are tried from the top of the Z order, so the first hit is the one seen at that point.
// A point on a child's frame gives the child at once, because grandchildren show only inside its
// client area. A hidden child takes its whole subtree out of the search.
HWND HitChild(HWND parent, POINT screen) {
  for (HWND child : Live(parent)->children) {
    HWND__* c = Live(child);
    if (!(c->style & WS_VISIBLE)) continue;
    if (!Contains(ScreenWindowRect(child), screen)) continue;
    if (!Contains(ScreenClientRect(child), screen)) return child;
    HWND deeper = HitChild(child, screen);
    return deeper ? deeper : child;
  }
  return nullptr;
}

}  // namespace

// The handle is looked up before anything is read through it, so a handle to a destroyed window
// can be passed here.
HWND__* Live(HWND window) { return window && Windows().live.count(window) ? window : nullptr; }

HWND__* LiveFor(HWND window, std::string_view call) {
  HWND__* live = Live(window);
  if (!live && window) TraceInvalidHandle(call, window);
  return live;
}

bool IsTopLevel(HWND window) {
  HWND__* w = Live(window);
  return w && !(w->style & WS_CHILD) && window != GetDesktopWindow();
}

HWND TopLevelOf(HWND window) {
  HWND__* w = Live(window);
  while (w && (w->style & WS_CHILD) && w->parent) w = Live(w->parent);
  return w;
}

std::vector<HWND>& TopLevelWindows() { return Windows().topLevel; }

void RegisterWindow(HWND window) {
  Registry& r = Windows();
  window->word = AllocateWord();
  r.byWord[window->word] = window;
  r.live.insert(window);
  // The desktop is recognised here only because RegisterDesktopWindow stores it in the registry
  // before calling this function. A window already being destroyed gets a word and counts as live,
  // but joins no Z order.
  if (window == r.desktop || window->destroying) return;
  if (window->style & WS_CHILD) {
    // Children keep the order they were made in: the first is the top of their Z order, and
    // the order of the tab stops.
    Live(window->parent)->children.push_back(window);
  } else {
    r.topLevel.insert(r.topLevel.begin(), window);
  }
}

void RegisterDesktopWindow(HWND desktop) {
  Windows().desktop = desktop;
  RegisterWindow(desktop);
}

// Must run while the record still exists, and for a child while its parent is live, since Siblings
// follows both. For the same reason the window leaves live last. A second call for the same handle
// does nothing.
void ForgetWindow(HWND window) {
  Registry& r = Windows();
  if (!r.live.count(window)) return;
  if (window == r.desktop) {
    r.desktop = nullptr;
  } else {
    auto& siblings = Siblings(window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
  }
  r.byWord.erase(window->word);
  r.live.erase(window);
}

// Example: the order is A, W, D1, B, D2 and W owns D1 and D2. The group W, D1, D2 is taken out, W
// is moved behind the windows it owns, and the result is D1, D2, W, A, B. The group is gathered
// from the list itself, so a window that is not in it is not added.
void RaiseTopLevel(HWND window) {
  auto& order = Windows().topLevel;
  std::vector<HWND> moving{window};
  for (HWND other : order)
    if (other != window && OwnedBy(other, window)) moving.push_back(other);
  // Keep the raised group's own order, owned windows above their owners.
  std::vector<HWND> group;
  for (HWND other : order)
    if (std::find(moving.begin(), moving.end(), other) != moving.end()) group.push_back(other);
  order.erase(
      std::remove_if(order.begin(), order.end(),
                     [&](HWND w) { return std::find(moving.begin(), moving.end(), w) != moving.end(); }),
      order.end());
  std::stable_partition(group.begin(), group.end(), [&](HWND w) { return w != window; });
  order.insert(order.begin(), group.begin(), group.end());
}

// Works with ScreenClientRect up the chain of parents, each step adding the parent's client
// corner. With that corner at (100, 120) on the screen, a child placed at (10, 5) lies at (110,
// 125). A handle that is not live gives an empty rectangle.
RECT ScreenWindowRect(HWND window) {
  HWND__* w = Live(window);
  if (!w) return RECT{};
  if (!(w->style & WS_CHILD) || !w->parent) return w->rect;
  const RECT parentClient = ScreenClientRect(w->parent);
  return Offset(w->rect, parentClient.left, parentClient.top);
}

RECT ScreenClientRect(HWND window) {
  HWND__* w = Live(window);
  if (!w) return RECT{};
  const RECT outer = ScreenWindowRect(window);
  return Offset(w->client, outer.left, outer.top);
}

POINT SurfaceOffset(HWND window) {
  const RECT outer = ScreenWindowRect(window);
  const RECT top = ScreenWindowRect(TopLevelOf(window));
  return POINT{outer.left - top.left, outer.top - top.top};
}

RECT VisibleSurfaceRect(HWND window, bool whole) {
  HWND__* w = Live(window);
  if (!w) return RECT{};
  const RECT topRect = ScreenWindowRect(TopLevelOf(window));
  RECT visible = whole ? ScreenWindowRect(window) : ScreenClientRect(window);
  // Clips to the client area of each ancestor, up to and including the top-level window. Siblings
  // lying above the window are not subtracted.
  for (HWND p = (w->style & WS_CHILD) ? w->parent : nullptr; p;
       p = (Live(p)->style & WS_CHILD) ? Live(p)->parent : nullptr)
    visible = Intersection(visible, ScreenClientRect(p));
  visible = Intersection(visible, topRect);
  return Offset(visible, -topRect.left, -topRect.top);
}

bool IsReallyVisible(HWND window) {
  for (HWND__* w = Live(window); w; w = (w->style & WS_CHILD) ? Live(w->parent) : nullptr)
    if (!(w->style & WS_VISIBLE)) return false;
  // For a handle that is not live the loop above never runs, so this test is what makes the answer
  // false.
  return Live(window) != nullptr;
}

void GetWindowRect(HWND window, RECT* rect) { *rect = ScreenWindowRect(window); }

void GetClientRect(HWND window, RECT* rect) {
  HWND__* w = LiveFor(window, "GetClientRect");
  *rect = w ? RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top} : RECT{};
}

void ClientToScreen(HWND window, POINT* point) {
  const RECT client = ScreenClientRect(window);
  point->x += client.left;
  point->y += client.top;
}

void ScreenToClient(HWND window, POINT* point) {
  const RECT client = ScreenClientRect(window);
  point->x -= client.left;
  point->y -= client.top;
}

BOOL IsWindow(HWND window) { return Live(window) != nullptr; }

BOOL IsWindowVisible(HWND window) { return IsReallyVisible(window); }

BOOL IsIconic(HWND window) {
  HWND__* w = LiveFor(window, "IsIconic");
  return w && (w->style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND window) {
  HWND__* w = LiveFor(window, "IsZoomed");
  return w && (w->style & WS_MAXIMIZE);
}

// Looks at ancestors of any depth but stops at the first window without WS_CHILD, so an owned
// window is not a child of its owner, nor a window a child of itself.
BOOL IsChild(HWND parent, HWND window) {
  for (HWND__* w = Live(window); w && (w->style & WS_CHILD); w = Live(w->parent))
    if (w->parent == parent) return TRUE;
  return FALSE;
}

HWND GetParent(HWND window) {
  HWND__* w = LiveFor(window, "GetParent");
  if (!w) return nullptr;
  return (w->style & WS_CHILD) ? w->parent : w->owner;
}

HWND GetWindow(HWND window, UINT relation) {
  HWND__* w = LiveFor(window, "GetWindow");
  if (!w) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return (w->style & WS_CHILD) ? nullptr : w->owner;
  // The desktop stands in no sibling list, so it must leave before the search; the cases below
  // rely on the window being found.
  if (window == GetDesktopWindow()) return nullptr;
  const auto& siblings = Siblings(window);
  const auto at = std::find(siblings.begin(), siblings.end(), window);
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      return at + 1 == siblings.end() ? nullptr : *(at + 1);
    case GW_HWNDPREV:
      return at == siblings.begin() ? nullptr : *(at - 1);
    default:
      return nullptr;
  }
}

// An empty argument matches anything. The class name is compared without regard to case, the title
// exactly, and the topmost visible match wins.
HWND FindWindow(std::string_view className, std::string_view windowName) {
  for (HWND window : Windows().topLevel) {
    HWND__* w = Live(window);
    if (!(w->style & WS_VISIBLE)) continue;
    if (!className.empty() && lstrcmpi(w->windowClass->info.lpszClassName, className) != 0) continue;
    if (!windowName.empty() && w->text != windowName) continue;
    return window;
  }
  return nullptr;
}

HWND WindowFromPoint(POINT point) {
  for (HWND window : Windows().topLevel) {
    HWND__* w = Live(window);
    if (!(w->style & WS_VISIBLE) || !Contains(w->rect, point)) continue;
    if (!Contains(ScreenClientRect(window), point)) return window;
    HWND child = HitChild(window, point);
    return child ? child : window;
  }
  return GetDesktopWindow();
}

WORD WindowWord(HWND window) {
  HWND__* w = LiveFor(window, "WindowWord");
  return w ? w->word : 0;
}

HWND GetDesktopWindow() { return Live(Windows().desktop); }

HWND WindowFromWord(WORD word) {
  const auto found = Windows().byWord.find(word);
  return found == Windows().byWord.end() ? nullptr : found->second;
}
