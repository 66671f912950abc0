/*
 * Watches are kept in one list and share one time of last look; when a check reports a change, its
 * message is posted to the top-level windows, whose handlers therefore run later and not inside
 * the look.
 */
#include "platform/user/change_watch.h"

#include <optional>
#include <vector>

#include "platform/kernel/clock.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_list.h"

namespace {

struct Watch {
  ChangeCheck changed;
  UINT message;
  const char* section;
};

struct Watches {
  std::vector<Watch> list;
  std::optional<std::uint64_t> lastLook;
};

Watches& TheWatches() {
  static Watches watches;
  return watches;
}

void Tell(const Watch& watch) {
  // A copy: nothing is sent here, but the list is the window layer's own.
  const std::vector<HWND> windows = TopLevelWindows();
  for (HWND window : windows) PostMessage(window, watch.message, 0, reinterpret_cast<LPARAM>(watch.section));
}

}  // namespace

void WatchForChange(ChangeCheck changed, UINT message, const char* section) {
  TheWatches().list.push_back(Watch{changed, message, section});
}

void LookForChanges() {
  Watches& watches = TheWatches();
  if (watches.list.empty()) return;
  const std::uint64_t now = ProgramClock().NowMicroseconds();
  // lastLook is empty at first, so the first look is made at once. After one at 1000000, a call at
  // 1200000 is skipped and one at 1250000 goes ahead.
  if (watches.lastLook && now - *watches.lastLook < kChangeWatchMicroseconds) return;
  watches.lastLook = now;
  for (const Watch& watch : watches.list)
    if (watch.changed()) Tell(watch);
}
