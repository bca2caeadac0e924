#include "util/wait.h"

#include <windows.h>

#include <cmath>
#include <mutex>

#include "util/events.h"

double LocalTimeOfDay() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return t.wHour * 3600.0 + t.wMinute * 60.0 + t.wSecond + t.wMilliseconds / 1000.0;
}

double RunningClock::Read() {
  double now = source_();
  if (now < last_) {
    // The time of day restarts at midnight; any other step back (the wall
    // clock set back) holds the clock where it was instead of running it
    // backwards, which would stretch a wait by the step.
    offset_ += last_ - now > kDay / 2 ? kDay : last_ - now;
  }
  last_ = now;
  return offset_ + now;
}

double ClockSeconds() {
  static RunningClock clock(LocalTimeOfDay);
  static std::mutex mutex;
  std::lock_guard<std::mutex> lock(mutex);
  return clock.Read();
}

void WaitSeconds(int seconds) { WaitSeconds(seconds, ClockSeconds); }

void WaitSeconds(int seconds, const std::function<double()>& clock) {
  const double start = std::nearbyint(clock());  // the default rounding mode: a half to even
  while (clock() - start < seconds) DoEvents();
}
