// Helpers of the image store tests: images built from plain pixel functions, the lines an image
// holds, the traces it prints, and what it leaves behind (open files, temporary files).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "image/pdf_image.h"
#include "tests/image/fixtures/pdf_fixture.h"
#include "tests/support/test_files.h"
#include "tests/support/trace_capture.h"

// The eight header fields of an image, for tables of cases.
struct Header {
  int width = 8;
  int height = 4;
  int bits = 1;
  int planes = 1;
  int type = kImageGray;
  int compression = kCompressNone;
  int xRes = 300;
  int yRes = 300;
};
void SetHeader(PDFImage& image, const Header& header);

// A file description with random samples (and, for palette images, a whole random palette).
PdfFixture RandomFixture(const Header& header, unsigned seed);
// Writes the encoded fixture into the test folder and returns its path.
std::string WriteFixture(const std::string& name, const PdfFixture& fixture);
// Whether every line of a complete image holds the fixture's samples, with zero padding.
void ExpectFixtureLines(PDFImage& image, const PdfFixture& fixture);

// A memory line's bit of plane row `row` at pixel x.
int PlaneBit(const Bytes& line, int planeBytes, int row, int x);
// The value of sample plane p at pixel x: bits consecutive plane rows from p x bits, lowest first.
int SampleAt(const Bytes& line, const PDFImage& image, int p, int x);

// The lines of a complete image in order, read through BrowsePDF.
std::vector<Bytes> BrowseLines(PDFImage& image);
// Buffer slot k as bytes (the lines must be locked).
Bytes SlotBytes(const PDFImage& image, int k);

// Line y of a test image: each plane row's carrying bytes from a formula, the padding zero.
using LineMaker = std::function<Bytes(const PDFImage& image, int y)>;
Bytes PatternLine(const PDFImage& image, int y);
// A complete image made with CreatePDF and FillPDF (buffer of at most `lines` lines).
void MakeFilledImage(PDFImage& image, const Header& header, const std::string& name, int lines,
                     const LineMaker& maker = PatternLine);

// Open descriptors of the process, and the files in the temporary folder.
int OpenDescriptors();
std::vector<std::string> TemporaryFiles();
// The entries of the test's folder other than those the test support makes.
std::vector<std::string> TestFolderFiles();
