#pragma once
// The screen names of the people in the chat room, read out of the client's
// memory through the item data of its people list.
//
// The item data of each entry is the address, in the client's process, of the
// entry's ChatPeopleRecord; its 4 bytes at offset 24 are the 32-bit address of
// the member's ChatMemberRecord, whose bytes from offset 6 hold the screen name
// in Windows-1252, NUL-ended. 16 bytes of the name are read: a longer name
// comes out as its first 16 characters, and a record that cannot be read
// gives the empty name.
#include <windows.h>

#include <functional>
#include <string>

// One pass over the front chat room's people list with one handle of the
// client's process: step(i, name) for every entry in list order until a step
// answers false. Nothing is read without a room (the answer is then false),
// without a list, or when the process cannot be opened. Never yields.
bool ChatPeopleRead(const std::function<bool(int index, const std::wstring& name)>& step);

// Adds every name to the end of listBox (a list box of the program's own),
// leaving out the user's own entry unless includeSelf. The own-name test is
// exact, case included. The box is not cleared first.
void ChatPeopleToList(HWND listBox, bool includeSelf);
// The same into comboBox; afterwards the box shows its entry 0, whatever it held before.
void ChatPeopleToCombo(HWND comboBox, bool includeSelf);
// Ticks the member window of the first entry, in list order, whose name is
// wanted with letter case ignored, never the user's own entry.
void ChatMemberTickByName(const std::wstring& wanted);
