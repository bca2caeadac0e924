/*
 * Restyles text art with fixed tables of find and replacement rows, applied by ApplyReplaceTable
 * in row order. The result is stored into the caller's text and also returned. Each table is a
 * function-local static, built on first use. Because rows run one after another over the whole
 * text, a later row sees what earlier rows produced, so the order of rows is part of each style.
 */
#include "style/replace_tables.h"

#include "util/text.h"

// Code points are written as escapes so that the source's bytes never matter:
// U+00AF macron (upper line), U+00A6 broken bar, U+00BA masculine ordinal,
// U+00B0 degree, U+00AA feminine ordinal, U+201C/U+201D double quotes,
// U+2018 left single quote, U+201A/U+201E low single/double quotes, U+00B4
// acute, U+00B8 cedilla, U+00A1 inverted bang, U+00EE i circumflex, U+02DC
// small tilde, U+00A8 diaeresis, U+00B7 middle dot.

std::wstring ApplyReplaceTable(std::wstring& text, const ReplaceTable& table) {
  // Each row works on the text as left by the rows before it.
  for (const ReplaceRow& row : table) ReplaceText(text, row.find, row.replacement);
  return text;
}

std::wstring StripSpaces(std::wstring& text) {
  // Only the plain blank is removed; tabs and other spacing stay.
  static const ReplaceTable table = {{L" ", L""}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtBrokenBars(std::wstring& text) {
  static const ReplaceTable table = {{L"|", L"\u00A6"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtOverDegrees(std::wstring& text) {
  // Three upper lines become five characters, so each line holding them grows.
  static const ReplaceTable table = {{L"\u00AF\u00AF\u00AF", L"\u00BA\u00B0\u00B0\u00B0'"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtOverQuotes(std::wstring& text) {
  static const ReplaceTable table = {{L"\u00AF\u00AF\u00AF", L"`'\u00AF`\u201C"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtOverStars(std::wstring& text) {
  static const ReplaceTable table = {{L"\u00AF\u00AF\u00AF", L"`**\u00AF"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtOverCurlyQuotes(std::wstring& text) {
  static const ReplaceTable table = {{L"\u00AF\u00AF\u00AF", L"\u201D\u2018\u201D\u2018\u201D\u2018"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtOverDegreeTicks(std::wstring& text) {
  static const ReplaceTable table = {{L"\u00AF\u00AF\u00AF", L"\u00B0'\u00B0'\u00B0'"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtOverOrdinals(std::wstring& text) {
  static const ReplaceTable table = {{L"\u00AF\u00AF\u00AF", L"\u00AA\u2018\u00AA\u2018\u00AA\u2018"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtOverVee(std::wstring& text) {
  // Four upper lines become five characters that start and end with an upper line.
  static const ReplaceTable table = {{L"\u00AF\u00AF\u00AF\u00AF", L"\u00AF`v\u00B4\u00AF"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtOverZigzag(std::wstring& text) {
  // Five upper lines become eight characters.
  static const ReplaceTable table = {{L"\u00AF\u00AF\u00AF\u00AF\u00AF", L"\u00AF\\,/\u00AF'v'"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtOverArms(std::wstring& text) {
  // Six upper lines become eight characters.
  static const ReplaceTable table = {{L"\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF", L"\u00AF\\(\u00AF)/\"\u00AF"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtUnderHooks(std::wstring& text) {
  // Three low lines become five characters.
  static const ReplaceTable table = {{L"___", L"_')\\."}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtUnderCedillas(std::wstring& text) {
  static const ReplaceTable table = {{L"___", L"\u00B8\u201A\u00B8\u201A\u00B8\u201A"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtUnderCircumflex(std::wstring& text) {
  static const ReplaceTable table = {{L"___", L"\u00EE,\u00EE,\u00EE,"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtUnderLowQuotes(std::wstring& text) {
  static const ReplaceTable table = {{L"___", L"-\u201A\u201E\u201A\u00B8\u201A"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtUnderInvertedBangs(std::wstring& text) {
  static const ReplaceTable table = {{L"___", L"\u00B8\u00A1\u00B8\u00A1\u00B8\u00A1"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtBarEdgesSemicolons(std::wstring& text) {
  // The bar with a blank on its left is handled first. Trace: " | " becomes ";| " and then ";|;".
  static const ReplaceTable table = {{L" |", L";|"}, {L"| ", L"|;"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtBarEdgesDashes(std::wstring& text) {
  // Three blanks and a bar, four characters, become three, so the art narrows by one on each edge.
  static const ReplaceTable table = {{L"   |", L"-=|"}, {L"|   ", L"|=-"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtBarEdgesWaves(std::wstring& text) {
  // Seven characters become six on each side of a bar.
  static const ReplaceTable table = {{L"      |", L"--^v^|"}, {L"|      ", L"|^v^--"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtBarCornersTilde(std::wstring& text) {
  // One row for the plain bar and one for the broken bar, so this works before or after
  // ArtBrokenBars.
  static const ReplaceTable table = {
      {L"|\u00AF\u00AF", L"|'\u02DC\u00AF"},
      {L"\u00A6\u00AF\u00AF", L"\u00A6'\u02DC\u00AF"},
  };
  return ApplyReplaceTable(text, table);
}

std::wstring ArtSlashesToParens(std::wstring& text) {
  static const ReplaceTable table = {{L"\\", L")"}, {L"/", L"("}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtSlashesToBrackets(std::wstring& text) {
  static const ReplaceTable table = {{L"\\", L"]"}, {L"/", L"["}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtSlashesToBraces(std::wstring& text) {
  static const ReplaceTable table = {{L"\\", L"}"}, {L"/", L"{"}};
  return ApplyReplaceTable(text, table);
}

std::wstring ArtBracketsToSlashes(std::wstring& text) {
  // All three closing kinds give a backslash and all opening kinds a slash.
  static const ReplaceTable table = {
      {L"}", L"\\"}, {L"{", L"/"}, {L"]", L"\\"}, {L"[", L"/"}, {L")", L"\\"}, {L"(", L"/"},
  };
  return ApplyReplaceTable(text, table);
}

std::wstring ArtTicksToSlashes(std::wstring& text) {
  // Brings ticks back to slashes, but " /" and "/ " both became ",´", so both come back as "/ ".
  // Trace: "a /b" turns into "a,´b" and then "a/ b".
  static const ReplaceTable table = {
      {L"\u00A6", L"|"},
      {L",\u00B4", L"/ "},
      {L"`,", L" \\"},
      {L":", L";"},
  };
  return ApplyReplaceTable(text, table);
}

std::wstring ArtSlashesToTicks(std::wstring& text) {
  // The blank beside a slash is used up, so the width stays the same. For " / " the first row
  // wins, giving " ,´".
  static const ReplaceTable table = {
      {L"/ ", L",\u00B4"},
      {L"\\ ", L"`,"},
      {L" /", L",\u00B4"},
      {L" \\", L"`,"},
  };
  return ApplyReplaceTable(text, table);
}

std::wstring ArtBarsSlashesToTicks(std::wstring& text) {
  // ArtSlashesToTicks plus broken bars and colons, the forms that ArtTicksToSlashes turns back.
  static const ReplaceTable table = {
      {L"|", L"\u00A6"},
      {L"/ ", L",\u00B4"},
      {L"\\ ", L"`,"},
      {L" /", L",\u00B4"},
      {L" \\", L"`,"},
      {L";", L":"},
  };
  return ApplyReplaceTable(text, table);
}

std::wstring ArtLinesToDots(std::wstring& text) {
  // The upper line, slashes and low line each become two characters, so lines grow. Bars and
  // broken bars both end up as colons.
  static const ReplaceTable table = {
      {L"\u00AF", L"\u00A8\u00A8"},
      {L"/", L".\u00B7"},
      {L"\\", L"\u00B7."},
      {L"|", L":"},
      {L"_", L".."},
      {L"\u00A6", L":"},
  };
  return ApplyReplaceTable(text, table);
}

std::wstring ArtShadeEdges(std::wstring& text) {
  // Bars first, so that every side is a broken bar; then, per edge, the
  // longest run of blanks first, so a long run is shaded as a whole.
  static const ReplaceTable table = {
      {L"|", L"\u00A6"},
      {L"   \u00A6", L".:;\u00A6"},
      {L"  \u00A6", L":;\u00A6"},
      {L" \u00A6", L";\u00A6"},
      {L"   /", L".:;/"},
      {L"  /", L":;/"},
      {L" /", L";/"},
      {L"   \\", L".:;\\"},
      {L"  \\", L":;\\"},
      {L" \\", L";\\"},
      {L"   '", L".:;'"},
      {L"  '", L":;'"},
      {L" '", L";'"},
  };
  // Trace: "a   |" first becomes "a   ¦", then the three-blank row gives "a.:;¦". With one blank,
  // "a |" gives "a;¦".
  return ApplyReplaceTable(text, table);
}
