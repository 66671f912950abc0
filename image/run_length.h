// Compression 1 of the PDF format: packets of a control byte c and either c + 1 literal bytes
// (c < 0x80) or one byte standing for (c & 0x7F) + 1 copies of it.
#pragma once

#include "image/pdf_input.h"
#include "platform/kernel/win_types.h"

namespace pdf {

// The most bytes that the coding of a row of n bytes can take: one control byte per literal
// packet, and a literal packet shorter than 128 bytes is always followed by a run of at least
// two bytes or ends the row.
constexpr UINT RunLengthWorstCase(UINT n) { return n + n / 3 + 2; }

// Codes one row by itself (no packet leaves the row) into out, which must hold
// RunLengthWorstCase(n) bytes; returns the coded size.
UINT RunLengthEncodeRow(const BYTE* row, UINT n, BYTE* out);

// Decodes exactly n bytes; false when a packet would run past them or the data ends first.
bool RunLengthDecode(PdfInput& input, BYTE* out, UINT n);

}  // namespace pdf
