#include "platform/user/message_box.h"

#include <cstdio>
#include <string>

namespace {

int HeadlessMessageBox(HWND, std::string_view text, std::string_view caption, UINT style) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
               static_cast<int>(text.size()), text.data());
  return DefaultMessageBoxButton(style);
}

MessageBoxPresenter g_presenter = HeadlessMessageBox;

}  // namespace

int DefaultMessageBoxButton(UINT style) {
  static constexpr int kButtons[][3] = {
      {IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL},  {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL},      {IDYES, IDNO, IDNO},         {IDRETRY, IDCANCEL, IDCANCEL},
  };
  const UINT type = style & MB_TYPEMASK;
  const UINT index = (style & MB_DEFMASK) >> 8;
  if (type >= sizeof kButtons / sizeof kButtons[0] || index > 2) return IDOK;
  return kButtons[type][index];
}

int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) {
  return g_presenter(owner, text, caption, style);
}

void SetMessageBoxPresenter(MessageBoxPresenter presenter) { g_presenter = presenter ? presenter : HeadlessMessageBox; }
