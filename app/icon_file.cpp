// quillon-icon NAME SCALE OUT: writes the program's icon NAME, each pixel enlarged SCALE times, as
// a PNG file with transparency, for the desktop's icon theme. A build step, not installed.
#include <cstdio>
#include <string>

#include "platform/kernel/module.h"
#include "platform/screen/frame.h"
#include "platform/screen/png_writer.h"
#include "platform/user/cursor.h"
#include "resources/program_resources.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: quillon-icon NAME SCALE OUT.png\n");
    return 2;
  }
  UseProgramResources();
  const IconPicture icon = IconPixels(LoadIcon(ProgramInstance(), argv[1]));
  const int scale = std::stoi(argv[2]);
  if (icon.width == 0 || scale < 1) {
    std::fprintf(stderr, "quillon-icon: no icon %s, or a scale below 1\n", argv[1]);
    return 1;
  }
  Frame frame(icon.width * scale, icon.height * scale);
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x)
      frame.At(x, y) = icon.pixels[static_cast<std::size_t>(y / scale * icon.width + x / scale)];
  if (!WritePngWithAlpha(argv[3], frame)) {
    std::fprintf(stderr, "quillon-icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
