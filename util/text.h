#pragma once
// Text routines the whole library leans on. Positions and line numbers count
// from 1; a position or line out of range gives the empty text.
//
// Lines: CR alone separates them; a LF is no separator and is dropped from a
// line read (a text without any CR is the one exception: it comes back whole).
#include <string>
#include <vector>

// <commdlg.h> maps the name to its find-and-replace dialog (ReplaceTextA/W).
#ifdef ReplaceText
#undef ReplaceText
#endif

// Every occurrence of find replaced, letter case ignored, left to right; the
// search goes on right behind each inserted replacement and never looks
// inside it. Stores the result into text and returns it. An empty find
// leaves text as it is.
std::wstring ReplaceText(std::wstring& text, const std::wstring& find, const std::wstring& replacement);

// The text in lower case by the platform's mapping, one character for one,
// so a position in the result is the same position in the text.
std::wstring LowerText(std::wstring text);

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
