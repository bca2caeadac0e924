#pragma once
// Whole-second waits during which the program's own events go on.
#include <functional>

// The time of day in seconds since midnight, with fractions: it restarts at
// 0 at midnight.
using TimeOfDaySource = double (*)();
double LocalTimeOfDay();

// Seconds, with fractions, read from a time-of-day source, that run on
// across midnight: each restart of the source adds a day.
class RunningClock {
 public:
  static constexpr double kDay = 86400.0;
  explicit RunningClock(TimeOfDaySource source) : source_(source) {}
  double Read();

 private:
  TimeOfDaySource source_;
  double last_ = 0;
  double offset_ = 0;
};

// The clock the waits read: a RunningClock over the local time of day.
double ClockSeconds();

// Returns once the clock, less its reading at the call rounded to the nearest
// second (a half to the even second), reaches seconds; yields to pending
// events on every pass and never sleeps. So a wait of n lasts n - 0.5 to
// n + 0.5 seconds, 0 at most half a second, and a negative count none.
void WaitSeconds(int seconds);
void WaitSeconds(int seconds, const std::function<double()>& clock);
