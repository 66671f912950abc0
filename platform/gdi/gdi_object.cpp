/*
 * Keeps the table that owns every adopted object, keyed by its handle, with a count of the DCs
 * holding it. DeleteObject erases a free object at once but only marks a selected one, and the
 * NoteDeselected call that brings the count to 0 then erases it. NoteSelected and NoteDeselected
 * must therefore be called in pairs.
 */
#include "platform/gdi/gdi_object.h"

#include <unordered_map>
#include <utility>

#include "platform/kernel/debug_print.h"

namespace {

struct Record {
  std::unique_ptr<HGDIOBJ__> object;
  bool stock = false;
  int selections = 0;
  bool deletePending = false;
};

std::unordered_map<HGDIOBJ, Record>& Objects() {
  static std::unordered_map<HGDIOBJ, Record> objects;
  return objects;
}

Record* Find(HGDIOBJ object) {
  auto& objects = Objects();
  const auto found = objects.find(object);
  return found == objects.end() ? nullptr : &found->second;
}

}  // namespace

void gdi_object_detail::Adopt(std::unique_ptr<HGDIOBJ__> object, bool stock) {
  // Read before the move below empties the pointer.
  HGDIOBJ handle = object.get();
  Objects().emplace(handle, Record{std::move(object), stock});
}

BOOL DeleteObject(HGDIOBJ object) {
  if (!IsGdiObjectFor(object, "DeleteObject")) return FALSE;
  Record* record = Find(object);
  if (record->stock) return TRUE;
  if (record->selections > 0) {
    // From here on IsGdiObject denies the handle, yet the record stays so that the holding DCs can
    // let go of it.
    record->deletePending = true;
    return TRUE;
  }
  Objects().erase(object);
  return TRUE;
}

bool IsGdiObject(HGDIOBJ object) {
  const Record* record = Find(object);
  return record && !record->deletePending;
}

bool IsGdiObjectFor(HGDIOBJ object, std::string_view call) {
  if (IsGdiObject(object)) return true;
  if (object) TraceInvalidHandle(call, object);
  return false;
}

bool IsStockObject(HGDIOBJ object) {
  const Record* record = Find(object);
  return record && record->stock;
}

int SelectionCount(HGDIOBJ object) {
  const Record* record = Find(object);
  return record ? record->selections : 0;
}

void NoteSelected(HGDIOBJ object) {
  if (Record* record = Find(object)) ++record->selections;
}

void NoteDeselected(HGDIOBJ object) {
  Record* record = Find(object);
  if (!record || record->selections == 0) return;
  // Erasing the record destroys the object, so the handle dangles afterwards.
  if (--record->selections == 0 && record->deletePending) Objects().erase(object);
}
