/*
 * Identifies the scanner, then fits the settings, with ClampResolution first so that
 * ConstrainFullArea works at the new resolution.
 */
#include "scan/identify_for_dialog.h"

#include "scan/scan_area.h"
#include "scan/scanner_limits.h"
#include "scanner/scan_connect.h"
#include "scanner/scan_watch.h"
#include "shell/watch_box.h"

BOOL IdentifyForDialog() {
  if (!ScanConnect(TRUE, FALSE)) return FALSE;
  CloseWatchBox(ScanOwner());
  ResetQuickArea();
  ClampResolution();
  ConstrainFullArea();
  AdaptToScanner();
  return TRUE;
}
