#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <ostream>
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

// What a user can type ahead while the program is busy.
enum class Typed { Start, Stop, Tick, Exit, CloseBox };

void Post(const Program& program, Typed typed) {
  switch (typed) {
    case Typed::Start: program.Command(IDM_START); break;
    case Typed::Stop: program.Command(IDM_STOP); break;
    case Typed::Tick: program.Tick(); break;
    case Typed::Exit: program.Command(IDM_EXI); break;
    case Typed::CloseBox: program.CloseBox(program.Window()); break;
  }
}

struct TypedAheadCase {
  const char* name;
  bool idling;  // start idle done before: the timer on, the count 0
  std::vector<Typed> typed;
  std::vector<std::string> lines;
  bool ends;
};

const std::string kGoingIdle = GoingIdle("m0rvik", "owns");
const std::string kStopped = Stopped("m0rvik", "owns");
const std::string kAway1 = Away("m0rvik", "1");
const std::string kReason = Reason("owns");

const TypedAheadCase kTypedAheadCases[] = {
    {"StartStop", false, {Typed::Start, Typed::Stop}, {kInnerBanner, kGoingIdle, kInnerBanner, kStopped}, false},
    {"StopTick", true, {Typed::Stop, Typed::Tick}, {kInnerBanner, kStopped}, false},
    {"TickStop", true, {Typed::Tick, Typed::Stop}, {kAway1, kReason, kInnerBanner, kStopped}, false},
    {"StartTick", true, {Typed::Start, Typed::Tick}, {kInnerBanner, kGoingIdle, kAway1, kReason}, false},
    {"StartExit", false, {Typed::Start, Typed::Exit},
     {kInnerBanner, kGoingIdle, kOuterBanner, Unloaded(kName), kWebAddress}, true},
    {"TickCloseBox", true, {Typed::Tick, Typed::CloseBox},
     {kAway1, kReason, kCloseBoxBanner, Unloaded(kName), kWebAddress}, true},
};

void PrintTo(const TypedAheadCase& c, std::ostream* out) { *out << c.name; }

class TypedAhead : public MainWindow, public ::testing::WithParamInterface<TypedAheadCase> {};

// Commands queued together, before the program takes the first of them: each
// runs once the one before is done, so the lines come in the commands'
// order, a tick behind a stop finds the timer off, and a way out posts its
// sign-off after the lines before it.
TEST_P(TypedAhead, RunInTheirOrder) {
  const TypedAheadCase& c = GetParam();
  SignOnWithRoom();
  StartProgram();
  Expect({kOuterBanner, Loaded(kName), kWebAddress});
  if (c.idling) {
    program_->Command(IDM_START);
    Expect({kInnerBanner, kGoingIdle});
  }
  program_->Held([&] {
    for (Typed typed : c.typed) Post(*program_, typed);
  });
  Expect(c.lines);
  if (c.ends) {
    ASSERT_TRUE(program_->WaitForExit());
    EXPECT_EQ(ChatTexts(standIn_), expected_);
  } else {
    // Taken after all of them: nothing of theirs comes after its lines.
    program_->Command(IDM_STOP);
    Expect({kInnerBanner, kStopped});
  }
}

INSTANTIATE_TEST_SUITE_P(, TypedAhead, ::testing::ValuesIn(kTypedAheadCases),
                         [](const ::testing::TestParamInfo<TypedAheadCase>& info) { return std::string(info.param.name); });

// A command that comes while the start-up lines go out (the client is slow
// to take them) runs after them.
TEST_F(MainWindow, ACommandDuringTheStartUpLinesRunsAfterThem) {
  SignOnWithRoom();
  ClientBusy busy(standIn_);
  program_ = std::make_unique<Program>(false);
  ASSERT_NE(program_->Window(), nullptr);
  program_->Command(IDM_START);
  busy.Release();
  Expect({kOuterBanner, Loaded(kName), kWebAddress, kInnerBanner, GoingIdle("m0rvik", "owns")});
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

// The greetz box waits for the user. Chosen while start idle's lines go out,
// it comes once they are out; what comes after it, typed ahead or not, runs
// while it is up.
TEST_F(MainWindow, GreetzTypedAheadComesAfterTheLinesBeforeIt) {
  SignOnWithRoom();
  StartProgram();
  Expect({kOuterBanner, Loaded(kName), kWebAddress});
  program_->Held([&] {
    program_->Command(IDM_START);
    program_->Command(IDM_GREETZ);
    program_->Tick();
  });
  HWND box = FindMessageBox(*program_);
  ASSERT_NE(box, nullptr);
  Expect({kInnerBanner, GoingIdle("m0rvik", "owns"), Away("m0rvik", "1"), Reason("owns")});
  program_->Tick();
  Expect({Away("m0rvik", "2"), Reason("owns")});
  EXPECT_TRUE(IsWindowVisible(box));
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));
}

// The minute timer's own ticks, a real minute apart.
class RealMinute : public MainWindow {};

// Start and stop idle typed ahead together leave the timer off: a real
// minute passes without an away line. A second program, started idle only
// after the first was stopped, shows that the same minute brings one.
TEST_F(RealMinute, StartAndStopTypedAheadLeaveTheTimerOff) {
  SignOnWithRoom();
  StartProgram();
  Expect({kOuterBanner, Loaded(kName), kWebAddress});
  program_->Held([&] {
    program_->Command(IDM_START);
    program_->Command(IDM_STOP);
  });
  Expect({kInnerBanner, GoingIdle("m0rvik", "owns"), kInnerBanner, Stopped("m0rvik", "owns")});

  Program control;
  ASSERT_NE(control.Window(), nullptr);
  Expect({kOuterBanner, Loaded(kName), kWebAddress});
  SetTextOf(control.Control(IDC_TEXT1), "control");
  control.Command(IDM_START);
  Expect({kInnerBanner, GoingIdle("control", "owns")});
  // A timer left on in the first program was set before the control's, so
  // its minute would have ended first.
  expected_.insert(expected_.end(), {Away("control", "1"), Reason("owns")});
  ASSERT_TRUE(WaitFor([&] { return ChatTexts(standIn_).size() >= expected_.size(); }, 60000 + kWaitMs));
  EXPECT_EQ(ChatTexts(standIn_), expected_);
  EXPECT_EQ(program_->Count(), 0);
}

}  // namespace
