// A mail compose window as the client opens it to forward a mail: the
// "Send Now" label, send-to, copy-to and subject, the message, two combo
// boxes and fourteen icons (unless a scenario sets fewer); the 12th sends.
#include <array>
#include <memory>

#include "sim/impl.h"
#include "sim/unsent_mail.h"
#include "sim/window_kit.h"

namespace sim {

namespace {
constexpr int kSendIcon = 12;
}  // namespace

HWND StandIn::Impl::BuildCompose(const std::string& subject) {
  auto fields = std::make_shared<std::array<HWND, 4>>();  // send-to, copy-to, subject, message
  HWND window = CreateControl(this, runner, "AOL Child", subject.empty() ? "(no subject)" : subject,
                              WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 560,
                              400, "compose", AskBeforeClosingUnsent(this, fields));
  auto clicks = std::make_shared<int>(0);
  Impl* impl = this;
  Add(window, [=] { CreateControl(impl, window, "_AOL_Static", "Send Now", 0, 460, 330, 84, 20, "compose.sendnow"); });
  for (int i = 0; i < 3; ++i)
    Add(window, [=] {
      (*fields)[i] = CreateControl(impl, window, "_AOL_Edit", i == 2 ? subject : "", WS_BORDER | ES_AUTOHSCROLL, 8,
                                   8 + 28 * i, 300, 24, "compose.edit" + std::to_string(i + 1));
    });
  Add(window, [=] {
    (*fields)[3] = CreateControl(impl, window, "RICHCNTL", "", WS_BORDER | ES_MULTILINE, 8, 96, 536, 200,
                                 "compose.body");
  });
  Add(window, [=] { CreateControl(impl, window, "_AOL_Combobox", "", CBS_DROPDOWNLIST, 320, 8, 100, 120, "compose.combo"); });
  Add(window, [=] {
    CreateControl(impl, window, "_AOL_FontCombo", "", CBS_DROPDOWNLIST, 428, 8, 116, 120, "compose.font");
  });
  for (int n = 1; n <= composeIcons; ++n)
    Add(window, [=] {
      Handler handler;
      if (n == kSendIcon)
        handler = OnClick([impl, window, fields, clicks](HWND) {
          if (++*clicks <= impl->composeBusyClicks) return;
          const auto& f = *fields;
          if (impl->RefuseUnknownRecipients(TextOf(f[0]))) return;
          impl->Add(impl->mails, Mail{TextOf(f[0]), TextOf(f[1]), TextOf(f[2]), TextOf(f[3])});
          DestroyLater(window);
        });
      CreateControl(impl, window, "_AOL_Icon", n == kSendIcon ? "Send" : std::to_string(n), WS_BORDER,
                    8 + 38 * (n - 1), 304, 36, 30, "compose.icon" + std::to_string(n), handler);
    });
  return window;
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
