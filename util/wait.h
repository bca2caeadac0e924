#pragma once
// Whole-second waits during which the program's own events go on.

// The clock the waits read: seconds, with fractions, that run on across
// midnight (the fraction is the time of day's).
using WaitClock = double (*)();
double ClockSeconds();

// Returns once the clock, less its reading at the call rounded to the nearest
// second (a half to the even second), reaches seconds; yields to pending
// events on every pass and never sleeps. So a wait of n lasts n - 0.5 to
// n + 0.5 seconds, 0 at most half a second, and a negative count none.
void WaitSeconds(int seconds);
void WaitSeconds(int seconds, WaitClock clock);
