/*
 * Supplies the program's clock and the times derived from it. BiosTicks and ClockSeconds read
 * through ProgramClock, so replacing the clock changes them too.
 */
#include "platform/kernel/clock.h"

#include <chrono>
#include <thread>

namespace {

// The first call fixes the zero point that NowMicroseconds and SleepUntil share.
std::chrono::steady_clock::time_point SystemStart() {
  static const auto start = std::chrono::steady_clock::now();
  return start;
}

SystemClock g_system;
Clock* g_clock = &g_system;
LongWaitNotice g_longWaitNotice = nullptr;

}  // namespace

std::uint64_t SystemClock::NowMicroseconds() {
  // Taken before now() is read: on the first call a later start would make the difference
  // negative, and the unsigned cast would wrap it.
  const auto start = SystemStart();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
          .count());
}

void SystemClock::SleepUntil(std::uint64_t microseconds) {
  const auto start = SystemStart();
  std::this_thread::sleep_until(start + std::chrono::microseconds(microseconds));
}

Clock& ProgramClock() { return *g_clock; }

void SetProgramClock(Clock* clock) { g_clock = clock ? clock : &g_system; }

std::uint32_t BiosTicks() {
  // ticks = microseconds x 1193182 / (65536 x 10^6), in 128-bit-safe order.
  const unsigned __int128 us = ProgramClock().NowMicroseconds();
  // One second gives 18 ticks. In 64 bits the product would overflow after about 179 days.
  return static_cast<std::uint32_t>(us * 1193182u / (65536u * 1000000ull));
}

std::uint32_t ClockSeconds() {
  return static_cast<std::uint32_t>(ProgramClock().NowMicroseconds() / 1000000u);
}

void SetLongWaitNotice(LongWaitNotice notice) { g_longWaitNotice = notice; }

void NoteLongWait() {
  if (g_longWaitNotice) g_longWaitNotice();
}
