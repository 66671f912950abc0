/*
 * Requests the scanner's identity and settings reports and turns their lettered items into record
 * fields. A request sends ESC and a letter, drops two bytes and takes the payload length; from
 * then on a Payload counts down the bytes read, and ReadItem asks a size function how many data
 * bytes follow a letter. ScanGetIdentity ends with ScanProbeZoom, which needs the level already
 * stored and, from level 2 on, reads the settings report twice into the shared CurrentSetup. All
 * bytes pass through the link routines, so a transport must have filled the slots first.
 */
#include "scanner/scan_reports.h"

#include "platform/kernel/debug_print.h"
#include "scanner/scan_commands.h"
#include "scanner/scan_link.h"
#include "scanner/scanner_state.h"

namespace {

constexpr BYTE kProbeZoom = 101;
constexpr BYTE kNeutralZoom = 100;

// The payload of a report, read no further than its length.
class Payload {
 public:
  explicit Payload(WORD length) : left_(length) {}

  bool Empty() const { return left_ == 0; }
  bool Fits(int bytes) const { return bytes <= left_; }
  // Does not check the count itself. Callers test Empty or Fits first, because left_ is unsigned
  // and would wrap from 0 to 65535.
  BOOL Read(BYTE* bytes, int count) {
    for (int i = 0; i < count; ++i, --left_)
      if (!ScanReadByte(bytes + i)) return FALSE;
    return TRUE;
  }
  // Reads what is left, so that nothing of the report stays on the link.
  BOOL Skip() {
    BYTE byte = 0;
    while (left_ > 0)
      if (!Read(&byte, 1)) return FALSE;
    return TRUE;
  }

 private:
  WORD left_;
};

// Low byte first: the bytes 2C 01 give 0x012C, which is 300.
WORD WordAt(const BYTE* data) { return static_cast<WORD>(data[0] | data[1] << 8); }

// ESC and the letter, the two skipped bytes and the payload length.
BOOL RequestReport(BYTE letter, WORD* length) {
  BYTE skipped[2];
  return ScanWriteByte(link_byte::kEsc) && ScanWriteByte(letter) && ScanReadByte(&skipped[0]) &&
         ScanReadByte(&skipped[1]) && ScanReadWord(length);
}

// The data bytes that follow an item's letter; 0 for letters of no known item.
int IdentityItemSize(BYTE letter) {
  switch (letter) {
    case 'A':
      return 4;
    case 'R':
      return 2;
    default:
      return 0;
  }
}

// The sizes must agree with what StoreParameter takes from the data: four words for 'A', two words
// for 'R', two bytes for 'H'. The largest, 8, is also the size of the data buffer in
// ScanGetParameters, just as 4 is for the identity items; ReadItem has no other bound on what it
// writes there.
int ParameterItemSize(BYTE letter) {
  switch (letter) {
    case 'A':
      return 8;
    case 'R':
      return 4;
    case 'H':
      return 2;
    case 'B':
    case 'C':
    case 'D':
    case 'L':
    case 'M':
    case 'Z':
      return 1;
    default:
      return 0;
  }
}

// Reads the next item's letter and data; false (with the rest of the payload read off the link)
// when the item does not fit or a byte does not come.
BOOL ReadItem(Payload& payload, int (*sizeOf)(BYTE), BYTE* letter, BYTE* data) {
  if (!payload.Read(letter, 1)) return FALSE;
  const int size = sizeOf(*letter);
  if (!payload.Fits(size)) {
    // The letter is already consumed, so this takes what follows it: an identity 'A' needs 4
    // bytes, and with 3 left those 3 are read off and the report fails.
    payload.Skip();
    return FALSE;
  }
  return payload.Read(data, size);
}

void AddResolution(ScannerIdentity& identity, WORD resolution) {
  // Returning here also keeps a dropped resolution out of the minimum and maximum.
  if (identity.resolutionCount >= kMaxResolutions || resolution == 0) return;
  identity.resolutions[identity.resolutionCount++] = resolution;
  if (resolution < identity.minimumResolution) identity.minimumResolution = resolution;
  if (resolution > identity.maximumResolution) identity.maximumResolution = resolution;
}

void StoreParameter(ScannerSetup& setup, BYTE letter, const BYTE* data) {
  switch (letter) {
    case 'A':
      setup.offsetX = static_cast<SHORT>(WordAt(data));
      setup.offsetY = static_cast<SHORT>(WordAt(data + 2));
      setup.width = static_cast<SHORT>(WordAt(data + 4));
      setup.height = static_cast<SHORT>(WordAt(data + 6));
      break;
    case 'R':
      setup.resolutionX = WordAt(data);
      setup.resolutionY = WordAt(data + 2);
      break;
    case 'H':
      setup.zoomX = data[0];
      setup.zoomY = data[1];
      break;
    case 'B':
      setup.halftoning = data[0];
      break;
    case 'C':
      setup.colour = data[0];
      break;
    case 'D':
      setup.dataFormat = data[0];
      break;
    case 'L':
      setup.brightness = static_cast<std::int8_t>(data[0]);
      break;
    case 'M':
      setup.colourCorrection = data[0];
      break;
    case 'Z':
      setup.gamma = data[0];
      break;
  }
}

}  // namespace

BOOL ScanGetIdentity(ScannerIdentity& identity) {
  DebugPrint("ScanGetIdentity ...\n");
  WORD length = 0;
  if (!RequestReport('I', &length)) return FALSE;
  Payload payload(length);
  if (payload.Fits(2)) {
    BYTE classAndLevel[2];
    if (!payload.Read(classAndLevel, 2)) return FALSE;
    identity.classB = classAndLevel[0] == 'B';
    const BYTE level = classAndLevel[1];
    identity.level = static_cast<std::uint8_t>(level >= '0' && level <= '9' ? level - '0' : 0);
  }
  // Clears what an earlier identification left, since the items below add to the list. The minimum
  // starts high so that the first resolution below it takes its place.
  identity.resolutionCount = 0;
  identity.minimumResolution = 0x7FFF;
  identity.maximumResolution = 0;
  identity.maximumWidth = 0;
  identity.maximumHeight = 0;
  // Fewer than two bytes carry no class and level: the report says nothing usable.
  if (!payload.Fits(2) && !payload.Skip()) return FALSE;
  while (!payload.Empty()) {
    BYTE letter = 0, data[4];
    if (!ReadItem(payload, IdentityItemSize, &letter, data)) return FALSE;
    if (letter == 'A') {
      identity.maximumWidth = WordAt(data);
      identity.maximumHeight = WordAt(data + 2);
    } else if (letter == 'R') {
      AddResolution(identity, WordAt(data));
    }
  }
  // Comes after the class and level are stored, because the level decides whether a zoom is tried
  // at all. A failed probe fails the whole identity.
  if (!ScanProbeZoom(identity)) return FALSE;
  return identity.resolutionCount > 0 && identity.maximumWidth != 0 && identity.maximumHeight != 0;
}

BOOL ScanGetParameters(ScannerSetup& setup) {
  DebugPrint("ScanGetParameters ...\n");
  WORD length = 0;
  if (!RequestReport('S', &length)) return FALSE;
  Payload payload(length);
  while (!payload.Empty()) {
    BYTE letter = 0, data[8];
    if (!ReadItem(payload, ParameterItemSize, &letter, data)) return FALSE;
    StoreParameter(setup, letter, data);
  }
  return TRUE;
}

BOOL ScanProbeZoom(ScannerIdentity& identity) {
  identity.zoomStep = 0;
  if (identity.level < 2) return TRUE;
  ScannerSetup& current = CurrentSetup();
  if (!ScanGetParameters(current)) return FALSE;
  // current refers to the shared record, which the next ScanGetParameters overwrites, so the zoom
  // to restore is copied out first.
  const BYTE keptX = current.zoomX, keptY = current.zoomY;
  if (!ScanSetZoom(kProbeZoom, kNeutralZoom) || !ScanGetParameters(current)) return FALSE;
  // A scanner that works in steps of 10 cannot hold 101, so any other value read back means the
  // coarse step.
  identity.zoomStep = current.zoomX == kProbeZoom ? 1 : 10;
  return ScanSetZoom(keptX, keptY);
}
