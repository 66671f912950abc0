// Where a printer's pages go, as the printer driver sees it: what the destination says it takes
// (media with their printable areas, raster resolutions, colour modes, and its defaults), and a
// job on it that receives the bytes of a PWG raster document. The CUPS destinations
// (cups_destination.h) are the print system's; tests bring destinations of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Lengths in hundredths of a millimetre, as IPP and PWG give them.
struct MediaSize {
  std::string name;  // PWG self-describing name, "iso_a4_210x297mm"
  int width = 0;
  int length = 0;
  // What the printer cannot print on at each edge.
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;
};

struct Resolution {
  int x = 0;  // dots per inch
  int y = 0;
  friend bool operator==(const Resolution&, const Resolution&) = default;
};

// The PWG raster document types: black_1, sgray_8, srgb_8.
enum class ColorMode : std::uint8_t { kBlack, kGray, kColor };

struct DestinationFacts {
  std::vector<MediaSize> media;
  std::string defaultMedia;  // a name of media
  std::vector<Resolution> resolutions;
  Resolution defaultResolution;
  std::vector<ColorMode> modes;
  ColorMode defaultMode = ColorMode::kGray;
};

// One job. The raster document starts at the first page; nothing reaches the printer as printed
// until Finish says so.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // Opens the document of the job's pages; false when the destination refuses it.
  virtual bool StartDocument() = 0;
  // Hands on bytes of the document; false when they could not be delivered.
  virtual bool Write(const std::uint8_t* bytes, std::size_t count) = 0;
  // Ends the document and the job; false when the destination did not take the job.
  virtual bool Finish() = 0;
  // Gives the job up; what was sent is not printed.
  virtual void Cancel() = 0;
};

class Destination {
 public:
  virtual ~Destination() = default;
  virtual const DestinationFacts& Facts() const = 0;
  // A new job named title, with the page setup the pages will have; nullptr when the destination
  // refuses it.
  virtual std::unique_ptr<PrintJob> CreateJob(const std::string& title, const MediaSize& media,
                                              ColorMode mode) = 0;
};
