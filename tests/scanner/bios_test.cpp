// The BIOS layer: the serial services over a line, their time-out on the program's clock, the
// BIOS data area, and what WIN.INI's [ports] attaches.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/bios/bios_data_area.h"
#include "platform/bios/io_ports.h"
#include "platform/bios/port_drivers.h"
#include "platform/bios/serial_services.h"
#include "platform/bios/serial_status.h"
#include "platform/bios/termios_line.h"
#include "platform/kernel/clock.h"
#include "tests/scanner/scanner_rig.h"
#include "tests/support/test_files.h"

namespace {

// Exercises the emulated BIOS from the caller's side: Call loads the registers, issues interrupt
// 14h and hands back what it left in them, with function 1 sending a byte, 2 receiving one and 3
// asking for the status. The ScannerTest cases talk to a piped scanner on port 0 and measure time
// on the fixture's clock. The termios cases go below that layer, to a bare settings struct or a
// pseudo-terminal. The remaining cases write a WIN.INI first and then look at what it attaches,
// through the port map, the BIOS data area or the I/O ports. The program's clock and the long-wait
// notice are global, so a test that sets one clears it again.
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
  // Zero is a case of its own: the call must give up at once, not wait for ever. The upper bound
  // below allows only a millisecond beyond the units, so 10 must end between 10 and 10.001
  // seconds.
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
  // An exact comparison: with nothing sent yet, neither data ready nor an error bit may be set.
  EXPECT_EQ(Call(3, 0).ah, line_status::kTransmitterEmpty | line_status::kShiftRegisterEmpty);
  // ESC @ is answered with ACK.
  Call(1, 0, 0x1B);
  EXPECT_EQ(Call(1, 0, '@').ah & line_status::kTimeOut, 0);
  SerialRegisters registers = Call(2, 0);
  EXPECT_EQ(registers.al, 0x06);
  // The answer is a single byte, so once it has been read nothing may be left waiting.
  EXPECT_EQ(registers.ah & line_status::kDataReady, 0);
  // A line error is reported once, with the byte it came with.
  Call(1, 0, 0x18);
  // Injected after the command is sent and before its answer is read, so the error belongs to the
  // ACK. The byte itself still arrives intact, and the status call afterwards shows the error bits
  // cleared.
  Line().InjectErrors(line_status::kFramingError);
  registers = Call(2, 0);
  EXPECT_EQ(registers.al, 0x06);
  EXPECT_EQ(registers.ah & line_status::kErrors, line_status::kFramingError);
  EXPECT_EQ(Call(3, 0).ah & line_status::kErrors, 0);
}

TEST_F(ScannerTest, APortWithNothingAttachedTimesOutAtOnce) {
  // Ports 1 to 3 have a place in the BIOS tables but no line; 4 and 200 lie beyond the four serial
  // ports. Both kinds must answer with the time-out bit alone, and the two calls together must
  // take less than a millisecond instead of sitting out the port's time-out.
  for (int port : {1, 2, 3, 4, 200}) {
    const std::uint64_t start = clock_.NowMicroseconds();
    EXPECT_EQ(Call(2, port).ah, line_status::kTimeOut) << port;
    EXPECT_EQ(Call(3, port).ah, line_status::kTimeOut) << port;
    EXPECT_LT(clock_.NowMicroseconds() - start, 1000u);
  }
}

// A pseudo-terminal pair: the line opens the terminal end; the test looks at its settings
// through a descriptor of its own.
class PseudoTerminal {
 public:
  // The path stays empty if any step fails, which the tests check before using it. O_NOCTTY keeps
  // the terminal from becoming the test's controlling terminal.
  PseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) path_ = ::ptsname(master_);
  }
  // The master stays open as long as the object lives; closing it hangs up the terminal end, so
  // the object must outlast the line opened on its path.
  ~PseudoTerminal() {
    if (master_ >= 0) ::close(master_);
  }
  const std::string& Path() const { return path_; }
  // Settings belong to the terminal device, not to a descriptor, so a second descriptor sees what
  // the line has set.
  termios Settings() const {
    termios settings{};
    const int fd = ::open(path_.c_str(), O_RDWR | O_NOCTTY);
    ::tcgetattr(fd, &settings);
    ::close(fd);
    return settings;
  }

 private:
  int master_ = -1;
  std::string path_;
};

TEST(TermiosLine, APortGeneratesAndChecksTheParityWithTheStopBitsAsSet) {
  struct Case {
    SerialFormat format;
    tcflag_t control;  // of CSIZE, PARENB, PARODD, CSTOPB
    bool checked;      // INPCK
  } cases[] = {
      {{SerialParity::kEven, 1}, CS8 | PARENB, true},
      {{SerialParity::kOdd, 2}, CS8 | PARENB | PARODD | CSTOPB, true},
      {{SerialParity::kNone, 2}, CS8 | CSTOPB, false},
      {{SerialParity::kNone, 1}, CS8, false},
  };
  for (const Case& c : cases) {
    // From 7 data bits, odd parity, two stop bits, parity errors marked: all of that goes.
    termios settings{};
    // Each flag that a format governs starts out set, so a flag that ApplyFormat merely fails to
    // clear is noticed as well as one it fails to set.
    settings.c_cflag = CS7 | PARENB | PARODD | CSTOPB | CLOCAL | CREAD | B9600;
    settings.c_iflag = IGNPAR | PARMRK;
    TermiosLine::ApplyFormat(settings, c.format);
    EXPECT_EQ(settings.c_cflag & (CSIZE | PARENB | PARODD | CSTOPB), c.control)
        << static_cast<int>(c.format.parity);
    // Compares the whole input flag word, which also proves that IGNPAR and PARMRK are gone.
    EXPECT_EQ(settings.c_iflag, c.checked ? INPCK : 0u);
    // The flags and the speed that are no part of the format must survive the change.
    EXPECT_EQ(settings.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
    EXPECT_EQ(cfgetospeed(&settings), static_cast<speed_t>(B9600));
  }
}

TEST(TermiosLine, APseudoTerminalTakesTheStopBitsAndStaysRaw) {
  PseudoTerminal terminal;
  ASSERT_FALSE(terminal.Path().empty());
  std::string error;
  std::unique_ptr<TermiosLine> line = TermiosLine::Open(terminal.Path(), error);
  ASSERT_NE(line, nullptr) << error;
  const termios raw = terminal.Settings();
  const speed_t speed = cfgetospeed(&raw);
  EXPECT_EQ(raw.c_cflag & (CSIZE | PARENB | CSTOPB), static_cast<tcflag_t>(CS8));
  // The formats go from two stop bits to one, back to two and to one again, so CSTOPB has to be
  // cleared as well as set.
  for (const SerialFormat& format :
       {SerialFormat{SerialParity::kEven, 2}, SerialFormat{SerialParity::kOdd, 1},
        SerialFormat{SerialParity::kEven, 2}, SerialFormat{SerialParity::kNone, 1}}) {
    ASSERT_TRUE(line->SetFormat(format, error)) << error;
    const termios now = terminal.Settings();
    // PARENB is expected to be absent even for even and odd parity: a pseudo-terminal does not
    // keep it, and SetFormat must succeed all the same.
    EXPECT_EQ(now.c_cflag & (CSIZE | PARENB | CSTOPB), format.stopBits == 2 ? CS8 | CSTOPB : CS8);
    EXPECT_EQ(cfgetospeed(&now), speed);
    // Still raw: no echo, no line editing, no flow control.
    EXPECT_EQ(now.c_lflag & (ECHO | ICANON), 0u);
    EXPECT_EQ(now.c_iflag & (IXON | IXOFF | INPCK), 0u);
  }
}

TEST(TermiosLine, APortThatCannotBeOpenedNamesItsDeviceAndTheReason) {
  std::string error;
  EXPECT_EQ(TermiosLine::Open(TestPath("ttyNONE"), error), nullptr);
  EXPECT_EQ(error, TestPath("ttyNONE") + ": No such file or directory");
  // A device for a group the program does not run with: the user learns which group to join.
  // Only the superuser can make such a device and then run without the group.
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to hand a device to another group";
  const group* dialout = ::getgrnam("dialout");
  if (!dialout) GTEST_SKIP() << "no group dialout";
  const std::string device = TestPath("ttyGROUP");
  WriteFileText(device, "");
  ASSERT_EQ(::chmod(TestRoot().c_str(), 0711), 0);  // others may reach the device, not list
  ASSERT_EQ(::chown(device.c_str(), 0, dialout->gr_gid), 0);
  // Owner and group may read and write, others nothing, so only membership of the group would let
  // an ordinary user in.
  ASSERT_EQ(::chmod(device.c_str(), 0660), 0);
  int output[2];
  ASSERT_EQ(::pipe(output), 0);
  // The privileges are dropped in a child because a process that has given up the superuser this
  // way cannot take it back, and the tests that follow run in the parent.
  const pid_t child = ::fork();
  if (child == 0) {
    const gid_t nobody = 65534;
    std::string said;
    // The user id goes last: after setuid the process would no longer be allowed to change its
    // groups. If a step fails, the message stays empty and the comparison in the parent fails.
    if (::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0)
      TermiosLine::Open(device, said);
    // The child has its own copy of memory, so the message goes back through the pipe. _exit then
    // ends it without running the exit handlers inherited from the test program.
    ssize_t written = ::write(output[1], said.data(), said.size());
    ::_exit(written < 0 ? 1 : 0);
  }
  ::close(output[1]);
  std::string said;
  char buffer[512];
  // Reading ends at end of file, which comes only once every write end is closed, hence the
  // parent's close of its own copy beforehand.
  for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<std::size_t>(got));
  ::close(output[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(said, device +
                      ": Permission denied (the device is for group dialout, which the program does not run "
                      "with: add the user to dialout and log in again)");
}

TEST(PortMap, ReadsDevicesAndRegisteredDriversFromWinIni) {
  // COM3 shows the trimming: spaces around the driver name and the options go, while the case of
  // the name is kept. Only the first comma separates, so the options stay one string. An empty
  // entry (COM4) and a missing one (LPT2) both mean that nothing is attached.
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
  // The table has one word per port, so the offsets go up by 2. A port without a device holds 0 in
  // its own slot instead of letting later ports move up: LPT3 stays at offset 4.
  EXPECT_EQ(PeekBiosWord(bios_data::kParallelPorts), 0x378);
  EXPECT_EQ(PeekBiosWord(bios_data::kParallelPorts + 2), 0);
  EXPECT_EQ(PeekBiosWord(bios_data::kParallelPorts + 4), 0x3BC);
  EXPECT_EQ(PeekBiosWord(bios_data::kParallelPorts + 6), 0);
  // The emulated LPT1 answers at its base: idle, control as a BIOS leaves it.
  EXPECT_EQ(ReadPort(0x379) & 0x80, 0x80);
  // No port in this WIN.INI has the base 0x278, and an address where nothing answers reads as all
  // ones.
  EXPECT_EQ(ReadPort(0x278), 0xFF);
}

TEST(BiosDataArea, TheTickCounterFollowsTheProgramsClock) {
  SteppingClock clock(0);
  SetProgramClock(&clock);
  const std::uint16_t start = PeekBiosWord(bios_data::kTimerTicks);
  clock.Advance(10'000'000);  // 10 s: 182 ticks
  // The counter runs at about 18.2 ticks a second, so 10 s give 182. The cast back to 16 bits
  // keeps the difference right even if the low word wraps in between.
  EXPECT_EQ(static_cast<std::uint16_t>(PeekBiosWord(bios_data::kTimerTicks) - start), 182);
  // The clock is a local variable, so the program must let go of it before the test returns.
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
  // A refused emulator looks to the caller just like a port with nothing attached: the time-out
  // bit alone.
  EXPECT_EQ(registers.ah, line_status::kTimeOut);
  EXPECT_FALSE(PathExists(TestPath("started")));
  // The refused parallel emulator is a port with nothing on its cable.
  EXPECT_EQ(ReadPort(0x379), 0xFF);
}

int g_longWaits = 0;
void CountLongWait() { ++g_longWaits; }

TEST(TermiosLine, ASilentDeviceIsWaitedForInSlicesThatSayTheyTakeLong) {
  PseudoTerminal terminal;
  ASSERT_FALSE(terminal.Path().empty());
  std::string error;
  std::unique_ptr<TermiosLine> line = TermiosLine::Open(terminal.Path(), error);
  ASSERT_NE(line, nullptr) << error;
  g_longWaits = 0;
  SetLongWaitNotice(CountLongWait);
  std::uint8_t byte = 0;
  const std::uint64_t start = ProgramClock().NowMicroseconds();
  // The second argument is a point in time on the program's clock, not a duration, hence the start
  // added to it.
  EXPECT_FALSE(line->Receive(byte, start + 450'000));
  SetLongWaitNotice(nullptr);
  EXPECT_GE(ProgramClock().NowMicroseconds() - start, 450'000u);
  // A tenth of a second each.
  EXPECT_GE(g_longWaits, 4);
  EXPECT_LE(g_longWaits, 6);
}

}  // namespace
