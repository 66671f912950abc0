// Where the desktop is shown and where input comes from. The headless presenter shows nothing
// and gets its input from a script; the SDL presenter is a real window.
#pragma once

#include <string_view>

#include "platform/screen/frame.h"
#include "platform/screen/input_event.h"

struct CursorImage;

class Presenter {
 public:
  virtual ~Presenter() = default;

  // The desktop changed; show it. A presenter that shows nothing may ignore it.
  virtual void Present(const Frame& frame) = 0;
  // Whether the presenter wants to see frames (the desktop is composed only then).
  virtual bool ShowsFrames() const = 0;
  // Takes the next waiting input without waiting.
  virtual bool PollEvent(InputEvent& event) = 0;
  // Waits until input may be waiting. FALSE when no input will ever come again (a headless
  // script that has ended): the program's session is over.
  virtual bool WaitEvent() = 0;
  // Called when nothing is waiting but the program goes on (a long operation looks at its
  // queue): a script may act now. Does not wait.
  virtual void Idle() = 0;
  // The mouse cursor's shape (nullptr hides it).
  virtual void SetCursor(const CursorImage* cursor) = 0;
  // The caption of the active window, for the presenter's own title.
  virtual void SetTitle(std::string_view title) = 0;
  virtual void Beep() = 0;
};
