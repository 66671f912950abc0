// The table of image formats the program reads and writes, chosen by extension as the program
// chooses them (a file is never sniffed: X.TIF is refused as an unknown format when opened).
#pragma once

#include <string>
#include <string_view>

#include "base/progress.h"
#include "base/result_code.h"
#include "formats/convert_settings.h"
#include "formats/facts_reading.h"
#include "image/pdf_image.h"

struct ImageFormat {
  int index;              // the save dialog's format index
  const char* extension;  // without the dot, in capitals
  // Reads a file into a complete image (state 0 before); nullptr when the format cannot be
  // opened. On failure the image may be left opened: the caller reports, then calls ClosePDF.
  ResultCode (*read)(PDFImage& image, const std::string& path);
  // Writes a complete image to target with the options of the settings.
  ResultCode (*write)(PDFImage& image, const std::string& target, const ConvertSettings& settings);
  // Installs the progress procedure of the reader and writer of this format.
  void (*setProgress)(ProgressProc proc);
  // Reads the facts of a file from its header.
  FactsReader readFacts;
};

// The format of a name's extension (compared without regard to case), or nullptr.
const ImageFormat* FormatOfName(std::string_view name);
// The format of an extension without its dot (compared without regard to case), or nullptr.
const ImageFormat* FormatOfExtension(std::string_view extension);
// The format of a save dialog index, or nullptr.
const ImageFormat* FormatOfIndex(int index);
// The extension of a save dialog index ("PDF" ... "TGA"); PDF for an index out of range.
const char* FormatExtension(int index);
