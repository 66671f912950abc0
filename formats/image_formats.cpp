/*
 * Binds each image format to its functions in one constant table, whose rows the rest of the
 * program finds by file name, extension or index and then calls through. The small functions
 * before the table adapt the common reader and writer signatures to the arguments each converter
 * takes. A null reader marks a format that can be written but not opened, so callers test it
 * first. Lookups return pointers into the static table, which stay valid and are not to be freed.
 */
#include "formats/image_formats.h"

#include "formats/bmp_reader.h"
#include "formats/bmp_writer.h"
#include "formats/file_names.h"
#include "formats/header_readers.h"
#include "formats/pcx_writer.h"
#include "formats/tga_writer.h"
#include "formats/tiff_writer.h"
#include "platform/kernel/files.h"
#include "platform/kernel/text.h"

namespace {

// Opening a PDF file: the buffer takes half of the free memory after a reserve for the display.
ResultCode ReadPDFFile(PDFImage& image, const std::string& path) {
  const ResultCode r = OpenPDF(image, path);
  if (r != result::kOk) return r;
  // The buffer size depends on image.height, so the file has to be opened before the memory is
  // worked out.
  return LoadPDF(image, PDFMemAvail(image, image.height, 50, 0, 49152));
}

ResultCode WritePDFFile(PDFImage& image, const std::string& target, const ConvertSettings& settings) {
  // Refused as the other writers refuse it, with the message that names the target (the rename
  // would name the image's temporary file as well).
  if (!MayReplace(target)) return result::kWriteFailed;
  // SavePDF receives only the image, so the compression choice has to be stored there before the
  // save; the save itself runs only if the rename succeeded.
  image.compression = settings.ConvertCompressed ? kCompressRunLength : kCompressNone;
  const ResultCode r = RenamePDF(image, target);
  return r != result::kOk ? r : SavePDF(image);
}

ResultCode WriteOS2Bitmap(PDFImage& image, const std::string& target, const ConvertSettings&) {
  return PDF2BMP(image, target, 1);
}

ResultCode WriteWindowsBitmap(PDFImage& image, const std::string& target, const ConvertSettings&) {
  return PDF2BMP(image, target, 0);
}

ResultCode WritePCXFile(PDFImage& image, const std::string& target, const ConvertSettings&) {
  return PDF2PCX(image, target);
}

ResultCode WriteTIFFFile(PDFImage& image, const std::string& target, const ConvertSettings& settings) {
  // The strip setting is inverted on the way: ConvertMultiStrip 0 passes true.
  return PDF2TIF(image, target, !settings.ConvertMultiStrip, settings.ConvertMotorola,
                 settings.ConvertExpanded);
}

ResultCode WriteTGAFile(PDFImage& image, const std::string& target, const ConvertSettings& settings) {
  return PDF2TGA(image, target, !settings.ConvertPaletteBGR, settings.ConvertExpanded);
}

// The BMP reader and writer are given their procedure separately, while a table row has one slot,
// so both are set here. The BMP and DIB rows share this function: installing through one also
// changes the other.
void SetBitmapProgressProc(ProgressProc proc) {
  SetBMPReaderProgressProc(proc);
  SetBMPWriterProgressProc(proc);
}

constexpr ImageFormat kFormats[] = {
    {kFormatPDF, "PDF", ReadPDFFile, WritePDFFile, SetPDFProgressProc, ReadPDFFacts},
    {kFormatBMP, "BMP", BMP2PDF, WriteOS2Bitmap, SetBitmapProgressProc, ReadBMPFacts},
    {kFormatDIB, "DIB", BMP2PDF, WriteWindowsBitmap, SetBitmapProgressProc, ReadBMPFacts},
    {kFormatPCX, "PCX", nullptr, WritePCXFile, SetPCXWriterProgressProc, ReadPCXFacts},
    {kFormatTIF, "TIF", nullptr, WriteTIFFFile, SetTIFFWriterProgressProc, ReadTIFFFacts},
    {kFormatTGA, "TGA", nullptr, WriteTGAFile, SetTGAWriterProgressProc, ReadTGAFacts},
};

}  // namespace

const ImageFormat* FormatOfName(std::string_view name) {
  std::string extension;
  if (GetExtension(extension, name) == name.size()) return nullptr;
  return FormatOfExtension(extension);
}

const ImageFormat* FormatOfExtension(std::string_view extension) {
  // The table holds capitals and the whole extension must match: "tif" finds TIF, but "tiff" finds
  // nothing.
  const std::string upper = AnsiUpper(extension);
  for (const ImageFormat& format : kFormats)
    if (upper == format.extension) return &format;
  return nullptr;
}

const ImageFormat* FormatOfIndex(int index) {
  for (const ImageFormat& format : kFormats)
    if (format.index == index) return &format;
  return nullptr;
}

const char* FormatExtension(int index) {
  const ImageFormat* format = FormatOfIndex(index);
  // The second lookup cannot give nullptr, because the table has a row for kFormatPDF; removing
  // that row would break this.
  return (format ? format : FormatOfIndex(kFormatPDF))->extension;
}
