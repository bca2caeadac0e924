#pragma once
// Small actions on one window given by handle. Nothing here checks the
// handle: a 0 handle makes every message a no-op and every reader return the
// empty text.
#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

void WindowShow(HWND window);
void WindowHide(HWND window);
// Queued: returns before the window has closed.
void WindowClose(HWND window);
// The text comes back through the code-page copy.
void WindowSetText(HWND window, std::wstring& text);
// For the program's own windows: topmost, neither moved nor sized.
void FormOnTop(HWND form);
void FormNotOnTop(HWND form);
// Sent button-down then button-up at the client point 0,0; returns after both ran.
void WindowClick(HWND window);
// Sent key-down then key-up of the space bar.
void WindowPressSpace(HWND window);

// The longest text the readers take: a window may answer any length, up to
// 2 GiB, and no buffer for that is had.
constexpr size_t kMaxTextLength = 64u << 20;

// The readers ask the length, then read that many characters; a text that
// shrank in between is padded with NULs, one that grew is cut to the length.
// A length past kMaxTextLength cannot be had, and reads as the empty text.
std::wstring WindowGetCaption(HWND window);
std::wstring WindowGetText(HWND window);
std::wstring WindowGetFirstItemText(HWND listBox);
// Item index of a list box, read the same way into a buffer of the length it
// answers plus extra NUL characters; the whole buffer comes back, so with
// extra 1 the end mark that the list writes after the item comes with it.
std::wstring WindowGetItemText(HWND listBox, int index, size_t extra = 0);

// How the count of the items, the length of one and its text are asked of a
// list box and of a combo box.
struct ItemMessages {
  UINT count, length, text;
};
constexpr ItemMessages kListBoxItems{LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT};
constexpr ItemMessages kComboBoxItems{CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT};

// For a caller that acts on all of a text or on none of it, as a save does: a
// control's text, or every item of a list or combo box (index 0 first), as
// Windows-1252 bytes, read whole or not at all. Nothing where a read comes
// back other than the length the window answered (it holds less than it
// said, or more, or the text changed in between), where that length is
// negative or past kMaxTextLength, or where there is no memory for it.
std::optional<std::string> WindowGetWholeText(HWND window);
std::optional<std::vector<std::string>> WindowGetWholeItems(HWND box, const ItemMessages& messages = kListBoxItems);
