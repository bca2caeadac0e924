#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/commands.h"
#include "app/resources.h"
#include "sim/standin.h"
#include "tests/app/program.h"

namespace {

// Design places are in twips; the test display has 15 twips to the pixel.
RECT Pixels(int left, int top, int width, int height) {
  // Right and bottom come from the summed edge, so truncation happens once per edge: Pixels(1845,
  // 2370, 4635, 2280) gives 123, 158, 6480/15 = 432 and 4650/15 = 310.
  return {left / 15, top / 15, (left + width) / 15, (top + height) / 15};
}

void ExpectRect(const RECT& actual, const RECT& expected, const std::string& what) {
  EXPECT_EQ(actual.left, expected.left) << what;
  EXPECT_EQ(actual.top, expected.top) << what;
  EXPECT_EQ(actual.right, expected.right) << what;
  EXPECT_EQ(actual.bottom, expected.bottom) << what;
}

// A control's place inside its window's client area.
RECT ClientPlace(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  // A RECT is two POINTs in order, so a count of 2 maps both corners; the null source means the
  // rectangle starts in screen coordinates.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Fixed tool window with a close box only, no task-bar button, topmost.
void ExpectToolWindowOnTop(HWND window) {
  LONG style = GetWindowLongA(window, GWL_STYLE);
  LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
  // WS_CAPTION spans two style bits, so both must be set; a plain truth test would pass with
  // either one.
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
  EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
}

struct ControlCase {
  int id;
  const char* className;
  std::string text;
  RECT place;
};

void ExpectControls(HWND window, const std::vector<ControlCase>& cases) {
  for (const ControlCase& c : cases) {
    HWND control = GetDlgItem(window, c.id);
    // An ASSERT inside this helper returns only from the helper, so a missing control skips the
    // remaining cases while the calling test goes on.
    ASSERT_NE(control, nullptr) << c.text;
    char className[32] = {};
    GetClassNameA(control, className, sizeof className);
    EXPECT_STRCASEEQ(className, c.className) << c.text;
    EXPECT_EQ(TextOf(control), c.text);
    ExpectRect(ClientPlace(control), c.place, c.text);
  }
}

TEST(Design, MainWindowAsDesigned) {
  sim::StandIn standIn;
  Program program;
  HWND window = program.Window();
  // Geometry is read only after the window is visible, so a window still being placed is not
  // measured.
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(window) != FALSE; }));
  EXPECT_EQ(TextOf(window), "Quorline");
  RECT outer;
  GetWindowRect(window, &outer);
  ExpectRect(outer, Pixels(1845, 2370, 4635, 2280), "window");
  ExpectToolWindowOnTop(window);
  EXPECT_NE(GetMenu(window), nullptr);

  ExpectControls(window, {
                             {IDC_LABEL2, "Static", "handle:", Pixels(2760, 240, 735, 255)},
                             {IDC_TEXT1, "Edit", "m0rvik", Pixels(3600, 240, 855, 285)},
                             {IDC_LABEL3, "Static", "reason:", Pixels(2640, 600, 855, 255)},
                             {IDC_TEXT2, "Edit", "owns", Pixels(3600, 600, 855, 285)},
                             {IDC_LABEL1, "Static", "0", Pixels(4680, 240, 135, 255)},
                         });
  // The counter lies wholly beyond the right edge of the client area.
  RECT client;
  GetClientRect(window, &client);
  // The counter's left edge is 4680/15 = 312 pixels, while the whole window is only 432 - 123 =
  // 309 pixels wide, so no client area can reach it.
  EXPECT_GE(ClientPlace(GetDlgItem(window, IDC_LABEL1)).left, client.right);
}

TEST(Design, MailMeWindowAsDesigned) {
  sim::StandIn standIn;
  Program program;
  program.Command(IDM_MAIL);
  HWND mailme = nullptr;
  // The lambda assigns mailme by reference, so the handle found on the last poll is left for the
  // checks below.
  ASSERT_TRUE(WaitFor([&] { return (mailme = program.FindWindowOf("QuorlineMailMe")) && IsWindowVisible(mailme); }));
  EXPECT_EQ(TextOf(mailme), "Mail me");
  RECT outer;
  GetWindowRect(mailme, &outer);
  ExpectRect(outer, Pixels(1740, 2025, 3795, 2775), "mail-me window");
  ExpectToolWindowOnTop(mailme);
  EXPECT_EQ(GetMenu(mailme), nullptr);
  ExpectControls(mailme, {
                             {IDC_MAILME_TEXT1, "Edit", "what to say", Pixels(0, 0, 3615, 1455)},
                             {IDC_MAILME_SEND, "Button", "Send", Pixels(1200, 1920, 1095, 375)},
                         });
  // Though it is designed 1455 twips (97 pixels) tall, the text box must stay single-line.
  EXPECT_FALSE(GetWindowLongA(GetDlgItem(mailme, IDC_MAILME_TEXT1), GWL_STYLE) & ES_MULTILINE);
}

// Menus of another process cannot be read here, so the menu is read from
// the program file itself, as its window loads it.
class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string file(path);
    // The program file is looked for beside the test executable; with no separator, npos + 1 wraps
    // to 0 and the bare file name is used.
    file = file.substr(0, file.find_last_of("\\/") + 1) + "Quorline.exe";
    // As a data file, the module's resources can be read but none of its code runs.
    module_ = LoadLibraryExA(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
  }
  HMODULE module_ = nullptr;
};

std::string MenuText(HMENU menu, int position) {
  char text[64] = {};
  // The zeroed buffer yields an empty string when nothing is copied, and captions past 63
  // characters are cut.
  GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
  return text;
}

TEST_F(Resources, MenusWithTheirCaptionsAndCommands) {
  struct Item {
    std::string caption;
    UINT id;
  };
  struct Menu {
    std::string caption;
    std::vector<Item> items;
  };
  const std::vector<Menu> design = {
      {"file", {{"greetz", IDM_GREETZ}, {"exit", IDM_EXI}}},
      {"chat", {{"start idle", IDM_START}, {"stop idle", IDM_STOP}}},
      {"misc", {{"mail me", IDM_MAIL}}},
  };
  HMENU bar = LoadMenuA(module_, MAKEINTRESOURCEA(IDR_QUORLINE_MENU));
  ASSERT_NE(bar, nullptr);
  // Counts are asserted before indexing, so the loops never reach past the design table or the
  // menu.
  ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(design.size()));
  for (size_t m = 0; m < design.size(); ++m) {
    EXPECT_EQ(MenuText(bar, static_cast<int>(m)), design[m].caption);
    HMENU drop = GetSubMenu(bar, static_cast<int>(m));
    ASSERT_EQ(GetMenuItemCount(drop), static_cast<int>(design[m].items.size()));
    for (size_t i = 0; i < design[m].items.size(); ++i) {
      EXPECT_EQ(MenuText(drop, static_cast<int>(i)), design[m].items[i].caption);
      EXPECT_EQ(GetMenuItemID(drop, static_cast<int>(i)), design[m].items[i].id);
    }
  }
  DestroyMenu(bar);
}

TEST_F(Resources, BackgroundPicturesAre24BitOfTheirSize) {
  struct Picture {
    int id;
    LONG width, height;
  };
  for (const Picture& p : {Picture{IDB_QUORLINE_PICTURE, 300, 150}, Picture{IDB_MAILME_PICTURE, 300, 375}}) {
    HRSRC found = FindResourceA(module_, MAKEINTRESOURCEA(p.id), MAKEINTRESOURCEA(2));  // RT_BITMAP
    ASSERT_NE(found, nullptr);
    // A bitmap resource starts directly with its BITMAPINFOHEADER, with no file header before it.
    auto info = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module_, found)));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->biWidth, p.width);
    EXPECT_EQ(info->biHeight, p.height);
    EXPECT_EQ(info->biBitCount, 24);
  }
}

}  // namespace
