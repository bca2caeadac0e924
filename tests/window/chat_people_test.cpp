// The people list read out of the client's memory: the stand-in runs as its
// own process, as a real client does, so every read crosses into another
// process's memory.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "aol/chat_people.h"
#include "aol/walk.h"
#include "sim/standin_process.h"
#include "tests/support/handle_count.h"
#include "tests/support/waiting.h"
#include "util/codepage.h"

namespace {

using Strings = std::vector<std::string>;

// A client signed on as screenName with a room of people, and whatever more the options say.
Strings Client(const std::string& screenName, const Strings& people, const Strings& more = {}) {
  Strings arguments = {"--screen-name", screenName};
  for (const std::string& person : people) arguments.insert(arguments.end(), {"--person", person});
  if (people.empty()) arguments.insert(arguments.end(), {"--crowd", "0"});
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// A list box or combo box of the program's own.
class OwnBox {
 public:
  explicit OwnBox(const char* className, DWORD style = 0)
      : window_(CreateWindowExA(0, className, "", WS_POPUP | style, 0, 0, 200, 200, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr)),
        combo_(lstrcmpiA(className, "COMBOBOX") == 0) {}
  ~OwnBox() { DestroyWindow(window_); }
  OwnBox(const OwnBox&) = delete;
  OwnBox& operator=(const OwnBox&) = delete;
  HWND get() const { return window_; }
  void Add(const std::string& bytes) const {
    SendMessageA(window_, combo_ ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(bytes.c_str()));
  }
  // Every entry, as the exact bytes it holds.
  Strings Entries() const {
    Strings out;
    LRESULT count = SendMessageA(window_, combo_ ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      LRESULT n = SendMessageA(window_, combo_ ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
      std::string text(static_cast<size_t>(n) + 1, '\0');
      SendMessageA(window_, combo_ ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(i),
                   reinterpret_cast<LPARAM>(text.data()));
      text.resize(static_cast<size_t>(n));
      out.push_back(text);
    }
    return out;
  }
  std::string Text() const {
    char text[256] = {};
    GetWindowTextA(window_, text, sizeof text);
    return text;
  }

 private:
  HWND window_;
  bool combo_;
};

// The names as the reader hands them on, in Windows-1252 bytes.
Strings ReadNames() {
  Strings names;
  ChatPeopleRead([&](int, const std::wstring& name) {
    names.push_back(ToAnsi(name));
    return true;
  });
  return names;
}

Strings Names(bool includeSelf) {
  OwnBox list("LISTBOX");
  ChatPeopleToList(list.get(), includeSelf);
  return list.Entries();
}

TEST(ChatPeopleRead, EveryNameExactAndCutToSixteen) {
  sim::StandInProcess client(Client("Quorline Fan", {"Ann", "Fifteen chars 1", "Sixteen chars 16",
                                                     "Twenty characters 20", "Zo\xEB M\xFCller \x80\x9F"}));
  ASSERT_TRUE(client.Running());
  const Strings expected = {"Ann", "Fifteen chars 1", "Sixteen chars 16", "Twenty character", "Zo\xEB M\xFCller \x80\x9F"};
  EXPECT_EQ(ReadNames(), expected);
  EXPECT_EQ(Names(true), expected);
  std::vector<int> indices;
  ChatPeopleRead([&](int i, const std::wstring&) {
    indices.push_back(i);
    return i < 2;  // a step that answers false ends the pass
  });
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
}

// Item data that points nowhere, a member record that does, entries gone
// between the count and their reading, a client that quits halfway: each
// such entry gives the empty name, and the pass goes on.
TEST(ChatPeopleRead, UnreadableEntriesGiveTheEmptyName) {
  struct Case {
    const char* name;
    Strings options;
    Strings names;
  };
  const Case cases[] = {
      {"no people record, no member record",
       {"--no-people-record", "1", "--no-member-record", "2"},
       {"Ann", "", "", "Dee"}},
      {"two leave after the count", {"--leave-after-count", "2"}, {"Ann", "Bob", "", ""}},
      {"the client quits at the third", {"--quit-at-entry", "2"}, {"Ann", "Bob", "", ""}},
  };
  for (const Case& c : cases) {
    sim::StandInProcess client(Client("Quorline Fan", {"Ann", "Bob", "Cid", "Dee"}, c.options));
    ASSERT_TRUE(WaitFor([] { return FindChatRoomWindow() != nullptr; })) << c.name;
    EXPECT_EQ(ReadNames(), c.names) << c.name;
  }
}

TEST(ChatPeopleToList, LeavesOutTheUsersOwnEntryByExactName) {
  struct Case {
    const char* screenName;
    bool includeSelf;
    Strings names;
  };
  // The fourth entry cannot be read: its name is empty.
  const Case cases[] = {
      {"Quorline Fan", false, {"quorline fan", "Ann", ""}},
      {"Quorline Fan", true, {"Quorline Fan", "quorline fan", "Ann", ""}},
      {"", false, {"Quorline Fan", "quorline fan", "Ann"}},
      {"", true, {"Quorline Fan", "quorline fan", "Ann", ""}},
  };
  for (const Case& c : cases) {
    sim::StandInProcess client(
        Client(c.screenName, {"Quorline Fan", "quorline fan", "Ann", "Bob"}, {"--no-people-record", "3"}));
    ASSERT_TRUE(WaitFor([] { return FindChatRoomWindow() != nullptr; }));
    EXPECT_EQ(Names(c.includeSelf), c.names) << "\"" << c.screenName << "\" " << c.includeSelf;
  }
}

TEST(ChatPeopleToList, AddsAfterWhatTheBoxHoldsEveryTime) {
  sim::StandInProcess client(Client("Quorline Fan", {"Ann", "Quorline Fan", "Bob"}));
  OwnBox list("LISTBOX");
  list.Add("mine");
  ChatPeopleToList(list.get(), false);
  ChatPeopleToList(list.get(), false);
  EXPECT_EQ(list.Entries(), (Strings{"mine", "Ann", "Bob", "Ann", "Bob"}));
}

TEST(ChatPeopleToList, RoomsOf23And1000InListOrder) {
  for (int size : {23, 1000}) {
    sim::StandInProcess client({"--crowd", std::to_string(size)});
    Strings expected;
    for (int n = 1; n <= size; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "Member %04d", n);
      expected.push_back(name);
    }
    EXPECT_EQ(Names(false), expected) << size;
  }
}

TEST(ChatPeopleToCombo, ShowsEntryZeroOfWhatTheBoxHolds) {
  sim::StandInProcess client(Client("Quorline Fan", {"Quorline Fan", "Ann", "Bob"}));
  OwnBox filled("COMBOBOX", CBS_DROPDOWN);
  filled.Add("old first");
  filled.Add("old second");
  ChatPeopleToCombo(filled.get(), false);
  EXPECT_EQ(filled.Entries(), (Strings{"old first", "old second", "Ann", "Bob"}));
  EXPECT_EQ(filled.Text(), "old first");
  OwnBox empty("COMBOBOX", CBS_DROPDOWNLIST);
  ChatPeopleToCombo(empty.get(), true);
  EXPECT_EQ(empty.Entries(), (Strings{"Quorline Fan", "Ann", "Bob"}));
  EXPECT_EQ(empty.Text(), "Quorline Fan");
}

// Without a room nothing is touched: not even the box's own entry 0 is shown.
TEST(ChatPeopleToCombo, WithoutARoomTouchesNothing) {
  sim::StandInProcess client({"--no-room"});
  OwnBox combo("COMBOBOX", CBS_DROPDOWN);
  combo.Add("old first");
  ChatPeopleToCombo(combo.get(), true);
  EXPECT_EQ(combo.Entries(), (Strings{"old first"}));
  EXPECT_EQ(combo.Text(), "");
  EXPECT_FALSE(ChatPeopleRead([](int, const std::wstring&) { return true; }));
}

// --- Ticking a member by name ---

Strings MemberLines(const sim::StandInProcess& client) {
  Strings out;
  for (const std::string& line : client.Lines())
    if (line.rfind("[member] ", 0) == 0) out.push_back(line.substr(9));
  return out;
}

TEST(ChatMemberTickByName, IgnoresCaseSkipsTheUserAndTakesTheFirstMatch) {
  sim::StandInProcess client(Client("Quorline Fan", {"Quorline Fan", "Bob", "bob", "QUORLINE FAN", "Ann"}));
  struct Case {
    const wchar_t* wanted;
    const char* ticked;
  };
  const Case cases[] = {
      {L"BOB", "Bob"},                   // the first of two
      {L"quorline fan", "QUORLINE FAN"},  // the own entry is passed over
      {L"ann", "Ann"},
  };
  Strings ticked;
  for (const Case& c : cases) {
    ChatMemberTickByName(c.wanted);
    ticked.push_back(std::string(c.ticked) + " checked=0");
    EXPECT_TRUE(WaitFor([&] { return MemberLines(client) == ticked; })) << ToAnsi(c.wanted);
  }
  ChatMemberTickByName(L"nobody");
  ChatMemberTickByName(L"");
  Sleep(300);
  EXPECT_EQ(MemberLines(client), ticked);
}

// --- The process handle ---

constexpr ACCESS_MASK kReadAccess = STANDARD_RIGHTS_REQUIRED | PROCESS_VM_READ;  // 0xF0010

// The process handles among handles. The window system opens and closes
// handles of other kinds on its own, for one when another process whose
// windows it talked to ends: those are not the reader's.
Handles ProcessHandles(const Handles& handles, USHORT processType) {
  Handles out;
  for (const OpenHandle& h : handles)
    if (h.type == processType) out.push_back(h);
  return out;
}

// Whether now holds, beyond before, exactly one process handle more, with
// exactly the access asked to read the client.
::testing::AssertionResult OneReadHandleMore(const Handles& before, const Handles& now, USHORT processType) {
  const HandleChanges changes = Changes(ProcessHandles(before, processType), ProcessHandles(now, processType));
  if (changes.closed.empty() && changes.opened.size() == 1 && changes.opened[0].access == kReadAccess)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "want one process handle opened with access 0xf0010, got: "
                                       << Describe(changes);
}

// One handle of the client's process, with exactly the access asked, for the
// whole pass, open when the list is counted and closed after the pass, on
// every road out: a full pass, an empty list, a step that stops it, a client
// that quits halfway, a name that matches or none that does. Without a room
// none is opened. The client answers each count only once the watch has
// taken a list, so that the watch sees the handle also in a pass that reads
// no entry, however long a busy machine keeps it waiting.
TEST(ChatPeopleRead, OneProcessHandleForThePassClosedOnEveryRoad) {
  struct Case {
    const char* name;
    Strings arguments;
    std::function<void()> run;
    bool opens;
  };
  // Snapshots taken in each step of the full pass: the same one handle more throughout.
  std::vector<Handles> during;
  const Case cases[] = {
      {"full pass",
       Client("Quorline Fan", {"Ann", "Quorline Fan", "Bob"}),
       [&] {
         ChatPeopleRead([&](int, const std::wstring&) {
           during.push_back(OpenHandles());
           return true;
         });
       },
       true},
      {"into a list box", Client("Quorline Fan", {"Ann", "Quorline Fan", "Bob"}), [] { Names(false); }, true},
      {"a step that stops it",
       Client("Quorline Fan", {"Ann", "Bob"}),
       [] { ChatPeopleRead([](int, const std::wstring&) { return false; }); },
       true},
      {"empty list", Client("Quorline Fan", {}), [] { Names(true); }, true},
      {"no room", {"--no-room"}, [] { Names(true); }, false},
      {"quits halfway", Client("Quorline Fan", {"Ann", "Bob", "Cid"}, {"--quit-at-entry", "1"}), [] { Names(true); },
       true},
      {"match", Client("Quorline Fan", {"Ann", "Bob"}), [] { ChatMemberTickByName(L"bob"); }, true},
      {"no match", Client("Quorline Fan", {"Ann", "Bob"}), [] { ChatMemberTickByName(L"nobody"); }, true},
  };
  for (const Case& c : cases) {
    Strings arguments = c.arguments;
    const std::string gate = "quorline.count." + std::to_string(GetCurrentProcessId());
    arguments.insert(arguments.end(), {"--count-gate", gate});
    sim::StandInProcess client(arguments);
    ASSERT_TRUE(client.Running()) << c.name;
    HandleWatch watch(gate);
    // Whatever the window system opens once for a thread is open by now:
    // a window of its own, a caption of the client's read, a pass that
    // stops at the first entry (the client that quits does so at the second).
    { OwnBox warm("LISTBOX"); }
    GetUserScreenName();
    ChatPeopleRead([](int, const std::wstring&) { return false; });
    const Handles before = OpenHandles();
    // The kind of the test's own handle of the client.
    USHORT processType = 0;
    for (const OpenHandle& h : before)
      if (h.value == reinterpret_cast<ULONG_PTR>(client.Handle())) processType = h.type;
    ASSERT_NE(processType, 0) << c.name << ": the test's own handle of the client is not listed";
    const Handles processesBefore = ProcessHandles(before, processType);
    during.clear();
    watch.Arm();
    c.run();
    const std::vector<Handles> seen = watch.Disarm();
    bool opened = false;
    for (const Handles& open : seen) {
      if (Changes(processesBefore, ProcessHandles(open, processType)).empty()) continue;
      opened = true;
      EXPECT_TRUE(OneReadHandleMore(before, open, processType)) << c.name;
    }
    EXPECT_EQ(opened, c.opens) << c.name;
    for (const Handles& open : during) {
      EXPECT_TRUE(OneReadHandleMore(before, open, processType)) << c.name;
      EXPECT_EQ(Describe(Changes(during.front(), open)), "none") << c.name << ": the handle changed during the pass";
    }
    EXPECT_EQ(Describe(Changes(processesBefore, ProcessHandles(OpenHandles(), processType))), "none") << c.name;
  }
}

}  // namespace
