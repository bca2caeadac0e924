#pragma once
// The mail-me window: one message box and a Send button that mails the
// text to the author, then gives the screen back to the main window.
#include <windows.h>

namespace mailme {

// Creates the window hidden and runs its load handler. mainForm is the
// window that comes back after a Send or when this one is closed.
HWND Load(HINSTANCE module, HWND mainForm);

}  // namespace mailme
