#pragma once
// Commands of the client's menu bar, run by sending WM_COMMAND to its frame.
// The menus are read with the menu functions, which reach only menus of the
// calling process on some systems (Wine among them).
#include <string>

// The command of item `item` of drop-down menu `menu`, both from 0. A
// position with no item, or an item that opens a further menu, sends the
// command id -1 (all 32 bits set).
void MenuRunByPosition(int menu, int item);

// The command of the first drop-down item, leftmost menu first and topmost
// item first, whose caption holds text, letter case ignored; the "&" marks
// stay part of the caption. An empty text takes the first item. Nothing is
// sent when no item matches.
void MenuRunByCaption(const std::wstring& text);
