/*
 * Runs outside programs over files that the writers made and turns their output into pixels or raw
 * strip bytes. Each reader passes its whole list of paths to one shell command, then parses either
 * the captured text or the PPM files the command left behind. A file that can't be read doesn't
 * stop the others: the pixel readers note the reason in the view's error, and ExpectStoredSamples
 * turns it into a test failure. Results are keyed by path, exactly as the caller gave it.
 */
#include "tests/formats/outside_readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// Each path gets a leading space and single quotes for the shell, so a path must not itself
// contain a single quote.
std::string JoinPaths(const std::vector<std::string>& paths) {
  std::string joined;
  for (const std::string& path : paths) joined += " '" + path + "'";
  return joined;
}

// A binary PPM (P6) or PGM (P5) file of maxval 255.
ReaderView ParsePnm(const Bytes& bytes) {
  ReaderView view;
  std::size_t at = 0;
  auto token = [&]() {
    while (at < bytes.size() && std::isspace(bytes[at])) ++at;
    std::string t;
    while (at < bytes.size() && !std::isspace(bytes[at])) t += static_cast<char>(bytes[at++]);
    return t;
  };
  const std::string magic = token();
  // std::stoi throws on a token without digits, so the bytes must hold a complete header.
  view.width = std::stoi(token());
  view.height = std::stoi(token());
  const int maxval = std::stoi(token());
  // Exactly one whitespace byte separates the header from the pixels. Skipping more would swallow
  // pixels whose value happens to be a space or newline.
  ++at;
  if ((magic != "P6" && magic != "P5") || maxval != 255) {
    view.error = "unexpected PNM " + magic;
    return view;
  }
  const std::size_t channels = magic == "P6" ? 3 : 1;
  for (std::size_t i = 0; i < static_cast<std::size_t>(view.width * view.height); ++i) {
    const std::size_t p = at + i * channels;
    if (p + channels > bytes.size()) {
      // The pixels read so far are kept, but the error makes the later check fail.
      view.error = "short PNM";
      break;
    }
    view.pixels.push_back(channels == 3 ? Colour{bytes[p], bytes[p + 1], bytes[p + 2]}
                                        : Colour{bytes[p], bytes[p], bytes[p]});
  }
  return view;
}

// Handles digits and lower-case letters only, which is what Python's hex() prints: 'b' gives 11.
int HexValue(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

}  // namespace

std::map<std::string, ReaderView> ReadWithPillow(const std::vector<std::string>& paths) {
  // The script prints one line per file: path, width, height and hex pixels, or path, ERROR and
  // the exception. Spaces in the exception become underscores so that it reads back as a single
  // token.
  const std::string script = TestPath("pillow_read.py");
  WriteFileText(script,
                "import sys\n"
                "from PIL import Image\n"
                "for p in sys.argv[1:]:\n"
                "    try:\n"
                "        im = Image.open(p)\n"
                "        im.load()\n"
                "        rgb = im.convert('RGB')\n"
                "        print(p, rgb.size[0], rgb.size[1], rgb.tobytes().hex())\n"
                "    except Exception as e:\n"
                "        print(p, 'ERROR', repr(e).replace(' ', '_'))\n");
  std::string output;
  RunCommand("/usr/bin/python3 '" + script + "'" + JoinPaths(paths) + " 2>&1", &output);
  std::map<std::string, ReaderView> views;
  std::istringstream lines(output);
  std::string path, first;
  // Fields are split at whitespace, so paths must not contain any.
  while (lines >> path >> first) {
    ReaderView& view = views[path];
    if (first == "ERROR") {
      lines >> view.error;
      continue;
    }
    std::string height, hex;
    lines >> height >> hex;
    view.width = std::stoi(first);
    view.height = std::stoi(height);
    // Six hex digits make a pixel: "ff8000" becomes 255, 128, 0.
    for (std::size_t i = 0; i + 6 <= hex.size(); i += 6)
      view.pixels.push_back({HexValue(hex[i]) * 16 + HexValue(hex[i + 1]),
                             HexValue(hex[i + 2]) * 16 + HexValue(hex[i + 3]),
                             HexValue(hex[i + 4]) * 16 + HexValue(hex[i + 5])});
  }
  // A path without a line of its own, say because Python didn't start, gets the whole output as
  // its error.
  for (const std::string& p : paths)
    if (!views.count(p)) views[p].error = "no answer: " + output;
  return views;
}

std::map<std::string, ReaderView> ReadWithImageMagick(const std::vector<std::string>& paths) {
  // The frames are numbered from 0 in the order of the inputs, so frame i belongs to paths[i] as
  // long as each file holds one image.
  const std::string pattern = TestPath("magick-%d.ppm");
  std::string output;
  const int status = RunCommand(
      "/usr/bin/convert" + JoinPaths(paths) + " -depth 8 +adjoin 'ppm:" + pattern + "' 2>&1", &output);
  std::map<std::string, ReaderView> views;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const std::string frame = TestPath("magick-" + std::to_string(i) + ".ppm");
    // One command converts all files, so a nonzero status marks every one of them as failed.
    if (status != 0 || !PathExists(frame))
      views[paths[i]].error = "convert failed: " + output;
    else
      views[paths[i]] = ParsePnm(ReadFileBytes(frame));
  }
  return views;
}

std::map<std::string, ReaderView> ReadWithNetpbm(const std::string& converter,
                                                 const std::vector<std::string>& paths) {
  std::string output;
  RunCommand("for f in" + JoinPaths(paths) + "; do /usr/bin/" + converter +
                 " \"$f\" > \"$f.ppm\" || echo \"$f failed\"; done 2>&1",
             &output);
  std::map<std::string, ReaderView> views;
  for (const std::string& path : paths) {
    const Bytes ppm = ReadFileBytes(path + ".ppm");
    // The shell's redirection creates the .ppm even when the converter fails, so an empty file is
    // the sign of failure.
    if (ppm.empty())
      views[path].error = converter + " failed: " + output;
    else
      views[path] = ParsePnm(ppm);
  }
  return views;
}

std::map<std::string, std::vector<Bytes>> ReadTiffStrips(const std::vector<std::string>& paths) {
  std::map<std::string, std::vector<Bytes>> strips;
  // Gives each path an entry at once, so a file that tiffinfo can't read shows up with no strips.
  for (const std::string& path : paths) strips[path];
  std::string output;
  RunCommand("/usr/bin/tiffinfo -d" + JoinPaths(paths) + " 2>&1", &output);
  std::istringstream lines(output);
  std::string line;
  std::vector<Bytes>* current = nullptr;
  Bytes* strip = nullptr;
  while (std::getline(lines, line)) {
    if (line.rfind("File ", 0) == 0 && line.back() == ':') {
      // Drops the 5 characters of "File " and the final colon: "File a.tif:" has 11 characters and
      // leaves 5, "a.tif".
      current = &strips[line.substr(5, line.size() - 6)];
      strip = nullptr;
    } else if (current && line.rfind("Strip ", 0) == 0) {
      // Planar files list their strips plane by plane interleaved; the number says which it is.
      const auto index = static_cast<std::size_t>(std::stoul(line.substr(6)));
      // Strips may arrive out of order, so gaps are filled with empty ones. Resizing can move the
      // strips, which is why the pointer is taken afterwards.
      if (current->size() <= index) current->resize(index + 1);
      strip = &(*current)[index];
    } else if (strip && line.size() > 1 && line[0] == ' ') {
      std::istringstream hex(line);
      std::string byte;
      while (hex >> byte) strip->push_back(static_cast<std::uint8_t>(std::stoi(byte, nullptr, 16)));
    } else {
      // Any other line ends the strip, so indented text further on isn't read as hex.
      strip = nullptr;
    }
  }
  return strips;
}

void ExpectStoredSamples(const ReaderView& view, const TestImage& image, int bits,
                         const std::function<Colour(int x, int y)>& stored, const std::string& what) {
  ASSERT_TRUE(view.error.empty()) << what << ": " << view.error;
  ASSERT_EQ(view.width, image.width) << what;
  ASSERT_EQ(view.height, image.height) << what;
  ASSERT_EQ(view.pixels.size(), static_cast<std::size_t>(image.width * image.height)) << what;
  // With 4 bits top is 15. A stored 8 may be shown as 136 (8 * 17) or 128 (8 shifted by 4); 136 *
  // 15 / 255 = 8 and 128 * 15 / 255 = 7.53 both round back to 8.
  const double top = (1 << bits) - 1;
  int mismatches = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const Colour shown = view.pixels[static_cast<std::size_t>(y * image.width + x)];
      Colour sample;
      for (std::size_t c = 0; c < 3; ++c) sample[c] = static_cast<int>(std::lround(shown[c] * top / 255.0));
      const Colour expected = stored(x, y);
      // Only the first three mismatches are described; the rest are just counted, and the total is
      // reported at the end.
      if (sample != expected && ++mismatches <= 3)
        ADD_FAILURE() << what << " pixel (" << x << ", " << y << "): shows " << shown[0] << "," << shown[1]
                      << "," << shown[2] << " for stored " << expected[0] << "," << expected[1] << ","
                      << expected[2];
    }
  EXPECT_EQ(mismatches, 0) << what;
}
