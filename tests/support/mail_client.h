#pragma once
// The stand-in's mailbox and saved mail, set up either on a thread of the
// test's own process or in standin.exe, a process of its own as a real
// client is. Messages that carry text behave differently across processes,
// so the routines that read the mail lists must give the same results both
// ways.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "sim/standin.h"
#include "sim/standin_process.h"
#include "tests/support/mail_windows.h"
#include "util/codepage.h"

enum class ClientProcess { Same, Own };

inline const char* NameOf(ClientProcess where) { return where == ClientProcess::Same ? "SameProcess" : "OwnProcess"; }
inline void PrintTo(ClientProcess where, std::ostream* out) { *out << NameOf(where); }

class MailClient {
 public:
  // pages: the mailbox's tab pages (none: no mailbox); saved: the items of
  // "Incoming/Saved Mail" (none: the window is not open).
  MailClient(ClientProcess where, const std::vector<std::vector<std::string>>& pages,
             const std::vector<std::string>& saved = {}) {
    if (where == ClientProcess::Same) {
      thread_ = std::make_unique<sim::StandIn>();
      if (!pages.empty()) mailbox_ = thread_->OpenMailbox(pages);
      if (!saved.empty()) saved_ = thread_->OpenSavedMail(saved);
      return;
    }
    std::vector<std::string> arguments = {"--no-room"};
    for (const auto& page : pages) {
      arguments.push_back("--mailbox-page");
      for (const std::string& item : page) arguments.insert(arguments.end(), {"--mail", item});
    }
    for (const std::string& item : saved) arguments.insert(arguments.end(), {"--saved-mail", item});
    process_ = std::make_unique<sim::StandInProcess>(arguments);
    EXPECT_TRUE(process_->Running());
    HWND mdi = sim::StandIn::Child(FrameOf(process_->Id()), "MDIClient");
    mailbox_ = FindWindowExA(mdi, nullptr, "AOL Child", "Online Mailbox");
    saved_ = FindWindowExA(mdi, nullptr, "AOL Child", "Incoming/Saved Mail");
    EXPECT_EQ(mailbox_ != nullptr, !pages.empty());
    EXPECT_EQ(saved_ != nullptr, !saved.empty());
  }

  // The tree of mailbox page k (from 1), or of saved mail for page 0.
  HWND Tree(int page) const { return MailTree(page ? mailbox_ : saved_, page); }

  // The items a list holds now, as Windows-1252 bytes. Across processes they
  // are read in the wide form, which Wine answers right there.
  std::vector<std::string> Items(int page) const {
    HWND tree = Tree(page);
    if (thread_) return thread_->ListItems(tree);
    std::vector<std::string> items;
    for (LRESULT i = 0, count = SendMessageW(tree, LB_GETCOUNT, 0, 0); i < count; ++i) {
      std::wstring text(static_cast<size_t>(SendMessageW(tree, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
      text.resize(static_cast<size_t>(SendMessageW(tree, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
      items.push_back(ToAnsi(text));
    }
    return items;
  }

 private:
  static HWND FrameOf(DWORD process) {
    for (HWND frame = nullptr; (frame = FindWindowExA(nullptr, frame, "AOL Frame25", nullptr));) {
      DWORD owner = 0;
      GetWindowThreadProcessId(frame, &owner);
      if (owner == process) return frame;
    }
    return nullptr;
  }

  std::unique_ptr<sim::StandIn> thread_;
  std::unique_ptr<sim::StandInProcess> process_;
  HWND mailbox_ = nullptr, saved_ = nullptr;
};

// A test run once with the stand-in in this process and once with it as its own.
class EachClientProcess : public ::testing::TestWithParam<ClientProcess> {};

#define INSTANTIATE_CLIENT_PROCESSES(Suite)                                                       \
  INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::Values(ClientProcess::Same, ClientProcess::Own), \
                           [](const ::testing::TestParamInfo<ClientProcess>& info) {            \
                             return std::string(NameOf(info.param));                            \
                           })
