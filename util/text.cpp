#include "util/text.h"

#include <windows.h>

#include <algorithm>

namespace {

constexpr wchar_t kCr = L'\r';
constexpr wchar_t kLf = L'\n';

// A character that neither mapping changes: no other character lowers to it
// (what lowers to a character is its capital, and a character with a capital
// uppers to it), so a find text of such characters can be compared exactly.
bool Uncased(wchar_t c) {
  wchar_t lower = c;
  wchar_t upper = c;
  CharLowerBuffW(&lower, 1);
  CharUpperBuffW(&upper, 1);
  return lower == c && upper == c;
}

std::wstring WithoutLf(std::wstring line) {
  line.erase(std::remove(line.begin(), line.end(), kLf), line.end());
  return line;
}

}  // namespace

std::wstring LowerText(std::wstring text) {
  if (!text.empty()) CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

std::wstring ReplaceText(std::wstring& text, const std::wstring& find, const std::wstring& replacement) {
  if (find.empty()) return text;
  // The styling tables search for strokes, never letters: they skip the
  // lowered copy of a text that may be megabytes long.
  const bool exact = std::all_of(find.begin(), find.end(), Uncased);
  const std::wstring lowText = exact ? std::wstring() : LowerText(text);
  const std::wstring& haystack = exact ? text : lowText;
  const std::wstring lowFind = LowerText(find);
  size_t p = haystack.find(lowFind);
  if (p == std::wstring::npos) return text;
  // One pass over the original: a search that resumes right behind an
  // inserted replacement only ever sees the original text after the
  // occurrence, so an occurrence formed across the seam is never found.
  std::wstring result;
  result.reserve(text.size());
  size_t from = 0;
  while (p != std::wstring::npos) {
    result.append(text, from, p - from);
    result += replacement;
    from = p + find.size();
    p = haystack.find(lowFind, from);
  }
  result.append(text, from, std::wstring::npos);
  text = std::move(result);
  return text;
}

int CountLines(const std::wstring& text) {
  if (text.empty()) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), kCr));
}

std::wstring GetLine(const std::wstring& text, int n) {
  const int count = CountLines(text);
  if (n < 1 || n > count) return std::wstring();
  if (count == 1) return text;
  size_t start = 0;
  for (int i = 1; i < n; ++i) start = text.find(kCr, start) + 1;
  const size_t end = text.find(kCr, start);
  return WithoutLf(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
}

std::wstring GetCharAt(const std::wstring& text, int i) {
  if (i < 1 || static_cast<size_t>(i) > text.size()) return std::wstring();
  return std::wstring(1, text[i - 1]);
}

std::wstring GetTextBeforeColon(const std::wstring& text) {
  const size_t p = text.find(L':');
  return p == std::wstring::npos ? std::wstring() : text.substr(0, p);
}

std::wstring GetTextAfterTab(const std::wstring& text) {
  const size_t p = text.find(L'\t');
  return p == std::wstring::npos ? std::wstring() : text.substr(p + 1);
}

std::vector<std::wstring> SplitLines(const std::wstring& text) {
  std::vector<std::wstring> lines(1);
  for (wchar_t c : text) {
    if (c == kCr) {
      lines.emplace_back();
    } else if (c != kLf) {
      lines.back() += c;
    }
  }
  return lines;
}

std::wstring JoinLines(const std::vector<std::wstring>& lines) {
  size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::wstring joined;
  joined.reserve(size);
  for (const auto& line : lines) {
    if (&line != &lines.front()) joined += L"\r\n";
    joined += line;
  }
  return joined;
}
