// The member services: the profile search and the profile it finds, the
// parental controls with their modal answer, and the preferences with the
// mail preferences. Each window can be made to come late, so that what
// waits for it meets the client as slow as it can be.
#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <memory>

#include "sim/impl.h"
#include "sim/later.h"
#include "sim/window_kit.h"

namespace sim {

namespace {

// OpenForKeyword compares this with the typed keyword after lowercasing it, so it has to stay all
// lowercase; the keyword then matches it whatever its letter case.
constexpr char kParentalLocator[] = "aol://4344:1580.prntcon.12263709.564517913";
// OpenForPopupPick compares a picked popup item's caption with these exactly, so the ampersand and
// the letter case must be the same as the menu stores them.
constexpr char kProfileEntry[] = "Get a Member's &Profile";
constexpr char kPreferencesEntry[] = "Mail &Preferences";
constexpr DWORD kChildStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;

// The mail preferences' boxes as the client has them before any change.
constexpr int kBoxes = 6;
// Box i starts with kInitialChecks[i] and is captioned kBoxCaptions[i], so both tables must keep
// the same order; read in order they give "101011", the state saved when OK is clicked with
// nothing changed.
constexpr bool kInitialChecks[kBoxes] = {true, false, true, false, true, true};
const char* const kBoxCaptions[kBoxes] = {
    "Confirm mail after it has been sent",   "Close mail after it has been sent",
    "Retain all mail I send in my Personal Filing Cabinet", "Retain all mail I read in my Personal Filing Cabinet",
    "Use white mail headers",                "Show addresses as hyperlinks"};

// Each char goes through unsigned char before tolower, because a byte above 127 would otherwise
// pass a negative value, which tolower does not accept; both the stored profile names and the
// searched names go through here, so lookups ignore letter case.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// At once for 0 ms, else later on the stand-in's thread, which keeps answering meanwhile.
void After(DWORD ms, std::function<void()> work) {
  // With 0 ms the work runs inside the caller, before After returns, so a caller must have set up
  // any state the work reads, such as a busy flag, before calling it.
  if (ms == 0)
    work();
  else
    Later(ms, std::move(work));
}

// The client shows one modal of a kind at a time; a click while it shows,
// or while it is on its way, does nothing.
struct OneAtATime {
  // Set by the click before the delay starts and cleared only by the modal's WM_DESTROY in
  // NewModal, so it covers both the wait and the time the modal shows.
  bool busy = false;
};

using Impl = StandIn::Impl;

// The window is made with the runner as its parent and is not yet in the client; LandAfter and
// OpenServiceWindow pass it to Land.
HWND NewChild(Impl* impl, const std::string& caption, int width, int height, const std::string& role) {
  return CreateControl(impl, impl->runner, "AOL Child", caption, kChildStyle, 0, 0, width, height, role);
}

// A child that comes ms late, and not at all once the client has gone.
void LandAfter(Impl* impl, DWORD ms, std::function<HWND()> build) {
  After(ms, [impl, build] {
    // CloseAll sets mdi to null, so a window whose delay ends after the client has been closed is
    // never built; build runs only once this check has passed.
    if (IsWindow(impl->mdi)) impl->Land(build());
  });
}

// A control whose text comes late: made empty, filled after ms.
HWND MakeWithText(Impl* impl, HWND parent, const std::string& className, const std::string& text, DWORD late,
                  DWORD style, RECT r, const std::string& role) {
  // With late 0 the text is there from the start; otherwise the control is empty until the timer
  // fires, and the IsWindow check skips the text if the window was closed in the meantime.
  HWND control = CreateControl(impl, parent, className, late ? "" : text, style, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, role);
  if (late)
    After(late, [control, text] {
      if (IsWindow(control)) SetText(control, text);
    });
  return control;
}

// A top-level "_AOL_Modal", built without its caption (Present gives it).
// When it goes, its kind may be brought up again.
HWND NewModal(Impl* impl, const std::string& role, int width, int height, const std::shared_ptr<OneAtATime>& slot) {
  Internal internal;
  EnsureClass("_AOL_Modal");
  // The caption stays empty until Present sets it, and the window has no owner, so it appears as a
  // top-level window of its own at a fixed place.
  HWND modal = CreateWindowExA(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, "_AOL_Modal", "",
                               WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 160, 160, width, height, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  // WM_DESTROY returns false so default processing still runs after the window is forgotten and
  // its slot is freed; WM_CLOSE is handled by destroying the window at once.
  Adopt(impl, modal, role, [impl, slot](HWND modal, UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message == WM_DESTROY) {
      impl->Forget(modal);
      slot->busy = false;
    }
    if (message != WM_CLOSE) return false;
    DestroyWindow(modal);
    result = 0;
    return true;
  });
  return modal;
}

using ModalBuild = HWND (*)(Impl*, const std::shared_ptr<OneAtATime>&);

// An icon whose click brings up a modal after *delay ms, unless one of its
// kind is up or coming.
Handler OpensModal(Impl* impl, const DWORD* delay, ModalBuild build) {
  // There is one slot for each handler made here, and so one for each Parental Controls or
  // Preferences window built: the one-at-a-time rule holds within a window's icon, not across two
  // such windows.
  auto slot = std::make_shared<OneAtATime>();
  return OnClick([impl, delay, build, slot](HWND) {
    // A second click during the delay or while the modal shows returns here, because busy was set
    // before After could run the build.
    if (slot->busy) return;
    slot->busy = true;
    // The delay is read through the pointer at click time, so a SetMemberServiceTimes call made
    // after this window was built still changes how late the next modal comes.
    After(*delay, [impl, build, slot] { build(impl, slot); });
  });
}

// --- The profile search ---

HWND BuildMemberProfile(Impl* impl, const std::string& profile) {
  HWND window = NewChild(impl, "Member Profile", 420, 260, "profile");
  DWORD late = impl->memberTimes.profileText;
  // The view's rectangle is given as left, top, right, bottom, so it is 396 by 200 pixels; late is
  // read when the window is built, not when this staged step runs.
  impl->Add(window, [=] { MakeWithText(impl, window, "_AOL_View", profile, late, WS_BORDER, {8, 8, 404, 208}, "profile.view"); });
  return window;
}

void AnswerProfileSearch(Impl* impl, const std::string& name) {
  // Every search is recorded with the name as typed, empty names and repeats included; only the
  // lookup below uses the lowercased form.
  impl->Add(impl->profileSearches, name);
  auto known = impl->memberProfiles.find(Lower(name));
  if (known != impl->memberProfiles.end()) {
    std::string profile = known->second;
    // The profile text is copied into the closure, so changing the profile after the search does
    // not change the window that is coming.
    LandAfter(impl, impl->memberTimes.profile, [impl, profile] { return BuildMemberProfile(impl, profile); });
    return;
  }
  // An unknown name waits the same profile delay and then gets the "not a registered member"
  // message box instead of a window.
  After(impl->memberTimes.profile,
        [impl] { impl->BuildMessageBox("That screen name is not a registered member.", false); });
}

HWND BuildProfileSearch(Impl* impl, const std::string& name) {
  HWND window = NewChild(impl, "Get a Member's Profile", 360, 120, "profile.search");
  // The edit is made in a staged step, so its handle is kept in shared storage that the icon's
  // click reads when it happens; steps run in the order they are added, so the edit exists before
  // the icon does.
  auto field = std::make_shared<HWND>();
  impl->Add(window, [=] {
    *field = CreateControl(impl, window, "_AOL_Edit", name, WS_BORDER | ES_AUTOHSCROLL, 8, 8, 240, 24,
                           "profile.search.edit");
  });
  impl->Add(window, [=] {
    CreateControl(impl, window, "_AOL_Icon", "Search", WS_BORDER, 256, 6, 80, 28, "profile.search.icon",
                  OnClick([impl, field](HWND) { AnswerProfileSearch(impl, TextOf(*field)); }));
  });
  return window;
}

// --- Parental controls ---

HWND ShowParentalAnswer(Impl* impl, const std::shared_ptr<OneAtATime>& slot, const std::string& text) {
  HWND modal = NewModal(impl, "parental.answer", 320, 120, slot);
  DWORD late = impl->memberTimes.parentalAnswerText;
  impl->Add(modal, [=] { MakeWithText(impl, modal, "_AOL_Static", text, late, 0, {16, 16, 296, 56}, "parental.answer.text"); });
  // Present gives the caption and starts the staged build, so the text step runs after the modal
  // is already visible.
  return impl->Present(modal, "Parental Controls");
}

HWND BuildParentalAnswer(Impl* impl, const std::shared_ptr<OneAtATime>& slot) {
  // This matches ModalBuild so OpensModal can use it; parentalAnswer is read when the delayed
  // build runs, not when the icon was clicked.
  return ShowParentalAnswer(impl, slot, impl->parentalAnswer);
}

HWND BuildParentalControls(Impl* impl) {
  HWND window = NewChild(impl, "Parental Controls", 400, 160, "parental");
  Handler answer = OpensModal(impl, &impl->memberTimes.parentalAnswer, BuildParentalAnswer);
  const char* const captions[] = {"Set Parental Controls", "Help", "Close"};
  for (int n = 1; n <= 3; ++n)
    impl->Add(window, [=] {
      CreateControl(impl, window, "_AOL_Icon", captions[n - 1], WS_BORDER, 8 + 126 * (n - 1), 80, 120, 30,
                    "parental.icon" + std::to_string(n), n == 1 ? answer : nullptr);
    });
  return window;
}

// --- Preferences ---

HWND BuildMailPreferences(Impl* impl, const std::shared_ptr<OneAtATime>& slot) {
  HWND modal = NewModal(impl, "mailprefs", 440, 280, slot);
  // make_shared value-initialises the array, so a box not made yet stays null, and OK counts it as
  // unchecked.
  auto boxes = std::make_shared<std::array<HWND, kBoxes>>();
  auto makeBox = [impl, modal, boxes](int i) {
    HWND box = CreateControl(impl, modal, "_AOL_Checkbox", kBoxCaptions[i], BS_AUTOCHECKBOX, 12, 12 + 30 * i, 410,
                             24, "mailprefs.box" + std::to_string(i + 1));
    Internal internal;
    SendMessageA(box, BM_SETCHECK, kInitialChecks[i] ? BST_CHECKED : BST_UNCHECKED, 0);
    (*boxes)[i] = box;
  };
  // With lastThreeBoxes the window shows, confirm icon and all, holding only three.
  DWORD late = impl->memberTimes.lastThreeBoxes;
  // With lastThreeBoxes set, only boxes 1–3 are staged now; the OK icon follows them, and boxes
  // 4–6 come later as its later siblings.
  int early = late ? 3 : kBoxes;
  for (int i = 0; i < early; ++i) impl->Add(modal, [makeBox, i] { makeBox(i); });
  impl->Add(modal, [=] {
    CreateControl(impl, modal, "_AOL_Icon", "OK", WS_BORDER, 12, 200, 80, 30, "mailprefs.icon1",
                  OnClick([impl, modal, boxes](HWND) {
                    std::string states;
                    for (HWND box : *boxes)
                      states += static_cast<char>('0' + (box ? SendMessageA(box, BM_GETCHECK, 0, 0) : 0));
                    impl->Add(impl->savedMailPreferences, states);
                    // The modal's WM_DESTROY, handled in NewModal, frees the slot, so the Font
                    // icon of the Preferences window can then bring up another Mail Preferences
                    // modal.
                    DestroyLater(modal);
                  }));
  });
  if (late)
    impl->Add(modal, [=] {
      // This timer starts only when its own staged step runs, after the OK icon, so with a build
      // pause the three late boxes come that many ms after the icon.
      After(late, [=] {
        // The modal may have been confirmed or closed in the meantime; then the late boxes are
        // never made.
        if (!IsWindow(modal)) return;
        for (int i = early; i < kBoxes; ++i) makeBox(i);
      });
    });
  return impl->Present(modal, "Mail Preferences");
}

HWND BuildPreferences(Impl* impl) {
  HWND window = NewChild(impl, "Preferences", 420, 160, "prefs");
  static const char* const kSections[] = {"General", "Mail", "Font", "Marketing"};
  for (int i = 0; i < 4; ++i)
    impl->Add(window, [=] {
      CreateControl(impl, window, "_AOL_Static", kSections[i], 0, 8 + 100 * i, 8, 96, 20,
                    "prefs.label" + std::to_string(i + 1));
    });
  // The labels come before the icons: the window is recognised while its icons are still to come.
  Handler mail = OpensModal(impl, &impl->memberTimes.mailPreferences, BuildMailPreferences);
  for (int n = 1; n <= 4; ++n)
    impl->Add(window, [=] {
      // Icons are placed 100 pixels apart, each under the label with the same caption.
      CreateControl(impl, window, "_AOL_Icon", kSections[n - 1], WS_BORDER, 8 + 100 * (n - 1), 40, 96, 40,
                    "prefs.icon" + std::to_string(n), n == 3 ? mail : nullptr);
    });
  return window;
}

}  // namespace

bool StandIn::Impl::OpenForPopupPick(const std::string& caption) {
  // The window comes after its delay through LandAfter, with the name field empty; any other
  // caption returns false and opens nothing.
  if (caption == kProfileEntry)
    LandAfter(this, memberTimes.profileSearch, [this] { return BuildProfileSearch(this, ""); });
  else if (caption == kPreferencesEntry)
    LandAfter(this, memberTimes.preferences, [this] { return BuildPreferences(this); });
  else
    return false;
  return true;
}

bool StandIn::Impl::OpenForKeyword(const std::string& keyword) {
  // Only the keyword is lowercased; the locator is already lowercase.
  if (Lower(keyword) != kParentalLocator) return false;
  LandAfter(this, memberTimes.parentalControls, [this] { return BuildParentalControls(this); });
  return true;
}

void StandIn::SetMemberServiceTimes(const MemberServiceTimes& times) {
  // Capturing by reference works because Run returns only after the closure has run; the new times
  // apply to windows built from now on and, through OpensModal's pointer, to the next modal of
  // windows already open.
  Run([&] { impl_->memberTimes = times; });
}

void StandIn::SetMemberProfile(const std::string& screenName, const std::string& profile) {
  // Setting the same name again, in any letter case, replaces the profile stored before.
  Run([&] { impl_->memberProfiles[Lower(screenName)] = profile; });
}

void StandIn::SetParentalAnswer(const std::string& text) {
  Run([&] { impl_->parentalAnswer = text; });
}

HWND StandIn::OpenServiceWindow(ServiceWindow which, const std::string& text) {
  HWND window = nullptr;
  Run([&] {
    Impl* impl = impl_.get();
    impl->BuildFrame();
    // Whole: a window left open has long had all its controls.
    const DWORD pause = impl->buildPause;
    // With buildPause 0, every Add runs its step at once, so the window comes back whole and
    // Present starts no timer; delays from memberTimes, such as late text or lastThreeBoxes, still
    // apply.
    impl->buildPause = 0;
    // A new slot ties a modal opened here to no icon, so it never blocks an icon's click.
    auto slot = std::make_shared<OneAtATime>();
    switch (which) {
      case ServiceWindow::ProfileSearch:
        window = impl->Land(BuildProfileSearch(impl, text));
        break;
      case ServiceWindow::Profile:
        window = impl->Land(BuildMemberProfile(impl, text));
        break;
      case ServiceWindow::ParentalControls:
        window = impl->Land(BuildParentalControls(impl));
        break;
      case ServiceWindow::ParentalAnswer:
        // The two modal kinds are presented by their builders as top-level windows and are not
        // passed to Land.
        window = ShowParentalAnswer(impl, slot, text);
        break;
      case ServiceWindow::Preferences:
        window = impl->Land(BuildPreferences(impl));
        break;
      case ServiceWindow::MailPreferences:
        window = BuildMailPreferences(impl, slot);
        break;
    }
    // The pause is restored only after the build, so windows opened later are staged again.
    impl->buildPause = pause;
  });
  return window;
}

bool StandIn::SetMemberServiceTime(MemberServiceTimes& times, const std::string& name, DWORD ms) {
  static const struct {
    const char* name;
    // A pointer to a member lets one loop set any field; names are matched exactly, letter case
    // included.
    DWORD MemberServiceTimes::*field;
  } kTimes[] = {
      {"profile-search", &MemberServiceTimes::profileSearch},
      {"profile", &MemberServiceTimes::profile},
      {"profile-text", &MemberServiceTimes::profileText},
      {"parental-controls", &MemberServiceTimes::parentalControls},
      {"parental-answer", &MemberServiceTimes::parentalAnswer},
      {"parental-answer-text", &MemberServiceTimes::parentalAnswerText},
      {"preferences", &MemberServiceTimes::preferences},
      {"mail-preferences", &MemberServiceTimes::mailPreferences},
      {"last-three-boxes", &MemberServiceTimes::lastThreeBoxes},
  };
  for (const auto& t : kTimes)
    if (name == t.name) {
      times.*t.field = ms;
      return true;
    }
  return false;
}

bool StandIn::ServiceWindowNamed(const std::string& name, ServiceWindow& window) {
  static const struct {
    const char* name;
    ServiceWindow window;
  } kWindows[] = {
      {"profile-search", ServiceWindow::ProfileSearch},
      {"profile", ServiceWindow::Profile},
      {"parental-controls", ServiceWindow::ParentalControls},
      {"parental-answer", ServiceWindow::ParentalAnswer},
      {"preferences", ServiceWindow::Preferences},
      {"mail-preferences", ServiceWindow::MailPreferences},
  };
  for (const auto& w : kWindows)
    if (name == w.name) {
      window = w.window;
      return true;
    }
  return false;
}

// These two are read on the caller's thread through impl_->Copy, not through Run.
std::vector<std::string> StandIn::ProfileSearches() const { return impl_->Copy(impl_->profileSearches); }
std::vector<std::string> StandIn::SavedMailPreferences() const { return impl_->Copy(impl_->savedMailPreferences); }

}  // namespace sim
