// The device side of the commands and reports, driven with hand-written bytes over the pipe.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/emulator/emulator_fixture.h"

namespace {

using ProtocolTest = ClockedTest;

// Sends commands to an emulated scanner over a pipe and checks its answers, its reports and the
// state it keeps. Each rig is made from an option string and starts with the power-on settings;
// later commands on the same rig build on earlier ones. A setting is answered ACK or NAK, the S
// report shows the stored values, and Setup, Log and Scans show the device from the inside.
// Numbers wider than a byte travel low byte first.
constexpr char kSettingLetters[] = "CRHADBLZM";

// Valid parameters for every setting on a default bed.
Bytes ValidParameters(char letter) {
  // The values must pass on each class and level that has the setting. Zero serves only for C and
  // L in the default branch; D, H and M, for instance, refuse it.
  switch (letter) {
    case 'R':
      return Words({100, 100});
    case 'H':
      return {100, 100};
    case 'A':
      return Words({0, 0, 8, 1});
    case 'Z':
      return {1};
    case 'M':
      return {0x80};
    case 'B':
      return {1};
    case 'D':
      return {1};
    default:
      return {0};
  }
}

// The item letters of a parameter report, walking the items by their sizes.
std::string ItemLetters(const Bytes& payload) {
  // Data bytes after each item letter. An unknown letter makes at() throw, which fails the test
  // instead of letting the walk run out of step.
  static const std::map<char, std::size_t> kDataBytes{{'C', 1}, {'R', 4}, {'H', 2}, {'A', 8}, {'D', 1},
                                                      {'B', 1}, {'L', 1}, {'Z', 1}, {'M', 1}};
  std::string letters;
  // Steps over the letter and its data: C at 0, R at 2, H at 7, A at 10 and so on.
  for (std::size_t at = 0; at < payload.size(); at += 1 + kDataBytes.at(static_cast<char>(payload[at]))) {
    letters += static_cast<char>(payload[at]);
  }
  return letters;
}

TEST_F(ProtocolTest, IdentityReportListsClassLevelResolutionsAndTheBedAtTheHighestResolution) {
  // The list is deliberately out of order: the report keeps the order given, while the bed is
  // stated at 300, the largest value and not the last.
  auto rig = MakePipeRig("resolutions=100:300:200");
  const auto report = RequestReport(rig->host, 'I');
  ASSERT_TRUE(report);
  EXPECT_EQ(report->first, host::kStx);
  EXPECT_EQ(report->second, 'I');
  // 3424 x 4640 at 400 dpi is 2568 x 3480 at 300 dpi.
  const Bytes expected{'B', '3', 'R', 100, 0, 'R', 0x2C, 0x01, 'R', 200, 0, 'A', 0x08, 0x0A, 0x98, 0x0D};
  EXPECT_EQ(report->payload, expected);
  EXPECT_EQ(report->length, expected.size());

  // Options left out keep their defaults, so level=0 alone still reports class B.
  for (const auto& [options, classLetter, levelDigit] :
       {std::tuple{"class=A,level=1", 'A', '1'}, {"class=B,level=5", 'B', '5'}, {"level=0", 'B', '0'}}) {
    auto other = MakePipeRig(options);
    const auto identity = RequestReport(other->host, 'I');
    ASSERT_TRUE(identity) << options;
    EXPECT_EQ(identity->payload[0], classLetter) << options;
    EXPECT_EQ(identity->payload[1], levelDigit) << options;
  }
}

TEST_F(ProtocolTest, ResolutionListsOfAnyLengthAreReportedWhole) {
  std::string list;
  for (int r = 10; r <= 400; r += 10) list += (list.empty() ? "" : ":") + std::to_string(r);
  auto many = MakePipeRig("resolutions=" + list);
  const auto report = RequestReport(many->host, 'I');
  ASSERT_TRUE(report);
  ASSERT_EQ(report->payload.size(), 2 + 40 * 3 + 5u);
  // Class and level take 2 bytes and each resolution 3, so the fortieth item starts at 119 and its
  // low byte is at 120. The bed item follows at 122.
  EXPECT_EQ(report->payload[2 + 39 * 3 + 1], 400 & 0xFF);
  EXPECT_EQ(report->payload[2 + 40 * 3], 'A');

  // Without a listed resolution the bed is given at its own resolution.
  auto none = MakePipeRig("resolutions=,bed=800x600");
  const auto bare = RequestReport(none->host, 'I');
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->payload, (Bytes{'B', '3', 'A', 0x20, 0x03, 0x58, 0x02}));
}

TEST_F(ProtocolTest, EachClassAndLevelHasItsOwnSettings) {
  struct Case {
    const char* options;
    std::string settings;
  } cases[] = {{"class=A,level=1", "RA"},        {"class=A,level=2", "RHADBLZ"},
               {"class=A,level=4", "RHADBLZ"},   {"class=B,level=1", "CRADB"},
               {"class=B,level=2", "CRHADBLZ"},  {"class=B,level=3", "CRHADBLZM"},
               {"class=B,level=5", "CRHADBLZM"}, {"class=B,level=0", ""}};
  for (const Case& c : cases) {
    auto rig = MakePipeRig(c.options);
    // All letters go to one rig, in report order. A therefore arrives after R and H have set 100
    // dpi at 100 percent, where the 8 x 1 area still fits.
    for (const char letter : std::string(kSettingLetters)) {
      const bool has = c.settings.find(letter) != std::string::npos;
      EXPECT_EQ(SendSetting(rig->host, static_cast<std::uint8_t>(letter), ValidParameters(letter)),
                has ? host::kAck : host::kNak)
          << c.options << " " << letter;
    }
    // Level 0 refuses each setting but still answers S, with an empty report.
    const auto report = RequestReport(rig->host, 'S');
    ASSERT_TRUE(report) << c.options;
    EXPECT_EQ(report->second, 'S');
    EXPECT_EQ(ItemLetters(report->payload), c.settings) << c.options;
  }
}

TEST_F(ProtocolTest, ResetRestoresThePowerOnSettings) {
  auto rig = MakePipeRig("");
  // C, R 400 x 400, H, the whole bed, D 1, halftoning off, brightness 0, gamma 1, correction 0x80.
  const Bytes powerOn{'C',  0,    'R',  0x90, 0x01, 0x90, 0x01, 'H', 100, 100, 'A', 0, 0,   0,   0,
                      0x60, 0x0D, 0x20, 0x12, 'D',  1,    'B',  1,   'L', 0,   'Z', 1, 'M', 0x80};
  auto report = RequestReport(rig->host, 'S');
  ASSERT_TRUE(report);
  EXPECT_EQ(report->payload, powerOn);

  ASSERT_TRUE(SendScanSetup(rig->host, {.colour = 0x10, .resolutionX = 200, .dataFormat = 8}));
  ASSERT_EQ(SendSetting(rig->host, 'L', {0xFE}), host::kAck);
  report = RequestReport(rig->host, 'S');
  ASSERT_TRUE(report);
  // Makes sure that the settings really moved; otherwise a reset that did nothing would pass.
  EXPECT_NE(report->payload, powerOn);

  EXPECT_EQ(SendCommand(rig->host, '@'), host::kAck);
  report = RequestReport(rig->host, 'S');
  ASSERT_TRUE(report);
  EXPECT_EQ(report->payload, powerOn);
}

TEST_F(ProtocolTest, ValuesTheDeviceCannotTakeAreAnsweredNakAndChangeNothing) {
  // Empty options mean class B, level 3. The accepted cases sit close to refused ones to mark the
  // limits: X and Y resolutions may differ but 123 is not offered, and brightness is a signed byte
  // that takes -3 and not -4.
  struct Case {
    const char* options;
    char letter;
    Bytes parameters;
    std::uint8_t answer;
  } cases[] = {
      {"", 'C', {0x03}, host::kNak},
      {"", 'C', {0x02}, host::kAck},
      {"level=2", 'C', {0x02}, host::kNak},
      {"level=2", 'C', {0x30}, host::kAck},
      {"level=1", 'C', {0x10}, host::kNak},
      {"level=1", 'C', {0x01}, host::kAck},
      {"", 'R', Words({100, 123}), host::kNak},
      {"", 'R', Words({300, 50}), host::kAck},
      {"", 'H', {0, 100}, host::kNak},
      {"", 'A', Words({0, 0, 12, 1}), host::kNak},       // width not a multiple of 8
      {"", 'A', Words({0, 0, 4104, 1}), host::kNak},     // more than 4096 pixels
      {"", 'A', Words({8, 0, 3424, 1}), host::kNak},     // beyond the right edge at 400 dpi
      {"", 'A', Words({0, 1, 3424, 4640}), host::kNak},  // beyond the bottom edge
      {"", 'A', Words({0, 0, 3424, 4639}), host::kAck},
      {"", 'D', {0}, host::kNak},
      {"", 'D', {9}, host::kNak},
      {"", 'D', {5}, host::kAck},
      {"", 'B', {0x05}, host::kNak},
      {"", 'B', {0x20}, host::kAck},
      {"level=1", 'B', {0x10}, host::kNak},
      {"level=1", 'B', {0x00}, host::kAck},
      {"", 'L', {4}, host::kNak},
      {"", 'L', {0xFD}, host::kAck},  // -3
      {"", 'L', {0xFC}, host::kNak},  // -4
      {"", 'Z', {0x03}, host::kNak},
      {"", 'Z', {0x20}, host::kAck},
      {"", 'M', {0x00}, host::kNak},
      {"", 'M', {0x40}, host::kAck},
  };
  for (const Case& c : cases) {
    auto rig = MakePipeRig(c.options);
    const DeviceSetup before = rig->device.Setup();
    EXPECT_EQ(SendSetting(rig->host, static_cast<std::uint8_t>(c.letter), c.parameters), c.answer) << c.options << " " << c.letter;
    // A refused value changes nothing; each value taken here differs from the power-on one.
    EXPECT_EQ(rig->device.Setup() == before, c.answer == host::kNak) << c.options << " " << c.letter;
  }
}

TEST_F(ProtocolTest, ZoomIsStoredAsTheZoomStepMakesIt) {
  // Step 1 keeps the value, step 10 gives multiples of ten and step 0 fixes 100. With step 10, 95
  // becomes 100 and 4 becomes 10 rather than 0, while 255 becomes 250, as 260 would not fit in the
  // byte.
  struct Case {
    const char* options;
    Bytes sent;
    Bytes reported;
  } cases[] = {
      {"zoom=1", {101, 100}, {101, 100}}, {"zoom=10", {101, 100}, {100, 100}},
      {"zoom=0", {101, 100}, {100, 100}}, {"zoom=10", {95, 255}, {100, 250}},
      {"zoom=10", {4, 14}, {10, 10}},     {"zoom=0", {250, 50}, {100, 100}},
      {"zoom=1", {37, 255}, {37, 255}},
  };
  for (const Case& c : cases) {
    auto rig = MakePipeRig(c.options);
    ASSERT_EQ(SendSetting(rig->host, 'H', c.sent), host::kAck) << c.options;
    const auto report = RequestReport(rig->host, 'S');
    ASSERT_TRUE(report);
    // C (2 bytes) and R (5 bytes) come before H.
    EXPECT_EQ(Bytes(report->payload.begin() + 8, report->payload.begin() + 10), c.reported) << c.options;
  }
}

TEST_F(ProtocolTest, TheAreaMustLieOnTheBedAtTheEffectiveResolution) {
  auto rig = MakePipeRig("");
  ASSERT_EQ(SendSetting(rig->host, 'R', Words({300, 300})), host::kAck);
  ASSERT_EQ(SendSetting(rig->host, 'H', {200, 200}), host::kAck);
  // 600 dpi in effect: the bed is 5136 x 6960 pixels.
  EXPECT_EQ(SendSetting(rig->host, 'A', Words({1040, 6952, 4096, 8})), host::kAck);
  EXPECT_EQ(SendSetting(rig->host, 'A', Words({1048, 0, 4096, 8})), host::kNak);
  EXPECT_EQ(SendSetting(rig->host, 'A', Words({0, 6953, 4096, 8})), host::kNak);

  // A resolution set later can leave the area off the bed; the scan is then refused.
  ASSERT_EQ(SendSetting(rig->host, 'A', Words({0, 0, 4096, 6960})), host::kAck);
  // Back at 300 dpi the bed is 2568 x 3480, smaller than the stored area. H is accepted all the
  // same, because the area is checked again only when G asks for the scan.
  ASSERT_EQ(SendSetting(rig->host, 'H', {100, 100}), host::kAck);
  EXPECT_EQ(SendCommand(rig->host, 'G'), host::kNak);
  EXPECT_TRUE(rig->device.Scans().empty());
}

TEST_F(ProtocolTest, TheLogKeepsEveryCommandWithItsParametersAndWhetherItWasTaken) {
  auto rig = MakePipeRig("");
  HostLink& link = rig->host;
  ASSERT_EQ(SendCommand(link, '@'), host::kAck);
  ASSERT_EQ(SendSetting(link, 'D', {8}), host::kAck);
  ASSERT_EQ(SendSetting(link, 'D', {9}), host::kNak);
  ASSERT_EQ(SendCommand(link, 'Q'), host::kNak);
  ASSERT_TRUE(link.WriteByte(host::kAck));  // no scan runs: ignored
  // Parameter bytes may be ESC, ACK and CAN: offsets 24 and 27, width 1560, height 1563.
  const Bytes area{0x18, 0x00, 0x1B, 0x00, 0x18, 0x06, 0x1B, 0x06};
  ASSERT_EQ(SendSetting(link, 'A', area), host::kAck);
  // Written as raw bytes because an accepted G is answered with a data block, not with a single
  // ACK.
  ASSERT_TRUE(WriteBytes(link, {host::kEsc, 'G'}));
  const auto block = ReadDataBlock(link);
  ASSERT_TRUE(block);
  // One line of the area: 1560 pixels at one byte each, since D is 8.
  EXPECT_EQ(block->data.size(), 1560u);
  ASSERT_TRUE(link.WriteByte(host::kCan));
  std::uint8_t answer = 0;
  ASSERT_TRUE(link.ReadByte(answer));
  EXPECT_EQ(answer, host::kAck);

  // Each entry holds the byte, whether ESC came before it, its parameters and whether it was
  // taken. Refused commands keep their parameters, and the stray ACK is logged as not taken, while
  // CAN during the scan counts as taken.
  const std::vector<ReceivedCommand> expected{{'@', true, {}, true},          {'D', true, {8}, true},
                                              {'D', true, {9}, false},        {'Q', true, {}, false},
                                              {host::kAck, false, {}, false}, {'A', true, area, true},
                                              {'G', true, {}, true},          {host::kCan, false, {}, true}};
  EXPECT_EQ(rig->device.Log(), expected);

  // The scan is recorded although it was cancelled after one block. Its format is 8, so the
  // refused 9 left no mark, and its resolution is the power-on 400.
  ASSERT_EQ(rig->device.Scans().size(), 1u);
  const DeviceSetup& scan = rig->device.Scans()[0];
  EXPECT_EQ(scan.offsetX, 24);
  EXPECT_EQ(scan.offsetY, 27);
  EXPECT_EQ(scan.width, 1560);
  EXPECT_EQ(scan.height, 1563);
  EXPECT_EQ(scan.dataFormat, 8);
  EXPECT_EQ(scan.resolutionX, 400);
}

}  // namespace
