// A mail compose window as the client opens it to forward a mail (its form
// is Write Mail's): the "Send Now" label first, fourteen icons unless a
// scenario sets fewer, and the 12th sends.
#include "sim/impl.h"

namespace sim {

HWND StandIn::Impl::BuildCompose(const std::string& subject) {
  return BuildMailForm({subject.empty() ? "(no subject)" : subject, "compose", subject, true, composeIcons, 12,
                        &composeBusyClicks});
}

void StandIn::SetComposeBusyClicks(int n) {
  Run([&] { impl_->composeBusyClicks = n; });
}

void StandIn::SetComposeIcons(int count) {
  Run([&] { impl_->composeIcons = count; });
}

HWND StandIn::OpenComposeWindow(const std::string& subject) {
  HWND window = nullptr;
  Run([&] {
    impl_->BuildFrame();
    window = impl_->Land(impl_->BuildCompose(subject));
  });
  return window;
}

}  // namespace sim
