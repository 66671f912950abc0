// Routines on DOS-style names such as C:\DIR\NAME.EXT; a slash counts wherever a backslash does,
// and a "separator" is a colon, backslash or slash. A name may be a list of names or patterns
// separated by semicolons; the routines that say "first element" look only at the first of them.
// None of them touches a file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Sets the extension of name in place. ext may be given as HLP, .HLP or *.HLP. Returns 0 and
// changes nothing when the file part is empty or is . or ..; otherwise replaces the file part's
// extension (from its last dot) or appends a dot and ext, and returns 1. The new extension takes
// the case of the name it comes to: small letters when the old extension (or, without one with
// letters, the file part) has a small letter, capitals otherwise, so that "gradient.pdf" becomes
// "gradient.bmp" and "NONAME.PDF" "NONAME.BMP".
int ReplaceExtension(std::string& name, std::string_view ext);

// Copies the text after the last dot of the file part into dest (empty when there is none) and
// returns where that text begins in name (name's length when there is no dot).
std::size_t GetExtension(std::string& dest, std::string_view name);

// Appends the first extension of the pattern list (from its first dot up to a semicolon, so
// ".PDF" of "*.PDF;*.DIB") when name's file part has no dot; a name ending in a separator, whose
// file part is empty, gets nothing.
void AddDefaultExtension(std::string& name, std::string_view patterns);

// Where the file part of the first element begins; a file part of only dots counts as empty, and
// the result then points behind the dots.
std::size_t GetFileNamePart(std::string_view name);
// True when the first element's file part is empty or only dots (C:\DIR\, .., C:).
bool HasNoFileName(std::string_view name);
// True when the first element has no separator and is not empty after any leading dots.
bool IsPlainName(std::string_view name);

// Copies the first element up to its file part into dest and returns dest. An empty result or
// one ending in a colon gets a dot (so it names a current directory: ".", "C:."); a trailing
// backslash or slash goes unless it follows another separator (C:\DIR\ gives C:\DIR, C:\ stays).
std::string& GetDirectoryPart(std::string& dest, std::string_view name);

// True for a drive root: a drive letter, a colon and a backslash (or slash), or the folder a
// drive letter is mapped to (so "/" when C: is the root folder).
bool IsDriveRoot(std::string_view path);

bool HasWildcards(std::string_view name);

// For names of two or more characters ending in a backslash or slash that does not follow
// another separator, removes that last character.
void StripTrailingSlash(std::string& name);

// The capital of one character by the program's upper-casing rules (AnsiUpper).
char32_t UpperChar(char32_t c);

// The help file of every help call: the program's own path with the extension HLP, or for an
// installed copy the file of that name in its data folder (the prefix's share/quillon).
void GetHelpFileName(std::string& buffer);
