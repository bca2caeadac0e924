// "Send Instant Message": the recipient, the message and ten icons; the 9th
// sends, and the client either closes the window or answers with its message
// box; the 10th asks whether the recipient can receive instant messages.
#include <memory>

#include "sim/impl.h"
#include "sim/later.h"
#include "sim/window_kit.h"

namespace sim {

namespace {
constexpr int kSendIcon = 9;
constexpr int kAskIcon = 10;
}  // namespace

HWND StandIn::Impl::BuildInstantMessage(const std::string& to) {
  HWND window = CreateControl(this, runner, "AOL Child", "Send Instant Message",
                              WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 420,
                              260, "im");
  auto recipient = std::make_shared<HWND>(), text = std::make_shared<HWND>();
  Impl* impl = this;
  Add(window, [=] {
    *recipient = CreateControl(impl, window, "_AOL_Edit", to, WS_BORDER | ES_AUTOHSCROLL, 8, 8, 240, 24, "im.to");
  });
  Add(window, [=] {
    *text = CreateControl(impl, window, "RICHCNTL", "", WS_BORDER | ES_MULTILINE, 8, 40, 396, 140, "im.text");
  });
  for (int n = 1; n <= imIcons; ++n)
    Add(window, [=] {
      Handler handler;
      if (n == kSendIcon)
        handler = OnClick([impl, window, recipient, text](HWND) {
          std::string name = TextOf(*recipient);
          impl->Add(impl->instantMessages, InstantMessage{name, TextOf(*text)});
          IMAnswer answer = impl->imAnswer;
          impl->AnswerIMClick(window, [impl, window, name, answer] {
            if (answer == IMAnswer::Close)
              DestroyLater(window);
            else
              impl->BuildMessageBox(name + " is not currently signed on.", false);
          });
        });
      // --- Instant-message services: asks whether the recipient can receive ---
      else if (n == kAskIcon)
        handler = OnClick([impl, window, recipient](HWND) {
          std::string name = TextOf(*recipient);
          impl->AnswerIMClick(window, [impl, name] { impl->AnswerIMAvailability(name); });
        });
      CreateControl(impl, window, "_AOL_Icon", n == kSendIcon ? "Send" : std::to_string(n), WS_BORDER,
                    8 + 40 * (n - 1), 188, 38, 30, "im.icon" + std::to_string(n), handler);
    });
  return window;
}

void StandIn::Impl::OpenInstantMessageFor(const std::string& to) {
  if (!imDelay) {
    Land(BuildInstantMessage(to));
    return;
  }
  Impl* impl = this;
  Later(imDelay, [impl, to] {
    if (impl->mdi) impl->Land(impl->BuildInstantMessage(to));
  });
}

void StandIn::Impl::AnswerIMClick(HWND window, std::function<void()> answer) {
  // Then it asks its question, when it has one: at once, in front of the
  // answer, or later.
  Impl* impl = this;
  auto answerAndAsk = [impl, answer, question = imQuestion, delay = imQuestionDelay] {
    answer();
    if (question.empty()) return;
    if (delay)
      Later(delay, [impl, question] { impl->BuildMessageBox(question, true); });
    else
      impl->BuildMessageBox(question, true);
  };
  if (!imAnswerDelay) {
    answerAndAsk();
    return;
  }
  // A window closed meanwhile gets no answer.
  Later(imAnswerDelay, [window, answerAndAsk] {
    if (IsWindow(window)) answerAndAsk();
  });
}

void StandIn::SetIMDelay(DWORD ms) {
  Run([&] { impl_->imDelay = ms; });
}

void StandIn::SetIMAnswerDelay(DWORD ms) {
  Run([&] { impl_->imAnswerDelay = ms; });
}

void StandIn::SetIMQuestion(const std::string& text, DWORD ms) {
  Run([&] {
    impl_->imQuestion = text;
    impl_->imQuestionDelay = ms;
  });
}

}  // namespace sim
