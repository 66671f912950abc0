/*
 * Keeps the main window's view state in one static object and converts pixel lengths by its zoom.
 */
#include "document/view_state.h"

ViewState& MainView() {
  static ViewState view;
  return view;
}

int ImagePixels(int screenPixels) {
  const int zoom = MainView().zoom;
  return zoom >= 1 ? screenPixels / zoom : screenPixels * -zoom;
}

int ScreenPixels(int imagePixels) {
  const int zoom = MainView().zoom;
  return zoom >= 1 ? imagePixels * zoom : imagePixels / -zoom;
}
