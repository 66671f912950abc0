// Small numeric, list and sorting routines that several subsystems share. Integer arguments
// carry 16-bit values unless the name says 32.
#pragma once

#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"

int RoundUp(int a, int m);  // a if a mod m = 0, else a + m - (a mod m)
LONG RoundUp32(LONG a, LONG m);
int RoundDown(int a, int m);     // a - (a mod m)
int RoundNearest(int a, int m);  // the nearer multiple of m; on a tie the upper one
int HighestBit(LONG v);          // floor(log2 v), -1 for 0 (v >= 0)
int LimitValue(int v, int low, int high);
int TruncToInt(double x);      // integer part, toward zero
LONG RoundHalfAway(double x);  // halves rounded away from zero

// Field n (from 1) of a list whose fields are separated by sep ("8|64|512"); n <= 1 gives the
// first field, a missing field an empty text.
void GetListField(std::string& dest, std::string_view list, char sep, int n);

// Shell sort of n records of size bytes; compare > 0 means the first belongs after the second.
// Returns 0 without sorting when size > 256, else 1. Not stable: palette results depend on
// exactly this order of exchanges.
int SortRecords(void* base, int n, int size, int (*compare)(const void* a, const void* b));

void HugeCopy(void* dest, const void* source, DWORD count);  // overlap-safe
void HugeFill(void* dest, BYTE value, DWORD count);
