#pragma once
// The three forms in which the system sends a window message and waits for
// the answer. They differ only in what the window receives as lParam.
#include <windows.h>

#include <string>

// lParam: the address of a Windows-1252 copy of text (exactly as many bytes as
// text has characters, then a NUL). The window may read or write the copy; the
// whole buffer comes back into text afterwards, NULs the window left included.
LRESULT SendMessageText(HWND window, UINT message, WPARAM wParam, std::wstring& text);

// lParam: the value itself.
LRESULT SendMessageValue(HWND window, UINT message, WPARAM wParam, LPARAM value);

// lParam: the address of the caller's variable, which the window may read or write.
LRESULT SendMessageRef(HWND window, UINT message, WPARAM wParam, LONG& variable);
// The caller gives the value 0 instead of a variable: lParam is 0.
LRESULT SendMessageRef(HWND window, UINT message, WPARAM wParam);
