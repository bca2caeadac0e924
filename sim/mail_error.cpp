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
  HWND window = CreateControl(this, runner, "AOL Child", "Error",
                              WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 420,
                              240, "error");
  Impl* impl = this;
  Add(window, [=] { CreateControl(impl, window, "_AOL_View", viewText, WS_BORDER, 8, 8, 396, 190, "error.view"); });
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
  if (refused) Land(BuildErrorWindow(text));
  return refused;
}

void StandIn::SetKnownScreenNames(const std::vector<std::string>& names) {
  Run([&] {
    impl_->knowsScreenNames = true;
    impl_->knownScreenNames = names;
  });
}

HWND StandIn::OpenErrorWindow(const std::string& viewText) {
  HWND window = nullptr;
  Run([&] {
    impl_->BuildFrame();
    window = impl_->Land(impl_->BuildErrorWindow(viewText));
  });
  return window;
}

}  // namespace sim
