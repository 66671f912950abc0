// Reading a command's input into the document and writing the document to its output, with the
// progress on the terminal and the program's messages on failure.
#pragma once

#include <string>

#include "formats/image_formats.h"

// Reads in (its format chosen by extension) into the document image; false after the program's
// message, with no document left.
bool ReadDocument(const std::string& in);
// Writes the document image to out in the writer's format and closes the document; false after
// the program's message.
bool WriteDocument(const ImageFormat& writer, const std::string& out);
