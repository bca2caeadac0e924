#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "aol/keyword.h"
#include "aol/menu.h"
#include "tests/support/sequence.h"
#include "sim/standin.h"

namespace {

HWND KeywordEdit(sim::StandIn& client) {
  HWND host = sim::StandIn::Child(client.OpenFrame(), "AOL Toolbar");
  HWND box = sim::StandIn::Child(sim::StandIn::Child(host, "_AOL_Toolbar"), "_AOL_Combobox");
  return sim::StandIn::Child(box, "Edit");
}

TEST(KeywordOpen, SetsTheTextThenTypesBlankAndEnter) {
  sim::StandIn client;
  HWND edit = KeywordEdit(client);
  ASSERT_NE(edit, nullptr);
  client.ClearJournal();
  std::wstring text = L"aol://2719:2-2-caf\u00e9 \u0100";
  KeywordOpen(text);
  EXPECT_TRUE(SameSequence(EntriesFor(client.Journal(), edit),
                           {{WM_SETTEXT, 0, 0, false, "aol://2719:2-2-caf\xe9 ?"},
                            {WM_CHAR, 32, 0, false, ""},
                            {WM_CHAR, 13, 0, false, ""}}));
  EXPECT_EQ(text, L"aol://2719:2-2-caf\u00e9 ?");  // the code page's copy came back
  ASSERT_FALSE(client.Keywords().empty());
  EXPECT_EQ(client.Keywords().back(), "aol://2719:2-2-caf\xe9 ?");
}

TEST(KeywordLocators, TypeTheLocatorAndNameAndLeaveTheNameAlone) {
  struct Case {
    void (*open)(const std::wstring&);
    const char* typed;
  } cases[] = {{KeywordLocator2, "aol://2719:2-2-abc"},
               {KeywordLocator21, "aol://2719:21-2-abc"},
               {KeywordLocator61, "aol://2719:61-2-abc"}};
  sim::StandIn client;
  HWND edit = KeywordEdit(client);
  for (const auto& c : cases) {
    client.ClearJournal();
    std::wstring name = L"abc";
    c.open(name);
    EXPECT_EQ(name, L"abc");
    EXPECT_TRUE(SameSequence(EntriesFor(client.Journal(), edit),
                             {{WM_SETTEXT, 0, 0, false, c.typed}, {WM_CHAR, 32, 0, false, ""}, {WM_CHAR, 13, 0, false, ""}}));
  }
}

// The frame's menu bar for the caption searches: an "&" mark inside a word,
// the same word in two menus, a shortcut text, and menu titles that no item
// repeats.
const std::vector<sim::MenuLayout> kMenus = {
    {"&File", {"O&pen Saved", "&Copy Text", "Save\tCtrl+S"}},
    {"&Window", {"&Open Window", "Copy &Link", "&Close"}},
};

// The command ids the frame received, in order, with whether each was sent.
std::vector<sim::JournalEntry> Commands(const sim::StandIn& client, HWND frame) {
  std::vector<sim::JournalEntry> out;
  for (const auto& e : EntriesFor(client.Journal(), frame))
    if (e.message == WM_COMMAND) out.push_back(e);
  return out;
}

TEST(MenuRunByPosition, SendsTheItemsCommandOrMinusOne) {
  struct Case {
    int menu, item;
    UINT id;
  } cases[] = {{0, 0, sim::CommandId(0, 0)},
               {1, 2, sim::CommandId(1, 2)},
               {0, 3, 0xFFFFFFFFu},   // past the end of the menu
               {2, 0, 0xFFFFFFFFu}};  // past the last menu
  sim::StandIn client;
  HWND frame = client.OpenFrame();
  client.SetMenuBar(kMenus);
  for (const auto& c : cases) {
    client.ClearJournal();
    MenuRunByPosition(c.menu, c.item);
    auto got = Commands(client, frame);
    ASSERT_EQ(got.size(), 1u) << c.menu << "," << c.item;
    // On 64-bit Windows wParam is wider; the command id is its low 32 bits.
    EXPECT_EQ(static_cast<UINT>(got[0].wParam), c.id) << c.menu << "," << c.item;
    EXPECT_EQ(got[0].lParam, 0);
    EXPECT_FALSE(got[0].posted);
  }
}

TEST(MenuRunByCaption, FirstItemHoldingTheTextLeftmostMenuFirst) {
  struct Case {
    const wchar_t* text;
    int menu, item;  // -1: nothing sent
  } cases[] = {
      {L"open", 1, 0},      // "O&pen Saved" keeps its mark, so only "&Open Window" holds "open"
      {L"OPEN", 1, 0},      // letter case ignored
      {L"o&pen", 0, 0},     // the mark is part of the caption
      {L"", 0, 0},          // the empty text: the first item
      {L"copy", 0, 1},      // in both menus: the leftmost wins
      {L"ctrl+s", 0, 2},    // the shortcut text is part of the caption
      {L"&close", 1, 2},
      {L"window", 1, 0},
      {L"file", -1, -1},    // menu titles are not searched
      {L"paste", -1, -1},
  };
  sim::StandIn client;
  HWND frame = client.OpenFrame();
  client.SetMenuBar(kMenus);
  for (const auto& c : cases) {
    client.ClearJournal();
    MenuRunByCaption(c.text);
    auto got = Commands(client, frame);
    const std::string label = "\"" + std::string(c.text, c.text + wcslen(c.text)) + "\"";
    if (c.menu < 0) {
      EXPECT_TRUE(got.empty()) << label;
      continue;
    }
    ASSERT_EQ(got.size(), 1u) << label;
    EXPECT_EQ(got[0].wParam, sim::CommandId(c.menu, c.item)) << label;
    EXPECT_FALSE(got[0].posted);
  }
}

}  // namespace
