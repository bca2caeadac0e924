// Asked through the 10th icon of "Send Instant Message", the client tells in
// its message box whether the member can receive instant messages.
#include <algorithm>

#include "sim/impl.h"
#include "sim/window_kit.h"

namespace sim {

void StandIn::Impl::AnswerIMAvailability(const std::string& name) {
  std::string text = imAvailabilityText;
  if (text.empty()) {
    bool online = std::any_of(imOnline.begin(), imOnline.end(),
                              [&](const std::string& member) { return lstrcmpiA(member.c_str(), name.c_str()) == 0; });
    text = name + (online ? " is online and able to receive Instant Messages." : " is not currently signed on.");
  }
  HWND box = BuildMessageBox(text, false);
  if (!imAvailabilityWithdrawn) return;
  // Its text read from outside, the client takes the box back unanswered.
  Add(box, [box] {
    if (WindowData* label = DataOf(StandIn::Child(box, "Static", 2)))
      label->handler = [box](HWND, UINT message, WPARAM, LPARAM, LRESULT&) {
        if ((message == WM_GETTEXTLENGTH || message == WM_GETTEXT) && InSendMessage()) DestroyLater(box);
        return false;
      };
  });
}

void StandIn::SetIMIcons(int count) {
  Run([&] { impl_->imIcons = count; });
}

void StandIn::SetIMOnline(const std::vector<std::string>& names) {
  Run([&] { impl_->imOnline = names; });
}

void StandIn::SetIMAvailabilityText(const std::string& text) {
  Run([&] { impl_->imAvailabilityText = text; });
}

void StandIn::SetIMAvailabilityWithdrawn(bool withdrawn) {
  Run([&] { impl_->imAvailabilityWithdrawn = withdrawn; });
}

}  // namespace sim
