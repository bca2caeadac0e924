#pragma once
// The stand-in for the AOL client: real Win32 windows with the client's
// classes and captions, run on a UI thread of their own, that do what the
// program expects of the client and keep a journal of the messages that
// reach them.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sim {

// One message that reached a window of the stand-in. Only the messages the
// program uses are journaled: WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH,
// WM_CHAR, WM_KEYDOWN, WM_KEYUP, WM_LBUTTONDOWN, WM_LBUTTONUP,
// WM_LBUTTONDBLCLK, WM_COMMAND, WM_CLOSE, LB_* and BM_GETCHECK.
struct JournalEntry {
  std::string role;  // which window, e.g. "chat.input", "keyword.edit", "toolbar.icon3", "popup"
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  std::string text;  // exact Windows-1252 bytes of the text that came with it (WM_SETTEXT), else empty
  bool posted;       // false: sent (InSendMessage), true: posted
};

// A line as the chat room shows it: the speaker's screen name and the exact bytes.
struct ChatLine {
  std::string speaker;
  std::string text;
};

// A mail as the Write Mail window held it when its send icon was clicked.
struct Mail {
  std::string to, cc, subject, body;
};

struct InstantMessage {
  std::string to, text;
};

// Which of the four chat-room controls a room gets (a real room has all).
struct RoomOptions {
  std::string caption = "Lobby";
  bool richText = true;  // the two "RICHCNTL": the conversation view and the input line
  bool listBox = true;   // "_AOL_Listbox"
  bool icon = true;      // "_AOL_Icon"
  bool label = true;     // "_AOL_Static"
  std::vector<std::string> people;
};

class StandIn {
 public:
  StandIn();   // starts the UI thread; no window exists yet ("no client")
  ~StandIn();  // destroys every window and ends the thread
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  // Runs fn on the stand-in's UI thread and returns when it has run.
  void Run(const std::function<void()>& fn);

  // The main frame "AOL Frame25" with its "MDIClient", toolbar host, toolbar,
  // keyword box and menu bar. Opened on first need by the calls below.
  HWND OpenFrame();
  // The welcome window: an "AOL Child" captioned "Welcome, " + name + "!".
  HWND SignOn(const std::string& screenName);
  // An "AOL Child" with the given caption and nothing in it.
  HWND OpenChild(const std::string& caption);
  // A chat room, in front of the other children. Lines typed into its input
  // line go out under the signed-on screen name.
  HWND OpenChatRoom(const RoomOptions& options = {});
  // Closes every window: back to no client.
  void CloseAll();

  // The n-th (from 1) direct child of parent with the class, or 0.
  static HWND Child(HWND parent, const char* className, int n = 1);

  std::vector<JournalEntry> Journal() const;
  void ClearJournal();
  std::vector<ChatLine> ChatLines() const;  // every room, in the order they were posted
  std::vector<Mail> Mails() const;
  std::vector<InstantMessage> InstantMessages() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace sim
