#include "aol/toolbar.h"

#include "aol/finders.h"
#include "aol/new_windows.h"
#include "aol/walk.h"
#include "util/events.h"
#include "util/twips.h"

HWND FindAOLToolbar() {
  HWND host = FindWindowExA(FindAOLFrame(), nullptr, "AOL Toolbar", nullptr);
  return FindWindowExA(host, nullptr, "_AOL_Toolbar", nullptr);
}

HWND FindToolbarIcon(int n) { return FindNthChildStrict(FindAOLToolbar(), "_AOL_Icon", n); }

void WindowPostClick(HWND window) {
  PostMessageA(window, WM_LBUTTONDOWN, 0, 0);
  PostMessageA(window, WM_LBUTTONUP, 0, 0);
}

void ToolbarMenuPick(int n, const std::vector<WPARAM>& keys, bool yieldWhileWaiting) {
  // A toolbar still being built has no n-th icon yet; an earlier one would
  // drop another menu, and the keys would pick in that.
  HWND icon;
  while (!(icon = FindToolbarIcon(n)))
    if (yieldWhileWaiting) DoEvents();
  POINT saved{};
  GetCursorPos(&saved);
  // Out of the menu's way: a pointer resting over the popup would move its
  // selection as the keys arrive. The window system clamps the point to
  // the bottom-right pixel.
  SIZE corner = ScreenSizeTwips();
  SetCursorPos(corner.cx, corner.cy);
  // A menu up before the click is the user's or another program's: the
  // keys would pick in it.
  const WindowsBefore menus = WindowsBefore::VisibleTopLevels("#32768");
  WindowPostClick(icon);
  HWND menu;
  do {
    if (yieldWhileWaiting) DoEvents();
    menu = FindNewVisibleTopLevel(menus, "#32768");
  } while (!menu);
  for (WPARAM key : keys) {
    PostMessageA(menu, WM_KEYDOWN, key, 0);
    PostMessageA(menu, WM_KEYUP, key, 0);
  }
  SetCursorPos(saved.x, saved.y);
}

void ToolbarIcon1Click() {
  WindowPostClick(FindToolbarIcon(1));
  DoEvents();
}

void ToolbarIcon3MenuDown4() { ToolbarMenuPick(3, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, false); }

void ToolbarIcon3MenuDown5() { ToolbarMenuPick(3, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, false); }

void ToolbarIcon3MenuUpRight() { ToolbarMenuPick(3, {VK_UP, VK_RIGHT, VK_RETURN}, false); }
