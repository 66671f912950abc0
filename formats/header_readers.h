// The header readers behind ShowFileInfo, one per format, and what they share.
#pragma once

#include <cstdint>
#include <string>

#include "formats/facts_reading.h"
#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"
#include "resources/formats_ids.h"
#include "resources/shell_ids.h"

FactsReading ReadPDFFacts(const std::string& name);
FactsReading ReadPCXFacts(const std::string& name);
FactsReading ReadTIFFFacts(const std::string& name);
FactsReading ReadTGAFacts(const std::string& name);
FactsReading ReadBMPFacts(const std::string& name);  // BMP and DIB alike

// A reading that ends with a message.
FactsReading FactsMessage(UINT message);
// The kind text of a string number (0: none).
std::string KindText(UINT textNumber);
// 2^n, and products of figures from a header, saturating instead of overflowing (a damaged
// header may hold anything); negative factors count as 0.
std::uint64_t PowerOfTwo(std::uint64_t n);
std::uint64_t FactProduct(std::initializer_list<std::int64_t> factors);
// A resolution in dots per inch as a fact: one that a 16-bit figure cannot hold is not given.
int FactResolution(std::uint64_t dpi);

// The facts of an opened or complete image, without a name.
FileFacts PDFImageFacts(const PDFImage& image);
