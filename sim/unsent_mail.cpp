#include "sim/unsent_mail.h"

#include "sim/impl.h"

namespace sim {

namespace {
constexpr UINT_PTR kAskTimer = 1;     // the question shows
constexpr UINT_PTR kAnswerTimer = 2;  // looks whether it was answered
constexpr UINT kAnswerPoll = 50;

struct Question {
  bool asking = false;
  HWND box = nullptr;
  size_t answersBefore = 0;  // the client's answers recorded when it asked
};
}  // namespace

Handler AskBeforeClosingUnsent(StandIn::Impl* impl, std::shared_ptr<std::array<HWND, 4>> fields) {
  auto question = std::make_shared<Question>();
  auto ask = [impl, question](HWND window) {
    question->answersBefore = impl->Copy(impl->messageBoxAnswers).size();
    question->box = impl->BuildMessageBox("This mail has not been sent. Do you want to save it?", true);
    SetTimer(window, kAnswerTimer, kAnswerPoll, nullptr);
  };
  return [impl, fields, question, ask](HWND window, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    result = 0;
    if (message == WM_TIMER && wParam == kAskTimer) {
      KillTimer(window, kAskTimer);
      ask(window);
      return true;
    }
    // A timer comes only when nothing is posted, and the box goes by a
    // posted message: a stream of WM_CLOSE, which holds back both, looks for
    // the answer itself.
    bool answerCheck = (message == WM_TIMER && wParam == kAnswerTimer) || (message == WM_CLOSE && question->box);
    if (answerCheck) {
      bool answered = impl->Copy(impl->messageBoxAnswers).size() > question->answersBefore;
      if (answered && IsWindow(question->box)) DestroyWindow(question->box);
      if (!IsWindow(question->box)) DestroyWindow(window);
      return true;
    }
    if (message != WM_CLOSE) return false;
    if (question->asking) return true;
    bool unsent = !TextOf((*fields)[0]).empty() || !TextOf((*fields)[3]).empty();
    if (!unsent) return false;
    question->asking = true;
    if (impl->mailErrorDelay)
      SetTimer(window, kAskTimer, impl->mailErrorDelay, nullptr);
    else
      ask(window);
    return true;
  };
}

}  // namespace sim
