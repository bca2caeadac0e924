#pragma once
// Expected message sequences as data, compared with the stand-in's journal by
// one helper that names the first difference.
#include <gtest/gtest.h>
#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

#include "sim/standin.h"

struct ExpectedMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool posted;
  std::string text;  // Windows-1252 bytes that came with it (WM_SETTEXT)
};

// The journal entries that reached window, in order.
inline std::vector<sim::JournalEntry> EntriesFor(const std::vector<sim::JournalEntry>& journal, HWND window) {
  std::vector<sim::JournalEntry> out;
  for (const auto& e : journal)
    if (e.window == window) out.push_back(e);
  return out;
}

inline std::string Describe(UINT message, WPARAM wParam, LPARAM lParam, bool posted, const std::string& text) {
  std::ostringstream s;
  s << (posted ? "posted" : "sent") << " 0x" << std::hex << message << " wParam 0x" << wParam << " lParam 0x"
    << lParam << std::dec << " text(" << text.size() << ")";
  if (text.size() <= 64) s << " \"" << text << "\"";
  return s.str();
}

inline ::testing::AssertionResult SameSequence(const std::vector<sim::JournalEntry>& got,
                                               const std::vector<ExpectedMessage>& want) {
  for (size_t i = 0; i < got.size() || i < want.size(); ++i) {
    if (i >= got.size())
      return ::testing::AssertionFailure() << "message " << i << " missing: "
                                           << Describe(want[i].message, want[i].wParam, want[i].lParam,
                                                       want[i].posted, want[i].text);
    const auto& g = got[i];
    std::string gotText = Describe(g.message, g.wParam, g.lParam, g.posted, g.text);
    if (i >= want.size()) return ::testing::AssertionFailure() << "message " << i << " unexpected: " << gotText;
    const auto& w = want[i];
    // A text message's lParam is the address of the sender's copy: its bytes count, not where they lie.
    bool addressParam = w.message == WM_SETTEXT || w.message == WM_GETTEXT || w.message == LB_GETTEXT;
    if (g.message != w.message || g.wParam != w.wParam || (!addressParam && g.lParam != w.lParam) ||
        g.posted != w.posted ||
        g.text != w.text)
      return ::testing::AssertionFailure() << "message " << i << " differs:\n  got  " << gotText << "\n  want "
                                           << Describe(w.message, w.wParam, w.lParam, w.posted, w.text);
  }
  return ::testing::AssertionSuccess();
}
