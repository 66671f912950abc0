// The presenter of tests and of the command line: shows nothing, and takes its input from a
// script. Whenever the program waits for input, or looks at an empty queue during a long
// operation, the script gets its turn; it may queue input, look at the desktop, or both.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/screen/presenter.h"

class HeadlessPresenter : public Presenter {
 public:
  // Called with waiting TRUE when the program waits for input: FALSE then means that nothing
  // will ever come (the script has ended). Called with waiting FALSE when the program only
  // looks; the result does not count then.
  using Script = std::function<bool(bool waiting)>;

  explicit HeadlessPresenter(Script script = {}) : script_(std::move(script)) {}

  void Queue(const InputEvent& event) { events_.push_back(event); }
  int beeps() const { return beeps_; }
  const std::string& title() const { return title_; }
  const CursorImage* cursor() const { return cursor_; }

  void Present(const Frame&) override {}
  bool ShowsFrames() const override { return false; }
  bool PollEvent(InputEvent& event) override;
  bool WaitEvent() override;
  void Idle() override;
  void SetCursor(const CursorImage* cursor) override { cursor_ = cursor; }
  void SetTitle(std::string_view title) override { title_ = std::string(title); }
  void Beep() override { ++beeps_; }

 private:
  Script script_;
  std::deque<InputEvent> events_;
  std::string title_;
  const CursorImage* cursor_ = nullptr;
  int beeps_ = 0;
};
