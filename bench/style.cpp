// Times every styling routine on a text art of about a million characters
// (10,000 lines of 100), on half of it and on twice it. A routine that
// rebuilt the whole text per replacement would take about four times as long
// for twice the text; a linear one about twice. Between half a million
// characters and one the text outgrows the processor's caches, which alone
// adds a little; the step from one million to two shows the routines' own
// growth.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "style/flips.h"
#include "style/letters.h"
#include "style/replace_tables.h"

namespace {

using Routine = std::wstring (*)(std::wstring&);

struct Entry {
  const char* name;
  Routine call;
};

const Entry kRoutines[] = {
    {"StripSpaces", StripSpaces},
    {"ArtBrokenBars", ArtBrokenBars},
    {"ArtOverDegrees", ArtOverDegrees},
    {"ArtOverQuotes", ArtOverQuotes},
    {"ArtOverStars", ArtOverStars},
    {"ArtOverCurlyQuotes", ArtOverCurlyQuotes},
    {"ArtOverDegreeTicks", ArtOverDegreeTicks},
    {"ArtOverOrdinals", ArtOverOrdinals},
    {"ArtOverVee", ArtOverVee},
    {"ArtOverZigzag", ArtOverZigzag},
    {"ArtOverArms", ArtOverArms},
    {"ArtUnderHooks", ArtUnderHooks},
    {"ArtUnderCedillas", ArtUnderCedillas},
    {"ArtUnderCircumflex", ArtUnderCircumflex},
    {"ArtUnderLowQuotes", ArtUnderLowQuotes},
    {"ArtUnderInvertedBangs", ArtUnderInvertedBangs},
    {"ArtBarEdgesSemicolons", ArtBarEdgesSemicolons},
    {"ArtBarEdgesDashes", ArtBarEdgesDashes},
    {"ArtBarEdgesWaves", ArtBarEdgesWaves},
    {"ArtBarCornersTilde", ArtBarCornersTilde},
    {"ArtSlashesToParens", ArtSlashesToParens},
    {"ArtSlashesToBrackets", ArtSlashesToBrackets},
    {"ArtSlashesToBraces", ArtSlashesToBraces},
    {"ArtBracketsToSlashes", ArtBracketsToSlashes},
    {"ArtTicksToSlashes", ArtTicksToSlashes},
    {"ArtSlashesToTicks", ArtSlashesToTicks},
    {"ArtBarsSlashesToTicks", ArtBarsSlashesToTicks},
    {"ArtLinesToDots", ArtLinesToDots},
    {"ArtShadeEdges", ArtShadeEdges},
    {"SwapText", [](std::wstring& t) { return SwapText(t, L"/", L"\\"); }},
    {"ArtFlipHorizontal", [](std::wstring& t) { return ArtFlipHorizontal(t); }},
    {"ArtFlipVertical", ArtFlipVertical},
    {"DoubleLetters", [](std::wstring& t) { return DoubleLetters(t); }},
    {"ReverseText", [](std::wstring& t) { return ReverseText(t); }},
    {"DoubleLettersByLine", [](std::wstring& t) { return DoubleLettersByLine(t); }},
    {"IndentLines", IndentLines},
    {"UnindentLines", UnindentLines},
};

// Lines of 100 characters in runs of 1 to 7 of the art's strokes, blanks
// and letters, from a fixed seed so that every run measures the same text.
std::wstring MakeArt(int lines) {
  static const wchar_t strokes[] = L"\u00AF\u00AF\u00AF___|||//\\\\     abcXYZ'`,\u00B4\u00A6()[];:";
  const size_t kinds = std::size(strokes) - 1;
  uint32_t seed = 12345;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  std::wstring art;
  art.reserve(static_cast<size_t>(lines) * 102);
  for (int i = 0; i < lines; ++i) {
    if (i > 0) art += L"\r\n";
    size_t width = 0;
    while (width < 100) {
      const size_t run = std::min<size_t>(1 + next() % 7, 100 - width);
      art.append(run, strokes[next() % kinds]);
      width += run;
    }
  }
  return art;
}

// The best of a few runs, each on a fresh copy of the text.
double Milliseconds(Routine call, const std::wstring& text, int runs) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    std::wstring work = text;
    const auto start = std::chrono::steady_clock::now();
    call(work);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

}  // namespace

int main() {
  const std::wstring full = MakeArt(10000);
  const std::wstring half = full.substr(0, full.size() / 2);
  const std::wstring twice = full + L"\r\n" + full;
  const Routine copy = [](std::wstring& t) { return t; };
  const double copyMs = Milliseconds(copy, full, 50);
  const double copyHalfMs = Milliseconds(copy, half, 50);
  std::printf("text art: %zu characters (10,000 lines of 100; \"1 M\" below), half of it %zu (\"0.5 M\"),"
              " twice it (\"2 M\")\n",
              full.size(), half.size());
  std::printf("times are the best of 5 runs (3 for 2 M, 50 for the copy), each on a fresh copy of the text\n");
  std::printf("copying the text: %.3f ms, half of it: %.3f ms (ratio %.2f: what memory alone costs)\n", copyMs,
              copyHalfMs, copyMs / copyHalfMs);
  std::printf("%-22s %10s %10s %8s %10s %10s\n", "routine", "ms 0.5 M", "ms 1 M", "x copy", "1 M/0.5 M", "2 M/1 M");
  double worst = 0;
  double worstTwice = 0;
  for (const Entry& e : kRoutines) {
    const double msHalf = Milliseconds(e.call, half, 5);
    const double msFull = Milliseconds(e.call, full, 5);
    const double msTwice = Milliseconds(e.call, twice, 3);
    const double sizeRatio = msFull / msHalf;
    const double twiceRatio = msTwice / msFull;
    worst = std::max(worst, sizeRatio);
    worstTwice = std::max(worstTwice, twiceRatio);
    std::printf("%-22s %10.2f %10.2f %8.0f %10.2f %10.2f\n", e.name, msHalf, msFull, msFull / copyMs, sizeRatio,
                twiceRatio);
  }
  std::printf("x copy: the routine's time on 1 M over copying 1 M. Of the %zu routines, the largest time ratio"
              " for twice the text: %.2f from 0.5 M to 1 M, %.2f from 1 M to 2 M (linear: about 2, quadratic: about 4)\n",
              std::size(kRoutines),
              worst, worstTwice);
  return 0;
}
