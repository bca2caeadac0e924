#pragma once
// What the stand-in keeps: the UI thread, the windows it built, the scenario
// knobs and what reached it. Windows and knobs belong to the UI thread; the
// records are shared with the test thread under the mutex.
#include <windows.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sim/standin.h"
#include "util/handles.h"

namespace sim {

class PeopleMemory;  // --- Chat people list ---

struct StandIn::Impl {
  UniqueHandle thread;
  DWORD threadId = 0;
  HWND runner = nullptr;  // message-only: runs Run()'s work, and holds windows while they are built
  HHOOK messageHook = nullptr;

  HWND frame = nullptr;
  HWND mdi = nullptr;
  HMENU menuBar = nullptr;
  bool popupOpen = false;
  std::vector<HWND> topLevels;  // message boxes and other windows outside the frame

  std::string screenName;
  DWORD popupDelay = 0;
  int toolbarIconsAtFirst = 0;  // the others come toolbarLateIcons ms later (0: all at once)
  DWORD toolbarLateIcons = 0;
  DWORD writeMailDelay = 0;
  int writeMailIcons = 14;
  IMAnswer imAnswer = IMAnswer::Close;
  DWORD buildPause = 0;  // 0: windows appear whole; else caption first, then one control each pause
  DWORD teardownPause = 0;  // an "AOL Child" lingers this long, unlinked, before its handle goes

  // The controls still to come of each window shown before them, in order.
  std::map<HWND, std::deque<std::function<void()>>> stagings;
  // How many steps each window being built has made, and where they stop (0: nowhere).
  std::map<HWND, int> stagedSteps;
  int buildHold = 0;

  mutable std::mutex mutex;
  std::vector<JournalEntry> journal;
  std::vector<ChatLine> chatLines;
  std::vector<Mail> mails;
  std::vector<InstantMessage> instantMessages;
  std::vector<std::string> keywords;
  std::vector<std::string> popupPicks;
  std::vector<std::string> messageBoxAnswers;
  POINT cursorAtPopup{};

  template <typename T>
  void Add(std::vector<T>& list, T item) {
    std::lock_guard<std::mutex> lock(mutex);
    list.push_back(std::move(item));
  }
  template <typename T>
  std::vector<T> Copy(const std::vector<T>& list) const {
    std::lock_guard<std::mutex> lock(mutex);
    return list;
  }

  // The windows of each kind, built on the UI thread.
  HWND BuildFrame();
  HWND BuildChild(const std::string& caption, const std::vector<ChildLayout>& children);
  HWND BuildChatRoom(const RoomOptions& options);
  void BuildToolbar(HWND frame);
  void ApplyMenuBar(const std::vector<MenuLayout>& menus);
  // A mail form: caption, the role its windows are journaled under, the
  // subject it starts with, whether it shows "Send Now", its icons and the
  // one that sends, and the clicks that icon lets go unanswered first.
  struct MailForm {
    std::string caption, role, subject;
    bool sendNowLabel;
    int icons, sendIcon;
    const int* busyClicks = nullptr;
  };
  HWND BuildMailForm(const MailForm& form);
  HWND BuildWriteMail();
  HWND BuildInstantMessage(const std::string& to);
  // The box goes at the presses-th press of a button.
  HWND BuildMessageBox(const std::string& text, bool yesNo, int presses = 1);
  HWND BuildGrowingControls(const std::string& start, size_t growth);
  void ShowToolbarPopup(HWND icon, int number);
  // Puts a child built under the runner into the frame's MDI client, in front.
  HWND Land(HWND child);
  // Shows a top-level window built without its caption.
  HWND Present(HWND window, const std::string& caption);
  // Makes one control (or a few that belong together) of a window being
  // built: at once, or with a build pause one step each pause once the
  // window shows. A handler that needs a control of another step reads it
  // when it runs, through what that step filled in.
  void Add(HWND window, std::function<void()> make);
  void StartStaging(HWND window);
  void StageNext(HWND window);
  void Forget(HWND topLevel);
  HWND BuildLyingWindow(LONG_PTR length, const std::string& text, size_t* committedAtRead);

  // --- Instant-message services ---
  int imIcons = 10;                   // of "Send Instant Message"
  std::vector<std::string> imOnline;  // members the client says can receive
  std::string imAvailabilityText;     // its answer instead, whatever the name, when set
  bool imAvailabilityWithdrawn = false;  // the answer box goes once its text has been read
  std::vector<std::string> imReplies;
  DWORD imDelay = 0;             // "Send Instant Message" opens this late after its locator
  DWORD imAnswerDelay = 0;       // the client answers its send and ask icons this late
  std::string imQuestion;        // and asks this besides, imQuestionDelay after its answer ("": nothing)
  DWORD imQuestionDelay = 0;
  // As the keyword box opens it: at once, or imDelay late.
  void OpenInstantMessageFor(const std::string& to);
  // What the client does after a click on the send or ask icon of window.
  void AnswerIMClick(HWND window, std::function<void()> answer);
  HWND BuildIMConversation(const std::string& caption, const std::string& conversation);
  void AnswerIMAvailability(const std::string& name);

  // --- Member services ---
  MemberServiceTimes memberTimes;
  std::map<std::string, std::string> memberProfiles;  // by lower-case screen name
  std::string parentalAnswer = "Set Parental Controls";
  std::vector<std::string> profileSearches;
  std::vector<std::string> savedMailPreferences;
  // What a popup entry picked or a keyword typed opens; false when not ours.
  bool OpenForPopupPick(const std::string& caption);
  bool OpenForKeyword(const std::string& keyword);

  // --- Mailbox ---
  HWND BuildMailbox(const std::vector<std::vector<std::string>>& pages, const MailListOptions& options);
  HWND BuildSavedMail(const std::vector<std::string>& items, const MailListOptions& options);
  // An opened mail, built under the runner like the other children: Land it.
  HWND BuildOpenMail(const std::string& subject, const std::string& body);

  // --- Chat people list and member windows ---
  std::shared_ptr<PeopleMemory> peopleMemory;  // the records behind the lists' item data
  DWORD memberWindowDelay = 0;
  bool memberStartsChecked = false;
  DWORD toggleDelay = 0;
  DWORD memberCloseDelay = 0;
  DWORD memberCloseAfterClick = INFINITE;
  std::vector<MemberVisit> memberVisits;
  PeopleListFaults peopleFaults;
  void FillPeopleList(HWND list, const RoomOptions& options);
  HWND BuildMemberWindow(const std::string& name);

  // --- Mail windows and forwarding ---
  bool knowsScreenNames = false;  // else every name but "*" exists
  std::vector<std::string> knownScreenNames;
  int composeBusyClicks = 0;
  int composeIcons = 14;
  DWORD mailErrorDelay = 0;
  std::vector<Mail> refusedMails;  // shared, under the mutex
  HWND BuildErrorWindow(const std::string& viewText);
  HWND BuildCompose(const std::string& subject);
  // Shows the "Error" window when sendTo names someone who does not exist:
  // true, and the mail must not go.
  bool RefuseUnknownRecipients(const std::string& sendTo);
};

}  // namespace sim
