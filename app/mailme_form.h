#pragma once
// The mail-me window: one message box and a Send button that mails the
// text to the author, then gives the screen back to the main window.
#include <windows.h>

#include "app/turns.h"

namespace mailme {

// Creates the window hidden and runs its load handler. mainForm is the
// window that comes back after a Send or when this one is closed; its
// handlers and this window's take turns.
HWND Load(HINSTANCE module, HWND mainForm, Turns& turns);

}  // namespace mailme
