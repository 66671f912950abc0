/*
 * Keeps one program-wide block of tables: the hold that allocates it also frees it, and holds made
 * meanwhile share it.
 */
#include "filters/shared_tables.h"

#include "filters/filter_frame.h"
#include "platform/kernel/global_memory.h"

namespace {
HGLOBAL g_block = nullptr;
SharedTables* g_tables = nullptr;
}  // namespace

SharedTablesHold::~SharedTablesHold() {
  // A hold that found the block present leaves it alone, so the owner must outlive it.
  if (!owner_) return;
  GlobalUnlock(g_block);
  g_block = GlobalFree(g_block);
  g_tables = nullptr;
}

ResultCode SharedTablesHold::Allocate() {
  if (g_block) return result::kOk;
  if (GlobalCompact(sizeof(SharedTables)) < sizeof(SharedTables)) return filter_result::kNoMemory;
  g_block = GlobalAlloc(GHND, sizeof(SharedTables));
  if (!g_block) return filter_result::kNoMemory;
  g_tables = static_cast<SharedTables*>(GlobalLock(g_block));
  owner_ = true;
  return result::kOk;
}

SharedTables& SharedTablesHold::Tables() const { return *g_tables; }
