#pragma once
// A client for the tests of the mail routines that must leave the user's
// windows alone: set up alike on a thread of the test's own process or as
// standin.exe, a process of its own as a real client is, and building its
// windows whole or control by control. The user's windows (a draft, an
// "Error" window an earlier mail left, a box of the client's) are opened
// last, before the routine runs, and are read back by their handles; what
// reached the client is read from its records or from what it printed.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "aol/finders.h"
#include "aol/new_windows.h"
#include "aol/walk.h"
#include "sim/standin.h"
#include "sim/standin_process.h"
#include "tests/support/build_modes.h"
#include "tests/support/mail_client.h"
#include "tests/support/waiting.h"

// A window the user has open. text: the Error window's view, the box's
// text, the opened mail's subject. A Write Mail window is a draft, half
// written: an address and a first line typed in.
struct UserWindow {
  enum Kind { WriteMail, OpenedMail, Error, Box, Question } kind;
  std::string text;
};

// A row of a table: which window the user has open.
struct UserWindowRow {
  const char* label;
  UserWindow window;
};

// How the client answers the mail routines.
struct MailClientSettings {
  std::vector<std::string> knownNames;  // none: every name exists
  DWORD writeMailDelay = 0;
  DWORD mailErrorDelay = 0;
  int composeBusyClicks = 0;
};

struct SceneParam {
  BuildMode mode;
  ClientProcess where;
};

inline void PrintTo(const SceneParam& p, std::ostream* out) { *out << p.mode.name << "_" << NameOf(p.where); }

// A test run with windows built whole and control by control, and with the
// client in this process and as its own.
class EachBuildModeAndProcess : public ::testing::TestWithParam<SceneParam> {};

inline std::vector<SceneParam> AllSceneParams() {
  std::vector<SceneParam> params;
  for (const BuildMode& mode : kBuildModes)
    for (ClientProcess where : {ClientProcess::Same, ClientProcess::Own}) params.push_back({mode, where});
  return params;
}

#define INSTANTIATE_BUILD_MODES_AND_PROCESSES(Suite)                                               \
  INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::ValuesIn(AllSceneParams()),                         \
                           [](const ::testing::TestParamInfo<SceneParam>& info) {                  \
                             return std::string(info.param.mode.name) + "_" + NameOf(info.param.where); \
                           })

// The text a window answers to WM_GETTEXT, which crosses processes.
inline std::string SentText(HWND window) {
  std::string text(static_cast<size_t>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
  text.resize(static_cast<size_t>(SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]))));
  return text;
}

inline BOOL CALLBACK AddSentText(HWND child, LPARAM texts) {
  reinterpret_cast<std::vector<std::string>*>(texts)->push_back(SentText(child));
  return TRUE;
}

// What a window shows: its caption and the text of every control in it.
inline std::vector<std::string> TextsOf(HWND window) {
  std::vector<std::string> texts = {SentText(window)};
  EnumChildWindows(window, AddSentText, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

// The first of the client's windows with the caption other than except.
inline HWND OtherAOLChild(const char* caption, HWND except) {
  HWND mdi = FindAOLMdiClient();
  HWND w = FindWindowExA(mdi, nullptr, "AOL Child", caption);
  return w && w == except ? FindWindowExA(mdi, w, "AOL Child", caption) : w;
}

// Waits for the mail that a routine sent (or had kept back) to show among
// mails, and checks that it is the one mail there and goes where it should.
inline ::testing::AssertionResult OneMail(const std::function<std::vector<sim::Mail>()>& mails,
                                          const std::string& to, const std::string& subject, const std::string& body) {
  WaitFor([&] { return !mails().empty(); });
  const std::vector<sim::Mail> got = mails();
  if (got.size() != 1) return ::testing::AssertionFailure() << got.size() << " mails";
  if (got[0].to != to || got[0].subject != subject || got[0].body != body)
    return ::testing::AssertionFailure() << "to=" << got[0].to << " subject=" << got[0].subject
                                         << " body=" << got[0].body;
  return ::testing::AssertionSuccess();
}

class MailScene {
 public:
  MailScene(const SceneParam& param, const MailClientSettings& settings, const std::vector<UserWindow>& windows) {
    for (const UserWindow& w : windows) kinds_.push_back(w.kind);
    if (param.where == ClientProcess::Same) {
      thread_ = std::make_unique<sim::StandIn>();
      sim::StandIn& client = *thread_;
      client.SetBuildPause(param.mode.pause);
      client.SetWriteMailDelay(settings.writeMailDelay);
      client.SetMailErrorDelay(settings.mailErrorDelay);
      client.SetComposeBusyClicks(settings.composeBusyClicks);
      if (!settings.knownNames.empty()) client.SetKnownScreenNames(settings.knownNames);
      client.SignOn("Tester");
      for (const UserWindow& w : windows) windows_.push_back(OpenIn(client, w));
    } else {
      std::vector<std::string> arguments = {"--screen-name", "Tester", "--no-room", "--build-pause",
                                            std::to_string(param.mode.pause), "--write-mail-delay",
                                            std::to_string(settings.writeMailDelay), "--mail-error-delay",
                                            std::to_string(settings.mailErrorDelay), "--compose-busy-clicks",
                                            std::to_string(settings.composeBusyClicks)};
      for (const std::string& name : settings.knownNames) arguments.insert(arguments.end(), {"--known-name", name});
      for (const UserWindow& w : windows) Append(arguments, w);
      process_ = std::make_unique<sim::StandInProcess>(arguments);
      EXPECT_TRUE(process_->Running());
      for (const std::string& line : Printed("[opened] "))
        windows_.push_back(reinterpret_cast<HWND>(static_cast<uintptr_t>(std::stoull(line))));
    }
    EXPECT_EQ(windows_.size(), windows.size());
    for (size_t i = 0; i < windows.size() && i < windows_.size(); ++i) {
      EXPECT_TRUE(WaitFor([&] { return Whole(windows[i].kind, windows_[i]); })) << "user window " << i;
      if (windows[i].kind != UserWindow::WriteMail) continue;
      SendMessageA(sim::StandIn::Child(windows_[i], "_AOL_Edit"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Kay Vo"));
      SendMessageA(sim::StandIn::Child(windows_[i], "RICHCNTL"), WM_SETTEXT, 0,
                   reinterpret_cast<LPARAM>("Dear Kay, about"));
    }
  }

  // The i-th of the user's windows, in the order given.
  HWND Window(size_t i) const { return i < windows_.size() ? windows_[i] : nullptr; }
  // Whether it is still open: a box still up, a window still among the client's.
  bool StillOpen(size_t i) const {
    const bool box = kinds_[i] == UserWindow::Box || kinds_[i] == UserWindow::Question;
    return box ? IsTopLevelUp(Window(i)) : IsAOLChildOpen(Window(i));
  }

  // The mails the client sent, and those it kept back for a recipient that
  // does not exist (copy-to is not compared).
  std::vector<sim::Mail> Mails() const { return thread_ ? thread_->Mails() : PrintedMails("[mail] "); }
  std::vector<sim::Mail> RefusedMails() const {
    return thread_ ? thread_->RefusedMails() : PrintedMails("[refused] ");
  }
  // The captions of the message-box buttons pressed, in order.
  std::vector<std::string> Answers() const { return thread_ ? thread_->MessageBoxAnswers() : Printed("[answer] "); }

 private:
  static HWND OpenIn(sim::StandIn& client, const UserWindow& w) {
    switch (w.kind) {
      case UserWindow::WriteMail: return client.OpenWriteMail();
      case UserWindow::OpenedMail: return client.OpenMail(w.text, "The original text.");
      case UserWindow::Error: return client.OpenErrorWindow(w.text);
      case UserWindow::Box: return client.ShowMessageBox(w.text);
      case UserWindow::Question: return client.ShowMessageBox(w.text, true);
    }
    return nullptr;
  }

  static void Append(std::vector<std::string>& arguments, const UserWindow& w) {
    switch (w.kind) {
      case UserWindow::WriteMail: arguments.push_back("--write-mail"); return;
      case UserWindow::OpenedMail: arguments.insert(arguments.end(), {"--open-mail", w.text}); return;
      case UserWindow::Error: arguments.insert(arguments.end(), {"--error-window", w.text}); return;
      case UserWindow::Box: arguments.insert(arguments.end(), {"--message-box", w.text}); return;
      case UserWindow::Question: arguments.insert(arguments.end(), {"--question-box", w.text}); return;
    }
  }

  // Built to its last control (and the Error window's text in its view).
  static bool Whole(UserWindow::Kind kind, HWND w) {
    switch (kind) {
      case UserWindow::WriteMail: return FindNthChildStrict(w, "_AOL_Icon", 14) != nullptr;
      case UserWindow::OpenedMail: return FindNthChildStrict(w, "_AOL_Icon", 8) != nullptr;
      case UserWindow::Error: return !SentText(FindWindowExA(w, nullptr, "_AOL_View", nullptr)).empty();
      case UserWindow::Box: return AOLMessageBoxButton(w, "OK") != nullptr;
      case UserWindow::Question: return AOLMessageBoxButton(w, "&No") != nullptr;
    }
    return false;
  }

  // What follows prefix on each line printed with it. The client prints its
  // texts in UTF-8; these tests keep to ASCII.
  std::vector<std::string> Printed(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : process_->Lines())
      if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line.substr(prefix.size()));
    return out;
  }

  // "to=... subject=... body=...", as the client prints a mail.
  std::vector<sim::Mail> PrintedMails(const std::string& prefix) const {
    std::vector<sim::Mail> mails;
    for (const std::string& line : Printed(prefix)) {
      const size_t subject = line.find(" subject="), body = line.find(" body=", subject);
      if (line.compare(0, 3, "to=") != 0 || subject == std::string::npos || body == std::string::npos) {
        ADD_FAILURE() << "not a mail: " << line;
        continue;
      }
      mails.push_back({line.substr(3, subject - 3), "", line.substr(subject + 9, body - subject - 9), line.substr(body + 6)});
    }
    return mails;
  }

  std::unique_ptr<sim::StandIn> thread_;
  std::unique_ptr<sim::StandInProcess> process_;
  std::vector<HWND> windows_;
  std::vector<UserWindow::Kind> kinds_;
};
