#include <gtest/gtest.h>

#include <string>

#include "style/flips.h"
#include "tests/unit/transform_cases.h"

namespace {

struct SwapCase {
  const wchar_t* text;
  const wchar_t* first;
  const wchar_t* second;
  const wchar_t* expected;
};

TEST(SwapText, OnePassFromTheLeftCaseCounts) {
  const SwapCase cases[] = {
      {L"()(", L"(", L")", L")()"},  // each occurrence visited once, never swapped back
      {L"((()))", L"(", L")", L")))((("},
      {L"abc", L"(", L")", L"abc"},
      {L"aAbB", L"a", L"b", L"bAaB"},  // exact comparison: the capitals stay
      {L"abcd-cdab", L"ab", L"cd", L"cdab-abcd"},
      {L"abab", L"aba", L"b", L"baba"},  // the search resumes right behind the swap
      {L"", L"(", L")", L""},
      {L"a(b", L"", L"(", L"a(b"},  // an empty text to swap exchanges nothing
  };
  for (const auto& c : cases) {
    std::wstring text = c.text;
    EXPECT_EQ(SwapText(text, c.first, c.second), c.expected) << c.text;
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

TEST(ArtFlipHorizontal, ReversesEachLineAndMirrorsTheMarks) {
  ExpectTransforms(ArtFlipHorizontal,
                   {
                       {L"/ab[", L"]ba\\"},
                       {L"ab\r\nc", L"ba\r\nc"},  // each line by itself, not padded
                       {L"ab\r\n", L"ba\r\n"},    // a trailing break stays
                       {L"ab\rc", L"ba\r\nc"},    // a lone CR becomes CR LF
                       {L"a\nb", L"ba"},          // a lone LF is no break and goes
                       {L"\r", L"\r\n"},
                       {L"\u00AB\u2039<{([/", L"\\])}>\u203A\u00BB"},
                       {L"\u00BB\u203A>})]\\", L"/[({<\u2039\u00AB"},
                       {L"", L""},
                   },
                   false);
}

TEST(ArtFlipVertical, ReversesTheLinesAndSwapsHighAndLowMarks) {
  ExpectTransforms(ArtFlipVertical,
                   {
                       {L"a\r\nb\r\nc", L"c\r\nb\r\na"},
                       {L"a\r\nb\r\n", L"\r\nb\r\na"},  // the trailing break becomes an empty first line
                       {L"a\rb", L"b\r\na"},
                       {L"a\nb", L"ab"},
                       {L"\n", L""},
                       {L"ab", L"ab"},  // one line: only marks change
                       {L"/\\", L"\\/"},
                       {L"\u00AF_", L"_\u00AF"},  // upper and lower lines change places
                       {L"'", L","},
                       {L"''", L","},  // two apostrophes: ",," and then one ","
                       {L",,", L"''"},
                       {L"`", L","},  // made commas are not swapped again
                       {L"\u2018\u2019", L".,"},
                       {L"\u00B4.", L".\u00B4"},
                       {L"`.", L",\u00B4"},
                       {L"\u02C6\u00B8", L"\u00B8\u02C6"},
                       {L"\u201E\"", L"\"\u201E"},
                       {L"", L""},
                   },
                   true);
}

}  // namespace
