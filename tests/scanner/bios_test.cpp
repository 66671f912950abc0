// The BIOS layer: the serial services over a line, their time-out on the program's clock, the
// BIOS data area, and what WIN.INI's [ports] attaches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/bios/bios_data_area.h"
#include "platform/bios/io_ports.h"
#include "platform/bios/port_drivers.h"
#include "platform/bios/serial_services.h"
#include "platform/bios/serial_status.h"
#include "tests/scanner/scanner_rig.h"
#include "tests/support/test_files.h"

namespace {

SerialRegisters Call(std::uint8_t function, int port, std::uint8_t al = 0) {
  SerialRegisters registers;
  registers.ah = function;
  registers.al = al;
  registers.dx = static_cast<std::uint16_t>(port);
  Int14(registers);
  return registers;
}

TEST_F(ScannerTest, ReceivingWaitsThePortsTimeOutInSeconds) {
  PipeScanner("fault=silent");
  for (const std::uint8_t units : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{10}}) {
    PokeBiosByte(bios_data::kSerialTimeOuts, units);
    const std::uint64_t start = clock_.NowMicroseconds();
    const SerialRegisters registers = Call(2, 0);
    const std::uint64_t waited = clock_.NowMicroseconds() - start;
    EXPECT_EQ(registers.ah & line_status::kTimeOut, line_status::kTimeOut);
    EXPECT_GE(waited, units * 1'000'000u) << int{units};
    EXPECT_LT(waited, units * 1'000'000u + 1000u) << int{units};
  }
}

TEST_F(ScannerTest, TheLineStatusTellsWaitingBytesAndLineErrors) {
  PipeScanner();
  PokeBiosByte(bios_data::kSerialTimeOuts, 1);
  EXPECT_EQ(Call(3, 0).ah, line_status::kTransmitterEmpty | line_status::kShiftRegisterEmpty);
  // ESC @ is answered with ACK.
  Call(1, 0, 0x1B);
  EXPECT_EQ(Call(1, 0, '@').ah & line_status::kTimeOut, 0);
  SerialRegisters registers = Call(2, 0);
  EXPECT_EQ(registers.al, 0x06);
  EXPECT_EQ(registers.ah & line_status::kDataReady, 0);
  // A line error is reported once, with the byte it came with.
  Call(1, 0, 0x18);
  Line().InjectErrors(line_status::kFramingError);
  registers = Call(2, 0);
  EXPECT_EQ(registers.al, 0x06);
  EXPECT_EQ(registers.ah & line_status::kErrors, line_status::kFramingError);
  EXPECT_EQ(Call(3, 0).ah & line_status::kErrors, 0);
}

TEST_F(ScannerTest, APortWithNothingAttachedTimesOutAtOnce) {
  for (int port : {1, 2, 3, 4, 200}) {
    const std::uint64_t start = clock_.NowMicroseconds();
    EXPECT_EQ(Call(2, port).ah, line_status::kTimeOut) << port;
    EXPECT_EQ(Call(3, port).ah, line_status::kTimeOut) << port;
    EXPECT_LT(clock_.NowMicroseconds() - start, 1000u);
  }
}

TEST(PortMap, ReadsDevicesAndRegisteredDriversFromWinIni) {
  WriteFileText(
      TestPath("WIN.INI"),
      "[ports]\r\nCOM1=/dev/ttyUSB0\r\nCOM2=emulator\r\nCOM3= Emulator , class=A,level=2 \r\nCOM4=\r\n"
      "LPT1=/dev/parport0\r\n");
  struct Case {
    const char* name;
    PortKind kind;
    const char* path;
    const char* driver;
    const char* options;
  } cases[] = {
      {"COM1", PortKind::kDevice, "/dev/ttyUSB0", "", ""},
      {"COM2", PortKind::kDriver, "", "emulator", ""},
      {"COM3", PortKind::kDriver, "", "Emulator", "class=A,level=2"},
      {"COM4", PortKind::kNone, "", "", ""},
      {"LPT1", PortKind::kDevice, "/dev/parport0", "", ""},
      {"LPT2", PortKind::kNone, "", "", ""},
  };
  for (const Case& c : cases) {
    const PortMapping mapping = ReadPortMapping(c.name);
    EXPECT_EQ(mapping.kind, c.kind) << c.name;
    EXPECT_EQ(mapping.path, c.path) << c.name;
    EXPECT_EQ(mapping.driver, c.driver) << c.name;
    EXPECT_EQ(mapping.options, c.options) << c.name;
  }
}

TEST(BiosDataArea, TheParallelTableHoldsBasesOfAttachedPortsOnly) {
  WriteFileText(TestPath("WIN.INI"), "[ports]\r\nLPT1=emulator\r\nLPT2=\r\nLPT3=emulator,porttype=3\r\n");
  EXPECT_EQ(PeekBiosWord(bios_data::kParallelPorts), 0x378);
  EXPECT_EQ(PeekBiosWord(bios_data::kParallelPorts + 2), 0);
  EXPECT_EQ(PeekBiosWord(bios_data::kParallelPorts + 4), 0x3BC);
  EXPECT_EQ(PeekBiosWord(bios_data::kParallelPorts + 6), 0);
  // The emulated LPT1 answers at its base: idle, control as a BIOS leaves it.
  EXPECT_EQ(ReadPort(0x379) & 0x80, 0x80);
  EXPECT_EQ(ReadPort(0x278), 0xFF);
}

TEST(BiosDataArea, TheTickCounterFollowsTheProgramsClock) {
  SteppingClock clock(0);
  SetProgramClock(&clock);
  const std::uint16_t start = PeekBiosWord(bios_data::kTimerTicks);
  clock.Advance(10'000'000);  // 10 s: 182 ticks
  EXPECT_EQ(static_cast<std::uint16_t>(PeekBiosWord(bios_data::kTimerTicks) - start), 182);
  SetProgramClock(nullptr);
}

TEST(BiosDataArea, SerialTimeOutsDefaultToOne) {
  for (std::uint16_t port = 0; port < 4; ++port)
    EXPECT_EQ(PeekBiosByte(bios_data::kSerialTimeOuts + port), 1);
}

TEST(EmulatorPorts, BadOptionsAreRefusedBeforeAnythingRuns) {
  // A stand-in for the emulator program that would leave a mark if it were started.
  const std::string folder = TestPath("bin");
  WriteFileText(folder + "/quillon-scanner", "#!/bin/sh\ntouch '" + TestPath("started") + "'\n");
  RunCommand("chmod +x '" + folder + "/quillon-scanner'");
  const std::string path = folder + ":" + std::getenv("PATH");
  ::setenv("PATH", path.c_str(), 1);
  WriteFileText(TestPath("WIN.INI"), "[ports]\r\nCOM1=emulator,level=12\r\nLPT1=emulator,porttype=7\r\n");

  SerialRegisters registers;
  registers.ah = 3;
  Int14(registers);
  EXPECT_EQ(registers.ah, line_status::kTimeOut);
  EXPECT_FALSE(PathExists(TestPath("started")));
  // The refused parallel emulator is a port with nothing on its cable.
  EXPECT_EQ(ReadPort(0x379), 0xFF);
}

}  // namespace
