#pragma once
// What every benchmark program times with: the wall time of one call, and
// the median of many, which a stray pause of the machine does not move.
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
