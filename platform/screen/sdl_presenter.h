// The desktop in a real window: an SDL window of the desktop's size, enlarged by a whole factor,
// with the keyboard (function keys, Alt combinations, the keypad's keys as keys of their own),
// typed text (umlauts included) and the mouse. Closing the window asks to end the session.
// SDL's own types stay inside this presenter's source.
#pragma once

#include <memory>
#include <string>

#include "platform/screen/presenter.h"

class SdlPresenter : public Presenter {
 public:
  SdlPresenter(int width, int height, int scale);
  ~SdlPresenter() override;
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;

  // Opens the window on the display SDL finds (X11, Wayland, or its offscreen driver); FALSE
  // with Error() telling why.
  bool Open();
  const std::string& Error() const;

  void Present(const Frame& frame) override;
  bool ShowsFrames() const override { return true; }
  bool PollEvent(InputEvent& event) override;
  bool WaitEvent() override;
  void Idle() override;
  void SetCursor(const CursorImage* cursor) override;
  void SetTitle(std::string_view title) override;
  void Beep() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
