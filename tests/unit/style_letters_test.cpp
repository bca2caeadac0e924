#include "style/letters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  const wchar_t* text;
  const wchar_t* expected;
};

TEST(DoubleLetters, EveryCharacterTwiceBreaksToo) {
  const Case cases[] = {{L"abc", L"aabbcc"}, {L"a\r\nb", L"aa\r\r\n\nbb"}, {L"", L""}};
  for (const auto& c : cases) EXPECT_EQ(DoubleLetters(c.text), c.expected) << c.text;
}

TEST(ReverseText, CharactersInReverseOrder) {
  const Case cases[] = {{L"abc", L"cba"}, {L"a\r\nb", L"b\n\ra"}, {L"", L""}};
  for (const auto& c : cases) EXPECT_EQ(ReverseText(c.text), c.expected) << c.text;
}

TEST(DoubleLettersByLine, DoublesLinesKeepsBreaksSingle) {
  const Case cases[] = {
      {L"ab\r\ncd", L"aabb\r\nccdd"},
      {L"ab\r\ncd\r\n", L"aabb\r\nccdd\r\n"},
      {L"ab\rcd", L"aabb\r\nccdd"},
      {L"a\nb", L"aabb"},
      {L"\r", L"\r\n"},
      {L"\n", L""},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(DoubleLettersByLine(c.text), c.expected) << c.text;
}

TEST(IndentLines, BlankBeforeEveryLineTheLastEmptyOneToo) {
  const Case cases[] = {
      {L"", L" "},
      {L"a\r\nb", L" a\r\n b"},
      {L"a\r\n", L" a\r\n "},
      {L"a\rb", L" a\r\n b"},
      {L"a\nb", L" ab"},
      {L"\r", L" \r\n "},
  };
  for (const auto& c : cases) {
    std::wstring text = c.text;
    EXPECT_EQ(IndentLines(text), c.expected) << c.text;
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

TEST(UnindentLines, DropsTheFirstCharacterOfEveryLine) {
  const Case cases[] = {
      {L"x", L""},
      {L"ab\r\n\r\ncd", L"b\r\n\r\nd"},
      {L" a\r\nxb", L"a\r\nb"},
      {L"ab\r\n", L"b\r\n"},
      {L"\r", L"\r\n"},
      {L"", L""},
  };
  for (const auto& c : cases) {
    std::wstring text = c.text;
    EXPECT_EQ(UnindentLines(text), c.expected) << c.text;
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

}  // namespace
