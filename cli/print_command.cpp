// quillon-cli print: the document printed on one page as the print dialog's "Start" prints it,
// on the default printer or the one --printer names.
#include <string>
#include <string_view>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/document_files.h"
#include "platform/kernel/system_profile.h"
#include "platform/kernel/text.h"
#include "print/print_page.h"
#include "print/print_settings.h"
#include "print/printer_access.h"
#include "shell/document_state.h"

namespace {

// The dialog's radio groups: a --set value it has no button for is refused.
struct ChoiceKey {
  const char* name;
  int PrintSettings::*value;
  int high;
};
constexpr ChoiceKey kChoiceKeys[] = {
    {"PrintHorizontal", &PrintSettings::PrintHorizontal, 2},
    {"PrintVertical", &PrintSettings::PrintVertical, 2},
    {"PrintSize", &PrintSettings::PrintSize, 6},
};

bool ChoicesOffered(const CliArguments& args) {
  const PrintSettings& settings = ProgramPrintSettings();
  for (const std::string& line : args.settingLines) {
    const std::string_view name = std::string_view(line).substr(0, line.find('='));
    for (const ChoiceKey& key : kChoiceKeys) {
      const int value = settings.*key.value;
      if (lstrcmpi(name, key.name) != 0 || (value >= 0 && value <= key.high)) continue;
      PrintError(
          ToolTextOf(kPrintChoiceNotOfferedText, key.name, line.substr(line.find('=') + 1), 0, key.high));
      return false;
    }
  }
  return true;
}

// The device string of a destination named on the command line: its name (without commas, which
// would end the name's field) and the CUPS driver; the port is the destination as given.
std::string DeviceOf(const std::string& destination) {
  std::string name = destination;
  std::erase(name, ',');
  return name + ",CUPS," + destination;
}

}  // namespace

int RunPrint(const CliArguments& args) {
  if (!ChoicesOffered(args)) return kExitUsage;
  if (args.printer) OverrideProfileValue("windows", "device", DeviceOf(*args.printer));
  const std::string& in = args.files[0];
  if (!ReadDocument(in)) return kExitFailed;
  Document().documentName = in;
  const PrintOutcome outcome = PrintDocumentPage(nullptr);
  ClosePDF(Document().image);
  switch (outcome) {
    case PrintOutcome::kPrinted:
      return kExitOk;
    case PrintOutcome::kNoPrinter:
      PrintError(ToolText(kNoDefaultPrinterText));
      return kExitFailed;
    case PrintOutcome::kUnreachable:
      PrintError(ToolTextOf(kPrinterUnreachableText, args.printer ? *args.printer : Printer().printerName));
      return kExitFailed;
    default:
      return kExitFailed;
  }
}
