#include "aol/walk.h"

#include "util/window.h"

namespace {
bool HasChild(HWND parent, const char* className) {
  return FindWindowExA(parent, nullptr, className, nullptr) != nullptr;
}

// Whether window is still in parent's list of children. A window leaves
// that list before its teardown ends and keeps its handle, and its parent
// link, until the end; a window out of the list has no neighbours, so a
// linked one is known by a neighbour before it or by being the first child.
// Only the parent's own list is looked at, never the windows' controls: the
// walk pays this at its end each time it finds nothing.
bool AmongChildren(HWND parent, HWND window) {
  if (!parent || !window || GetAncestor(window, GA_PARENT) != parent) return false;
  return GetWindow(window, GW_HWNDPREV) || GetWindow(parent, GW_CHILD) == window;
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
    // are still there. The walk then starts again from the front. Without an
    // MDI client the walk runs among the top-level windows, which no window
    // leaves that way: there the search's 0 is the end.
    if (!next && mdi && !AmongChildren(mdi, child)) next = FindWindowExA(mdi, nullptr, "AOL Child", nullptr);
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
