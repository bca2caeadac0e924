#include "style/flips.h"

#include <string>
#include <vector>

#include "style/letters.h"
#include "util/events.h"
#include "util/text.h"

std::wstring SwapText(std::wstring& text, const std::wstring& first, const std::wstring& second) {
  if (first.empty() || second.empty()) return text;
  constexpr size_t none = std::wstring::npos;
  size_t atFirst = FindWhole(text, first);
  size_t atSecond = FindWhole(text, second);
  if (atFirst == none && atSecond == none) return text;
  // One pass over the original: the search resumes right behind the inserted
  // text, which in the original is right behind the occurrence taken. Each
  // position is searched again only once the pass has gone beyond it.
  std::wstring result;
  result.reserve(text.size());
  size_t from = 0;
  while (atFirst != none || atSecond != none) {
    const bool takeFirst = atFirst <= atSecond;  // none is the largest size_t
    const size_t at = takeFirst ? atFirst : atSecond;
    const std::wstring& cur = takeFirst ? first : second;
    result.append(text, from, at - from);
    result += takeFirst ? second : first;
    from = at + cur.size();
    if (atFirst != none && atFirst < from) atFirst = FindWhole(text, first, from);
    if (atSecond != none && atSecond < from) atSecond = FindWhole(text, second, from);
  }
  result.append(text, from, none);
  text = std::move(result);
  return text;
}

std::wstring ArtFlipHorizontal(const std::wstring& text) {
  if (text.empty()) return std::wstring();
  std::vector<std::wstring> lines = SplitLines(text);
  for (auto& line : lines) line = ReverseText(line);
  std::wstring flipped = JoinLines(lines);
  static const wchar_t* const mirrors[][2] = {
      {L"/", L"\\"}, {L"[", L"]"}, {L"{", L"}"}, {L"(", L")"},
      {L"\u00AB", L"\u00BB"},  // angle quotes
      {L"\u2039", L"\u203A"},  // single angle quotes
      {L"<", L">"},
  };
  for (const auto& pair : mirrors) SwapText(flipped, pair[0], pair[1]);
  return flipped;
}

std::wstring ArtFlipVertical(std::wstring& text) {
  if (text.empty()) return std::wstring();
  std::vector<std::wstring> lines = SplitLines(text);
  std::vector<std::wstring> upsideDown;
  upsideDown.reserve(lines.size());
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    DoEvents();
    upsideDown.push_back(std::move(*line));
  }
  // The closing pass, which only adds an empty entry that is cut off again:
  // it yields like every other pass.
  DoEvents();
  text = JoinLines(upsideDown);
  // In this order each step sees the steps before it: two apostrophes become
  // ",," and then one ","; the commas and periods made from the grave accent
  // and the single quotes are not exchanged again.
  SwapText(text, L"/", L"\\");
  SwapText(text, L"\u00AF", L"_");  // upper line and lower line
  SwapText(text, L",", L"'");
  ReplaceText(text, L",,", L",");
  ReplaceText(text, L"`", L",");
  SwapText(text, L"\u00B4", L".");  // acute accent
  ReplaceText(text, L"\u2018", L".");
  ReplaceText(text, L"\u2019", L",");
  SwapText(text, L"\u02C6", L"\u00B8");  // modifier circumflex and cedilla
  SwapText(text, L"\u201E", L"\"");      // low double quote and quotation mark
  return text;
}
