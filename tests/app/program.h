#pragma once
// The built program, run as its own process beside a stand-in client that
// lives in the test process, and the waits that the end-to-end tests share.
#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "sim/standin.h"
#include "tests/support/waiting.h"
#include "util/handles.h"

// The chat texts the stand-in has received so far, in order.
std::vector<std::string> ChatTexts(const sim::StandIn& standIn);
// Waits until at least count lines arrived and returns them all.
std::vector<std::string> WaitForChatTexts(const sim::StandIn& standIn, size_t count);

// A tick still posting when a room opens sends the rest of its lines there,
// before or among the lines that come next. Whether lines are want, whole
// and in order, with only such a rest of underWay (the lines of that tick)
// mixed in.
bool WithLinesOfATickUnderWay(const std::vector<std::string>& lines, const std::vector<std::string>& want,
                              const std::vector<std::string>& underWay);

// The stand-in's windows answer nothing from construction until Release (or
// destruction), as a busy client's: a program that sends them a message
// waits meanwhile.
class ClientBusy {
 public:
  explicit ClientBusy(sim::StandIn& standIn);
  ~ClientBusy();
  ClientBusy(const ClientBusy&) = delete;
  ClientBusy& operator=(const ClientBusy&) = delete;
  void Release();

 private:
  UniqueHandle busy_, release_;
  std::thread thread_;
};

// Cross-process text of a window, as the window gives it in Windows-1252.
std::string TextOf(HWND window);
void SetTextOf(HWND window, const std::string& bytes);

// Quorline.exe from beside the test program, started on construction (which
// returns once its main window shows, or with untilShown false once the
// window exists, its start-up lines perhaps still going out) and ended (if
// it still runs) on destruction.
class Program {
 public:
  explicit Program(bool untilShown = true);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The main window; the constructor waits until it exists.
  HWND Window() const { return window_; }
  // A top-level window of the program by class, or 0.
  HWND FindWindowOf(const char* className) const;
  HWND Control(int id) const { return GetDlgItem(window_, id); }

  void Command(int id) const;  // a menu command
  // Runs post while the program's thread stands still, so that it takes
  // nothing that post queues before all of it is there: keys typed ahead
  // while the program was busy.
  void Held(const std::function<void()>& post) const;
  void Tick() const;  // one minute of Timer1
  // The minute counter as a number.
  long Count() const;
  // A handler that posts nothing gives no sign of having run, and a tick
  // that comes before start idle has switched the timer on is ignored: so
  // ticks are posted, each once the one before has been handled, until the
  // counter rises above minutes. The tick that raised it may still be
  // posting its lines on return (see WithLinesOfATickUnderWay).
  bool TickUntilCountAbove(long minutes) const;
  void CloseBox(HWND window) const;

  bool WaitForExit(DWORD milliseconds = 15000) const;
  bool Running() const;

 private:
  UniqueHandle process_;
  UniqueHandle thread_;
  DWORD id_ = 0;
  HWND window_ = nullptr;
};
