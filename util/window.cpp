#include "util/window.h"

#include "util/codepage.h"
#include "util/handles.h"
#include "util/message.h"

#include <string>

void WindowShow(HWND window) { ShowWindow(window, SW_SHOW); }

void WindowHide(HWND window) { ShowWindow(window, SW_HIDE); }

void WindowClose(HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); }

void WindowSetText(HWND window, std::wstring& text) { SendMessageText(window, WM_SETTEXT, 0, text); }

void FormOnTop(HWND form) { SetWindowPos(form, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

void FormNotOnTop(HWND form) { SetWindowPos(form, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

void WindowClick(HWND window) {
  SendMessageRef(window, WM_LBUTTONDOWN, 0);
  SendMessageRef(window, WM_LBUTTONUP, 0);
}

void WindowPressSpace(HWND window) {
  SendMessageRef(window, WM_KEYDOWN, VK_SPACE);
  SendMessageRef(window, WM_KEYUP, VK_SPACE);
}

namespace {
// A length answer of -1 (a list without that item) or any other negative
// value reads as nothing.
size_t LengthFrom(LRESULT answer) { return answer > 0 ? static_cast<size_t>(answer) : 0; }
}  // namespace

std::wstring WindowGetCaption(HWND window) {
  size_t n = LengthFrom(GetWindowTextLengthA(window));
  std::string buffer(n + 1, '\0');
  GetWindowTextA(window, buffer.data(), static_cast<int>(n + 1));
  return FromAnsi(buffer.data(), n);
}

std::wstring WindowGetText(HWND window) {
  size_t n = LengthFrom(SendMessageRef(window, WM_GETTEXTLENGTH, 0));
  // wParam bounds what the window may write: n characters and the NUL.
  std::wstring buffer(n, L'\0');
  SendMessageText(window, WM_GETTEXT, n + 1, buffer);
  return buffer;
}

std::wstring WindowGetFirstItemText(HWND listBox) { return WindowGetItemText(listBox, 0); }

std::wstring WindowGetItemText(HWND listBox, int index, size_t extra) {
  const WPARAM item = static_cast<WPARAM>(index);
  size_t n = LengthFrom(SendMessageRef(listBox, LB_GETTEXTLEN, item)) + extra;
  // LB_GETTEXT carries no room limit and the list belongs to another program,
  // whose item may have grown since it answered the length. Read into a
  // region far larger than the answer; its pages are committed only where
  // the list writes, so the margin costs nothing when unused.
  LargeTextBuffer buffer(n + 1);
  // A length no address space can hold: nothing may be handed to the list.
  if (!buffer.data()) return std::wstring();
  SendMessageA(listBox, LB_GETTEXT, item, reinterpret_cast<LPARAM>(buffer.data()));
  return FromAnsi(buffer.data(), n);
}
