/*
 * Opens a CUPS destination, collects what it supports into DestinationFacts, and creates jobs that
 * stream PWG raster to it. OpenCupsDestination finds the destination, wraps it in CupsDestination
 * and hands it out only after Query has succeeded, since Query fills the facts and the info_ that
 * later calls need. CreateJob opens a fresh connection for each job and passes it to a CupsJob,
 * which goes through StartDocument, Write and then Finish or Cancel. Jobs borrow the destination's
 * dest_ and info_, so the destination must outlive them.
 */
#include "platform/printer/cups_destination.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/kernel/debug_print.h"
#include "platform/printer/pwg_rows.h"

namespace {

constexpr const char* kRasterFormat = "image/pwg-raster";
constexpr int kDefaultDpi = 300;

bool IsPrinterUri(std::string_view text) { return text.starts_with("ipp://") || text.starts_with("ipps://"); }

// The IPP success codes are the lowest ones and end here, so a job accepted with ignored,
// substituted or conflicting attributes still counts as taken.
bool Succeeded(ipp_status_t status) { return status <= IPP_STATUS_OK_CONFLICTING; }

// The values of an attribute as texts (keywords, names, resolutions as "300dpi").
std::vector<std::string> Values(ipp_attribute_t* attribute) {
  std::vector<std::string> values;
  if (!attribute) return values;
  for (int i = 0; i < ippGetCount(attribute); ++i) {
    if (ippGetValueTag(attribute) == IPP_TAG_RESOLUTION) {
      ipp_res_t units;
      int y = 0;
      const int x = ippGetResolution(attribute, i, &y, &units);
      // An inch is 2.54 cm, so 200 dots per cm become 200 * 254 / 100 = 508 per inch; the integer
      // division drops any fraction.
      if (units == IPP_RES_PER_CM)
        values.push_back(std::to_string(x * 254 / 100) + "x" + std::to_string(y * 254 / 100));
      else
        values.push_back(std::to_string(x) + "x" + std::to_string(y));
    } else if (const char* text = ippGetString(attribute, i, nullptr)) {
      values.emplace_back(text);
    }
  }
  return values;
}

Resolution ParseResolution(const std::string& text) {
  Resolution r;
  // sscanf may have stored x before it failed: "600x" sets x to 600 but matches only one number.
  // Resetting both leaves 0x0, which ReadResolutions rejects.
  if (std::sscanf(text.c_str(), "%dx%d", &r.x, &r.y) != 2) r = Resolution{};
  return r;
}

// The caller owns the returned connection and must close it with httpClose. The flags decide
// whether the connection goes to the scheduler or straight to the device, so they must be the ones
// the destination was opened with.
http_t* Connect(cups_dest_t* dest, unsigned flags) {
  http_t* http =
      cupsConnectDest(dest, flags, kCupsConnectMilliseconds, nullptr, nullptr, 0, nullptr, nullptr);
  if (!http) {
    DebugPrint("Printer: no connection to %s: %s\n", dest->name, cupsLastErrorString());
    return nullptr;
  }
  // A printer that takes the connection and then says nothing fails the request in time.
  httpSetTimeout(http, kCupsAnswerSeconds, nullptr, nullptr);
  return http;
}

// One job on its own connection, which it closes.
class CupsJob final : public PrintJob {
 public:
  CupsJob(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, unsigned flags, int id, std::string title)
      : http_(http), dest_(dest), info_(info), flags_(flags), id_(id), title_(std::move(title)) {}
  // A job dropped without Finish or Cancel is cancelled here. http_ can be null by then, when
  // Cancel could not reconnect.
  ~CupsJob() override {
    if (!ended_) Cancel();
    if (http_) httpClose(http_);
  }

  bool StartDocument() override {
    // The final argument 1 marks this as the job's last document, so no further one is awaited.
    // HTTP_STATUS_CONTINUE means that the server is ready for the data.
    const http_status_t status =
        cupsStartDestDocument(http_, dest_, info_, id_, title_.c_str(), kRasterFormat, 0, nullptr, 1);
    sending_ = status == HTTP_STATUS_CONTINUE;
    if (!sending_) DebugPrint("Printer: the document was refused: %s\n", cupsLastErrorString());
    return sending_;
  }

  bool Write(const std::uint8_t* bytes, std::size_t count) override {
    // sending_ is tested first, so no bytes go out before StartDocument has succeeded or after
    // Finish or Cancel.
    return sending_ &&
           cupsWriteRequestData(http_, reinterpret_cast<const char*>(bytes), count) == HTTP_STATUS_CONTINUE;
  }

  bool Finish() override {
    // Set before the outcome is known, so the destructor sends no cancel request even when
    // finishing fails.
    ended_ = true;
    sending_ = false;
    const ipp_status_t status = cupsFinishDestDocument(http_, dest_, info_);
    if (!Succeeded(status)) DebugPrint("Printer: the job failed: %s\n", cupsLastErrorString());
    return Succeeded(status);
  }

  void Cancel() override {
    ended_ = true;
    if (sending_) {
      // A document half sent must not pass for a whole one: the connection is broken off, and
      // the job is cancelled over a new one.
      sending_ = false;
      httpShutdown(http_);
      httpClose(http_);
      // Connect may return nullptr; http_ must then hold that instead of the closed connection,
      // because the lines below and the destructor test it.
      http_ = Connect(dest_, flags_);
    }
    if (http_) cupsCancelDestJob(http_, dest_, id_);
  }

 private:
  http_t* http_;
  // dest_ and info_ belong to the CupsDestination that created the job and are not freed here.
  cups_dest_t* dest_;
  cups_dinfo_t* info_;
  // Kept for Cancel, which may have to connect again in the same way.
  unsigned flags_;
  int id_;
  std::string title_;
  // True only between an accepted StartDocument and Finish or Cancel, while a document is open on
  // http_.
  bool sending_ = false;
  bool ended_ = false;
};

// When known comes back false, the returned mode is only a filler and must not be used.
ColorMode ModeOfType(std::string_view type, bool& known) {
  known = true;
  if (type == "black_1") return ColorMode::kBlack;
  if (type == "sgray_8") return ColorMode::kGray;
  if (type == "srgb_8") return ColorMode::kColor;
  known = false;
  return ColorMode::kGray;
}

void AddMode(std::vector<ColorMode>& modes, ColorMode mode) {
  if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
}

// Owns dest_ from construction and info_ once Query has fetched it; the destructor also copes with
// a Query that failed before info_ was set. Copying is disabled because two copies would free the
// same CUPS records.
class CupsDestination final : public Destination {
 public:
  CupsDestination(cups_dest_t* dest, unsigned flags) : dest_(dest), flags_(flags) {}
  ~CupsDestination() override {
    if (info_) cupsFreeDestInfo(info_);
    cupsFreeDests(1, dest_);
  }
  CupsDestination(const CupsDestination&) = delete;
  CupsDestination& operator=(const CupsDestination&) = delete;

  // Asks the destination what it takes; false when it cannot be asked or takes no PWG raster.
  bool Query() {
    http_t* http = Connect(dest_, flags_);
    if (!http) return false;
    // Kept for the life of the object: the Read methods and every later job pass it to CUPS. The
    // connection itself serves only these questions and is closed below.
    info_ = cupsCopyDestInfo(http, dest_);
    bool usable = info_ != nullptr;
    if (!usable) DebugPrint("Printer: %s does not answer: %s\n", dest_->name, cupsLastErrorString());
    if (usable && !cupsCheckDestSupported(http, dest_, info_, "document-format", kRasterFormat)) {
      DebugPrint("Printer: %s takes no PWG raster\n", dest_->name);
      usable = false;
    }
    if (usable) {
      ReadMedia(http);
      ReadResolutions(http);
      ReadModes(http);
    }
    httpClose(http);
    return usable;
  }

  const DestinationFacts& Facts() const override { return facts_; }

  std::unique_ptr<PrintJob> CreateJob(const std::string& title, const MediaSize& media,
                                      ColorMode mode) override {
    http_t* http = Connect(dest_, flags_);
    if (!http) return nullptr;
    cups_option_t* options = nullptr;
    // cupsAddOption returns the new number of options, which has to be carried into the next call
    // and into cupsFreeOptions.
    int count = cupsAddOption("media", media.name.c_str(), 0, &options);
    // Gray and black both ask for "monochrome". The option is left out altogether when the
    // destination does not support the value.
    const char* colorMode = mode == ColorMode::kColor ? "color" : "monochrome";
    if (cupsCheckDestSupported(http, dest_, info_, "print-color-mode", colorMode))
      count = cupsAddOption("print-color-mode", colorMode, count, &options);
    // An untitled job is named "-", so CUPS is never given an empty name.
    const std::string name = title.empty() ? std::string("-") : title;
    int id = 0;
    const ipp_status_t status = cupsCreateDestJob(http, dest_, info_, &id, name.c_str(), count, options);
    cupsFreeOptions(count, options);
    if (!Succeeded(status)) {
      DebugPrint("Printer: %s refused the job: %s\n", dest_->name, cupsLastErrorString());
      httpClose(http);
      return nullptr;
    }
    // From here the job owns the connection and closes it; on the refusal path above it is closed
    // here instead.
    return std::make_unique<CupsJob>(http, dest_, info_, flags_, id, name);
  }

 private:
  std::vector<std::string> Supported(http_t* http, const char* option) {
    return Values(cupsFindDestSupported(http, dest_, info_, option));
  }
  std::vector<std::string> Default(http_t* http, const char* option) {
    return Values(cupsFindDestDefault(http, dest_, info_, option));
  }

  void ReadMedia(http_t* http) {
    const int count = cupsGetDestMediaCount(http, dest_, info_, 0);
    for (int i = 0; i < count; ++i) {
      cups_size_t size;
      if (!cupsGetDestMediaByIndex(http, dest_, info_, i, 0, &size)) continue;
      // The values follow the member order of MediaSize: left, bottom, right, top. Both sides
      // count in hundredths of a millimetre.
      const MediaSize media{size.media,  size.width, size.length, size.left,
                            size.bottom, size.right, size.top};
      // Entries are merged by name, and the one with the larger sum of margins replaces the other
      // whole. A borderless entry with sum 0 gives way to one with 300 on each edge, sum 1200,
      // whichever is listed first.
      auto same = std::find_if(facts_.media.begin(), facts_.media.end(),
                               [&](const MediaSize& m) { return m.name == media.name; });
      // The same size may be listed borderless too; the page keeps to the margins that every
      // tray of it has.
      if (same == facts_.media.end()) {
        facts_.media.push_back(media);
      } else if (media.left + media.right + media.top + media.bottom >
                 same->left + same->right + same->top + same->bottom) {
        *same = media;
      }
    }
    // Without a usable media list, the plain names are looked up in the PWG table. That gives only
    // the sheet size, so the margins stay 0.
    if (facts_.media.empty()) {
      for (const std::string& name : Supported(http, "media"))
        if (pwg_media_t* pwg = pwgMediaForPWG(name.c_str()))
          facts_.media.push_back(MediaSize{name, pwg->width, pwg->length});
    }
    // A4 is the last resort. The list must not end up empty: front() is called on it below and in
    // ChooseSetup.
    if (facts_.media.empty()) {
      pwg_media_t* a4 = pwgMediaForPWG("iso_a4_210x297mm");
      facts_.media.push_back(MediaSize{a4->pwg, a4->width, a4->length});
    }
    const std::vector<std::string> wanted = Default(http, "media");
    // The first entry stands unless the destination's own default is in the list, so defaultMedia
    // always names an entry.
    facts_.defaultMedia = facts_.media.front().name;
    for (const MediaSize& media : facts_.media)
      if (!wanted.empty() && media.name == wanted.front()) facts_.defaultMedia = media.name;
  }

  void ReadResolutions(http_t* http) {
    // The raster-specific list comes first; the general one is asked only when the first yields no
    // valid resolution. The two are never mixed.
    for (const char* option : {"pwg-raster-document-resolution", "printer-resolution"}) {
      for (const std::string& text : Supported(http, option)) {
        const Resolution r = ParseResolution(text);
        if (r.x > 0 && r.y > 0 &&
            std::find(facts_.resolutions.begin(), facts_.resolutions.end(), r) == facts_.resolutions.end())
          facts_.resolutions.push_back(r);
      }
      if (!facts_.resolutions.empty()) break;
    }
    if (facts_.resolutions.empty()) facts_.resolutions.push_back(Resolution{kDefaultDpi, kDefaultDpi});
    // The first resolution is the default unless the preferred one, the destination's own or else
    // 300x300, is among those offered.
    facts_.defaultResolution = facts_.resolutions.front();
    const std::vector<std::string> wanted = Default(http, "printer-resolution");
    const Resolution preferred =
        wanted.empty() ? Resolution{kDefaultDpi, kDefaultDpi} : ParseResolution(wanted.front());
    for (const Resolution& r : facts_.resolutions)
      if (r == preferred) facts_.defaultResolution = r;
  }

  void ReadModes(http_t* http) {
    for (const std::string& type : Supported(http, "pwg-raster-document-type")) {
      bool known = false;
      const ColorMode mode = ModeOfType(type, known);
      if (known) AddMode(facts_.modes, mode);
    }
    const std::vector<std::string> colorModes = Supported(http, "print-color-mode");
    // print-color-mode is a fallback for destinations that list no known raster type. There
    // "color" implies gray as well.
    if (facts_.modes.empty()) {
      for (const std::string& m : colorModes) {
        if (m == "color") AddMode(facts_.modes, ColorMode::kColor);
        if (m == "color" || m == "monochrome") AddMode(facts_.modes, ColorMode::kGray);
        if (m == "bi-level") AddMode(facts_.modes, ColorMode::kBlack);
      }
    }
    if (facts_.modes.empty()) facts_.modes.push_back(ColorMode::kGray);
    // ColorMode is declared from black to colour, so after sorting back() is the richest mode.
    std::sort(facts_.modes.begin(), facts_.modes.end());
    // "auto" and no default at all print as richly as the printer can.
    facts_.defaultMode = facts_.modes.back();
    const std::vector<std::string> wanted = Default(http, "print-color-mode");
    const std::string preferred = wanted.empty() ? std::string() : wanted.front();
    // A preference takes effect only if its mode is offered; otherwise the richest one stays.
    for (ColorMode mode : facts_.modes) {
      if ((preferred == "monochrome" && mode == ColorMode::kGray) ||
          (preferred == "bi-level" && mode == ColorMode::kBlack))
        facts_.defaultMode = mode;
    }
  }

  cups_dest_t* dest_;
  unsigned flags_;
  cups_dinfo_t* info_ = nullptr;
  DestinationFacts facts_;
};

}  // namespace

std::unique_ptr<Destination> OpenCupsDestination(const std::string& nameOrUri) {
  cups_dest_t* dest = nullptr;
  unsigned flags = CUPS_DEST_FLAGS_NONE;
  if (IsPrinterUri(nameOrUri)) {
    dest = cupsGetDestWithURI(nullptr, nameOrUri.c_str());
    flags = CUPS_DEST_FLAGS_DEVICE;
  } else {
    // "Office/duplex" splits into the name "Office" and the instance "duplex". Without a slash,
    // find gives npos and substr returns the whole text.
    const auto slash = nameOrUri.find('/');
    const std::string name = nameOrUri.substr(0, slash);
    const std::string instance = slash == std::string::npos ? std::string() : nameOrUri.substr(slash + 1);
    dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), instance.empty() ? nullptr : instance.c_str());
  }
  if (!dest) {
    DebugPrint("Printer: no destination %s: %s\n", nameOrUri, cupsLastErrorString());
    return nullptr;
  }
  // The object takes over dest, so returning nullptr after a failed Query also frees it.
  auto destination = std::make_unique<CupsDestination>(dest, flags);
  if (!destination->Query()) return nullptr;
  return destination;
}

std::string CupsDefaultDevice() {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (!dest) return {};
  // The texts are copied before cupsFreeDests releases them. An instance is joined with a slash,
  // the form that OpenCupsDestination splits again: "Office/duplex,CUPS,Office/duplex".
  std::string name = dest->name;
  if (dest->instance) name += std::string("/") + dest->instance;
  cupsFreeDests(1, dest);
  return name + ",CUPS," + name;
}
