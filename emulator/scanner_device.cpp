/*
 * Parses the host's bytes with a three-state machine and queues the device's answers in output_. A
 * setting's parameters gather in the newest log entry until FinishSetting applies them to setup_;
 * a scan lives in scanBlocks_ and nextBlock_ and moves on with each ACK through SendNextBlocks.
 * Answers pass through Send, which stamps them from receivedAt_, so Receive records the time
 * before doing anything else. A command that is answered ends the running scan before it can touch
 * setup_, so the settings stay fixed while blocks are being produced.
 */
#include "emulator/scanner_device.h"

#include <algorithm>

#include "emulator/scan_rows.h"

namespace {

constexpr std::uint8_t kUnknownItem = '?';
constexpr int kMaxReportedSide = 0xFFFF;

// Has to be at least 1 for every setting, because Receive tests for completion only after adding a
// byte.
std::size_t ParameterCount(std::uint8_t letter) {
  switch (letter) {
    case norva::kSetResolution:
      return 4;
    case norva::kSetZoom:
      return 2;
    case norva::kSetArea:
      return 8;
    default:
      return 1;
  }
}

// Low byte first: 0x2C, 0x01 is 0x012C = 300. The caller makes sure that at + 1 exists.
std::uint16_t Word(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

void PutWord(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

bool Contains(const std::string& letters, std::uint8_t letter) {
  return letters.find(static_cast<char>(letter)) != std::string::npos;
}

// Pixels of a bed side at an effective resolution of resolution x zoom / 100.
std::uint64_t BedPixels(std::uint16_t bedSide, std::uint16_t dpi, std::uint16_t resolution,
                        std::uint8_t zoom) {
  // Truncates, so a partial pixel at the edge does not count. A side of 2550 at 300 dpi has 2550 x
  // 200 x 50 / 30000 = 850 pixels at resolution 200 and zoom 50. The product can exceed 32 bits,
  // and dpi must not be 0.
  return std::uint64_t{bedSide} * resolution * zoom / (std::uint64_t{dpi} * 100);
}

}  // namespace

// PowerOnSetup reads options_, so options_ has to stay declared before setup_ in the class.
ScannerDevice::ScannerDevice(EmulatorOptions options)
    : options_(std::move(options)), setup_(PowerOnSetup()) {}

// Command and SendParameters share this test, so the parameter report lists exactly the settings
// that the class and level let a host change.
bool ScannerDevice::HasSetting(std::uint8_t letter) const {
  const bool classB = options_.scannerClass == 'B';
  const int level = options_.level;
  switch (letter) {
    case norva::kSetColour:
      return classB && level >= 1;
    case norva::kSetResolution:
    case norva::kSetArea:
      return level >= 1;
    case norva::kSetZoom:
    case norva::kSetBrightness:
    case norva::kSetGamma:
      return level >= 2;
    case norva::kSetDataFormat:
    case norva::kSetHalftoning:
      return level >= 1 && (classB || level >= 2);
    case norva::kSetColourCorrection:
      return classB && level >= 3;
    default:
      return false;
  }
}

// While this is false, lone bytes and command letters are still logged but cause no answer and no
// change of settings.
bool ScannerDevice::Answering() const { return !options_.faults.silent && !options_.faults.stuckBusy; }

void ScannerDevice::Receive(std::uint8_t byte, std::uint64_t nowMicroseconds) {
  receivedAt_ = nowMicroseconds;
  switch (state_) {
    // Handled ahead of the ESC test below, so that a parameter byte equal to ESC counts as data.
    // The last log entry is the one Command added, since nothing else is logged in this state.
    case State::Parameters:
      log_.back().parameters.push_back(byte);
      if (log_.back().parameters.size() == ParameterCount(log_.back().code)) FinishSetting();
      return;
    case State::Escaped:
      // Set before the call, because Command may move on to Parameters and a later assignment
      // would undo that.
      state_ = State::Idle;
      Command(byte);
      return;
    case State::Idle:
      break;
  }
  if (byte == norva::kEsc) {
    state_ = State::Escaped;
    return;
  }
  log_.push_back({byte, false, {}, false});
  if (!Answering()) return;
  if (byte == norva::kAck) {
    // The scan test must come first: SendNextBlocks sends a block before it compares with
    // scanBlocks_.
    log_.back().accepted = scanBlocks_ != 0 && SendNextBlocks();
  } else if (byte == norva::kCan) {
    // The noAck fault holds back only the acknowledgement; the scan and the queue are gone either
    // way. Dropping must precede Send, or the ACK would be dropped too.
    scanBlocks_ = 0;
    DropOutput();
    if (Contains(options_.faults.noAck, norva::kCan)) return;
    Send({norva::kAck});
    log_.back().accepted = true;
  }
}

void ScannerDevice::Command(std::uint8_t letter) {
  log_.push_back({letter, true, {}, false});
  if (!Answering()) return;
  // Only the scan's count is cleared. Blocks already queued still leave ahead of the answer,
  // except on a reset, which empties the queue.
  scanBlocks_ = 0;
  // The reference holds only while nothing below appends to log_, since growth could move the
  // entries.
  bool& accepted = log_.back().accepted;
  switch (letter) {
    case norva::kReset:
      // Unlike CAN, a reset under the noAck fault leaves the settings and the queue as they were;
      // only the scan has ended.
      if (Contains(options_.faults.noAck, letter)) return;
      DropOutput();
      setup_ = PowerOnSetup();
      Send({norva::kAck});
      accepted = true;
      return;
    case norva::kIdentity:
      SendIdentity();
      accepted = true;
      return;
    case norva::kParameters:
      SendParameters();
      accepted = true;
      return;
    case norva::kStart:
      accepted = StartScan();
      return;
    default:
      break;
  }
  // When the noAck fault covers the letter, the device stays idle and silent, so parameter bytes
  // sent anyway are parsed as lone bytes or as ESC.
  if (!HasSetting(letter)) {
    Send({norva::kNak});
  } else if (!Contains(options_.faults.noAck, letter)) {
    Send({norva::kAck});
    state_ = State::Parameters;
  }
}

void ScannerDevice::FinishSetting() {
  state_ = State::Idle;
  ReceivedCommand& entry = log_.back();
  // The refuse fault is tested first, so a refused setting never reaches ApplySetting and the old
  // values stay.
  entry.accepted =
      !Contains(options_.faults.refuse, entry.code) && ApplySetting(entry.code, entry.parameters);
  Send({entry.accepted ? norva::kAck : norva::kNak});
}

// Expects as many bytes in p as ParameterCount gives. Changes go to a copy that is stored only at
// the end, so a listed horizontal resolution with an unlisted vertical one changes neither.
bool ScannerDevice::ApplySetting(std::uint8_t letter, const std::vector<std::uint8_t>& p) {
  DeviceSetup next = setup_;
  switch (letter) {
    case norva::kSetColour:
      if (!ColourAllowed(p[0])) return false;
      next.colour = p[0];
      break;
    case norva::kSetResolution:
      next.resolutionX = Word(p, 0);
      next.resolutionY = Word(p, 2);
      if (!Listed(next.resolutionX) || !Listed(next.resolutionY)) return false;
      break;
    case norva::kSetZoom:
      // Zero is refused before rounding, because StoredZoom would turn it into 100 or 10 for steps
      // 0 and 10.
      if (p[0] == 0 || p[1] == 0) return false;
      next.zoomX = StoredZoom(p[0]);
      next.zoomY = StoredZoom(p[1]);
      break;
    case norva::kSetArea:
      next.offsetX = Word(p, 0);
      next.offsetY = Word(p, 2);
      next.width = Word(p, 4);
      next.height = Word(p, 6);
      // A width divisible by 8 fills whole bytes even at one bit per pixel. The bed test uses the
      // resolution and zoom already in force, so an area that fits only at a higher resolution has
      // to be sent after it.
      if (next.width % 8 != 0 || next.width > norva::kMaxRowPixels || !OnBed(next)) return false;
      break;
    case norva::kSetDataFormat:
      if (p[0] < 1 || p[0] > 8) return false;
      next.dataFormat = p[0];
      break;
    case norva::kSetHalftoning: {
      const bool plain = p[0] == norva::kHalftoneOff || p[0] == norva::kHalftoneTypeA;
      const bool screens = p[0] == norva::kHalftoneTypeB || p[0] == norva::kHalftoneTypeC;
      if (!plain && !(screens && options_.level >= 2)) return false;
      next.halftoning = p[0];
      break;
    }
    case norva::kSetBrightness: {
      // The byte is read as two's complement: 0xFD is -3.
      const auto brightness = static_cast<std::int8_t>(p[0]);
      if (brightness < norva::kBrightnessLowest || brightness > norva::kBrightnessHighest) return false;
      next.brightness = brightness;
      break;
    }
    case norva::kSetGamma:
      if (p[0] != norva::kGammaPrinterA && p[0] != norva::kGammaMonitorA && p[0] != norva::kGammaMonitorB &&
          p[0] != norva::kGammaPrinterB && p[0] != norva::kGammaPrinterC) {
        return false;
      }
      next.gamma = p[0];
      break;
    case norva::kSetColourCorrection:
      if (p[0] != norva::kCorrectionMonitor && p[0] != norva::kCorrectionDotMatrix &&
          p[0] != norva::kCorrectionThermal && p[0] != norva::kCorrectionInkjet) {
        return false;
      }
      next.colourCorrection = p[0];
      break;
    default:
      return false;
  }
  setup_ = next;
  return true;
}

// Class and lowest level are not tested here, as HasSetting has already turned the letter away
// where they do not fit.
bool ScannerDevice::ColourAllowed(std::uint8_t colour) const {
  switch (colour) {
    case norva::kColourGray:
    case norva::kColourPageByPage:
      return true;
    case norva::kColourRed:
    case norva::kColourGreen:
    case norva::kColourBlue:
      return options_.level >= 2;
    case norva::kColourLineByLine:
      return options_.level >= 3;
    default:
      return false;
  }
}

bool ScannerDevice::Listed(std::uint16_t resolution) const {
  return std::find(options_.resolutions.begin(), options_.resolutions.end(), resolution) !=
         options_.resolutions.end();
}

std::uint8_t ScannerDevice::StoredZoom(std::uint8_t zoom) const {
  switch (options_.zoomStep) {
    case 0:
      return 100;
    case 10:
      // 125 becomes 130 and 3 becomes 10. The upper limit matters because 255 rounds to 260, which
      // would wrap to 4 in a byte.
      return static_cast<std::uint8_t>(std::clamp((zoom + 5) / 10 * 10, 10, 250));
    default:
      return zoom;
  }
}

bool ScannerDevice::OnBed(const DeviceSetup& setup) const {
  // Without this test an empty area at offset 0 would pass at resolution 0, since 0 <= 0.
  if (setup.resolutionX == 0 || setup.resolutionY == 0) return false;
  return std::uint64_t{setup.offsetX} + setup.width <=
             BedPixels(options_.bedWidth, options_.bedDpi, setup.resolutionX, setup.zoomX) &&
         std::uint64_t{setup.offsetY} + setup.height <=
             BedPixels(options_.bedHeight, options_.bedDpi, setup.resolutionY, setup.zoomY);
}

// With an empty list the resolution is 0 and so is the area, which makes StartScan answer NAK.
DeviceSetup ScannerDevice::PowerOnSetup() const {
  DeviceSetup setup;
  const auto& list = options_.resolutions;
  const std::uint16_t highest = list.empty() ? 0 : *std::max_element(list.begin(), list.end());
  setup.resolutionX = setup.resolutionY = highest;
  const std::uint64_t width = BedPixels(options_.bedWidth, options_.bedDpi, highest, 100);
  // The cap comes first, then rounding down to a multiple of 8: 2550 bed pixels give 2544, and
  // 5100 give 4096.
  setup.width = static_cast<std::uint16_t>(std::min<std::uint64_t>(width, norva::kMaxRowPixels) / 8 * 8);
  setup.height = static_cast<std::uint16_t>(
      std::min<std::uint64_t>(BedPixels(options_.bedHeight, options_.bedDpi, highest, 100), 0xFFFF));
  return setup;
}

void ScannerDevice::SendIdentity() {
  const ReportFault fault = options_.faults.identity;
  std::vector<std::uint8_t> payload{static_cast<std::uint8_t>(options_.scannerClass),
                                    static_cast<std::uint8_t>('0' + options_.level)};
  if (fault == ReportFault::Garbled) payload.push_back(kUnknownItem);
  std::uint32_t highest = 0;
  for (const std::uint16_t resolution : options_.resolutions) {
    payload.push_back(norva::kItemResolution);
    PutWord(payload, resolution);
    highest = std::max<std::uint32_t>(highest, resolution);
  }
  if (highest == 0) highest = options_.bedDpi;
  if (fault != ReportFault::NoBedSize) {
    const auto side = [&](std::uint16_t bedSide) {
      // Two 16-bit factors fit in 32 bits. The result is capped because the report has 16 bits for
      // it: a side of 40000 at 300 dpi and highest resolution 600 would be 80000 and is reported
      // as 65535.
      return std::min<std::uint32_t>(bedSide * highest / options_.bedDpi, kMaxReportedSide);
    };
    payload.push_back(norva::kItemBedSize);
    PutWord(payload, fault == ReportFault::ZeroWidth ? 0 : side(options_.bedWidth));
    PutWord(payload, side(options_.bedHeight));
  }
  // Taken before the fault changes the payload. Two resolutions make 2 + 6 + 5 = 13 bytes;
  // Truncated still declares 13 but sends 6, while Empty and Short adjust both and stay
  // consistent.
  std::size_t declared = payload.size();
  switch (fault) {
    case ReportFault::Empty:
      declared = 0;
      payload.clear();
      break;
    case ReportFault::Short:
      declared = 1;
      payload.resize(1);
      break;
    case ReportFault::Truncated:
      payload.resize(declared / 2);
      break;
    default:
      break;
  }
  SendReport(norva::kIdentity, std::move(payload), declared);
}

void ScannerDevice::SendParameters() {
  std::vector<std::uint8_t> payload;
  if (!options_.faults.emptyParameters) {
    const DeviceSetup& s = setup_;
    for (const std::uint8_t letter :
         {norva::kSetColour, norva::kSetResolution, norva::kSetZoom, norva::kSetArea, norva::kSetDataFormat,
          norva::kSetHalftoning, norva::kSetBrightness, norva::kSetGamma, norva::kSetColourCorrection}) {
      // Skipped settings leave no gap, so the length varies: class A at level 1 reports only
      // resolution and area, 5 + 9 = 14 bytes.
      if (!HasSetting(letter)) continue;
      payload.push_back(letter);
      switch (letter) {
        case norva::kSetColour:
          payload.push_back(s.colour);
          break;
        case norva::kSetResolution:
          PutWord(payload, s.resolutionX);
          PutWord(payload, s.resolutionY);
          break;
        case norva::kSetZoom:
          payload.push_back(s.zoomX);
          payload.push_back(s.zoomY);
          break;
        case norva::kSetArea:
          for (const std::uint16_t value : {s.offsetX, s.offsetY, s.width, s.height}) PutWord(payload, value);
          break;
        case norva::kSetDataFormat:
          payload.push_back(s.dataFormat);
          break;
        case norva::kSetHalftoning:
          payload.push_back(s.halftoning);
          break;
        case norva::kSetBrightness:
          payload.push_back(static_cast<std::uint8_t>(s.brightness));
          break;
        case norva::kSetGamma:
          payload.push_back(s.gamma);
          break;
        default:
          payload.push_back(s.colourCorrection);
          break;
      }
    }
  }
  // Read before the call, since the order of evaluating arguments is not fixed and the move could
  // empty the vector first.
  const std::size_t length = payload.size();
  SendReport(norva::kParameters, std::move(payload), length);
}

// The declared length is passed apart from the payload so that a fault can make the two differ.
void ScannerDevice::SendReport(std::uint8_t letter, std::vector<std::uint8_t> payload,
                               std::size_t declaredLength) {
  std::vector<std::uint8_t> report{norva::kStx, letter};
  PutWord(report, static_cast<std::uint32_t>(declaredLength));
  report.insert(report.end(), payload.begin(), payload.end());
  Send(report);
}

bool ScannerDevice::StartScan() {
  // A later change of resolution or zoom does not recheck the area, so it is checked here. A width
  // of 2544 accepted at resolution 300 on a bed of 2550 pixels at 300 dpi no longer fits at 150,
  // where only 1275 remain.
  if (!OnBed(setup_) || !Listed(setup_.resolutionX) || !Listed(setup_.resolutionY)) {
    Send({norva::kNak});
    return false;
  }
  // Recorded after the checks, so a refused start leaves no entry.
  scans_.push_back(setup_);
  scanBlocks_ = BlocksPerScan(setup_);
  nextBlock_ = 0;
  // With no blocks SendNextBlocks must not run, as it would still try to send block 0.
  return scanBlocks_ == 0 || SendNextBlocks();
}

// Sends one block per request, or more where a page ends. With colour pages of height 100, the
// request for block 99 moves nextBlock_ to 100, a multiple of the height, so block 100 follows at
// once. Returns whether anything was sent.
bool ScannerDevice::SendNextBlocks() {
  const int stall = options_.faults.stallAtBlock;
  bool sent = false;
  do {
    // The scan stays open at the stalled block, so further ACKs get nothing until the fault is
    // lifted or the scan ends.
    if (stall >= 0 && nextBlock_ >= static_cast<std::uint32_t>(stall)) return sent;
    SendBlock(nextBlock_++);
    sent = true;
    // A page ends: the next page follows on its own.
  } while (setup_.colour == norva::kColourPageByPage && nextBlock_ < scanBlocks_ &&
           nextBlock_ % setup_.height == 0);
  // Clearing the count after the last block is what makes Receive ignore later ACKs.
  if (nextBlock_ == scanBlocks_) scanBlocks_ = 0;
  return sent;
}

void ScannerDevice::SendBlock(std::uint32_t index) {
  static constexpr BedChannel kColourOrder[] = {BedChannel::Green, BedChannel::Red, BedChannel::Blue};
  BedChannel channel = BedChannel::Gray;
  std::uint32_t row = index;
  switch (setup_.colour) {
    case norva::kColourPageByPage:
      // At height 100, index 250 is page 2 (blue), row 50.
      channel = kColourOrder[index / setup_.height];
      row = index % setup_.height;
      break;
    case norva::kColourLineByLine:
      // Index 7 is 7 % 3 = 1 (red) of row 2.
      channel = kColourOrder[index % 3];
      row = index / 3;
      break;
    case norva::kColourRed:
      channel = BedChannel::Red;
      break;
    case norva::kColourGreen:
      channel = BedChannel::Green;
      break;
    case norva::kColourBlue:
      channel = BedChannel::Blue;
      break;
    default:
      break;
  }
  std::vector<std::uint8_t> data = ScanRow(options_, setup_, channel, row);
  const EmulatorFaults& faults = options_.faults;
  const int block = static_cast<int>(index);
  if (faults.length.Hits(block)) {
    // Resized before the length is written, so header and data agree. Added bytes are 0, and the
    // lower limit of 0 keeps a large negative delta from becoming a huge size.
    data.resize(static_cast<std::size_t>(std::max(0, static_cast<int>(data.size()) + faults.lengthDelta)));
  }
  std::uint8_t status = 0;
  if (faults.status6.Hits(block)) status |= norva::kBlockStatusBit6;
  if (faults.status7.Hits(block)) status |= norva::kBlockStatusBit7;
  std::vector<std::uint8_t> bytes{norva::kStx, status};
  PutWord(bytes, static_cast<std::uint32_t>(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  Send(bytes);
}

// All bytes of an answer get the same time, including a page's first block sent along with the
// previous one; spacing them out is left to the transport.
void ScannerDevice::Send(const std::vector<std::uint8_t>& bytes) {
  const std::uint64_t readyAt = receivedAt_ + options_.latencyMicroseconds;
  for (const std::uint8_t byte : bytes) output_.push_back({byte, readyAt});
}

void ScannerDevice::DropOutput() { output_.clear(); }

// Call only while HasOutput() is true; front and pop_front on an empty deque are undefined.
std::uint8_t ScannerDevice::TakeOutput() {
  const std::uint8_t byte = output_.front().byte;
  output_.pop_front();
  return byte;
}

// Also abandons a half-received command. Nothing is answered or logged; only the counter shows the
// reset, and the log and the list of scans are kept.
void ScannerDevice::HardwareReset() {
  state_ = State::Idle;
  scanBlocks_ = 0;
  DropOutput();
  setup_ = PowerOnSetup();
  ++hardwareResets_;
}
