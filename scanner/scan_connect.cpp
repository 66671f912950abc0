/*
 * Opens, checks and closes the link to the scanner for a device number that selects the serial or
 * the parallel transport. Unless an open connection may be reused, ScanConnect drops one to a
 * different device, has ScanOpen bring up the transport and read the scanner's reports, then
 * judges the reported identity. The functions share the Connection() record: ScanClose picks the
 * transport to shut from it, so the old device number has to stay there until the close is done.
 */
#include "scanner/scan_connect.h"

#include "resources/scanner_ids.h"
#include "scanner/connection_settings.h"
#include "scanner/parallel_transport.h"
#include "scanner/scan_reports.h"
#include "scanner/scan_watch.h"
#include "scanner/scanner_state.h"
#include "scanner/serial_transport.h"
#include "shell/message_boxes.h"
#include "shell/watch_box.h"

namespace {

constexpr int kHighestLevel = 3;
constexpr int kHighestLevelA = 2;

bool Serial(int device) { return device >= 1 && device <= 4; }
bool Parallel(int device) { return device >= 5 && device <= 8; }

// Refuses the connection after closing the watch box.
BOOL Refuse(UINT message) {
  CloseWatchBox(ScanOwner());
  ShowMessage(ScanOwner(), message);
  return FALSE;
}

}  // namespace

BOOL ScanOpen(int device, int portType) {
  BOOL opened = FALSE;
  if (Serial(device))
    opened = InitSerial(device);
  else if (Parallel(device))
    opened = InitParallel(device, portType);

  ScannerIdentity& identity = ProgramIdentity();
  identity.resolutionCount = 0;
  identity.maximumWidth = 0;
  identity.maximumHeight = 0;
  identity.classB = 0;
  identity.level = 0;
  CurrentSetup() = ScannerSetup{};

  // The chain stops at the first failure, so no report is requested over a transport that did not
  // open, device 0 included.
  BOOL result = opened && ScanGetIdentity(identity) && ScanGetParameters(CurrentSetup());
  ScanConnection& connection = Connection();
  // After a failed open the record keeps the earlier device; device 0 is stored although result is
  // FALSE, as it stands for no device.
  if (result || device == 0) connection.device = device;
  if (result && Parallel(device)) connection.portType = portType;
  return result;
}

void ScanClose() {
  ScanConnection& connection = Connection();
  if (Serial(connection.device))
    ExitSerial();
  else if (Parallel(connection.device))
    ExitParallel();
  else
    connection.device = 0;
}

BOOL ScanConnect(BOOL identifyOnly, BOOL reuse) {
  const ConnectionSettings& settings = ProgramConnectionSettings();
  const int device = settings.ScanDevice;
  ScanConnection& connection = Connection();
  const HWND owner = ScanOwner();

  if (device == 0) {
    ShowMessage(owner, kNoScannerPortText);
  } else {
    OpenWatchBox(owner, kScannerOperationText);
    if (identifyOnly) {
      ShowWatchText(kIdentifyingText);
    } else {
      if (!reuse) ShowWatchText(kInitialisingText);
      ResetProgressFormat();
      if (reuse && connection.linkOpened && connection.scannerIdentified) return TRUE;
    }
  }

  // Another device was chosen since the scanner was identified: close the old connection.
  if (connection.scannerIdentified && connection.device != 0 && connection.device != device) {
    ScanClose();
    connection.device = 0;
    connection.scannerIdentified = false;
  }
  // Tested this late so that choosing no device still closes the old connection first.
  if (device == 0) return FALSE;

  if (!ScanOpen(device, settings.ScanDeviceType)) return Refuse(kScannerInitFailedText);
  connection.linkOpened = true;
  connection.device = device;

  ScannerIdentity& identity = ProgramIdentity();
  if (!ScanGetIdentity(identity)) return Refuse(kScannerIdentityFailedText);
  if (identity.level == 0) return Refuse(kNotNorvaScannerText);
  if ((!identity.classB && identity.level > kHighestLevelA) || identity.level > kHighestLevel) {
    CloseWatchBox(owner);
    // Shown before the level is lowered: a class B scanner reporting level 5 is announced as 5 and
    // then treated as level 3.
    ShowMessage(owner, kNewerScannerText, ClassLetter(identity), static_cast<int>(identity.level));
    identity.level = kHighestLevel;
  }
  connection.scannerIdentified = true;
  return TRUE;
}
