#pragma once
// What every benchmark program times with: the wall time of one call, the
// median of many, which a stray pause of the machine does not move, and the
// processor time of the calling thread.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <vector>

using BenchClock = std::chrono::steady_clock;

template <typename F>
double Microseconds(F&& f) {
  auto t0 = BenchClock::now();
  f();
  return std::chrono::duration<double, std::micro>(BenchClock::now() - t0).count();
}

inline double Median(std::vector<double> times) {
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  return times[times.size() / 2];
}

// The calling thread's own accounting answers under Wine; another process's
// does not (bench.sh reads that from /proc).
inline double ThreadCpuSeconds() {
  FILETIME c, e, k, u;
  GetThreadTimes(GetCurrentThread(), &c, &e, &k, &u);
  auto v = [](const FILETIME& f) { return (static_cast<ULONGLONG>(f.dwHighDateTime) << 32) | f.dwLowDateTime; };
  return static_cast<double>(v(k) + v(u)) / 1e7;
}
