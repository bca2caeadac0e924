#pragma once
// The ids by which the program's windows are driven: the menu commands, the
// minute timer and the controls whose texts a user types. Tests and the demo
// post these to the running program, and the resource script builds the menu
// from them, so they stay plain macros that the resource compiler reads too.

// Main window, menu file
#define IDM_GREETZ 101
#define IDM_EXI 102
// Main window, menu chat
#define IDM_START 201
#define IDM_STOP 202
// Main window, menu misc
#define IDM_MAIL 301

// The main window's one-minute timer (Timer1).
#define IDT_TIMER1 1

// Main window controls: the handle box, the reason box, the minute counter.
#define IDC_TEXT1 1001
#define IDC_TEXT2 1002
#define IDC_LABEL1 1003
#define IDC_LABEL2 1004
#define IDC_LABEL3 1005

// Mail-me window controls: the message box and its Send button.
#define IDC_MAILME_TEXT1 2001
#define IDC_MAILME_SEND 2002
