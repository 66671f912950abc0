// quillon-cli scan OUT: what opening the scan dialog and pressing "Full-Scan" do, with the scanner
// of the connection settings (or --device and --type), the scan parameters of the settings (or
// of --scn FILE, as the dialog's "Laden ..." loads it; --set lines still take precedence), and
// OUT written as convert writes it.
#include <charconv>
#include <string>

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

// The connection and parameters of the command line; the exit status to end with after the
// tool's message, or kExitOk.
int TakeArguments(const CliArguments& args) {
  ConnectionSettings& connection = ProgramConnectionSettings();
  if (args.device && !ReadNumber(*args.device, 0, 8, connection.ScanDevice)) {
    PrintError(ToolTextOf(kBadDeviceText, *args.device));
    return kExitUsage;
  }
  if (args.scannerType && !ReadNumber(*args.scannerType, 1, 4, connection.ScanDeviceType)) {
    PrintError(ToolTextOf(kBadDeviceTypeText, *args.scannerType));
    return kExitUsage;
  }
  return args.scnFile ? LoadScnFile(args) : kExitOk;
}

int ScanAndWrite(const ImageFormat& writer, const std::string& out) {
  if (!IdentifyForDialog()) return kExitFailed;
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
  if (args.files.size() != 1) {
    PrintError(ToolText(kUsageText));
    return kExitUsage;
  }
  const std::string& out = args.files[0];
  const ImageFormat* writer = OutputFormat(args, out, true);
  if (!writer) return kExitUsage;
  if (const int status = TakeArguments(args); status != kExitOk) return status;
  const int status = ScanAndWrite(*writer, out);
  if (Connection().scannerIdentified) ScanClose();
  return status;
}
