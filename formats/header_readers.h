// The header readers behind ShowFileInfo, one per format.
#pragma once

#include <string>

#include "formats/facts_reading.h"
#include "image/pdf_image.h"

FactsReading ReadPDFFacts(const std::string& name);
FactsReading ReadPCXFacts(const std::string& name);
FactsReading ReadTIFFFacts(const std::string& name);
FactsReading ReadTGAFacts(const std::string& name);
FactsReading ReadBMPFacts(const std::string& name);  // BMP and DIB alike

// The facts of an opened or complete image, without a name.
FileFacts PDFImageFacts(const PDFImage& image);
