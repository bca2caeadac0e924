#include "util/window.h"

#include "util/codepage.h"
#include "util/large_text_buffer.h"
#include "util/message.h"

#include <algorithm>
#include <new>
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

// No text a window shows comes near this many characters. A length answer
// beyond it (a window may answer anything, up to 2 GiB) cannot be had: the
// window is then read with room for this many and gives what it wrote, up to
// its first NUL.
constexpr size_t kLengthCap = 16u << 20;

// Reads through read(n) with the room that the length answer allows. A
// negative answer (-1: a list without that item) reads as 0 characters; a
// buffer that cannot be had reads as the empty text.
template <typename Read>
std::wstring ReadSized(LRESULT answer, Read read) {
  const bool capped = answer > 0 && static_cast<unsigned long long>(answer) > kLengthCap;
  try {
    std::wstring text = read(capped ? kLengthCap : answer > 0 ? static_cast<size_t>(answer) : 0);
    if (capped) text.resize(std::min(text.find(L'\0'), text.size()));
    return text;
  } catch (const std::bad_alloc&) {
    return std::wstring();
  }
}

}  // namespace

std::wstring WindowGetCaption(HWND window) {
  return ReadSized(GetWindowTextLengthA(window), [window](size_t n) {
    std::string buffer(n + 1, '\0');
    GetWindowTextA(window, buffer.data(), static_cast<int>(n + 1));
    return FromAnsi(buffer.data(), n);
  });
}

std::wstring WindowGetText(HWND window) {
  return ReadSized(SendMessageRef(window, WM_GETTEXTLENGTH, 0), [window](size_t n) {
    // wParam bounds what the window may write: n characters and the NUL.
    std::wstring buffer(n, L'\0');
    SendMessageText(window, WM_GETTEXT, n + 1, buffer);
    return buffer;
  });
}

std::wstring WindowGetFirstItemText(HWND listBox) { return WindowGetItemText(listBox, 0); }

std::wstring WindowGetItemText(HWND listBox, int index, size_t extra) {
  // Wine answers an ANSI LB_GETTEXT from another process in UTF-16, and cuts
  // a wide one to an ANSI list of this process at 767 characters (writing
  // no NUL, and crashing past about 1,400). So a list of this process is
  // asked in ANSI and any other in the wide form, which Windows answers
  // right either way.
  DWORD owner = 0;
  GetWindowThreadProcessId(listBox, &owner);
  const bool wide = owner != GetCurrentProcessId();
  const auto send = wide ? SendMessageW : SendMessageA;
  const WPARAM item = static_cast<WPARAM>(index);
  return ReadSized(send(listBox, LB_GETTEXTLEN, item, 0), [=](size_t length) {
    const size_t n = length + extra;
    // LB_GETTEXT carries no room limit and the list belongs to another
    // program, whose item may have grown since it answered the length: the
    // buffer has a margin behind it (see LargeTextBuffer). Without a buffer
    // nothing may be handed to the list.
    LargeTextBuffer buffer((n + 1) * (wide ? sizeof(wchar_t) : 1));
    if (!buffer.data()) return std::wstring();
    send(listBox, LB_GETTEXT, item, reinterpret_cast<LPARAM>(buffer.data()));
    return wide ? std::wstring(reinterpret_cast<const wchar_t*>(buffer.data()), n) : FromAnsi(buffer.data(), n);
  });
}
