#include <gtest/gtest.h>
#include <windows.h>

#include "util/wait.h"

namespace {

double Elapsed(int seconds) {
  double before = ClockSeconds();
  WaitSeconds(seconds);
  return ClockSeconds() - before;
}

// On the real clock a wait of a second lasts at least the half second that
// the rounding may take off. How late past its end it returns depends on
// how busy the machine is; where it ends is checked on the test's own
// clock below.
TEST(WaitSeconds, WaitsOnTheRealClock) { EXPECT_GE(Elapsed(1), 0.45); }

// A window of the test thread counting what reaches it while a wait runs.
class Listener {
 public:
  Listener() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "WaitTestListener";
    RegisterClassA(&wc);
    window_ = CreateWindowA("WaitTestListener", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~Listener() { DestroyWindow(window_); }
  HWND window() const { return window_; }
  int ticks = 0;
  int posts = 0;

 private:
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<Listener*>(GetWindowLongPtrA(h, GWLP_USERDATA));
    if (self && m == WM_TIMER) ++self->ticks;
    if (self && m == WM_APP) ++self->posts;
    return DefWindowProcA(h, m, w, l);
  }
  HWND window_;
};

TEST(WaitSeconds, TimerOfTheWaitingThreadFiresInsideTheWait) {
  Listener listener;
  SetTimer(listener.window(), 1, 100, nullptr);
  WaitSeconds(1);
  KillTimer(listener.window(), 1);
  EXPECT_GE(listener.ticks, 2);
}

// A clock the test drives: each reading moves it on by one step.
double g_now = 0;
double g_step = 0;
int g_reads = 0;
double FakeClock() {
  ++g_reads;
  double now = g_now;
  g_now += g_step;
  return now;
}

TEST(WaitSeconds, StartIsTheReadingRoundedHalfToEven) {
  struct Case {
    double start;
    int seconds;
    double endsAt;
  };
  const Case cases[] = {
      {100.3, 1, 101.0},  // rounded down: lasts 0.7 s
      {100.7, 1, 102.0},  // rounded up: lasts 1.3 s
      {100.5, 1, 101.0},  // a half goes to the even second, 100
      {101.5, 1, 103.0},  // ... and here to 102
      {100.7, 0, 101.0},  // a zero wait runs to the next whole second
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    g_now = c.start;
    g_step = 0.01;
    WaitSeconds(c.seconds, FakeClock);
    EXPECT_NEAR(g_now - g_step, c.endsAt, 0.011);
  }
}

TEST(WaitSeconds, AWaitAlreadyOverNeverYields) {
  Listener listener;
  for (double start : {100.2, 100.5}) {  // fraction below a half, or a half with an even whole part
    SCOPED_TRACE(start);
    PostMessageA(listener.window(), WM_APP, 0, 0);
    g_now = start;
    g_step = 0.01;
    WaitSeconds(0, FakeClock);
    EXPECT_EQ(listener.posts, 0);
    MSG m;
    while (PeekMessageA(&m, listener.window(), 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    listener.posts = 0;
  }
  g_reads = 0;
  g_now = 50.0;
  WaitSeconds(-1, FakeClock);
  EXPECT_EQ(g_reads, 2);  // the start and one test, no yield
}

}  // namespace
