// An instant-message conversation: the view of what was said, a reply box
// and nine icons, the 9th of which sends the reply.
#include <memory>

#include "sim/impl.h"
#include "sim/window_kit.h"

namespace sim {

namespace {
// The icon count; the last one is the send icon.
constexpr int kIcons = 9;
}  // namespace

HWND StandIn::Impl::BuildIMConversation(const std::string& caption, const std::string& conversation) {
  HWND window = CreateControl(this, runner, "AOL Child", caption,
                              WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 420,
                              300, "imconv");
  // Filled in by their own steps; the send handler reads both only when clicked.
  auto view = std::make_shared<HWND>(), reply = std::make_shared<HWND>();
  Impl* impl = this;
  Add(window, [=] {
    *view = CreateControl(impl, window, "RICHCNTL", conversation, WS_BORDER | ES_MULTILINE | ES_READONLY, 8, 8, 396,
                          150, "imconv.view");
  });
  Add(window, [=] {
    *reply = CreateControl(impl, window, "RICHCNTL", "", WS_BORDER | ES_MULTILINE, 8, 166, 396, 60, "imconv.reply");
  });
  for (int n = 1; n <= kIcons; ++n)
    Add(window, [=] {
      Handler handler;
      // Only the last icon gets a handler; the others keep an empty one.
      if (n == kIcons)
        handler = OnClick([impl, view, reply](HWND) {
          std::string text = TextOf(*reply);
          impl->Add(impl->imReplies, text);
          // Appends "Bob:\t hi\r" for screen name "Bob" and reply "hi": a space after the tab and
          // only a CR, unlike the chat room's "\r\n".
          SetText(*view, TextOf(*view) + impl->screenName + ":\t " + text + "\r");
          SetText(*reply, "");
        });
      // Icons sit 44 pixels apart in one row: the 9th starts at x 360.
      CreateControl(impl, window, "_AOL_Icon", n == kIcons ? "Send" : std::to_string(n), WS_BORDER, 8 + 44 * (n - 1),
                    234, 40, 30, "imconv.icon" + std::to_string(n), handler);
    });
  return window;
}

HWND StandIn::OpenIMConversation(const std::string& caption, const std::string& conversation) {
  HWND window = nullptr;
  Run([&] {
    // Ensures the frame and its MDI client exist before Land reparents the window into it.
    impl_->BuildFrame();
    window = impl_->Land(impl_->BuildIMConversation(caption, conversation));
  });
  return window;
}

// A copy taken under the mutex, since the UI thread appends replies.
std::vector<std::string> StandIn::IMReplies() const { return impl_->Copy(impl_->imReplies); }

}  // namespace sim
