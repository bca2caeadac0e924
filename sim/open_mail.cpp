// An opened mail: its subject as caption, the message in one read-only
// rich-text box and a row of eight icons, with no combo box, which tells it
// from a compose window. The 7th icon opens a compose window to forward it.
#include "sim/impl.h"
#include "sim/window_kit.h"

namespace sim {

namespace {
constexpr int kIcons = 8;
constexpr int kForwardIcon = 7;
}  // namespace

HWND StandIn::Impl::BuildOpenMail(const std::string& subject, const std::string& body) {
  HWND window = CreateControl(this, runner, "AOL Child", subject,
                              WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 420,
                              300, "openmail");
  Impl* impl = this;
  Add(window, [=] {
    CreateControl(impl, window, "RICHCNTL", body, WS_BORDER | ES_MULTILINE | ES_READONLY, 8, 8, 396, 200,
                  "openmail.text");
  });
  for (int n = 1; n <= kIcons; ++n)
    Add(window, [=] {
      Handler handler;
      if (n == kForwardIcon)
        handler = OnClick([impl, subject](HWND) { impl->Land(impl->BuildCompose("Fwd: " + subject)); });
      CreateControl(impl, window, "_AOL_Icon", n == kForwardIcon ? "Forward" : std::to_string(n), WS_BORDER,
                    8 + 48 * (n - 1), 216, 44, 30, "openmail.icon" + std::to_string(n), handler);
    });
  return window;
}

HWND StandIn::OpenMail(const std::string& subject, const std::string& body) {
  HWND window = nullptr;
  Run([&] {
    impl_->BuildFrame();
    window = impl_->Land(impl_->BuildOpenMail(subject, body));
  });
  return window;
}

}  // namespace sim
