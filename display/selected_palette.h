// A logical palette selected into a DC as its foreground palette and realised, for as long as
// the object lives; the DC's previous palette is selected back at the end.
#pragma once

#include "platform/kernel/win_types.h"

class SelectedPalette {
 public:
  // Nothing happens for a null palette.
  SelectedPalette(HDC dc, HPALETTE palette);
  ~SelectedPalette();
  SelectedPalette(const SelectedPalette&) = delete;
  SelectedPalette& operator=(const SelectedPalette&) = delete;

  // How many entries the realisation changed (0 on a true-colour display).
  UINT changed() const { return changed_; }

 private:
  HDC dc_;
  HPALETTE previous_ = nullptr;
  UINT changed_ = 0;
};
