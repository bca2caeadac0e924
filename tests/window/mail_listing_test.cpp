#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "services/mail_listing.h"
#include "sim/standin.h"
#include "tests/support/mail_client.h"
#include "tests/support/mail_windows.h"
#include "tests/support/sequence.h"
#include "tests/support/yields.h"
#include "util/wait.h"

namespace {

class MailListing : public ::testing::Test {
 protected:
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
  return {"a\tb\tc \xe9" + p, "d\t\x80\tf\t\x80" + p, "g" + p};
}

using MailListingEitherProcess = EachClientProcess;
INSTANTIATE_CLIENT_PROCESSES(MailListingEitherProcess);

TEST_P(MailListingEitherProcess, AddsFieldThreeOfEveryItemAfterTheOldItems) {
  MailClient client(GetParam(), {ItemsOf(1), ItemsOf(2), ItemsOf(3)}, ItemsOf(0));
  for (const Routine& r : kRoutines) {
    SCOPED_TRACE(r.name);
    OwnListBox own;
    own.Add("old 1");
    own.Add("old 2");
    r.list(own.get());
    const std::string p = std::to_string(r.page);
    // The NUL that the mailbox pages hand on ends each item where field 3 ends.
    EXPECT_EQ(own.Items(), (std::vector<std::string>{"old 1", "old 2", "c \xe9" + p, "f\t\x80" + p, "g" + p}));
  }
}

// The count is asked once, before the walk; then each item's length and text.
TEST_F(MailListing, EachWalkCountsOnceThenFetchesEveryItemInOrder) {
  HWND mailbox = client.OpenMailbox({ItemsOf(1), ItemsOf(2), ItemsOf(3)});
  HWND saved = client.OpenSavedMail(ItemsOf(0));
  std::vector<ExpectedMessage> walk = {{LB_GETCOUNT, 0, 0, false, ""}};
  for (WPARAM i = 0; i < 3; ++i)
    walk.insert(walk.end(), {{LB_GETTEXTLEN, i, 0, false, ""}, {LB_GETTEXT, i, 0, false, ""}});
  for (const Routine& r : kRoutines) {
    SCOPED_TRACE(r.name);
    OwnListBox own;
    client.ClearJournal();
    r.list(own.get());
    EXPECT_TRUE(SameSequence(client.Journal(), walk));
    EXPECT_TRUE(SameSequence(EntriesFor(client.Journal(), MailTree(r.page ? mailbox : saved, r.page)), walk));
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
// second, yielding all the while: page 1 closes a walk of one item so, and
// an empty list skips it, yielding only once, when the mailbox is found.
TEST_F(MailListing, PageOneClosesAWalkWithWaitSecondsZeroButNotAnEmptyOne) {
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "empty list" : "one item");
    client.OpenMailbox({empty ? std::vector<std::string>{} : std::vector<std::string>{"a\tb\tc"}});
    OwnListBox own;
    AwaitClockFraction(0.55, 0.6);
    double start = ClockSeconds();
    int yields = 0;
    {
      YieldWatch watch;
      MailboxListPage1(own.get());
      yields = watch.count();
    }
    double took = ClockSeconds() - start;
    if (empty)
      EXPECT_EQ(yields, 1);
    else
      EXPECT_GT(took, 0.3);
    client.CloseAll();
  }
}

// A list box of the program's own whose additions are watched: each one
// that it takes posts a note to it, which runs at the thread's next yield;
// or one that can take no more and answers every addition with an error.
class WatchedListBox {
 public:
  enum Kind { Takes, Refuses };
  WatchedListBox(Kind kind, std::function<void()> onNote) : kind_(kind), onNote_(std::move(onNote)) {
    SetWindowLongPtrA(box_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    base_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(box_.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
  }
  ~WatchedListBox() {
    // Notes still queued are dropped with the box.
    MSG msg;
    while (PeekMessageA(&msg, box_.get(), WM_APP, WM_APP, PM_REMOVE)) {
    }
    SetWindowLongPtrA(box_.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(base_));
  }
  WatchedListBox(const WatchedListBox&) = delete;
  WatchedListBox& operator=(const WatchedListBox&) = delete;
  HWND get() const { return box_.get(); }

 private:
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<WatchedListBox*>(GetWindowLongPtrA(h, GWLP_USERDATA));
    if (m == WM_APP) {
      if (self->onNote_) self->onNote_();
      return 0;
    }
    if (m == LB_ADDSTRING && self->kind_ == Refuses) return LB_ERRSPACE;
    LRESULT answer = CallWindowProcA(self->base_, h, m, w, l);
    if (m == LB_ADDSTRING) PostMessageA(h, WM_APP, 0, 0);
    return answer;
  }
  OwnListBox box_;
  Kind kind_;
  std::function<void()> onNote_;
  WNDPROC base_ = nullptr;
};

// Page 1 yields after each item it adds, so each addition's note runs
// before the next text is fetched and the last one before the routine
// returns; the others yield only before an item, and the last addition's
// note is still waiting when they return. The walk starts early in a
// second, where page 1's closing WaitSeconds(0) returns without a yield.
TEST_F(MailListing, OnlyPageOneYieldsAfterEachItem) {
  client.OpenMailbox({ItemsOf(1), ItemsOf(2), ItemsOf(3)});
  client.OpenSavedMail(ItemsOf(0));
  for (const Routine& r : kRoutines) {
    SCOPED_TRACE(r.name);
    std::vector<size_t> fetchedAtNotes;
    WatchedListBox own(WatchedListBox::Takes,
                       [&] { fetchedAtNotes.push_back(ParamsOf(client.Journal(), LB_GETTEXT).size()); });
    client.ClearJournal();
    AwaitClockFraction(0.05, 0.3);
    r.list(own.get());
    const std::vector<size_t> expected = r.page == 1 ? std::vector<size_t>{1, 2, 3} : std::vector<size_t>{1, 2};
    EXPECT_EQ(fetchedAtNotes, expected);
  }
}

// A list box that can take no more answers each addition with an error (a
// window that has gone answers 0): the walk goes on to its end all the same.
TEST_F(MailListing, AListBoxThatRefusesItemsEndsNoWalk) {
  client.OpenMailbox({ItemsOf(1), ItemsOf(2), ItemsOf(3)});
  client.OpenSavedMail(ItemsOf(0));
  for (bool gone : {false, true}) {
    for (const Routine& r : kRoutines) {
      SCOPED_TRACE(std::string(r.name) + (gone ? ", list box gone" : ", list box full"));
      WatchedListBox own(WatchedListBox::Refuses, nullptr);
      if (gone) DestroyWindow(own.get());
      client.ClearJournal();
      r.list(own.get());
      // Every item was fetched: three lengths asked.
      EXPECT_EQ(ParamsOf(client.Journal(), LB_GETTEXTLEN), (std::vector<WPARAM>{0, 1, 2}));
    }
  }
}

}  // namespace
