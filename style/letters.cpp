#include "style/letters.h"

#include <string>
#include <vector>

#include "util/events.h"
#include "util/text.h"

std::wstring DoubleLetters(const std::wstring& text) {
  std::wstring doubled(text.size() * 2, L'\0');
  wchar_t* to = doubled.data();
  for (size_t at = 0; at < text.size();) {
    const size_t size = CharSizeAt(text, at);
    for (int copy = 0; copy < 2; ++copy) {
      for (size_t k = 0; k < size; ++k) *to++ = text[at + k];
    }
    at += size;
  }
  return doubled;
}

// Each character is copied in its own order of code units, from the back of
// the result forwards, so a surrogate pair is never turned round.
std::wstring ReverseText(const std::wstring& text) {
  std::wstring reversed(text.size(), L'\0');
  wchar_t* to = reversed.data() + reversed.size();
  for (size_t at = 0; at < text.size();) {
    const size_t size = CharSizeAt(text, at);
    to -= size;
    for (size_t k = 0; k < size; ++k) to[k] = text[at + k];
    at += size;
  }
  return reversed;
}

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
    if (!line.empty()) line.erase(0, CharSizeAt(line, 0));
  }
  text = JoinLines(lines);
  return text;
}
