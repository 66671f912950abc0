// quillon-cli scan OUT: what opening the scan dialog and pressing "Full-Scan" do, with the scanner
// of the connection settings (or --device and --type), the scan parameters of the settings (or
// of --scn FILE, as the dialog's "Laden ..." loads it; --set lines still take precedence, and
// --area and --resolution over all), and OUT written as convert writes it. Without any full-scan
// area (both sizes 0, as a new settings file has them) the whole bed is scanned.
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "base/settings_location.h"
#include "cli/cli_settings.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/document_files.h"
#include "cli/output_format.h"
#include "cli/terminal_progress.h"
#include "formats/image_formats.h"
#include "platform/kernel/files.h"
#include "scan/full_scan.h"
#include "scan/identify_for_dialog.h"
#include "scan/scan_area.h"
#include "scan/scan_settings.h"
#include "scanner/connection_settings.h"
#include "scanner/scan_connect.h"
#include "scanner/scan_watch.h"
#include "scanner/scanner_state.h"
#include "shell/dialog_fields.h"
#include "shell/document_state.h"

namespace {

bool ReadNumber(const std::string& text, int low, int high, int& value) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < low || number > high) return false;
  value = number;
  return true;
}

// Loads the SCN file with the --set lines in front, which the profile reader finds first.
// Returns the exit status to end with after the message, or kExitOk.
int LoadScnFile(const CliArguments& args) {
  const auto scn = ReadNamedFile(*args.scnFile);
  if (!scn) {
    PrintError(ToolTextOf(kUnreadableScnText, *args.scnFile));
    return kExitUsage;
  }
  std::string contents = "[" + ProgramSettings().section + "]\r\n";
  for (const std::string& line : args.settingLines) contents += line + "\r\n";
  contents += "\r\n" + *scn;
  std::string path;
  if (!WritePrivateFile(contents, path)) return kExitFailed;
  LoadScanSettings(path);
  RemoveFile(path);
  ScanParametersPath() = *args.scnFile;
  return kExitOk;
}

// --area X,Y,W,H: four numbers in the unit of the dialogs, the size not 0.
bool ReadArea(const std::string& text, std::array<float, 4>& inches) {
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 4; ++i) {
    double value = 0;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc() || !std::isfinite(value) || value < 0 || (i >= 2 && value == 0)) return false;
    if (next != end && (i == 3 || *next != ',')) return false;
    inches[static_cast<std::size_t>(i)] = InchesOfLength(value);
    at = next + (next != end ? 1 : 0);
  }
  return at == end;
}

// What the command line asks beyond the settings.
struct ScanRequest {
  std::optional<std::array<float, 4>> area;  // offsets and sizes, inches
  int resolution = 0;                        // 0: the settings'
  bool wholeBed = false;                     // no area anywhere: the settings' sizes are both 0
};

// The connection and parameters of the command line; the exit status to end with after the
// tool's message, or kExitOk.
int TakeArguments(const CliArguments& args, ScanRequest& request) {
  ConnectionSettings& connection = ProgramConnectionSettings();
  if (args.device && !ReadNumber(*args.device, 0, 8, connection.ScanDevice)) {
    PrintError(ToolTextOf(kBadDeviceText, *args.device));
    return kExitUsage;
  }
  if (args.scannerType && !ReadNumber(*args.scannerType, 1, 4, connection.ScanDeviceType)) {
    PrintError(ToolTextOf(kBadDeviceTypeText, *args.scannerType));
    return kExitUsage;
  }
  if (args.scnFile)
    if (const int status = LoadScnFile(args); status != kExitOk) return status;
  ScanSettings& s = ProgramScanSettings();
  if (args.resolution) {
    if (!ReadNumber(*args.resolution, 1, 0x7FFF, request.resolution)) {
      PrintError(ToolTextOf(kBadResolutionText, *args.resolution));
      return kExitUsage;
    }
    s.resolutionX = s.resolutionY = request.resolution;
  }
  if (args.area) {
    std::array<float, 4> area{};
    if (!ReadArea(*args.area, area)) {
      PrintError(ToolTextOf(kBadAreaText, *args.area, UnitLabel()));
      return kExitUsage;
    }
    std::tie(s.fullOffsetX, s.fullOffsetY, s.fullWidth, s.fullHeight) =
        std::tie(area[0], area[1], area[2], area[3]);
    request.area = area;
  }
  request.wholeBed = !request.area && s.fullWidth <= 0 && s.fullHeight <= 0;
  return kExitOk;
}

// What the scanner cannot do of the request: a resolution outside its range, an area beyond its
// bed. False after the tool's message.
bool ScannerCanDo(const ScanRequest& request) {
  const ScannerIdentity& identity = ProgramIdentity();
  if (request.resolution != 0 &&
      (request.resolution < identity.minimumResolution || request.resolution > identity.maximumResolution)) {
    PrintError(ToolTextOf(kResolutionOutOfRangeText, request.resolution, identity.minimumResolution,
                          identity.maximumResolution));
    return false;
  }
  const QuickAreaLimits bed = QuickLimits();
  // Half a pixel of the bed's resolution is what a length typed in another unit may differ by.
  const float slack = 0.5f / static_cast<float>(identity.maximumResolution);
  const auto& area = request.area;
  if (area &&
      ((*area)[0] + (*area)[2] > bed.bedWidth + slack || (*area)[1] + (*area)[3] > bed.bedHeight + slack)) {
    PrintError(ToolTextOf(kAreaOffBedText, SizeInUnit(bed.bedWidth, bed.bedHeight)));
    return false;
  }
  return true;
}

int ScanAndWrite(const ImageFormat& writer, const std::string& out, const ScanRequest& request) {
  if (!IdentifyForDialog()) return kExitFailed;
  if (!ScannerCanDo(request)) return kExitUsage;
  if (request.wholeBed) {
    ScanSettings& s = ProgramScanSettings();
    s.fullOffsetX = s.fullOffsetY = 0;
    s.fullWidth = QuickLimits().bedWidth;
    s.fullHeight = QuickLimits().bedHeight;
    ConstrainFullArea();
  }
  ComputePixelSize();
  if (ScanArea().pixelWidth <= 0 || ScanArea().pixelHeight <= 0) {
    PrintError(ToolText(kEmptyScanAreaText));
    return kExitUsage;
  }
  SetScanProgressDisplay(TerminalProgress);
  FullScan(nullptr);
  EndTerminalProgress();
  DocumentState& document = Document();
  if (document.image.state != kPDFComplete) return kExitFailed;
  document.sourceName = document.image.name;
  return WriteDocument(writer, out) ? kExitOk : kExitFailed;
}

}  // namespace

int RunScan(const CliArguments& args) {
  const std::string& out = args.files[0];
  const ImageFormat* writer = OutputFormat(args, out, true);
  if (!writer) return kExitUsage;
  ScanRequest request;
  if (const int status = TakeArguments(args, request); status != kExitOk) return status;
  const int status = ScanAndWrite(*writer, out, request);
  if (Connection().scannerIdentified) ScanClose();
  return status;
}
