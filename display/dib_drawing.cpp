// Drawing DIB blocks and device bitmaps, and turning one into the other.
#include "display/dib_utilities.h"
#include "display/selected_palette.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/cursor.h"

namespace {

// Holds a DIB block locked for one call.
class LockedDIB {
 public:
  // A null handle and a failed lock both leave header_ null, which callers must test through
  // header() before using info() or height().
  explicit LockedDIB(HGLOBAL dib) : dib_(dib), header_(dib ? GlobalLock(dib) : nullptr) {}
  ~LockedDIB() {
    if (header_) GlobalUnlock(dib_);
  }
  // A copy would unlock the same block a second time.
  LockedDIB(const LockedDIB&) = delete;
  LockedDIB& operator=(const LockedDIB&) = delete;

  const void* header() const { return header_; }
  const BITMAPINFO* info() const { return static_cast<const BITMAPINFO*>(header_); }
  int height() const { return DIBHeight(header_); }

 private:
  HGLOBAL dib_;
  void* header_;
};

// A memory DC compatible with the target that holds the bitmap while it is copied from.
template <class Blit>
BOOL BlitFromBitmap(HDC dc, HBITMAP bitmap, Blit blit) {
  if (!dc || !bitmap) return FALSE;
  HDC memory = CreateCompatibleDC(dc);
  if (!memory) return FALSE;
  BOOL done = FALSE;
  // A null result means the bitmap could not be selected; the copy is then skipped and FALSE
  // returned.
  if (HGDIOBJ previous = SelectObject(memory, bitmap)) {
    done = blit(memory);
    // The bitmap must leave the memory DC before its owner can delete it.
    SelectObject(memory, previous);
  }
  DeleteDC(memory);
  return done;
}

}  // namespace

HBITMAP BitmapFromDIB(HGLOBAL dib, HPALETTE palette) {
  HCURSOR previousCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  HBITMAP bitmap = nullptr;
  // Stays locked until the function returns, which keeps the header and bit pointers below valid.
  const LockedDIB block(dib);
  if (block.header()) {
    HDC screen = CreateDisplayInfoDC();
    {
      // The inner scope destroys this object before DeleteDC, while the screen DC still exists.
      const SelectedPalette selected(screen, palette);
      // CBM_INIT fills the new bitmap from the DIB's bits; the caller owns the result and must
      // delete it.
      bitmap = CreateDIBitmap(screen, &block.info()->bmiHeader, CBM_INIT, DIBBits(block.header()),
                              block.info(), DIB_RGB_COLORS);
    }
    DeleteDC(screen);
  }
  SetCursor(previousCursor);
  return bitmap;
}

BOOL DrawBitmap(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, int sourceX, int sourceY,
                DWORD rop) {
  // Capturing by reference works because the helper calls the lambda before it returns.
  return BlitFromBitmap(
      dc, bitmap, [&](HDC memory) { return BitBlt(dc, x, y, width, height, memory, sourceX, sourceY, rop); });
}

BOOL StretchBitmap(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, int sourceX, int sourceY,
                   int sourceWidth, int sourceHeight, DWORD rop) {
  return BlitFromBitmap(dc, bitmap, [&](HDC memory) {
    return StretchBlt(dc, x, y, width, height, memory, sourceX, sourceY, sourceWidth, sourceHeight, rop);
  });
}

BOOL DrawDIB(HDC dc, int x, int y, int width, int height, HGLOBAL dib, int sourceX, int sourceY, UINT usage) {
  const LockedDIB block(dib);
  // Without a usable block the target area is painted white, and the result is that of the
  // painting.
  if (!block.header()) return PatBlt(dc, x, y, width, height, WHITENESS);
  // The DIB counts its rows from the bottom; the caller counts from the top.
  const int rows = block.height();
  // With 100 rows, sourceY 10 and height 30, the source starts at 100 - 10 - 30 = 60 from the
  // bottom; rows 60 to 89 there are rows 10 to 39 from the top.
  return SetDIBitsToDevice(dc, x, y, width, height, sourceX, rows - sourceY - height, 0,
                           static_cast<UINT>(rows), DIBBits(block.header()), block.info(), usage) != 0;
}

BOOL StretchDIB(HDC dc, int x, int y, int width, int height, HGLOBAL dib, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, UINT usage) {
  const LockedDIB block(dib);
  if (!block.header()) return PatBlt(dc, x, y, width, height, WHITENESS);
  // The flip uses the source height, since the target may be scaled: 100 rows, sourceY 10 and
  // sourceHeight 20 give 70, whatever height is.
  return StretchDIBits(dc, x, y, width, height, sourceX, block.height() - sourceHeight - sourceY, sourceWidth,
                       sourceHeight, DIBBits(block.header()), block.info(), usage, SRCCOPY) != 0;
}
