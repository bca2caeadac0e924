// The toolbar host with its icons and keyword box, and the popup menus that
// some icons drop.
#include <algorithm>
#include <cstring>

#include "sim/impl.h"
#include "sim/later.h"
#include "sim/window_kit.h"

namespace sim {

namespace {

constexpr UINT_PTR kActTimer = 1;
constexpr char kIMLocator[] = "aol://9293:";

// Icon n takes entry n - 1 and sits at x = 2 + 42 * (n - 1), so icon 12 is at 464 and the keyword
// box at 510.
const char* const kIconCaptions[] = {"Read",     "Write",  "Services", "Print",  "My Files", "Mail",
                                     "Internet", "Channels", "People", "Members", "Quotes",  "Perks"};

// PopupOf finds a layout by its icon number, so only icons 3, 6 and 10 drop a menu.
struct PopupLayout {
  int icon;
  std::vector<std::string> items;  // the last holds a further menu
  std::vector<std::string> more;
};

const PopupLayout kPopups[] = {
    {3,
     {"&Favorite Places", "&Member Directory", "My &Profile", "&Buddy List", "&Preferences", "Parental &Controls",
      "&Screen Names", "M&ore"},
     {"&Keyword List", "&Search AOL"}},
    {6,
     {"Mail &Center", "&Read Mail", "Mail &Preferences", "&Address Book", "Mail &Extras", "&Filing Cabinet",
      "M&ore"},
     {"Mail &Signatures", "Mail &Controls"}},
    {10,
     {"&Chat Now", "&Find a Chat", "&Locate Member Online", "Send &Instant Message", "&Member Directory",
      "Get a Member's &Profile", "M&ore"},
     {"&Invitations", "&Buddy Chat"}},
};

const PopupLayout* PopupOf(int icon) {
  for (const PopupLayout& layout : kPopups)
    if (layout.icon == icon) return &layout;
  return nullptr;
}

// Strips spaces only; text of nothing but spaces gives an empty string, and "  go  " gives "go".
std::string Trim(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Compares only the prefix's length, case-insensitively in the invariant locale; shorter text
// never matches.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t n = std::strlen(prefix);
  return text.size() >= n && CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, text.c_str(), static_cast<int>(n),
                                            prefix, static_cast<int>(n)) == CSTR_EQUAL;
}

// An icon whose click acts after a delay, on a timer, so the UI thread keeps
// answering meanwhile.
Handler DelayedClick(const DWORD* delay, std::function<void(HWND)> act) {
  // The delay is read through the pointer at click time, so later changes reach icons already
  // built; zero is raised to USER_TIMER_MINIMUM.
  Handler click = OnClick([delay](HWND icon) { SetTimer(icon, kActTimer, std::max<DWORD>(*delay, USER_TIMER_MINIMUM), nullptr); });
  return [click, act](HWND icon, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Killing the timer first makes the action run once per click.
    if (message == WM_TIMER && wParam == kActTimer) {
      KillTimer(icon, kActTimer);
      act(icon);
      result = 0;
      return true;
    }
    return click(icon, message, wParam, lParam, result);
  };
}

}  // namespace

void StandIn::Impl::BuildToolbar(HWND frame) {
  Impl* impl = this;
  HWND host = CreateControl(this, frame, "AOL Toolbar", "", WS_CLIPCHILDREN, 0, 0, 640, 40, "toolbar.host");
  HWND bar = CreateControl(this, host, "_AOL_Toolbar", "", WS_CLIPCHILDREN, 0, 0, 640, 40, "toolbar");
  auto makeIcon = [impl, bar](int n) {
    Handler handler;
    // Icon 2 opens a mail window after writeMailDelay, popup icons drop their menu after
    // popupDelay, and the rest get no handler.
    if (n == 2)
      handler = DelayedClick(&impl->writeMailDelay, [impl](HWND) { impl->Land(impl->BuildWriteMail()); });
    else if (PopupOf(n))
      handler = DelayedClick(&impl->popupDelay, [impl, n](HWND icon) { impl->ShowToolbarPopup(icon, n); });
    CreateControl(impl, bar, "_AOL_Icon", kIconCaptions[n - 1], WS_BORDER, 2 + 42 * (n - 1), 4, 40, 30,
                  "toolbar.icon" + std::to_string(n), handler);
  };
  const int icons = static_cast<int>(std::size(kIconCaptions));
  // With a late delay set, e.g. 5 icons and 500 ms, icons 1 to 5 are made now and 6 to 12 are
  // handed to Later; at most 12 are made early.
  const int early = toolbarLateIcons ? std::min(toolbarIconsAtFirst, icons) : icons;
  for (int n = 1; n <= early; ++n) makeIcon(n);
  if (early < icons)
    Later(toolbarLateIcons, [bar, makeIcon, early, icons] {
      // The bar may be gone with its frame before this runs.
      if (!IsWindow(bar)) return;
      for (int n = early + 1; n <= icons; ++n) makeIcon(n);
    });
  const int x = 2 + 42 * icons;
  // The keyword edit is one of our own inside the box, so that what the
  // system's combo box does with its edit cannot mix with what is typed.
  HWND box = CreateControl(this, bar, "_AOL_Combobox", "", CBS_DROPDOWNLIST | WS_CLIPCHILDREN, x + 4, 6, 140, 200,
                           "keyword.box");
  Handler enter = [impl](HWND edit, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // Any other message returns false and goes on to the edit.
    if (message != WM_CHAR || wParam != '\r') return false;
    result = 0;
    std::string keyword = Trim(TextOf(edit));
    SetText(edit, "");
    if (keyword.empty()) return true;
    impl->Add(impl->keywords, keyword);
    // A keyword starting with the locator, in any case, also opens an instant message for the
    // rest; OpenForKeyword still gets the whole keyword.
    if (StartsWithNoCase(keyword, kIMLocator))
      impl->OpenInstantMessageFor(keyword.substr(std::strlen(kIMLocator)));
    impl->OpenForKeyword(keyword);  // --- Member services ---
    return true;
  };
  CreateControl(this, box, "Edit", "", WS_BORDER | ES_AUTOHSCROLL, 0, 0, 140, 24, "keyword.edit", enter);
}

void StandIn::Impl::ShowToolbarPopup(HWND icon, int number) {
  const PopupLayout* layout = PopupOf(number);
  HMENU menu = CreatePopupMenu();
  HMENU more = CreatePopupMenu();
  UINT id = 1;
  // Ids run on from the main items into the submenu: for icon 3, ids 1 to 7 and then 8 and 9.
  for (size_t i = 0; i + 1 < layout->items.size(); ++i) AppendMenuA(menu, MF_STRING, id++, layout->items[i].c_str());
  for (const std::string& item : layout->more) AppendMenuA(more, MF_STRING, id++, item.c_str());
  // DestroyMenu on menu below frees this submenu too.
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(more), layout->items.back().c_str());

  RECT rect;
  GetWindowRect(icon, &rect);
  POINT cursor;
  GetCursorPos(&cursor);
  {
    std::lock_guard<std::mutex> lock(mutex);
    cursorAtPopup = cursor;
  }
  SetForegroundWindow(frame);
  UINT picked;
  {
    ModalLoop loop;
    popupOpen = true;
    // TPM_RETURNCMD returns the picked id, or 0 when dismissed, instead of posting WM_COMMAND.
    picked = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON,
                                              rect.left, rect.bottom, 0, frame, nullptr));
    popupOpen = false;
  }
  if (picked) {
    char caption[128] = {};
    // Looking up by id finds submenu picks as well.
    GetMenuStringA(menu, picked, caption, sizeof caption, MF_BYCOMMAND);
    Add(popupPicks, std::string(caption));
    OpenForPopupPick(caption);  // --- Member services ---
  }
  DestroyMenu(menu);
}

// Only BuildToolbar reads these, so they shape toolbars built afterwards.
void StandIn::SetToolbarLateIcons(int present, DWORD ms) {
  Run([&] {
    impl_->toolbarIconsAtFirst = present;
    impl_->toolbarLateIcons = ms;
  });
}

}  // namespace sim
