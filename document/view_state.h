// How the main window shows the current document: the zoom, the number being typed on the
// numeric keypad, help mode, and whether the overview and the quick view are shown. The quick
// view and the overview live in other windows but report here, so that the menu shows them.
#pragma once

struct ViewState {
  // 1 to 16 enlarge by that factor, -2 to -16 reduce by its magnitude; never 0 or -1.
  int zoom = 1;
  int numberEntry = 0;    // 0 when none is being typed
  bool helpMode = false;  // the next command or click shows help instead of acting
  bool overviewShown = false;
  bool quickViewShown = false;
};

ViewState& MainView();

// Image pixels that a run of screen pixels shows at the current zoom (the remainder dropped),
// and the screen pixels that a run of image pixels takes (toward zero, so a negative run works
// alike). The zoom factor is a ratio of integers, so both are exact where a factor held as a
// real number of 1/3 would not be.
int ImagePixels(int screenPixels);
int ScreenPixels(int imagePixels);
