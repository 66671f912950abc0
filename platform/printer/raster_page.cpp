/*
 * Carries a print job from the escapes a program issues to the rows written into the job. Drawing
 * goes to one surface that the DC points at; NewFrame encodes it, sends it and whitens it for the
 * next page. The job exists from StartDoc to EndDoc or AbortDoc, while the document is created
 * only with the first page. Three coordinate systems meet here: the surface, the printable area
 * that bounds_ refers to, and the whole sheet that the raster covers.
 */
#include "platform/printer/raster_page.h"

#include <algorithm>
#include <new>
#include <string_view>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_rect.h"
#include "platform/kernel/debug_print.h"
#include "platform/printer/pwg_rows.h"

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;

}  // namespace

RasterPage::RasterPage(std::unique_ptr<Destination> destination, const PageSetup& setup)
    : destination_(std::move(destination)), setup_(setup), geometry_(GeometryOf(setup)) {}

RasterPage::~RasterPage() {
  if (job_) AbortDoc();
}

int RasterPage::Escape(HDC dc, int escape, int count, const void* in, void* /*out*/) {
  switch (escape) {
    case SETABORTPROC:
      // The input points to a variable holding the procedure, not to the procedure itself; a null
      // input removes it.
      abortProc_ = in ? *static_cast<const ABORTPROC*>(in) : nullptr;
      return 1;
    case SET_BOUNDS:
      if (!in || count < static_cast<int>(sizeof(RECT))) return SP_ERROR;
      return SetBounds(dc, *static_cast<const RECT*>(in));
    case STARTDOC:
      // The title's length comes from count, so it needs no terminating zero.
      return StartDoc(dc, in && count > 0
                              ? std::string(static_cast<const char*>(in), static_cast<std::size_t>(count))
                              : std::string());
    case NEWFRAME:
      return NewFrame(dc);
    case ENDDOC:
      return EndDoc();
    case ABORTDOC:
      return AbortDoc();
    default:
      return 0;
  }
}

int RasterPage::SetBounds(HDC dc, const RECT& bounds) {
  bounds_ = RectIntersection(bounds, RECT{0, 0, geometry_.horzRes, geometry_.vertRes});
  boundsSet_ = true;
  // The old surface is freed before the new one is made, so the two never take memory together.
  // The DC's pointer is cleared as well, or it would dangle if HoldPage fails.
  page_.reset();
  dc->surface = nullptr;
  return HoldPage(dc) ? 1 : SP_OUTOFMEMORY;
}

bool RasterPage::HoldPage(HDC dc) {
  // An existing surface is kept with its contents; only a new one is allocated and whitened.
  if (!page_) {
    if (!boundsSet_) bounds_ = RECT{0, 0, geometry_.horzRes, geometry_.vertRes};
    try {
      page_ = std::make_unique<Surface>(bounds_.right - bounds_.left, bounds_.bottom - bounds_.top,
                                        PixelFormat::kRgb32);
    } catch (const std::bad_alloc&) {
      DebugPrint("Printer: no memory for a page of %d x %d pixels\n", bounds_.right - bounds_.left,
                 bounds_.bottom - bounds_.top);
      return false;
    }
    ClearPage();
  }
  dc->surface = page_.get();
  // With bounds_.left at 100 the origin is -100, and SendPage puts surface column 0 back at device
  // column 100.
  dc->origin = POINT{-bounds_.left, -bounds_.top};
  dc->visible = page_->Bounds();
  return true;
}

void RasterPage::ClearPage() {
  for (int y = 0; y < page_->height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(page_->Row(y));
    std::fill(row, row + page_->width(), kWhite);
  }
}

int RasterPage::StartDoc(HDC dc, const std::string& title) {
  // One job at a time: a second STARTDOC fails and leaves the running job alone.
  if (job_) return SP_ERROR;
  if (!HoldPage(dc)) return SP_OUTOFMEMORY;
  job_ = destination_->CreateJob(title, setup_.media, setup_.mode);
  return job_ ? 1 : SP_ERROR;
}

int RasterPage::SendPage(HDC dc) {
  if (!document_) {
    if (!job_->StartDocument()) return SP_ERROR;
    document_ = std::make_unique<PwgDocument>(*job_);
  }
  if (!document_->StartPage(setup_)) return SP_ERROR;
  PwgRowEncoder encoder(setup_.mode, geometry_.width);
  // Moves the bounds from the printable area to the sheet: with printableY 50 and bounds_.top 100,
  // sheet row 150 is surface row 0.
  const int top = geometry_.printableY + bounds_.top;
  const int bottom = geometry_.printableY + bounds_.bottom;
  const int left = geometry_.printableX + bounds_.left;
  const int count = bounds_.right - bounds_.left;
  for (int y = 0; y < geometry_.height; ++y) {
    const bool drawn = y >= top && y < bottom && count > 0;
    const std::uint8_t* row =
        drawn ? encoder.Encode(reinterpret_cast<const std::uint32_t*>(page_->Row(y - top)), left, count, y)
              : encoder.White();
    if (!document_->WriteRow(row, encoder.bytes())) return SP_ERROR;
    // Asked after rows 0, 16, 32 and so on, so even a short page gives the program at least one
    // chance to cancel.
    if (y % kAbortRows == 0 && abortProc_ && !abortProc_(dc, 0)) return SP_APPABORT;
  }
  return 1;
}

int RasterPage::NewFrame(HDC dc) {
  if (!job_ || !page_) return SP_ERROR;
  const int result = SendPage(dc);
  // The error codes are negative, success is 1. Either failure ends the whole job, so the program
  // must start a new one to go on.
  if (result < 0) {
    DebugPrint(result == SP_APPABORT ? "Printer: the job was cancelled\n"
                                     : "Printer: the page could not be sent\n");
    AbortDoc();
    return result;
  }
  ClearPage();
  return 1;
}

int RasterPage::EndDoc() {
  if (!job_) return SP_ERROR;
  bool done = true;
  if (document_) {
    // Close hands on the writer's last bytes, so it must come before Finish. If it fails, Finish
    // is skipped and the job is cancelled below.
    done = document_->Close();
    document_.reset();
    done = done && job_->Finish();
  } else {
    // A job without pages has nothing to print.
    job_->Cancel();
  }
  if (!done) {
    DebugPrint("Printer: the printer did not take the job\n");
    job_->Cancel();
  }
  job_.reset();
  return done ? 1 : SP_ERROR;
}

// The document holds a reference to the job and may write to it while closing, so it goes first.
// Without a job this does nothing and still succeeds.
int RasterPage::AbortDoc() {
  if (!job_) return 1;
  // The raster writer's remaining bytes are of no use to a job given up.
  document_.reset();
  job_->Cancel();
  job_.reset();
  return 1;
}
