// What the emulated scanner is and how it misbehaves, from one options text. The same text
// configures the byte pipe, the pseudo-terminal program quillon-scanner and the parallel-port
// model; it is what follows "emulator," in a [ports] entry of WIN.INI (COM1=emulator,<options>).
//
// Options are separated by commas; each is name=value, names ignore letter case, an option given
// twice takes its last value, and empty items are skipped. The defaults make a B3 scanner:
//
//   class=A|B            scanner class letter of the identity report (B)
//   level=0..9           level digit of the identity report (3); the program accepts 1 to 3 (A: 1
//                        to 2), treats a higher one as 3, and refuses 0
//   zoom=0|1|10          zoom step: 0 keeps every zoom at 100 %, 10 rounds each zoom to the
//                        nearest multiple of 10 (at least 10), 1 takes it as sent (1)
//   dpi=N                resolution at which the bed is measured and the chart is drawn (400)
//   bed=WxH              bed size in pixels at dpi (3424x4640); not with image=
//   resolutions=R:R:...  the listed resolutions in report order (50:75:100:150:200:300:400); may
//                        be empty or longer than the 32 that a host keeps
//   image=FILE           a PGM or PPM file on the bed in place of the chart; its size is the bed's
//   baud=N               line rate of the serial links, 10 bit times per byte (9600)
//   latency_us=N         time from the end of a command to the first byte of its answer (1000)
//   fault=KIND           a misbehaviour; may be given many times:
//     silent             answers nothing at all (the parallel handshake still takes bytes)
//     busy               the parallel busy line is stuck at busy; a serial device says nothing
//     stall@N            sends the blocks of a scan before block N (from 0), then no more of it
//     noack[:WHAT]       leaves a command unanswered: WHAT is a setting letter (C R H A D B L Z M),
//                        reset (ESC @) or abort (CAN); without WHAT all of them
//     refuse:L           answers the parameters of setting L with NAK in place of the second ACK
//     length:D[@N]       declares and sends D more bytes (D from -4096 to 4096, not 0) in every
//                        block, or in block N only
//     status6[@N]        sets bit 6 of the status byte of every block, or of block N only
//     status7[@N]        the same with bit 7
//     report:KIND        an odd identity report: empty (length 0), short (length 1: the class letter
//                        only), nobedsize (no 'A' item), zerowidth ('A' with width 0), truncated
//                        (stops after half of its payload), garbled (an unknown item letter '?'
//                        right after the level digit)
//     params:empty       the parameter report (ESC S) has length 0
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "emulator/bed_image.h"

enum class ReportFault { None, Empty, Short, NoBedSize, ZeroWidth, Truncated, Garbled };

// Which data blocks of a scan a fault hits.
struct BlockFault {
  bool on = false;
  int block = -1;  // -1: every block; otherwise only this one (counted from 0 over the whole scan)

  bool Hits(int index) const { return on && (block < 0 || block == index); }
};

struct EmulatorFaults {
  bool silent = false;
  bool stuckBusy = false;
  int stallAtBlock = -1;  // -1: no stall
  // Commands left unanswered: setting letters, norva::kReset for ESC @ and norva::kCan for CAN.
  std::string noAck;
  std::string refuse;  // setting letters whose parameters get NAK
  BlockFault status6;
  BlockFault status7;
  BlockFault length;
  int lengthDelta = 0;
  ReportFault identity = ReportFault::None;
  bool emptyParameters = false;
};

struct EmulatorOptions {
  char scannerClass = 'B';
  int level = 3;
  int zoomStep = 1;
  std::uint16_t bedDpi = 400;
  std::uint16_t bedWidth = 3424;
  std::uint16_t bedHeight = 4640;
  std::vector<std::uint16_t> resolutions{50, 75, 100, 150, 200, 300, 400};
  std::shared_ptr<const BedImage> image;  // nullptr: the test chart
  std::uint32_t baud = 9600;
  std::uint32_t latencyMicroseconds = 1000;
  EmulatorFaults faults;
};

// The options, or the reason the text was refused ("emulator: ...", naming the option at fault).
struct EmulatorOptionsResult {
  EmulatorOptions options;
  std::string error;  // empty when the text was good

  explicit operator bool() const { return error.empty(); }
};

EmulatorOptionsResult ParseEmulatorOptions(std::string_view text);
