#include "aol/walk.h"

#include "util/window.h"

namespace {
bool HasChild(HWND parent, const char* className) {
  return FindWindowExA(parent, nullptr, className, nullptr) != nullptr;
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
    // window that has just gone finds nothing, though windows behind it are
    // still there. The walk then starts again from the front.
    if (!next && mdi && !IsChild(mdi, child)) next = FindWindowExA(mdi, nullptr, "AOL Child", nullptr);
    child = next;
  }
  return nullptr;
}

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
