// The image object: one image of the program, its PDF file, header, palette and line buffer.
// Lines are held bit-planar (see line_packing.h). When the whole image does not fit into the
// memory figure, the buffer holds a window of consecutive lines and a temporary buffer file
// holds the whole image in memory-line layout.
#pragma once

#include <functional>
#include <string>

#include "base/progress.h"
#include "base/result_code.h"
#include "platform/kernel/win_types.h"

// ImageType values.
constexpr int kImageRGB = 0;
constexpr int kImageGray = 1;
constexpr int kImagePalette = 2;

// Compression values.
constexpr int kCompressNone = 0;
constexpr int kCompressRunLength = 1;
constexpr int kCompressLZW = 2;  // read only

// States.
constexpr int kPDFFree = 0;
constexpr int kPDFOpened = 1;    // created or opened: header and palette valid, no lines held
constexpr int kPDFComplete = 2;  // all lines available through the buffer

// A plain record, copied by assignment (a filter starts its output record from a copy of its
// input record). The numeric fields hold 16-bit values unless marked.
struct PDFImage {
  int state = kPDFFree;
  HFILE file = HFILE_ERROR;  // open only inside an operation
  std::string name;          // path of the image's PDF file
  int isTemporary = 0;       // 1: a temporary file of the program, deleted by ClosePDF and RenamePDF
  HFILE bufferFile = HFILE_ERROR;
  std::string bufferFileName;

  // The header fields of the file format, each widened to 16 bits.
  int width = 0;
  int height = 0;
  int xRes = 0;
  int yRes = 0;
  int bits = 0;    // bits per sample
  int type = 0;    // kImageRGB, kImageGray, kImagePalette
  int planes = 0;  // sample planes per line
  int compression = 0;

  HGLOBAL lineHandles = nullptr;       // bufferLines HGLOBALs: the block of each line (a block holds
                                       // one line or a run of consecutive ones)
  HGLOBAL linePointerArray = nullptr;  // bufferLines BYTE* to the locked lines
  BYTE** linePointers = nullptr;       // the locked linePointerArray while the lines are locked
  int bufferLines = 0;                 // 0 when there is no buffer
  int usesBufferFile = 0;
  int firstLine = 0;  // buffer slot k holds line firstLine + k
  int lastLine = 0;
  LONG dataOffset = 0;  // 32-bit: file position of the first line block

  HGLOBAL palette = nullptr;    // paletteSize x (red, green, blue) bytes, palette images only
  BYTE* paletteData = nullptr;  // the locked palette while a user holds it locked
  int paletteSize = 0;          // 2^(bits x planes)

  // The display cache; the image store only releases it.
  HGLOBAL bitmapInfo = nullptr;
  HPALETTE logicalPalette = nullptr;
  HGLOBAL dib = nullptr;
  HBITMAP ddb = nullptr;
};

// Fills buffer slots 0 .. lastLine - firstLine with lines firstLine .. lastLine, after setting
// firstLine to the given line and lastLine to firstLine + min(bufferLines, height - firstLine) - 1
// (FillPDF has set them so already).
using PDFProducer = std::function<ResultCode(PDFImage& image, int firstLine)>;
// Works on buffer slots 0 .. lastLine - firstLine.
using PDFModifier = std::function<ResultCode(PDFImage& image)>;
using PDFReader = std::function<ResultCode(PDFImage& image)>;

// Sizes (rounding upward).
DWORD PDFColors(const PDFImage& image);       // 2^(bits x planes)
int PDFStorageBits(const PDFImage& image);    // storage bits of one file sample: 1, 2, 4 or 8
int PDFRowBytes(const PDFImage& image);       // one memory bit-plane row: ((width + 31) / 32) x 4
LONG PDFLineBytes(const PDFImage& image);     // bits x planes x PDFRowBytes
LONG PDFImageBytes(const PDFImage& image);    // height x PDFLineBytes
int PDFFileRowBytes(const PDFImage& image);   // one sample row in the file
int PDFFileLineBytes(const PDFImage& image);  // planes x PDFFileRowBytes

// The image store's progress slot, called by LoadPDF and SavePDF after every line.
void InitPDF();
void SetPDFProgressProc(ProgressProc proc);
ProgressProc PDFProgressProc();

// The operations return 0 or a result code; names are stored resolved (ResolvePath).
// A new image (state 0 -> 1) from the eight header fields the caller has set. With a name, the
// file is only checked to be writable (2 otherwise) and keeps its contents until SavePDF;
// without, the image gets a temporary file (25 when the temporary folder takes none). 10 for a
// header the store cannot hold, 8 when the palette of a palette image cannot be had (the caller
// fills it).
ResultCode CreatePDF(PDFImage& image, const std::string& name);
// Header and palette of a file (state 0 -> 1): 1 not openable or not a PDF file, 24 chunks
// missing or broken, 3 cut short, 10 a header the store cannot hold, 8 no memory for the palette.
ResultCode OpenPDF(PDFImage& image, const std::string& name);
// All lines of an opened file into a buffer of at most `lines` lines (state 1 -> 2): 9 for a
// coding error or data ending inside a line, 12 cancelled, 25 and 26 for the buffer file (not
// made, not written). On any failure the image is back in state 1 without buffer or buffer file.
ResultCode LoadPDF(PDFImage& image, int lines);
// A created image window by window from the producer (state 1 -> 2); the producer's code comes
// back raised by 100, a failed write to the buffer file by 200.
ResultCode FillPDF(PDFImage& image, int lines, const PDFProducer& producer);
// Every window through the modifier and back into the buffer file; codes raised by 100
// (moving the window), 200 (the modifier), 300 (writing back). 1 when the image is not complete.
ResultCode UpdatePDF(PDFImage& image, const PDFModifier& modifier);
// Every window through the reader; codes raised by 100 (moving the window), 200 (the reader).
ResultCode BrowsePDF(PDFImage& image, const PDFReader& reader);
// Writes the complete image under its name, one bit per sample, raw (compression 0) or
// run-length coded (1, and 2: there is no LZW writer). The file is replaced only once the new
// one is complete: 2 not creatable, 4 a write failed, 6 not closed, 12 cancelled.
ResultCode SavePDF(PDFImage& image);
// Points the image at another file (7 when that cannot be written) or, with an empty name, at a
// new temporary file (25 when none can be made); a temporary file left behind is removed. The
// pixels stay in the buffer.
ResultCode RenamePDF(PDFImage& image, const std::string& name);
// Releases everything and removes a temporary file (state -> 0).
ResultCode ClosePDF(PDFImage& image);

// The lines that fit into the free memory less reserve (and less the LZW decoder's tables for
// an LZW image), at most maxBytes of it, percent of them, at most maxLines (0: no limit).
int PDFMemAvail(const PDFImage& image, int maxLines, int percent, LONG maxBytes, LONG reserve);
// One block per line, as many as PDFMemAvail allows: 8 for fewer than three (or, for an image of
// fewer lines, than all of them).
ResultCode AllocPDFBuffer(PDFImage& image, int maxLines, int percent, LONG maxBytes, LONG reserve);
// A buffer file when `lines` is below the height (25 when none can be made in the temporary
// folder); the window is set to lines 0 .. lines - 1.
ResultCode AllocPDFBitMap(PDFImage& image, int lines);
ResultCode DeAllocPDFBuffer(PDFImage& image);
ResultCode ReleasePDFBuffer(PDFImage& image);  // DeAllocPDFBuffer, then state 1
// Moves the window to start at line (2 outside the image, 3 seek failed, 4 short read). Without
// a buffer file every line is in memory and the window is the whole buffer. 11 without buffer.
ResultCode ReadPDF(PDFImage& image, int line);
// Stores the window into the buffer file, if there is one (26 when the file does not take it,
// full say; PDFFailedBufferFile names it then).
ResultCode WritePDF(PDFImage& image);
const std::string& PDFFailedBufferFile();
// linePointers is valid between the two; locks nest.
void LockPDFLines(PDFImage& image);
void UnlockPDFLines(PDFImage& image);
// Releases the display cache, so that it is built anew.
void FreePDFDisplay(PDFImage& image);
