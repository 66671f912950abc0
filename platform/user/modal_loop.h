// The one message pump of every modal loop of the window layer: DialogBox (and so MessageBox),
// a menu followed by the mouse or the keys, a window moved or sized, a caption button or a
// scroll bar held down, a combo box's dropped list; and any loop a window of the program runs
// while it keeps the user to itself.
//
// While it runs, the loop takes every message of the program, not only its own window's: the
// other windows still paint and posted messages still arrive. What it does with each message is
// its own business (IsKeyMessage and IsMouseMessage in messages.h tell the input it handles or
// drops; the rest usually goes to DispatchMessage). When nothing waits, the loop sends its idle
// notice, brings the screen up to date and waits on the presenter: that is where a test script
// (ProgramDriver) takes its turn. WM_QUIT ends the loop and is posted again with its exit code,
// so that every loop outside it ends as well, up to the program's main loop.
//
// A loop that follows the mouse until the button comes up:
//
//   bool released = false;
//   SetCapture(window);
//   RunModalLoop({.running = [&] { return !released && IsWindow(window); },
//                 .handle =
//                     [&](MSG& message) {
//                       if (message.message == WM_LBUTTONUP) {
//                         released = true;
//                       } else if (!IsKeyMessage(message.message) && !IsMouseMessage(message.message)) {
//                         DispatchMessage(&message);
//                       }
//                     }});
//   ReleaseCapture();
//
// A loop that stands for a window, as a dialog does, also tells the window's owner when it waits:
//   .idle = [&] { SendMessage(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(window)); }
#pragma once

#include <functional>

#include "platform/user/messages.h"

struct ModalLoop {
  // Asked before each message, and again after the idle notice before the loop waits: FALSE
  // ends the loop (its window is gone, or the user has done what the loop waited for).
  std::function<bool()> running;
  // Each message the loop takes; never WM_QUIT.
  std::function<void(MSG& message)> handle;
  // Called whenever the queue is empty, before the loop waits: a dialog or a menu tells its
  // owner with WM_ENTERIDLE. May be left empty.
  std::function<void()> idle = {};
};

// Runs the loop until running() says FALSE or WM_QUIT comes. FALSE when WM_QUIT ended it.
bool RunModalLoop(const ModalLoop& loop);
