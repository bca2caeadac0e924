// IMSend beside windows of the user's: the message goes out once, to its own
// recipient, from the window its locator brought; the routine ends when that
// window goes, or once it has answered a box that its send brought; what the
// user had open stays as it was.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "aol/im.h"
#include "aol/walk.h"
#include "tests/support/im_client.h"
#include "tests/support/waiting.h"

namespace {

constexpr char kQuestion[] = "Save changes to your Address Book?";

using IMSendBeside = EachIMRun;
INSTANTIATE_IM_RUNS(IMSendBeside);

TEST_P(IMSendBeside, SendsOnceFromItsOwnWindowAndLeavesTheUsersAlone) {
  // The client closes the routine's window, and a moment later asks about
  // something else.
  IMScene userWindow;
  userWindow.userIM = "Ann";
  userWindow.question = kQuestion;
  userWindow.questionDelay = 3000;
  // The client answers the send with a box of its own.
  IMScene userBox;
  userBox.userBox = kQuestion;
  userBox.userBoxYesNo = true;
  userBox.answerBox = true;
  const struct {
    const char* name;
    IMScene scene;
    std::vector<std::string> answers;
  } rows[] = {
      {"the user's own window open", userWindow, {}},
      {"a box of the user's already up", userBox, {"OK"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    IMClient client(GetParam(), row.scene);
    std::wstring to = L"Bob", message = L"on my way";
    IMSend(to, message);
    HWND question = nullptr;
    if (!row.scene.question.empty()) {
      EXPECT_TRUE(WaitFor([&] {
        question = IMClient::QuestionUp(client.userBox);
        return question || !IsAOLChildOpen(client.userIM);
      }));
    }
    client.Settle();
    EXPECT_TRUE(WaitFor([&] { return !client.IMs().empty() && client.Answers().size() >= row.answers.size(); }));
    EXPECT_EQ(client.IMs(), std::vector<std::string>{"Bob: on my way"});
    EXPECT_EQ(client.Answers(), row.answers);
    EXPECT_TRUE(client.UserWindowsIntact());
    if (question) {
      EXPECT_TRUE(IMClient::IsBoxUp(question)) << "the client's later question was answered";
    }
    EXPECT_EQ(IMClient::IMWindows(), client.userIM ? std::vector<HWND>{client.userIM} : std::vector<HWND>{})
        << "its own window was left open";
  }
}

}  // namespace
