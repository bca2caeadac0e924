// Controls whose text grows between the question for its length and the read,
// for the readers' test: by then the text is far longer than it was said to be.
#include <cstring>
#include <memory>

#include "sim/impl.h"
#include "sim/window_kit.h"

namespace sim {

HWND StandIn::Impl::BuildGrowingControls(const std::string& start, size_t growth) {
  Internal internal;
  EnsureClass("_AOL_Growing");
  HWND window = CreateWindowExA(0, "_AOL_Growing", "", WS_OVERLAPPED | WS_CAPTION, 660, 0, 300, 160, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  Adopt(this, window, "growing");
  auto editText = std::make_shared<std::string>(start);
  CreateControl(this, window, "_AOL_Edit", "", WS_BORDER, 8, 8, 200, 24, "growing.edit",
                [editText, growth](HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
                  if (message == WM_GETTEXTLENGTH) {
                    result = static_cast<LRESULT>(editText->size());
                    editText->append(growth, '#');
                    return true;
                  }
                  if (message == WM_GETTEXT) {
                    // An edit control keeps to the caller's buffer size.
                    size_t n = wParam ? std::min<size_t>(wParam - 1, editText->size()) : 0;
                    if (wParam) {
                      std::memcpy(reinterpret_cast<char*>(lParam), editText->data(), n);
                      reinterpret_cast<char*>(lParam)[n] = '\0';
                    }
                    result = static_cast<LRESULT>(n);
                    return true;
                  }
                  return false;
                });
  auto item = std::make_shared<std::string>(start);
  CreateControl(this, window, "_AOL_Listbox", "", WS_BORDER, 8, 40, 200, 80, "growing.list",
                [item, growth](HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
                  switch (message) {
                    case LB_GETCOUNT:
                      result = 1;
                      return true;
                    case LB_GETTEXTLEN:
                      result = wParam == 0 ? static_cast<LRESULT>(item->size()) : LB_ERR;
                      if (wParam == 0) item->append(growth, '#');
                      return true;
                    case LB_GETTEXT:
                      // A list box knows nothing of the buffer's size: the whole item goes in.
                      if (wParam != 0) {
                        result = LB_ERR;
                        return true;
                      }
                      std::memcpy(reinterpret_cast<char*>(lParam), item->c_str(), item->size() + 1);
                      result = static_cast<LRESULT>(item->size());
                      return true;
                    default:
                      return false;
                  }
                });
  SetWindowTextA(window, "Growing");
  ShowWindow(window, SW_SHOWNOACTIVATE);
  topLevels.push_back(window);
  return window;
}

}  // namespace sim
