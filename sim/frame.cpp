// The main frame, its MDI client and menu bar, and the "AOL Child" windows in it.
#include <algorithm>
#include <map>
#include <memory>

#include "sim/impl.h"
#include "sim/window_kit.h"

namespace sim {

namespace {

// The toolbar's strip across the top; LayOut puts the MDI client right under it.
constexpr int kToolbarHeight = 40;

// Menu and item positions here become command ids through CommandId, so reordering items changes
// which command each one sends.
const std::vector<MenuLayout> kDefaultMenus = {
    {"&File", {"&New", "&Open...", "&Save\tCtrl+S", "E&xit"}},
    {"&Edit", {"&Undo", "Cu&t", "&Copy", "&Paste"}},
    {"&Window", {"&Cascade", "&Tile", "Close &All"}},
    {"&Help", {"&Contents", "&About America Online"}},
};

// Runs on each WM_SIZE and once at build; a client area 30 pixels high gives the MDI client height
// 0 rather than -10.
void LayOut(HWND frame, HWND mdi) {
  RECT client;
  GetClientRect(frame, &client);
  if (HWND host = FindWindowExA(frame, nullptr, "AOL Toolbar", nullptr))
    MoveWindow(host, 0, 0, client.right, kToolbarHeight, TRUE);
  if (mdi) MoveWindow(mdi, 0, kToolbarHeight, client.right, std::max<LONG>(client.bottom - kToolbarHeight, 0), TRUE);
}

// The controls of a child window: each given a role after its class and
// number, laid out in rows so that a screenshot shows every one.
void BuildChildren(StandIn::Impl* impl, HWND window, HWND parent, const std::vector<ChildLayout>& children) {
  // One map per level: two "_AOL_Icon" at the same level get roles child._AOL_Icon1 and
  // child._AOL_Icon2, and a nested level counts from 1 again.
  auto counts = std::make_shared<std::map<std::string, int>>();
  for (size_t i = 0; i < children.size(); ++i) {
    impl->Add(window, [impl, window, parent, layout = children[i], i, counts] {
      int n = ++(*counts)[layout.className];
      // Five per row by index: the 8th control (i 7) lands at x 144, y 38.
      int x = 8 + static_cast<int>(i % 5) * 68, y = 8 + static_cast<int>(i / 5) * 30;
      HWND control = CreateControl(impl, parent, layout.className, layout.caption, WS_BORDER, x, y, 64, 26,
                                   "child." + layout.className + std::to_string(n));
      // Nested controls are made inside their parent's step, so their parent always exists when
      // they are created.
      BuildChildren(impl, window, control, layout.children);
    });
  }
}

}  // namespace

HWND StandIn::Impl::BuildFrame() {
  // A live frame is reused, so the Open calls can run BuildFrame each time.
  if (frame && IsWindow(frame)) return frame;
  Internal internal;
  Impl* impl = this;
  Handler handler = [impl](HWND window, UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message == WM_SIZE) {
      LayOut(window, impl->mdi);
      result = 0;
      return true;
    }
    // Clears frame, mdi and menuBar, so the next BuildFrame builds a new frame rather than
    // returning a dead handle.
    if (message == WM_DESTROY && impl->frame == window) impl->frame = impl->mdi = nullptr, impl->menuBar = nullptr;
    return false;
  };
  HINSTANCE instance = GetModuleHandleA(nullptr);
  EnsureClass("AOL Frame25");
  frame = CreateWindowExA(0, "AOL Frame25", "America Online", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 640, 560,
                          nullptr, nullptr, instance, nullptr);
  Adopt(this, frame, "frame", handler);
  BuildToolbar(frame);
  // No window menu; MDI children get ids from 50000.
  CLIENTCREATESTRUCT ccs{nullptr, 50000};
  mdi = CreateWindowExA(WS_EX_CLIENTEDGE, "MDIClient", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0,
                        frame, nullptr, instance, &ccs);
  // The menu bar goes on before LayOut, so the layout measures the client area left under the
  // menu.
  ApplyMenuBar(kDefaultMenus);
  LayOut(frame, mdi);
  ShowWindow(frame, SW_SHOWNORMAL);
  UpdateWindow(frame);
  return frame;
}

void StandIn::Impl::ApplyMenuBar(const std::vector<MenuLayout>& menus) {
  Internal internal;
  HMENU bar = CreateMenu();
  for (size_t m = 0; m < menus.size(); ++m) {
    HMENU sub = CreatePopupMenu();
    for (size_t i = 0; i < menus[m].items.size(); ++i)
      AppendMenuA(sub, MF_STRING, CommandId(static_cast<int>(m), static_cast<int>(i)), menus[m].items[i].c_str());
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), menus[m].title.c_str());
  }
  // The new bar is set before the old one is destroyed, so the frame never holds a destroyed menu.
  HMENU old = menuBar;
  SetMenu(frame, bar);
  menuBar = bar;
  if (old) DestroyMenu(old);
  DrawMenuBar(frame);
}

HWND StandIn::Impl::BuildChild(const std::string& caption, const std::vector<ChildLayout>& children) {
  // Built under the message-only runner, where no search sees it, and moved
  // into the MDI client whole.
  HWND child = CreateControl(this, runner, "AOL Child", caption,
                             WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 400,
                             300, "child");
  BuildChildren(this, child, child, children);
  return child;
}

HWND StandIn::Impl::Land(HWND child) {
  Internal internal;
  int count = 0;
  // Cascades by how many children the MDI client already has: with 9, the new child goes to 12,12,
  // as the offset wraps every 8.
  for (HWND c = GetWindow(mdi, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) ++count;
  SetParent(child, mdi);
  SetWindowPos(child, HWND_TOP, 12 * (count % 8), 12 * (count % 8), 0, 0, SWP_NOSIZE);
  ShowWindow(child, SW_SHOW);
  RedrawWindow(child, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  // Staging starts only once the child is shown and in front, so staged controls appear in a
  // visible window.
  StartStaging(child);
  return child;
}

void StandIn::Impl::Forget(HWND topLevel) {
  // Removes every copy of the handle, not just the first.
  topLevels.erase(std::remove(topLevels.begin(), topLevels.end(), topLevel), topLevels.end());
}

}  // namespace sim
