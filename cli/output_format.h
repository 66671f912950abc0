// The output format of a command: --format, else the output file's extension, else PDF where the
// command allows it.
#pragma once

#include <string>

#include "cli/cli_arguments.h"
#include "formats/image_formats.h"

// nullptr (after the tool's message) when no format can be chosen.
const ImageFormat* OutputFormat(const CliArguments& args, const std::string& output, bool pdfByDefault);
