#pragma once
// Deadlines and timers for tests whose code under test waits or yields.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "util/events.h"
#include "util/handles.h"

// How long a wait gives a condition that must come true: many times what
// the slowest awaited step takes on a quiet machine, as a busy one runs the
// same step several times slower, yet well within a test's deadline
// (tests/support/main.cpp), so that a wait that fails says where.
constexpr DWORD kWaitMs = 30000;

// Polls condition, letting this thread's events run, until it holds or ms
// have passed; returns whether it held.
inline bool WaitFor(const std::function<bool()>& condition, DWORD ms = kWaitMs) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < ms; Sleep(2)) {
    if (condition()) return true;
    DoEvents();
  }
  return condition();
}

// The same without letting events run: inside a yield, or on a thread that
// takes no messages.
inline bool PollFor(const std::function<bool()>& condition, DWORD ms = kWaitMs) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < ms; Sleep(1))
    if (condition()) return true;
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

// The system's waits have no time-out of their own: a test whose awaited
// window never comes would hang. Past the deadline the whole run ends with
// the test's name, a clear failure instead of a stalled runner.
class TestDeadline {
 public:
  explicit TestDeadline(DWORD ms) : ms_(ms), done_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::snprintf(name_, sizeof name_, "%s.%s", info ? info->test_suite_name() : "?", info ? info->name() : "?");
    thread_.reset(CreateThread(nullptr, 0, Watch, this, 0, nullptr));
  }
  TestDeadline(const TestDeadline&) = delete;
  TestDeadline& operator=(const TestDeadline&) = delete;
  ~TestDeadline() {
    SetEvent(done_.get());
    WaitForSingleObject(thread_.get(), INFINITE);
  }

 private:
  static DWORD WINAPI Watch(void* param) {
    auto* self = static_cast<TestDeadline*>(param);
    if (WaitForSingleObject(self->done_.get(), self->ms_) == WAIT_OBJECT_0) return 0;
    std::fprintf(stderr, "\n%s: not done after %lu ms; the run ends here\n", self->name_,
                 static_cast<unsigned long>(self->ms_));
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 3);
    return 0;
  }
  DWORD ms_;
  UniqueHandle done_;
  UniqueHandle thread_;
  char name_[256] = {};
};
