#pragma once
// Restyling of chat text art by fixed tables of replacements. Each routine
// owns one table and works on the whole text, with no regard to lines: a row
// changes every place where its find text stands, inside art or not. Each
// stores its result into text and returns it.
#include <string>
#include <vector>

struct ReplaceRow {
  std::wstring find;  // never empty, never holds a letter: case never matters
  std::wstring replacement;
};
using ReplaceTable = std::vector<ReplaceRow>;

// Row by row in order, each through ReplaceText: a row never matches inside
// what it just inserted, while later rows see what earlier rows inserted.
std::wstring ApplyReplaceTable(std::wstring& text, const ReplaceTable& table);

// Blanks and bars.
std::wstring StripSpaces(std::wstring& text);
std::wstring ArtBrokenBars(std::wstring& text);

// Upper lines: runs of macrons, consumed from the left in whole find lengths.
std::wstring ArtOverDegrees(std::wstring& text);
std::wstring ArtOverQuotes(std::wstring& text);
std::wstring ArtOverStars(std::wstring& text);
std::wstring ArtOverCurlyQuotes(std::wstring& text);
std::wstring ArtOverDegreeTicks(std::wstring& text);
std::wstring ArtOverOrdinals(std::wstring& text);
std::wstring ArtOverVee(std::wstring& text);
std::wstring ArtOverZigzag(std::wstring& text);
std::wstring ArtOverArms(std::wstring& text);

// Lower lines: runs of three low lines.
std::wstring ArtUnderHooks(std::wstring& text);
std::wstring ArtUnderCedillas(std::wstring& text);
std::wstring ArtUnderCircumflex(std::wstring& text);
std::wstring ArtUnderLowQuotes(std::wstring& text);
std::wstring ArtUnderInvertedBangs(std::wstring& text);

// Bar edges and corners.
std::wstring ArtBarEdgesSemicolons(std::wstring& text);
std::wstring ArtBarEdgesDashes(std::wstring& text);
std::wstring ArtBarEdgesWaves(std::wstring& text);
std::wstring ArtBarCornersTilde(std::wstring& text);

// Slashes and brackets.
std::wstring ArtSlashesToParens(std::wstring& text);
std::wstring ArtSlashesToBrackets(std::wstring& text);
std::wstring ArtSlashesToBraces(std::wstring& text);
std::wstring ArtBracketsToSlashes(std::wstring& text);

// Fine strokes: a slant drawn as a comma beside an acute or grave accent.
std::wstring ArtTicksToSlashes(std::wstring& text);
std::wstring ArtSlashesToTicks(std::wstring& text);
std::wstring ArtBarsSlashesToTicks(std::wstring& text);

// Dots and shading.
std::wstring ArtLinesToDots(std::wstring& text);
std::wstring ArtShadeEdges(std::wstring& text);
