#include <cstdio>
#include <string>

#include "app/core/result_messages.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "image/pdf_image.h"
#include "image/small_routines.h"
#include "platform/kernel/module.h"

namespace {

std::string ListText(UINT number, int field) {
  std::string list = ToolText(number);
  std::string item;
  GetListField(item, list, '|', field + 1);
  return item;
}

}  // namespace

int RunInfo(const CliArguments& args) {
  if (args.files.size() != 1) {
    PrintError(ToolText(cli_text::kUsage));
    return kExitUsage;
  }
  const std::string& name = args.files[0];
  PDFImage image;
  const ResultCode r = OpenPDF(image, name);
  if (r != result::kOk) {
    ShowResult(r, name, "");
    ClosePDF(image);
    return kExitFailed;
  }
  const int depth = image.bits * image.planes;
  std::printf("%s\n", ToolTextOf(cli_text::kInfoFile, name).c_str());
  std::printf("%s\n", ToolTextOf(cli_text::kInfoSize, image.width, image.height).c_str());
  std::printf("%s\n", ToolTextOf(cli_text::kInfoResolution, image.xRes, image.yRes).c_str());
  std::printf("%s\n", ToolTextOf(cli_text::kInfoDepth, depth, image.bits, image.planes).c_str());
  std::printf("%s\n", ListText(cli_text::kInfoType, image.type).c_str());
  std::printf("%s\n", ListText(cli_text::kInfoCompression, image.compression).c_str());
  if (image.type == kImagePalette) std::printf("%s\n", ToolTextOf(cli_text::kInfoPalette, image.paletteSize).c_str());
  ClosePDF(image);
  return kExitOk;
}
