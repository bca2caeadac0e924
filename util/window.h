#pragma once
// Small actions on one window given by handle. Nothing here checks the
// handle: a 0 handle makes every message a no-op and every reader return the
// empty text.
#include <windows.h>

#include <string>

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

// The readers ask the length, then read that many characters; a text that
// shrank in between is padded with NULs, one that grew is cut to the length.
std::wstring WindowGetCaption(HWND window);
std::wstring WindowGetText(HWND window);
std::wstring WindowGetFirstItemText(HWND listBox);
// Item index of a list box, read the same way into a buffer of the length it
// answers plus extra NUL characters; the whole buffer comes back, so with
// extra 1 the end mark that the list writes after the item comes with it.
std::wstring WindowGetItemText(HWND listBox, int index, size_t extra = 0);
