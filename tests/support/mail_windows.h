#pragma once
// What the tests of the mail services share: the stand-in's mail lists
// looked up by their place, the journal of one list once every message
// posted to it has arrived, and windows of the test's own that stand for
// the program's (a list box to fill, a window whose caption shows progress).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "sim/standin.h"
#include "tests/support/sequence.h"
#include "tests/support/waiting.h"

// The tree on tab page k (from 1) of the mailbox, or the saved-mail window's
// tree (page 0); 0 until the stand-in has made it.
inline HWND MailTree(HWND window, int page) {
  if (page == 0) return sim::StandIn::Child(window, "_AOL_Tree");
  HWND tabs = sim::StandIn::Child(window, "_AOL_TabControl");
  return sim::StandIn::Child(sim::StandIn::Child(tabs, "_AOL_TabPage", page), "_AOL_Tree");
}

// The journal entries of window up to now, posted ones included: a marker
// posted last comes out of the queue after them.
inline std::vector<sim::JournalEntry> SettledEntries(sim::StandIn& client, HWND window) {
  constexpr WPARAM kMarker = VK_F24;
  PostMessageA(window, WM_KEYUP, kMarker, 0);
  std::vector<sim::JournalEntry> entries;
  bool arrived = WaitFor([&] {
    entries = EntriesFor(client.Journal(), window);
    return !entries.empty() && entries.back().message == WM_KEYUP && entries.back().wParam == kMarker;
  });
  EXPECT_TRUE(arrived) << "the marker never reached the window";
  if (arrived) entries.pop_back();
  return entries;
}

// The wParams of one message among entries, in order.
inline std::vector<WPARAM> ParamsOf(const std::vector<sim::JournalEntry>& entries, UINT message) {
  std::vector<WPARAM> out;
  for (const auto& e : entries)
    if (e.message == message) out.push_back(e.wParam);
  return out;
}

// The window procedure of OwnWindow: keeps every caption set, and notes a
// posted WM_APP when it is handled.
inline LRESULT CALLBACK OwnWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  auto* seen = reinterpret_cast<std::vector<std::string>*>(GetWindowLongPtrA(w, GWLP_USERDATA));
  if (m == WM_SETTEXT && seen) seen->push_back(reinterpret_cast<const char*>(lp));
  if (m == WM_APP) {
    if (seen) seen->push_back("<posted>");
    return 0;
  }
  return DefWindowProcA(w, m, wp, lp);
}

inline const char* OwnWindowClass() {
  static const char* name = [] {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = OwnWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QuorlineOwnWindow";
    RegisterClassA(&wc);
    return "QuorlineOwnWindow";
  }();
  return name;
}

// One of the program's own windows, on the test thread: it keeps every
// caption set on it, and notes a WM_APP posted to it when it is handled.
class OwnWindow {
 public:
  explicit OwnWindow(const char* caption) {
    window_ = CreateWindowExA(0, OwnWindowClass(), caption, WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&seen_));
  }
  ~OwnWindow() { DestroyWindow(window_); }
  OwnWindow(const OwnWindow&) = delete;
  OwnWindow& operator=(const OwnWindow&) = delete;
  HWND get() const { return window_; }
  std::string Caption() const {
    char text[256] = {};
    GetWindowTextA(window_, text, sizeof text);
    return text;
  }
  // Every caption set, and "<posted>" where a posted WM_APP was handled.
  const std::vector<std::string>& Seen() const { return seen_; }

 private:
  HWND window_;
  std::vector<std::string> seen_;
};

// A list box of the program's own that does not sort.
class OwnListBox {
 public:
  OwnListBox() {
    list_ = CreateWindowExA(0, "LISTBOX", "", WS_OVERLAPPED, 0, 0, 200, 200, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  }
  ~OwnListBox() { DestroyWindow(list_); }
  OwnListBox(const OwnListBox&) = delete;
  OwnListBox& operator=(const OwnListBox&) = delete;
  HWND get() const { return list_; }
  void Add(const std::string& item) { SendMessageA(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())); }
  std::vector<std::string> Items() const {
    std::vector<std::string> out;
    LRESULT count = SendMessageA(list_, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
      std::string text(static_cast<size_t>(SendMessageA(list_, LB_GETTEXTLEN, i, 0)) + 1, '\0');
      LRESULT n = SendMessageA(list_, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
      text.resize(static_cast<size_t>(n));
      out.push_back(text);
    }
    return out;
  }

 private:
  HWND list_;
};
