#pragma once
// Letter and line transforms. The line routines split a text at CR alone
// (a LF is dropped, never a break: a text with k CRs has k + 1 lines, the
// empty text one empty line) and join their output with CR LF.
#include <string>

// Every character twice, line breaks too. The caller's text stays as it was.
std::wstring DoubleLetters(const std::wstring& text);
// The characters in reverse order. The caller's text stays as it was.
std::wstring ReverseText(const std::wstring& text);
// Every line's characters doubled, each break single. The caller's text
// stays as it was; the empty text gives the empty text.
std::wstring DoubleLettersByLine(const std::wstring& text);
// One blank in front of every line, the empty text being one empty line
// (so it gives " "). Stores the result into text. Yields to pending events
// once per line pass.
std::wstring IndentLines(std::wstring& text);
// Every line without its first character, whatever it is. Stores the result
// into text.
std::wstring UnindentLines(std::wstring& text);
