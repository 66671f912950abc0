/*
 * Feeds page headers and pixel rows to libcups' raster writer and passes the bytes it produces to
 * the print job. A single sticky flag, failed_, joins the two directions: Deliver sets it when the
 * job refuses bytes, and StartPage, WriteRow and Close report it. The job must outlive this
 * object, since closing can still write.
 */
#include "platform/printer/pwg_document.h"

#include <cups/raster.h>

#include <string>

#include "platform/printer/pwg_rows.h"

PwgDocument::PwgDocument(PrintJob& job) : job_(job) {
  raster_ = cupsRasterOpenIO(Deliver, this, CUPS_RASTER_WRITE_PWG);
  failed_ = raster_ == nullptr;
}

PwgDocument::~PwgDocument() { Close(); }

ssize_t PwgDocument::Deliver(void* context, unsigned char* bytes, std::size_t count) {
  auto* document = static_cast<PwgDocument*>(context);
  // Once a write failed the job is broken; nothing more goes out.
  if (document->failed_ || !document->job_.Write(bytes, count)) {
    document->failed_ = true;
    return -1;
  }
  return static_cast<ssize_t>(count);
}

bool PwgDocument::StartPage(const PageSetup& setup) {
  if (!raster_ || failed_) return false;
  const std::string name = setup.media.name;
  pwg_media_t media{name.c_str(), nullptr, nullptr, setup.media.width, setup.media.length};
  cups_page_header2_t header;
  if (!cupsRasterInitPWGHeader(&header, &media, PwgDocumentType(setup.mode), setup.resolution.x,
                               setup.resolution.y, "one-sided", nullptr))
    return false;
  // The flag is checked besides the result, because a failed delivery may show only there.
  return cupsRasterWriteHeader2(raster_, &header) != 0 && !failed_;
}

bool PwgDocument::WriteRow(const std::uint8_t* row, std::size_t bytes) {
  if (!raster_ || failed_) return false;
  return cupsRasterWritePixels(raster_, const_cast<unsigned char*>(row), static_cast<unsigned>(bytes)) ==
             bytes &&
         !failed_;
}

bool PwgDocument::Close() {
  if (raster_) {
    // Closing can flush through Deliver and set failed_, so the flag is read afterwards. The null
    // pointer makes a second Close harmless.
    cupsRasterClose(raster_);
    raster_ = nullptr;
  }
  return !failed_;
}
