// Routines on DOS-style names such as C:\DIR\NAME.EXT; a slash counts wherever a backslash does,
// and a "separator" is a colon, backslash or slash.
#pragma once

#include <string>
#include <string_view>

// Sets the extension of name in place. ext may be given as HLP, .HLP or *.HLP. Returns 0 and
// changes nothing when the file part is empty or is . or ..; otherwise replaces the file part's
// extension (from its last dot) or appends a dot and ext, and returns 1.
int ReplaceExtension(std::string& name, std::string_view ext);
