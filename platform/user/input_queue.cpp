// The raw input of the presenter, waiting to become messages.
#include "platform/user/input_queue.h"

#include <deque>

#include "platform/screen/presenter.h"
#include "platform/user/keyboard_internal.h"
#include "platform/user/message_queue_internal.h"
#include "platform/user/mouse_input.h"
#include "platform/user/session.h"

namespace {

// Raw events wait here in arrival order. GatherInput appends them, and TakeInputMessage turns each
// into a message when its scan first reaches it. The made flag keeps that from happening twice: a
// message passed over by a filter, or only peeked at, keeps the target window and time it got
// then, even if the focus moves before it is taken.
struct Pending {
  InputEvent raw;
  bool made = false;  // message holds what raw became
  MSG message;
};

std::deque<Pending>& Input() {
  static std::deque<Pending> input;
  return input;
}

bool Make(Pending& pending) {
  switch (pending.raw.kind) {
    case InputEvent::Kind::kKeyDown:
    case InputEvent::Kind::kKeyUp:
      return MakeKeyMessage(pending.raw, pending.message);
    case InputEvent::Kind::kText:
      return MakeTextMessage(pending.raw, pending.message);
    default:
      return MakeMouseMessage(pending.raw, pending.message);
  }
}

bool IsKey(const Pending& pending) {
  return pending.raw.kind == InputEvent::Kind::kKeyDown || pending.raw.kind == InputEvent::Kind::kKeyUp;
}

}  // namespace

void GatherInput() {
  Presenter* presenter = DesktopPresenter();
  if (!presenter) return;
  InputEvent event;
  while (presenter->PollEvent(event)) {
    if (event.kind == InputEvent::Kind::kEndSession) {
      EndSession();
      continue;
    }
    auto& input = Input();
    // Moves that nobody has looked at yet are worth only their last position.
    if (event.kind == InputEvent::Kind::kMouseMove && !input.empty() && !input.back().made &&
        input.back().raw.kind == InputEvent::Kind::kMouseMove) {
      // The newer event replaces the whole older one, time included. A move already made into a
      // message stays as it is, and the new one queues behind it.
      input.back().raw = event;
      continue;
    }
    input.push_back(Pending{event, false, MSG{}});
  }
}

bool TakeInputMessage(MSG& message, HWND window, UINT first, UINT last, bool remove) {
  auto& input = Input();
  for (auto it = input.begin(); it != input.end();) {
    if (!it->made) {
      it->message.time = it->raw.timeMs;
      if (!Make(*it)) {
        // Input that makes no message is dropped even on a peek.
        it = input.erase(it);
        continue;
      }
      it->made = true;
    }
    if (!MatchesFilter(it->message, window, first, last)) {
      ++it;
      continue;
    }
    message = it->message;
    if (remove) {
      // Copied first, because erase destroys the element that the iterator points to.
      const Pending taken = *it;
      input.erase(it);
      // A peek leaves the key state alone; only removal moves it on.
      if (IsKey(taken)) NoteKeyMessageTaken(taken.message, taken.raw);
    }
    return true;
  }
  return false;
}

void DiscardInput() { Input().clear(); }
