#pragma once
// List boxes and combo boxes of the program saved to and loaded from files of
// Windows-1252 lines ended by CR LF, and a list box's items joined into one
// line. The savers replace a file as util/file_bytes.h says, or leave it
// alone, as they do where the items cannot all be had whole
// (WindowGetWholeItemText) or for want of memory; a file that cannot be opened
// or read whole adds nothing in the loaders.
// Nothing is reported.
#include <windows.h>

#include <string>

// One item per line, index 0 first, unquoted; an empty list gives an empty file.
void ListBoxSave(const std::wstring& path, HWND listBox);
void ComboBoxSave(const std::wstring& path, HWND comboBox);
// Adds every field of the file (util/fields.h) after the items the list
// holds, yielding to pending events once per field. A field there is no
// memory for ends the load there: the fields added before it stay, as other
// handlers may have seen them during the yields, and no later field is added.
void ListBoxLoad(const std::wstring& path, HWND listBox);
void ComboBoxLoad(const std::wstring& path, HWND comboBox);

// One line per item of the first list: that item, "*", the second list's item
// at the same index (the empty text where it has none).
void ListBoxPairSave(const std::wstring& path, HWND first, HWND second);
// Each field split at its first "*": the text before it goes to the first
// list, the rest to the second. A field without "*" adds the empty text to the
// first list and the whole field to the second, so the lists stay in step. A
// field there is no memory for ends the load as in ListBoxLoad, adding to
// neither list.
void ListBoxPairLoad(const std::wstring& path, HWND first, HWND second);

// "(a), (b), (c)"; the empty text when item 0 is empty or missing, or an item
// cannot be had whole.
std::wstring ListBoxJoin(HWND listBox);
