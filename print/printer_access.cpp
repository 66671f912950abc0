/*
 * Finds the default printer, opens DCs on it, runs its driver's setup dialog and carries a print
 * job from start to end. GetPrinterDC fills the shared printer state, whose names PrinterSetup and
 * the watch box then use. InitPrinting sets up the shared job state, PrintingFailed marks it, and
 * TermPrinting reads it to choose between ENDDOC and ABORTDOC. While the job runs, the abort
 * procedure pumps messages so that a click on cancel can be noticed.
 */
#include "print/printer_access.h"

#include <cstring>

#include "base/pump_messages.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/debug_print.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/module.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/text.h"
#include "platform/printer/device_mode.h"
#include "platform/user/desktop.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_items.h"
#include "platform/user/message_box.h"
#include "print/pdf_to_device.h"
#include "resources/print_ids.h"
#include "resources/program_text.h"
#include "resources/shell_ids.h"
#include "shell/document_state.h"
#include "shell/message_boxes.h"
#include "shell/shell_state.h"
#include "shell/watch_box.h"

namespace {

constexpr int kDeviceLength = 128;

// There is one such state, so one job at a time; InitPrinting resets the flags for each new job.
struct JobState {
  HWND owner = nullptr;
  bool error = false;   // the job could not be started
  bool failed = false;  // the page did not get out whole
  ABORTPROC abortProc = nullptr;
};

JobState& Job() {
  static JobState job;
  return job;
}

// The printer name a device mode belongs to: its first field.
std::string_view DevModePrinter(const DEVMODE& mode) {
  // A name that fills the whole field has no terminating zero, so the field's size bounds the
  // search.
  return std::string_view(mode.dmDeviceName, strnlen(mode.dmDeviceName, sizeof(mode.dmDeviceName)));
}

void FreeDevMode(PrinterState& p) {
  // LocalFree returns null on success, so the assignment also clears the handle.
  if (p.PrinterDevMode) p.PrinterDevMode = LocalFree(p.PrinterDevMode);
}

// "Laser,PSCRIPT,LPT1:" gives the printer "Laser", the driver "PSCRIPT" and the port "LPT1:".
// Fewer than two commas, or an empty driver or port, give false; an empty printer name passes.
bool SplitDevice(PrinterState& p) {
  const auto first = p.device.find(',');
  if (first == std::string::npos) return false;
  const auto second = p.device.find(',', first + 1);
  if (second == std::string::npos) return false;
  p.printerName = p.device.substr(0, first);
  p.driverName = p.device.substr(first + 1, second - first - 1);
  p.port = p.device.substr(second + 1);
  return !p.driverName.empty() && !p.port.empty();
}

bool DriverHasSetup(const std::string& driver) {
  // GetModuleHandle adds no reference, so a driver already loaded is not freed here; only the
  // LoadLibrary below needs its FreeLibrary.
  if (HINSTANCE loaded = GetModuleHandle(driver))
    return GetProcAddress(loaded, kExtDeviceModeEntry) != nullptr;
  HINSTANCE library = LoadLibrary(driver + ".drv");
  if (!library) return false;
  const bool found = GetProcAddress(library, kExtDeviceModeEntry) != nullptr;
  FreeLibrary(library);
  return found;
}

void FreeAbortProc(JobState& job) {
  FreeProcInstance(job.abortProc);
  job.abortProc = nullptr;
}

}  // namespace

PrinterState& Printer() {
  static PrinterState printer;
  return printer;
}

HDC GetPrinterDC() {
  PrinterState& p = Printer();
  // Cleared first, so that a failed query leaves no abilities of an earlier printer behind.
  p.canDoBitmaps = false;
  p.hasSetup = false;
  GetProfileString("windows", "device", "", p.device, kDeviceLength);
  if (p.device.empty() || !SplitDevice(p)) {
    p.device.clear();
    return nullptr;
  }
  // A device mode holds data private to its driver, so it must go before CreateDC when its name
  // differs from the printer now chosen.
  if (p.PrinterDevMode) {
    const auto* mode = static_cast<const DEVMODE*>(LocalLock(p.PrinterDevMode));
    const bool other = lstrcmp(DevModePrinter(*mode), p.printerName) != 0;
    LocalUnlock(p.PrinterDevMode);
    if (other) FreeDevMode(p);
  }
  DebugPrint("GetPrinterDC Printer=%s Driver=%s Port=%s\n", p.printerName, p.driverName, p.port);
  // Stays locked across CreateDC, which reads it; null lets the driver use its own defaults.
  const void* mode = p.PrinterDevMode ? LocalLock(p.PrinterDevMode) : nullptr;
  HDC dc = CreateDC(p.driverName, p.printerName, p.port, mode);
  if (p.PrinterDevMode) LocalUnlock(p.PrinterDevMode);
  if (!dc) return nullptr;
  p.canDoBitmaps = (GetDeviceCaps(dc, RASTERCAPS) & RC_BITBLT) != 0;
  p.hasSetup = DriverHasSetup(p.driverName);
  DebugPrint("GetPrinterDC Bitmaps=%d Setup=%d\n", p.canDoBitmaps ? 1 : 0, p.hasSetup ? 1 : 0);
  return dc;
}

// Works with the names in the printer state, so GetPrinterDC must have filled them before.
BOOL PrinterSetup(HWND owner) {
  PrinterState& p = Printer();
  HINSTANCE library = LoadLibrary(p.driverName + ".drv");
  if (!library) return FALSE;
  const auto extDeviceMode =
      reinterpret_cast<EXTDEVICEMODEPROC>(GetProcAddress(library, kExtDeviceModeEntry));
  if (!extDeviceMode) {
    FreeLibrary(library);
    return FALSE;
  }
  // DM_MODIFY makes the driver start from the kept device mode passed as input; without one, the
  // dialog starts from the driver's current settings.
  const WORD mode = p.PrinterDevMode ? (DM_COPY | DM_PROMPT | DM_MODIFY) : (DM_COPY | DM_PROMPT);
  // Mode 0 only asks for the size in bytes. It includes the driver's private data, so
  // sizeof(DEVMODE) would be too small for the block.
  const int size =
      extDeviceMode(owner, library, nullptr, p.printerName.c_str(), p.port.c_str(), nullptr, nullptr, 0);
  int result = IDCANCEL;
  HLOCAL block = size > 0 ? LocalAlloc(LHND, static_cast<UINT>(size)) : nullptr;
  if (block) {
    auto* output = static_cast<DEVMODE*>(LocalLock(block));
    const auto* input = p.PrinterDevMode ? static_cast<const DEVMODE*>(LocalLock(p.PrinterDevMode)) : nullptr;
    result =
        extDeviceMode(owner, library, output, p.printerName.c_str(), p.port.c_str(), input, nullptr, mode);
    if (input) LocalUnlock(p.PrinterDevMode);
    LocalUnlock(block);
    if (result == IDOK) {
      // The old device mode was the dialog's input and is freed only now, after a confirmed
      // result; the printer state then owns the new block.
      FreeDevMode(p);
      p.PrinterDevMode = block;
    } else {
      LocalFree(block);
    }
  }
  FreeLibrary(library);
  // The menu offered the setup, so a printer that stopped answering since is a failure to tell,
  // in the words "Start" uses for it; a cancelled dialog is not.
  if (result < 0) ShowMessage(owner, kPrinterInitFailedText);
  return result == IDOK ? TRUE : FALSE;
}

BOOL InitPrinting(HDC dc, HWND owner, HINSTANCE instance, std::string_view documentName) {
  JobState& job = Job();
  DebugPrint("InitPrinting %s\n", std::string(documentName));
  job.owner = owner;
  job.error = false;
  job.failed = false;
  job.abortProc = MakeProcInstance(PRINTABORTPROC, instance);
  const std::string name(documentName);
  // The abort procedure goes in before STARTDOC so that it covers the whole job. SETABORTPROC
  // takes the address of the procedure pointer, and when it is refused, STARTDOC is not sent.
  if (Escape(dc, SETABORTPROC, 0, &job.abortProc, nullptr) > 0 &&
      Escape(dc, STARTDOC, static_cast<int>(name.size()), name.c_str(), nullptr) > 0) {
    // Without a desktop (the command-line tool) there is no watch box to show, and the job runs
    // until it is done.
    if (!OpenWatchBox(owner, kPrinterOperationText) && DesktopIsOpen()) {
      // The document has already been started here, so it must be aborted before leaving. After
      // FALSE the caller must not call TermPrinting, as the abort procedure is already freed.
      Escape(dc, ABORTDOC, 0, nullptr, nullptr);
      FreeAbortProc(job);
      return FALSE;
    }
    if (HWND box = WatchBoxWindow()) {
      SetDlgItemText(box, kWatchLine1, ProgramText(kOutputToText, 127));
      SetDlgItemText(box, kWatchLine2, Printer().printerName);
      SetDlgItemText(box, kWatchLine3, ProgramText(kPleaseWaitText, 127));
    }
    // Lets the new watch box paint before the drawing begins.
    PumpMessages();
    return TRUE;
  }
  job.error = true;
  FreeAbortProc(job);
  ShowMessage(owner, kPrinterInitFailedText);
  return FALSE;
}

void PrintingFailed() { Job().failed = true; }

BOOL PrintingCancelled() { return WatchCancelled(); }

BOOL TermPrinting(HDC dc) {
  JobState& job = Job();
  // Taken once, before the watch box closes, so that the escape, the message and the return value
  // all follow the same answer.
  const bool cancelled = PrintingCancelled() != 0;
  DebugPrint("TermPrinting, Error=%d, Abort=%d\n", job.error ? 1 : 0, cancelled ? 1 : 0);
  // A job the user cancelled or whose page broke off is given up, never ended as if printed.
  if (cancelled || job.failed) {
    Escape(dc, ABORTDOC, 0, nullptr, nullptr);
  } else if (!job.error && Escape(dc, ENDDOC, 0, nullptr, nullptr) < 0) {
    // A refused ENDDOC counts as a failed page, so it too leads to message 446 and FALSE.
    job.failed = true;
  }
  CloseWatchBox(job.owner);
  FreeAbortProc(job);
  if (job.failed && !cancelled) ShowMessage(job.owner, kPrintFailedText);
  return !cancelled && !job.failed ? TRUE : FALSE;
}

BOOL PRINTABORTPROC(HDC /*dc*/, int /*code*/) {
  // The pump comes first: it delivers the click that sets the cancel flag, so the next line sees
  // it at once. Returning FALSE tells GDI to stop the job.
  PumpMessages();
  return PrintingCancelled() ? FALSE : TRUE;
}

BOOL PrintDIB(HWND /*owner*/, HDC dc, int left, int top, int width, int height) {
  DebugPrint("PrintDIB ...\n");
  PDFImage& image = Document().image;
  if (image.state != kPDFComplete) return FALSE;
  // COLORONCOLOR drops surplus lines when shrinking instead of combining them with AND or OR,
  // which would distort colours. The DC belongs to the caller, so its mode is put back afterwards.
  const int previous = SetStretchBltMode(dc, COLORONCOLOR);
  const int drawn = PDFToDevice(dc, left, top, width, height, image, 0, 0, image.width, image.height);
  SetStretchBltMode(dc, previous);
  return drawn ? TRUE : FALSE;
}
