#pragma once
// The main window: the handle and reason boxes, the minute counter, the
// menus and the one-minute timer, and every line it posts.
#include <windows.h>

namespace Quorline {

// Creates the window, runs its load handler (which posts the start-up lines)
// and shows it.
HWND Load(HINSTANCE module);

}  // namespace Quorline
