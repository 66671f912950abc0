// The frame every filter engine runs in: one complete input image in, one new temporary image
// out, made line by line by the engine's line procedure; progress and cancelling through the
// filters' progress slot; messages dispatched every MultitaskFilter lines; and the ending of the
// filters that change only a palette.
#pragma once

#include <functional>

#include "base/progress.h"
#include "base/result_code.h"
#include "image/line_packing.h"
#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

namespace filter_result {
constexpr ResultCode kCreateFailed = result::kFilters + result::kCreateFailed;      // 2002
constexpr ResultCode kReadFailed = result::kFilters + result::kReadFailed;          // 2003
constexpr ResultCode kWriteFailed = result::kFilters + result::kWriteFailed;        // 2004
constexpr ResultCode kCloseFailed = result::kFilters + result::kCloseSourceFailed;  // 2005
constexpr ResultCode kBadLayout = result::kFilters + result::kFormatError;          // 2010
constexpr ResultCode kRenameFailed = result::kFilters + result::kRenameFailed;      // 2007
constexpr ResultCode kNoMemory = result::kFilters + result::kNoMemory;              // 2008
constexpr ResultCode kCancelled = result::kFilters + result::kCancelled;            // 2012
constexpr ResultCode kNothingToDo = result::kFilters + result::kNothingToDo;        // 2013
constexpr ResultCode kBadMatrix = 2040;
constexpr ResultCode kOnlyGray = 2041;
constexpr ResultCode kOnlyPalette = 2042;
constexpr ResultCode kNoGray = 2043;
constexpr ResultCode kBadPaletteSize = 2044;
constexpr ResultCode kNoPalette = 2045;
}  // namespace filter_result

// The eight filters, in the order of the menu's commands.
enum class FilterKind {
  kPalette,
  kPal2RGBGray,
  kColourDepth,
  kGray,
  kColourSeparation,
  kMatrix,
  kHalftone,
  kBright
};

// Whether a filter works on an image: 0, or the code its engine reports for it (2041 to 2045 by the
// image type; 2010 for a layout no filter reads, such as a gray image of more than 8 bits). The
// menu offers a filter exactly for the images it accepts.
ResultCode AcceptImage(FilterKind kind, const PDFImage& image);

// The filters' progress slot, called with the line about to be made and the height (or, while a
// palette is computed, the entry and the number of entries); 0 cancels. The default goes on.
void SetFilterProgressProc(ProgressProc proc);

// Bit replication: a bits-bit value placed in the top bits of a byte and repeated downwards, so
// that the largest value becomes 255 (5 of 3 bits becomes 182).
constexpr int ExpandBits(int value, int bits) {
  const int top = (value << (8 - bits)) & 0xFF;
  int v = top;
  for (int k = 0; k < 8 / bits; ++k) v = (top | (v >> bits)) & 0xFF;
  return v;
}

int PixelBits(const PDFImage& image);  // bits x planes
// Bits of one colour component: a third of the pixel bits for RGB images (at least 1), all of
// them otherwise.
int ComponentBits(const PDFImage& image);
// The number of colour groups of a line: 3 for RGB images, 1 otherwise.
int ColourGroups(const PDFImage& image);

// Work lines of one byte per pixel in the local heap, for one run; freed with the object.
class WorkLines {
 public:
  WorkLines() = default;
  WorkLines(const WorkLines&) = delete;
  WorkLines& operator=(const WorkLines&) = delete;
  ~WorkLines();
  // count lines of the width rounded up to a multiple of 8 (the converters work in groups of 8
  // pixels), zero-filled. 2008 when the largest free block of the local heap is smaller.
  ResultCode Allocate(int count, int width);
  BYTE* operator[](int k) const { return data_ + static_cast<long>(k) * lineBytes_; }
  int LineBytes() const { return lineBytes_; }

 private:
  HLOCAL block_ = nullptr;
  BYTE* data_ = nullptr;
  int lineBytes_ = 0;
};

// A table in global memory for one run; freed with the object.
class GlobalTable {
 public:
  GlobalTable() = default;
  GlobalTable(const GlobalTable&) = delete;
  GlobalTable& operator=(const GlobalTable&) = delete;
  ~GlobalTable();
  // A zero-filled block; false when global memory cannot hold it.
  bool Allocate(DWORD bytes);
  template <class T>
  T* As() const {
    return static_cast<T*>(data_);
  }

 private:
  HGLOBAL block_ = nullptr;
  void* data_ = nullptr;
};

// Unpacks the colour groups of a bit-plane line into one byte per pixel and packs them back,
// unscaled (values in the low bits). Group 0 is blue (or the gray value or palette index), 1 green,
// 2 red.
class LineCodec {
 public:
  LineCodec(int groups, int componentBits, int width);
  void Unpack(const BYTE* line, int group, BYTE* out) const;
  void Pack(BYTE* line, int group, const BYTE* in) const;
  int Groups() const { return groups_; }
  int Bits() const { return bits_; }

 private:
  PlaneTable table_;
  int groups_;
  int bits_;
  int width_;
};

// The lines of the input image as a line procedure sees them: the image's buffer window is moved
// only when a line asked for lies outside it.
class FilterInput {
 public:
  explicit FilterInput(PDFImage& image) : image_(image) {}
  const PDFImage& Image() const { return image_; }
  // Line y (0 <= y < height); nullptr when its window cannot be read.
  const BYTE* Line(int y);
  // Brings lines first .. last into the window together; false when that fails.
  bool Hold(int first, int last);

 private:
  PDFImage& image_;
};

// Makes output line y into out (a bit-plane line of the output, zero-filled); false when an input
// line could not be read.
using LineProcedure = std::function<bool(FilterInput& input, int y, BYTE* out)>;

struct FilterOutput {
  int type;                       // kImageRGB, kImageGray, kImagePalette
  int pixelBits;                  // bits per pixel, held as that many planes of 1 bit
  const BYTE* palette = nullptr;  // palette outputs: 2^pixelBits entries of red, green, blue
};

// Runs a filter whose checks passed: creates the output as a new temporary image shaped like the
// input, fills it with the line procedure, closes the input (deleting it when it was temporary) and
// puts the output in its place. On failure the record still describes the input and the partial
// output is deleted: 2002, 2004, 2005, 2008, or 2012 when the progress slot cancelled.
ResultCode RunLineFilter(PDFImage& image, const FilterOutput& output, const LineProcedure& line);

// The ending of a filter that changed only the palette: the image gets a fresh temporary name and
// its display cache is released; no pixel is touched. 2007 when the name cannot be had.
ResultCode FinishPaletteOnly(PDFImage& image);

// Calls the progress slot for the computing steps of an engine; false when it cancels.
bool ReportProgress(int step, int total);
