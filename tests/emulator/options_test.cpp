/*
 * Feeds option texts to ParseEmulatorOptions and checks the options or the error that comes back;
 * no device is built. Accepted texts are compared field by field, with the faults checked by a
 * small predicate for each case, while refused texts are matched against part of their message.
 * The image test writes one PGM file and then damages it in steps, so its checks depend on their
 * order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "emulator/emulator_options.h"
#include "tests/support/test_files.h"

namespace {

TEST(EmulatorOptions, EmptyTextGivesADefaultB3OnTheStandardBed) {
  const EmulatorOptionsResult parsed = ParseEmulatorOptions("");
  ASSERT_TRUE(parsed) << parsed.error;
  const EmulatorOptions& o = parsed.options;
  EXPECT_EQ(o.scannerClass, 'B');
  EXPECT_EQ(o.level, 3);
  EXPECT_EQ(o.bedDpi, 400);
  // At 400 dpi, 3424 by 4640 pixels is a bed of 8.56 by 11.6 inches.
  EXPECT_EQ(o.bedWidth, 3424);
  EXPECT_EQ(o.bedHeight, 4640);
  EXPECT_FALSE(o.resolutions.empty());
  EXPECT_EQ(o.image, nullptr);
  EXPECT_FALSE(o.faults.silent);
  EXPECT_EQ(o.faults.identity, ReportFault::None);
}

TEST(EmulatorOptions, EveryOptionIsReadWithSpacesAndCaseIgnored) {
  // The text also holds an empty item between two commas, which is skipped, and a capital X in the
  // bed size.
  const EmulatorOptionsResult parsed = ParseEmulatorOptions(
      " class=a , "
      "LEVEL=5,zoom=10,dpi=300,bed=100X200,,resolutions=75:150:300,baud=19200,latency_us=0,level=2");
  ASSERT_TRUE(parsed) << parsed.error;
  const EmulatorOptions& o = parsed.options;
  EXPECT_EQ(o.scannerClass, 'A');
  EXPECT_EQ(o.level, 2);  // the last of two wins
  EXPECT_EQ(o.zoomStep, 10);
  EXPECT_EQ(o.bedDpi, 300);
  EXPECT_EQ(o.bedWidth, 100);
  EXPECT_EQ(o.bedHeight, 200);
  EXPECT_EQ(o.resolutions, (std::vector<std::uint16_t>{75, 150, 300}));
  EXPECT_EQ(o.baud, 19200u);
  EXPECT_EQ(o.latencyMicroseconds, 0u);

  // A name with an empty value is not the same as leaving it out: this gives an empty list, while
  // the default list has entries.
  const EmulatorOptionsResult none = ParseEmulatorOptions("resolutions=");
  ASSERT_TRUE(none) << none.error;
  EXPECT_TRUE(none.options.resolutions.empty());
}

TEST(EmulatorOptions, FaultsAccumulate) {
  struct Case {
    const char* text;
    // The letters of noack and refuse collect in the order given and in upper case. The words
    // reset and abort are stored as '@' and the CAN byte 0x18, so r, reset and abort give R, @,
    // 0x18.
    std::function<bool(const EmulatorFaults&)> holds;
  } cases[] = {
      {"fault=silent", [](const EmulatorFaults& f) { return f.silent; }},
      {"fault=busy", [](const EmulatorFaults& f) { return f.stuckBusy && !f.silent; }},
      {"fault=stall@5", [](const EmulatorFaults& f) { return f.stallAtBlock == 5; }},
      {"fault=noack:r,fault=noack:reset,fault=noack:abort",
       [](const EmulatorFaults& f) { return f.noAck == std::string("R@\x18"); }},
      {"fault=noack",
       [](const EmulatorFaults& f) {
         // A bare noack is checked by three samples, a setting letter, the reset and the abort
         // byte, so the order and full length of the string are left open.
         return f.noAck.find('M') != std::string::npos && f.noAck.find('@') != std::string::npos &&
                f.noAck.find('\x18') != std::string::npos;
       }},
      {"fault=refuse:A,fault=refuse:z", [](const EmulatorFaults& f) { return f.refuse == "AZ"; }},
      {"fault=length:-1@3",
       [](const EmulatorFaults& f) { return f.lengthDelta == -1 && f.length.Hits(3) && !f.length.Hits(2); }},
      {"fault=length:+2",
       [](const EmulatorFaults& f) { return f.lengthDelta == 2 && f.length.Hits(0) && f.length.Hits(9); }},
      {"fault=status6@2,fault=status7",
       [](const EmulatorFaults& f) {
         // With @2 only block 2 is hit; with no block number any block is, here tried with 1 and
         // 7.
         return f.status6.Hits(2) && !f.status6.Hits(1) && f.status7.Hits(1) && f.status7.Hits(7);
       }},
      {"fault=report:garbled", [](const EmulatorFaults& f) { return f.identity == ReportFault::Garbled; }},
      {"fault=report:NoBedSize",
       [](const EmulatorFaults& f) { return f.identity == ReportFault::NoBedSize; }},
      {"fault=params:empty", [](const EmulatorFaults& f) { return f.emptyParameters; }},
  };
  for (const Case& c : cases) {
    const EmulatorOptionsResult parsed = ParseEmulatorOptions(c.text);
    ASSERT_TRUE(parsed) << c.text << ": " << parsed.error;
    EXPECT_TRUE(c.holds(parsed.options.faults)) << c.text;
  }
}

TEST(EmulatorOptions, BadTextIsRefusedNamingTheFault) {
  struct Case {
    const char* text;
    // Only a part of the message, looked for anywhere in it. Among the cases, 70000 would not fit
    // in 16 bits, and an empty entry inside a resolutions list is refused although an empty item
    // between commas is not.
    const char* says;
  } cases[] = {
      {"class=C", "class must be A or B, not 'C'"},
      {"level=10", "level must be one digit"},
      {"level=-1", "level must be one digit"},
      {"zoom=5", "zoom must be 0, 1 or 10"},
      {"dpi=0", "dpi must be"},
      {"dpi=4x", "dpi must be"},
      {"bed=100", "bed must be WIDTHxHEIGHT"},
      {"bed=0x10", "bed must be WIDTHxHEIGHT"},
      {"bed=70000x10", "bed must be WIDTHxHEIGHT"},
      {"resolutions=100::200", "resolutions must be numbers"},
      {"resolutions=100:", "resolutions must be numbers"},
      {"resolutions=0", "resolutions must be numbers"},
      {"baud=0", "baud must be"},
      {"colour=1", "unknown option 'colour'"},
      {"level", "option 'level' needs a value"},
      {"fault=wobble", "unknown fault 'wobble'"},
      {"fault=silent@3", "only length, status6, status7 and stall take @BLOCK"},
      {"fault=silent:x", "takes no ':' argument"},
      {"fault=refuse", "needs a ':' argument"},
      {"fault=stall", "stall needs @BLOCK"},
      {"fault=stall@x", "@ must be followed by a block number"},
      {"fault=noack:Q", "noack takes a setting letter"},
      {"fault=refuse:reset", "refuse takes a setting letter"},
      {"fault=length:0", "length takes a non-zero number"},
      {"fault=length:5000", "length takes a non-zero number"},
      {"fault=report:odd", "report takes empty, short"},
      {"fault=params:full", "params takes empty"},
      {"image=/nonexistent/bed.pgm", "/nonexistent/bed.pgm: cannot be read"},
  };
  for (const Case& c : cases) {
    const EmulatorOptionsResult parsed = ParseEmulatorOptions(c.text);
    EXPECT_FALSE(parsed) << c.text;
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(parsed.error.rfind("emulator: ", 0), 0u) << parsed.error;
    EXPECT_NE(parsed.error.find(c.says), std::string::npos) << c.text << " gave: " << parsed.error;
  }
}

TEST(EmulatorOptions, AnImageSetsTheBedAndExcludesBed) {
  const std::string path = TestPath("bed.pgm");
  // The comment line in the header has to be skipped before the size, 3 by 2, is read.
  const std::string header = "P5\n# bed\n3 2\n255\n";
  Bytes file(header.begin(), header.end());
  // Six pixels of one byte each, exactly the 3 x 2 the header promises.
  for (std::uint8_t value = 1; value <= 6; ++value) file.push_back(value);
  WriteFileBytes(path, file);

  const EmulatorOptionsResult parsed = ParseEmulatorOptions("image=" + path);
  ASSERT_TRUE(parsed) << parsed.error;
  ASSERT_NE(parsed.options.image, nullptr);
  EXPECT_EQ(parsed.options.bedWidth, 3);
  EXPECT_EQ(parsed.options.bedHeight, 2);

  // The file is still whole at this point, so the conflict between the two options is the only
  // thing to complain of.
  EXPECT_NE(ParseEmulatorOptions("bed=10x10,image=" + path).error.find("bed= and image= exclude each other"),
            std::string::npos);

  // Five of the six pixel bytes remain under an unchanged header.
  file.resize(file.size() - 1);
  WriteFileBytes(path, file);
  EXPECT_NE(ParseEmulatorOptions("image=" + path).error.find("ends before its last pixel"),
            std::string::npos);
  // P3 is the plain-text form of PPM: a proper image, but not one of the two binary kinds that are
  // read.
  WriteFileText(path, "P3\n1 1\n255\n0 0 0\n");
  EXPECT_NE(ParseEmulatorOptions("image=" + path).error.find("not a binary PGM (P5) or PPM (P6)"),
            std::string::npos);
}

}  // namespace
