// The tables that colour separation and colour depth fill before they call ReducePDFColors: a
// palette of 256 entries and three lookup tables of 256 values (blue, green, red; the first also
// maps gray values and palette indices). One set for the whole program, in global memory, held by
// a filter for the length of one run.
#pragma once

#include "base/result_code.h"
#include "platform/kernel/win_types.h"

struct SharedTables {
  BYTE palette[256][3];  // red, green, blue
  SHORT table[3][256];   // blue, green, red
};
static_assert(sizeof(SharedTables) == 2304);

// Allocates the set, zero-filled (2008 when global memory cannot hold it); allocating while it is
// held does nothing. Released with the hold, in every outcome.
class SharedTablesHold {
 public:
  SharedTablesHold() = default;
  SharedTablesHold(const SharedTablesHold&) = delete;
  SharedTablesHold& operator=(const SharedTablesHold&) = delete;
  ~SharedTablesHold();
  ResultCode Allocate();
  SharedTables& Tables() const;

 private:
  bool owner_ = false;
};
