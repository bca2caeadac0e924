/*
 * Checks the letter and line routines against pairs of input and expected text. The line-wise
 * routines split only at CR, write each break back as CR LF and drop lone LFs; the character
 * routines treat CR and LF as plain characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "style/letters.h"
#include "tests/unit/transform_cases.h"

namespace {

TEST(DoubleLetters, EveryCharacterTwiceBreaksToo) {
  // CR and LF are doubled like letters, so "a\r\nb" gives "\r\r\n\n" between the letters.
  ExpectTransforms(DoubleLetters, {{L"abc", L"aabbcc"}, {L"a\r\nb", L"aa\r\r\n\nbb"}, {L"", L""}}, false);
}

TEST(ReverseText, CharactersInReverseOrder) {
  // Reversing CR LF leaves LF CR.
  ExpectTransforms(ReverseText, {{L"abc", L"cba"}, {L"a\r\nb", L"b\n\ra"}, {L"", L""}}, false);
}

TEST(DoubleLettersByLine, DoublesLinesKeepsBreaksSingle) {
  // A lone CR turns into CR LF, while a lone LF simply disappears, so "\n" alone gives empty text.
  ExpectTransforms(DoubleLettersByLine,
                   {
                       {L"ab\r\ncd", L"aabb\r\nccdd"},
                       {L"ab\r\ncd\r\n", L"aabb\r\nccdd\r\n"},
                       {L"ab\rcd", L"aabb\r\nccdd"},
                       {L"a\nb", L"aabb"},
                       {L"\r", L"\r\n"},
                       {L"\n", L""},
                       {L"", L""},
                   },
                   false);
}

TEST(IndentLines, BlankBeforeEveryLineTheLastEmptyOneToo) {
  // The line after a trailing break is indented too, so "a\r\n" gives " a\r\n " and empty text
  // gives a single blank.
  ExpectTransforms(IndentLines,
                   {
                       {L"", L" "},
                       {L"a\r\nb", L" a\r\n b"},
                       {L"a\r\n", L" a\r\n "},
                       {L"a\rb", L" a\r\n b"},
                       {L"a\nb", L" ab"},
                       {L"\r", L" \r\n "},
                   },
                   true);
}

TEST(UnindentLines, DropsTheFirstCharacterOfEveryLine) {
  // An empty line has no first character to drop and stays empty.
  ExpectTransforms(UnindentLines,
                   {
                       {L"x", L""},
                       {L"ab\r\n\r\ncd", L"b\r\n\r\nd"},
                       {L" a\r\nxb", L"a\r\nb"},
                       {L"ab\r\n", L"b\r\n"},
                       {L"\r", L"\r\n"},
                       {L"", L""},
                   },
                   true);
}

}  // namespace
