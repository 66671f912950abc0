// Writes the photo-like benchmark image in the forms the compared tools read: rgb.ppm and gray.pgm
// (netpbm), and rgb.pdf and gray.pdf (the program's own format, uncompressed).
// Usage: write_bench_images FOLDER [WIDTH HEIGHT]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/filters/photo_image.h"

namespace {

bool WriteNetpbm(const std::string& path, int width, int height, bool rgb) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  std::fprintf(out, "%s\n%d %d\n255\n", rgb ? "P6" : "P5", width, height);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * (rgb ? 3 : 1));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Netpbm wants red first while group 0 is blue, hence 2 - c: c = 0 asks for group 2.
      if (rgb)
        for (int c = 0; c < 3; ++c)
          row[static_cast<std::size_t>(3 * x + c)] = static_cast<unsigned char>(PhotoValue(x, y, 2 - c));
      else
        row[static_cast<std::size_t>(x)] = static_cast<unsigned char>(PhotoValue(x, y, 1));
    }
    std::fwrite(row.data(), 1, row.size(), out);
  }
  // Closing writes out what is still buffered, so a failure there also makes the result false.
  return std::fclose(out) == 0;
}

// A failure to make the image arrives as an exception from MakePhotoImage; the return value tells
// only whether saving worked.
bool WritePDFImage(const std::string& path, int width, int height, bool rgb) {
  PDFImage image = MakePhotoImage(width, height, rgb, path.c_str());
  image.compression = kCompressNone;
  // The result is kept first so that the image is closed whether or not saving worked.
  const bool ok = SavePDF(image) == 0;
  ClosePDF(image);
  return ok;
}

}  // namespace

// Takes the folder alone or the folder with both sizes. Exits with 2 on a wrong number of
// arguments, 1 when a file fails and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: %s FOLDER [WIDTH HEIGHT]\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const int width = argc == 4 ? std::atoi(argv[2]) : 5000;
  const int height = argc == 4 ? std::atoi(argv[3]) : 7000;
  InitPDF();
  // The chain stops at the first failure, so the files after it are not written.
  const bool ok = WriteNetpbm(folder + "/rgb.ppm", width, height, true) &&
                  WriteNetpbm(folder + "/gray.pgm", width, height, false) &&
                  WritePDFImage(folder + "/rgb.pdf", width, height, true) &&
                  WritePDFImage(folder + "/gray.pdf", width, height, false);
  return ok ? 0 : 1;
}
