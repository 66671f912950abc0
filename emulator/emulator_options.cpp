/*
 * Turns one options text into settings for the emulated scanner, or into a single error. The text
 * is cut at commas, and each name=value item goes to a parser that checks the value and stores it
 * straight into the result, over the default that stands there. The first bad item ends the work,
 * so an error leaves the settings of the items before it in place, and the result must be tested
 * before use. The check that bed= and image= are not both given waits until the last item is in,
 * since they may come in either order.
 */
#include "emulator/emulator_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "emulator/norva_codes.h"

namespace {

constexpr std::string_view kSettingLetters = "CRHADBLZM";

// The result points into the caller's text. The casts matter because isspace is undefined for a
// negative char, such as a byte above 0x7F where char is signed.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A whole decimal number within [low, high].
std::optional<long long> Number(std::string_view text, long long low, long long high) {
  // from_chars takes a minus sign but no plus, so one plus is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing end with the end of the text refuses trailing characters, so '12x' and '12 ' fail; a
  // number too large for long long fails through ec.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Stores values through a reference to the caller's options, which must outlive it. One parser
// serves a whole text, because bedGiven_ carries over from item to item.
class OptionsParser {
 public:
  explicit OptionsParser(EmulatorOptions& options) : options_(options) {}

  // Returns an error text, or an empty one.
  std::string Option(std::string_view name, std::string_view value) {
    const std::string key = Lower(name);
    if (key == "class") return Class(value);
    if (key == "level") return Set(options_.level, value, 0, 9, "level must be one digit 0 to 9");
    if (key == "zoom") return Zoom(value);
    if (key == "dpi") return Set(options_.bedDpi, value, 1, 65535, "dpi must be a number 1 to 65535");
    if (key == "bed") return Bed(value);
    if (key == "resolutions") return Resolutions(value);
    if (key == "image") return Image(value);
    if (key == "baud") {
      return Set(options_.baud, value, 10, 10'000'000, "baud must be a number 10 to 10000000");
    }
    if (key == "latency_us") {
      return Set(options_.latencyMicroseconds, value, 0, 60'000'000, "latency_us must be 0 to 60000000");
    }
    if (key == "fault") return Fault(value);
    return "unknown option " + Quoted(name) +
           " (known: class, level, zoom, dpi, bed, resolutions, image, baud, latency_us, fault)";
  }

  // Goes by bedGiven_ and not by the bed size, which an image sets as well.
  std::string Finish() const {
    if (!bedGiven_ || !options_.image) return {};
    return "bed= and image= exclude each other (the image sets the bed size)";
  }

 private:
  // low and high must fit T, as the cast would cut a larger value down without notice. A refused
  // value leaves the field as it was.
  template <class T>
  std::string Set(T& field, std::string_view value, long long low, long long high, const char* rule) {
    const auto number = Number(value, low, high);
    if (!number) return std::string(rule) + ", not " + Quoted(value);
    field = static_cast<T>(*number);
    return {};
  }

  std::string Class(std::string_view value) {
    if (value.size() != 1 || (std::toupper(value[0]) != 'A' && std::toupper(value[0]) != 'B')) {
      return "class must be A or B, not " + Quoted(value);
    }
    options_.scannerClass = static_cast<char>(std::toupper(value[0]));
    return {};
  }

  std::string Zoom(std::string_view value) {
    const auto step = Number(value, 0, 10);
    if (!step || (*step != 0 && *step != 1 && *step != 10)) {
      return "zoom must be 0, 1 or 10, not " + Quoted(value);
    }
    options_.zoomStep = static_cast<int>(*step);
    return {};
  }

  std::string Bed(std::string_view value) {
    const std::size_t cross = value.find_first_of("xX");
    // Without a cross width is empty, which leaves height empty too, so the one test of height
    // below covers both halves. '640x480' gives 640 and 480; '640x' fails on its empty second
    // half.
    const auto width =
        cross == std::string_view::npos ? std::nullopt : Number(value.substr(0, cross), 1, 65535);
    const auto height = width ? Number(value.substr(cross + 1), 1, 65535) : std::nullopt;
    if (!height) return "bed must be WIDTHxHEIGHT in pixels, each 1 to 65535, not " + Quoted(value);
    options_.bedWidth = static_cast<std::uint16_t>(*width);
    options_.bedHeight = static_cast<std::uint16_t>(*height);
    bedGiven_ = true;
    return {};
  }

  std::string Resolutions(std::string_view value) {
    std::vector<std::uint16_t> list;
    // An empty value skips the loop and stores an empty list. After a closing colon start equals
    // the length, which substr allows, and the empty piece is then refused: '50:75:' is an error.
    for (std::size_t start = 0; !value.empty();) {
      const std::size_t colon = value.find(':', start);
      const auto resolution = Number(Trim(value.substr(start, colon - start)), 1, 65535);
      if (!resolution) return "resolutions must be numbers 1 to 65535 separated by ':', not " + Quoted(value);
      list.push_back(static_cast<std::uint16_t>(*resolution));
      if (colon == std::string_view::npos) break;
      start = colon + 1;
    }
    options_.resolutions = std::move(list);
    return {};
  }

  std::string Image(std::string_view value) {
    std::string error;
    options_.image = BedImage::Load(std::string(value), error);
    if (!options_.image) return error;
    // bedGiven_ stays untouched, so that Finish can tell this size from one set by bed=.
    options_.bedWidth = static_cast<std::uint16_t>(options_.image->Width());
    options_.bedHeight = static_cast<std::uint16_t>(options_.image->Height());
    return {};
  }

  // KIND[:ARG][@BLOCK]
  std::string Fault(std::string_view value) {
    // '@' is cut off before ':' is looked for, so 'length:-1@5' first gives block 5 and
    // 'length:-1', then the argument '-1' and the kind 'length'.
    std::string_view kind = value;
    std::optional<long long> block;
    if (const std::size_t at = kind.find('@'); at != std::string_view::npos) {
      block = Number(kind.substr(at + 1), 0, 0x7FFFFFFF);
      if (!block) return "fault " + Quoted(value) + ": @ must be followed by a block number";
      kind = kind.substr(0, at);
    }
    std::string_view argument;
    // Kept apart from an empty argument: 'noack' stands for all commands, while 'noack:' has an
    // argument that names none and is refused.
    const bool hasArgument = kind.find(':') != std::string_view::npos;
    if (hasArgument) {
      argument = kind.substr(kind.find(':') + 1);
      kind = kind.substr(0, kind.find(':'));
    }
    const std::string name = Lower(kind);
    static constexpr std::string_view kKinds[] = {"silent", "busy",    "stall",   "noack",  "refuse",
                                                  "length", "status6", "status7", "report", "params"};
    // Names outside the list end here, which lets the last branches below take whatever is left as
    // params.
    if (std::find(std::begin(kKinds), std::end(kKinds), name) == std::end(kKinds)) {
      return "unknown fault " + Quoted(value) +
             " (known: silent, busy, stall, noack, refuse, length, status6, status7, report, params)";
    }
    EmulatorFaults& faults = options_.faults;
    const auto bad = [&](const char* rule) { return "fault " + Quoted(value) + ": " + rule; };
    const bool takesBlock = name == "length" || name == "status6" || name == "status7" || name == "stall";
    const bool needsArgument = name == "refuse" || name == "length" || name == "report" || name == "params";
    if (block && !takesBlock) return bad("only length, status6, status7 and stall take @BLOCK");
    if (hasArgument && !needsArgument && name != "noack") return bad("takes no ':' argument");
    if (!hasArgument && needsArgument) return bad("needs a ':' argument");
    // Without @BLOCK the index is -1, which BlockFault::Hits takes as every block.
    const BlockFault hit{true, block ? static_cast<int>(*block) : -1};
    if (name == "silent") {
      faults.silent = true;
    } else if (name == "busy") {
      faults.stuckBusy = true;
    } else if (name == "stall") {
      if (!block) return bad("stall needs @BLOCK");
      faults.stallAtBlock = static_cast<int>(*block);
    } else if (name == "noack") {
      if (!hasArgument) {
        // Assigned, not appended, as this set already holds whatever earlier noack items can have
        // added.
        faults.noAck = std::string(kSettingLetters) + char(norva::kReset) + char(norva::kCan);
      } else if (const auto letter = CommandLetter(argument, true)) {
        // Letters add up over several items: noack:c and then noack:R leave 'CR'.
        faults.noAck += *letter;
      } else {
        return bad("noack takes a setting letter (C R H A D B L Z M), reset or abort");
      }
    } else if (name == "refuse") {
      const auto letter = CommandLetter(argument, false);
      if (!letter) return bad("refuse takes a setting letter (C R H A D B L Z M)");
      faults.refuse += *letter;
    } else if (name == "length") {
      const auto delta = Number(argument, -norva::kMaxRowPixels, norva::kMaxRowPixels);
      if (!delta || *delta == 0) return bad("length takes a non-zero number of bytes, e.g. length:-1");
      faults.length = hit;
      faults.lengthDelta = static_cast<int>(*delta);
    } else if (name == "status6" || name == "status7") {
      (name == "status6" ? faults.status6 : faults.status7) = hit;
    } else if (name == "report") {
      const auto report = Report(Lower(argument));
      if (!report) return bad("report takes empty, short, nobedsize, zerowidth, truncated or garbled");
      faults.identity = *report;
    } else if (Lower(argument) == "empty") {
      faults.emptyParameters = true;
    } else {
      return bad("params takes empty");
    }
    return {};
  }

  // Letters of either case come back as capitals. For refuse the two words are not looked up and,
  // being longer than one character, end as no letter.
  static std::optional<char> CommandLetter(std::string_view text, bool withResetAndAbort) {
    const std::string word = Lower(text);
    if (withResetAndAbort && word == "reset") return char(norva::kReset);
    if (withResetAndAbort && word == "abort") return char(norva::kCan);
    if (text.size() == 1 &&
        kSettingLetters.find(static_cast<char>(std::toupper(text[0]))) != std::string_view::npos) {
      return static_cast<char>(std::toupper(text[0]));
    }
    return std::nullopt;
  }

  static std::optional<ReportFault> Report(const std::string& word) {
    static constexpr std::pair<std::string_view, ReportFault> kReports[] = {
        {"empty", ReportFault::Empty},         {"short", ReportFault::Short},
        {"nobedsize", ReportFault::NoBedSize}, {"zerowidth", ReportFault::ZeroWidth},
        {"truncated", ReportFault::Truncated}, {"garbled", ReportFault::Garbled}};
    for (const auto& [name, fault] : kReports) {
      if (word == name) return fault;
    }
    return std::nullopt;
  }

  EmulatorOptions& options_;
  bool bedGiven_ = false;
};

}  // namespace

EmulatorOptionsResult ParseEmulatorOptions(std::string_view text) {
  EmulatorOptionsResult result;
  OptionsParser parser(result.options);
  std::string_view rest = text;
  // An empty text makes one pass with an empty item and yields the defaults.
  while (result.error.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view item = Trim(rest.substr(0, comma));
    // The first '=' splits, so a value may hold further ones, as a file name can; a comma ends the
    // item wherever it stands.
    if (const std::size_t equals = item.find('='); equals != std::string_view::npos) {
      result.error = parser.Option(Trim(item.substr(0, equals)), Trim(item.substr(equals + 1)));
    } else if (!item.empty()) {
      result.error = "option " + Quoted(item) + " needs a value (name=value)";
    }
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  if (result.error.empty()) result.error = parser.Finish();
  if (!result.error.empty()) result.error = "emulator: " + result.error;
  return result;
}
