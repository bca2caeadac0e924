#pragma once
// A window of the test's thread that keeps a text and answers for it as an
// edit control does, and as a list box of that one item, but lays out
// nothing: Wine's edit control takes over a minute over 20 MB of text, and a
// window of another thread costs a copy of every text that it hands over.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

class PlainBox {
 public:
  PlainBox() {
    static bool registered = [] {
      WNDCLASSA wc{};
      wc.lpfnWndProc = Proc;
      wc.lpszClassName = "TestPlainBox";
      return RegisterClassA(&wc) != 0;
    }();
    (void)registered;
    window = CreateWindowA("TestPlainBox", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~PlainBox() { DestroyWindow(window); }
  PlainBox(const PlainBox&) = delete;
  PlainBox& operator=(const PlainBox&) = delete;

  HWND window;
  std::string text;

 private:
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<PlainBox*>(GetWindowLongPtrA(h, GWLP_USERDATA));
    if (!self) return DefWindowProcA(h, m, w, l);
    char* buffer = reinterpret_cast<char*>(l);
    switch (m) {
      case WM_SETTEXT:
        self->text = reinterpret_cast<const char*>(l);
        return TRUE;
      case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(self->text.size());
      case LB_GETCOUNT:
        return 1;
      case LB_GETTEXTLEN:
        return w == 0 ? static_cast<LRESULT>(self->text.size()) : LB_ERR;
      case WM_GETTEXT:
        return w ? self->Copy(buffer, std::min<size_t>(w - 1, self->text.size())) : 0;
      case LB_GETTEXT:
        return w == 0 ? self->Copy(buffer, self->text.size()) : LB_ERR;
      default:
        return DefWindowProcA(h, m, w, l);
    }
  }
  LRESULT Copy(char* buffer, size_t n) const {
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
  }
};
