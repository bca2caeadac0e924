#include "sim/later.h"

#include <map>

#include "sim/window_kit.h"

namespace sim {

namespace {

// A timer without a window carries no data: its id finds the work.
thread_local std::map<UINT_PTR, std::function<void()>> t_pending;

void CALLBACK RunPending(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  auto it = t_pending.find(id);
  if (it == t_pending.end()) return;
  std::function<void()> work = std::move(it->second);
  t_pending.erase(it);
  Internal internal;
  work();
}

}  // namespace

void Later(DWORD ms, std::function<void()> work) {
  UINT_PTR id = SetTimer(nullptr, 0, ms, RunPending);
  if (id) t_pending[id] = std::move(work);
}

}  // namespace sim
