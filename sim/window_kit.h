#pragma once
// The machinery shared by every stand-in window: the client's classes, the
// per-window role and behaviour, and the journal of what reaches them from
// outside the UI thread.
#include <windows.h>

#include <functional>
#include <string>

#include "sim/impl.h"

namespace sim {

// Answers a message itself (true, with the result) or lets the class do it (false).
using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;

struct WindowData {
  StandIn::Impl* impl = nullptr;
  std::string role;
  Handler handler;
  WNDPROC original = nullptr;  // set for windows of system classes, which are subclassed
  bool pressed = false;        // a button-down (or space key-down) waits for its release
};

WindowData* DataOf(HWND window);

// Creates a child of the class (registered on first use when it is one of the
// client's) and gives it its role and behaviour.
HWND CreateControl(StandIn::Impl* impl, HWND parent, const std::string& className, const std::string& caption,
                   DWORD style, int x, int y, int width, int height, const std::string& role,
                   Handler handler = nullptr);
// Registers one of the client's classes by its name, unless it is the system's.
// True when windows of the class answer through the stand-in from their start.
bool EnsureClass(const std::string& name);
// Gives a window that exists already (e.g. a top-level "#32770") its role and behaviour.
void Adopt(StandIn::Impl* impl, HWND window, const std::string& role, Handler handler = nullptr);

// A handler that acts when the window is clicked (button-down, then button-up).
Handler OnClick(std::function<void(HWND)> action);

// Destroys the window once the current message has been handled.
void DestroyLater(HWND window);

// Work the stand-in does on its own windows is not traffic from outside:
// while one of these lives, nothing reaching a window is journaled.
class Internal {
 public:
  Internal();
  ~Internal();
  Internal(const Internal&) = delete;
  Internal& operator=(const Internal&) = delete;
};
// A modal loop run by the stand-in (a popup menu) delivers outside traffic again.
class ModalLoop {
 public:
  ModalLoop();
  ~ModalLoop();
  ModalLoop(const ModalLoop&) = delete;
  ModalLoop& operator=(const ModalLoop&) = delete;

 private:
  int saved_;
};

// Journals the posted messages as the UI thread takes them from its queue.
HHOOK InstallPostedMessageJournal(StandIn::Impl* impl);

// TranslateMessage for the UI thread's loop: the character it makes is not
// journaled, the key it came from was.
void TranslateKey(const MSG& msg);

// The whole text of a window, read without being journaled.
std::string TextOf(HWND window);
void SetText(HWND window, const std::string& text);

}  // namespace sim
