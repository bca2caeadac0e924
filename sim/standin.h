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

// A drop-down menu of the frame's menu bar: its title and its items' captions
// exactly as the menu stores them ("&Open", "Save\tCtrl+S"). The item at
// position i of menu m gets the command id CommandId(m, i).
struct MenuSpec {
  std::string title;
  std::vector<std::string> items;
};
constexpr UINT CommandId(int menu, int item) { return 1000 + 100 * menu + item; }

// What the client does when the send icon of "Send Instant Message" is clicked.
enum class IMAnswer {
  Close,       // records the message and closes the window
  MessageBox,  // records the message and shows its "America Online" message box
};

// A direct child to create in an "AOL Child" (for the finders' cases).
struct ChildSpec {
  std::string className;
  std::string caption;
  std::vector<ChildSpec> children;  // e.g. a tab page inside a tab control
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

  // How the windows opened from now on appear. 0 (the default): whole, every
  // control in place before the window can be found. Otherwise as a real
  // client builds them: the window with its caption first, then its controls
  // one at a time, ms apart, in the order they are made (a message box's
  // buttons after its caption). The Open... calls then return before the
  // controls are there.
  void SetBuildPause(DWORD ms);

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
  // An "AOL Child" holding exactly the given children, in front of the others;
  // created whole: children first, caption last.
  HWND OpenChildWith(const std::string& caption, const std::vector<ChildSpec>& children);
  // Closes every window: back to no client.
  void CloseAll();

  // --- Toolbar, keyword box, menus ---
  // The toolbar host "AOL Toolbar" > "_AOL_Toolbar" holds at least ten
  // "_AOL_Icon" and the keyword box "_AOL_Combobox" > "Edit". Icon 2 opens
  // Write Mail; icons 3, 6 and 10 drop a real popup menu ("#32768") after
  // PopupDelay ms; a blank and Enter typed into the keyword edit open what its
  // text names ("aol://9293:" + name opens Send Instant Message to name).
  void SetMenuBar(const std::vector<MenuSpec>& menus);
  void SetPopupDelay(DWORD ms);
  std::vector<std::string> Keywords() const;     // texts the keyword box opened, in order
  std::vector<std::string> PopupPicks() const;   // captions of the popup items picked, in order
  POINT CursorAtPopup() const;                   // the pointer when the last popup menu showed

  // --- Write Mail and instant messages ---
  // Write Mail: three "_AOL_Edit", a "RICHCNTL", an "_AOL_Combobox", an
  // "_AOL_FontCombo" and icons "_AOL_Icon" (14 unless set); a click on the
  // 14th records the mail and closes the window.
  void SetWriteMailDelay(DWORD ms);  // the toolbar's icon 2 opens it this late
  void SetWriteMailIcons(int count);
  HWND OpenWriteMail();
  void SetIMAnswer(IMAnswer answer);
  // "Send Instant Message" to the screen name, as the keyword box opens it:
  // an "_AOL_Edit" with the name, a "RICHCNTL" and ten icons; the 9th sends.
  HWND OpenInstantMessage(const std::string& to);
  // The client's message box: "#32770" captioned "America Online" with the
  // text and an "OK" button (or "&Yes"/"&No" when yesNo), shown without blocking the caller.
  HWND ShowMessageBox(const std::string& text, bool yesNo = false);
  // Captions of the message-box buttons pressed (space key or click), in order.
  std::vector<std::string> MessageBoxAnswers() const;

  // For the readers' test: a top-level window holding an "_AOL_Edit" and an
  // "_AOL_Listbox" (one item) whose texts start as start and grow by growth
  // bytes each time their length is asked, so the read that follows finds
  // more text than the length said. The list writes its whole item into the
  // caller's buffer, as a real list box does.
  HWND OpenGrowingControls(const std::string& start = "growing", size_t growth = 1u << 20);

  // The n-th (from 1) direct child of parent with the class, or 0.
  static HWND Child(HWND parent, const char* className, int n = 1);

  std::vector<JournalEntry> Journal() const;
  void ClearJournal();
  std::vector<ChatLine> ChatLines() const;  // every room, in the order they were posted
  std::vector<Mail> Mails() const;
  std::vector<InstantMessage> InstantMessages() const;

  // --- Mail windows and forwarding ---
  // The screen names that exist, blanks and letter case not counting; until
  // this is set every name does. "*" never does. A mail whose send-to names
  // one that does not exist is not sent: the client keeps the mail open and
  // shows its "Error" window, whose "_AOL_View" reads two headings and then
  // one line "name - reason" for each such name.
  void SetKnownScreenNames(const std::vector<std::string>& names);
  // The first n clicks on a compose window's send icon go unanswered, as
  // while the client is busy.
  void SetComposeBusyClicks(int n);
  // How many "_AOL_Icon" the compose windows opened from now on hold (14 unless set).
  void SetComposeIcons(int count);
  // The client takes ms to show its "Error" window for a mail it refused,
  // and as long to ask when a mail window that holds a mail not sent is
  // closed (it asks through its "America Online" box: "&Yes", "&No").
  void SetMailErrorDelay(DWORD ms);
  // An opened mail captioned with its subject: one "RICHCNTL" holding the
  // body and eight "_AOL_Icon"; the 7th opens a compose window to forward it,
  // with the subject "Fwd: " + subject.
  HWND OpenForwardableMail(const std::string& subject, const std::string& body);
  // A compose window: "_AOL_Static" "Send Now", three "_AOL_Edit" (send-to,
  // copy-to, subject), a "RICHCNTL", an "_AOL_Combobox", an "_AOL_FontCombo"
  // and fourteen "_AOL_Icon"; a click on the 12th sends the mail (recorded,
  // and the window closes).
  HWND OpenComposeWindow(const std::string& subject);
  // An "Error" window whose "_AOL_View" holds exactly viewText.
  HWND OpenErrorWindow(const std::string& viewText);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace sim
