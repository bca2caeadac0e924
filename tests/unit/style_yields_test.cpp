// Which styling routines let pending events run, and how often.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "style/flips.h"
#include "style/letters.h"
#include "style/replace_tables.h"
#include "tests/support/yields.h"

namespace {

int YieldsDuring(const std::function<void()>& work) {
  YieldWatch watch;
  work();
  return watch.count();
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
