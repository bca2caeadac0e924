// The client's message box: a "#32770" captioned "America Online" with an
// icon, its text and buttons. It is modeless, so the UI thread runs on while
// it shows; a button is pressed by a click or by the space key.
#include <memory>

#include "sim/impl.h"
#include "sim/later.h"
#include "sim/window_kit.h"

namespace sim {

namespace {
constexpr DWORD kLinger = 250;
}

HWND StandIn::Impl::BuildMessageBox(const std::string& text, bool yesNo, int presses) {
  Internal internal;
  HWND box = CreateWindowExA(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, "#32770", "", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                             180, 200, 320, 140, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  Impl* impl = this;
  Adopt(this, box, "msgbox", [impl](HWND box, UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message == WM_DESTROY) impl->Forget(box);
    if (message != WM_CLOSE) return false;
    DestroyWindow(box);
    result = 0;
    return true;
  });
  // Its icon comes before its text: the text is the box's second "Static".
  Add(box, [impl, box] {
    HWND icon = CreateControl(impl, box, "Static", "", SS_ICON, 16, 16, 32, 32, "msgbox.icon");
    Internal internal;
    SendMessageA(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIcon(nullptr, IDI_INFORMATION)), 0);
  });
  Add(box, [impl, box, text] { CreateControl(impl, box, "Static", text, SS_LEFT, 56, 16, 240, 40, "msgbox.text"); });
  std::vector<std::string> buttons = yesNo ? std::vector<std::string>{"&Yes", "&No"} : std::vector<std::string>{"OK"};
  int x = 160 - 44 * static_cast<int>(buttons.size());
  auto pressed = std::make_shared<int>(0);
  for (const std::string& caption : buttons) {
    Add(box, [impl, box, caption, x, presses, pressed] {
      CreateControl(impl, box, "Button", caption, BS_PUSHBUTTON | WS_TABSTOP, x, 68, 80, 26, "msgbox.button",
                    [impl, box, caption, presses, pressed](HWND button, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
                      WindowData* data = DataOf(button);
                      bool down = message == WM_LBUTTONDOWN || (message == WM_KEYDOWN && wParam == VK_SPACE);
                      bool up = message == WM_LBUTTONUP || (message == WM_KEYUP && wParam == VK_SPACE);
                      result = 0;
                      if (down) {
                        data->pressed = true;
                        return true;
                      }
                      if ((up && data->pressed) || message == BM_CLICK) {
                        data->pressed = false;
                        impl->Add(impl->messageBoxAnswers, caption);
                        if (++*pressed >= presses) {
                          // Like a dialog that ends: hidden at once and no
                          // longer the client's box, destroyed a moment later.
                          // A press that follows at once still reaches it.
                          SetText(box, "");
                          ShowWindow(box, SW_HIDE);
                          Later(kLinger, [box] { DestroyWindow(box); });
                        }
                        return true;
                      }
                      return up;
                    });
    });
    x += 88;
  }
  return Present(box, "America Online");
}

}  // namespace sim
