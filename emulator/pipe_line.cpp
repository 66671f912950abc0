#include "emulator/pipe_line.h"

#include "platform/kernel/clock.h"

bool PipeLine::Send(std::uint8_t byte, std::uint64_t) {
  pipe_.Write(byte);  // the pipe takes every byte at once
  return true;
}

bool PipeLine::Receive(std::uint8_t& byte, std::uint64_t deadline) {
  while (!pipe_.Read(byte))
    if (ProgramClock().NowMicroseconds() >= deadline) return false;
  return true;
}
