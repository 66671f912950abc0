/*
 * Hands out queued input first and turns to the script only when the queue is empty; without a
 * script, waiting then reports the end.
 */
#include "platform/screen/headless_presenter.h"

bool HeadlessPresenter::PollEvent(InputEvent& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

bool HeadlessPresenter::WaitEvent() {
  if (!events_.empty()) return true;
  return script_ && script_(true);
}

void HeadlessPresenter::Idle() {
  if (events_.empty() && script_) script_(false);
}
