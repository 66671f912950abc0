// The record a modal dialog works on, found by the dialog's window. The caller passes the
// record's address with DialogBoxParam; the dialog procedure takes it up at WM_INITDIALOG and
// lets it go at WM_DESTROY, so that messages that come before or after find nothing.
#pragma once

#include <map>

#include "platform/kernel/win_types.h"

template <class Record>
class DialogRecords {
 public:
  static Record& Take(HWND dialog, LPARAM initParam) {
    Record* record = reinterpret_cast<Record*>(initParam);
    Records()[dialog] = record;
    return *record;
  }
  static Record* Of(HWND dialog) {
    const auto found = Records().find(dialog);
    return found == Records().end() ? nullptr : found->second;
  }
  static void Drop(HWND dialog) { Records().erase(dialog); }

 private:
  static std::map<HWND, Record*>& Records() {
    static std::map<HWND, Record*> records;
    return records;
  }
};

template <class Record>
LPARAM RecordParam(Record& record) {
  return reinterpret_cast<LPARAM>(&record);
}
