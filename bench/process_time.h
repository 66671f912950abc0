// What the benchmarks that time a whole run measure of their own process.
#pragma once

// The processor time this process has used so far, user and system, in seconds.
double CpuSeconds();
