// Memory blocks with lock counts, and the free-memory figure that the program sizes its line
// buffers by. Global and local blocks draw on one pool of the figure's size: an allocation that
// does not fit fails, as it would when memory runs out.
#pragma once

#include "platform/kernel/win_types.h"

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT LMEM_FIXED = 0x0000;
constexpr UINT LMEM_MOVEABLE = 0x0002;
constexpr UINT LMEM_ZEROINIT = 0x0040;
constexpr UINT LHND = LMEM_MOVEABLE | LMEM_ZEROINIT;

// Every call that takes a block refuses a handle that names none (freed, never made, a local
// block for a global call or the other way round) with a trace (TraceInvalidHandle).
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
// Locks nest; each lock returns the block's address.
void* GlobalLock(HGLOBAL block);
// Returns non-zero while the block stays locked, zero once its lock count reaches zero.
BOOL GlobalUnlock(HGLOBAL block);
// Returns nullptr on success, and the handle for one that names no block.
HGLOBAL GlobalFree(HGLOBAL block);
// The largest block that can be allocated now.
DWORD GlobalCompact(DWORD bytesWanted);
// The free-memory figure: the pool size less what is allocated.
DWORD GetFreeSpace(UINT flags);

HLOCAL LocalAlloc(UINT flags, UINT bytes);
void* LocalLock(HLOCAL block);
BOOL LocalUnlock(HLOCAL block);
HLOCAL LocalFree(HLOCAL block);
UINT LocalCompact(UINT bytesWanted);

// The pool size: [memory] FreeSpace= of WIN.INI if given, else half of the machine's available
// memory; never above 0x7FFF0000, since the program sizes buffers in signed 32 bits. Setting it
// replaces that figure (tests make it small to drive the buffer-file paths).
void SetMemoryPoolSize(DWORD bytes);
DWORD MemoryPoolSize();
