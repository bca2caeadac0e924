#include "services/instant_messages.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "aol/finders.h"
#include "aol/walk.h"
#include "sim/standin.h"
#include "tests/support/build_modes.h"
#include "tests/support/im_client.h"
#include "tests/support/sequence.h"
#include "tests/support/waiting.h"
#include "util/codepage.h"

namespace {

const std::vector<ExpectedMessage> kSentClick = {{WM_LBUTTONDOWN, 0, 0, false, ""}, {WM_LBUTTONUP, 0, 0, false, ""}};

// What had reached the stand-in when the code under test first yielded: a
// message posted to a window of the test thread runs only in a yield.
class YieldProbe {
 public:
  explicit YieldProbe(const sim::StandIn& client) : client_(client) {
    static const ATOM kClass = [] {
      WNDCLASSEXA wc = {};
      wc.cbSize = sizeof wc;
      wc.lpfnWndProc = Proc;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.lpszClassName = "YieldProbe";
      return RegisterClassExA(&wc);
    }();
    window_ = CreateWindowExA(0, MAKEINTATOM(kClass), "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    PostMessageA(window_, WM_APP, 0, 0);
  }
  YieldProbe(const YieldProbe&) = delete;
  YieldProbe& operator=(const YieldProbe&) = delete;
  ~YieldProbe() { DestroyWindow(window_); }
  bool ran = false;
  std::vector<sim::JournalEntry> seen;

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* probe = reinterpret_cast<YieldProbe*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_APP && probe) {
      probe->ran = true;
      probe->seen = probe->client_.Journal();
      return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }
  const sim::StandIn& client_;
  HWND window_;
};

// ---- The four switches ----

struct SwitchCase {
  const char* name;
  std::function<void()> call;
  std::string keyword;    // exact bytes typed into the keyword box
  std::string recipient;  // as the client took it from the box (it trims the typed blank)
};

using IMSwitchTest = EachBuildMode;
INSTANTIATE_BUILD_MODES(IMSwitchTest);

TEST_P(IMSwitchTest, EachSendsOneSmileToItsSwitchRecipient) {
  std::wstring outside = L"Zo\u00eb \u0100ngel";
  const SwitchCase cases[] = {
      {"on", [] { IMsOn(); }, "aol://9293:$IM_ON", "$IM_ON"},
      {"off", [] { IMsOff(); }, "aol://9293:$IM_OFF", "$IM_OFF"},
      {"on for", [] { IMsOnFor(L"Bob Smith"); }, "aol://9293:$IM_ON, Bob Smith", "$IM_ON, Bob Smith"},
      {"off for", [] { IMsOffFor(L"Bob Smith"); }, "aol://9293:$IM_OFF, Bob Smith", "$IM_OFF, Bob Smith"},
      {"on for nobody", [] { IMsOnFor(L""); }, "aol://9293:$IM_ON, ", "$IM_ON,"},
      {"off for nobody", [] { IMsOffFor(L""); }, "aol://9293:$IM_OFF, ", "$IM_OFF,"},
      {"outside the code page", [&] { IMsOnFor(outside); }, "aol://9293:$IM_ON, Zo\xeb ?ngel", "$IM_ON, Zo\xeb ?ngel"},
  };
  client.SignOn("Tester");
  for (const auto& c : cases) {
    client.ClearJournal();
    const size_t before = client.InstantMessages().size();
    c.call();
    auto ims = client.InstantMessages();
    ASSERT_EQ(ims.size(), before + 1) << c.name;
    EXPECT_EQ(ims.back().to, c.recipient) << c.name;
    EXPECT_EQ(ims.back().text, "=)") << c.name;
    auto journal = client.Journal();
    // One sender: one locator typed, one message set, one send click.
    EXPECT_TRUE(
        SameSequence(Only(WithRole(journal, "keyword.edit"), {WM_SETTEXT}), {{WM_SETTEXT, 0, 0, false, c.keyword}}))
        << c.name;
    EXPECT_TRUE(SameSequence(Only(journal, {WM_SETTEXT}),
                             {{WM_SETTEXT, 0, 0, false, c.keyword}, {WM_SETTEXT, 0, 0, false, "=)"}}))
        << c.name;
    EXPECT_EQ(Roles(Only(journal, {WM_SETTEXT})), (std::vector<std::string>{"keyword.edit", "im.text"})) << c.name;
    auto clicks = Clicks(journal);
    EXPECT_TRUE(SameSequence(clicks, kSentClick)) << c.name;
    EXPECT_EQ(Roles(clicks), (std::vector<std::string>{"im.icon9", "im.icon9"})) << c.name;
  }
  EXPECT_EQ(outside, L"Zo\u00eb \u0100ngel");
}

// ---- Reading the conversation ----

struct ReadCase {
  std::string caption, conversation;
  std::wstring name, lastLine;
};

// The name behind the caption's first ":" and one more character; the last
// line behind the last TAB and one more character, less the final one.
// Where nothing or less than nothing is left, the empty text.
TEST(IMReaders, CaptionNameAndLastLine) {
  const ReadCase cases[] = {
      {"Instant Message From: Bob", "Bob:\t hi\rTester:\t hello there\r", L"Bob", L"hello there"},
      {">Instant Message From:Bob", "a\tbcd", L"ob", L"c"},
      {"Instant Message From: Bob: re: lunch", "abcd", L"Bob: re: lunch", L"bc"},
      {"Instant Message", "Bob:\t ok\rAmy:\tab", L"", L""},
      {"Instant Message From:", "x\ta", L"", L""},
      {"Instant Message From: ", "x\t", L"", L""},
      {"Instant Message: Caf\xe9", "Bob:\t caf\xe9!\r", L"Caf\u00e9", L"caf\u00e9!"},
      {"Instant Message::", "ab", L"", L""},
      {"Instant Message: :", "a", L":", L""},
      {"Instant Message From: Amy", "", L"Amy", L""},
  };
  sim::StandIn client;
  for (const auto& c : cases) {
    client.OpenIMConversation(c.caption, c.conversation);
    EXPECT_EQ(IMCaptionName(), c.name) << c.caption;
    EXPECT_EQ(IMLastLine(), c.lastLine) << c.conversation;
    EXPECT_EQ(IMReadText(), FromAnsi(c.conversation)) << c.conversation;
    client.CloseAll();
  }
}

TEST(IMReaders, ReadTheFrontConversationAndNothingWithoutOne) {
  sim::StandIn client;
  client.SignOn("Tester");
  client.OpenChatRoom();
  EXPECT_EQ(IMReadText(), L"");
  EXPECT_EQ(IMCaptionName(), L"");
  EXPECT_EQ(IMLastLine(), L"");
  client.OpenIMConversation("Instant Message From: Bob", "Bob:\t hi\r");
  client.OpenIMConversation("Instant Message From: Amy", "Amy:\t yo\r");
  EXPECT_EQ(IMReadText(), L"Amy:\t yo\r");
  EXPECT_EQ(IMCaptionName(), L"Amy");
  EXPECT_EQ(IMLastLine(), L"yo");
}

// ---- Replying ----

using IMReplyTest = EachBuildMode;
INSTANTIATE_BUILD_MODES(IMReplyTest);

TEST_P(IMReplyTest, SetsTheReplyBoxYieldsThenClicksTheNinthIcon) {
  client.SignOn("Tester");
  HWND conversation = client.OpenIMConversation("Instant Message From: Bob", "Bob:\t hi\r");
  ASSERT_TRUE(WaitFor([&] { return FindNthChildStrict(conversation, "_AOL_Icon", 9) != nullptr; }));
  client.ClearJournal();
  std::wstring text = L"back soon \u0100";
  YieldProbe probe(client);
  IMReply(text);
  EXPECT_EQ(text, L"back soon ?");
  auto sequence = Only(client.Journal(), {WM_SETTEXT, WM_LBUTTONDOWN, WM_LBUTTONUP});
  EXPECT_TRUE(SameSequence(
      sequence,
      {{WM_SETTEXT, 0, 0, false, "back soon ?"}, {WM_LBUTTONDOWN, 0, 0, false, ""}, {WM_LBUTTONUP, 0, 0, false, ""}}));
  EXPECT_EQ(Roles(sequence), (std::vector<std::string>{"imconv.reply", "imconv.icon9", "imconv.icon9"}));
  // The yield comes between the text and the click.
  ASSERT_TRUE(probe.ran);
  EXPECT_TRUE(SameSequence(Only(probe.seen, {WM_SETTEXT, WM_LBUTTONDOWN, WM_LBUTTONUP}),
                           {{WM_SETTEXT, 0, 0, false, "back soon ?"}}));
  EXPECT_EQ(client.IMReplies(), std::vector<std::string>{"back soon ?"});
  EXPECT_TRUE(IsWindow(conversation));
  EXPECT_EQ(IMLastLine(), L"back soon ?");
}

TEST(IMReply, NothingWithoutAConversationAndNoTextWithoutAReplyBox) {
  sim::StandIn client;
  client.SignOn("Tester");
  client.OpenChatRoom();
  // Top-level windows of the client's classes, where a search under a missing window would look.
  std::vector<HWND> strays;
  for (const char* cls : {"RICHCNTL", "RICHCNTL"})
    strays.push_back(
        CreateWindowExA(0, cls, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
  client.ClearJournal();
  std::wstring text = L"hello";
  IMReply(text);
  EXPECT_TRUE(Only(client.Journal(), {WM_SETTEXT, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_CHAR}).empty());
  for (HWND stray : strays) {
    char got[16] = {};
    GetWindowTextA(stray, got, sizeof got);
    EXPECT_STREQ(got, "");
    DestroyWindow(stray);
  }

  std::vector<sim::ChildLayout> oneBox = {{"RICHCNTL", "Bob:\t hi\r", {}}};
  for (int n = 0; n < 9; ++n) oneBox.push_back({"_AOL_Icon", std::to_string(n + 1), {}});
  client.OpenChildWith("Instant Message From: Bob", oneBox);
  client.ClearJournal();
  IMReply(text);
  auto journal = client.Journal();
  EXPECT_TRUE(Only(journal, {WM_SETTEXT}).empty());
  auto clicks = Clicks(journal);
  EXPECT_TRUE(SameSequence(clicks, kSentClick));
  EXPECT_EQ(Roles(clicks), (std::vector<std::string>{"child._AOL_Icon9", "child._AOL_Icon9"}));
}

// Only a true ninth icon is clicked: with fewer, the chain of searches
// would wrap round to an earlier one (the fourth of four, the eighth of eight).
TEST(IMReply, ClicksOnlyATrueNinthIcon) {
  const struct {
    int icons;
    std::vector<std::string> clicked;
  } cases[] = {
      {4, {}},
      {8, {}},
      {9, {"child._AOL_Icon9", "child._AOL_Icon9"}},
      {10, {"child._AOL_Icon9", "child._AOL_Icon9"}},
  };
  sim::StandIn client;
  client.SignOn("Tester");
  for (const auto& c : cases) {
    std::vector<sim::ChildLayout> children = {{"RICHCNTL", "Bob:\t hi\r", {}}, {"RICHCNTL", "", {}}};
    for (int n = 1; n <= c.icons; ++n) children.push_back({"_AOL_Icon", std::to_string(n), {}});
    client.OpenChildWith("Instant Message From: Bob", children);
    client.ClearJournal();
    std::wstring text = L"back soon";
    IMReply(text);
    auto journal = client.Journal();
    auto texts = Only(journal, {WM_SETTEXT});
    EXPECT_TRUE(SameSequence(texts, {{WM_SETTEXT, 0, 0, false, "back soon"}})) << c.icons << " icons";
    EXPECT_EQ(Roles(texts), std::vector<std::string>{"child.RICHCNTL2"}) << c.icons << " icons";
    EXPECT_EQ(Roles(Clicks(journal)), c.clicked) << c.icons << " icons";
    client.CloseAll();
  }
}

// ---- Asking whether a member can receive ----

struct AvailabilityCase {
  const char* name;
  std::wstring member;
  std::vector<std::string> online;
  std::string text;  // the client's answer instead, when set
  std::string keyword;
  bool available;
};

using IMIsAvailableTest = EachBuildMode;
INSTANTIATE_BUILD_MODES(IMIsAvailableTest);

TEST_P(IMIsAvailableTest, ReadsTheAnswerPressesOKAndClosesWhatItOpened) {
  const AvailabilityCase cases[] = {
      {"online", L"Bob", {"bob"}, "", "aol://9293:Bob", true},
      {"not signed on", L"Amy", {"Bob"}, "", "aol://9293:Amy", false},
      {"phrase in capitals",
       L"Bob",
       {},
       "Bob IS ONLINE AND ABLE TO RECEIVE Instant Messages.",
       "aol://9293:Bob",
       false},
      {"phrase capitalised", L"Bob", {}, "Is online and able to receive Instant Messages.", "aol://9293:Bob", false},
      {"phrase alone", L"Bob", {}, "is online and able to receive", "aol://9293:Bob", true},
      {"outside the code page", L"Zo\u0100", {"Zo?"}, "", "aol://9293:Zo?", true},
  };
  client.SignOn("Tester");
  client.OpenChatRoom();
  for (const auto& c : cases) {
    client.SetIMOnline(c.online);
    client.SetIMAvailabilityText(c.text);
    client.ClearJournal();
    const size_t answered = client.MessageBoxAnswers().size();
    std::wstring member = c.member;
    EXPECT_EQ(IMIsAvailable(member), c.available) << c.name;
    EXPECT_EQ(member, c.member) << c.name;
    ASSERT_FALSE(client.Keywords().empty());
    EXPECT_EQ(client.Keywords().back(), c.keyword) << c.name;
    // The close is queued: the client takes it after the routine has returned.
    EXPECT_TRUE(WaitFor([] { return !AOLMessageBox() && !FindAOLChildByCaption(L"Send Instant Message"); }))
        << c.name << ": left open";
    auto journal = client.Journal();
    auto clicks = Clicks(journal);
    EXPECT_TRUE(SameSequence(clicks, kSentClick)) << c.name;
    EXPECT_EQ(Roles(clicks), (std::vector<std::string>{"im.icon10", "im.icon10"})) << c.name;
    // The compose window's text box is awaited, never written.
    EXPECT_TRUE(Only(WithRole(journal, "im.text"), {WM_SETTEXT}).empty()) << c.name;
    auto keys = Only(WithRole(journal, "msgbox.button"), {WM_KEYDOWN, WM_KEYUP});
    EXPECT_TRUE(SameSequence(keys, {{WM_KEYDOWN, VK_SPACE, 0, false, ""}, {WM_KEYUP, VK_SPACE, 0, false, ""}}))
        << c.name;
    auto closes = Only(journal, {WM_CLOSE});
    EXPECT_TRUE(SameSequence(closes, {{WM_CLOSE, 0, 0, true, ""}})) << c.name;
    EXPECT_EQ(Roles(closes), std::vector<std::string>{"im"}) << c.name;
    auto answers = client.MessageBoxAnswers();
    EXPECT_EQ(std::vector<std::string>(answers.begin() + answered, answers.end()), std::vector<std::string>{"OK"})
        << c.name;
  }
  EXPECT_TRUE(client.InstantMessages().empty());
}

// A box whose text is 15 characters long is not yet the answer; 16 are.
// Meanwhile the client may close the compose window itself: the routine's
// close then reaches no window, and nothing else.
TEST_P(IMIsAvailableTest, WaitsForAMessageLongerThanFifteenCharacters) {
  client.SignOn("Tester");
  client.OpenChatRoom();
  client.SetIMAvailabilityText("Bob is not here");  // 15
  for (bool closedMeanwhile : {false, true}) {
    client.ClearJournal();
    const size_t answered = client.MessageBoxAnswers().size();
    int shortTicks = 0;
    ThreadTimer timer(50, [&] {
      HWND box = AOLMessageBox();
      if (!box || !AOLMessageBoxButton(box, "OK") || shortTicks == 3) return;
      if (++shortTicks < 3) return;
      HWND label = sim::StandIn::Child(box, "Static", 2);
      HWND compose = closedMeanwhile ? FindAOLChildByCaption(L"Send Instant Message") : nullptr;
      client.Run([label, compose] {
        if (compose) DestroyWindow(compose);
        SetWindowTextA(label, "Bob is not here.");  // 16
      });
    });
    std::wstring member = L"Bob";
    EXPECT_FALSE(IMIsAvailable(member)) << closedMeanwhile;
    EXPECT_EQ(shortTicks, 3) << closedMeanwhile;
    ASSERT_TRUE(WaitFor([] { return !AOLMessageBox() && !FindAOLChildByCaption(L"Send Instant Message"); }));
    EXPECT_EQ(client.MessageBoxAnswers().size(), answered + 1) << closedMeanwhile;
    auto closes = Only(client.Journal(), {WM_CLOSE});
    EXPECT_EQ(Roles(closes), closedMeanwhile ? std::vector<std::string>{} : std::vector<std::string>{"im"});
  }
  EXPECT_TRUE(FindChatRoomWindow() != nullptr);
}

// A compose window with fewer than ten icons has no tenth for the chain to
// find: the wait goes on, clicking nothing, until a whole window shows.
TEST_P(IMIsAvailableTest, WaitsWhileTheWindowHasFewerThanTenIcons) {
  client.SignOn("Tester");
  client.SetIMOnline({"Bob"});
  for (int icons : {5, 9}) {
    client.SetIMIcons(icons);
    client.ClearJournal();
    HWND partial = nullptr, whole = nullptr;
    int completeTicks = 0;
    std::vector<sim::JournalEntry> clicksMeanwhile;
    ThreadTimer timer(50, [&] {
      if (whole || !clicksMeanwhile.empty()) return;
      clicksMeanwhile = Clicks(client.Journal());
      if (!clicksMeanwhile.empty()) {
        // An icon of the partial window was taken for the tenth: an answer ends the waits, so the test can say so.
        client.ShowMessageBox("An earlier icon was clicked.");
        return;
      }
      partial = FindAOLChildByCaption(L"Send Instant Message");
      if (!FindNthChildStrict(partial, "_AOL_Icon", icons) || ++completeTicks < 3) return;
      client.SetIMIcons(10);
      whole = client.OpenInstantMessage("Bob");
    });
    std::wstring member = L"Bob";
    EXPECT_TRUE(IMIsAvailable(member)) << icons << " icons";
    ASSERT_TRUE(clicksMeanwhile.empty()) << icons << " icons: " << Roles(clicksMeanwhile).front();
    ASSERT_NE(whole, nullptr) << icons << " icons";
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(whole); })) << icons << " icons";
    auto journal = client.Journal();
    EXPECT_TRUE(SameSequence(Clicks(journal), kSentClick)) << icons << " icons";
    EXPECT_EQ(Roles(Clicks(journal)), (std::vector<std::string>{"im.icon10", "im.icon10"})) << icons << " icons";
    auto closes = Only(journal, {WM_CLOSE});
    ASSERT_EQ(closes.size(), 1u) << icons << " icons";
    EXPECT_EQ(closes[0].window, whole) << icons << " icons";
    EXPECT_TRUE(IsWindow(partial)) << icons << " icons";
    client.Run([&] { SendMessageA(partial, WM_CLOSE, 0, 0); });
    ASSERT_TRUE(WaitFor([] { return !FindAOLChildByCaption(L"Send Instant Message") && !AOLMessageBox(); }));
  }
}

// The client builds slowly: the program's own timer ticks while the compose
// window is half-built and while the box has no "OK" yet.
TEST(IMIsAvailable, TimerTicksRunInEveryWait) {
  sim::StandIn client;
  client.SignOn("Tester");
  client.SetBuildPause(150);
  client.SetIMAvailabilityText("Bob is not here");  // 15: the third wait needs the tick below
  int inWindowWait = 0, inBoxWait = 0, inTextWait = 0;
  ThreadTimer timer(40, [&] {
    HWND window = FindAOLChildByCaption(L"Send Instant Message");
    HWND box = AOLMessageBox();
    if (window && !FindNthChildStrict(window, "_AOL_Icon", 10)) ++inWindowWait;
    if (box && !AOLMessageBoxButton(box, "OK")) ++inBoxWait;
    if (box && AOLMessageBoxButton(box, "OK") && ++inTextWait == 2) {
      HWND label = sim::StandIn::Child(box, "Static", 2);
      client.Run([label] { SetWindowTextA(label, "Bob is online and able to receive Instant Messages."); });
    }
  });
  std::wstring member = L"Bob";
  EXPECT_TRUE(IMIsAvailable(member));
  EXPECT_GE(inWindowWait, 3);
  EXPECT_GE(inBoxWait, 1);
  EXPECT_GE(inTextWait, 2);
}

// Beside windows of the user's: the routine asks from the window its locator
// brought, reads only a box that its click brought, presses only that box's
// "OK" and closes only its own window.
using IMIsAvailableBeside = EachIMRun;
INSTANTIATE_IM_RUNS(IMIsAvailableBeside);

TEST_P(IMIsAvailableBeside, AsksFromItsOwnWindowAndReadsOnlyTheBoxItBrought) {
  IMScene userWindow;
  userWindow.userIM = "Ann";
  IMScene userBox;
  userBox.userBox = "Your mail has been sent.";
  // At once, in front of its answer, the client asks about something else.
  IMScene question;
  question.question = "Save changes to your Address Book?";
  const struct {
    const char* name;
    IMScene scene;
  } rows[] = {
      {"the user's own window open", userWindow},
      {"a box of the user's already up", userBox},
      {"a question of the client's in front of its answer", question},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    IMScene scene = row.scene;
    scene.online = {"Bob"};
    IMClient client(GetParam(), scene);
    EXPECT_TRUE(IMIsAvailable(L"Bob"));
    HWND asked = nullptr;
    if (!scene.question.empty()) {
      EXPECT_TRUE(WaitFor([&] { return (asked = IMClient::QuestionUp(nullptr)); }));
    }
    client.Settle();
    EXPECT_TRUE(WaitFor([&] { return !client.Answers().empty(); }));
    EXPECT_EQ(client.Answers(), std::vector<std::string>{"OK"});
    EXPECT_TRUE(client.UserWindowsIntact());
    if (asked) {
      EXPECT_TRUE(IMClient::IsBoxUp(asked)) << "the client's question was answered";
    }
    EXPECT_EQ(IMClient::IMWindows(), client.userIM ? std::vector<HWND>{client.userIM} : std::vector<HWND>{})
        << "its own window was left open";
    EXPECT_TRUE(client.IMs().empty());
  }
}

// The client takes its box back before it has said anything: nothing was
// read, so the member is not taken to be available; nothing is pressed, and
// the routine's own window is closed all the same.
TEST_P(IMIsAvailableBeside, EndsWhenItsBoxGoesBeforeItSaysAnything) {
  IMScene scene;
  scene.availabilityText = "Bob is not here";  // 15: not yet an answer
  scene.availabilityWithdrawn = true;
  IMClient client(GetParam(), scene);
  EXPECT_FALSE(IMIsAvailable(L"Bob"));
  client.Settle();
  EXPECT_TRUE(client.Answers().empty());
  EXPECT_TRUE(IMClient::IMWindows().empty()) << "its own window was left open";
  EXPECT_EQ(FindWindowA("#32770", "America Online"), nullptr) << "the box is still up";
}

}  // namespace
