/*
 * Reads lists through window messages alone. A control id is resolved to its window on each call,
 * and one set of helpers serves list boxes and combo boxes, told apart by a table of message
 * numbers. The EntryPoint functions work on list boxes only: the one that takes a text finds the
 * index and hands it to the other.
 */
#include "tests/support/list_entries.h"

#include "platform/testing/program_driver.h"
#include "platform/user/user.h"

namespace {

// The messages that ask a list of its kind for its items.
struct ListMessages {
  UINT count, text, selection;
};
constexpr ListMessages kListBox{LB_GETCOUNT, LB_GETTEXT, LB_GETCURSEL};
constexpr ListMessages kCombo{CB_GETCOUNT, CB_GETLBTEXT, CB_GETCURSEL};

// The text messages fill a std::string here, so lParam carries the string's address. A negative
// index, such as LB_ERR (-1) when nothing is selected, sends nothing and gives an empty text.
std::string ItemText(HWND list, const ListMessages& messages, LRESULT index) {
  std::string text;
  if (index >= 0)
    SendMessage(list, messages.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text));
  return text;
}

std::vector<std::string> ItemTexts(int id, const ListMessages& messages) {
  HWND list = ProgramDriver::Control(id);
  std::vector<std::string> items;
  const auto count = SendMessage(list, messages.count, 0, 0);
  for (LRESULT i = 0; i < count; ++i) items.push_back(ItemText(list, messages, i));
  return items;
}

std::string SelectedText(int id, const ListMessages& messages) {
  HWND list = ProgramDriver::Control(id);
  return ItemText(list, messages, SendMessage(list, messages.selection, 0, 0));
}

}  // namespace

std::vector<std::string> ListEntries(int id) { return ItemTexts(id, kListBox); }

std::string SelectedEntry(int id) { return SelectedText(id, kListBox); }

std::vector<std::string> ComboEntries(int id) { return ItemTexts(id, kCombo); }

std::string ComboSelection(int id) { return SelectedText(id, kCombo); }

POINT EntryPoint(int id, int index) {
  HWND list = ProgramDriver::Control(id);
  RECT item{};
  SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  POINT middle{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  // LB_GETITEMRECT answers in the list's client coordinates, while the caller is promised a screen
  // point.
  ClientToScreen(list, &middle);
  return middle;
}

POINT EntryPoint(int id, const std::string& entry) {
  const auto index = SendMessage(ProgramDriver::Control(id), LB_FINDSTRING, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(entry.c_str()));
  return EntryPoint(id, static_cast<int>(index));
}
