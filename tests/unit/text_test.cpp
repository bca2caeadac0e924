#include "util/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ReplaceCase {
  const wchar_t* text;
  const wchar_t* find;
  const wchar_t* replacement;
  const wchar_t* expected;
};

TEST(ReplaceText, ReplacesLeftToRightNeverInsideTheReplacement) {
  const ReplaceCase cases[] = {
      {L"Hello hello", L"HELLO", L"bye", L"bye bye"},
      {L"aaa", L"aa", L"b", L"ba"},  // no overlap: the rest of the run stays
      {L"a", L"a", L"aa", L"aa"},    // the inserted text is never searched again
      {L"aa", L"a", L"Aa", L"AaAa"},  // ... also where its case would match
      {L"abab", L"ab", L"", L""},
      {L"aabb", L"ab", L"", L"ab"},  // the occurrence the removal forms begins before the resume point
      {L"ababab", L"aba", L"x", L"xbab"},
      {L"xAx", L"a", L"Bb", L"xBbx"},  // the replacement keeps its own case
      {L"x|A|a", L"|a", L"-", L"x--"},  // strokes beside letters: case still ignored
      {L"\u00C4B \u00E4b", L"\u00E4B", L"x", L"x x"},  // the platform's mapping, not just ASCII
      {L"\u4E2D ab \u4E2D", L"AB", L"c", L"\u4E2D c \u4E2D"},
      {L"", L"x", L"y", L""},
      {L"abc", L"", L"x", L"abc"},
      {L"ab", L"abc", L"x", L"ab"},
      {L"abc", L"x", L"y", L"abc"},
  };
  for (const auto& c : cases) {
    std::wstring text = c.text;
    const std::wstring result = ReplaceText(text, c.find, c.replacement);
    EXPECT_EQ(result, c.expected) << "text " << c.text << " find " << c.find;
    EXPECT_EQ(text, c.expected) << "the caller's variable, text " << c.text << " find " << c.find;
  }
}

TEST(CountLines, CountsCrOnly) {
  const std::pair<const wchar_t*, int> cases[] = {
      {L"", 0}, {L"abc", 1}, {L"a\r\nb", 2}, {L"a\nb", 1}, {L"a\r", 2}, {L"\r", 2}, {L"\r\r", 3}, {L"\n", 1},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(CountLines(text), lines) << text;
}

TEST(GetLine, TakesTheLineBetweenCrsWithoutLf) {
  const struct {
    const wchar_t* text;
    int n;
    const wchar_t* expected;
  } cases[] = {
      {L"a\r\nb", 1, L"a"},
      {L"a\r\nb", 2, L"b"},
      {L"a\r\nb", 3, L""},
      {L"a\r", 2, L""},
      {L"a\nb", 1, L"a\nb"},  // no CR at all: the text whole, its LF kept
      {L"a\nb\rc", 1, L"ab"},
      {L"a\nb\rc", 2, L"c"},
      {L"a\r\rb", 2, L""},
      {L"a\r\rb", 3, L"b"},
      {L"\r\n", 1, L""},
      {L"\r\n", 2, L""},
      {L"abc", 0, L""},
      {L"abc", -1, L""},
      {L"", 1, L""},
      {L"", 0, L""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetLine(c.text, c.n), c.expected) << c.text << " line " << c.n;
}

TEST(GetCharAt, OneCharacterOrEmpty) {
  const std::pair<int, const wchar_t*> cases[] = {{1, L"a"}, {2, L"b"}, {3, L"c"}, {4, L""}, {0, L""}, {-1, L""}};
  for (const auto& [i, expected] : cases) EXPECT_EQ(GetCharAt(L"abc", i), expected) << i;
  for (int i : {-1, 0, 1, 2}) EXPECT_EQ(GetCharAt(L"", i), L"") << i;
}

TEST(GetTextBeforeColonAndAfterTab, SplitAtTheFirstMark) {
  EXPECT_EQ(GetTextBeforeColon(L"ab:cd:ef"), L"ab");
  EXPECT_EQ(GetTextBeforeColon(L":ab"), L"");
  EXPECT_EQ(GetTextBeforeColon(L"abc"), L"");
  EXPECT_EQ(GetTextBeforeColon(L""), L"");
  EXPECT_EQ(GetTextAfterTab(L"a\tb\tc"), L"b\tc");
  EXPECT_EQ(GetTextAfterTab(L"a\t"), L"");
  EXPECT_EQ(GetTextAfterTab(L"abc"), L"");
  EXPECT_EQ(GetTextAfterTab(L"\tx"), L"x");
}

// The line-wise routines split once instead of asking GetLine line by line;
// the split must give exactly the lines that GetLine gives for text + CR LF.
TEST(SplitLines, AgreesWithGetLineOnTheTextWithABreakAdded) {
  const wchar_t* texts[] = {L"",   L"a",  L"a\r\nb",     L"a\rb", L"a\nb",          L"a\r\n",     L"\r",
                            L"\n", L"\r\n\r\n", L"\n\r", L"ab\r\n\r\ncd", L"\r\r\rx\n", L"x\n\ny\r"};
  for (const wchar_t* text : texts) {
    const std::wstring work = std::wstring(text) + L"\r\n";
    const int n = CountLines(work);
    std::vector<std::wstring> expected;
    for (int i = 1; i < n; ++i) expected.push_back(GetLine(work, i));
    EXPECT_EQ(SplitLines(text), expected) << text;
    EXPECT_EQ(GetLine(work, n), L"") << text;
  }
}

TEST(JoinLines, CrLfBetweenLinesOnly) {
  EXPECT_EQ(JoinLines({L""}), L"");
  EXPECT_EQ(JoinLines({L"", L""}), L"\r\n");
  EXPECT_EQ(JoinLines({L"a", L"", L"b"}), L"a\r\n\r\nb");
}

}  // namespace
