// Characters outside the Basic Multilingual Plane are surrogate pairs in a
// std::wstring; every text and styling routine must take a pair as one
// character. U+1F600 is an emoji without case; U+10400 is a Deseret capital
// whose small letter is U+10428. Lone surrogates (malformed input) are one
// character each and come out as they went in.
#include <gtest/gtest.h>

#include <string>

#include "style/flips.h"
#include "style/letters.h"
#include "util/text.h"

namespace {

const std::wstring kSmile = L"\U0001F600";
const std::wstring kDeseret = L"\U00010400";       // capital
const std::wstring kDeseretSmall = L"\U00010428";  // its small letter
const std::wstring kHigh = L"\xD83D";              // the first half of kSmile, alone
const std::wstring kLow = L"\xDE00";               // the second half of kSmile, alone

TEST(SurrogatePairs, GetCharAtCountsAPairAsOneCharacter) {
  const struct {
    std::wstring text;
    int i;
    std::wstring expected;
  } cases[] = {
      {kSmile + L"b", 1, kSmile},
      {kSmile + L"b", 2, L"b"},
      {kSmile + L"b", 3, L""},  // two characters, not three
      {L"a" + kSmile + kDeseret, 3, kDeseret},
      {L"a" + kSmile + kDeseret, 4, L""},
      {kSmile, 0, L""},
      {L"a" + kHigh + L"b", 2, kHigh},  // a lone half is a character of its own
      {L"a" + kHigh + L"b", 3, L"b"},
      {kLow + kHigh, 2, kHigh},  // low before high is no pair
      {kSmile + kHigh, 2, kHigh},  // a lone half at the very end
  };
  for (const auto& c : cases) EXPECT_EQ(GetCharAt(c.text, c.i), c.expected) << "position " << c.i;
}

TEST(SurrogatePairs, ReplaceTextFindsWholeCharactersThroughOneMapping) {
  const struct {
    std::wstring text;
    std::wstring find;
    std::wstring expected;
  } cases[] = {
      {L"x" + kDeseret + L"y", kDeseret, L"x-y"},  // the exact occurrence of a cased pair
      {L"x" + kDeseretSmall + L"y", kDeseret, L"x-y"},  // the platform here maps pairs, on both sides
      {L"x" + kDeseret + L"y", kDeseretSmall, L"x-y"},
      {L"x" + kDeseret + L"Y", kDeseret + L"y", L"x-"},  // a pair and a letter in one find text
      {kSmile + L"A" + kSmile + L"a", L"a", kSmile + L"-" + kSmile + L"-"},
      {kSmile + kSmile, kSmile, L"--"},
      {kSmile, kHigh, kSmile},  // half of a pair is never found ...
      {kSmile, kLow, kSmile},
      {kSmile + kLow, kLow, kSmile + L"-"},  // ... a lone half is
      {kHigh + kSmile, kHigh, L"-" + kSmile},
      {L"a" + kHigh + L"b", kHigh, L"a-b"},
      {kSmile + L"a", kLow + L"A", kSmile + L"a"},  // the case-ignoring search splits nothing either
  };
  for (const auto& c : cases) {
    std::wstring text = c.text;
    EXPECT_EQ(ReplaceText(text, c.find, L"-"), c.expected) << "case " << (&c - cases);
    EXPECT_EQ(text, c.expected) << "case " << (&c - cases);
  }
}

TEST(SurrogatePairs, SwapTextExchangesWholeCharactersOnly) {
  std::wstring text = kSmile + kLow + L"(";
  EXPECT_EQ(SwapText(text, kLow, L"("), kSmile + L"(" + kLow);
  text = kSmile + L"(";
  EXPECT_EQ(SwapText(text, kSmile, L"("), L"(" + kSmile);
}

using Routine = std::wstring (*)(std::wstring&);

struct StyleCase {
  const char* name;
  Routine call;
  std::wstring input;
  std::wstring result;
};

// Those of the line routines that leave the caller's variable alone are
// wrapped so that one table holds all; what the variable holds afterwards is
// the routines' own tables' business.
const StyleCase kStyleCases[] = {
    {"ReverseText", [](std::wstring& t) { return ReverseText(t); }, kSmile, kSmile},
    {"ReverseText", [](std::wstring& t) { return ReverseText(t); }, L"a" + kSmile + L"b" + kDeseret,
     kDeseret + L"b" + kSmile + L"a"},
    {"ReverseText", [](std::wstring& t) { return ReverseText(t); }, L"a" + kHigh + L"b" + kLow,
     kLow + L"b" + kHigh + L"a"},
    {"ArtFlipHorizontal", [](std::wstring& t) { return ArtFlipHorizontal(t); }, kSmile, kSmile},
    {"ArtFlipHorizontal", [](std::wstring& t) { return ArtFlipHorizontal(t); },
     L"/" + kSmile + L"\r\n" + kDeseret + L"a(", kSmile + L"\\\r\n)a" + kDeseret},
    {"DoubleLetters", [](std::wstring& t) { return DoubleLetters(t); }, kSmile + L"b",
     kSmile + kSmile + L"bb"},
    {"DoubleLetters", [](std::wstring& t) { return DoubleLetters(t); }, kLow + kHigh, kLow + kLow + kHigh + kHigh},
    {"DoubleLettersByLine", [](std::wstring& t) { return DoubleLettersByLine(t); },
     kSmile + L"\r\n" + kDeseret + L"a", kSmile + kSmile + L"\r\n" + kDeseret + kDeseret + L"aa"},
    {"UnindentLines", UnindentLines, kSmile + L"a\r\n" + kDeseret + L"\r\nb", L"a\r\n\r\n"},
    {"UnindentLines", UnindentLines, kLow + L"a\r\n" + kHigh, L"a\r\n"},
    {"IndentLines", IndentLines, kSmile + L"\r\n" + kDeseret, L" " + kSmile + L"\r\n " + kDeseret},
    {"ArtFlipVertical", ArtFlipVertical, kSmile + L"/\r\n" + kDeseret + L"_",
     kDeseret + L"\u00AF\r\n" + kSmile + L"\\"},
};

TEST(SurrogatePairs, StylingNeverSplitsReversesOrDoublesHalfAPair) {
  for (const auto& c : kStyleCases) {
    std::wstring variable = c.input;
    EXPECT_EQ(c.call(variable), c.result) << c.name << " case " << (&c - kStyleCases);
  }
}

}  // namespace
