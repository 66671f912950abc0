/*
 * Converts the PCX header between its struct and its 128 bytes in the file, and derives a file's
 * facts from it. The encoder and decoder use the same offsets, so a field moved in one must move
 * in the other. ReadPCXFacts returns a message instead of facts when the file cannot be opened or
 * read.
 */
#include "formats/pcx_header.h"

#include "formats/byte_order.h"
#include "formats/file_guards.h"
#include "formats/header_readers.h"

void EncodePCXHeader(const PCXHeader& h, BYTE* out) {
  // Byte 64 and bytes 72 to 127 are not set below, so they would otherwise keep whatever out held.
  // The caller provides all 128 bytes.
  for (UINT i = 0; i < kPCXHeaderBytes; ++i) out[i] = 0;
  out[0] = h.manufacturer;
  out[1] = h.version;
  out[2] = h.encoding;
  out[3] = h.bitsPerPixel;
  PutWord(out + 4, h.xMin);
  PutWord(out + 6, h.yMin);
  PutWord(out + 8, h.xMax);
  PutWord(out + 10, h.yMax);
  PutWord(out + 12, h.hRes);
  PutWord(out + 14, h.vRes);
  for (std::size_t i = 0; i < h.colourMap.size(); ++i) {
    out[16 + 3 * i] = h.colourMap[i].red;
    out[17 + 3 * i] = h.colourMap[i].green;
    out[18 + 3 * i] = h.colourMap[i].blue;
  }
  out[65] = h.planes;
  PutWord(out + 66, h.bytesPerLine);
  PutWord(out + 68, h.paletteInfo);
  PutWord(out + 70, h.paddedHeight);
}

PCXHeader DecodePCXHeader(const BYTE* in) {
  PCXHeader h;
  h.manufacturer = in[0];
  h.version = in[1];
  h.encoding = in[2];
  h.bitsPerPixel = in[3];
  h.xMin = GetWord(in + 4);
  h.yMin = GetWord(in + 6);
  h.xMax = GetWord(in + 8);
  h.yMax = GetWord(in + 10);
  h.hRes = GetWord(in + 12);
  h.vRes = GetWord(in + 14);
  for (std::size_t i = 0; i < h.colourMap.size(); ++i)
    h.colourMap[i] = {in[16 + 3 * i], in[17 + 3 * i], in[18 + 3 * i]};
  h.planes = in[65];
  h.bytesPerLine = GetWord(in + 66);
  h.paletteInfo = GetWord(in + 68);
  h.paddedHeight = GetWord(in + 70);
  return h;
}

FactsReading ReadPCXFacts(const std::string& name) {
  InputFile in;
  if (!in.Open(name)) return FactsMessage(kOpenFailedText);
  BYTE bytes[kPCXHeaderBytes];
  InRead(bytes, kPCXHeaderBytes);
  // The array starts uninitialised, so the read is checked before anything is decoded.
  if (InFailed()) return FactsMessage(kReadFailedText);
  const PCXHeader h = DecodePCXHeader(bytes);

  static constexpr UINT kKinds[] = {kRGBKindText, kPaletteKindText, kGrayKindText};
  FactsReading reading;
  FileFacts& facts = reading.facts;
  // The limits are inclusive: xMin 0 and xMax 639 give a width of 640.
  facts.width = static_cast<std::int64_t>(h.xMax) - h.xMin + 1;
  facts.height = static_cast<std::int64_t>(h.yMax) - h.yMin + 1;
  facts.xRes = h.hRes;
  facts.yRes = h.vRes;
  const int colourBits = h.bitsPerPixel * h.planes;
  facts.colours = PowerOfTwo(static_cast<std::uint64_t>(colourBits));
  // kKinds is ordered by paletteInfo, with palette before gray, unlike the order of the image
  // types; values above 2 select 0.
  facts.kindText = KindText(h.paletteInfo <= 2 ? kKinds[h.paletteInfo] : 0);
  facts.bitmapSize = FactProduct({(facts.width + 7) / 8, facts.height, h.bitsPerPixel, h.planes});
  return reading;
}
