// Fitting a saved window rectangle into the screen (the main window, the overview and the
// quick view).
#pragma once

// With screen width W and height H: a negative x or y becomes 0, a size larger than the screen
// the screen's, and then the window moves left or up as far as it must to end on the screen.
void ClampWindowRect(int& x, int& y, int& cx, int& cy);
