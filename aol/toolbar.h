#pragma once
// The client's toolbar: its buttons, and the popup menus some of them drop.
#include <windows.h>

#include <vector>

// The toolbar "_AOL_Toolbar" inside the frame's "AOL Toolbar"; 0 without a client.
HWND FindAOLToolbar();

// The n-th "_AOL_Icon" of the toolbar, counted from 1 by successive searches;
// 0 while the toolbar has fewer than n buttons.
HWND FindToolbarIcon(int n);

// Queued button-down and button-up at the client point 0,0; returns before
// the window handles them, without yielding.
void WindowPostClick(HWND window);

// Clicks toolbar button n, once there is one, and, once a popup menu
// ("#32768") shows that did not show before the click, presses keys in it
// one after another. The pointer is parked in the screen's bottom-right
// corner meanwhile and put back after. The waits have no time-out; with
// yieldWhileWaiting they yield to pending events on every pass, otherwise
// the program's own windows wait too.
void ToolbarMenuPick(int n, const std::vector<WPARAM>& keys, bool yieldWhileWaiting);

// Clicks the first toolbar button and yields once.
void ToolbarIcon1Click();
// Picks in the third button's popup menu: the fourth entry, the fifth
// entry, and the last entry's first sub-entry.
void ToolbarIcon3MenuDown4();
void ToolbarIcon3MenuDown5();
void ToolbarIcon3MenuUpRight();
