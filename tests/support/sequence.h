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

// One message expected at the window of a role.
struct Step {
  std::string role;
  ExpectedMessage message;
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

// got against steps: each message as SameSequence compares it, and each at
// the window of its step's role.
inline ::testing::AssertionResult SameSteps(const std::vector<sim::JournalEntry>& got, const std::vector<Step>& steps) {
  std::vector<ExpectedMessage> want;
  for (const Step& s : steps) want.push_back(s.message);
  ::testing::AssertionResult same = SameSequence(got, want);
  if (!same) return same;
  for (size_t i = 0; i < got.size(); ++i)
    if (got[i].role != steps[i].role)
      return ::testing::AssertionFailure() << "message " << i << " reached " << got[i].role << ", want "
                                           << steps[i].role;
  return ::testing::AssertionSuccess();
}

// The journal entries of these messages, in order.
inline std::vector<sim::JournalEntry> Only(const std::vector<sim::JournalEntry>& journal,
                                           const std::vector<UINT>& messages) {
  std::vector<sim::JournalEntry> out;
  for (const auto& e : journal)
    for (UINT m : messages)
      if (e.message == m) out.push_back(e);
  return out;
}

inline std::vector<sim::JournalEntry> Clicks(const std::vector<sim::JournalEntry>& journal) {
  return Only(journal, {WM_LBUTTONDOWN, WM_LBUTTONUP});
}

// The journal entries that reached a window of the role, in order.
inline std::vector<sim::JournalEntry> WithRole(const std::vector<sim::JournalEntry>& journal, const std::string& role) {
  std::vector<sim::JournalEntry> out;
  for (const auto& e : journal)
    if (e.role == role) out.push_back(e);
  return out;
}

inline std::vector<std::string> Roles(const std::vector<sim::JournalEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.role);
  return out;
}
