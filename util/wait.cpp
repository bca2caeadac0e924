#include "util/wait.h"

#include <windows.h>

#include <cmath>

#include "util/events.h"

double ClockSeconds() {
  static const struct Origin {
    double timeOfDay;
    LARGE_INTEGER count;
    double frequency;
    Origin() {
      SYSTEMTIME t;
      GetLocalTime(&t);
      timeOfDay = t.wHour * 3600.0 + t.wMinute * 60.0 + t.wSecond + t.wMilliseconds / 1000.0;
      LARGE_INTEGER f;
      QueryPerformanceFrequency(&f);
      frequency = static_cast<double>(f.QuadPart);
      QueryPerformanceCounter(&count);
    }
  } origin;
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return origin.timeOfDay + static_cast<double>(now.QuadPart - origin.count.QuadPart) / origin.frequency;
}

void WaitSeconds(int seconds) { WaitSeconds(seconds, ClockSeconds); }

void WaitSeconds(int seconds, WaitClock clock) {
  const double start = std::nearbyint(clock());  // the default rounding mode: a half to even
  while (clock() - start < seconds) DoEvents();
}
