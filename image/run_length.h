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

// The coders store whole 16-byte pieces, so their output buffers hold this many bytes more than
// the coding (or the decoded line), whose bytes past the end are then undefined.
constexpr UINT kRunLengthSlack = 48;
// The longest row the coder takes: a row of a 32767-pixel image.
constexpr UINT kMaxRunLengthRow = (32767 + 7) / 8;

// Codes one row of at most kMaxRunLengthRow bytes by itself (no packet leaves the row) into out,
// which must hold RunLengthWorstCase(n) + kRunLengthSlack bytes; returns the coded size. Nothing
// past the row is read.
UINT RunLengthEncodeRow(const BYTE* row, UINT n, BYTE* out);

// Decodes exactly n bytes into out, which must hold n + kRunLengthSlack bytes; false when a
// packet would run past them or the data ends first.
bool RunLengthDecode(PdfInput& input, BYTE* out, UINT n);

}  // namespace pdf
