// The driver's side of a printer DC: the device keeps the page the DC draws on (it points the DC's
// surface at it) and takes the printing escapes. A printer DC owns its device; deleting the DC
// deletes the device, which lets go of the driver library that CreateDC loaded.
#pragma once

#include "platform/kernel/win_types.h"

class PageDevice {
 public:
  PageDevice() = default;
  virtual ~PageDevice();
  PageDevice(const PageDevice&) = delete;
  PageDevice& operator=(const PageDevice&) = delete;

  // Escape's answer: positive when done, 0 for an escape the device does not know, an SP_ code
  // below 0 on failure.
  virtual int Escape(HDC dc, int escape, int count, const void* in, void* out) = 0;

  // The library that CreateDC loaded for this device, freed with it.
  void KeepDriver(HINSTANCE driver) { driver_ = driver; }

 private:
  HINSTANCE driver_ = nullptr;
};
