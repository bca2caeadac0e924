#pragma once
// The client's toolbar: its buttons, and the popup menus some of them drop.
#include <windows.h>

#include <vector>

// The toolbar "_AOL_Toolbar" inside the frame's "AOL Toolbar"; 0 without a client.
HWND FindAOLToolbar();

// The n-th "_AOL_Icon" of the toolbar, counted from 1 by successive searches;
// with fewer than n buttons, an earlier button or 0.
HWND FindToolbarIcon(int n);

// Queued button-down and button-up at the client point 0,0; returns before
// the window handles them, without yielding.
void WindowPostClick(HWND window);

// Clicks toolbar button n and, once the first popup menu ("#32768") of the
// desktop is visible, presses keys in it one after another. The pointer is
// parked in the screen's bottom-right corner meanwhile and put back after.
// The wait has no time-out; with yieldWhileWaiting it yields to pending
// events on every pass, otherwise the program's own windows wait too.
void ToolbarMenuPick(int n, const std::vector<WPARAM>& keys, bool yieldWhileWaiting);

// Clicks the first toolbar button and yields once.
void ToolbarIcon1Click();
// Picks in the third button's popup menu: the fourth entry, the fifth
// entry, and the last entry's first sub-entry.
void ToolbarIcon3MenuDown4();
void ToolbarIcon3MenuDown5();
void ToolbarIcon3MenuUpRight();
