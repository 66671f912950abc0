/*
 * Runs a writer's callback over the windows of an image, and for each line reports progress and
 * yields to other work.
 */
#include "formats/image_walk.h"

#include "base/options.h"
#include "base/pump_messages.h"
#include "formats/format_results.h"

ResultCode WalkImage(PDFImage& image, const std::function<ResultCode(PDFImage& image)>& writeWindow) {
  ResultCode own = result::kOk;
  // own keeps the callback's last code: if the walk fails while own is still kOk, the failure came
  // from reading the image.
  const ResultCode r = BrowsePDF(image, [&](PDFImage& window) { return own = writeWindow(window); });
  if (r == result::kOk) return result::kOk;
  return own != result::kOk ? own : format_result::kImageUnreadable;
}

ResultCode ReportLine(ProgressProc progress, int line, int total) {
  if (!progress(line, total)) return format_result::kCancelled;
  YieldEvery(line, ProgramOptions().MultitaskFileIO);
  return result::kOk;
}
