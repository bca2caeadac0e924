#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "services/mail_listing.h"
#include "sim/standin.h"
#include "tests/support/mail_windows.h"
#include "tests/support/waiting.h"
#include "util/wait.h"

namespace {

class MailListing : public ::testing::Test {
 protected:
  TestDeadline deadline{60000};
  sim::StandIn client;
};

struct Routine {
  const char* name;
  void (*list)(HWND);
  int page;  // 0: saved mail
};
const Routine kRoutines[] = {{"MailboxListPage1", MailboxListPage1, 1},
                             {"MailboxListPage2", MailboxListPage2, 2},
                             {"MailboxListPage3", MailboxListPage3, 3},
                             {"SavedMailList", SavedMailList, 0}};

// Each page holds the three items under its own letters, so a routine that
// read another page would show it.
std::vector<std::string> ItemsOf(int page) {
  const std::string p = std::to_string(page);
  return {"a\tb\tc" + p, "d\te\tf" + p, "g" + p};
}

TEST_F(MailListing, AddsFieldThreeOfEveryItemAfterTheOldItems) {
  client.OpenMailbox({ItemsOf(1), ItemsOf(2), ItemsOf(3)});
  client.OpenSavedMail(ItemsOf(0));
  for (const Routine& r : kRoutines) {
    SCOPED_TRACE(r.name);
    OwnListBox own;
    own.Add("old 1");
    own.Add("old 2");
    r.list(own.get());
    const std::string p = std::to_string(r.page);
    // The NUL that the mailbox pages hand on ends each item where field 3 ends.
    EXPECT_EQ(own.Items(), (std::vector<std::string>{"old 1", "old 2", "c" + p, "f" + p, "g" + p}));
  }
}

// TABs after the second stay in field 3, and an item with one TAB goes whole.
TEST_F(MailListing, FieldThreeKeepsLaterTabs) {
  client.OpenSavedMail({"a\tb\tc\td\te", "one\ttab"});
  OwnListBox own;
  SavedMailList(own.get());
  EXPECT_EQ(own.Items(), (std::vector<std::string>{"c\td\te", "one\ttab"}));
}

// Whether a routine let the test thread's queue run: a WM_APP posted to a
// window of the test thread before the call is handled only by a yield.
bool Yielded(const std::function<void()>& call) {
  OwnWindow own("own");
  PostMessageA(own.get(), WM_APP, 0, 0);
  call();
  bool handled = !own.Seen().empty();
  MSG msg;
  while (PeekMessageA(&msg, own.get(), WM_APP, WM_APP, PM_REMOVE)) {
  }
  return handled;
}

// An empty list: nothing is added and only page 1 yields, once, for it
// yields as soon as the mailbox is found.
TEST_F(MailListing, EmptyListAddsNothingAndOnlyPageOneYields) {
  client.OpenMailbox({{}, {}, {}});
  client.OpenSavedMail({});
  for (const Routine& r : kRoutines) {
    SCOPED_TRACE(r.name);
    OwnListBox own;
    EXPECT_EQ(Yielded([&] { r.list(own.get()); }), r.page == 1);
    EXPECT_TRUE(own.Items().empty());
  }
}

TEST_F(MailListing, WithoutTheWindowNothingIsAddedAndNothingYields) {
  for (const Routine& r : kRoutines) {
    SCOPED_TRACE(r.name);
    // The other kind of window is open, with items.
    if (r.page)
      client.OpenSavedMail(ItemsOf(0));
    else
      client.OpenMailbox({ItemsOf(1)});
    OwnListBox own;
    own.Add("old");
    client.ClearJournal();
    EXPECT_FALSE(Yielded([&] { r.list(own.get()); }));
    EXPECT_EQ(own.Items(), std::vector<std::string>{"old"});
    EXPECT_TRUE(client.Journal().empty());
    client.CloseAll();
  }
}

TEST_F(MailListing, EveryWalkYieldsBeforeItsItems) {
  client.OpenMailbox({ItemsOf(1), ItemsOf(2), ItemsOf(3)});
  client.OpenSavedMail(ItemsOf(0));
  for (const Routine& r : kRoutines) {
    SCOPED_TRACE(r.name);
    OwnListBox own;
    EXPECT_TRUE(Yielded([&] { r.list(own.get()); }));
  }
}

// Waits until the clock's fraction of a second lies in [from, to).
void AwaitClockFraction(double from, double to) {
  for (;;) {
    double t = ClockSeconds();
    double fraction = t - static_cast<double>(static_cast<long long>(t));
    if (fraction >= from && fraction < to) return;
    Sleep(1);
  }
}

// WaitSeconds(0) started past the half second lasts until the next whole
// second: page 1 closes a walk of one item so, and an empty list skips it.
TEST_F(MailListing, PageOneClosesAWalkWithWaitSecondsZeroButNotAnEmptyOne) {
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "empty list" : "one item");
    client.OpenMailbox({empty ? std::vector<std::string>{} : std::vector<std::string>{"a\tb\tc"}});
    OwnListBox own;
    AwaitClockFraction(0.55, 0.6);
    double start = ClockSeconds();
    MailboxListPage1(own.get());
    double took = ClockSeconds() - start;
    if (empty)
      EXPECT_LT(took, 0.2);
    else
      EXPECT_GT(took, 0.3);
    client.CloseAll();
  }
}

// A list box that can take no more answers each addition with an error: the
// walk goes on to its end all the same.
TEST_F(MailListing, AListBoxThatRefusesItemsEndsNoWalk) {
  client.OpenMailbox({ItemsOf(1), ItemsOf(2), ItemsOf(3)});
  client.OpenSavedMail(ItemsOf(0));
  for (const Routine& r : kRoutines) {
    SCOPED_TRACE(r.name);
    OwnListBox own;
    DestroyWindow(own.get());  // every message to it now fails
    client.ClearJournal();
    r.list(own.get());
    // Every item was fetched: three lengths asked.
    int lengths = 0;
    for (const auto& e : client.Journal()) lengths += e.message == LB_GETTEXTLEN;
    EXPECT_EQ(lengths, 3);
  }
}

}  // namespace
