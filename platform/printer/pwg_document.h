// The PWG raster document of a job: page headers and rows written through libcups' raster
// writer, which compresses them, into the job's bytes.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

#include "platform/printer/destination.h"
#include "platform/printer/page_setup.h"

typedef struct _cups_raster_s cups_raster_t;

class PwgDocument {
 public:
  explicit PwgDocument(PrintJob& job);
  // Closes the raster stream if Close was not called.
  ~PwgDocument();
  PwgDocument(const PwgDocument&) = delete;
  PwgDocument& operator=(const PwgDocument&) = delete;

  // The header of a page of this setup; the page's rows follow, top first. False when the bytes
  // could not be delivered.
  bool StartPage(const PageSetup& setup);
  bool WriteRow(const std::uint8_t* row, std::size_t bytes);
  // Ends the document, handing on what the writer still holds; false when any write failed.
  bool Close();

 private:
  static ssize_t Deliver(void* context, unsigned char* bytes, std::size_t count);

  PrintJob& job_;
  cups_raster_t* raster_ = nullptr;
  bool failed_ = false;
};
