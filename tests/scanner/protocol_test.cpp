// The command protocol against the emulated scanner: gating by class and level, the identity and
// settings reports with their odd forms, the zoom probe, the connection's messages, and data
// blocks with bad status or length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/scanner_ids.h"
#include "scan/scan_settings.h"
#include "scanner/connection_settings.h"
#include "scanner/scan_commands.h"
#include "scanner/scan_connect.h"
#include "scanner/scan_link.h"
#include "scanner/scan_reports.h"
#include "scanner/scanner_state.h"
#include "scanner/serial_transport.h"
#include "tests/scanner/scanner_rig.h"

namespace {

struct GatingCase {
  const char* scanner;  // emulator options
  std::uint8_t classB, level;
  const char* sent;  // the setting letters that reach the scanner
};

TEST_F(ScannerTest, EachClassAndLevelGetsOnlyItsCommands) {
  const GatingCase cases[] = {
      {"class=A,level=1", 0, 1, "RA"},        {"class=A,level=2", 0, 2, "RHADBLZ"},
      {"class=B,level=1", 1, 1, "CRADB"},     {"class=B,level=2", 1, 2, "CRHADBLZ"},
      {"class=B,level=3", 1, 3, "CRHADBLZM"},
  };
  for (const GatingCase& c : cases) {
    ScannerDevice& device = PipeScanner(c.scanner);
    ASSERT_TRUE(InitSerial(1)) << c.scanner;
    ProgramIdentity().classB = c.classB;
    ProgramIdentity().level = c.level;
    CurrentSetup() = {};
    const std::size_t before = device.Log().size();
    ScannerSetup setup;
    setup.resolutionX = setup.resolutionY = 100;
    setup.width = 8;
    setup.height = 1;
    setup.halftoning = 0x10;
    setup.brightness = 1;
    setup.gamma = 2;
    setup.colourCorrection = 0x10;
    ASSERT_TRUE(ScanSetAll(setup)) << c.scanner;
    EXPECT_EQ(CommandLetters(before), c.sent) << c.scanner;
    for (std::size_t i = before; i < device.Log().size(); ++i)
      EXPECT_TRUE(device.Log()[i].accepted) << c.scanner;

    // Only what was sent is stored; a level-1 scanner gets halftoning 0 in place of 0x10.
    const ScannerSetup& current = CurrentSetup();
    EXPECT_EQ(current.brightness, c.level >= 2 ? 1 : 0) << c.scanner;
    EXPECT_EQ(current.colourCorrection, c.level >= 3 ? 0x10 : 0x80) << c.scanner;
    const bool hasHalftoning = c.classB || c.level >= 2;
    EXPECT_EQ(current.halftoning, !hasHalftoning ? 1 : c.level == 1 ? 0 : 0x10) << c.scanner;
    if (c.classB && c.level == 1) {
      EXPECT_EQ(device.Log()[before + 4].parameters, std::vector<std::uint8_t>{0});
    }
  }
}

struct IdentityCase {
  const char* name;
  const char* scanner;
  BOOL succeeds;
  int resolutions;
  int minimum, maximum;
  int width, height;
};

void PrintTo(const IdentityCase& c, std::ostream* out) { *out << c.name; }

const IdentityCase kIdentities[] = {
    {"Complete", "", TRUE, 7, 50, 400, 3424, 4640},
    // No class and level: nothing is read, nothing identified.
    {"Empty", "fault=report:empty", FALSE, 0, 0x7FFF, 0, 0, 0},
    {"OneByte", "fault=report:short", FALSE, 0, 0x7FFF, 0, 0, 0},
    {"NoBedSize", "fault=report:nobedsize", FALSE, 7, 50, 400, 0, 0},
    {"ZeroWidth", "fault=report:zerowidth", FALSE, 7, 50, 400, 0, 4640},
    {"CutShort", "fault=report:truncated", FALSE, -1, 0, 0, 0, 0},
    // An item letter the program does not know is skipped as an item of its own.
    {"UnknownItem", "fault=report:garbled", TRUE, 7, 50, 400, 3424, 4640},
    // Only the first 32 count, for the list and for its range.
    {"FortyResolutions",
     "resolutions=100:110:120:130:140:150:160:170:180:190:200:210:220:230:240:250:260:270:280:290:300:310:"
     "320:"
     "330:340:350:360:370:380:390:400:410:50:60:70:80:90:420:430:440",
     TRUE, 32, 100, 410, -1, -1},
};

class IdentityTest : public ScannerTest, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(IdentityTest, FollowsTheReportRules) {
  const IdentityCase& c = GetParam();
  PipeScanner(c.scanner);
  ASSERT_TRUE(InitSerial(1));
  ScannerIdentity& identity = ProgramIdentity();
  EXPECT_EQ(ScanGetIdentity(identity), c.succeeds);
  if (c.resolutions < 0) return;  // cut short: what was read is undefined
  EXPECT_EQ(identity.resolutionCount, c.resolutions);
  EXPECT_EQ(identity.minimumResolution, c.minimum);
  EXPECT_EQ(identity.maximumResolution, c.maximum);
  if (c.width >= 0) {
    EXPECT_EQ(identity.maximumWidth, c.width);
    EXPECT_EQ(identity.maximumHeight, c.height);
  }
  // The whole report was read: the link is in step for the next command.
  ScannerSetup setup;
  EXPECT_TRUE(ScanGetParameters(setup));
  EXPECT_EQ(setup.resolutionX, Device().Setup().resolutionX);
}

INSTANTIATE_TEST_SUITE_P(Reports, IdentityTest, ::testing::ValuesIn(kIdentities),
                         [](const ::testing::TestParamInfo<IdentityCase>& info) {
                           return std::string(info.param.name);
                         });

// Reports no emulator sends, from a scripted line.
TEST_F(ScannerTest, OddIdentityReportsAreReadNoFurtherThanTheirLength) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> payload;
    BOOL succeeds;
    int level, resolutions, minimum;
  } cases[] = {
      // A resolution of 0 dpi cannot be scanned at.
      {"zero resolution",
       {'B', '1', 'R', 0, 0, 'R', 100, 0, 'R', 200, 0, 'A', 0x60, 0x0D, 0x20, 0x12},
       TRUE,
       1,
       2,
       100},
      // A level that is no digit is no level the program knows.
      {"level x", {'B', 'x', 'R', 100, 0, 'A', 0x60, 0x0D, 0x20, 0x12}, TRUE, 0, 1, 100},
      // The bed size item does not fit into what is left of the payload.
      {"item too long", {'B', '1', 'R', 100, 0, 'A', 0x60, 0x0D}, FALSE, 1, 1, 100},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> reply = {0x02, 'I', static_cast<std::uint8_t>(c.payload.size()), 0};
    reply.insert(reply.end(), c.payload.begin(), c.payload.end());
    reply.push_back(0x5A);  // what follows the report
    ScriptedLine(reply);
    ASSERT_TRUE(InitSerial(1)) << c.name;
    ScannerIdentity& identity = ProgramIdentity();
    identity = {};
    EXPECT_EQ(ScanGetIdentity(identity), c.succeeds) << c.name;
    EXPECT_EQ(identity.level, c.level) << c.name;
    EXPECT_EQ(identity.resolutionCount, c.resolutions) << c.name;
    EXPECT_EQ(identity.minimumResolution, c.minimum) << c.name;
    BYTE next = 0;
    ASSERT_TRUE(ScanReadByte(&next)) << c.name;
    EXPECT_EQ(next, 0x5A) << c.name;
  }
}

TEST_F(ScannerTest, TheZoomProbeFindsTheZoomStep) {
  struct Case {
    const char* scanner;
    int step;
    const char* commands;  // after ESC I
  } cases[] = {
      {"zoom=1", 1, "SHSH"},
      {"zoom=10", 10, "SHSH"},
      // A scanner without zoom from level 2 on looks like one in 10 % steps.
      {"zoom=0", 10, "SHSH"},
      {"level=1", 0, ""},
  };
  for (const Case& c : cases) {
    ScannerDevice& device = PipeScanner(c.scanner);
    ASSERT_TRUE(InitSerial(1));
    const std::size_t before = device.Log().size();
    ScannerIdentity& identity = ProgramIdentity();
    identity = {};
    ASSERT_TRUE(ScanGetIdentity(identity)) << c.scanner;
    EXPECT_EQ(identity.zoomStep, c.step) << c.scanner;
    EXPECT_EQ(CommandLetters(before + 1), c.commands) << c.scanner;
    if (c.step != 0) {
      EXPECT_EQ(device.Log()[before + 2].parameters, (std::vector<std::uint8_t>{101, 100}));
      EXPECT_EQ(device.Log()[before + 4].parameters, (std::vector<std::uint8_t>{100, 100}));
      EXPECT_EQ(device.Setup().zoomX, 100);
    }
  }
}

TEST_F(ScannerTest, AnEmptySettingsReportLeavesTheSetupAsItWas) {
  PipeScanner("fault=params:empty");
  ASSERT_TRUE(InitSerial(1));
  ScannerSetup setup;
  setup.colour = 7;
  setup.resolutionX = 123;
  const ScannerSetup before = setup;
  EXPECT_TRUE(ScanGetParameters(setup));
  EXPECT_EQ(setup, before);
}

TEST_F(ScannerTest, ScanConnectTellsWhyAScannerCannotBeUsed) {
  struct Case {
    const char* scanner;
    BOOL connects;
    std::vector<std::string> messages;
    int levelAfter;
  } cases[] = {
      {"class=B,level=2", TRUE, {}, 2},
      {"class=A,level=0", FALSE, {MessageText(kNotNorvaScannerText)}, 0},
      {"class=B,level=5", TRUE, {MessageText(kNewerScannerText, 'B', 5)}, 3},
      {"class=A,level=3", TRUE, {MessageText(kNewerScannerText, 'A', 3)}, 3},
      {"fault=silent", FALSE, {MessageText(kScannerInitFailedText)}, 0},
      // The identity read so far stays.
      {"fault=report:nobedsize", FALSE, {MessageText(kScannerInitFailedText)}, 3},
  };
  for (const Case& c : cases) {
    PipeScanner(c.scanner);
    Connection() = {};
    Messages().clear();
    EXPECT_EQ(ScanConnect(TRUE, FALSE), c.connects) << c.scanner;
    EXPECT_EQ(Messages(), c.messages) << c.scanner;
    EXPECT_EQ(ProgramIdentity().level, c.levelAfter) << c.scanner;
    EXPECT_EQ(Connection().scannerIdentified, c.connects != FALSE) << c.scanner;
  }
  EXPECT_TRUE(MessageText(kNewerScannerText, 'B', 5).find("Klasse B5.") != std::string::npos);
}

TEST_F(ScannerTest, ANewerScannerIsDrivenAsLevelThree) {
  ScannerDevice& device = PipeScanner("class=B,level=5");
  ASSERT_TRUE(ScanConnect(TRUE, FALSE));
  const std::size_t before = device.Log().size();
  ScannerSetup setup;
  setup.resolutionX = setup.resolutionY = 100;
  setup.width = 8;
  setup.height = 1;
  ASSERT_TRUE(ScanSetAll(setup));
  EXPECT_EQ(CommandLetters(before), "CRHADBLZM");
}

TEST_F(ScannerTest, WithoutADeviceThereIsNothingToConnect) {
  ProgramConnectionSettings().ScanDevice = 0;
  EXPECT_FALSE(ScanConnect(FALSE, FALSE));
  EXPECT_EQ(Messages(), std::vector<std::string>{MessageText(kNoScannerPortText)});
}

TEST_F(ScannerTest, AConnectionToAnotherDeviceClosesTheOldOne) {
  ScannerDevice& device = PipeScanner();
  ASSERT_TRUE(ScanConnect(TRUE, FALSE));
  const std::size_t before = device.Log().size();
  ProgramConnectionSettings().ScanDevice = 2;  // nothing attached
  EXPECT_FALSE(ScanConnect(TRUE, FALSE));
  EXPECT_EQ(CommandLetters(before), "@");  // the old connection's reset on closing
  EXPECT_FALSE(Connection().scannerIdentified);
}

TEST_F(ScannerTest, AReusedConnectionSendsNothing) {
  ScannerDevice& device = PipeScanner();
  ASSERT_TRUE(ScanConnect(FALSE, FALSE));
  const std::size_t before = device.Log().size();
  EXPECT_TRUE(ScanConnect(FALSE, TRUE));
  EXPECT_EQ(device.Log().size(), before);
}

// A small gray scan of one row of 8 pixels, 1 bit: blocks of 1 byte.
void StartOneRowScan() {
  ScannerSetup setup;
  setup.resolutionX = setup.resolutionY = 100;
  setup.width = 8;
  setup.height = 2;
  ASSERT_TRUE(ScanSetAll(setup));
  ASSERT_TRUE(ScanStart());
}

TEST_F(ScannerTest, ABlockWithStatusBit6Or7FailsBeforeItsLength) {
  for (const char* fault : {"fault=status6", "fault=status7"}) {
    PipeScanner(fault);
    ASSERT_TRUE(ScanConnect(TRUE, FALSE)) << fault;
    StartOneRowScan();
    BYTE row[1];
    WORD length = 0;
    EXPECT_FALSE(ScanReadData(row, sizeof row, &length)) << fault;
    WORD next = 0;
    ASSERT_TRUE(ScanReadWord(&next));
    EXPECT_EQ(next, 1) << fault;  // the block's length is still on the link
  }
}

TEST_F(ScannerTest, ALongerBlockThanTheBufferIsReadToItsEndWithoutOverrun) {
  PipeScanner("fault=length:3@0");
  ASSERT_TRUE(ScanConnect(TRUE, FALSE));
  StartOneRowScan();
  BYTE buffer[4] = {0xAA, 0xAA, 0xAA, 0xAA};
  WORD length = 0;
  ASSERT_TRUE(ScanReadData(buffer, 1, &length));
  EXPECT_EQ(length, 4);
  EXPECT_EQ(buffer[1], 0xAA);
  EXPECT_EQ(buffer[3], 0xAA);
  // The next block follows in step.
  ASSERT_TRUE(ScanNext());
  ASSERT_TRUE(ScanReadData(buffer, 1, &length));
  EXPECT_EQ(length, 1);
}

TEST_F(ScannerTest, LinkPrimitivesPutValuesLowByteFirstAndWantAcknowledgement) {
  ScannerDevice& device = PipeScanner();
  ASSERT_TRUE(InitSerial(1));
  const std::size_t before = device.Log().size();
  ASSERT_TRUE(ScanWriteWord(0x0201));
  EXPECT_EQ(CommandLetters(before), "\x01\x02");
  // The scanner answers a letter it does not know with NAK.
  EXPECT_FALSE(ScanCommand('X'));
  EXPECT_TRUE(ScanCommand('@'));
}

}  // namespace
