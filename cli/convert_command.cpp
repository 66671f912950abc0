/*
 * Settles the output format before reading the input, so a refused format costs no read and leaves
 * no document open.
 */
#include <string>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/document_files.h"
#include "cli/output_format.h"

int RunConvert(const CliArguments& args) {
  const std::string& in = args.files[0];
  const std::string& out = args.files[1];
  const ImageFormat* writer = OutputFormat(args, out, false);
  if (!writer) return kExitUsage;
  if (!ReadDocument(in)) return kExitFailed;
  return WriteDocument(*writer, out) ? kExitOk : kExitFailed;
}
