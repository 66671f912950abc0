/*
 * Adds the user and system time that getrusage reports for this process alone, leaving out child
 * processes.
 */
#include "bench/process_time.h"

#include <sys/resource.h>

double CpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
