// The device mode of the platform's printer drivers and the driver's entry that fills it. A
// device mode names the printer it belongs to first, then the page setup: media, resolution and
// colour mode. The program keeps it as the driver hands it out and gives it back to CreateDC and
// ExtDeviceMode; the driver checks every value against what the printer says it takes.
#pragma once

#include "platform/kernel/win_types.h"

constexpr int CCHDEVICENAME = 128;
constexpr int CCHMEDIANAME = 64;

// dmColor.
constexpr SHORT DMCOLOR_MONOCHROME = 1;  // black only
constexpr SHORT DMCOLOR_COLOR = 2;
constexpr SHORT DMCOLOR_GRAY = 3;

struct DEVMODE {
  char dmDeviceName[CCHDEVICENAME];  // the printer, as the device string names it
  WORD dmSize;                       // bytes of this record
  char dmMediaName[CCHMEDIANAME];    // PWG media name, "iso_a4_210x297mm"
  SHORT dmXResolution;               // dots per inch
  SHORT dmYResolution;
  SHORT dmColor;
};

// ExtDeviceMode's modes: 0 asks for the size of the device mode.
constexpr WORD DM_COPY = 2;    // write the resulting mode into the output block
constexpr WORD DM_PROMPT = 4;  // show the setup dialog
constexpr WORD DM_MODIFY = 8;  // start from the input block

// The driver's export kExtDeviceModeEntry. With DM_MODIFY the setup starts from input (values the
// printer does not take fall back to its defaults), else from the printer's defaults; DM_PROMPT
// lets the user change it in the driver's dialog (owned by owner); DM_COPY writes the result into
// output. Returns IDOK, IDCANCEL when the user cancelled the dialog (output untouched), a value
// below 0 when the printer cannot be asked, and for mode 0 the bytes a device mode takes. profile
// is not read: the platform keeps no driver settings of its own.
using EXTDEVICEMODEPROC = int (*)(HWND owner, HINSTANCE driver, DEVMODE* output, const char* device,
                                  const char* port, const DEVMODE* input, const char* profile, WORD mode);
constexpr const char* kExtDeviceModeEntry = "EXTDEVICEMODE";
