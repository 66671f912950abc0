/*
 * Converts the 18-byte TGA header between struct and file bytes, and derives a file's facts from
 * it. Encoder and decoder share the same offsets, so a change to one needs the same change in the
 * other. The facts rest on the header alone; no pixels are read.
 */
#include "formats/tga_header.h"

#include "formats/byte_order.h"
#include "formats/file_guards.h"
#include "formats/header_readers.h"

// Fields are stored one by one because the struct may hold padding that the file lacks; out needs
// room for kTGAHeaderBytes.
void EncodeTGAHeader(const TGAHeader& h, BYTE* out) {
  out[0] = h.idLength;
  out[1] = h.colourMapType;
  out[2] = h.imageType;
  PutWord(out + 3, h.colourMapFirst);
  PutWord(out + 5, h.colourMapLength);
  out[7] = h.colourMapEntryBits;
  PutWord(out + 8, h.xOrigin);
  PutWord(out + 10, h.yOrigin);
  PutWord(out + 12, h.width);
  PutWord(out + 14, h.height);
  out[16] = h.pixelDepth;
  out[17] = h.descriptor;
}

TGAHeader DecodeTGAHeader(const BYTE* in) {
  TGAHeader h;
  h.idLength = in[0];
  h.colourMapType = in[1];
  h.imageType = in[2];
  h.colourMapFirst = GetWord(in + 3);
  h.colourMapLength = GetWord(in + 5);
  h.colourMapEntryBits = in[7];
  h.xOrigin = GetWord(in + 8);
  h.yOrigin = GetWord(in + 10);
  h.width = GetWord(in + 12);
  h.height = GetWord(in + 14);
  h.pixelDepth = in[16];
  h.descriptor = in[17];
  return h;
}

FactsReading ReadTGAFacts(const std::string& name) {
  InputFile in;
  if (!in.Open(name)) return FactsMessage(kOpenFailedText);
  BYTE bytes[kTGAHeaderBytes];
  InRead(bytes, kTGAHeaderBytes);
  // Must precede decoding: bytes has no initial values.
  if (InFailed()) return FactsMessage(kReadFailedText);
  const TGAHeader h = DecodeTGAHeader(bytes);

  // The run-length coded types (9, 10, 11) hold the same kinds as the plain ones.
  UINT kind = 0;
  // Any other type, such as 0, leaves kind at 0.
  switch (h.imageType) {
    case 1:
    case 9:
      kind = kPaletteKindText;
      break;
    case 2:
    case 10:
      kind = kRGBKindText;
      break;
    case 3:
    case 11:
      kind = kGrayKindText;
      break;
  }
  FactsReading reading;
  FileFacts& facts = reading.facts;
  facts.width = h.width;
  facts.height = h.height;
  facts.colours = PowerOfTwo(h.pixelDepth);
  facts.kindText = KindText(kind);
  // Eight pixels take pixelDepth bytes, and widths round up to whole groups of eight: 10 pixels at
  // 24 bits count as 2 * 24 = 48 bytes a row, not 30.
  facts.bitmapSize = FactProduct({(facts.width + 7) / 8, h.pixelDepth, facts.height});
  return reading;
}
