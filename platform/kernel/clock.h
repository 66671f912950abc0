// The one clock of the program: time of day, the BIOS tick counter and the serial time-outs all
// read it. It is monotonic; tests replace it with a clock that advances by itself on every read,
// so that a wait on a silent device ends and a long time-out takes milliseconds.
#pragma once

#include <cstdint>

class Clock {
 public:
  virtual ~Clock() = default;
  // Microseconds since an arbitrary start; never goes back.
  virtual std::uint64_t NowMicroseconds() = 0;
  // Returns once the clock has reached the time (at once when it has), without using the
  // processor meanwhile.
  virtual void SleepUntil(std::uint64_t microseconds) = 0;
};

// The real monotonic clock.
class SystemClock : public Clock {
 public:
  std::uint64_t NowMicroseconds() override;
  void SleepUntil(std::uint64_t microseconds) override;
};

// Starts at zero and advances by a fixed step on every read; a sleep moves it to its end at once.
class SteppingClock : public Clock {
 public:
  explicit SteppingClock(std::uint64_t stepMicroseconds) : step_(stepMicroseconds) {}
  std::uint64_t NowMicroseconds() override {
    ++reads_;
    return now_ += step_;
  }
  void SleepUntil(std::uint64_t microseconds) override {
    if (microseconds > now_) now_ = microseconds;
  }
  void Advance(std::uint64_t microseconds) { now_ += microseconds; }
  // How often the clock was read, for tests of waits that must not poll it.
  std::uint64_t Reads() const { return reads_; }

 private:
  std::uint64_t step_;
  std::uint64_t now_ = 0;
  std::uint64_t reads_ = 0;
};

Clock& ProgramClock();
// Replaces the program's clock (nullptr puts the system clock back); the caller keeps ownership.
void SetProgramClock(Clock* clock);

// The BIOS timer: 1193182 / 65536 ticks per second (about 18.2065 Hz), counted from the clock's
// start; the low 16 bits are what a program reads at 0040:006C.
std::uint32_t BiosTicks();
// Whole seconds of the clock, for waits that poll the time of day.
std::uint32_t ClockSeconds();

// A wait on a device or on the clock that handles no messages (the settle time of a parallel
// port, a scanner that does not answer) says so as it begins to take long, and again at most
// every tenth of a second: the window layer puts here what brings the screen up to what the
// program drew before the wait, so that a watch box shows while the program cannot look at its
// queue. Nothing without one.
using LongWaitNotice = void (*)();
void SetLongWaitNotice(LongWaitNotice notice);
void NoteLongWait();
