#pragma once
// Recognisers for the client's windows: each finder walks the "AOL Child"
// windows front to back and takes the first whose controls (or caption)
// match what the client shows in that kind of window.
#include <windows.h>

#include <string>

// The window the client opens on a member of the chat room's people list.
HWND FindChatMemberWindow();
// Whether w is such a window: a check box, a label, a glyph and two icons.
bool IsChatMemberWindow(HWND w);
// An open instant-message conversation.
HWND FindIMWindow();
// The tabbed mailbox.
HWND FindMailboxWindow();
// A mail compose window.
HWND FindSendNowWindow();
// Whether w is a compose window: it shows the client's "Send Now" label.
bool IsSendNowWindow(HWND w);
// An opened mail: one rich-text box and no combo box.
HWND FindOpenMailWindow();

// The first "AOL Child" captioned exactly caption (letter case ignored, as
// the window search does). The form with mdi lets a wait look the frame and
// its MDI client up once and repeat only the last search.
HWND FindAOLChildByCaption(const std::wstring& caption);
HWND FindAOLChildByCaption(HWND mdi, const std::wstring& caption);

// The child after n successive searches for className under parent, each
// starting after the one before. Past the last child the chain finds 0 and
// then starts again at the first, so with k children the result is element
// ((n - 1) mod (k + 1)) + 1 of child 1, ..., child k, 0.
HWND FindNthChild(HWND parent, const char* className, int n);
// The same chain, but only a child that truly is the n-th: 0 when parent has
// fewer than n children of the class. A wait for the n-th control ends on
// this, so a window still being built never hands it an earlier control.
HWND FindNthChildStrict(HWND parent, const char* className, int n);

// The client's message box: the front "#32770" captioned "America Online", or 0.
HWND AOLMessageBox();
// Its first "Button" with the caption, or of any caption when caption is null.
// A box is found by its caption before its buttons exist: a wait for the box
// ends only when this is there too.
HWND AOLMessageBoxButton(HWND box, const char* caption = nullptr);

enum class AnswerForm {
  Sent,    // returns after the button handled both key messages
  Posted,  // returns at once; the box may still be found right after
};
// Presses a message-box button with the space bar: key-down, then key-up.
void AOLMessageBoxAnswer(HWND button, AnswerForm form);
