// Which styling routines let pending events run, and how often. A yield
// drains the queue, so a message posted once is no counter; a pending quit
// is: every yield takes it, puts it back for the loop that owns the thread
// and stops, so a hook on retrieved messages sees one quit per yield.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "style/flips.h"
#include "style/letters.h"
#include "style/replace_tables.h"

namespace {

int g_quitsTaken = 0;

LRESULT CALLBACK CountQuits(int code, WPARAM removed, LPARAM msg) {
  if (code == HC_ACTION && removed == PM_REMOVE && reinterpret_cast<const MSG*>(msg)->message == WM_QUIT) {
    ++g_quitsTaken;
  }
  return CallNextHookEx(nullptr, code, removed, msg);
}

class MessageHook {
 public:
  MessageHook() : hook_(SetWindowsHookExW(WH_GETMESSAGE, CountQuits, nullptr, GetCurrentThreadId())) {}
  ~MessageHook() {
    if (hook_) UnhookWindowsHookEx(hook_);
  }
  MessageHook(const MessageHook&) = delete;
  MessageHook& operator=(const MessageHook&) = delete;
  explicit operator bool() const { return hook_ != nullptr; }

 private:
  HHOOK hook_;
};

int YieldsDuring(const std::function<void()>& work) {
  MessageHook hook;
  EXPECT_TRUE(hook);
  g_quitsTaken = 0;
  PostQuitMessage(0);
  work();
  const int yields = g_quitsTaken;
  MSG msg;
  // Take the quit back out so the test runner's thread goes on untouched.
  while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  return yields;
}

TEST(StyleYields, LinePassesYieldOncePerPassOthersNever) {
  // A text with k CRs has k + 1 lines; the pass runs once more, over the
  // empty line behind the break that it adds.
  const std::wstring art = L" /\\\r\n|__|\r\n\r\n\u00AF\u00AF";  // 3 CRs: 4 lines, 5 passes
  std::wstring text = art;
  EXPECT_EQ(YieldsDuring([&] { IndentLines(text); }), 5);
  text = art;
  EXPECT_EQ(YieldsDuring([&] { ArtFlipVertical(text); }), 5);
  text = L"";
  EXPECT_EQ(YieldsDuring([&] { IndentLines(text); }), 2);
  text = L"";
  EXPECT_EQ(YieldsDuring([&] { ArtFlipVertical(text); }), 0);

  const std::function<void(std::wstring&)> quiet[] = {
      [](std::wstring& t) { ArtFlipHorizontal(t); }, [](std::wstring& t) { SwapText(t, L"/", L"\\"); },
      [](std::wstring& t) { UnindentLines(t); },     [](std::wstring& t) { DoubleLettersByLine(t); },
      [](std::wstring& t) { DoubleLetters(t); },     [](std::wstring& t) { ReverseText(t); },
      [](std::wstring& t) { ArtShadeEdges(t); },     [](std::wstring& t) { StripSpaces(t); },
  };
  for (size_t i = 0; i < std::size(quiet); ++i) {
    text = art;
    EXPECT_EQ(YieldsDuring([&] { quiet[i](text); }), 0) << "routine " << i;
  }
}

}  // namespace
