// Printer device contexts. CreateDC loads the printer's driver (the library "<driver>.DRV") and
// asks its page-device entry for the device and its capabilities; Escape runs the print job
// through that device: an abort procedure, the document, the part of the page that will be drawn,
// the pages, and the end or the abandonment of the job.
#pragma once

#include <memory>
#include <string_view>

#include "platform/gdi/device_caps.h"
#include "platform/gdi/page_device.h"
#include "platform/kernel/win_types.h"

// Escapes. SETABORTPROC: in points to an ABORTPROC. STARTDOC: in holds the document name, count
// its length in bytes. SET_BOUNDS: in points to the RECT, in device pixels, outside which this
// page draws nothing. NEWFRAME ends the page and sends it; ENDDOC ends the job; ABORTDOC gives
// it up.
constexpr int NEWFRAME = 1;
constexpr int ABORTDOC = 2;
constexpr int SETABORTPROC = 9;
constexpr int STARTDOC = 10;
constexpr int ENDDOC = 11;
constexpr int SET_BOUNDS = 4109;

// Results of the escapes below 0.
constexpr int SP_ERROR = -1;
constexpr int SP_APPABORT = -2;
constexpr int SP_USERABORT = -3;
constexpr int SP_OUTOFDISK = -4;
constexpr int SP_OUTOFMEMORY = -5;

// The program's abort procedure, called while a page goes out: FALSE gives the job up.
using ABORTPROC = BOOL (*)(HDC dc, int code);

// The entry a printer driver exports under kPageDeviceEntry: the device for a printer and port
// with the device mode (nullptr for the driver's defaults), and its capabilities; nullptr when
// the printer cannot be opened.
using PageDeviceEntry = std::unique_ptr<PageDevice> (*)(HINSTANCE driver, std::string_view device,
                                                        std::string_view port, const void* deviceMode,
                                                        DeviceCaps& caps);
constexpr const char* kPageDeviceEntry = "PAGEDEVICE";

// A DC on the printer; nullptr when no driver of that name is known or the driver cannot open
// the printer.
HDC CreateDC(std::string_view driver, std::string_view device, std::string_view port, const void* deviceMode);
// The device's answer; 0 without a printer DC.
int Escape(HDC dc, int escape, int count, const void* in, void* out);
