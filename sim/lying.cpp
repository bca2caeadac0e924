// A window that answers the length questions with a number of the test's
// choosing, whatever its text: for the readers, which must survive a length
// that is huge, too small or too large, and for the savers, which must not
// take what such a window gives for its whole text. As a list or combo box it
// holds one item.
#include <algorithm>
#include <cstring>

#include "sim/impl.h"
#include "sim/window_kit.h"

namespace sim {

HWND StandIn::Impl::BuildLyingWindow(LONG_PTR length, const std::string& text, size_t* committedAtRead) {
  Internal internal;
  EnsureClass("_AOL_Lying");
  HWND window = CreateWindowExA(0, "_AOL_Lying", "", WS_OVERLAPPED | WS_CAPTION, 660, 200, 300, 100, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
  Adopt(this, window, "lying", [length, text, committedAtRead](HWND, UINT message, WPARAM wParam, LPARAM lParam,
                                                                LRESULT& result) {
    char* buffer = reinterpret_cast<char*>(lParam);
    switch (message) {
      case LB_GETCOUNT:
      case CB_GETCOUNT:
        result = 1;
        return true;
      case WM_GETTEXTLENGTH:
      case LB_GETTEXTLEN:
      case CB_GETLBTEXTLEN:
        result = length;
        return true;
      case WM_GETTEXT: {
        size_t n = wParam ? std::min<size_t>(wParam - 1, text.size()) : 0;
        if (wParam) {
          std::memcpy(buffer, text.data(), n);
          buffer[n] = '\0';
        }
        result = static_cast<LRESULT>(n);
        return true;
      }
      case LB_GETTEXT:
      case CB_GETLBTEXT: {
        if (committedAtRead) {
          MEMORY_BASIC_INFORMATION memory{};
          VirtualQuery(buffer, &memory, sizeof memory);
          *committedAtRead = memory.State == MEM_COMMIT
                                 ? static_cast<char*>(memory.BaseAddress) + memory.RegionSize - buffer
                                 : 0;
        }
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        result = static_cast<LRESULT>(text.size());
        return true;
      }
      default:
        return false;
    }
  });
  ShowWindow(window, SW_SHOWNOACTIVATE);
  topLevels.push_back(window);
  return window;
}

HWND StandIn::OpenLyingWindow(LONG_PTR length, const std::string& text, size_t* committedAtRead) {
  HWND window = nullptr;
  Run([&] { window = impl_->BuildLyingWindow(length, text, committedAtRead); });
  return window;
}

}  // namespace sim
