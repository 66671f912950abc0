// GDI objects: palettes, bitmaps, brushes, pens and fonts. Every object a Create... call makes is
// adopted here and lives until DeleteObject; one that is still selected into a DC lives on until
// the last DC lets go of it. Stock objects are never deleted.
#pragma once

#include <memory>
#include <string_view>

#include "platform/kernel/win_types.h"

// Deletes an object made by one of the Create... calls. TRUE for a stock object (which stays),
// FALSE for a null or unknown handle.
BOOL DeleteObject(HGDIOBJ object);

// Takes ownership of a new object and returns its handle.
template <class Object>
Object* AdoptObject(std::unique_ptr<Object> object);
// Takes ownership of a stock object, which DeleteObject leaves alone.
template <class Object>
Object* AdoptStockObject(std::unique_ptr<Object> object);

// Whether a handle names a live object (created and not deleted).
bool IsGdiObject(HGDIOBJ object);
bool IsStockObject(HGDIOBJ object);
// IsGdiObject for a handle given to call: one that is not null and names no live object is
// traced (TraceInvalidHandle).
bool IsGdiObjectFor(HGDIOBJ object, std::string_view call);
// The object as its concrete class, or nullptr when it is something else or not live (traced).
template <class Object>
Object* GdiObjectAs(HGDIOBJ object, std::string_view call) {
  return IsGdiObjectFor(object, call) ? dynamic_cast<Object*>(object) : nullptr;
}

// How many DCs hold the object selected. Deselecting the last hold of an object whose deletion
// was asked for deletes it.
int SelectionCount(HGDIOBJ object);
void NoteSelected(HGDIOBJ object);
void NoteDeselected(HGDIOBJ object);

namespace gdi_object_detail {
void Adopt(std::unique_ptr<HGDIOBJ__> object, bool stock);
}

template <class Object>
Object* AdoptObject(std::unique_ptr<Object> object) {
  Object* handle = object.get();
  gdi_object_detail::Adopt(std::move(object), false);
  return handle;
}

template <class Object>
Object* AdoptStockObject(std::unique_ptr<Object> object) {
  Object* handle = object.get();
  gdi_object_detail::Adopt(std::move(object), true);
  return handle;
}
