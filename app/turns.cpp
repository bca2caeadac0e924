/*
 * Queues each handler and runs the queue in order, holding back while a line-posting handler runs.
 */
#include "app/turns.h"

void TakeTurn(Turns& turns, const Turn& turn) {
  turns.waiting.push_back(turn);
  RunWaitingTurns(turns);
}

void RunWaitingTurns(Turns& turns) {
  while (!turns.posting && !turns.waiting.empty()) {
    Turn turn = turns.waiting.front();
    turns.waiting.pop_front();
    if (turn.kind == TurnKind::PostsLines) {
      // posting stays set across the handler's yields, so a nested TakeTurn only queues.
      turns.posting = true;
      turn.handler(turn.window);
      turns.posting = false;
    } else {
      // The handlers behind it run from its wait, not after it.
      if (!turns.waiting.empty()) PostMessageA(turns.keeper, kRunWaitingTurns, 0, 0);
      turn.handler(turn.window);
    }
  }
}
