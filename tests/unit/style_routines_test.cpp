// Every styling routine: its result and what the caller's variable holds
// afterwards, and that no input makes one fail.
#include <gtest/gtest.h>

#include <string>

#include "style/flips.h"
#include "style/letters.h"
#include "style/replace_tables.h"

namespace {

using Routine = std::wstring (*)(std::wstring&);

const std::wstring M = L"\u00AF";  // macron: the upper line
std::wstring Times(const std::wstring& s, int n) {
  std::wstring r;
  while (n-- > 0) r += s;
  return r;
}

struct RoutineCase {
  const char* name;
  Routine call;
  std::wstring input;
  std::wstring result;
  bool storesResult;  // else the caller's variable keeps the input
};

// For the table routines the input makes every row of the table fire, so the
// expected result spells out each row's replacement code point for code point.
const RoutineCase kRoutines[] = {
    {"StripSpaces", StripSpaces, L"a  b c\t\r\n d", L"abc\t\r\nd", true},
    {"ArtBrokenBars", ArtBrokenBars, L"|a||", L"\u00A6a\u00A6\u00A6", true},
    {"ArtOverDegrees", ArtOverDegrees, Times(M, 7) + L"x" + Times(M, 2),
     L"\u00BA\u00B0\u00B0\u00B0'\u00BA\u00B0\u00B0\u00B0'\u00AFx\u00AF\u00AF", true},
    {"ArtOverQuotes", ArtOverQuotes, Times(M, 7), L"`'\u00AF`\u201C`'\u00AF`\u201C\u00AF", true},
    // The inserted macron and the two left over make three, but they begin
    // before the resume point.
    {"ArtOverStars", ArtOverStars, Times(M, 5), L"`**\u00AF\u00AF\u00AF", true},
    {"ArtOverCurlyQuotes", ArtOverCurlyQuotes, Times(M, 6),
     L"\u201D\u2018\u201D\u2018\u201D\u2018\u201D\u2018\u201D\u2018\u201D\u2018", true},
    {"ArtOverDegreeTicks", ArtOverDegreeTicks, Times(M, 3) + L"x" + Times(M, 3),
     L"\u00B0'\u00B0'\u00B0'x\u00B0'\u00B0'\u00B0'", true},
    {"ArtOverOrdinals", ArtOverOrdinals, Times(M, 4), L"\u00AA\u2018\u00AA\u2018\u00AA\u2018\u00AF", true},
    {"ArtOverVee", ArtOverVee, Times(M, 7), L"\u00AF`v\u00B4\u00AF\u00AF\u00AF\u00AF", true},
    {"ArtOverZigzag", ArtOverZigzag, Times(M, 9), L"\u00AF\\,/\u00AF'v'\u00AF\u00AF\u00AF\u00AF", true},
    {"ArtOverArms", ArtOverArms, Times(M, 11), L"\u00AF\\(\u00AF)/\"\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF", true},
    {"ArtUnderHooks", ArtUnderHooks, L"____", L"_')\\._", true},
    {"ArtUnderCedillas", ArtUnderCedillas, L"___x__", L"\u00B8\u201A\u00B8\u201A\u00B8\u201Ax__", true},
    {"ArtUnderCircumflex", ArtUnderCircumflex, L"______", L"\u00EE,\u00EE,\u00EE,\u00EE,\u00EE,\u00EE,", true},
    {"ArtUnderLowQuotes", ArtUnderLowQuotes, L"___", L"-\u201A\u201E\u201A\u00B8\u201A", true},
    {"ArtUnderInvertedBangs", ArtUnderInvertedBangs, L"a___", L"a\u00B8\u00A1\u00B8\u00A1\u00B8\u00A1", true},
    {"ArtBarEdgesSemicolons", ArtBarEdgesSemicolons, L"a | b || c", L"a;|;b;||;c", true},
    {"ArtBarEdgesDashes", ArtBarEdgesDashes, L"   |   ", L"-=|=-", true},
    {"ArtBarEdgesWaves", ArtBarEdgesWaves, L"       |      x", L" --^v^|^v^--x", true},
    // The row puts a macron of its own behind the tilde and leaves the rest of the run.
    {"ArtBarCornersTilde", ArtBarCornersTilde, L"|" + Times(M, 3) + L" \u00A6" + Times(M, 2),
     L"|'\u02DC\u00AF\u00AF \u00A6'\u02DC\u00AF", true},
    {"ArtSlashesToParens", ArtSlashesToParens, L"\\a/", L")a(", true},
    {"ArtSlashesToBrackets", ArtSlashesToBrackets, L"\\a/", L"]a[", true},
    {"ArtSlashesToBraces", ArtSlashesToBraces, L"\\a/", L"}a{", true},
    {"ArtBracketsToSlashes", ArtBracketsToSlashes, L"}{][)(", L"\\/\\/\\/", true},
    {"ArtTicksToSlashes", ArtTicksToSlashes, L"\u00A6,\u00B4`,a:b", L"|/  \\a;b", true},
    {"ArtSlashesToTicks", ArtSlashesToTicks, L"/ x\\ x /x \\", L",\u00B4x`,x,\u00B4x`,", true},
    {"ArtBarsSlashesToTicks", ArtBarsSlashesToTicks, L"|/ x\\ x /x \\;", L"\u00A6,\u00B4x`,x,\u00B4x`,:", true},
    {"ArtLinesToDots", ArtLinesToDots, L"/\u00AF\\|_\u00A6", L".\u00B7\u00A8\u00A8\u00B7.:..:", true},
    {"ArtShadeEdges", ArtShadeEdges, L"x   |x  |x |x   /x  /x /x   \\x  \\x \\x   'x  'x 'x",
     L"x.:;\u00A6x:;\u00A6x;\u00A6x.:;/x:;/x;/x.:;\\x:;\\x;\\x.:;'x:;'x;'x", true},
    {"ApplyReplaceTable",
     [](std::wstring& t) { return ApplyReplaceTable(t, {{L"a", L"b"}, {L"b", L"c"}}); }, L"ab", L"cc", true},
    {"SwapText", [](std::wstring& t) { return SwapText(t, L"(", L")"); }, L"()(", L")()", true},
    {"ArtFlipHorizontal", [](std::wstring& t) { return ArtFlipHorizontal(t); }, L"/ab[\r\nc", L"]ba\\\r\nc", false},
    {"ArtFlipVertical", ArtFlipVertical, L"/_\r\n'", L",\r\n\\\u00AF", true},
    {"DoubleLetters", [](std::wstring& t) { return DoubleLetters(t); }, L"ab", L"aabb", false},
    {"ReverseText", [](std::wstring& t) { return ReverseText(t); }, L"ab", L"ba", false},
    {"DoubleLettersByLine", [](std::wstring& t) { return DoubleLettersByLine(t); }, L"ab\rc", L"aabb\r\ncc", false},
    {"IndentLines", IndentLines, L"a\r\nb", L" a\r\n b", true},
    {"UnindentLines", UnindentLines, L" a\r\nbc", L"a\r\nc", true},
};

TEST(StyleRoutines, ResultAndTheCallersVariable) {
  for (const auto& c : kRoutines) {
    std::wstring variable = c.input;
    const std::wstring result = c.call(variable);
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(variable, c.storesResult ? c.result : c.input) << c.name << ": the caller's variable";
  }
}

TEST(StyleRoutines, TextWithoutAnythingToChangeComesBackUnchanged) {
  const std::wstring plain = L"Plain words 123 AND more";
  for (const auto& c : kRoutines) {
    // The table routines; StripSpaces would take the blanks.
    const std::string name = c.name;
    if (name.rfind("Art", 0) != 0 || name.rfind("ArtFlip", 0) == 0) continue;
    std::wstring variable = plain;
    EXPECT_EQ(c.call(variable), plain) << c.name;
    EXPECT_EQ(variable, plain) << c.name;
  }
}

// The inputs a chat text may bring: nothing, bare breaks, one huge line, and
// characters that Windows-1252 lacks (they stay as they are inside).
TEST(StyleRoutines, EveryInputGivesAText) {
  const std::wstring outside = L"\u4E2D\u0416";
  const std::wstring inputs[] = {
      L"",
      L"\r",
      L"\n",
      L"\r\r\n\n",
      L"\n\r",
      outside + L"|" + Times(M, 6) + L"___ / \\ '" + outside,
      Times(L"\u00AF\u00AF\u00AF___ | / \\ 'ab", 1 << 16),  // one line of 1 MB
  };
  for (const auto& c : kRoutines) {
    for (const auto& input : inputs) {
      std::wstring variable = input;
      const std::wstring result = c.call(variable);
      if (input.find(outside) != std::wstring::npos) {
        EXPECT_NE(result.find(outside[0]), std::wstring::npos) << c.name;
        EXPECT_NE(result.find(outside[1]), std::wstring::npos) << c.name;
      }
      if (input.size() > 100000) {
        EXPECT_GE(result.size(), input.size() / 2) << c.name;
      }
    }
  }
}

TEST(StyleRoutines, EmptyTextStaysEmptyExceptIndentLines) {
  for (const auto& c : kRoutines) {
    std::wstring variable;
    const std::wstring expected = std::string(c.name) == "IndentLines" ? L" " : L"";
    EXPECT_EQ(c.call(variable), expected) << c.name;
    EXPECT_EQ(variable, expected) << c.name;
  }
}

}  // namespace
