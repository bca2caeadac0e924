#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/commands.h"
#include "sim/standin.h"
#include "tests/app/lines.h"
#include "tests/app/program.h"

namespace {

using namespace lines;

const std::string kName = "TestUser";
const std::string kGreeting = "greetz to vexx, s0lace, dyne, krypt and lumen - stay idle, stay 3l33t. -m0rvik";

// The program against a stand-in that is signed on with a room open; the
// lines expected so far are kept, and every check compares all of them.
class MainWindow : public ::testing::Test {
 protected:
  void SignOnWithRoom() {
    standIn_.SignOn(kName);
    standIn_.OpenChatRoom();
  }
  void StartProgram() {
    program_ = std::make_unique<Program>();
    ASSERT_NE(program_->Window(), nullptr);
  }
  void Expect(const std::vector<std::string>& more) {
    expected_.insert(expected_.end(), more.begin(), more.end());
    EXPECT_EQ(WaitForChatTexts(standIn_, expected_.size()), expected_);
  }
  // Posts a tick that must be ignored, then a stop idle: as the program
  // handles its messages in order, the stop lines come next if the tick
  // posted nothing.
  void ExpectIgnoredTick(const std::string& handle, const std::string& reason) {
    program_->Tick();
    program_->Command(IDM_STOP);
    Expect({kInnerBanner, Stopped(handle, reason)});
  }
  std::string Count() const { return TextOf(program_->Control(IDC_LABEL1)); }

  sim::StandIn standIn_;
  std::unique_ptr<Program> program_;
  std::vector<std::string> expected_;
};

TEST_F(MainWindow, AnnouncesItselfWithTheScreenNameOfTheWelcomeWindow) {
  SignOnWithRoom();
  StartProgram();
  Expect({kOuterBanner, Loaded(kName), kWebAddress});
  for (const sim::ChatLine& line : standIn_.ChatLines()) EXPECT_EQ(line.speaker, kName);
}

TEST_F(MainWindow, OneIdlePeriodAndTheNext) {
  SignOnWithRoom();
  StartProgram();
  Expect({kOuterBanner, Loaded(kName), kWebAddress});

  program_->Command(IDM_START);
  Expect({kInnerBanner, GoingIdle("m0rvik", "owns")});
  for (const char* minutes : {"1", "2", "3"}) {
    program_->Tick();
    Expect({Away("m0rvik", minutes), Reason("owns")});
  }
  program_->Command(IDM_STOP);
  Expect({kInnerBanner, Stopped("m0rvik", "owns")});
  ExpectIgnoredTick("m0rvik", "owns");
  EXPECT_EQ(Count(), "3");

  // The count goes on from where the last period stopped.
  program_->Command(IDM_START);
  Expect({kInnerBanner, GoingIdle("m0rvik", "owns")});
  program_->Tick();
  Expect({Away("m0rvik", "4"), Reason("owns")});
  EXPECT_EQ(Count(), "4");
}

TEST_F(MainWindow, StartTwiceKeepsTheTimerAndTheCount) {
  SignOnWithRoom();
  StartProgram();
  Expect({kOuterBanner, Loaded(kName), kWebAddress});
  program_->Command(IDM_START);
  Expect({kInnerBanner, GoingIdle("m0rvik", "owns")});
  program_->Tick();
  Expect({Away("m0rvik", "1"), Reason("owns")});
  program_->Command(IDM_START);
  Expect({kInnerBanner, GoingIdle("m0rvik", "owns")});
  EXPECT_EQ(Count(), "1");
  program_->Tick();
  Expect({Away("m0rvik", "2"), Reason("owns")});
}

TEST_F(MainWindow, StopWithoutStartPostsTwoLinesAndTicksNothing) {
  SignOnWithRoom();
  StartProgram();
  Expect({kOuterBanner, Loaded(kName), kWebAddress});
  program_->Command(IDM_STOP);
  Expect({kInnerBanner, Stopped("m0rvik", "owns")});
  ExpectIgnoredTick("m0rvik", "owns");
  EXPECT_EQ(Count(), "0");
}

TEST_F(MainWindow, EditsWhileIdlingAppearInTheNextLines) {
  SignOnWithRoom();
  StartProgram();
  Expect({kOuterBanner, Loaded(kName), kWebAddress});
  program_->Command(IDM_START);
  Expect({kInnerBanner, GoingIdle("m0rvik", "owns")});
  SetTextOf(program_->Control(IDC_TEXT1), "zer0");
  SetTextOf(program_->Control(IDC_TEXT2), "at lunch");
  program_->Tick();
  Expect({Away("zer0", "1"), Reason("at lunch")});
  program_->Command(IDM_STOP);
  Expect({kInnerBanner, Stopped("zer0", "at lunch")});
}

// What the boxes hold reaches the chat as the code page gives it.
TEST_F(MainWindow, BoxTextsReachTheChatThroughTheCodePage) {
  struct Case {
    std::wstring handle, reason;
    std::string handleBytes, reasonBytes;
  };
  const std::vector<Case> cases = {
      {L"\u0416\u043e\u0440\u0430", L"caf\u00e9 \u4e2d", "????", "caf\xe9 ?"},  // outside 1252: "?"
      {L"", L"", "", ""},                                                       // empty boxes: empty pieces
      {std::wstring(100000, L'x'), L"owns", std::string(100000, 'x'), "owns"},  // no limit on the line
  };
  SignOnWithRoom();
  StartProgram();
  Expect({kOuterBanner, Loaded(kName), kWebAddress});
  for (const Case& c : cases) {
    SendMessageW(program_->Control(IDC_TEXT1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.handle.c_str()));
    SendMessageW(program_->Control(IDC_TEXT2), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.reason.c_str()));
    program_->Command(IDM_START);
    Expect({kInnerBanner, GoingIdle(c.handleBytes, c.reasonBytes)});
  }
}

TEST_F(MainWindow, ExitSignsOffWithTheOuterBannerAndEndsAtOnce) {
  SignOnWithRoom();
  StartProgram();
  Expect({kOuterBanner, Loaded(kName), kWebAddress});
  program_->Command(IDM_START);
  Expect({kInnerBanner, GoingIdle("m0rvik", "owns")});
  program_->Command(IDM_EXI);
  Expect({kOuterBanner, Unloaded(kName), kWebAddress});
  ASSERT_TRUE(program_->WaitForExit());
  // Every line goes out by sent messages: what the program posted is in by now.
  EXPECT_EQ(ChatTexts(standIn_), expected_);
}

TEST_F(MainWindow, CloseBoxSignsOffWithTheCloseBoxBannerAndEnds) {
  SignOnWithRoom();
  StartProgram();
  Expect({kOuterBanner, Loaded(kName), kWebAddress});
  program_->CloseBox(program_->Window());
  Expect({kCloseBoxBanner, Unloaded(kName), kWebAddress});
  ASSERT_TRUE(program_->WaitForExit());
  EXPECT_EQ(ChatTexts(standIn_), expected_);
}

// Log-off: the query is answered yes; a session end that was called off
// posts nothing; the real one posts the close-box lines and ends the program.
TEST_F(MainWindow, SessionEndSignsOffWithTheCloseBoxBannerOnce) {
  SignOnWithRoom();
  StartProgram();
  Expect({kOuterBanner, Loaded(kName), kWebAddress});
  DWORD_PTR answer = 0;
  ASSERT_TRUE(SendMessageTimeoutA(program_->Window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 10000,
                                  &answer));
  EXPECT_NE(answer, 0u);
  ASSERT_TRUE(SendMessageTimeoutA(program_->Window(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF, SMTO_NORMAL, 10000,
                                  &answer));
  program_->Command(IDM_STOP);  // handled after anything the called-off end might have posted
  Expect({kInnerBanner, Stopped("m0rvik", "owns")});
  // The program ends inside the handler, so no answer comes back.
  SendMessageTimeoutA(program_->Window(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 10000, &answer);
  ASSERT_TRUE(program_->WaitForExit());
  expected_.insert(expected_.end(), {kCloseBoxBanner, Unloaded(kName), kWebAddress});
  EXPECT_EQ(ChatTexts(standIn_), expected_);
}

// A close box queued behind file > exit comes in while exit's first line
// yields: the exit's sign-off alone goes out.
TEST_F(MainWindow, OneSignOffWhenExitAndCloseBoxCome) {
  SignOnWithRoom();
  StartProgram();
  Expect({kOuterBanner, Loaded(kName), kWebAddress});
  program_->Command(IDM_EXI);
  program_->CloseBox(program_->Window());
  ASSERT_TRUE(program_->WaitForExit());
  expected_.insert(expected_.end(), {kOuterBanner, Unloaded(kName), kWebAddress});
  EXPECT_EQ(ChatTexts(standIn_), expected_);
}

// The lines of the tick that counted to count.
std::vector<std::string> TickLines(long count) { return {Away("m0rvik", std::to_string(count)), Reason("owns")}; }

// Without a client the window opens, nothing is posted, and the handlers
// work on; once a room (but no welcome window) appears the lines go out.
TEST_F(MainWindow, WorksOnWithoutClientRoomOrWelcomeWindow) {
  StartProgram();
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(program_->Window()) != FALSE; }));
  program_->Command(IDM_START);
  ASSERT_TRUE(program_->TickUntilCountAbove(0));
  const std::vector<std::string> underWay = TickLines(program_->Count());

  standIn_.OpenChatRoom();
  program_->Command(IDM_STOP);
  std::vector<std::string> want = {kInnerBanner, Stopped("m0rvik", "owns")};
  ASSERT_TRUE(WaitFor([&] { return WithLinesOfATickUnderWay(ChatTexts(standIn_), want, underWay); }))
      << ::testing::PrintToString(ChatTexts(standIn_));
  program_->Command(IDM_EXI);
  ASSERT_TRUE(program_->WaitForExit());
  want.insert(want.end(), {kOuterBanner, Unloaded(""), kWebAddress});
  EXPECT_TRUE(WithLinesOfATickUnderWay(ChatTexts(standIn_), want, underWay))
      << ::testing::PrintToString(ChatTexts(standIn_));
}

// Signed on but no room: the window opens and nothing is posted; a room
// that opens later receives the next lines.
TEST_F(MainWindow, NoRoomPostsNothingAndTheHandlersWorkOn) {
  standIn_.SignOn(kName);
  StartProgram();
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(program_->Window()) != FALSE; }));
  program_->Command(IDM_START);
  ASSERT_TRUE(program_->TickUntilCountAbove(0));
  long count = program_->Count();
  standIn_.OpenChatRoom();
  program_->Tick();
  EXPECT_TRUE(WaitFor([&] {
    return WithLinesOfATickUnderWay(ChatTexts(standIn_), TickLines(count + 1), TickLines(count));
  })) << ::testing::PrintToString(ChatTexts(standIn_));
}

HWND FindMessageBox(const Program& program) {
  HWND box = nullptr;
  WaitFor([&] { return (box = program.FindWindowOf("#32770")) != nullptr && IsWindowVisible(box); });
  return box;
}

std::vector<HWND> Children(HWND parent, const char* className) {
  std::vector<HWND> found;
  for (HWND w = FindWindowExA(parent, nullptr, className, nullptr); w; w = FindWindowExA(parent, w, className, nullptr))
    found.push_back(w);
  return found;
}

TEST_F(MainWindow, GreetzShowsTheGreetingAndPostsNothing) {
  SignOnWithRoom();
  StartProgram();
  Expect({kOuterBanner, Loaded(kName), kWebAddress});
  program_->Command(IDM_GREETZ);
  HWND box = FindMessageBox(*program_);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(box), "Quorline");
  std::vector<std::string> texts;
  for (HWND label : Children(box, "Static")) {
    if (!IsWindowVisible(label)) continue;
    if ((GetWindowLongA(label, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
      EXPECT_EQ(SendMessageA(label, STM_GETICON, 0, 0), 0) << "no icon";
    else
      texts.push_back(TextOf(label));
  }
  EXPECT_EQ(texts, std::vector<std::string>{kGreeting});
  std::vector<HWND> buttons;
  for (HWND button : Children(box, "Button"))
    if (IsWindowVisible(button)) buttons.push_back(button);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(TextOf(buttons[0]), "OK");

  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  program_->Command(IDM_STOP);
  Expect({kInnerBanner, Stopped("m0rvik", "owns")});
}

}  // namespace
