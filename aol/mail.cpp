#include "aol/mail.h"

#include <windows.h>

#include "aol/finders.h"
#include "aol/new_windows.h"
#include "aol/toolbar.h"
#include "aol/walk.h"
#include "util/events.h"
#include "util/message.h"
#include "util/wait.h"
#include "util/window.h"

namespace {
struct WriteMail {
  HWND window = nullptr, sendTo = nullptr, subject = nullptr, message = nullptr, send = nullptr;
  bool ready = false;
};

// Everything is looked up anew: the window may be half-built, or replaced.
// A control counted by its place is taken only once the window truly holds
// that many: a window still being built would otherwise hand over an earlier
// one (its fourth icon for the fourteenth) and that one would be clicked.
// A Write Mail window among those open before the click is the user's, or
// another send's: a slow client shows it long before the new one.
WriteMail LookUpWriteMail(HWND mdi, const WindowsBefore& before) {
  WriteMail m;
  m.window = FindNewAOLChildByCaption(mdi, before, L"Write Mail");
  HWND w = m.window;
  m.sendTo = FindNthChild(w, "_AOL_Edit", 1);
  HWND second = FindNthChildStrict(w, "_AOL_Edit", 2);
  m.subject = FindNthChildStrict(w, "_AOL_Edit", 3);
  m.message = FindWindowExA(w, nullptr, "RICHCNTL", nullptr);
  HWND combo = FindWindowExA(w, nullptr, "_AOL_Combobox", nullptr);
  HWND font = FindWindowExA(w, nullptr, "_AOL_FontCombo", nullptr);
  // The fourteenth icon so found is never icon 1 or 2.
  m.send = FindNthChildStrict(w, "_AOL_Icon", 14);
  m.ready = w && m.sendTo && second && m.subject && m.message && combo && font && m.send;
  return m;
}
}  // namespace

void MailSend(std::wstring& sendTo, std::wstring& subject, std::wstring& message) {
  MailSendAndGetWindow(sendTo, subject, message);
}

HWND MailSendAndGetWindow(std::wstring& sendTo, std::wstring& subject, std::wstring& message) {
  HWND mdi = FindAOLMdiClient();
  const WindowsBefore before = WindowsBefore::AOLChildren();
  WindowPostClick(FindToolbarIcon(2));
  DoEvents();
  WriteMail m;
  do {
    DoEvents();
    m = LookUpWriteMail(mdi, before);
  } while (!m.ready);
  DoEvents();
  SendMessageText(m.sendTo, WM_SETTEXT, 0, sendTo);
  DoEvents();
  SendMessageText(m.subject, WM_SETTEXT, 0, subject);
  SendMessageText(m.message, WM_SETTEXT, 0, message);
  WaitSeconds(0);
  WindowClick(m.send);
  return m.window;
}
