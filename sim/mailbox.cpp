// The two windows that show mail lists: the tabbed mailbox and "Incoming/
// Saved Mail". Each list is an "_AOL_Tree", a list box of the client's; a
// click on the window's delete icon removes the selected item and the items
// below move up, and Return on a list opens the selected mail.
#include <cstring>
#include <memory>

#include "sim/impl.h"
#include "sim/window_kit.h"

namespace sim {

namespace {

constexpr int kMailboxIcons = 9, kMailboxDelete = 7;
constexpr int kSavedIcons = 6, kSavedDelete = 4;
constexpr DWORD kWindowStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;

std::string ItemText(HWND list, int index) {
  Internal internal;
  LRESULT n = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (n < 0) return std::string();
  std::string text(static_cast<size_t>(n) + 1, '\0');
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(n));
  return text;
}

// What stands after the second TAB, or the whole text with fewer.
std::string Subject(const std::string& item) {
  size_t first = item.find('\t');
  size_t second = first == std::string::npos ? first : item.find('\t', first + 1);
  return second == std::string::npos ? item : item.substr(second + 1);
}

// The list: items as given; Return opens the selected one. An item that has
// grown between a caller's two questions is written whole into the caller's
// buffer, as a list box writes, for it knows nothing of the buffer's size.
HWND MakeTree(StandIn::Impl* impl, HWND parent, const std::vector<std::string>& items, size_t growth,
              const std::string& role) {
  HWND tree = CreateControl(
      impl, parent, "_AOL_Tree", "", WS_BORDER | WS_VSCROLL, 8, 8, 360, 150, role,
      [impl, growth](HWND list, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        // The stand-in's own reading of the item (below) goes to the list box.
        static thread_local bool reading = false;
        if (message == LB_GETTEXT && growth && !reading && InSendMessage()) {
          if (SendMessageA(list, LB_GETTEXTLEN, wParam, 0) < 0) return false;
          reading = true;
          std::string grown = ItemText(list, static_cast<int>(wParam)) + std::string(growth, '#');
          reading = false;
          std::memcpy(reinterpret_cast<char*>(lParam), grown.c_str(), grown.size() + 1);
          result = static_cast<LRESULT>(grown.size());
          return true;
        }
        if (message == WM_KEYDOWN && wParam == VK_RETURN) {
          LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
          if (selected >= 0) {
            std::string item = ItemText(list, static_cast<int>(selected));
            impl->Land(impl->BuildOpenMail(Subject(item), item));
          }
        }
        return false;
      });
  Internal internal;
  for (const std::string& item : items) SendMessageA(tree, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  return tree;
}

// The delete icon: removes the selected item of the list that the holder
// names once its step has made it; then the scenario's changes.
Handler DeleteIcon(std::shared_ptr<HWND> tree, HWND window, const MailListOptions& options) {
  auto ignored = std::make_shared<int>(options.ignoredClicks);
  auto deletes = std::make_shared<int>(0);
  return OnClick([tree, window, options, ignored, deletes](HWND) {
    if (options.clickNotice) PostMessageA(options.clickNotice, WM_APP, 0, 0);
    if (*ignored > 0) {
      --*ignored;
      return;
    }
    Internal internal;
    LRESULT selected = SendMessageA(*tree, LB_GETCURSEL, 0, 0);
    if (selected < 0) return;
    SendMessageA(*tree, LB_DELETESTRING, static_cast<WPARAM>(selected), 0);
    ++*deletes;
    if (*deletes == options.emptyAfter) SendMessageA(*tree, LB_RESETCONTENT, 0, 0);
    if (*deletes == options.closeAfter) DestroyWindow(window);
  });
}

void AddIcons(StandIn::Impl* impl, HWND window, const std::string& prefix, int count, int deleteIcon,
              std::shared_ptr<HWND> tree, const MailListOptions& options, int top) {
  for (int n = 1; n <= count; ++n)
    impl->Add(window, [=] {
      CreateControl(impl, window, "_AOL_Icon", n == deleteIcon ? "Delete" : std::to_string(n), WS_BORDER,
                    8 + 40 * (n - 1), top, 38, 30, prefix + ".icon" + std::to_string(n),
                    n == deleteIcon ? DeleteIcon(tree, window, options) : Handler());
    });
}

}  // namespace

HWND StandIn::Impl::BuildMailbox(const std::vector<std::vector<std::string>>& pages, const MailListOptions& options) {
  HWND window = CreateControl(this, runner, "AOL Child", "Online Mailbox", kWindowStyle, 0, 0, 420, 300, "mailbox");
  auto tabs = std::make_shared<HWND>();
  auto pageWindows = std::make_shared<std::vector<HWND>>(pages.size());
  auto firstTree = std::make_shared<HWND>();
  Impl* impl = this;
  Add(window, [=] {
    *tabs = CreateControl(impl, window, "_AOL_TabControl", "", WS_BORDER, 4, 4, 396, 200, "mailbox.tabs");
  });
  for (size_t k = 0; k < pages.size(); ++k) {
    const std::string number = std::to_string(k + 1);
    Add(window, [=] {
      // Only the first page shows, as the client shows one tab at a time.
      (*pageWindows)[k] = CreateControl(impl, *tabs, "_AOL_TabPage", "", 0, 4, 24, 388, 172, "mailbox.page" + number);
      if (k > 0) ShowWindow((*pageWindows)[k], SW_HIDE);
    });
    Add(window, [=] {
      HWND tree = MakeTree(impl, (*pageWindows)[k], pages[k], options.growth, "mailbox.tree" + number);
      if (k == 0) *firstTree = tree;
    });
  }
  AddIcons(this, window, "mailbox", kMailboxIcons, kMailboxDelete, firstTree, options, 212);
  return window;
}

HWND StandIn::Impl::BuildSavedMail(const std::vector<std::string>& items, const MailListOptions& options) {
  HWND window =
      CreateControl(this, runner, "AOL Child", "Incoming/Saved Mail", kWindowStyle, 0, 0, 400, 260, "saved");
  auto tree = std::make_shared<HWND>();
  Impl* impl = this;
  Add(window, [=] { *tree = MakeTree(impl, window, items, options.growth, "saved.tree"); });
  AddIcons(this, window, "saved", kSavedIcons, kSavedDelete, tree, options, 166);
  return window;
}

HWND StandIn::OpenMailbox(const std::vector<std::vector<std::string>>& pages, const MailListOptions& options) {
  HWND window = nullptr;
  Run([&] {
    impl_->BuildFrame();
    window = impl_->Land(impl_->BuildMailbox(pages, options));
  });
  return window;
}

HWND StandIn::OpenSavedMail(const std::vector<std::string>& items, const MailListOptions& options) {
  HWND window = nullptr;
  Run([&] {
    impl_->BuildFrame();
    window = impl_->Land(impl_->BuildSavedMail(items, options));
  });
  return window;
}

std::vector<std::string> StandIn::ListItems(HWND list) {
  std::vector<std::string> items;
  Run([&] {
    LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) items.push_back(ItemText(list, i));
  });
  return items;
}

}  // namespace sim
