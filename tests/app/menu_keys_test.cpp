#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "sim/standin.h"
#include "tests/app/lines.h"
#include "tests/app/program.h"

namespace {

using namespace lines;

// Menu items chosen as a user would, from the keyboard: the menu bar
// entered by its system command, then arrows and Return. Proves that the
// commands the other tests post are the ones the menus give.
void PickFromMenuBar(HWND window, int menu, int item) {
  PostMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, 0);
  auto key = [window](WPARAM vk) {
    PostMessageA(window, WM_KEYDOWN, vk, 1);
    PostMessageA(window, WM_KEYUP, vk, 0xC0000001);
  };
  for (int i = 0; i < menu; ++i) key(VK_RIGHT);
  key(VK_DOWN);
  for (int i = 0; i < item; ++i) key(VK_DOWN);
  key(VK_RETURN);
}

TEST(MenuBar, ChatStartAndStopIdleFromTheKeyboard) {
  sim::StandIn standIn;
  standIn.SignOn("TestUser");
  standIn.OpenChatRoom();
  Program program;
  std::vector<std::string> expected = {kOuterBanner, Loaded("TestUser"), kWebAddress};
  EXPECT_EQ(WaitForChatTexts(standIn, expected.size()), expected);

  PickFromMenuBar(program.Window(), 1, 0);
  expected.insert(expected.end(), {kInnerBanner, GoingIdle("m0rvik", "owns")});
  EXPECT_EQ(WaitForChatTexts(standIn, expected.size()), expected);

  PickFromMenuBar(program.Window(), 1, 1);
  expected.insert(expected.end(), {kInnerBanner, Stopped("m0rvik", "owns")});
  EXPECT_EQ(WaitForChatTexts(standIn, expected.size()), expected);

  PickFromMenuBar(program.Window(), 0, 1);
  expected.insert(expected.end(), {kOuterBanner, Unloaded("TestUser"), kWebAddress});
  EXPECT_EQ(WaitForChatTexts(standIn, expected.size()), expected);
  EXPECT_TRUE(program.WaitForExit());
}

}  // namespace
