#pragma once
// Whole-second waits during which the program's own events go on.

// Seconds, with fractions: the time of day at the first reading, carried on
// by the performance counter. It keeps the time of day's fraction, yet runs
// on across midnight and never moves when the wall clock is set (summer
// time, a clock put right), which would end or stretch every running wait.
double ClockSeconds();

// Returns once the clock, less its reading at the call rounded to the nearest
// second (a half to the even second), reaches seconds; yields to pending
// events on every pass and never sleeps. So a wait of n lasts n - 0.5 to
// n + 0.5 seconds, 0 at most half a second, and a negative count none.
using WaitClock = double (*)();
void WaitSeconds(int seconds);
void WaitSeconds(int seconds, WaitClock clock);
