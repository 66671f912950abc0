/*
 * Asks the user a question and returns the id of the button chosen, by one of three routes: an
 * installed presenter, a line on standard error when no desktop is open, or a modal dialog. The
 * style word steers all of it: its low bits pick a row of buttons, others the icon and the default
 * button. For the dialog, a template is measured and laid out from the texts first; the style then
 * travels to the dialog procedure as its start parameter and is kept in the window, because later
 * commands are judged by it. The presenter is global and stays in force until replaced.
 */
#include "platform/user/message_box.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/draw_text.h"
#include "platform/gdi/text.h"
#include "platform/user/controls.h"
#include "platform/user/cursor.h"
#include "platform/user/def_dialog_proc.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_create.h"
#include "platform/user/dialog_items.h"
#include "platform/user/dialog_template.h"
#include "platform/user/drawing.h"
#include "platform/user/menu.h"
#include "platform/user/message_queue.h"
#include "platform/user/platform_resources.h"
#include "platform/user/session.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"

namespace {

constexpr int kMargin = 16;
constexpr int kButtonGap = 12;

// Null means none is installed. It is asked before the desktop is looked at, so it answers with or
// without one.
MessageBoxPresenter g_presenter = nullptr;

// The buttons of each box type, left to right.
constexpr int kButtons[][3] = {
    {IDOK, 0, 0},     {IDOK, IDCANCEL, 0},    {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
    {IDYES, IDNO, 0}, {IDRETRY, IDCANCEL, 0},
};

// Points buttons at a row of the static table, so there is nothing to free, and returns how many
// entries come before the zeros. MB_YESNO (4) gives IDYES, IDNO and 2. Types above 5 are cut to 5,
// which keeps the index inside the table.
int ButtonsOf(UINT style, const int*& buttons) {
  const UINT type = std::min<UINT>(style & MB_TYPEMASK, 5);
  buttons = kButtons[type];
  return buttons[2] ? 3 : buttons[1] ? 2 : 1;
}

// An empty result means no icon; the layout then reserves no room for one.
std::string_view IconOf(UINT style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND:
      return IDI_HAND;
    case MB_ICONQUESTION:
      return IDI_QUESTION;
    case MB_ICONEXCLAMATION:
      return IDI_EXCLAMATION;
    case MB_ICONASTERISK:
      return IDI_ASTERISK;
    default:
      return {};
  }
}

int HeadlessMessageBox(std::string_view text, std::string_view caption, UINT style) {
  // The views need not end in a zero byte, so their lengths are passed along.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
               static_cast<int>(text.size()), text.data());
  return DefaultMessageBoxButton(style);
}

bool HasButton(UINT style, int id) {
  const int* buttons = nullptr;
  const int count = ButtonsOf(style, buttons);
  return std::find(buttons, buttons + count, id) != buttons + count;
}

BOOL MessageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const UINT style = static_cast<UINT>(lParam);
      // The style comes only with this message; WM_COMMAND reads it back from here.
      SetWindowLong(box, DWL_USER, static_cast<LONG>(style));
      const int* buttons = nullptr;
      const int count = ButtonsOf(style, buttons);
      // The default button is held to those the box has: MB_DEFBUTTON3 gives 2, which on a box of
      // two buttons becomes 1, the last.
      const int index = std::min<int>(static_cast<int>((style & MB_DEFMASK) >> 8), count - 1);
      // A box without a way to cancel cannot be closed from its system menu.
      if (!HasButton(style, IDCANCEL) && count > 1)
        EnableMenuItem(GetSystemMenu(box, FALSE), 0xF060, MF_GRAYED);
      SendMessage(box, DM_SETDEFID, static_cast<WPARAM>(buttons[index]), 0);
      // The focus is set here, so FALSE is returned to keep the dialog code from moving it to the
      // first control.
      FocusDialogControl(box, GetDlgItem(box, buttons[index]));
      return FALSE;
    }
    case WM_COMMAND: {
      const UINT style = static_cast<UINT>(GetWindowLong(box, DWL_USER));
      int id = static_cast<int>(wParam);
      // A box without Cancel can still get IDCANCEL. It becomes IDOK for MB_OK; a Yes/No box
      // swallows it and stays open.
      if (id == IDCANCEL && !HasButton(style, IDCANCEL)) {
        // Esc and the close box mean Cancel, or OK for a box with OK alone.
        if (!(HasButton(style, IDOK) && (style & MB_TYPEMASK) == MB_OK)) return TRUE;
        id = IDOK;
      }
      // Only the ids of the box's own buttons end the dialog, so the answer is one of them.
      if (HasButton(style, id)) EndDialog(box, id);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

DialogTemplate BoxTemplate(std::string_view text, std::string_view caption, UINT style) {
  HDC dc = MeasuringDC();
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  RECT textRect{0, 0, screenWidth * 5 / 8, 0};
  // DT_CALCRECT draws nothing but sets the rectangle to the size the wrapped text needs, starting
  // from a limit of five eighths of the screen: 400 pixels of 640.
  DrawText(dc, text, &textRect, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
  TEXTMETRIC metrics{};
  GetTextMetrics(dc, &metrics);
  const int* buttons = nullptr;
  const int count = ButtonsOf(style, buttons);
  // All buttons share one width: the widest label plus 24, at least 64. A label of 50 makes them
  // all 74.
  int buttonWidth = 64;
  for (int i = 0; i < count; ++i)
    buttonWidth = std::max(
        buttonWidth, TextWidth(dc, WithoutPrefix(PlatformString(static_cast<unsigned>(buttons[i])))) + 24);
  DeleteDC(dc);
  const int buttonHeight = metrics.tmHeight + 10;
  const std::string_view icon = IconOf(style);
  const int iconSize = icon.empty() ? 0 : GetSystemMetrics(SM_CXICON);
  const int textWidth = textRect.right - textRect.left;
  // At least one line high, so that an empty text still leaves a proper row.
  const int textHeight = std::max<int>(textRect.bottom - textRect.top, metrics.tmHeight);
  const int rowHeight = std::max(textHeight, iconSize);
  const int textLeft = kMargin + (iconSize ? iconSize + kMargin : 0);
  const int buttonsWidth = count * buttonWidth + (count - 1) * kButtonGap;
  // Wide enough for the text row and the button row. Three buttons of 64 need 192 + 24 for the
  // gaps + 32 for the margins = 248, even if the text is shorter.
  const int width = std::max(textLeft + textWidth + kMargin, buttonsWidth + 2 * kMargin);
  const int height = kMargin + rowHeight + kMargin + buttonHeight + kMargin;

  DialogTemplate box;
  box.inPixels = true;
  box.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
  box.exStyle = WS_EX_DLGMODALFRAME;
  box.caption = std::string(caption);
  // The box stands in the middle of the screen.
  RECT outer{0, 0, width, height};
  AdjustWindowRectEx(&outer, box.style, FALSE, box.exStyle);
  // The template wants the inside's corner while the whole frame is centred, so the frame's
  // negative offset is taken off. An inside of 300 with 4 of frame each side is 308 wide; on 640
  // the frame starts at 166 and the inside at 170.
  const int left = (screenWidth - (outer.right - outer.left)) / 2 - outer.left;
  const int top = (screenHeight - (outer.bottom - outer.top)) / 2 - outer.top;
  // The last two fields hold width and height here, not right and bottom; the item rectangles
  // below do the same.
  box.rect = RECT{left, top, width, height};
  if (!icon.empty())
    box.items.push_back(
        DialogItemTemplate{kStaticClass, std::string(icon), 0, WS_CHILD | WS_VISIBLE | SS_ICON,
                           RECT{kMargin, kMargin + (rowHeight - iconSize) / 2, iconSize, iconSize}});
  // SS_NOPREFIX matches the DT_NOPREFIX of the measuring, so ampersands are shown and take the
  // room counted for them.
  box.items.push_back(DialogItemTemplate{
      kStaticClass, std::string(text), kMessageBoxTextId, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
      RECT{textLeft, kMargin + (rowHeight - textHeight) / 2, textWidth + 1, textHeight}});
  int x = (width - buttonsWidth) / 2;
  for (int i = 0; i < count; ++i) {
    box.items.push_back(
        DialogItemTemplate{kButtonClass, PlatformString(static_cast<unsigned>(buttons[i])), buttons[i],
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | (i == 0 ? WS_GROUP : 0),
                           RECT{x, height - kMargin - buttonHeight, buttonWidth, buttonHeight}});
    x += buttonWidth + kButtonGap;
  }
  return box;
}

}  // namespace

// MB_YESNOCANCEL with MB_DEFBUTTON2 gives index 1, so IDNO.
int DefaultMessageBoxButton(UINT style) {
  const int* buttons = nullptr;
  const int count = ButtonsOf(style, buttons);
  const int index = static_cast<int>((style & MB_DEFMASK) >> 8);
  return index < count ? buttons[index] : IDOK;
}

int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) {
  if (g_presenter) return g_presenter(owner, text, caption, style);
  if (!DesktopIsOpen()) return HeadlessMessageBox(text, caption, style);
  const int answer = RunDialogFromTemplate(nullptr, BoxTemplate(text, caption, style), owner, MessageBoxProc,
                                           static_cast<LPARAM>(style));
  // A negative result, from a dialog that could not run, becomes 0, which is no button's id.
  return answer < 0 ? 0 : answer;
}

void SetMessageBoxPresenter(MessageBoxPresenter presenter) { g_presenter = presenter; }
