#include "util/window.h"

#include "util/codepage.h"
#include "util/large_text_buffer.h"
#include "util/message.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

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

bool PastTheCap(LRESULT answer) { return answer > 0 && static_cast<unsigned long long>(answer) > kMaxTextLength; }

// Reads through read(n) with the room that the length answer allows. A
// negative answer (-1: a list without that item) reads as 0 characters; one
// past the cap, or a buffer that cannot be had, as the empty text.
template <typename Read>
std::wstring ReadSized(LRESULT answer, Read read) {
  if (PastTheCap(answer)) return std::wstring();
  try {
    return read(answer > 0 ? static_cast<size_t>(answer) : 0);
  } catch (const std::bad_alloc&) {
    return std::wstring();
  }
}

// Reads through read(n, got) a text of the answered length n, got being the
// window's own count of the characters it wrote: whole only where that count
// is n.
template <typename Read>
std::optional<std::string> ReadWhole(LRESULT answer, Read read) {
  if (answer < 0 || PastTheCap(answer)) return std::nullopt;
  try {
    LRESULT got = -1;
    std::string bytes = read(static_cast<size_t>(answer), got);
    if (got != answer) return std::nullopt;
    return bytes;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

// Wine answers an ANSI LB_GETTEXT from another process in UTF-16, and cuts a
// wide one to an ANSI list of this process at 767 characters (writing no NUL,
// and crashing past about 1,400). So a list of this process is asked in ANSI
// and any other in the wide form, which Windows answers right either way.
bool WideItems(HWND box) {
  DWORD owner = 0;
  GetWindowThreadProcessId(box, &owner);
  return owner != GetCurrentProcessId();
}

LRESULT SendItemMessage(HWND box, bool wide, UINT message, int index, char* buffer = nullptr) {
  return (wide ? SendMessageW : SendMessageA)(box, message, static_cast<WPARAM>(index),
                                              reinterpret_cast<LPARAM>(buffer));
}

// The text message carries no room limit and the list belongs to another
// program, whose item may have grown since it answered the length: an item
// is read into a LargeTextBuffer, which has a margin behind it. Without a
// buffer nothing may be handed to the list.
size_t ItemBufferSize(bool wide, size_t n) { return (n + 1) * (wide ? sizeof(wchar_t) : 1); }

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
  const bool wide = WideItems(listBox);
  return ReadSized(SendItemMessage(listBox, wide, LB_GETTEXTLEN, index), [=](size_t length) {
    const size_t n = length + extra;
    LargeTextBuffer buffer(ItemBufferSize(wide, n));
    if (!buffer.data()) return std::wstring();
    SendItemMessage(listBox, wide, LB_GETTEXT, index, buffer.data());
    return wide ? std::wstring(reinterpret_cast<const wchar_t*>(buffer.data()), n) : FromAnsi(buffer.data(), n);
  });
}

std::optional<std::string> WindowGetWholeText(HWND window) {
  return ReadWhole(SendMessageRef(window, WM_GETTEXTLENGTH, 0), [window](size_t n, LRESULT& got) {
    // Room for one character more than the length: a text that grew since
    // fills it, and the count tells.
    std::string bytes(n + 2, '\0');
    got = SendMessageValue(window, WM_GETTEXT, n + 2, reinterpret_cast<LPARAM>(bytes.data()));
    bytes.resize(n);
    return bytes;
  });
}

std::optional<std::vector<std::string>> WindowGetWholeItems(HWND box, const ItemMessages& messages) {
  const bool wide = WideItems(box);
  const LRESULT count = SendItemMessage(box, wide, messages.count, 0);
  try {
    std::vector<std::string> items;
    items.reserve(static_cast<size_t>(std::max<LRESULT>(count, 0)));
    // One buffer serves item after item, made anew only for a longer one: its
    // margin costs far more to make than a read of an item.
    std::unique_ptr<LargeTextBuffer> buffer;
    size_t room = 0;
    for (int i = 0; i < count; ++i) {
      std::optional<std::string> item =
          ReadWhole(SendItemMessage(box, wide, messages.length, i), [&](size_t n, LRESULT& got) {
            if (ItemBufferSize(wide, n) > room) {
              room = std::max(ItemBufferSize(wide, n), 2 * room);
              buffer.reset();
              buffer = std::make_unique<LargeTextBuffer>(room);
            }
            got = LB_ERR;
            if (!buffer->data()) return std::string();
            got = SendItemMessage(box, wide, messages.text, i, buffer->data());
            return wide ? ToAnsi(std::wstring(reinterpret_cast<const wchar_t*>(buffer->data()), n))
                        : std::string(buffer->data(), n);
          });
      if (!item) return std::nullopt;
      items.push_back(std::move(*item));
    }
    return items;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}
