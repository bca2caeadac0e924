#pragma once
// Deadlines and timers for tests whose code under test waits or yields.
#include <windows.h>

#include <functional>
#include <utility>

#include "util/events.h"

// Polls condition, letting this thread's events run, until it holds or ms
// have passed; returns whether it held.
inline bool WaitFor(const std::function<bool()>& condition, DWORD ms = 15000) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < ms; Sleep(2)) {
    if (condition()) return true;
    DoEvents();
  }
  return condition();
}

// A timer of the test thread, like the program's own: its ticks run only
// when the thread yields to pending events. One at a time per thread.
class ThreadTimer {
 public:
  ThreadTimer(UINT ms, std::function<void()> onTick) : onTick_(std::move(onTick)) {
    current_ = this;
    id_ = SetTimer(nullptr, 0, ms, &ThreadTimer::Tick);
  }
  ThreadTimer(const ThreadTimer&) = delete;
  ThreadTimer& operator=(const ThreadTimer&) = delete;
  ~ThreadTimer() {
    KillTimer(nullptr, id_);
    current_ = nullptr;
  }
  int ticks() const { return ticks_; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (!current_) return;
    ++current_->ticks_;
    if (current_->onTick_) current_->onTick_();
  }
  static inline ThreadTimer* current_ = nullptr;
  std::function<void()> onTick_;
  UINT_PTR id_ = 0;
  int ticks_ = 0;
};
