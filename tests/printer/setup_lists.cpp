/*
 * Reads the combo boxes of the window on top by sending them list messages.
 */
#include "tests/printer/setup_lists.h"

#include "platform/testing/program_driver.h"
#include "platform/user/user.h"

std::vector<std::string> ComboEntries(int id) {
  HWND combo = ProgramDriver::Control(id);
  std::vector<std::string> entries;
  const auto count = SendMessage(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::string text;
    // The message's pointer is to a std::string here, not to a character buffer.
    SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&text));
    entries.push_back(text);
  }
  return entries;
}

std::string ComboSelection(int id) {
  HWND combo = ProgramDriver::Control(id);
  std::string text;
  // The inner message gives the selected index, the outer one that entry's text.
  SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(SendMessage(combo, CB_GETCURSEL, 0, 0)),
              reinterpret_cast<LPARAM>(&text));
  return text;
}
