/*
 * Chooses the writer from names alone and reports a refusal itself, so callers only turn nullptr
 * into an exit status.
 */
#include "cli/output_format.h"

#include "cli/cli_texts.h"

const ImageFormat* OutputFormat(const CliArguments& args, const std::string& output, bool pdfByDefault) {
  // A bad --format is refused even when the output name has a writable extension.
  if (args.format) {
    const ImageFormat* format = FormatOfExtension(*args.format);
    if (!format || !format->write) PrintError(ToolTextOf(kUnknownOutputFormatText, *args.format));
    return format && format->write ? format : nullptr;
  }
  const ImageFormat* format = FormatOfName(output);
  if (format && format->write) return format;
  if (pdfByDefault) return FormatOfIndex(kFormatPDF);
  PrintError(ToolTextOf(kUnknownOutputFormatText, output));
  return nullptr;
}
