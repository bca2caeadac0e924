#include "aol/walk.h"

#include "util/window.h"

namespace {
bool HasChild(HWND parent, const char* className) {
  return FindWindowExA(parent, nullptr, className, nullptr) != nullptr;
}

struct Search {
  HWND wanted;
  bool found;
};

BOOL CALLBACK StopAtWanted(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  search->found = window == search->wanted;
  return !search->found;
}

// The list of the parent's children is taken in one look, so windows that
// come and go elsewhere in it meanwhile do not disturb the answer, as they
// would a chain of searches each after the one before.
bool AmongChildren(HWND parent, HWND window) {
  Search search{window, false};
  if (parent && window) EnumChildWindows(parent, StopAtWanted, reinterpret_cast<LPARAM>(&search));
  return search.found;
}
}  // namespace

HWND FindAOLFrame() { return FindWindowA("AOL Frame25", nullptr); }

// No handle is tested on the way down: without a client the searches run
// under 0, among the top-level windows, and meet no "AOL Child".
HWND FindAOLMdiClient() { return FindWindowExA(FindAOLFrame(), nullptr, "MDIClient", nullptr); }

HWND FindAOLChild(const std::function<bool(HWND)>& test) {
  HWND mdi = FindAOLMdiClient();
  HWND child = FindWindowExA(mdi, nullptr, "AOL Child", nullptr);
  while (child) {
    if (test(child)) return child;
    HWND next = FindWindowExA(mdi, child, "AOL Child", nullptr);
    // The client closes its windows while we walk them: the search after a
    // window that has left the list finds nothing, though windows behind it
    // are still there. The walk then starts again from the front.
    if (!next && !AmongChildren(mdi, child)) next = FindWindowExA(mdi, nullptr, "AOL Child", nullptr);
    child = next;
  }
  return nullptr;
}

bool IsAOLChildOpen(HWND window) { return AmongChildren(FindAOLMdiClient(), window); }

HWND FindChatRoomWindow() {
  return FindAOLChild([](HWND w) {
    return HasChild(w, "RICHCNTL") && HasChild(w, "_AOL_Listbox") && HasChild(w, "_AOL_Icon") &&
           HasChild(w, "_AOL_Static");
  });
}

namespace {
const std::wstring kWelcome = L"Welcome, ";

bool IsWelcomeCaption(const std::wstring& caption) { return caption.compare(0, kWelcome.size(), kWelcome) == 0; }
}  // namespace

std::wstring GetUserScreenName() {
  std::wstring caption;
  HWND welcome = FindAOLChild([&caption](HWND w) {
    caption = WindowGetCaption(w);
    return IsWelcomeCaption(caption);
  });
  if (!welcome) return {};
  // A caption without "!" gives the whole rest: the callers join the name
  // into a chat line and need a text, never a failure.
  std::wstring rest = caption.substr(kWelcome.size());
  return rest.substr(0, rest.find(L'!'));
}
