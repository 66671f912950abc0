// The current document: the image the main window shows, its name, how many changes were made
// since it was opened or saved, and the names of the files being read and written (the current
// file and the output file of the result messages). The command-line tool uses the same state.
#pragma once

#include <string>

#include "image/pdf_image.h"

struct DocumentState {
  PDFImage image;            // state 0 when there is none
  std::string documentName;  // empty when there is none
  int step = 0;              // 0 as opened or saved; each filter adds 1; a full scan sets 1
  std::string sourceName;    // the file being read
  std::string targetName;    // the file being written
  // documentName is the program's own (a scan's), not a file the user opened or saved it as.
  bool nameFromProgram = false;
};

DocumentState& Document();
