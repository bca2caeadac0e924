// "Write Mail": three fields, the message, two combo boxes and a row of icons;
// the 14th icon sends, unless the mail names someone who does not exist.
#include <array>
#include <memory>

#include "sim/impl.h"
#include "sim/unsent_mail.h"
#include "sim/window_kit.h"

namespace sim {

namespace {
constexpr int kSendIcon = 14;
}

HWND StandIn::Impl::BuildWriteMail() {
  auto fields = std::make_shared<std::array<HWND, 4>>();  // the three edits and the message
  Impl* impl = this;
  HWND window = CreateControl(this, runner, "AOL Child", "Write Mail",
                              WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 560,
                              380, "mail", AskBeforeClosingUnsent(this, fields));
  for (int i = 0; i < 3; ++i)
    Add(window, [=] {
      (*fields)[i] = CreateControl(impl, window, "_AOL_Edit", "", WS_BORDER | ES_AUTOHSCROLL, 8, 8 + 28 * i, 300, 24,
                                   "mail.edit" + std::to_string(i + 1));
    });
  Add(window, [=] {
    (*fields)[3] = CreateControl(impl, window, "RICHCNTL", "", WS_BORDER | ES_MULTILINE, 8, 96, 536, 200, "mail.body");
  });
  Add(window, [=] { CreateControl(impl, window, "_AOL_Combobox", "", CBS_DROPDOWNLIST, 320, 8, 100, 120, "mail.combo"); });
  Add(window, [=] {
    CreateControl(impl, window, "_AOL_FontCombo", "", CBS_DROPDOWNLIST, 428, 8, 116, 120, "mail.font");
  });
  for (int n = 1; n <= writeMailIcons; ++n)
    Add(window, [=] {
      Handler handler;
      if (n == kSendIcon)
        handler = OnClick([impl, window, fields](HWND) {
          const auto& f = *fields;
          if (impl->RefuseUnknownRecipients(TextOf(f[0]))) return;  // --- Mail windows and forwarding ---
          impl->Add(impl->mails, Mail{TextOf(f[0]), TextOf(f[1]), TextOf(f[2]), TextOf(f[3])});
          DestroyLater(window);
        });
      CreateControl(impl, window, "_AOL_Icon", n == kSendIcon ? "Send" : std::to_string(n), WS_BORDER,
                    8 + 38 * ((n - 1) % 14), 304 + 34 * ((n - 1) / 14), 36, 30, "mail.icon" + std::to_string(n),
                    handler);
    });
  return window;
}

}  // namespace sim
