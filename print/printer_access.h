// The default printer and the print job. The printer is the one WIN.INI's [windows] device= names
// ("printer,driver,port"; on Linux the print system's default where WIN.INI names none). Each
// query opens a DC on it and notes whether it takes bitmaps and whether its driver has a setup
// dialog; the device mode that dialog returned is kept for as long as the printer stays the same.
// A job runs from InitPrinting to TermPrinting within one command, with the watch box shown and
// an abort procedure that lets other work run while the page goes out.
#pragma once

#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"

struct PrinterState {
  std::string device;  // the device string, at most 127 characters; empty when it named no printer
  std::string printerName;
  std::string driverName;
  std::string port;  // the rest after the second comma, commas and all
  bool canDoBitmaps = false;
  bool hasSetup = false;
  HLOCAL PrinterDevMode = nullptr;  // the device mode of the last confirmed setup, or none
};

PrinterState& Printer();

// A DC on the default printer, or nullptr when there is none or it cannot be opened. Rebuilds the
// printer state; a device mode of another printer is let go.
HDC GetPrinterDC();
// The driver's setup dialog on the default printer; TRUE when the user confirmed it, and the
// device mode it returned is kept. FALSE leaves the kept one as it was; when the printer cannot
// be asked, after message 445.
BOOL PrinterSetup(HWND owner);

// Starts a job on dc named documentName: the abort procedure, the document, and the watch box
// ("Drucker Operation", owned by owner). FALSE, after message 445, when the printer refused.
BOOL InitPrinting(HDC dc, HWND owner, HINSTANCE instance, std::string_view documentName);
// Notes that the job's page did not get out whole: the printer broke it off (NEWFRAME failed), or
// it could not be drawn. TermPrinting then gives the job up.
void PrintingFailed();
// Ends the job: sends it when it went well, gives it up when the user cancelled or the page
// failed (with message 446 unless the user cancelled), and closes the watch box. TRUE when the
// printer took the job.
BOOL TermPrinting(HDC dc);
// The abort procedure: lets other work run; FALSE once "Abbruch" was pressed in the watch box.
BOOL PRINTABORTPROC(HDC dc, int code);
// Whether the user cancelled the job in the watch box.
BOOL PrintingCancelled();

// Draws the whole document image into the device rectangle (stretch mode COLORONCOLOR while it
// draws). FALSE when it could not be drawn.
BOOL PrintDIB(HWND owner, HDC dc, int left, int top, int width, int height);
