#pragma once
// The stand-in set up for the instant-message routines: on a thread of the
// test's own process or as a process of its own, building its windows whole
// or control by control, and answering at once or late as a busy client
// does. Beside the routine's own windows stand the user's: a "Send Instant
// Message" holding a reply half written, a box of the client's already up.
// What reached the client reads the same way wherever it runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "aol/new_windows.h"
#include "aol/walk.h"
#include "sim/standin.h"
#include "sim/standin_process.h"
#include "tests/support/build_modes.h"
#include "tests/support/mail_client.h"
#include "tests/support/waiting.h"

struct IMRun {
  BuildMode build;
  ClientProcess where;
  bool late;  // the window opens, and the client answers its icons, this late: kLateMs
};

inline std::string NameOf(const IMRun& run) {
  return std::string(run.build.name) + "_" + NameOf(run.where) + (run.late ? "_Late" : "_AtOnce");
}
inline void PrintTo(const IMRun& run, std::ostream* out) { *out << NameOf(run); }

// What the client does and what of the user's is open before the routine runs.
struct IMScene {
  bool answerBox = false;      // the client answers a send with its box, else by closing the window
  std::string question;        // it also asks this ("&Yes", "&No") questionDelay ms after its answer
  DWORD questionDelay = 0;
  std::vector<std::string> online;
  std::string availabilityText;
  bool availabilityWithdrawn = false;  // the client takes its answer box back once it is read
  std::string userIM;          // the user's own "Send Instant Message" to this name
  std::string userBox;         // a box of the client's already up, its text
  bool userBoxYesNo = false;
};

class IMClient {
 public:
  static constexpr DWORD kLateMs = 400;
  static constexpr const char* kHalfWritten = "see you at eight, unless";

  IMClient(const IMRun& run, const IMScene& scene) {
    const DWORD late = run.late ? kLateMs : 0;
    if (run.where == ClientProcess::Same) {
      here_ = std::make_unique<sim::StandIn>();
      here_->SetBuildPause(run.build.pause);
      here_->SignOn("Tester");
      here_->OpenChatRoom();
      here_->SetIMDelay(late);
      here_->SetIMAnswerDelay(late);
      here_->SetIMAnswer(scene.answerBox ? sim::IMAnswer::MessageBox : sim::IMAnswer::Close);
      here_->SetIMQuestion(scene.question, scene.questionDelay);
      here_->SetIMOnline(scene.online);
      here_->SetIMAvailabilityText(scene.availabilityText);
      here_->SetIMAvailabilityWithdrawn(scene.availabilityWithdrawn);
      if (!scene.userIM.empty()) here_->OpenInstantMessage(scene.userIM);
      if (!scene.userBox.empty()) here_->ShowMessageBox(scene.userBox, scene.userBoxYesNo);
    } else {
      std::vector<std::string> arguments = {"--screen-name", "Tester", "--build-pause", std::to_string(run.build.pause),
                                            "--im-delay", std::to_string(late), "--im-answer-delay",
                                            std::to_string(late)};
      if (scene.answerBox) arguments.push_back("--im-answer-box");
      if (!scene.question.empty())
        arguments.insert(arguments.end(), {"--im-question", scene.question, "--im-question-delay",
                                           std::to_string(scene.questionDelay)});
      for (const std::string& name : scene.online) arguments.insert(arguments.end(), {"--im-online", name});
      if (!scene.availabilityText.empty())
        arguments.insert(arguments.end(), {"--im-availability-text", scene.availabilityText});
      if (scene.availabilityWithdrawn) arguments.push_back("--im-availability-withdrawn");
      if (!scene.userIM.empty()) arguments.insert(arguments.end(), {"--im-window", scene.userIM});
      if (!scene.userBox.empty())
        arguments.insert(arguments.end(), {scene.userBoxYesNo ? "--question-box" : "--message-box", scene.userBox});
      own_ = std::make_unique<sim::StandInProcess>(arguments);
      EXPECT_TRUE(own_->Running());
    }
    if (!scene.userIM.empty()) {
      EXPECT_TRUE(WaitFor([&] {
        userIM = FindWindowExA(FindAOLMdiClient(), nullptr, "AOL Child", "Send Instant Message");
        return sim::StandIn::Child(userIM, "_AOL_Icon", 10) != nullptr;
      })) << "the user's window is not there";
      SendMessageA(UserText(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kHalfWritten));
    }
    if (!scene.userBox.empty()) {
      EXPECT_TRUE(WaitFor([&] {
        userBox = FindWindowA("#32770", "America Online");
        return FindWindowExA(userBox, nullptr, "Button", scene.userBoxYesNo ? "&No" : "OK") != nullptr;
      })) << "the user's box is not there";
    }
    if (here_) here_->ClearJournal();
  }

  // The client on a thread of this process, for its journal; 0 as its own process.
  sim::StandIn* Here() const { return here_.get(); }

  // Every message posted to the client so far has been taken: one posted
  // after them to the same thread has come through.
  void Settle() {
    HWND edit = FindWindowExA(
        FindWindowExA(FindWindowExA(FindWindowExA(FindAOLFrame(), nullptr, "AOL Toolbar", nullptr), nullptr,
                                    "_AOL_Toolbar", nullptr),
                      nullptr, "_AOL_Combobox", nullptr),
        nullptr, "Edit", nullptr);
    const WPARAM mark = 4000 + ++settles_;
    PostMessageA(edit, EM_SETLIMITTEXT, mark, 0);
    EXPECT_TRUE(WaitFor([&] { return static_cast<WPARAM>(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0)) == mark; }));
  }

  // The instant messages that went out, "to: text", and the captions of the
  // message-box buttons pressed, in order.
  std::vector<std::string> IMs() const {
    if (here_) {
      std::vector<std::string> ims;
      for (const sim::InstantMessage& im : here_->InstantMessages()) ims.push_back(im.to + ": " + im.text);
      return ims;
    }
    return Printed("[im] to=");
  }
  std::vector<std::string> Answers() const { return here_ ? here_->MessageBoxAnswers() : Printed("[answer] "); }

  // The "Send Instant Message" windows open now.
  static std::vector<HWND> IMWindows() {
    std::vector<HWND> windows;
    HWND mdi = FindAOLMdiClient();
    for (HWND w = nullptr; (w = FindWindowExA(mdi, w, "AOL Child", "Send Instant Message"));) windows.push_back(w);
    return windows;
  }

  // The user's window and box as they were: open, the reply still half
  // written, the box up and not pressed.
  ::testing::AssertionResult UserWindowsIntact() const {
    if (userIM) {
      if (!IsAOLChildOpen(userIM)) return ::testing::AssertionFailure() << "the user's window was closed";
      char text[64] = {};
      SendMessageA(UserText(), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
      if (std::string(text) != kHalfWritten)
        return ::testing::AssertionFailure() << "the user's reply now reads \"" << text << "\"";
    }
    if (userBox && !IsBoxUp(userBox)) return ::testing::AssertionFailure() << "the user's box was pressed";
    return ::testing::AssertionSuccess();
  }

  // A question of the client's ("&Yes", "&No") up now, other than besides.
  static HWND QuestionUp(HWND besides) {
    for (HWND box = nullptr; (box = FindWindowExA(nullptr, box, "#32770", "America Online"));)
      if (box != besides && FindWindowExA(box, nullptr, "Button", "&No")) return box;
    return nullptr;
  }

  // Still up and not pressed: a pressed box of the client's loses its caption and hides.
  static bool IsBoxUp(HWND box) {
    char caption[32] = {};
    GetWindowTextA(box, caption, sizeof caption);
    return IsTopLevelUp(box) && std::string(caption) == "America Online";
  }

  HWND userIM = nullptr, userBox = nullptr;

 private:
  HWND UserText() const { return FindWindowExA(userIM, nullptr, "RICHCNTL", nullptr); }

  std::vector<std::string> Printed(const std::string& kind) const {
    std::vector<std::string> out;
    for (const std::string& line : own_->Lines())
      if (line.compare(0, kind.size(), kind) == 0) out.push_back(line.substr(kind.size()));
    return out;
  }

  std::unique_ptr<sim::StandIn> here_;
  std::unique_ptr<sim::StandInProcess> own_;
  int settles_ = 0;
};

// A test run in each build mode, with the client in this process and as its
// own, answering at once and late.
class EachIMRun : public ::testing::TestWithParam<IMRun> {};

inline std::vector<IMRun> AllIMRuns() {
  std::vector<IMRun> runs;
  for (const BuildMode& build : kBuildModes)
    for (ClientProcess where : {ClientProcess::Same, ClientProcess::Own})
      for (bool late : {false, true}) runs.push_back({build, where, late});
  return runs;
}

#define INSTANTIATE_IM_RUNS(Suite)                                                                      \
  INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::ValuesIn(AllIMRuns()),                                   \
                           [](const ::testing::TestParamInfo<IMRun>& info) { return NameOf(info.param); })
