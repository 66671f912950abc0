// The two buffered file streams of the format readers and writers, one instance each, with a
// buffer of 256 KiB and a sticky failure flag that callers test after a sequence of calls.
#pragma once

#include <string_view>

#include "platform/kernel/win_types.h"

// Input stream. A read that finds the end of the file or fails, a failed seek or a failed close
// sets the failure flag; while it is set reads do nothing (and give zeros). The next open
// resets it.
BOOL InOpen(std::string_view path);
BYTE InByte();
void InRead(void* buffer, UINT count);
void InSeek(LONG position);
// The length of the open input file, the stream's position kept; -1 (setting the failure flag)
// when it cannot be had.
LONG InSize();
void InClose();
BOOL InFailed();

// Output stream. The file replaces the target only when OutClose succeeds: until then the new
// contents live in a sibling file, so a failed or cancelled write leaves the old file as it was.
// A short write, a failed close, seek or position query sets the failure flag; once set, it
// stays set until the next OutCreate, and further writes and flushes are ignored.
BOOL OutCreate(std::string_view target);
void OutByte(BYTE value);
void OutWrite(const void* buffer, UINT count);
void OutFlush();
// Seeks to an absolute position (flushing first); a position past the end leaves a gap that a
// later write fills.
void OutSeek(LONG position);
// The file position plus the bytes waiting in the buffer.
LONG OutTell();
// Flushes, closes and puts the file in place of the target; FALSE (and nothing replaced) when
// anything failed.
BOOL OutClose();
// Closes and removes the new file; the target stays as it was.
void OutAbandon();
BOOL OutFailed();
