#pragma once
// Counts the yields to pending events made on this thread. A yield empties
// the queue, so a message posted once marks only the first; a pending quit
// marks every one: each yield takes it, puts it back for the loop that owns
// the thread and stops, so a hook on the messages taken sees one quit per
// yield. Meanwhile no timer of the thread ticks (the quit comes first).
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

class YieldWatch {
 public:
  // onYield(n) runs inside the n-th yield (from 1), on this thread; it must not yield itself.
  explicit YieldWatch(std::function<void(int n)> onYield = nullptr) : onYield_(std::move(onYield)) {
    current_ = this;
    hook_ = SetWindowsHookExW(WH_GETMESSAGE, Taken, nullptr, GetCurrentThreadId());
    EXPECT_NE(hook_, nullptr);
    PostQuitMessage(0);
  }
  // Takes the quit back out, so the thread goes on untouched.
  ~YieldWatch() {
    if (hook_) UnhookWindowsHookEx(hook_);
    current_ = nullptr;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }
  YieldWatch(const YieldWatch&) = delete;
  YieldWatch& operator=(const YieldWatch&) = delete;

  int count() const { return count_; }

 private:
  static LRESULT CALLBACK Taken(int code, WPARAM removed, LPARAM msg) {
    if (code == HC_ACTION && removed == PM_REMOVE && current_ &&
        reinterpret_cast<const MSG*>(msg)->message == WM_QUIT) {
      ++current_->count_;
      if (current_->onYield_) current_->onYield_(current_->count_);
    }
    return CallNextHookEx(nullptr, code, removed, msg);
  }
  static inline YieldWatch* current_ = nullptr;
  std::function<void(int)> onYield_;
  HHOOK hook_ = nullptr;
  int count_ = 0;
};
