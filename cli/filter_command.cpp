// quillon-cli filter NAME IN OUT: one filter run on an image read from IN, written to OUT as convert
// writes. The parameters are the filter settings; a --set of one of the filter's keys is the user's
// choice in the open dialog and is refused when the dialog would not offer it for the image.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/document_files.h"
#include "cli/output_format.h"
#include "cli/terminal_progress.h"
#include "filters/filter_choices.h"
#include "filters/filter_engines.h"
#include "filters/filter_frame.h"
#include "filters/filter_settings.h"
#include "formats/image_formats.h"
#include "platform/kernel/text.h"
#include "shell/document_state.h"
#include "shell/result_messages.h"

namespace {

// The filters by the names the tool takes.
struct FilterCommand {
  const char* name;
  FilterKind kind;
};

constexpr FilterCommand kFilters[] = {
    {"palette", FilterKind::kPalette},         {"pal2rgbgray", FilterKind::kPal2RGBGray},
    {"depth", FilterKind::kColourDepth},       {"gray", FilterKind::kGray},
    {"colsep", FilterKind::kColourSeparation}, {"dither", FilterKind::kHalftone},
    {"matrix", FilterKind::kMatrix},           {"bright", FilterKind::kBright},
};

// A --set of one of the filter's keys: the key as the settings name it, and the value typed.
struct Choice {
  const FilterKey* key;
  std::vector<int> values;
};

std::optional<int> ParseInteger(std::string_view text) {
  int value = 0;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The user's choices among the --set lines, the last of a key winning; nothing (after the message)
// when a line names a key of another filter or a value is no number.
std::optional<std::vector<Choice>> UserChoices(const CliArguments& args, const FilterCommand& filter) {
  const auto own = DialogKeys(filter.kind);
  std::vector<Choice> choices;
  for (const std::string& line : args.settingLines) {
    const std::string_view name = std::string_view(line).substr(0, line.find('='));
    const std::string_view text = std::string_view(line).substr(line.find('=') + 1);
    const FilterKey* key = FindFilterKey(name);
    if (!key) continue;
    bool ours = false;
    for (const char* keyName : own) ours = ours || lstrcmpi(keyName, key->name) == 0;
    if (!ours) {
      PrintError(ToolTextOf(kOtherFilterText, key->name, filter.name));
      return std::nullopt;
    }
    Choice choice{key, {}};
    std::string_view rest = text;
    for (bool more = true; more;) {
      const std::size_t comma = key->integer ? std::string_view::npos : rest.find(',');
      const std::optional<int> value = ParseInteger(rest.substr(0, comma));
      if (!value) {
        PrintError(key->integer ? ToolTextOf(kNotANumberText, key->name, text)
                                : ToolTextOf(kMatrixValuesText, text));
        return std::nullopt;
      }
      choice.values.push_back(*value);
      more = comma != std::string_view::npos;
      if (more) rest.remove_prefix(comma + 1);
    }
    if (!key->integer && choice.values.size() != 9) {
      PrintError(ToolTextOf(kMatrixValuesText, text));
      return std::nullopt;
    }
    std::erase_if(choices, [key](const Choice& c) { return c.key == key; });
    choices.push_back(std::move(choice));
  }
  return choices;
}

const Choice* ChoiceOf(const std::vector<Choice>& choices, const char* name) {
  for (const Choice& choice : choices)
    if (lstrcmpi(choice.key->name, name) == 0) return &choice;
  return nullptr;
}

// The stored values the dialog would show: they must lie in their ranges. The palette dialog's list
// indices are not among them, since it chooses both lists itself when it opens.
bool StoredValuesInRange(FilterKind kind, FilterSettings& settings, const std::vector<Choice>& choices) {
  for (const char* name : DialogKeys(kind)) {
    if (ChoiceOf(choices, name) || kind == FilterKind::kPalette) continue;
    const FilterKey* key = FindFilterKey(name);
    const auto check = [&](int value) {
      if (value >= key->low && value <= key->high) return true;
      PrintError(ToolTextOf(kStoredOutOfRangeText, key->name, value, key->low, key->high));
      return false;
    };
    if (key->integer) {
      if (!check(key->integer(settings))) return false;
    } else {
      for (int c : settings.matrix.coefficients)
        if (!check(c)) return false;
    }
  }
  return true;
}

// Opens the dialog on the image and makes the user's choices in it, in the dialog's order.
bool ChooseInOpenDialog(FilterKind kind, FilterSettings& settings, const PDFImage& image,
                        const std::vector<Choice>& choices) {
  OpenFilterDialog(kind, settings, image);
  for (const char* name : DialogKeys(kind)) {
    const Choice* choice = ChoiceOf(choices, name);
    if (!choice) continue;
    std::optional<ChoiceRange> refused;
    if (choice->key->integer) {
      refused = ChooseInDialog(settings, image, name, choice->values[0]);
    } else {
      int coefficients[9];
      std::copy(choice->values.begin(), choice->values.end(), coefficients);
      refused = ChooseMatrix(settings, coefficients);
    }
    if (refused) {
      std::string typed;
      for (int value : choice->values) typed += (typed.empty() ? "" : ",") + std::to_string(value);
      PrintError(ToolTextOf(kNotOfferedText, choice->key->name, typed, refused->low, refused->high));
      return false;
    }
  }
  return true;
}

}  // namespace

std::string FilterHelp() {
  std::string help = ToolText(kFilterHelpHeadText);
  const std::string titles = ToolText(kFilterTitlesText);
  std::size_t title = 0;
  for (const FilterCommand& filter : kFilters) {
    const std::size_t end = titles.find('|', title);
    help += "\n" + ToolTextOf(kFilterHelpLineText, filter.name, titles.substr(title, end - title));
    title = end == std::string::npos ? titles.size() : end + 1;
    std::string keys;
    for (const char* key : DialogKeys(filter.kind)) {
      const ChoiceRange range = KeyRange(key);
      const bool matrix = !FindFilterKey(key)->integer;
      keys += (keys.empty() ? "" : ", ") +
              ToolTextOf(matrix ? kMatrixKeyRangeText : kKeyRangeText, key, range.low, range.high);
    }
    help += "\n" + ToolTextOf(kFilterKeysLineText, keys);
  }
  return help;
}

int RunFilter(const CliArguments& args) {
  const std::string& name = args.files[0];
  const std::string& in = args.files[1];
  const std::string& out = args.files[2];
  const FilterCommand* filter = nullptr;
  for (const FilterCommand& candidate : kFilters)
    if (name == candidate.name) filter = &candidate;
  if (!filter) {
    PrintError(ToolTextOf(kUnknownFilterText, name));
    return kExitUsage;
  }
  const auto choices = UserChoices(args, *filter);
  if (!choices) return kExitUsage;
  const ImageFormat* writer = OutputFormat(args, out, true);
  if (!writer) return kExitUsage;
  if (!ReadDocument(in)) return kExitFailed;
  DocumentState& document = Document();
  PDFImage& image = document.image;

  FilterSettings& settings = ProgramFilterSettings();
  if (const ResultCode refused = AcceptImage(filter->kind, image)) {
    ShowResult(refused, image.name, image.name);
    ClosePDF(image);
    return kExitFailed;
  }
  if (!StoredValuesInRange(filter->kind, settings, *choices) ||
      !ChooseInOpenDialog(filter->kind, settings, image, *choices)) {
    ClosePDF(image);
    return kExitUsage;
  }

  SetFilterProgressProc(TerminalProgress);
  const ResultCode r = RunFilterEngine(filter->kind, image, settings);
  SetFilterProgressProc(DefaultProgress);
  EndTerminalProgress();
  if (r != result::kOk) {
    ShowResult(r, image.name, image.name);
    ClosePDF(image);
    return kExitFailed;
  }

  document.sourceName = image.name;
  return WriteDocument(*writer, out) ? kExitOk : kExitFailed;
}
