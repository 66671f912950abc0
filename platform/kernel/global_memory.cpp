/*
 * Hands out malloc blocks and charges their bytes to one running total, so global and local
 * allocations compete for the same pool. The two families are thin wrappers over shared templates
 * and differ only in their handle types. The pool size is settled on first use, from the profile
 * or from the machine's memory, unless SetMemoryPoolSize has fixed it before.
 */
#include "platform/kernel/global_memory.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <string>

#include "platform/kernel/profile.h"

// A block of either heap. Its address stays put, so "movable" only means "locked while in use".
struct MemoryBlock {
  unsigned char* data;
  // The size as requested, because Release subtracts this same figure from g_allocated.
  DWORD size;
  int locks;
};
// Two separate types, so that the compiler rejects a local handle passed to a global function and
// the reverse.
struct HGLOBAL__ : MemoryBlock {};
struct HLOCAL__ : MemoryBlock {};

namespace {

constexpr DWORD kPoolLimit = 0x7FFF0000;
bool g_poolKnown = false;
DWORD g_poolSize = 0;
DWORD g_allocated = 0;

// Half of MemAvailable, or 64 MB if that entry can't be read. With 8000000 kB available, half is
// 4096000000 bytes, which is capped to kPoolLimit before the cast narrows it.
DWORD AvailableMachineMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string name;
  unsigned long long kb = 0;
  std::string unit;
  while (meminfo >> name >> kb >> unit) {
    if (name == "MemAvailable:") {
      const unsigned long long half = kb * 1024 / 2;
      return half > kPoolLimit ? kPoolLimit : static_cast<DWORD>(half);
    }
  }
  return 64u << 20;
}

// The result is cached, so a later change to the profile has no effect. A missing, zero or
// non-numeric entry falls back to the machine's memory.
DWORD Pool() {
  if (!g_poolKnown) {
    std::string text;
    GetProfileString("memory", "FreeSpace", "", text, 32);
    const unsigned long long configured = text.empty() ? 0 : std::strtoull(text.c_str(), nullptr, 10);
    g_poolSize = configured > 0 ? (configured > kPoolLimit ? kPoolLimit : static_cast<DWORD>(configured))
                                : AvailableMachineMemory();
    g_poolKnown = true;
  }
  return g_poolSize;
}

// SetMemoryPoolSize can shrink the pool below what is already allocated; the test then gives 0
// where the unsigned subtraction would wrap.
DWORD Free() { return g_allocated >= Pool() ? 0 : Pool() - g_allocated; }

template <class Block>
Block* Allocate(UINT flags, DWORD bytes) {
  if (bytes > Free()) return nullptr;
  // A request for zero bytes still gets a real address, since malloc(0) may return null and would
  // look like a failure.
  auto* data = static_cast<unsigned char*>(std::malloc(bytes ? bytes : 1));
  if (!data) return nullptr;
  // GMEM_ZEROINIT and LMEM_ZEROINIT have the same value, so this test serves both families.
  if (flags & GMEM_ZEROINIT) std::memset(data, 0, bytes);
  auto* block = new (std::nothrow) Block{};
  if (!block) {
    std::free(data);
    return nullptr;
  }
  block->data = data;
  block->size = bytes;
  block->locks = 0;
  // Charged only once both allocations have succeeded, so the failure paths have nothing to give
  // back.
  g_allocated += bytes;
  return block;
}

template <class Block>
void* Lock(Block* block) {
  if (!block) return nullptr;
  ++block->locks;
  return block->data;
}

template <class Block>
BOOL Unlock(Block* block) {
  if (!block || block->locks == 0) return FALSE;
  --block->locks;
  return block->locks > 0;
}

// Frees the block whatever its lock count; addresses obtained from Lock are invalid afterwards.
template <class Block>
Block* Release(Block* block) {
  if (!block) return block;
  g_allocated -= block->size;
  std::free(block->data);
  delete block;
  return nullptr;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) { return Allocate<HGLOBAL__>(flags, bytes); }
void* GlobalLock(HGLOBAL block) { return Lock(block); }
BOOL GlobalUnlock(HGLOBAL block) { return Unlock(block); }
HGLOBAL GlobalFree(HGLOBAL block) { return Release(block); }
DWORD GlobalCompact(DWORD /*bytesWanted*/) { return Free(); }
DWORD GetFreeSpace(UINT /*flags*/) { return Free(); }

HLOCAL LocalAlloc(UINT flags, UINT bytes) { return Allocate<HLOCAL__>(flags, bytes); }
void* LocalLock(HLOCAL block) { return Lock(block); }
BOOL LocalUnlock(HLOCAL block) { return Unlock(block); }
HLOCAL LocalFree(HLOCAL block) { return Release(block); }
UINT LocalCompact(UINT /*bytesWanted*/) { return Free(); }

void SetMemoryPoolSize(DWORD bytes) {
  g_poolSize = bytes > kPoolLimit ? kPoolLimit : bytes;
  g_poolKnown = true;
}

DWORD MemoryPoolSize() { return Pool(); }
