// Scan data checked against the chart formula of emulator/bed_chart.h, the sampling rule and the
// packing of the protocol, each restated here from its description.
#include <gtest/gtest.h>

#include "emulator/bed_chart.h"
#include "emulator/norva_codes.h"
#include "emulator/scan_rows.h"
#include "tests/emulator/emulator_fixture.h"
#include "tests/support/test_files.h"

namespace {

using ScanDataTest = ClockedTest;

// Widths of 3 bits take a field of 4 and widths of 5 to 7 take a field of 8, so a field never
// straddles two bytes.
int FieldBits(int bits) { return bits <= 2 ? bits : bits <= 4 ? 4 : 8; }

// The samples of a packed row: fields from the most significant bit, each sample in the top bits
// of its field with the bits below it clear.
std::vector<int> Unpack(const Bytes& row, int bits, int width) {
  // With 3 bits the field is 4 wide: the byte 0xA4 splits into 1010 and 0100, whose lowest bits
  // must be clear, and gives the samples 5 and 2. A row that is too short makes at() throw instead
  // of being read past its end.
  const int s = FieldBits(bits);
  std::vector<int> samples;
  for (int i = 0; i < width; ++i) {
    const int bit = i * s;
    const int field = (row.at(static_cast<std::size_t>(bit / 8)) >> (8 - s - bit % 8)) & ((1 << s) - 1);
    EXPECT_EQ(field & ((1 << (s - bits)) - 1), 0) << "pixel " << i;
    samples.push_back(field >> (s - bits));
  }
  return samples;
}

// The bed pixel under scan pixel p of a 400 dpi bed.
std::uint32_t BedPixel(std::uint32_t p, int resolution, int zoom) {
  // The product is formed before the one division, so the position is rounded down just once. At
  // 300 dpi and 150 percent, scan pixel 7 falls on 280000 / 45000, which is bed pixel 6. The
  // product fits 32 bits up to p = 107374.
  return p * 400u * 100u / static_cast<std::uint32_t>(resolution * zoom);
}

// Row j of a scan at neutral settings.
std::vector<int> ChartRow(const ScanRequest& r, BedChannel channel, std::uint32_t j) {
  // Offsets count scan pixels, not bed pixels, so they are added before the conversion; converting
  // offset and index separately could round differently. The final shift keeps the top dataFormat
  // bits of the chart value, so 200 becomes 6 at three bits.
  std::vector<int> row;
  for (std::uint32_t i = 0; i < r.width; ++i) {
    row.push_back(BedChartValue(BedPixel(r.offsetX + i, r.resolutionX, r.zoomX),
                                BedPixel(r.offsetY + j, r.resolutionY, r.zoomY), channel) >>
                  (8 - r.dataFormat));
  }
  return row;
}

// ESC G, then ACK before every further block except the first of a page (pageLength > 0), which
// comes on its own.
std::vector<Block> Scan(HostLink& link, std::uint32_t blocks, std::uint32_t pageLength = 0) {
  // A failed write or a missing block ends the scan early with what has arrived. Callers therefore
  // compare the number of blocks before they index into the result.
  std::vector<Block> received;
  if (!WriteBytes(link, {host::kEsc, 'G'})) return received;
  for (std::uint32_t k = 0; k < blocks; ++k) {
    // An ACK sent ahead of a block that comes on its own would be one too many and put host and
    // device out of step.
    const bool onItsOwn = k == 0 || (pageLength != 0 && k % pageLength == 0);
    if (!onItsOwn && !link.WriteByte(host::kAck)) break;
    const auto block = ReadDataBlock(link);
    if (!block) break;
    received.push_back(*block);
  }
  return received;
}

TEST_F(ScanDataTest, ChartValuesAtKnownPlaces) {
  // Gray weighs green twice: at 10,20 it is (10 + 40 + 255) / 4 = 76, rounded down. Red repeats
  // after 256, so x = 300 gives 44. The places 257,300 and 70,259 are black in every channel,
  // although wrapping alone would make red 1 and 70 there.
  struct Case {
    std::uint32_t x, y;
    int red, green, blue, gray;
  } cases[] = {
      {0, 0, 0, 0, 0, 0},
      {10, 20, 10, 20, 255, 76},
      {300, 5, 44, 5, 0, 13},
      {257, 300, 0, 0, 0, 0},
      {70, 259, 0, 0, 0, 0},
      {100, 100, 100, 100, 0, 75},
      {129, 190, 129, 190, 255, 191},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BedChartValue(c.x, c.y, BedChannel::Red), c.red) << c.x << "," << c.y;
    EXPECT_EQ(BedChartValue(c.x, c.y, BedChannel::Green), c.green) << c.x << "," << c.y;
    EXPECT_EQ(BedChartValue(c.x, c.y, BedChannel::Blue), c.blue) << c.x << "," << c.y;
    EXPECT_EQ(BedChartValue(c.x, c.y, BedChannel::Gray), c.gray) << c.x << "," << c.y;
  }
}

TEST_F(ScanDataTest, GrayRowsFollowTheChartInEveryDataFormat) {
  // A new rig for each depth keeps the settings of one scan out of the next.
  for (std::uint8_t bits = 1; bits <= 8; ++bits) {
    auto rig = MakePipeRig("");
    const ScanRequest request{.offsetX = 37, .offsetY = 61, .width = 24, .height = 3, .dataFormat = bits};
    ASSERT_TRUE(SendScanSetup(rig->host, request));
    const std::vector<Block> blocks = Scan(rig->host, 3);
    ASSERT_EQ(blocks.size(), 3u) << int{bits};
    for (std::uint32_t j = 0; j < 3; ++j) {
      EXPECT_EQ(blocks[j].status, 0);
      // The width of 24 fills whole bytes at every depth: 3 bytes at one bit, 6 at two, 12 at
      // three or four, and 24 from five bits on.
      ASSERT_EQ(blocks[j].data.size(), static_cast<std::size_t>(FieldBits(bits) * 24 / 8)) << int{bits};
      EXPECT_EQ(Unpack(blocks[j].data, bits, 24), ChartRow(request, BedChannel::Gray, j))
          << "bits " << int{bits} << " row " << j;
    }
  }
}

TEST_F(ScanDataTest, ResolutionAndZoomScaleEachAxisOnItsOwn) {
  // The first request maps scan pixels to bed pixels one to one and crosses column 256, where red
  // wraps. The second steps by 0.89 bed pixels across, so some columns repeat, and by 2.67 down.
  // The third steps by 3.2 across and 2.7 down, so its first column, 11, reads bed pixel 35.
  // Different steps for the two axes reveal a mix-up between them.
  const ScanRequest requests[] = {
      {.resolutionX = 400, .resolutionY = 400, .offsetX = 250, .offsetY = 3, .width = 16, .height = 4},
      {.resolutionX = 300,
       .resolutionY = 150,
       .zoomX = 150,
       .offsetX = 5,
       .offsetY = 9,
       .width = 32,
       .height = 3},
      {.resolutionX = 50,
       .resolutionY = 400,
       .zoomX = 250,
       .zoomY = 37,
       .offsetX = 11,
       .width = 24,
       .height = 5},
  };
  for (const ScanRequest& request : requests) {
    auto rig = MakePipeRig("zoom=1");
    ASSERT_TRUE(SendScanSetup(rig->host, request));
    const std::vector<Block> blocks = Scan(rig->host, request.height);
    ASSERT_EQ(blocks.size(), request.height);
    for (std::uint32_t j = 0; j < request.height; ++j) {
      EXPECT_EQ(Unpack(blocks[j].data, 8, request.width), ChartRow(request, BedChannel::Gray, j))
          << request.resolutionX << "x" << request.resolutionY << " zoom " << int{request.zoomX} << " row "
          << j;
    }
  }
}

TEST_F(ScanDataTest, SingleColoursSendTheirChannel) {
  // For the single colours the channel is chosen by the upper four bits of the code; the composite
  // modes tested below use 0x01 and 0x02 instead.
  const std::pair<std::uint8_t, BedChannel> cases[] = {
      {0x00, BedChannel::Gray}, {0x10, BedChannel::Red}, {0x20, BedChannel::Green}, {0x30, BedChannel::Blue}};
  for (const auto& [colour, channel] : cases) {
    auto rig = MakePipeRig("");
    const ScanRequest request{.colour = colour, .offsetX = 60, .offsetY = 50, .width = 16, .height = 2};
    ASSERT_TRUE(SendScanSetup(rig->host, request));
    const std::vector<Block> blocks = Scan(rig->host, 2);
    ASSERT_EQ(blocks.size(), 2u);
    for (std::uint32_t j = 0; j < 2; ++j) {
      EXPECT_EQ(Unpack(blocks[j].data, 8, 16), ChartRow(request, channel, j)) << int{colour};
    }
  }
}

TEST_F(ScanDataTest, LineByLineColourSendsGreenRedAndBlueOfEachRow) {
  auto rig = MakePipeRig("");
  const ScanRequest request{
      .colour = 0x02, .offsetX = 20, .offsetY = 40, .width = 8, .height = 3, .dataFormat = 4};
  ASSERT_TRUE(SendScanSetup(rig->host, request));
  const std::vector<Block> blocks = Scan(rig->host, 9);
  ASSERT_EQ(blocks.size(), 9u);
  const BedChannel order[] = {BedChannel::Green, BedChannel::Red, BedChannel::Blue};
  for (std::uint32_t k = 0; k < 9; ++k) {
    // Three blocks make up one row here, so the remainder picks the channel and the quotient the
    // row: block 5 is the blue of row 1.
    EXPECT_EQ(Unpack(blocks[k].data, 4, 8), ChartRow(request, order[k % 3], k / 3)) << "block " << k;
  }
}

// The blocks are read by hand rather than through Scan, because the silence before each ACK has to
// be checked as well as the data.
TEST_F(ScanDataTest, PageByPageColourStartsEachPageOnItsOwnAndEndsAfterTheLastBlock) {
  auto rig = MakePipeRig("");
  const ScanRequest request{.colour = 0x01, .offsetX = 20, .offsetY = 40, .width = 8, .height = 3};
  ASSERT_TRUE(SendScanSetup(rig->host, request));
  ASSERT_TRUE(WriteBytes(rig->host, {host::kEsc, 'G'}));
  const BedChannel pages[] = {BedChannel::Green, BedChannel::Red, BedChannel::Blue};
  // Three blocks make up one page here, the reverse of line-by-line order: the quotient picks the
  // channel and the remainder the row, so block 5 is row 2 of the red page.
  for (std::uint32_t k = 0; k < 9; ++k) {
    if (k % 3 != 0) {
      // Within a page nothing comes unasked.
      clock_.Advance(1'000'000);
      EXPECT_FALSE(rig->pipe.DataReady()) << "block " << k;
      ASSERT_TRUE(rig->host.WriteByte(host::kAck));
    }
    // For the first block of a page this read comes without any ACK before it, which shows that
    // the device starts the page unprompted.
    const auto block = ReadDataBlock(rig->host);
    ASSERT_TRUE(block) << "block " << k;
    EXPECT_EQ(Unpack(block->data, 8, 8), ChartRow(request, pages[k / 3], k % 3)) << "block " << k;
  }
  // The scan is over: a further ACK is ignored.
  ASSERT_TRUE(rig->host.WriteByte(host::kAck));
  clock_.Advance(1'000'000);
  EXPECT_FALSE(rig->pipe.DataReady());
  // The newest log entry belongs to the surplus ACK, which the device records but does not accept.
  EXPECT_FALSE(rig->device.Log().back().accepted);
}

TEST_F(ScanDataTest, RulesAreTheIdentityAtTheirNeutralSettings) {
  const DeviceSetup neutral;
  for (int v = 0; v < 256; ++v) {
    const auto value = static_cast<std::uint8_t>(v);
    EXPECT_EQ(AdjustSample(value, neutral), value);
    for (int bits = 1; bits <= 8; ++bits) {
      // With halftoning off the position 3,5 must have no influence, and quantising only drops the
      // low bits: 200 at three bits gives 6.
      EXPECT_EQ(QuantiseSample(value, bits, norva::kHalftoneOff, 3, 5), v >> (8 - bits));
    }
  }
}

TEST_F(ScanDataTest, BrightnessAndGammaFollowTheirFormulas) {
  // One step of brightness is worth 32, and the sum is held within 0 to 255: 200 + 64 gives 255
  // and 50 - 96 gives 0. Brightness is applied before gamma, as the case 1, 0, 100 shows: 132 *
  // 132 / 255 is 68, while the other order would give 39 + 32 = 71.
  struct Case {
    std::int8_t brightness;
    std::uint8_t gamma;
    std::uint8_t value;
    std::uint8_t expected;
  } cases[] = {
      {1, 1, 100, 132},    {3, 1, 100, 196},   {-3, 1, 100, 4},     {2, 1, 200, 255}, {-3, 1, 50, 0},
      {0, 2, 100, 161},    {0, 2, 200, 244},   {0, 0, 100, 39},     {0, 0, 200, 156}, {0, 0x10, 100, 15},
      {0, 0x10, 200, 123}, {0, 0x20, 100, 78}, {0, 0x20, 200, 232}, {1, 0, 100, 68},  {0, 0x20, 255, 255},
  };
  for (const Case& c : cases) {
    DeviceSetup setup;
    setup.brightness = c.brightness;
    setup.gamma = c.gamma;
    EXPECT_EQ(AdjustSample(c.value, setup), c.expected)
        << "brightness " << int{c.brightness} << " gamma " << int{c.gamma} << " value " << int{c.value};
  }
}

TEST_F(ScanDataTest, HalftoningDithersWithTheMatrixOfItsType) {
  // Which of a 4 x 4 tile turn white (one bit) for a value: rows top to bottom.
  const auto tile = [](std::uint8_t value, std::uint8_t type) {
    // Each row ends in a slash, so a mismatch prints as a readable pattern.
    std::string cells;
    for (std::uint32_t j = 0; j < 4; ++j) {
      for (std::uint32_t i = 0; i < 4; ++i) cells += QuantiseSample(value, 1, type, i, j) ? '#' : '.';
      cells += '/';
    }
    return cells;
  };
  // The share of white cells follows the value: 128 lights 8 of the 16 cells and 64 lights 4.
  // Types B and C light equally many for 64 but place them differently; the corners lit by type C
  // join into a 2 x 2 dot where four tiles meet.
  EXPECT_EQ(tile(128, norva::kHalftoneTypeA), ".#.#/#.#./.#.#/#.#./");
  EXPECT_EQ(tile(64, norva::kHalftoneTypeB), "..../#.#./..../#.#./");
  EXPECT_EQ(tile(64, norva::kHalftoneTypeC), "#..#/..../..../#..#/");
  // Without a matrix every cell has the same threshold, so the whole tile switches between 127 and
  // 128.
  EXPECT_EQ(tile(128, norva::kHalftoneOff), "####/####/####/####/");
  EXPECT_EQ(tile(127, norva::kHalftoneOff), "..../..../..../..../");
  // Two bits: 128 lies between levels 1 and 2.
  EXPECT_EQ(QuantiseSample(128, 2, norva::kHalftoneTypeA, 0, 0), 1);
  EXPECT_EQ(QuantiseSample(128, 2, norva::kHalftoneTypeA, 1, 0), 2);
  // Pure black and pure white must come through every matrix without stray dots. The row i + 1
  // reaches 4, one past the tile, so the position has to wrap.
  for (const std::uint8_t type : {norva::kHalftoneTypeA, norva::kHalftoneTypeB, norva::kHalftoneTypeC}) {
    for (int bits = 1; bits <= 8; ++bits) {
      for (std::uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(QuantiseSample(0, bits, type, i, i + 1), 0);
        EXPECT_EQ(QuantiseSample(255, bits, type, i, i + 1), (1 << bits) - 1);
      }
    }
  }
}

TEST_F(ScanDataTest, AScanAppliesTheRulesAtEachPixelOfTheArea) {
  auto rig = MakePipeRig("");
  const ScanRequest request{.offsetX = 100, .offsetY = 200, .width = 16, .height = 4, .dataFormat = 2};
  ASSERT_TRUE(SendScanSetup(rig->host, request));
  ASSERT_EQ(SendSetting(rig->host, 'L', {1}), host::kAck);
  ASSERT_EQ(SendSetting(rig->host, 'Z', {norva::kGammaPrinterA}), host::kAck);
  ASSERT_EQ(SendSetting(rig->host, 'B', {norva::kHalftoneTypeB}), host::kAck);
  ASSERT_EQ(SendSetting(rig->host, 'M', {norva::kCorrectionDotMatrix}), host::kAck);  // no effect on data
  const std::vector<Block> blocks = Scan(rig->host, 4);
  ASSERT_EQ(blocks.size(), 4u);
  // Only brightness and gamma go into this setup, because AdjustSample handles those two; the
  // halftone type is passed to QuantiseSample directly.
  DeviceSetup rules;
  rules.brightness = 1;
  rules.gamma = norva::kGammaPrinterA;
  for (std::uint32_t j = 0; j < 4; ++j) {
    std::vector<int> expected;
    for (std::uint32_t i = 0; i < 16; ++i) {
      const std::uint8_t bed =
          BedChartValue(BedPixel(100 + i, 100, 100), BedPixel(200 + j, 100, 100), BedChannel::Gray);
      // The order matters, since dithering works on the adjusted value. The matrix is placed by i
      // and j, counted from the corner of the scanned area. The offsets 100 and 200 are multiples
      // of 4, so counting from the origin would place a 4 x 4 tile the same way.
      expected.push_back(QuantiseSample(AdjustSample(bed, rules), 2, norva::kHalftoneTypeB, i, j));
    }
    EXPECT_EQ(Unpack(blocks[j].data, 2, 16), expected) << "row " << j;
  }
}

TEST_F(ScanDataTest, AnImageFileLiesOnTheBedInPlaceOfTheChart) {
  const std::string colour = TestPath("bed.ppm");
  // Exactly one whitespace byte separates the maximum value from the binary samples; a second one
  // would be read as the first red sample. Each expression below stays within a byte, the largest
  // being 240, 180 and 255.
  Bytes ppm{'P', '6', ' ', '1', '6', ' ', '4', ' ', '2', '5', '5', '\n'};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 16; ++x) {
      ppm.insert(ppm.end(), {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 60),
                             static_cast<std::uint8_t>(255 - x * 8)});
    }
  }
  WriteFileBytes(colour, ppm);
  const std::pair<std::uint8_t, BedChannel> scans[] = {{0x00, BedChannel::Gray}, {0x10, BedChannel::Red}};
  for (const auto& [code, channel] : scans) {
    auto rig = MakePipeRig("image=" + colour);
    // At 400 dpi each scan pixel is one pixel of the file, so the samples compare directly without
    // a position formula.
    ASSERT_TRUE(SendScanSetup(
        rig->host, {.colour = code, .resolutionX = 400, .resolutionY = 400, .width = 16, .height = 4}));
    const std::vector<Block> blocks = Scan(rig->host, 4);
    ASSERT_EQ(blocks.size(), 4u);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 16; ++x) {
        const int red = x * 16, green = y * 60, blue = 255 - x * 8;
        // An image gets the same gray weighting as the chart: pixel 1,1 holds 16, 60 and 247,
        // which gives 383 / 4 = 95.
        const int expected = channel == BedChannel::Red ? red : (red + 2 * green + blue) / 4;
        EXPECT_EQ(blocks[static_cast<std::size_t>(y)].data[static_cast<std::size_t>(x)], expected)
            << x << "," << y;
      }
    }
  }

  // Sixteen-bit samples are scaled to 0-255.
  const std::string gray = TestPath("bed.pgm");
  // A maximum of 1000 does not fit one byte, so the format stores each sample in two bytes, the
  // high one first.
  Bytes pgm{'P', '5', '\n', '8', ' ', '1', '\n', '1', '0', '0', '0', '\n'};
  for (const int v : {0, 1000, 500, 250, 999, 1, 64, 128}) {
    pgm.insert(pgm.end(), {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v & 0xFF)});
  }
  WriteFileBytes(gray, pgm);
  auto rig = MakePipeRig("image=" + gray);
  ASSERT_TRUE(SendScanSetup(rig->host, {.resolutionX = 400, .resolutionY = 400, .width = 8, .height = 1}));
  const std::vector<Block> blocks = Scan(rig->host, 1);
  ASSERT_EQ(blocks.size(), 1u);
  // Each value is v * 255 / 1000 rounded down: 500 gives 127, 999 gives 254 and 1 gives 0.
  EXPECT_EQ(blocks[0].data, (Bytes{0, 255, 127, 63, 254, 0, 16, 32}));
}

}  // namespace
