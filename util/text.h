#pragma once
// Text routines the whole library leans on. Positions and line numbers count
// from 1; a position or line out of range gives the empty text.
//
// Characters: a text is UTF-16, and a character outside the Basic
// Multilingual Plane (an emoji, U+10400) is a surrogate pair, two code units
// that every routine here and in the styling library treats as one
// character: positions and lengths count characters, and nothing splits,
// reverses or doubles half of a pair. A lone surrogate (malformed input) is
// a character of its own and passes through unchanged.
//
// Lines: CR alone separates them; a LF is no separator and is dropped from a
// line read (a text without any CR is the one exception: it comes back whole).
#include <cstddef>
#include <string>
#include <vector>

// <commdlg.h> maps the name to its find-and-replace dialog (ReplaceTextA/W).
#ifdef ReplaceText
#undef ReplaceText
#endif

constexpr bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The number of code units of the character that starts at index at: 2 for
// a surrogate pair, else 1. The hot loops of the styling routines call it
// once per character, so it stays inline.
inline size_t CharSizeAt(const std::wstring& text, size_t at) {
  return IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]) ? 2 : 1;
}

// Whether index at falls between the two halves of a surrogate pair.
inline bool SplitsCharacter(const std::wstring& text, size_t at) {
  return at > 0 && at < text.size() && IsLowSurrogate(text[at]) && IsHighSurrogate(text[at - 1]);
}

// The first index at or after from where what stands as whole characters:
// an occurrence that begins or ends inside a surrogate pair of text does not
// count. npos when there is none.
size_t FindWhole(const std::wstring& text, const std::wstring& what, size_t from = 0);

// Every occurrence of find replaced, letter case ignored (both texts seen
// through the same lower-case mapping, one character to one), left to right;
// the search goes on right behind each inserted replacement and never looks
// inside it. Stores the result into text and returns it. An empty find
// leaves text as it is.
std::wstring ReplaceText(std::wstring& text, const std::wstring& find, const std::wstring& replacement);

// 0 for the empty text, else 1 plus the number of CRs.
int CountLines(const std::wstring& text);
// Line n without its CR and its LFs.
std::wstring GetLine(const std::wstring& text, int n);
// The i-th character as a text of one character.
std::wstring GetCharAt(const std::wstring& text, int i);
// What stands before the first ":"; empty when there is none.
std::wstring GetTextBeforeColon(const std::wstring& text);
// What stands after the first TAB; empty when there is none.
std::wstring GetTextAfterTab(const std::wstring& text);

// The lines of text as the line-wise routines read them, in one pass:
// line i equals GetLine(text + CR LF, i). A text with k CRs gives k + 1
// lines, so the empty text gives one empty line.
std::vector<std::wstring> SplitLines(const std::wstring& text);
// The lines joined by CR LF, with no break after the last.
std::wstring JoinLines(const std::vector<std::wstring>& lines);

// The text through the platform's lower-case mapping, one character to one:
// two texts equal "letter case ignored" when their lowered forms are equal.
std::wstring LowerCase(std::wstring text);
