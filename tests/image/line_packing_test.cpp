// Every converter against a plain per-pixel reference, over every depth it takes, on widths
// around the 8-pixel groups and 32-pixel plane words, and around the blocks of 16 groups that
// the converters take at a time (whole blocks alone, a partial block alone, and both).
#include "image/line_packing.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "tests/support/test_files.h"

namespace {

// In groups of 8 pixels, the widths up to 70 make less than one block of 16. 127 and 128 both
// round to exactly one block, 129 adds a single group to it, and 1000 is 125 groups: seven blocks
// and 13 groups over.
constexpr int kWidths[] = {1, 7, 8, 9, 31, 32, 33, 70, 127, 128, 129, 1000};

// Rounds up, so 9 pixels take 2 groups.
int Groups(int W) { return (W + 7) / 8; }
// Pixels that the converters touch: whole groups of 8.
int GroupPixels(int W) { return Groups(W) * 8; }

// Seeded, so a failure repeats with the same bytes. The cast keeps the low 8 bits of each draw.
Bytes RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(n);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

// x counts from the left, and the first pixel of a byte is its high bit. For x = 10 this reads bit
// 5 of the byte after offset.
int Bit(const Bytes& bytes, std::size_t offset, int x) {
  return (bytes[offset + static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1;
}

// The value of pixel x over D planes at the given byte offsets: plane k is bit k.
int PlaneValue(const Bytes& line, const LONG* offsets, int D, int x) {
  int value = 0;
  for (int k = 0; k < D; ++k) value |= Bit(line, static_cast<std::size_t>(offsets[k]), x) << k;
  return value;
}

// Offsets of planes that follow one another without a gap. PlaneBytes(33) is 8, so three planes
// give 0, 8 and 16.
std::vector<LONG> Consecutive(int W, int count) {
  std::vector<LONG> offsets;
  for (int k = 0; k < count; ++k) offsets.push_back(k * PlaneBytes(W));
  return offsets;
}

// A field of fieldBits holding a D-bit value, unscaled in the low bits or scaled to the top.
int Field(int value, int fieldBits, int D, bool scaled) { return scaled ? value << (fieldBits - D) : value; }
// The D-bit value read back from a field.
int FromField(int field, int fieldBits, int D, bool scaled) {
  // The bits outside the value are ignored, which lets the tests feed random fields. With 8 field
  // bits and D = 3, 0xB7 reads as 5 when scaled (0xB7 >> 5) and as 7 when not (0xB7 & 7).
  return (scaled ? field >> (fieldBits - D) : field) & ((1 << D) - 1);
}

// Field x of a packed row of fieldBits per pixel, first pixel in the high bits.
int PackedField(const Bytes& row, std::size_t offset, int fieldBits, int x) {
  // For 2-bit fields and x = 5 there are four fields to a byte, so the field is in byte 1 at shift
  // 8 - 2 * 2 = 4. For 8-bit fields the shift is 0 and the mask keeps the whole byte.
  const int perByte = 8 / fieldBits;
  const int shift = 8 - fieldBits * (x % perByte + 1);
  return (row[offset + static_cast<std::size_t>(x / perByte)] >> shift) & ((1 << fieldBits) - 1);
}

TEST(LinePacking, PlaneSizesAndTables) {
  EXPECT_EQ(PlaneBytes(1), 4);
  EXPECT_EQ(PlaneBytes(32), 4);
  EXPECT_EQ(PlaneBytes(33), 8);
  // Two planes per colour, 8 bytes apart: the groups start at 0, 16 and 32, and the second plane
  // of the last one is at 40.
  const PlaneTable rgb = MakePlaneTable(2, 8);
  EXPECT_EQ(rgb.group[0][1], 8);
  EXPECT_EQ(rgb.group[1][0], 16);  // green starts after the two blue planes
  EXPECT_EQ(rgb.group[2][1], 3 * 16 - 8);
  // With 0 bits per colour the three groups are the same eight planes, so gray lines can go
  // through the code that works by colour.
  const PlaneTable gray = MakePlaneTable(0, 8);
  for (int g = 0; g < 3; ++g) EXPECT_EQ(gray.group[g][7], 56);
}

TEST(LinePacking, PlanesToPackedForms) {
  for (int W : kWidths) {
    for (int D = 1; D <= 8; ++D) {
      for (bool scaled : {false, true}) {
        SCOPED_TRACE(testing::Message() << "W=" << W << " D=" << D << " scaled=" << scaled);
        // Always eight random planes, even when D is smaller, so a converter that reads a plane
        // too many gives wrong values.
        const Bytes planes =
            RandomBytes(static_cast<std::size_t>(8 * PlaneBytes(W)), static_cast<unsigned>(W * 31 + D));
        const std::vector<LONG> offsets = Consecutive(W, 8);

        // The buffer holds whole groups, and the loop checks all of them, including the pixels
        // past W in the last group. The 0xEE filling exposes bytes that were not written.
        Bytes bytes(static_cast<std::size_t>(GroupPixels(W)), 0xEE);
        PlanesToChunky8(planes.data(), bytes.data(), W, D, scaled);
        for (int x = 0; x < GroupPixels(W); ++x)
          ASSERT_EQ(bytes[static_cast<std::size_t>(x)],
                    Field(PlaneValue(planes, offsets.data(), D, x), 8, D, scaled))
              << x;

        // A 4-bit field has no room for more than four planes.
        if (D <= 4) {
          Bytes nibbles(static_cast<std::size_t>(Groups(W) * 4), 0xEE);
          PlanesToChunky4(planes.data(), nibbles.data(), W, D, scaled);
          for (int x = 0; x < GroupPixels(W); ++x)
            ASSERT_EQ(PackedField(nibbles, 0, 4, x),
                      Field(PlaneValue(planes, offsets.data(), D, x), 4, D, scaled))
                << x;
        }
        // This converter takes neither a depth nor a scale, so one combination of the loops is
        // enough.
        if (D == 2 && !scaled) {
          Bytes pairs(static_cast<std::size_t>(Groups(W) * 2), 0xEE);
          PlanesToChunky2(planes.data(), pairs.data(), W);
          for (int x = 0; x < GroupPixels(W); ++x)
            ASSERT_EQ(PackedField(pairs, 0, 2, x), PlaneValue(planes, offsets.data(), 2, x)) << x;
        }
        // With one plane the packed row is the plane's carrying bytes, without the padding that
        // rounds a plane up to 4 bytes.
        if (D == 1 && !scaled) {
          Bytes row(static_cast<std::size_t>(Groups(W)), 0xEE);
          PlaneToChunky1(planes.data(), row.data(), W);
          EXPECT_EQ(row, Bytes(planes.begin(), planes.begin() + Groups(W)));
        }
      }
    }
  }
}

TEST(LinePacking, PackedFormsToPlanes) {
  for (int W : kWidths) {
    for (int D = 1; D <= 8; ++D) {
      for (bool scaled : {false, true}) {
        SCOPED_TRACE(testing::Message() << "W=" << W << " D=" << D << " scaled=" << scaled);
        // Several rows in one call, so that the step from row to row is tested in both the source
        // and the destination.
        constexpr int kRows = 3;
        const int planeBytes = PlaneBytes(W);
        const std::size_t lineBytes = static_cast<std::size_t>(D * planeBytes);
        // Source row r starts at r * rowBytes and its D planes at r * lineBytes in the result. The
        // same check serves the three packed forms, which differ only in field width and row
        // length.
        const auto check = [&](const Bytes& line, int fieldBits, const Bytes& rows, std::size_t rowBytes) {
          for (std::size_t r = 0; r < kRows; ++r)
            for (int k = 0; k < D; ++k)
              for (int x = 0; x < GroupPixels(W); ++x) {
                const int field = PackedField(rows, r * rowBytes, fieldBits, x);
                ASSERT_EQ(Bit(line, r * lineBytes + static_cast<std::size_t>(k * planeBytes), x),
                          (FromField(field, fieldBits, D, scaled) >> k) & 1)
                    << "row " << r << " plane " << k << " pixel " << x;
              }
        };
        // Packed rows end with their last group and are not rounded further: at W = 9 a row is 16
        // bytes here, 8 with nibbles and 4 with pairs.
        const std::size_t rowBytes8 = static_cast<std::size_t>(Groups(W) * 8);
        const Bytes bytes = RandomBytes(kRows * rowBytes8, static_cast<unsigned>(W + 100 * D));
        // Starts at zero, and only bits of whole groups are compared. That the padding is left
        // alone is tested further down, over a dirty destination.
        Bytes line(kRows * lineBytes, 0);
        Chunky8ToPlanes(bytes.data(), line.data(), W, kRows, D, scaled);
        check(line, 8, bytes, rowBytes8);

        if (D <= 4) {
          const std::size_t rowBytes4 = static_cast<std::size_t>(Groups(W) * 4);
          const Bytes nibbles = RandomBytes(kRows * rowBytes4, static_cast<unsigned>(7 * W + D));
          Bytes line4(kRows * lineBytes, 0);
          Chunky4ToPlanes(nibbles.data(), line4.data(), W, kRows, D, scaled);
          check(line4, 4, nibbles, rowBytes4);
        }
        if (D == 2 && !scaled) {
          const std::size_t rowBytes2 = static_cast<std::size_t>(Groups(W) * 2);
          const Bytes pairs = RandomBytes(kRows * rowBytes2, static_cast<unsigned>(3 * W));
          Bytes line2(kRows * lineBytes, 0);
          Chunky2ToPlanes(pairs.data(), line2.data(), W, kRows);
          check(line2, 2, pairs, rowBytes2);
        }
      }
    }
  }
}

TEST(LinePacking, PadPlaneRowsZeroFillsEachPlane) {
  for (int W : kWidths) {
    // Source rows lie close together while the planes are padded: at W = 33 each row of 5 bytes
    // becomes a plane of 8.
    const std::size_t rowBytes = static_cast<std::size_t>(Groups(W));
    const std::size_t planeBytes = static_cast<std::size_t>(PlaneBytes(W));
    const Bytes rows = RandomBytes(3 * rowBytes, static_cast<unsigned>(W));
    // Filled with 0xEE so that the zeros after each row must have been written and were not there
    // before.
    Bytes planes(3 * planeBytes, 0xEE);
    PadPlaneRows(rows.data(), planes.data(), W, 3);
    for (std::size_t r = 0; r < 3; ++r)
      for (std::size_t b = 0; b < planeBytes; ++b)
        ASSERT_EQ(planes[r * planeBytes + b], b < rowBytes ? rows[r * rowBytes + b] : 0)
            << W << " " << r << " " << b;
  }
}

TEST(LinePacking, ColourGroupsAndTriplets) {
  for (int W : kWidths) {
    for (int B = 1; B <= 8; ++B) {
      for (bool scaled : {false, true}) {
        SCOPED_TRACE(testing::Message() << "W=" << W << " B=" << B << " scaled=" << scaled);
        const int P = 3 * B;
        const PlaneTable table = MakePlaneTable(B, PlaneBytes(W));
        const Bytes line =
            RandomBytes(static_cast<std::size_t>(P * PlaneBytes(W)), static_cast<unsigned>(W * 9 + B));

        Bytes triplets(static_cast<std::size_t>(GroupPixels(W) * 3), 0xEE);
        // Byte c of a triplet comes from colour group c, so the first planes of the line, the blue
        // ones, give the first byte.
        PlanesToBGR(line.data(), triplets.data(), W, P, scaled);
        for (int x = 0; x < GroupPixels(W); ++x)
          for (int c = 0; c < 3; ++c)
            ASSERT_EQ(triplets[static_cast<std::size_t>(3 * x + c)],
                      Field(PlaneValue(line, table.group[c], B, x), 8, B, scaled))
                << x << " colour " << c;

        // The same values again, one colour at a time, as a row of single bytes.
        for (int c = 0; c < 3; ++c) {
          Bytes bytes(static_cast<std::size_t>(GroupPixels(W)), 0xEE);
          ColourPlanesToBytes(line.data(), table, c, bytes.data(), W, B, scaled);
          for (int x = 0; x < GroupPixels(W); ++x)
            ASSERT_EQ(bytes[static_cast<std::size_t>(x)],
                      Field(PlaneValue(line, table.group[c], B, x), 8, B, scaled));
        }

        // Back again: the triplets give the line's planes for every group pixel.
        Bytes back(line.size(), 0);
        // The triplets were checked above against the per-pixel reference, so a difference here
        // lies in the way back. B bits per colour survive in either form, since a scaled field
        // keeps them at its top.
        BGRToPlanes(triplets.data(), back.data(), W, P, scaled);
        for (int x = 0; x < GroupPixels(W); ++x)
          for (int c = 0; c < 3; ++c)
            ASSERT_EQ(PlaneValue(back, table.group[c], B, x), PlaneValue(line, table.group[c], B, x));
      }
    }
  }
}

// The values are full random bytes although only B = 3 bits of each count, so the other five must
// be ignored. The line starts dirty: the old bits of group 1 have to be replaced, not combined
// with the new ones, while groups 0 and 2 must stay as they were.
TEST(LinePacking, BytesToColourPlanesOverwritesOnlyItsGroup) {
  const int W = 33;
  const int B = 3;
  const PlaneTable table = MakePlaneTable(B, PlaneBytes(W));
  const Bytes dirty = RandomBytes(static_cast<std::size_t>(3 * B * PlaneBytes(W)), 5);
  const Bytes values = RandomBytes(static_cast<std::size_t>(GroupPixels(W)), 6);
  for (bool scaled : {false, true}) {
    Bytes line = dirty;
    BytesToColourPlanes(line.data(), table, 1, values.data(), W, B, scaled);
    for (int x = 0; x < GroupPixels(W); ++x) {
      EXPECT_EQ(PlaneValue(line, table.group[1], B, x),
                FromField(values[static_cast<std::size_t>(x)], 8, B, scaled));
      EXPECT_EQ(PlaneValue(line, table.group[0], B, x), PlaneValue(dirty, table.group[0], B, x));
      EXPECT_EQ(PlaneValue(line, table.group[2], B, x), PlaneValue(dirty, table.group[2], B, x));
    }
  }
}

// A converter run from a source buffer into a dirty destination: which destination bytes it may
// write (whole groups of the packed row, or the carrying bytes of its planes), and nothing else.
struct Conversion {
  const char* name;
  std::function<std::size_t(int W)> sourceBytes;
  // Length of the part that the converter is given; bytes after it must stay untouched too.
  std::function<std::size_t(int W)> destinationBytes;
  // Whether byte i of that part may change. A converter is held to this only for the bytes where
  // the answer is false.
  std::function<bool(int W, std::size_t i)> writes;
  // Fixes the depth, scale and row count, so that all converters can be run with a width alone.
  std::function<void(const BYTE* in, BYTE* out, int W)> run;
};

std::size_t PlaneSpan(int W, int planes) { return static_cast<std::size_t>(planes * PlaneBytes(W)); }
// groupBytes is the packed size of 8 pixels: 8 for bytes, 4 for nibbles, 2 for pairs, 24 for
// triplets and 1 for a plane row. At W = 9 triplets take 2 * 24 = 48 bytes.
std::size_t PackedSpan(int W, int groupBytes) { return static_cast<std::size_t>(Groups(W) * groupBytes); }
bool InPackedRow(int W, std::size_t i, int groupBytes) { return i < PackedSpan(W, groupBytes); }
// The carrying bytes of the planes from `first` on, `count` of them, in a line of planes.
bool InPlanes(int W, std::size_t i, int first, int count) {
  // At W = 33 planes are 8 bytes with 5 carrying pixels, so i = 12 is byte 4 of plane 1 and may be
  // written, while i = 13 is padding.
  const auto plane = static_cast<int>(i / static_cast<std::size_t>(PlaneBytes(W)));
  return plane >= first && plane < first + count &&
         i % static_cast<std::size_t>(PlaneBytes(W)) < static_cast<std::size_t>(Groups(W));
}

// The spans, the predicate and the call in an entry must agree. Chunky8ToPlanes, for instance,
// makes 2 rows of 6 planes, which is why its destination spans 12 planes. Change one and the
// others have to follow.
const Conversion kConversions[] = {
    {"PlanesToChunky8", [](int W) { return PlaneSpan(W, 5); }, [](int W) { return PackedSpan(W, 8); },
     [](int W, std::size_t i) { return InPackedRow(W, i, 8); },
     [](const BYTE* in, BYTE* out, int W) { PlanesToChunky8(in, out, W, 5, true); }},
    {"PlanesToChunky4", [](int W) { return PlaneSpan(W, 3); }, [](int W) { return PackedSpan(W, 4); },
     [](int W, std::size_t i) { return InPackedRow(W, i, 4); },
     [](const BYTE* in, BYTE* out, int W) { PlanesToChunky4(in, out, W, 3, false); }},
    {"PlanesToChunky2", [](int W) { return PlaneSpan(W, 2); }, [](int W) { return PackedSpan(W, 2); },
     [](int W, std::size_t i) { return InPackedRow(W, i, 2); },
     [](const BYTE* in, BYTE* out, int W) { PlanesToChunky2(in, out, W); }},
    {"PlanesToBGR", [](int W) { return PlaneSpan(W, 15); }, [](int W) { return PackedSpan(W, 24); },
     [](int W, std::size_t i) { return InPackedRow(W, i, 24); },
     [](const BYTE* in, BYTE* out, int W) { PlanesToBGR(in, out, W, 15, true); }},
    {"ColourPlanesToBytes", [](int W) { return PlaneSpan(W, 24); }, [](int W) { return PackedSpan(W, 8); },
     [](int W, std::size_t i) { return InPackedRow(W, i, 8); },
     [](const BYTE* in, BYTE* out, int W) {
       // The groups are 8 planes wide but only 7 are read, so the depth may be smaller than the
       // table's group.
       ColourPlanesToBytes(in, MakePlaneTable(8, PlaneBytes(W)), 2, out, W, 7, true);
     }},
    {"PadPlaneRows", [](int W) { return PackedSpan(W, 3); }, [](int W) { return PlaneSpan(W, 3); },
     [](int, std::size_t) { return true; },
     [](const BYTE* in, BYTE* out, int W) { PadPlaneRows(in, out, W, 3); }},
    {"Chunky8ToPlanes", [](int W) { return 2 * PackedSpan(W, 8); }, [](int W) { return PlaneSpan(W, 12); },
     [](int W, std::size_t i) { return InPlanes(W, i, 0, 12); },
     [](const BYTE* in, BYTE* out, int W) { Chunky8ToPlanes(in, out, W, 2, 6, true); }},
    {"Chunky4ToPlanes", [](int W) { return 2 * PackedSpan(W, 4); }, [](int W) { return PlaneSpan(W, 8); },
     [](int W, std::size_t i) { return InPlanes(W, i, 0, 8); },
     [](const BYTE* in, BYTE* out, int W) { Chunky4ToPlanes(in, out, W, 2, 4, false); }},
    {"Chunky2ToPlanes", [](int W) { return 2 * PackedSpan(W, 2); }, [](int W) { return PlaneSpan(W, 4); },
     [](int W, std::size_t i) { return InPlanes(W, i, 0, 4); },
     [](const BYTE* in, BYTE* out, int W) { Chunky2ToPlanes(in, out, W, 2); }},
    {"BGRToPlanes", [](int W) { return PackedSpan(W, 24); }, [](int W) { return PlaneSpan(W, 24); },
     [](int W, std::size_t i) { return InPlanes(W, i, 0, 24); },
     [](const BYTE* in, BYTE* out, int W) { BGRToPlanes(in, out, W, 24, true); }},
    {"BytesToColourPlanes", [](int W) { return PackedSpan(W, 8); }, [](int W) { return PlaneSpan(W, 15); },
     [](int W, std::size_t i) { return InPlanes(W, i, 5, 4); },
     [](const BYTE* in, BYTE* out, int W) {
       // Group 1 of a table with 5 planes per colour starts at plane 5. Only 4 planes are written,
       // so 5 to 8 may change and plane 9 must not, although it belongs to the group.
       BytesToColourPlanes(out, MakePlaneTable(5, PlaneBytes(W)), 1, in, W, 4, false);
     }},
};

// Whatever the buffers' alignment, the same bytes come out, and the bytes a converter does not
// own (beyond the last group, the padding of the planes, other planes) keep what they held.
TEST(LinePacking, ConvertersTouchOnlyTheirBytesAtAnyAlignment) {
  for (const Conversion& conversion : kConversions) {
    for (int W : {1, 9, 127, 128, 129, 1000}) {
      const Bytes source = RandomBytes(conversion.sourceBytes(W), static_cast<unsigned>(W));
      // 64 more bytes than the converter needs, to catch writes past the end.
      const Bytes dirty = RandomBytes(conversion.destinationBytes(W) + 64, static_cast<unsigned>(W + 1));
      Bytes expected = dirty;
      // This run gives the reference for the shifted runs below. It is checked for stray writes
      // first, so matching it later also rules them out there.
      conversion.run(source.data(), expected.data(), W);
      for (std::size_t i = 0; i < dirty.size(); ++i) {
        if (i >= conversion.destinationBytes(W) || !conversion.writes(W, i)) {
          ASSERT_EQ(expected[i], dirty[i]) << conversion.name << " W=" << W << " byte " << i;
        }
      }
      // Odd distances from the start of an allocation, so the data is not aligned for words of 2
      // bytes or more.
      for (std::size_t offset : {1u, 3u, 7u}) {
        Bytes in(offset, 0);
        in.insert(in.end(), source.begin(), source.end());
        Bytes out(offset, 0);
        // The same dirty bytes as in the reference run, so that untouched bytes compare equal as
        // well.
        out.insert(out.end(), dirty.begin(), dirty.end());
        conversion.run(in.data() + offset, out.data() + offset, W);
        EXPECT_EQ(Bytes(out.begin() + static_cast<std::ptrdiff_t>(offset), out.end()), expected)
            << conversion.name << " W=" << W << " offset " << offset;
      }
    }
  }
}

TEST(LinePacking, WellKnownValues) {
  // A 3-plane gray pixel of value 5 in a 4-bit field: 5 << 1 scaled, 5 unscaled.
  const int W = 8;
  Bytes gray(static_cast<std::size_t>(3 * PlaneBytes(W)), 0);
  gray[0] = 0x80;                                            // plane 0, pixel 0
  gray[static_cast<std::size_t>(2 * PlaneBytes(W))] = 0x80;  // plane 2, pixel 0
  Bytes nibbles(4, 0);
  PlanesToChunky4(gray.data(), nibbles.data(), W, 3, true);
  EXPECT_EQ(nibbles[0], 0xA0);
  // The same buffer again: the result must replace the earlier 0xA0. Combined with it, the byte
  // would read 0xF0.
  PlanesToChunky4(gray.data(), nibbles.data(), W, 3, false);
  EXPECT_EQ(nibbles[0], 0x50);

  // RGB of 2 bits per colour: blue 3, green 1, red 2 reads (2 << 4) | (1 << 2) | 3 across the
  // planes, and blue 3 scaled to a byte is 0xC0.
  Bytes rgb(static_cast<std::size_t>(6 * PlaneBytes(W)), 0);
  // Planes 0 and 1 make blue 3, plane 2 is the low bit of green, and plane 5 is the high bit of
  // red, which gives 2.
  for (int plane : {0, 1, 2, 5}) rgb[static_cast<std::size_t>(plane * PlaneBytes(W))] = 0x80;
  const std::vector<LONG> all = Consecutive(W, 6);
  // Shift 7 in byte 0 is the first pixel. All six planes are read as one number, 32 + 4 + 3 = 39.
  EXPECT_EQ(GetPlanePixel(rgb.data(), all.data(), 7, 0, 6), (2 << 4) | (1 << 2) | 3);
  Bytes triplets(24, 0);
  // Each 2-bit colour moves up by 6 bits: 3 becomes 0xC0, 1 becomes 0x40 and 2 becomes 0x80, in
  // the order blue, green, red.
  PlanesToBGR(rgb.data(), triplets.data(), W, 6, true);
  EXPECT_EQ(triplets[0], 0xC0);
  EXPECT_EQ(triplets[1], 0x40);
  EXPECT_EQ(triplets[2], 0x80);
}

TEST(LinePacking, PixelAccessorsReadAndOrIn) {
  const int W = 20;
  const PlaneTable table = MakePlaneTable(4, PlaneBytes(W));
  const Bytes line = RandomBytes(static_cast<std::size_t>(12 * PlaneBytes(W)), 11);
  // The accessors take a shift and a byte index in place of x: pixel 10 is shift 5 in byte 1.
  for (int x = 0; x < W; ++x)
    for (int c = 0; c < 3; ++c)
      ASSERT_EQ(GetPlanePixel(line.data(), table.group[c], 7 - x % 8, x / 8, 4),
                PlaneValue(line, table.group[c], 4, x));

  // Putting every pixel of a clean line rebuilds it; on a dirty line the old bits stay.
  Bytes clean(line.size(), 0);
  for (int x = 0; x < W; ++x)
    for (int c = 0; c < 3; ++c)
      PutPlanePixel(clean.data(), table.group[c], 7 - x % 8, x / 8, 4,
                    PlaneValue(line, table.group[c], 4, x));
  // Only pixels below W are compared, as the random line also has bits beyond them that were not
  // copied.
  for (int x = 0; x < W; ++x)
    for (int c = 0; c < 3; ++c)
      ASSERT_EQ(PlaneValue(clean, table.group[c], 4, x), PlaneValue(line, table.group[c], 4, x));
  Bytes dirty(line.size(), 0xFF);
  // Putting 0 sets no bits, so the four planes still read 15. A caller must clear a pixel before
  // putting a new value in it.
  PutPlanePixel(dirty.data(), table.group[0], 7, 0, 4, 0);
  EXPECT_EQ(GetPlanePixel(dirty.data(), table.group[0], 7, 0, 4), 15);
}

}  // namespace
