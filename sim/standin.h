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
struct MenuLayout {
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
struct ChildLayout {
  std::string className;
  std::string caption;
  std::vector<ChildLayout> children;  // e.g. a tab page inside a tab control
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

// --- Mailbox ---
// How a mail list of the mailbox or of saved mail behaves beyond the plain.
struct MailListOptions {
  int ignoredClicks = 0;   // the delete icon ignores its first clicks, as a slow client does
  size_t growth = 0;       // each item text a caller reads has grown by this many bytes since its length was asked
  int closeAfter = 0;      // the window closes right after this many deletes (0: never)
  int emptyAfter = 0;      // the list loses every item right after this many deletes (0: never)
  HWND clickNotice = nullptr;  // each click on the delete icon posts WM_APP here, for the caller to see when it yields
};

// --- Chat people list ---
// Every entry of a people list carries as item data the address of its people
// record, in a low region of the stand-in's memory. What goes wrong with the
// lists of the rooms opened from then on:
struct PeopleListFaults {
  // These entries (indices into the room's people) point to no memory at
  // all, or hold a people record whose member-record address points to none.
  std::vector<int> noPeopleRecord, noMemberRecord;
  // The list loses this many entries from its end right after it answers a
  // count asked from outside, as if they left the room meanwhile.
  int leaveAfterCount = 0;
  // The client quits while this entry is asked for its item data from
  // outside (-1: never). For the stand-in run as its own process.
  int quitAtEntry = -1;
  // A count asked from outside is answered only once whoever watches the
  // asker has looked: the client sets the named event countGate + ".asked"
  // and waits for countGate + ".go" (a minute at most). Empty: at once.
  std::string countGate;
};

// A member window that was closed: whose it was, and whether its check box was checked then.
struct MemberVisit {
  std::string name;
  bool checked;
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
  // Windows being built control by control stop once each has made its
  // first steps controls (a control's own controls counting too), and go on
  // at ReleaseBuild: a scenario can so meet a window that holds exactly so
  // many. Whole windows are not held.
  void HoldBuild(int steps);
  void ReleaseBuild();
  // How the "AOL Child" windows closed from now on go. 0 (the default): at
  // once. Otherwise each lingers ms at the end of its teardown, as a busy
  // client's does: its controls gone and out of the MDI client's list, its
  // handle still valid. The stand-in answers nothing meanwhile.
  void SetTeardownPause(DWORD ms);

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
  HWND OpenChildWith(const std::string& caption, const std::vector<ChildLayout>& children);
  // Closes every window: back to no client.
  void CloseAll();

  // --- Toolbar, keyword box, menus ---
  // The toolbar host "AOL Toolbar" > "_AOL_Toolbar" holds at least ten
  // "_AOL_Icon" and the keyword box "_AOL_Combobox" > "Edit". Icon 2 opens
  // Write Mail; icons 3, 6 and 10 drop a real popup menu ("#32768") after
  // PopupDelay ms; a blank and Enter typed into the keyword edit open what its
  // text names ("aol://9293:" + name opens Send Instant Message to name).
  void SetMenuBar(const std::vector<MenuLayout>& menus);
  void SetPopupDelay(DWORD ms);
  std::vector<std::string> Keywords() const;     // texts the keyword box opened, in order
  std::vector<std::string> PopupPicks() const;   // captions of the popup items picked, in order
  POINT CursorAtPopup() const;                   // the pointer when the last popup menu showed
  // The toolbar of a frame opened from now on holds only its first present
  // icons at first; the others come ms later, as while the client still
  // builds it.
  void SetToolbarLateIcons(int present, DWORD ms);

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
  // The client's message box: "#32770" captioned "America Online" with an
  // icon, the text and an "OK" button (or "&Yes"/"&No" when yesNo), shown without blocking the caller.
  HWND ShowMessageBox(const std::string& text, bool yesNo = false);
  // The same with an "OK" button, ms from now.
  void ShowMessageBoxLater(const std::string& text, DWORD ms);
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

  // --- Instant-message services ---
  // "Send Instant Message" gets this many icons (10 unless set). Its 10th asks
  // the client whether the recipient can receive instant messages; the client
  // answers with its message box, whose second "Static" (after an icon) says
  // "<name> is online and able to receive Instant Messages." for a member set
  // online (letter case ignored), else "<name> is not currently signed on.",
  // or the text set, whatever the name ("" returns to those two).
  void SetIMIcons(int count);
  void SetIMOnline(const std::vector<std::string>& names);
  void SetIMAvailabilityText(const std::string& text);
  // The client takes that box back, unanswered, as soon as its text has been
  // read from outside: it goes before it has said more.
  void SetIMAvailabilityWithdrawn(bool withdrawn);
  // As a client slower than the system: "Send Instant Message" opens ms
  // after its locator is typed, and the client answers a click on its send
  // or ask icon ms late (the window stays meanwhile). 0: at once.
  void SetIMDelay(DWORD ms);
  void SetIMAnswerDelay(DWORD ms);
  // Having answered a click on either icon, the client also asks text, in
  // its message box with "&Yes" and "&No", about something else altogether
  // (e.g. "Save changes to your Address Book?"): ms later, or at once (0),
  // in front of its answer. "": it asks nothing.
  void SetIMQuestion(const std::string& text, DWORD ms);
  // An instant-message conversation, in front of the other children: the
  // caption, the conversation view holding conversation (lines
  // "<name>:\t <text>\r"), the reply box and nine icons. The 9th sends the
  // reply: it is recorded, added to the view under the signed-on screen name
  // and the reply box emptied.
  HWND OpenIMConversation(const std::string& caption, const std::string& conversation);
  std::vector<std::string> IMReplies() const;

  // --- Member services ---
  // Toolbar icon 10's entry "Get a Member's &Profile" opens "Get a Member's
  // Profile" (an "_AOL_Edit" for the name and an "_AOL_Icon" that searches);
  // the search opens "Member Profile" with the profile in an "_AOL_View", or,
  // for a name without one, the message box. The locator
  // "aol://4344:1580.prntcon.12263709.564517913" opens "Parental Controls",
  // whose first icon brings up a top-level "_AOL_Modal" with the answer in an
  // "_AOL_Static". Icon 6's entry "Mail &Preferences" opens "Preferences"
  // (labels "General", "Mail", "Font", "Marketing" and four icons), whose
  // third icon brings up the "_AOL_Modal" "Mail Preferences": six
  // "_AOL_Checkbox" (BM_SETCHECK is journaled) and an "_AOL_Icon" that saves
  // their states and closes it. One modal of each kind at a time: a click
  // while it shows, or is coming, does nothing.
  struct MemberServiceTimes {  // how late each comes, in ms
    DWORD profileSearch = 0, profile = 0, profileText = 0;  // profileText: the view comes empty, its text this late
    DWORD parentalControls = 0, parentalAnswer = 0, parentalAnswerText = 0;
    DWORD preferences = 0, mailPreferences = 0, lastThreeBoxes = 0;
  };
  void SetMemberServiceTimes(const MemberServiceTimes& times);
  void SetMemberProfile(const std::string& screenName, const std::string& profile);
  void SetParentalAnswer(const std::string& text);  // "Set Parental Controls" unless set
  // One of the member services' windows opened now, as the user or an
  // earlier call left it: "Get a Member's Profile" with text in its name
  // field, "Member Profile" showing text, "Parental Controls", a parental
  // answer reading text, "Preferences", or "Mail Preferences".
  enum class ServiceWindow { ProfileSearch, Profile, ParentalControls, ParentalAnswer, Preferences, MailPreferences };
  HWND OpenServiceWindow(ServiceWindow which, const std::string& text = {});
  // The times and windows above by the names standin.exe takes for them
  // ("profile-search", "parental-answer-text", ...); false for a name unknown.
  static bool SetMemberServiceTime(MemberServiceTimes& times, const std::string& name, DWORD ms);
  static bool ServiceWindowNamed(const std::string& name, ServiceWindow& window);
  std::vector<std::string> ProfileSearches() const;  // the name field's text at each search
  // The six boxes' states at each confirm, e.g. "011010"; they start as "101011".
  std::vector<std::string> SavedMailPreferences() const;

  // --- Mailbox ---
  // The mailbox: an "AOL Child" "Online Mailbox" holding an "_AOL_TabControl"
  // with one "_AOL_TabPage" per list given, each with an "_AOL_Tree" of those
  // item texts (field 1 TAB field 2 TAB field 3, or any text), then nine
  // "_AOL_Icon"; a click on the 7th deletes the selected item of page 1.
  HWND OpenMailbox(const std::vector<std::vector<std::string>>& pages, const MailListOptions& options = {});
  // "Incoming/Saved Mail": an "_AOL_Tree" of the item texts and six
  // "_AOL_Icon"; a click on the 4th deletes the selected item.
  // Return on either's list opens its selected item as an opened mail: an
  // "AOL Child" captioned with field 3 holding one "RICHCNTL" with the item's
  // text, eight "_AOL_Icon" and no combo box.
  HWND OpenSavedMail(const std::vector<std::string>& items, const MailListOptions& options = {});
  // The item texts a list holds now, read without being journaled.
  std::vector<std::string> ListItems(HWND list);

  // --- Chat room services and people list ---
  // A double-click on a room's people list opens the member window of its
  // selected entry (an "AOL Child" captioned with the name, holding an
  // "_AOL_Checkbox", an "_AOL_Static", an "_AOL_Glyph" and two "_AOL_Icon"),
  // ms late; its check box starts checked or not, and each click on it (a
  // button-down, then a button-up) toggles it, toggleDelay ms late (INFINITE:
  // never, a box that stays as it is), but a click taken before the window's
  // close always shows before it.
  void SetMemberWindow(DWORD delay, bool startsChecked, DWORD toggleDelay);
  // How member windows go from now on, as a busy client's do: a close asked
  // of one is carried out closeDelay ms late (0: at once), asks meanwhile
  // changing nothing; and each closes by itself closeAfterClick ms after its
  // box took its first click (INFINITE: never), as when the user closes it.
  void SetMemberWindowCloses(DWORD closeDelay, DWORD closeAfterClick);
  // The member window of name, in front, as a double-click on its entry opens it.
  HWND OpenMemberWindow(const std::string& name);
  void SetPeopleListFaults(const PeopleListFaults& faults);
  // The member windows closed so far, in order.
  std::vector<MemberVisit> MemberVisits() const;
  // Sets the window's caption ms from now.
  void SetCaptionLater(HWND window, const std::string& caption, DWORD ms);
  // An "America Online" message box with an "OK" button that goes only at
  // its presses-th press.
  HWND ShowStubbornMessageBox(const std::string& text, int presses);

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
  // The mails it kept back that way, as their windows held them, in order.
  std::vector<Mail> RefusedMails() const;
  // An opened mail captioned with its subject: one "RICHCNTL" holding the
  // body and eight "_AOL_Icon"; the 7th opens a compose window to forward it,
  // with the subject "Fwd: " + subject.
  HWND OpenMail(const std::string& subject, const std::string& body);
  // A compose window: "_AOL_Static" "Send Now", three "_AOL_Edit" (send-to,
  // copy-to, subject), a "RICHCNTL", an "_AOL_Combobox", an "_AOL_FontCombo"
  // and fourteen "_AOL_Icon"; a click on the 12th sends the mail (recorded,
  // and the window closes).
  HWND OpenComposeWindow(const std::string& subject);
  // An "Error" window whose "_AOL_View" holds exactly viewText.
  HWND OpenErrorWindow(const std::string& viewText);

  struct Impl;

  // For the readers' and savers' tests: a top-level window whose caption,
  // text and item 0 are text, but which answers every length question
  // (WM_GETTEXTLENGTH, LB_GETTEXTLEN, CB_GETLBTEXTLEN) with length. WM_GETTEXT
  // keeps to the room it is given; LB_GETTEXT and CB_GETLBTEXT write the whole
  // text, as a list box does, and store in *committedAtRead (when given) how
  // many bytes from the buffer on are committed memory. As a list or combo box
  // it counts one item.
  HWND OpenLyingWindow(LONG_PTR length, const std::string& text, size_t* committedAtRead = nullptr);

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace sim
