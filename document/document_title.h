// The main window's title: the program's title while there is no document, else the short name,
// the document's file name and how many changes it has had since it was opened or saved.
#pragma once

#include <string>
#include <string_view>

// "Quillon - TEST.PDF (Schritt 2)": the name's last component, after its last backslash, slash
// or colon; step 0 shows " (Original)".
std::string DocumentTitle(std::string_view name, int step);
// The title on the main window.
void SetDocumentTitle(std::string_view name, int step);
