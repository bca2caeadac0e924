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

const std::string kRecipient = "m0rvik@quorline.example";

class MailMe : public ::testing::Test {
 protected:
  void StartProgram() {
    program_ = std::make_unique<Program>();
    ASSERT_NE(program_->Window(), nullptr);
  }
  void StartSignedOn() {
    standIn_.SignOn("TestUser");
    standIn_.OpenChatRoom();
    StartProgram();
    Expect({kOuterBanner, Loaded("TestUser"), kWebAddress});
  }
  void Expect(const std::vector<std::string>& more) {
    expected_.insert(expected_.end(), more.begin(), more.end());
    EXPECT_EQ(WaitForChatTexts(standIn_, expected_.size()), expected_);
  }
  // misc > mail me: the mail-me window shows and the main window hides.
  HWND OpenMailMe() {
    program_->Command(IDM_MAIL);
    HWND mailme = nullptr;
    EXPECT_TRUE(WaitFor([&] {
      mailme = program_->FindWindowOf("QuorlineMailMe");
      return mailme && IsWindowVisible(mailme) && !IsWindowVisible(program_->Window());
    }));
    return mailme;
  }
  void Send(HWND mailme) const { PostMessageA(mailme, WM_COMMAND, MAKEWPARAM(IDC_MAILME_SEND, BN_CLICKED), 0); }
  bool MainBackMailMeGone(HWND mailme) const {
    return WaitFor([&] { return IsWindowVisible(program_->Window()) && !IsWindowVisible(mailme); });
  }
  size_t WaitForMails(size_t count) const {
    WaitFor([&] { return standIn_.Mails().size() >= count; });
    return standIn_.Mails().size();
  }
  void ExpectMail(size_t index, const std::string& body) const {
    ASSERT_GT(standIn_.Mails().size(), index);
    sim::Mail mail = standIn_.Mails()[index];
    EXPECT_EQ(mail.to, kRecipient);
    EXPECT_EQ(mail.subject, "program mail");
    EXPECT_EQ(mail.body, body);
  }

  sim::StandIn standIn_;
  std::unique_ptr<Program> program_;
  std::vector<std::string> expected_;
};

TEST_F(MailMe, SendMailsTheTextThenTheMainWindowComesBack) {
  StartSignedOn();
  HWND mailme = OpenMailMe();
  ASSERT_NE(mailme, nullptr);
  EXPECT_TRUE(GetWindowLongA(mailme, GWL_EXSTYLE) & WS_EX_TOPMOST);
  Send(mailme);
  ASSERT_EQ(WaitForMails(1), 1u);
  ExpectMail(0, "what to say");
  EXPECT_TRUE(MainBackMailMeGone(mailme));

  // Later: the same window again with its text, and a second mail.
  EXPECT_EQ(OpenMailMe(), mailme);
  EXPECT_EQ(TextOf(GetDlgItem(mailme, IDC_MAILME_TEXT1)), "what to say");
  SetTextOf(GetDlgItem(mailme, IDC_MAILME_TEXT1), "");
  Send(mailme);
  ASSERT_EQ(WaitForMails(2), 2u);
  ExpectMail(1, "");
  EXPECT_TRUE(MainBackMailMeGone(mailme));
  // Mail goes by no chat line.
  EXPECT_EQ(ChatTexts(standIn_), expected_);
}

TEST_F(MailMe, AMessageOutsideTheCodePageArrivesWithTheDefaultCharacter) {
  StartSignedOn();
  HWND mailme = OpenMailMe();
  ASSERT_NE(mailme, nullptr);
  std::wstring text = L"h\u00e9 \u0416 \u20ac";
  SendMessageW(GetDlgItem(mailme, IDC_MAILME_TEXT1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  Send(mailme);
  ASSERT_EQ(WaitForMails(1), 1u);
  ExpectMail(0, "h\xe9 ? \x80");
}

TEST_F(MailMe, IdlingGoesOnWhileTheMailMeWindowIsOpen) {
  StartSignedOn();
  program_->Command(IDM_START);
  Expect({kInnerBanner, GoingIdle("m0rvik", "owns")});
  HWND mailme = OpenMailMe();
  ASSERT_NE(mailme, nullptr);
  program_->Tick();
  Expect({Away("m0rvik", "1"), Reason("owns")});
}

// While the mail waits for a Write Mail window that opens late, a minute
// tick still posts its lines. The client's toolbar opens none here: the
// window comes only once the tick's lines are in, however slow the machine.
TEST_F(MailMe, TicksPostWhileTheMailWaits) {
  StartSignedOn();
  standIn_.SetWriteMailDelay(INFINITE);
  program_->Command(IDM_START);
  Expect({kInnerBanner, GoingIdle("m0rvik", "owns")});
  HWND mailme = OpenMailMe();
  ASSERT_NE(mailme, nullptr);
  Send(mailme);
  program_->Tick();
  Expect({Away("m0rvik", "1"), Reason("owns")});
  EXPECT_TRUE(standIn_.Mails().empty());
  standIn_.OpenWriteMail();
  ASSERT_EQ(WaitForMails(1), 1u);
  ExpectMail(0, "what to say");
  EXPECT_TRUE(MainBackMailMeGone(mailme));
}

// Send chosen while stop idle's lines go out waits its turn: the stop is
// done before the mail waits for its window. Meanwhile a tick finds the
// timer off and start idle runs at once.
TEST_F(MailMe, SendTypedAheadBehindStopLetsTheStopFinish) {
  StartSignedOn();
  standIn_.SetWriteMailDelay(INFINITE);
  program_->Command(IDM_START);
  Expect({kInnerBanner, GoingIdle("m0rvik", "owns")});
  HWND mailme = OpenMailMe();
  ASSERT_NE(mailme, nullptr);
  program_->Held([&] {
    program_->Command(IDM_STOP);
    Send(mailme);
  });
  Expect({kInnerBanner, Stopped("m0rvik", "owns")});
  program_->Tick();
  program_->Command(IDM_START);
  Expect({kInnerBanner, GoingIdle("m0rvik", "owns")});
  EXPECT_TRUE(standIn_.Mails().empty());
  standIn_.OpenWriteMail();
  ASSERT_EQ(WaitForMails(1), 1u);
  EXPECT_TRUE(MainBackMailMeGone(mailme));
}

// While a mail waits for its window the user may close the mail-me window
// and open it again for another message: when the first mail goes, the
// window stays for that message.
TEST_F(MailMe, AMailThatGoesLateLeavesTheWindowOpenedSince) {
  StartSignedOn();
  standIn_.SetWriteMailDelay(INFINITE);
  HWND mailme = OpenMailMe();
  ASSERT_NE(mailme, nullptr);
  Send(mailme);
  program_->CloseBox(mailme);
  ASSERT_TRUE(MainBackMailMeGone(mailme));
  ASSERT_EQ(OpenMailMe(), mailme);
  standIn_.OpenWriteMail();
  ASSERT_EQ(WaitForMails(1), 1u);
  ExpectMail(0, "what to say");
  // Taken once the mail's handler is done.
  program_->Command(IDM_STOP);
  Expect({kInnerBanner, Stopped("m0rvik", "owns")});
  EXPECT_TRUE(IsWindowVisible(mailme));
  EXPECT_FALSE(IsWindowVisible(program_->Window()));
}

// Closing the mail-me window gives the screen back to the main window, and
// mail me works again afterwards.
TEST_F(MailMe, CloseBoxBringsTheMainWindowBack) {
  StartSignedOn();
  HWND mailme = OpenMailMe();
  ASSERT_NE(mailme, nullptr);
  SetTextOf(GetDlgItem(mailme, IDC_MAILME_TEXT1), "later");
  program_->CloseBox(mailme);
  EXPECT_TRUE(MainBackMailMeGone(mailme));
  EXPECT_TRUE(program_->Running());

  HWND again = OpenMailMe();
  ASSERT_NE(again, nullptr);
  Send(again);
  ASSERT_EQ(WaitForMails(1), 1u);
  ExpectMail(0, "later");
  EXPECT_TRUE(MainBackMailMeGone(again));
}

// Without a client the mail waits for ever; the program answers its menus
// and timer meanwhile, and the mail-me window stays usable.
TEST_F(MailMe, WithoutAClientTheWaitKeepsTheProgramAnswering) {
  StartProgram();
  HWND mailme = OpenMailMe();
  ASSERT_NE(mailme, nullptr);
  Send(mailme);
  program_->Command(IDM_START);
  ASSERT_TRUE(program_->TickUntilCountAbove(0));
  EXPECT_TRUE(IsWindowVisible(mailme));
  HWND box = GetDlgItem(mailme, IDC_MAILME_TEXT1);
  SetTextOf(box, "still here");
  EXPECT_EQ(TextOf(box), "still here");
  // A second Send starts a second wait inside the first; still answering.
  Send(mailme);
  ASSERT_TRUE(program_->TickUntilCountAbove(program_->Count()));
  EXPECT_TRUE(standIn_.Mails().empty());
}

}  // namespace
