// The client's "Error" window, which it shows instead of sending a mail to
// a screen name that does not exist, and the directory it checks names in.
#include <windows.h>

#include <algorithm>

#include "sim/impl.h"
#include "sim/window_kit.h"

namespace sim {

namespace {

constexpr char kHeadings[] = "Your mail could not be sent to these addresses:\r\nAddress - Problem";
constexpr char kReason[] = " - Not a known member";
constexpr UINT_PTR kShowTimer = 1;

// Screen names match with blanks left out and letter case ignored.
std::string Folded(const std::string& name) {
  std::string out;
  for (char c : name)
    if (c != ' ') out += c;
  if (!out.empty()) CharLowerBuffA(out.data(), static_cast<DWORD>(out.size()));
  return out;
}

std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

HWND StandIn::Impl::BuildErrorWindow(const std::string& viewText) {
  Impl* impl = this;
  // Shown late, it waits under the runner, where no search finds it.
  Handler showLate = [impl](HWND window, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_TIMER || wParam != kShowTimer) return false;
    KillTimer(window, kShowTimer);
    impl->Land(window);
    result = 0;
    return true;
  };
  HWND window = CreateControl(this, runner, "AOL Child", "Error",
                              WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 420,
                              240, "error", showLate);
  // Set after creation: a caption of megabytes does not pass through window creation.
  Add(window, [=] { SetText(CreateControl(impl, window, "_AOL_View", "", WS_BORDER, 8, 8, 396, 190, "error.view"), viewText); });
  return window;
}

bool StandIn::Impl::RefuseUnknownRecipients(const std::string& sendTo) {
  std::string text = kHeadings;
  bool refused = false;
  for (size_t start = 0; start <= sendTo.size();) {
    size_t comma = std::min(sendTo.find(',', start), sendTo.size());
    std::string name = Trimmed(sendTo.substr(start, comma - start));
    start = comma + 1;
    if (name.empty()) continue;
    std::string folded = Folded(name);
    bool exists = folded != "*" && (!knowsScreenNames || folded == Folded(screenName) ||
                                    std::any_of(knownScreenNames.begin(), knownScreenNames.end(),
                                                [&](const std::string& known) { return Folded(known) == folded; }));
    if (exists) continue;
    text += "\r\n" + name + kReason;
    refused = true;
  }
  if (!refused) return false;
  HWND error = BuildErrorWindow(text);
  if (mailErrorDelay)
    SetTimer(error, kShowTimer, mailErrorDelay, nullptr);
  else
    Land(error);
  return true;
}

void StandIn::SetKnownScreenNames(const std::vector<std::string>& names) {
  Run([&] {
    impl_->knowsScreenNames = true;
    impl_->knownScreenNames = names;
  });
}

void StandIn::SetMailErrorDelay(DWORD ms) {
  Run([&] { impl_->mailErrorDelay = ms; });
}

std::vector<Mail> StandIn::RefusedMails() const { return impl_->Copy(impl_->refusedMails); }

HWND StandIn::OpenErrorWindow(const std::string& viewText) {
  HWND window = nullptr;
  Run([&] {
    impl_->BuildFrame();
    window = impl_->Land(impl_->BuildErrorWindow(viewText));
  });
  return window;
}

}  // namespace sim
