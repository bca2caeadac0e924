#pragma once
// The program's handlers take turns, in the order their events came. Each
// chat line yields to pending events before it goes out, so a command or a
// tick that comes meanwhile would otherwise run inside the handler posting
// it: its lines would go out among that handler's, and the rest of that
// handler would undo it (stop idle run inside start idle's first line, and
// start then switching the timer back on).
#include <windows.h>

#include <deque>

// Posted to the window that keeps the turns: the handlers still waiting for
// theirs run.
constexpr UINT kRunWaitingTurns = WM_APP + 1;

enum class TurnKind {
  // Keeps the turn until it is done.
  PostsLines,
  // May wait long for the user or the client (a message box, a mail):
  // whatever comes after it runs meanwhile, from the yields of its wait.
  PostsNoLines,
};

struct Turn {
  void (*handler)(HWND);
  HWND window;  // the one the handler is for
  TurnKind kind;
};

struct Turns {
  HWND keeper = nullptr;  // takes kRunWaitingTurns
  std::deque<Turn> waiting;
  bool posting = false;
};

// Runs turn now, or after the handlers before it.
void TakeTurn(Turns& turns, const Turn& turn);
// Runs the handlers waiting for their turn, in order, unless lines are going
// out: the handler posting them runs the rest when it is done.
void RunWaitingTurns(Turns& turns);
