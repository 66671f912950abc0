// The image object: one image of the program, its PDF file, header, palette and line buffer.
// Lines are held bit-planar (see line_packing.h). When the whole image does not fit into the
// memory figure, the buffer holds a window of consecutive lines and a temporary buffer file
// holds the whole image in memory-line layout.
#pragma once

#include <functional>
#include <string>

#include "app/base/progress.h"
#include "app/base/result_code.h"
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

  HGLOBAL lineHandles = nullptr;       // bufferLines HGLOBALs, one block per buffered line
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
// firstLine to the given line and lastLine to firstLine + min(bufferLines, height - firstLine) - 1.
using PDFProducer = std::function<ResultCode(PDFImage& image, int firstLine)>;
// Works on buffer slots 0 .. lastLine - firstLine.
using PDFModifier = std::function<ResultCode(PDFImage& image)>;
using PDFReader = std::function<ResultCode(PDFImage& image)>;

// Sizes (rounding upward).
DWORD PDFColors(const PDFImage& image);        // 2^(bits x planes)
int PDFStorageBits(const PDFImage& image);     // storage bits of one file sample: 1, 2, 4 or 8
int PDFRowBytes(const PDFImage& image);        // one memory bit-plane row: ((width + 31) / 32) x 4
LONG PDFLineBytes(const PDFImage& image);      // bits x planes x PDFRowBytes
LONG PDFImageBytes(const PDFImage& image);     // height x PDFLineBytes
int PDFFileRowBytes(const PDFImage& image);    // one sample row in the file
int PDFFileLineBytes(const PDFImage& image);   // planes x PDFFileRowBytes

// The image store's progress slot, called by LoadPDF and SavePDF after every line.
void InitPDF();
void SetPDFProgressProc(ProgressProc proc);
ProgressProc PDFProgressProc();

ResultCode CreatePDF(PDFImage& image, const std::string& name);
ResultCode OpenPDF(PDFImage& image, const std::string& name);
ResultCode LoadPDF(PDFImage& image, int lines);
ResultCode FillPDF(PDFImage& image, int lines, const PDFProducer& producer);
ResultCode UpdatePDF(PDFImage& image, const PDFModifier& modifier);
ResultCode BrowsePDF(PDFImage& image, const PDFReader& reader);
ResultCode SavePDF(PDFImage& image);
ResultCode RenamePDF(PDFImage& image, const std::string& name);
ResultCode ClosePDF(PDFImage& image);

int PDFMemAvail(const PDFImage& image, int maxLines, int percent, LONG maxBytes, LONG reserve);
ResultCode AllocPDFBuffer(PDFImage& image, int maxLines, int percent, LONG maxBytes, LONG reserve);
ResultCode AllocPDFBitMap(PDFImage& image, int lines);
ResultCode DeAllocPDFBuffer(PDFImage& image);
ResultCode ReleasePDFBuffer(PDFImage& image);
ResultCode ReadPDF(PDFImage& image, int line);
ResultCode WritePDF(PDFImage& image);
void LockPDFLines(PDFImage& image);
void UnlockPDFLines(PDFImage& image);
void FreePDFDisplay(PDFImage& image);
