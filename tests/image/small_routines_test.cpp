/*
 * Pins the results of small helpers for rounding, bit search, number conversion, list fields,
 * sorting, copying and filling. Most checks sit at the edges: equal distances, negative numbers,
 * values outside the integer range, fields that do not exist, overlapping blocks and sizes beyond
 * 65536 bytes. The sorting tests share Record, ByKey and Tags, where the key decides the order and
 * the tag shows which record ended up where.
 */
#include "image/small_routines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(SmallRoutines, Rounding) {
  struct Case {
    int a, m, up, down, nearest;
  } cases[] = {
      {5, 4, 8, 4, 4}, {6, 4, 8, 4, 8},  // equal distances give the upper multiple
      {8, 4, 8, 8, 8}, {0, 4, 0, 0, 0}, {2, 4, 4, 0, 4}, {1, 8, 8, 0, 0}, {33, 32, 64, 32, 32},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundUp(c.a, c.m), c.up) << c.a << " " << c.m;
    EXPECT_EQ(RoundDown(c.a, c.m), c.down) << c.a << " " << c.m;
    EXPECT_EQ(RoundNearest(c.a, c.m), c.nearest) << c.a << " " << c.m;
  }
  EXPECT_EQ(RoundUp32(1000001, 4096), 1003520);
  // Below zero a tie still goes to the upper multiple: -6 lies midway between -8 and -4 and gives
  // -4, while -7 is nearer to -8.
  EXPECT_EQ(RoundNearest(-5, 4), -4);
  EXPECT_EQ(RoundNearest(-6, 4), -4);
  EXPECT_EQ(RoundNearest(-7, 4), -8);
}

TEST(SmallRoutines, BitsLimitsAndConversions) {
  // Zero has no bit set, so it gets -1, which cannot be mistaken for bit 0.
  EXPECT_EQ(HighestBit(0), -1);
  EXPECT_EQ(HighestBit(1), 0);
  EXPECT_EQ(HighestBit(255), 7);
  EXPECT_EQ(HighestBit(1 << 24), 24);
  EXPECT_EQ(HighestBit(0x7FFFFFFF), 30);

  EXPECT_EQ(LimitValue(-3, 0, 255), 0);
  EXPECT_EQ(LimitValue(300, 0, 255), 255);
  EXPECT_EQ(LimitValue(17, 0, 255), 17);

  EXPECT_EQ(TruncToInt(2.9), 2);
  EXPECT_EQ(TruncToInt(-2.9), -2);
  // Halves move away from zero on both sides, so 2.5 gives 3 and -2.5 gives -3.
  struct Case {
    double x;
    LONG rounded;
  } cases[] = {{2.5, 3}, {-2.5, -3}, {2.49, 2}, {-2.49, -2},
               {0.5, 1}, {-0.5, -1}, {0.0, 0},  {123456789.5, 123456790}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfAway(c.x), c.rounded) << c.x;

  // Values no integer holds end at the limits rather than in undefined behaviour.
  EXPECT_EQ(TruncToInt(1e20), INT_MAX);
  EXPECT_EQ(TruncToInt(-1e20), INT_MIN);
  EXPECT_EQ(RoundHalfAway(1e20), LONG{0x7FFFFFFF});
  EXPECT_EQ(RoundHalfAway(std::nan("")), 0);
}

TEST(SmallRoutines, ListFields) {
  // Fields count from 1, and a smaller number still gives the first field. A number past the end
  // gives an empty text, as does the gap between two neighbouring separators.
  struct Case {
    const char* list;
    int n;
    const char* field;
  } cases[] = {
      {"8|64|512", 1, "8"},   {"8|64|512", 0, "8"}, {"8|64|512", -3, "8"}, {"8|64|512", 2, "64"},
      {"8|64|512", 3, "512"}, {"8|64|512", 4, ""},  {"a||b", 2, ""},       {"", 1, ""},
      {"single", 2, ""},
  };
  for (const Case& c : cases) {
    // The old content shows that the result is overwritten even where no such field exists.
    std::string field = "stale";
    GetListField(field, c.list, '|', c.n);
    EXPECT_EQ(field, c.field) << c.list << " " << c.n;
  }
}

struct Record {
  char key;
  char tag;
};

int ByKey(const void* a, const void* b) {
  return static_cast<const Record*>(a)->key - static_cast<const Record*>(b)->key;
}

std::string Tags(const std::vector<Record>& records) {
  std::string tags;
  for (const Record& r : records) tags += r.tag;
  return tags;
}

TEST(SmallRoutines, SortRecordsExchangesAsAShellSortWithHalvingGaps) {
  // Equal keys end in the order that the gaps 2 and 1 leave them, not in their first order.
  std::vector<Record> records = {{2, 'a'}, {2, 'b'}, {1, 'c'}, {1, 'd'}, {0, 'e'}};
  EXPECT_EQ(SortRecords(records.data(), 5, sizeof(Record), ByKey), 1);
  EXPECT_EQ(Tags(records), "edcba");

  std::mt19937 random(3);
  std::vector<Record> many(301);
  for (std::size_t i = 0; i < many.size(); ++i)
    many[i] = {static_cast<char>(random() % 40), static_cast<char>(i)};
  std::vector<Record> sorted = many;
  EXPECT_EQ(SortRecords(sorted.data(), static_cast<int>(sorted.size()), sizeof(Record), ByKey), 1);
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                             [](const Record& a, const Record& b) { return a.key < b.key; }));
  const auto key = [](const Record& a, const Record& b) {
    return a.key != b.key ? a.key < b.key : a.tag < b.tag;
  };
  // The order among equal keys is not the stable one, so both lists are brought into one order by
  // key and tag before they are compared.
  std::sort(many.begin(), many.end(), key);
  std::sort(sorted.begin(), sorted.end(), key);
  EXPECT_EQ(Tags(sorted), Tags(many));  // the same records, none lost or doubled
}

// Stands in where no comparison may take place: a call marks the test as failed.
int Never(const void*, const void*) {
  ADD_FAILURE() << "compared";
  return 0;
}

TEST(SmallRoutines, SortRecordsRefusesLargeRecordsAndSkipsTrivialLists) {
  // Three records of 257 bytes, one byte over the limit. The bytes start out descending, so an
  // exchange would show in the comparison with before.
  std::vector<BYTE> data(257 * 3);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<BYTE>(255 - i % 256);
  const std::vector<BYTE> before = data;
  EXPECT_EQ(SortRecords(data.data(), 3, 257, Never), 0);
  EXPECT_EQ(data, before);
  EXPECT_EQ(SortRecords(data.data(), 0, 4, Never), 1);
  EXPECT_EQ(SortRecords(data.data(), 1, 4, Never), 1);

  // A record of exactly 256 bytes is exchanged whole.
  std::vector<BYTE> big(512);
  for (std::size_t i = 0; i < 256; ++i) big[i] = 9, big[256 + i] = static_cast<BYTE>(i % 7);
  big[256] = 1;
  ASSERT_EQ(SortRecords(big.data(), 2, 256,
                        [](const void* a, const void* b) {
                          return *static_cast<const BYTE*>(a) - *static_cast<const BYTE*>(b);
                        }),
            1);
  EXPECT_EQ(big[0], 1);
  // The last byte of the record that moved to the front, 255 % 7 = 3, and the final 9 below prove
  // that the exchange reached the end of both records.
  EXPECT_EQ(big[255], 255 % 7);
  EXPECT_EQ(big[511], 9);
}

TEST(SmallRoutines, HugeCopyHandlesOverlapAndHugeFillFills) {
  std::vector<BYTE> bytes = {1, 2, 3, 4, 5, 6};
  // The target lies above the source. Copying upwards byte by byte would read bytes already
  // overwritten and give 1, 2, 1, 2, 1, 2.
  HugeCopy(bytes.data() + 2, bytes.data(), 4);
  EXPECT_EQ(bytes, (std::vector<BYTE>{1, 2, 1, 2, 3, 4}));
  // Here the target lies below the source, and copying downwards would spread the last 4 over the
  // whole block.
  HugeCopy(bytes.data(), bytes.data() + 1, 5);
  EXPECT_EQ(bytes, (std::vector<BYTE>{2, 1, 2, 3, 4, 4}));
  std::vector<BYTE> large(70000, 0);
  // Fills indexes 1 to 69998, so the zeros at both ends show a fill that runs too far, and index
  // 65536 shows one that stops at 64K.
  HugeFill(large.data() + 1, 0xAB, 69998);
  EXPECT_EQ(large.front(), 0);
  EXPECT_EQ(large[65536], 0xAB);
  EXPECT_EQ(large.back(), 0);
}

}  // namespace
