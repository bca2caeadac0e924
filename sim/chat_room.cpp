// A chat room: the conversation view, the input line, the people list, an
// icon and a label. Enter in the input line posts its text as a chat line
// under the signed-on screen name.
#include <memory>

#include "sim/impl.h"
#include "sim/window_kit.h"

namespace sim {

namespace {

// Rewrites the whole text as the old text plus line and adds no separator of its own, so each
// caller has to end its line itself, as the input handler does with "\r\n".
void Append(HWND view, const std::string& line) { SetText(view, TextOf(view) + line); }

}  // namespace

// Builds under the runner and hands the room back unlanded; each optional control is only queued
// through Add, so with a build pause the room shows first and its controls come one step at a
// time.
HWND StandIn::Impl::BuildChatRoom(const RoomOptions& options) {
  HWND room = CreateControl(this, runner, "AOL Child", options.caption,
                            WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 560,
                            400, "chat.room");
  Impl* impl = this;
  if (options.richText) {
    auto view = std::make_shared<HWND>();
    Add(room, [=] {
      *view = CreateControl(impl, room, "RICHCNTL", "", WS_BORDER | ES_MULTILINE | ES_READONLY, 8, 8, 400, 300,
                            "chat.view");
    });
    Add(room, [=] {
      CreateControl(impl, room, "RICHCNTL", "", WS_BORDER, 8, 316, 400, 24, "chat.input",
                    [impl, view](HWND input, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
                      // Only Enter, as CR or LF, is taken over; every other character falls
                      // through to the rich-text control's own handling, so typing still fills the
                      // input line.
                      if (message != WM_CHAR || (wParam != '\r' && wParam != '\n')) return false;
                      result = 0;
                      std::string text = TextOf(input);
                      // An empty line is swallowed without being recorded or shown.
                      if (text.empty()) return true;
                      impl->Add(impl->chatLines, ChatLine{impl->screenName, text});
                      // With screen name "Bob" and text "hi", the view gains "Bob:\thi\r\n", after
                      // the line was recorded for the test thread.
                      Append(*view, impl->screenName + ":\t" + text + "\r\n");
                      SetText(input, "");
                      return true;
                    });
    });
  }
  if (options.listBox)
    Add(room, [=] {
      HWND list = CreateControl(impl, room, "_AOL_Listbox", "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 416, 8, 128, 300,
                                "chat.people");
      // Runs only inside the list's own step, once the list exists, so the items and their records
      // go into a real window.
      impl->FillPeopleList(list, options);
    });
  if (options.icon)
    Add(room, [=] { CreateControl(impl, room, "_AOL_Icon", "Send", WS_BORDER, 416, 316, 60, 24, "chat.icon"); });
  if (options.label)
    Add(room, [=] {
      // Counts options.people even when no list box is asked for: three names give "3 people
      // here".
      CreateControl(impl, room, "_AOL_Static", std::to_string(options.people.size()) + " people here", 0, 8, 346, 200,
                    20, "chat.label");
    });
  return room;
}

}  // namespace sim
