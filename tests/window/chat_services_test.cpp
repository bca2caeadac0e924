#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "aol/chat.h"
#include "aol/chat_people.h"
#include "aol/chat_services.h"
#include "aol/finders.h"
#include "aol/new_windows.h"
#include "aol/walk.h"
#include "sim/standin.h"
#include "tests/support/build_modes.h"
#include "tests/support/mail_client.h"
#include "tests/support/sequence.h"
#include "tests/support/waiting.h"
#include "tests/support/yields.h"
#include "util/codepage.h"
#include "util/handles.h"
#include "util/wait.h"
#include "util/window.h"

namespace {

// What reached the chat room and which waits ran, in one order: the lines a
// wait finds new in the room were posted before it.
class SendRecord {
 public:
  explicit SendRecord(const sim::StandIn& client) : client_(client) {}
  void Wait(int seconds) {
    Flush();
    events_.push_back("wait " + std::to_string(seconds));
  }
  std::vector<std::string> Events() {
    Flush();
    return events_;
  }

 private:
  void Flush() {
    auto lines = client_.ChatLines();
    for (; seen_ < lines.size(); ++seen_) events_.push_back("chat " + lines[seen_].text);
  }
  const sim::StandIn& client_;
  std::vector<std::string> events_;
  size_t seen_ = 0;
};

std::wstring Repeat(wchar_t c, size_t n) { return std::wstring(n, c); }
std::string Chat(char c, size_t n) { return "chat " + std::string(n, c); }

TEST(ChatSendLines, SendsLongEnoughLinesCutToTheLimitWithTheirWaits) {
  struct Case {
    const char* name;
    std::wstring text;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"3 is skipped, 4 is sent", L"abc\r\nabcd", {"chat abcd", "wait 1"}},
      {"92 whole, 100 cut to 92",
       Repeat(L'x', 92) + L"\r\n" + Repeat(L'y', 100),
       {Chat('x', 92), "wait 1", Chat('y', 92), "wait 1"}},
      {"only short lines: nothing sent, a wait of 0 after the fourth", L"a\r\nbb\r\nccc\r\n\r\nd", {"wait 0"}},
      {"five lines",
       L"line1\r\nline2\r\nline3\r\nline4\r\nline5",
       {"chat line1", "wait 1", "chat line2", "wait 1", "chat line3", "wait 1", "chat line4", "wait 1", "wait 0",
        "chat line5", "wait 1"}},
      {"a closing CR LF makes an empty fourth line, counted",
       L"one1\r\ntwo2\r\nthr3\r\n",
       {"chat one1", "wait 1", "chat two2", "wait 1", "chat thr3", "wait 1", "wait 0"}},
      {"a lone LF splits nothing and stays in a text of one line", L"first\nsecond", {"chat first\nsecond", "wait 1"}},
      {"a LF is dropped from a line of several", L"first\nsecond\rthird", {"chat firstsecond", "wait 1", "chat third", "wait 1"}},
      {"outside the code page: the default character", L"Gr\u00fc\u00df \u0100 \u20ac", {"chat Gr\xfc\xdf ? \x80", "wait 1"}},
      {"empty text", L"", {}},
  };
  for (const Case& c : cases) {
    sim::StandIn client;
    client.SignOn("Tester");
    client.OpenChatRoom();
    SendRecord record(client);
    const std::wstring text = c.text;
    ChatSendLines(text, [&](int seconds) { record.Wait(seconds); });
    EXPECT_EQ(record.Events(), c.events) << c.name;
    EXPECT_EQ(text, c.text) << c.name;
  }
}

TEST(ChatSendLines, WithoutARoomSendsNothingAndNeverWaits) {
  sim::StandIn client;
  client.SignOn("Tester");
  client.ClearJournal();
  int waits = 0;
  ChatSendLines(L"line1\r\nline2\r\nline3\r\nline4\r\nline5", [&](int) { ++waits; });
  EXPECT_EQ(waits, 0);
  EXPECT_TRUE(client.Journal().empty());
}

// Inside the real waits the program's own timer runs and posts its line.
TEST(ChatSendLines, TheCallersTimerPostsBetweenTwoLines) {
  sim::StandIn client;
  client.SignOn("Tester");
  client.OpenChatRoom();
  ThreadTimer timer(300, [&timer] {
    if (timer.ticks() != 1) return;
    std::wstring own = L"timer line";
    ChatSend(own);
  });
  ChatSendLines(L"line one\rline two");
  std::vector<std::string> texts;
  for (const auto& line : client.ChatLines()) texts.push_back(line.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"line one", "timer line", "line two"}));
}

TEST(ChatPeopleCount, CountsTheFrontRoomsListOrGivesZero) {
  sim::StandIn client;
  EXPECT_EQ(ChatPeopleCount(), 0);
  client.SignOn("Tester");
  EXPECT_EQ(ChatPeopleCount(), 0);
  sim::RoomOptions room;
  for (int i = 0; i < 23; ++i) room.people.push_back("Person " + std::to_string(i));
  client.OpenChatRoom(room);
  EXPECT_EQ(ChatPeopleCount(), 23);
  sim::RoomOptions front;
  front.people = {"Ann", "Bob"};
  client.OpenChatRoom(front);
  EXPECT_EQ(ChatPeopleCount(), 2);
}

// --- The wait for a room ---

using ChatWaitForRoomTest = EachBuildMode;
INSTANTIATE_BUILD_MODES(ChatWaitForRoomTest);

TEST_P(ChatWaitForRoomTest, EndsOnTheRoomWhateverItsBlanksAndCase) {
  for (const char* caption : {"lobby12", "LOBBY 12", "Lob By 1 2"}) {
    client.SignOn("Tester");
    sim::RoomOptions options;
    options.caption = "Town Square";
    HWND room = client.OpenChatRoom(options);
    ASSERT_TRUE(WaitFor([] { return FindChatRoomWindow() != nullptr; }));
    client.SetCaptionLater(room, caption, 600);
    ThreadTimer timer(50, nullptr);
    std::wstring wanted = L"Lobby 12";
    double start = ClockSeconds();
    ChatWaitForRoom(wanted);
    EXPECT_GE(ClockSeconds() - start, 0.5) << caption;
    EXPECT_GE(timer.ticks(), 5) << caption << ": the caller's timer stood still";
    EXPECT_EQ(wanted, L"lobby12") << caption;
    client.CloseAll();
  }
}

TEST_P(ChatWaitForRoomTest, AnEmptyNameEndsWithoutARoom) {
  client.SignOn("Tester");
  for (std::wstring wanted : {L"", L"   "}) {
    ChatWaitForRoom(wanted);
    EXPECT_EQ(wanted, L"");
  }
}

// The box that shows instead of the room is pressed twice a pass, by sent
// space keys, until it has gone; then the routine returns, whatever room shows.
TEST_P(ChatWaitForRoomTest, PressesTheMessageBoxTwiceAPassUntilItGoes) {
  for (const char* shown : {"Other Room", "Lobby 12"}) {
    client.SignOn("Tester");
    sim::RoomOptions options;
    options.caption = shown;
    client.OpenChatRoom(options);
    ASSERT_TRUE(WaitFor([] { return FindChatRoomWindow() != nullptr; }));
    const size_t answered = client.MessageBoxAnswers().size();
    // Gone at the third press: the second pass's second press still
    // reaches it on its way out, so the journal shows the pass whole.
    HWND box = client.ShowStubbornMessageBox("The room is full.", 3);
    client.ClearJournal();
    std::wstring wanted = L"Lobby 12";
    ChatWaitForRoom(wanted);
    EXPECT_EQ(AOLMessageBox(), nullptr) << shown;
    EXPECT_FALSE(IsWindowVisible(box)) << shown;
    std::vector<ExpectedMessage> pass = {{WM_KEYDOWN, VK_SPACE, 0, false, ""},
                                         {WM_KEYUP, VK_SPACE, 0, false, ""},
                                         {WM_KEYDOWN, VK_SPACE, 0, false, ""},
                                         {WM_KEYUP, VK_SPACE, 0, false, ""}};
    std::vector<ExpectedMessage> twoPasses = pass;
    twoPasses.insert(twoPasses.end(), pass.begin(), pass.end());
    // The room's caption is read on the way (WM_GETTEXT): only the button's share counts here.
    std::vector<sim::JournalEntry> presses;
    for (const auto& e : client.Journal())
      if (e.role.rfind("msgbox", 0) == 0) presses.push_back(e);
    EXPECT_TRUE(SameSequence(presses, twoPasses)) << shown;
    for (const auto& e : presses) EXPECT_EQ(e.role, "msgbox.button") << shown;
    EXPECT_EQ(client.MessageBoxAnswers().size(), answered + 4) << shown;
    client.CloseAll();
  }
}

// One yield in the pass of the first wait that finds the room or the box,
// one after that wait, one in each pass of the presses, one before the
// return. Noted at each yield: the presses made so far.
TEST_P(ChatWaitForRoomTest, YieldsOnceAPassAndOnceAfterEachWait) {
  const struct {
    const char* name;
    const char* shown;
    bool box;
    std::vector<int> pressesAtYields;
  } cases[] = {
      {"the room shows", "Lobby 12", false, {0, 0, 0}},
      {"a box that goes at its third press", "Other Room", true, {0, 0, 0, 2, 4}},
  };
  for (const auto& c : cases) {
    client.SignOn("Tester");
    sim::RoomOptions options;
    options.caption = c.shown;
    client.OpenChatRoom(options);
    if (c.box) client.ShowStubbornMessageBox("The room is full.", 3);
    // Whole before the call, however the client builds them: the passes
    // counted are those of a wait that finds them at once.
    ASSERT_TRUE(WaitFor([&] {
      return FindChatRoomWindow() && (!c.box || AOLMessageBoxButton(AOLMessageBox()));
    })) << c.name;
    client.ClearJournal();
    std::vector<int> pressesAtYields;
    {
      YieldWatch watch([&](int) {
        int presses = 0;
        for (const auto& e : client.Journal()) presses += e.message == WM_KEYDOWN;
        pressesAtYields.push_back(presses);
      });
      std::wstring wanted = L"Lobby 12";
      ChatWaitForRoom(wanted);
    }
    EXPECT_EQ(pressesAtYields, c.pressesAtYields) << c.name;
    client.CloseAll();
  }
}

// --- A member's check box ---

// Each click is read before it is made, and each but the last read again
// until it has shown. The client answers a sent reading ahead of the clicks
// queued for it, so the readings made while a click is on its way (between
// its two halves, or repeated after it) vary from run to run: only the first
// reading after the double-click and after each button-up is kept.
std::vector<sim::JournalEntry> FirstReadings(const std::vector<sim::JournalEntry>& journal) {
  std::vector<sim::JournalEntry> out;
  bool reading = true;
  for (const auto& e : journal) {
    if (e.message == BM_GETCHECK) {
      if (reading) out.push_back(e);
      reading = false;
      continue;
    }
    if (e.message == WM_LBUTTONUP || e.message == WM_LBUTTONDBLCLK) reading = true;
    out.push_back(e);
  }
  return out;
}


const Step kCount{"chat.people", {LB_GETCOUNT, 0, 0, false, ""}};
const Step kRead{"member.check", {BM_GETCHECK, 0, 0, false, ""}};
const Step kDown{"member.check", {WM_LBUTTONDOWN, 0, 0, true, ""}};
const Step kUp{"member.check", {WM_LBUTTONUP, 0, 0, true, ""}};
const Step kClose{"member", {WM_CLOSE, 0, 0, true, ""}};

class MemberTick : public EachBuildMode {
 protected:
  void OpenRoom() {
    client.SignOn("Tester");
    sim::RoomOptions options;
    options.people = {"Ann", "Bob", "Cid"};
    client.OpenChatRoom(options);
    ASSERT_TRUE(WaitFor([] { return FindChatRoomWindow() != nullptr; }));
    client.ClearJournal();
  }
};
INSTANTIATE_BUILD_MODES(MemberTick);

TEST_P(MemberTick, AnIndexOutsideTheListDoesNothing) {
  OpenRoom();
  ChatMemberTickByIndex(3);
  EXPECT_TRUE(SameSteps(client.Journal(), {kCount}));
  // Below 0 no entry would be selected, and no member window would ever come.
  ChatMemberTickByIndex(-1);
  EXPECT_TRUE(SameSteps(client.Journal(), {kCount}));
  EXPECT_TRUE(client.MemberVisits().empty());
}

TEST_P(MemberTick, ClicksTheLastEntrysBoxUntilItWasClickedWhileChecked) {
  struct Case {
    bool startsChecked;
    std::vector<Step> clicks;
  };
  const Case cases[] = {
      {false, {kRead, kDown, kUp, kRead, kDown, kUp}},
      {true, {kRead, kDown, kUp}},
  };
  for (const Case& c : cases) {
    client.SetMemberWindow(0, c.startsChecked, 0);
    OpenRoom();
    const size_t visits = client.MemberVisits().size();
    ChatMemberTickByIndex(2);
    ASSERT_TRUE(WaitFor([&] { return client.MemberVisits().size() == visits + 1; })) << c.startsChecked;
    std::vector<Step> steps = {kCount,
                               {"chat.people", {LB_SETCURSEL, 2, 0, false, ""}},
                               {"chat.people", {WM_LBUTTONDBLCLK, 0, 0, true, ""}}};
    steps.insert(steps.end(), c.clicks.begin(), c.clicks.end());
    steps.push_back(kClose);
    EXPECT_TRUE(SameSteps(FirstReadings(client.Journal()), steps));
    EXPECT_EQ(client.MemberVisits().back().name, "Cid");
    EXPECT_FALSE(client.MemberVisits().back().checked) << c.startsChecked;
    client.CloseAll();
  }
}

// A member window that comes late is waited for while the caller's timer runs.
TEST_P(MemberTick, WaitsForALateMemberWindowAndKeepsAnswering) {
  client.SetMemberWindow(800, false, 0);
  OpenRoom();
  ThreadTimer timer(50, nullptr);
  double start = ClockSeconds();
  ChatMemberTickByIndex(0);
  EXPECT_GE(ClockSeconds() - start, 0.7);
  EXPECT_GE(timer.ticks(), 8);
  ASSERT_TRUE(WaitFor([&] { return client.MemberVisits().size() == 1; }));
  EXPECT_EQ(client.MemberVisits()[0].name, "Ann");
  EXPECT_FALSE(client.MemberVisits()[0].checked);
}

// Clicks the client handles late are not clicked again meanwhile: before
// another click the routine waits until the one before it has shown. The
// last click may still be on its way when the close is posted behind it;
// the client takes both in order, so the box ends unchecked.
TEST_P(MemberTick, ClicksHandledLateStillLeaveTheBoxUnchecked) {
  for (bool startsChecked : {false, true}) {
    client.SetMemberWindow(0, startsChecked, 300);
    OpenRoom();
    const size_t visits = client.MemberVisits().size();
    ChatMemberTickByIndex(1);
    ASSERT_TRUE(WaitFor([&] { return client.MemberVisits().size() == visits + 1; }));
    EXPECT_EQ(client.MemberVisits().back().name, "Bob");
    EXPECT_FALSE(client.MemberVisits().back().checked) << startsChecked;
    int downs = 0;
    for (const auto& e : client.Journal()) downs += e.message == WM_LBUTTONDOWN;
    EXPECT_EQ(downs, startsChecked ? 1 : 2);
    client.CloseAll();
  }
}

// The yields of a tick, counted by the readings of the box made before
// each: one more in the wait for the member window (which the test lets
// come at its first yield), two before the box is found, one at the start
// of each pass; two within each click; one between two readings while a
// click is awaited; after the last click none but the one before the close,
// and by name one more after the tick. A box that reads as checked and
// stays so when clicked is clicked once, and the window closes.
TEST_P(MemberTick, YieldsAroundEachClickAndAwaitsAClickOnlyBeforeAnother) {
  struct Case {
    const char* name;
    bool startsChecked;
    DWORD toggleDelay;
    bool byName;
    int downs;
    bool leftChecked;
  };
  const Case cases[] = {
      {"unchecked", false, 0, false, 2, false},
      {"checked", true, 0, false, 1, false},
      {"checked, unchanged by a click", true, INFINITE, false, 1, true},
      {"unchecked, by name", false, 0, true, 2, false},
      {"checked, unchanged by a click, by name", true, INFINITE, true, 1, true},
  };
  for (const Case& c : cases) {
    client.SetMemberWindow(0, c.startsChecked, c.toggleDelay);
    OpenRoom();
    const size_t visits = client.MemberVisits().size();
    std::vector<int> gaps = {0};  // yields before the first reading, then after each
    bool stillWaiting = false;
    {
      YieldWatch watch([&](int n) {
        if (n == 1) PollFor([] { return FindChatMemberWindow() != nullptr; });
        size_t readings = 0;
        for (const auto& e : client.Journal()) readings += e.message == BM_GETCHECK;
        gaps.resize(std::max(gaps.size(), readings + 1));
        ++gaps.back();
        // A tick that reads on and on after its last click is let go, to be told.
        if (readings == 1000 && !stillWaiting) {
          stillWaiting = true;
          HWND box = FindWindowExA(FindChatMemberWindow(), nullptr, "_AOL_Checkbox", nullptr);
          client.Run([box] { SendMessageA(box, BM_SETCHECK, BST_UNCHECKED, 0); });
        }
      });
      if (c.byName)
        ChatMemberTickByName(L"bob");
      else
        ChatMemberTickByIndex(1);
    }
    EXPECT_FALSE(stillWaiting) << c.name << ": the tick waited on after its last click";
    std::vector<int> want = {4, 2};
    if (c.startsChecked)
      want.pop_back();
    else
      // Readings while the second click is awaited, then the pass that reads it checked.
      want.insert(want.end(), gaps.size() > 3 ? gaps.size() - 3 : 1, 1);
    want.push_back(c.byName ? 4 : 3);
    EXPECT_EQ(gaps, want) << c.name;
    ASSERT_TRUE(WaitFor([&] { return client.MemberVisits().size() == visits + 1; })) << c.name;
    EXPECT_EQ(client.MemberVisits().back().name, "Bob") << c.name;
    EXPECT_EQ(client.MemberVisits().back().checked, c.leftChecked) << c.name;
    int downs = 0;
    for (const auto& e : client.Journal()) downs += e.message == WM_LBUTTONDOWN;
    EXPECT_EQ(downs, c.downs) << c.name;
    client.CloseAll();
  }
}

// --- A tick among the client's other windows ---

// What the client holds and how late it is, for a tick.
struct MemberScene {
  DWORD memberDelay = 0, toggleDelay = 0;
  bool checked = false;  // every member window's box starts checked
  DWORD closeDelay = 0, closeAfterClick = INFINITE;
  std::vector<std::string> userWindows;  // member windows the user has open
  std::string box;                       // an "America Online" box with this text, ...
  DWORD boxDelay = 0;                    // ... this late (0: up before the tick)
};

// The client of a room of Ann, Bob and Cid for Tester, in this process or
// as its own, building its windows whole or control by control.
class MemberClient {
 public:
  MemberClient(ClientProcess where, DWORD buildPause, const MemberScene& scene) {
    if (where == ClientProcess::Same) {
      here_ = std::make_unique<sim::StandIn>();
      here_->SetBuildPause(buildPause);
      here_->SetMemberWindow(scene.memberDelay, scene.checked, scene.toggleDelay);
      here_->SetMemberWindowCloses(scene.closeDelay, scene.closeAfterClick);
      here_->SignOn("Tester");
      sim::RoomOptions room;
      room.people = {"Ann", "Bob", "Cid"};
      here_->OpenChatRoom(room);
      for (const std::string& name : scene.userWindows) here_->OpenMemberWindow(name);
      if (scene.boxDelay)
        here_->ShowMessageBoxLater(scene.box, scene.boxDelay);
      else if (!scene.box.empty())
        here_->ShowMessageBox(scene.box);
    } else {
      std::vector<std::string> arguments = {"--screen-name", "Tester", "--person", "Ann", "--person", "Bob",
                                            "--person", "Cid", "--build-pause", std::to_string(buildPause),
                                            "--member-delay", std::to_string(scene.memberDelay),
                                            "--toggle-delay", std::to_string(scene.toggleDelay),
                                            "--member-close-delay", std::to_string(scene.closeDelay)};
      if (scene.checked) arguments.push_back("--member-checked");
      if (scene.closeAfterClick != INFINITE)
        arguments.insert(arguments.end(), {"--member-close-after-click", std::to_string(scene.closeAfterClick)});
      for (const std::string& name : scene.userWindows) arguments.insert(arguments.end(), {"--member-window", name});
      if (!scene.box.empty())
        arguments.insert(arguments.end(), {scene.boxDelay ? "--late-message-box" : "--message-box", scene.box,
                                           "--message-box-delay", std::to_string(scene.boxDelay)});
      own_ = std::make_unique<sim::StandInProcess>(arguments);
      EXPECT_TRUE(own_->Running());
    }
    // The user's windows whole before the tick, however the client builds them.
    EXPECT_TRUE(WaitFor([&] {
      if (!FindChatRoomWindow()) return false;
      for (const std::string& name : scene.userWindows)
        if (!IsChatMemberWindow(FindAOLChildByCaption(FromAnsi(name)))) return false;
      return scene.box.empty() || scene.boxDelay || AOLMessageBoxButton(AOLMessageBox(), "OK");
    }));
    if (here_) here_->ClearJournal();
  }

  // The stand-in in this process, whose journal tells more; null for the other.
  sim::StandIn* Here() const { return here_.get(); }

  // The member windows closed so far, as "name checked=0|1".
  std::vector<std::string> Visits() const {
    std::vector<std::string> out;
    if (here_) {
      for (const sim::MemberVisit& visit : here_->MemberVisits())
        out.push_back(visit.name + " checked=" + (visit.checked ? "1" : "0"));
      return out;
    }
    for (const std::string& line : own_->Lines())
      if (line.rfind("[member] ", 0) == 0) out.push_back(line.substr(9));
    return out;
  }

 private:
  std::unique_ptr<sim::StandIn> here_;
  std::unique_ptr<sim::StandInProcess> own_;
};

// The member windows open now that are not among those.
std::vector<HWND> MemberWindowsBeside(const std::vector<HWND>& those) {
  std::vector<HWND> out;
  FindAOLChild([&](HWND w) {
    if (IsChatMemberWindow(w) && std::find(those.begin(), those.end(), w) == those.end()) out.push_back(w);
    return false;
  });
  return out;
}

// How many of the message each window took from outside.
std::map<HWND, int> Taken(const std::vector<sim::JournalEntry>& journal, UINT message) {
  std::map<HWND, int> out;
  for (const auto& e : journal)
    if (e.message == message) ++out[e.window];
  return out;
}

using MemberTickParam = std::tuple<BuildMode, ClientProcess>;

class MemberTickBeside : public ::testing::TestWithParam<MemberTickParam> {
 protected:
  MemberClient Client(const MemberScene& scene) const {
    return MemberClient(std::get<1>(GetParam()), std::get<0>(GetParam()).pause, scene);
  }
};

INSTANTIATE_TEST_SUITE_P(, MemberTickBeside,
                         ::testing::Combine(::testing::ValuesIn(kBuildModes),
                                            ::testing::Values(ClientProcess::Same, ClientProcess::Own)),
                         [](const ::testing::TestParamInfo<MemberTickParam>& info) {
                           return std::string(std::get<0>(info.param).name) + NameOf(std::get<1>(info.param));
                         });

// The client is slow to open the member window, and another window it
// might take stands in front meanwhile: a member window of another entry
// that the user has open, or the one an earlier tick closed and the client
// has not yet let go, or an unrelated message box. Each tick drives and
// closes only the window its own double-click opened, once; what was there
// before stays as it was. Every member window starts checked, so a box
// driven reads unchecked at its close and one left alone reads checked.
TEST_P(MemberTickBeside, DrivesAndClosesOnlyTheWindowItsDoubleClickOpened) {
  struct Case {
    const char* name;
    MemberScene scene;
    std::vector<int> ticks;
    std::vector<std::string> visits;
  };
  std::vector<Case> cases(4);
  cases[0] = {"the user's window of another entry is open", {}, {1}, {"Bob checked=0"}};
  cases[0].scene.userWindows = {"Ann"};
  cases[1] = {"two ticks in a row: the first one's window is still closing", {}, {0, 1},
              {"Ann checked=0", "Bob checked=0"}};
  cases[1].scene.closeDelay = 1500;
  cases[2] = {"a message box is up", {}, {1}, {"Bob checked=0"}};
  cases[2].scene.box = "You have new mail.";
  cases[3] = {"a message box shows during the wait", {}, {2}, {"Cid checked=0"}};
  cases[3].scene.box = "You have new mail.";
  cases[3].scene.boxDelay = 300;
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.scene.checked = true;
    c.scene.memberDelay = c.scene.boxDelay ? 1500 : 600;
    MemberClient client = Client(c.scene);
    std::vector<HWND> users, userBoxes;
    for (const std::string& name : c.scene.userWindows) {
      users.push_back(FindAOLChildByCaption(FromAnsi(name)));
      userBoxes.push_back(sim::StandIn::Child(users.back(), "_AOL_Checkbox"));
    }
    for (int index : c.ticks) ChatMemberTickByIndex(index);
    WaitFor([&] { return client.Visits() == c.visits && MemberWindowsBeside(users).empty(); });
    EXPECT_TRUE(MemberWindowsBeside(users).empty()) << "a member window was left open";
    EXPECT_EQ(client.Visits(), c.visits);
    for (HWND user : users) EXPECT_TRUE(IsAOLChildOpen(user));
    for (HWND box : userBoxes) EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    if (!c.scene.box.empty()) {
      HWND box = AOLMessageBox();
      EXPECT_TRUE(IsTopLevelUp(box));
      EXPECT_EQ(WindowGetText(FindNthChildStrict(box, "Static", 2)), L"You have new mail.");
    }
    if (sim::StandIn* here = client.Here()) {
      EXPECT_TRUE(here->MessageBoxAnswers().empty());
      // One click on each box ticked (it read checked) and one close of its
      // window; nothing for the user's.
      const std::vector<sim::JournalEntry> journal = here->Journal();
      const std::map<HWND, int> clicks = Taken(journal, WM_LBUTTONDOWN), closes = Taken(journal, WM_CLOSE);
      for (HWND box : userBoxes) EXPECT_EQ(clicks.count(box), 0u) << "the user's box was clicked";
      for (HWND user : users) EXPECT_EQ(closes.count(user), 0u) << "the user's window was closed";
      EXPECT_EQ(clicks.size(), c.ticks.size());
      EXPECT_EQ(closes.size(), c.ticks.size());
      for (const auto& taken : {clicks, closes})
        for (const auto& [window, count] : taken) EXPECT_EQ(count, 1) << "one window took " << count;
    }
  }
}

DWORD WINAPI TickBob(void*) {
  ChatMemberTickByIndex(1);
  return 0;
}

// The member window goes while the tick waits for its click to show (the
// client shows it 3 s late, and the window closes 0.3 s after the click):
// nothing is left to click or close, and the tick returns. It runs on a
// thread of its own, so that a tick that waits on fails here.
TEST_P(MemberTickBeside, EndsWhenTheMemberWindowGoesWhileItsClickIsAwaited) {
  MemberScene scene;
  scene.toggleDelay = 3000;
  scene.closeAfterClick = 300;
  MemberClient client = Client(scene);
  UniqueHandle tick(CreateThread(nullptr, 0, TickBob, nullptr, 0, nullptr));
  // The click showed as the window went.
  ASSERT_TRUE(WaitFor([&] { return client.Visits() == std::vector<std::string>{"Bob checked=1"}; }))
      << "the window never closed";
  if (WaitForSingleObject(tick.get(), kWaitMs) != WAIT_OBJECT_0) {
    // It spins on a box that is gone and holds nothing of ours.
    TerminateThread(tick.get(), 1);
    FAIL() << "the tick still waited " << kWaitMs / 1000 << " s after its member window had gone";
  }
}

TEST(ChatMemberTickByIndex, WithoutARoomRefusesEveryIndex) {
  sim::StandIn client;
  client.SignOn("Tester");
  client.ClearJournal();
  ChatMemberTickByIndex(0);
  EXPECT_TRUE(client.Journal().empty());
}

}  // namespace
