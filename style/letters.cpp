#include "style/letters.h"

#include <string>
#include <vector>

#include "util/events.h"
#include "util/text.h"

std::wstring DoubleLetters(const std::wstring& text) {
  std::wstring doubled;
  doubled.reserve(text.size() * 2);
  for (wchar_t c : text) doubled.append(2, c);
  return doubled;
}

std::wstring ReverseText(const std::wstring& text) { return std::wstring(text.rbegin(), text.rend()); }

std::wstring DoubleLettersByLine(const std::wstring& text) {
  if (text.empty()) return std::wstring();
  std::vector<std::wstring> lines = SplitLines(text);
  for (auto& line : lines) line = DoubleLetters(line);
  return JoinLines(lines);
}

std::wstring IndentLines(std::wstring& text) {
  std::vector<std::wstring> lines = SplitLines(text);
  for (auto& line : lines) {
    DoEvents();
    line.insert(0, 1, L' ');
  }
  // The pass over the empty line behind the last break, whose output is cut
  // off again: it yields like every other pass.
  DoEvents();
  text = JoinLines(lines);
  return text;
}

std::wstring UnindentLines(std::wstring& text) {
  std::vector<std::wstring> lines = SplitLines(text);
  for (auto& line : lines) {
    if (!line.empty()) line.erase(0, 1);
  }
  text = JoinLines(lines);
  return text;
}
