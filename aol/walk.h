#pragma once
// The client shows its chat rooms, welcome window, mail and instant messages
// as "AOL Child" windows inside the MDI client of its main frame. They are
// recognised by walking those children, front to back, and testing each.
#include <windows.h>

#include <functional>
#include <string>

// The client's main frame and its MDI client; 0 when the client is not running.
HWND FindAOLFrame();
HWND FindAOLMdiClient();

// The first "AOL Child", front to back, for which test answers true; 0 when none does.
HWND FindAOLChild(const std::function<bool(HWND)>& test);

// Whether window is still one of the MDI client's children. A window that
// the client closes leaves that list first and only later loses its handle:
// meanwhile IsWindow and IsChild still answer yes.
bool IsAOLChildOpen(HWND window);

// The chat room nearest the front: a child with a "RICHCNTL", an
// "_AOL_Listbox", an "_AOL_Icon" and an "_AOL_Static"; 0 when none is open.
HWND FindChatRoomWindow();

// The signed-on screen name, from the caption "Welcome, <name>!" of the
// welcome window; the empty text when there is none.
std::wstring GetUserScreenName();
