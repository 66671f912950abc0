/*
 * Hands out malloc memory behind handles and charges it to one byte budget that the global and
 * local calls share. Both families are thin wrappers over the same templates, instantiated with a
 * block type of their own. Allocate enters a block in the set of live blocks for its type, Valid
 * checks handles against that set, and Release takes the block out and returns its bytes to the
 * budget. The budget's size is settled on first use, unless SetMemoryPoolSize has set it before.
 */
#include "platform/kernel/global_memory.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <unordered_set>

#include "platform/kernel/debug_print.h"
#include "platform/kernel/profile.h"

// A block of either heap. Its address stays put, so "movable" only means "locked while in use".
struct MemoryBlock {
  unsigned char* data;
  DWORD size;
  int locks;
};
// Two distinct types give each heap its own LiveBlocks set.
struct HGLOBAL__ : MemoryBlock {};
struct HLOCAL__ : MemoryBlock {};

namespace {

constexpr DWORD kPoolLimit = 0x7FFF0000;
bool g_poolKnown = false;
DWORD g_poolSize = 0;
// The requested bytes of the live blocks in both heaps, without malloc's own overhead.
DWORD g_allocated = 0;

DWORD AvailableMachineMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string name;
  unsigned long long kb = 0;
  std::string unit;
  while (meminfo >> name >> kb >> unit) {
    if (name == "MemAvailable:") {
      // 2000000 kB gives 1024000000 bytes; 8000000 kB would give 4096000000 and is cut to
      // kPoolLimit.
      const unsigned long long half = kb * 1024 / 2;
      return half > kPoolLimit ? kPoolLimit : static_cast<DWORD>(half);
    }
  }
  // 64 MiB, used when the figure cannot be read.
  return 64u << 20;
}

DWORD Pool() {
  if (!g_poolKnown) {
    std::string text;
    GetProfileString("memory", "FreeSpace", "", text, 32);
    // Text without leading digits converts to 0 and, like a missing entry, leaves the choice to
    // the machine's memory.
    const unsigned long long configured = text.empty() ? 0 : std::strtoull(text.c_str(), nullptr, 10);
    g_poolSize = configured > 0 ? (configured > kPoolLimit ? kPoolLimit : static_cast<DWORD>(configured))
                                : AvailableMachineMemory();
    g_poolKnown = true;
  }
  return g_poolSize;
}

// SetMemoryPoolSize may shrink the pool below what is allocated; the unsigned difference would
// then wrap to a huge figure, hence the 0.
DWORD Free() { return g_allocated >= Pool() ? 0 : Pool() - g_allocated; }

// The blocks of each heap that live: a handle freed, never handed out or of the other heap is
// refused, not used.
template <class Block>
std::unordered_set<const Block*>& LiveBlocks() {
  static std::unordered_set<const Block*> blocks;
  return blocks;
}

template <class Block>
bool Valid(const Block* block, std::string_view call) {
  if (!block) return false;
  // The set is searched by address without reading the block, so a freed handle can be tested.
  if (LiveBlocks<Block>().count(block)) return true;
  TraceInvalidHandle(call, block);
  return false;
}

template <class Block>
Block* Allocate(UINT flags, DWORD bytes) {
  if (bytes > Free()) return nullptr;
  // malloc(0) may return null, which would look like a failure, so an empty block gets one byte
  // while its size stays 0.
  auto* data = static_cast<unsigned char*>(std::malloc(bytes ? bytes : 1));
  if (!data) return nullptr;
  if (flags & GMEM_ZEROINIT) std::memset(data, 0, bytes);
  auto* block = new (std::nothrow) Block{};
  if (!block) {
    std::free(data);
    return nullptr;
  }
  block->data = data;
  block->size = bytes;
  block->locks = 0;
  g_allocated += bytes;
  LiveBlocks<Block>().insert(block);
  return block;
}

template <class Block>
void* Lock(Block* block, std::string_view call) {
  if (!Valid(block, call)) return nullptr;
  ++block->locks;
  return block->data;
}

template <class Block>
BOOL Unlock(Block* block, std::string_view call) {
  // FALSE has two meanings here: the last lock was released, or there was nothing to unlock.
  if (!Valid(block, call) || block->locks == 0) return FALSE;
  --block->locks;
  return block->locks > 0;
}

// Returns nullptr when freed, else the handle (a stale one included).
template <class Block>
Block* Release(Block* block, std::string_view call) {
  if (!block) return block;
  if (!Valid(block, call)) return block;
  LiveBlocks<Block>().erase(block);
  g_allocated -= block->size;
  std::free(block->data);
  delete block;
  return nullptr;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) { return Allocate<HGLOBAL__>(flags, bytes); }
void* GlobalLock(HGLOBAL block) { return Lock(block, "GlobalLock"); }
BOOL GlobalUnlock(HGLOBAL block) { return Unlock(block, "GlobalUnlock"); }
HGLOBAL GlobalFree(HGLOBAL block) { return Release(block, "GlobalFree"); }
// Blocks never move, so there is nothing to compact and the wanted size plays no part.
DWORD GlobalCompact(DWORD /*bytesWanted*/) { return Free(); }
DWORD GetFreeSpace(UINT /*flags*/) { return Free(); }

HLOCAL LocalAlloc(UINT flags, UINT bytes) { return Allocate<HLOCAL__>(flags, bytes); }
void* LocalLock(HLOCAL block) { return Lock(block, "LocalLock"); }
BOOL LocalUnlock(HLOCAL block) { return Unlock(block, "LocalUnlock"); }
HLOCAL LocalFree(HLOCAL block) { return Release(block, "LocalFree"); }
UINT LocalCompact(UINT /*bytesWanted*/) { return Free(); }

void SetMemoryPoolSize(DWORD bytes) {
  g_poolSize = bytes > kPoolLimit ? kPoolLimit : bytes;
  g_poolKnown = true;
}

DWORD MemoryPoolSize() { return Pool(); }
