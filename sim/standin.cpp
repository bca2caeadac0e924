#include "sim/standin.h"

#include "sim/impl.h"
#include "sim/later.h"
#include "sim/window_kit.h"

namespace sim {

namespace {

// lParam carries the address of a std::function on the caller's stack; it stays valid because
// SendMessage returns only after this message has been handled.
constexpr UINT kRun = WM_APP + 1;
constexpr char kRunnerClass[] = "StandInRunner";

LRESULT CALLBACK RunnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kRun) {
    Internal internal;
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    return 0;
  }
  if (message == WM_TIMER) {
    // The user data is set only after CreateWindowExA returns, so a timer arriving earlier reads
    // null and is ignored; the timer id is the staged window's handle, as StartStaging sets it.
    if (auto* impl = reinterpret_cast<StandIn::Impl*>(GetWindowLongPtrA(window, GWLP_USERDATA)))
      impl->StageNext(reinterpret_cast<HWND>(wParam));
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// This lives on the constructor's stack, so UiThread reads everything it needs from it before
// SetEvent and never touches it again.
struct Startup {
  StandIn::Impl* impl;
  HANDLE ready;
};

DWORD WINAPI UiThread(void* param) {
  auto* startup = static_cast<Startup*>(param);
  StandIn::Impl* impl = startup->impl;
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = RunnerProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kRunnerClass;
  RegisterClassExA(&wc);  // fails harmlessly when a former stand-in registered it
  // A message-only window is never shown and is not among the top-level windows that searches
  // walk.
  impl->runner = CreateWindowExA(0, kRunnerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  SetWindowLongPtrA(impl->runner, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(impl));
  impl->messageHook = InstallPostedMessageJournal(impl);
  SetEvent(startup->ready);
  MSG msg;
  // GetMessageA returns 0 for WM_QUIT and -1 on error, and both end the loop.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateKey(msg);
    DispatchMessageA(&msg);
  }
  // The hook is removed and the runner destroyed on this thread before it exits, because a window
  // is destroyed by the thread that made it.
  UnhookWindowsHookEx(impl->messageHook);
  DestroyWindow(impl->runner);
  return 0;
}

}  // namespace

StandIn::StandIn() : impl_(std::make_unique<Impl>()) {
  // This event is manual-reset and starts unsignalled, so the wait below returns only once the
  // runner exists and a first Run has somewhere to send to.
  UniqueHandle ready(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  Startup startup{impl_.get(), ready.get()};
  impl_->thread.reset(CreateThread(nullptr, 0, UiThread, &startup, 0, &impl_->threadId));
  WaitForSingleObject(ready.get(), INFINITE);
}

StandIn::~StandIn() {
  // The windows are closed while the thread still runs; then WM_QUIT ends its loop, and the wait
  // makes sure the hook is gone before impl_ is destroyed.
  CloseAll();
  PostThreadMessageA(impl_->threadId, WM_QUIT, 0, 0);
  WaitForSingleObject(impl_->thread.get(), INFINITE);
}

void StandIn::Run(const std::function<void()>& fn) {
  // A sent message is taken also by modal loops (a menu, a message box), so
  // this works whatever the UI thread is doing.
  SendMessageA(impl_->runner, kRun, 0, reinterpret_cast<LPARAM>(&fn));
}

HWND StandIn::OpenFrame() {
  HWND frame = nullptr;
  Run([&] { frame = impl_->BuildFrame(); });
  return frame;
}

HWND StandIn::SignOn(const std::string& screenName) {
  Run([&] { impl_->screenName = screenName; });
  // The screen name is stored in one Run and the welcome window is built in a second one.
  return OpenChild("Welcome, " + screenName + "!");
}

HWND StandIn::OpenChild(const std::string& caption) { return OpenChildWith(caption, {}); }

HWND StandIn::OpenChildWith(const std::string& caption, const std::vector<ChildLayout>& children) {
  HWND child = nullptr;
  Run([&] {
    impl_->BuildFrame();
    child = impl_->Land(impl_->BuildChild(caption, children));
  });
  return child;
}

HWND StandIn::OpenChatRoom(const RoomOptions& options) {
  HWND room = nullptr;
  Run([&] {
    impl_->BuildFrame();
    room = impl_->Land(impl_->BuildChatRoom(options));
  });
  return room;
}

void StandIn::CloseAll() {
  Run([&] {
    // An open popup menu is ended first, so its menu loop no longer runs while the windows below
    // are destroyed.
    if (impl_->popupOpen) EndMenu();
    for (HWND window : impl_->topLevels)
      if (IsWindow(window)) DestroyWindow(window);
    impl_->topLevels.clear();
    if (impl_->frame) DestroyWindow(impl_->frame);
    impl_->frame = impl_->mdi = nullptr;
    impl_->menuBar = nullptr;  // destroyed with the frame
    // The screen name is cleared so that lines typed after the next SignOn go out under the new
    // name.
    impl_->screenName.clear();
  });
}

void StandIn::SetMenuBar(const std::vector<MenuLayout>& menus) {
  Run([&] {
    impl_->BuildFrame();
    impl_->ApplyMenuBar(menus);
  });
}

void StandIn::SetPopupDelay(DWORD ms) {
  Run([&] { impl_->popupDelay = ms; });
}
void StandIn::SetWriteMailDelay(DWORD ms) {
  Run([&] { impl_->writeMailDelay = ms; });
}
void StandIn::SetWriteMailIcons(int count) {
  Run([&] { impl_->writeMailIcons = count; });
}
void StandIn::SetBuildPause(DWORD ms) {
  Run([&] { impl_->buildPause = ms; });
}
void StandIn::SetTeardownPause(DWORD ms) {
  Run([&] { impl_->teardownPause = ms; });
}
void StandIn::SetIMAnswer(IMAnswer answer) {
  Run([&] { impl_->imAnswer = answer; });
}

HWND StandIn::OpenWriteMail() {
  HWND window = nullptr;
  Run([&] {
    impl_->BuildFrame();
    window = impl_->Land(impl_->BuildWriteMail());
  });
  return window;
}

HWND StandIn::OpenInstantMessage(const std::string& to) {
  HWND window = nullptr;
  Run([&] {
    impl_->BuildFrame();
    window = impl_->Land(impl_->BuildInstantMessage(to));
  });
  return window;
}

HWND StandIn::ShowMessageBox(const std::string& text, bool yesNo) {
  HWND box = nullptr;
  Run([&] { box = impl_->BuildMessageBox(text, yesNo); });
  return box;
}

void StandIn::ShowMessageBoxLater(const std::string& text, DWORD ms) {
  Run([&] { Later(ms, [impl = impl_.get(), text] { impl->BuildMessageBox(text, false); }); });
}

HWND StandIn::OpenGrowingControls(const std::string& start, size_t growth) {
  HWND window = nullptr;
  Run([&] { window = impl_->BuildGrowingControls(start, growth); });
  return window;
}

HWND StandIn::Child(HWND parent, const char* className, int n) {
  HWND child = nullptr;
  for (int i = 0; i < n; ++i) {
    // Each search starts after the child found before it, so n = 2 returns the second child of
    // that class; n ≤ 0 returns null, since the loop never runs.
    child = FindWindowExA(parent, child, className, nullptr);
    if (!child) return nullptr;
  }
  return child;
}

std::vector<std::string> StandIn::Keywords() const { return impl_->Copy(impl_->keywords); }
std::vector<std::string> StandIn::PopupPicks() const { return impl_->Copy(impl_->popupPicks); }
std::vector<std::string> StandIn::MessageBoxAnswers() const { return impl_->Copy(impl_->messageBoxAnswers); }
POINT StandIn::CursorAtPopup() const {
  // The point is read under Impl's mutex on the caller's thread, without Run.
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->cursorAtPopup;
}
std::vector<JournalEntry> StandIn::Journal() const { return impl_->Copy(impl_->journal); }
void StandIn::ClearJournal() {
  // The journal is cleared under the same mutex, directly on the caller's thread.
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->journal.clear();
}
std::vector<ChatLine> StandIn::ChatLines() const { return impl_->Copy(impl_->chatLines); }
std::vector<Mail> StandIn::Mails() const { return impl_->Copy(impl_->mails); }
std::vector<InstantMessage> StandIn::InstantMessages() const { return impl_->Copy(impl_->instantMessages); }

}  // namespace sim
