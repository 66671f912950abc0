// The page device of the platform's printer drivers. The page surface holds only the rectangle
// that SET_BOUNDS names (the whole printable area without it), in true colour, white when a page
// begins. STARTDOC creates the job; NEWFRAME sends the page as PWG raster at the setup's
// resolution and colour mode, row by row straight from the surface (the rest of the sheet as
// white rows), calling the abort procedure every kAbortRows rows; ENDDOC ends the job, ABORTDOC
// and deleting the DC give it up.
#pragma once

#include <memory>
#include <string>

#include "platform/gdi/page_device.h"
#include "platform/gdi/printer_dc.h"
#include "platform/gdi/surface.h"
#include "platform/printer/destination.h"
#include "platform/printer/page_setup.h"
#include "platform/printer/pwg_document.h"

class RasterPage final : public PageDevice {
 public:
  static constexpr int kAbortRows = 16;

  RasterPage(std::unique_ptr<Destination> destination, const PageSetup& setup);
  ~RasterPage() override;

  int Escape(HDC dc, int escape, int count, const void* in, void* out) override;

 private:
  int SetBounds(HDC dc, const RECT& bounds);
  int StartDoc(HDC dc, const std::string& title);
  int NewFrame(HDC dc);
  int EndDoc();
  int AbortDoc();
  // Makes the surface for the bounds (or the whole printable area) and points the DC at it.
  bool HoldPage(HDC dc);
  void ClearPage();
  int SendPage(HDC dc);

  std::unique_ptr<Destination> destination_;
  PageSetup setup_;
  PageGeometry geometry_;
  RECT bounds_{};  // device pixels, inside the printable area
  bool boundsSet_ = false;
  std::unique_ptr<Surface> page_;
  ABORTPROC abortProc_ = nullptr;
  std::unique_ptr<PrintJob> job_;
  std::unique_ptr<PwgDocument> document_;  // from the job's first page on
};
