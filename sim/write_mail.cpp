// The client's two mail forms. "Write Mail" and the compose window it opens
// to forward a mail hold the same controls: send-to, copy-to and subject,
// the message, two combo boxes and a row of icons, one of which sends
// (unless the mail names someone who does not exist). The compose window
// also shows its "Send Now" label, first.
#include <array>
#include <memory>

#include "sim/impl.h"
#include "sim/unsent_mail.h"
#include "sim/window_kit.h"

namespace sim {

HWND StandIn::Impl::BuildMailForm(const MailForm& form) {
  auto fields = std::make_shared<std::array<HWND, 4>>();  // the three edits and the message
  auto clicks = std::make_shared<int>(0);
  Impl* impl = this;
  const std::string role = form.role;
  HWND window = CreateControl(this, runner, "AOL Child", form.caption,
                              WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 560,
                              400, role, AskBeforeClosingUnsent(this, fields));
  if (form.sendNowLabel)
    Add(window, [=] { CreateControl(impl, window, "_AOL_Static", "Send Now", 0, 460, 370, 84, 20, role + ".sendnow"); });
  for (int i = 0; i < 3; ++i)
    Add(window, [=, subject = form.subject] {
      (*fields)[i] = CreateControl(impl, window, "_AOL_Edit", i == 2 ? subject : "", WS_BORDER | ES_AUTOHSCROLL, 8,
                                   8 + 28 * i, 300, 24, role + ".edit" + std::to_string(i + 1));
    });
  Add(window, [=] {
    (*fields)[3] = CreateControl(impl, window, "RICHCNTL", "", WS_BORDER | ES_MULTILINE, 8, 96, 536, 200, role + ".body");
  });
  Add(window, [=] { CreateControl(impl, window, "_AOL_Combobox", "", CBS_DROPDOWNLIST, 320, 8, 100, 120, role + ".combo"); });
  Add(window, [=] {
    CreateControl(impl, window, "_AOL_FontCombo", "", CBS_DROPDOWNLIST, 428, 8, 116, 120, role + ".font");
  });
  for (int n = 1; n <= form.icons; ++n)
    Add(window, [=, sendIcon = form.sendIcon, busyClicks = form.busyClicks] {
      Handler handler;
      if (n == sendIcon)
        handler = OnClick([impl, window, fields, clicks, busyClicks](HWND) {
          if (busyClicks && ++*clicks <= *busyClicks) return;
          const auto& f = *fields;
          Mail mail{TextOf(f[0]), TextOf(f[1]), TextOf(f[2]), TextOf(f[3])};
          if (impl->RefuseUnknownRecipients(mail.to)) {
            impl->Add(impl->refusedMails, mail);
            return;
          }
          impl->Add(impl->mails, mail);
          DestroyLater(window);
        });
      CreateControl(impl, window, "_AOL_Icon", n == sendIcon ? "Send" : std::to_string(n), WS_BORDER,
                    8 + 38 * ((n - 1) % 14), 304 + 34 * ((n - 1) / 14), 36, 30, role + ".icon" + std::to_string(n),
                    handler);
    });
  return window;
}

HWND StandIn::Impl::BuildWriteMail() { return BuildMailForm({"Write Mail", "mail", "", false, writeMailIcons, 14}); }

}  // namespace sim
