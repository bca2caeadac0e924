// An opened mail: the message in one read-only rich-text box and a row of
// eight icons, with no combo box, which tells it from a compose window.
#include "sim/impl.h"
#include "sim/window_kit.h"

namespace sim {

namespace {
constexpr int kIcons = 8;
}

HWND StandIn::Impl::BuildOpenMail(const std::string& caption, const std::string& body) {
  HWND window = CreateControl(this, runner, "AOL Child", caption,
                              WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 440,
                              300, "openmail");
  Impl* impl = this;
  Add(window, [=] {
    CreateControl(impl, window, "RICHCNTL", body, WS_BORDER | ES_MULTILINE | ES_READONLY, 8, 8, 416, 200,
                  "openmail.body");
  });
  for (int n = 1; n <= kIcons; ++n)
    Add(window, [=] {
      CreateControl(impl, window, "_AOL_Icon", std::to_string(n), WS_BORDER, 8 + 40 * (n - 1), 216, 38, 30,
                    "openmail.icon" + std::to_string(n));
    });
  return window;
}

}  // namespace sim
