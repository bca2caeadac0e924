// Windows as a real client builds them: the window shows with its caption
// first and its controls arrive one by one, so whatever waits for them meets
// it half-built. Each control is made for real when its turn comes, under
// its window: a control made moves to the end of its siblings in one step,
// where a control moved in from elsewhere would show in front for a moment.
#include "sim/impl.h"
#include "sim/window_kit.h"

namespace sim {

void StandIn::Impl::Add(HWND window, std::function<void()> make) {
  if (buildPause == 0) {
    make();
    return;
  }
  stagings[window].push_back(std::move(make));
}

void StandIn::Impl::StartStaging(HWND window) {
  if (stagings.count(window)) SetTimer(runner, reinterpret_cast<UINT_PTR>(window), buildPause, nullptr);
}

void StandIn::Impl::StageNext(HWND window) {
  auto it = stagings.find(window);
  if (it == stagings.end() || it->second.empty() || !IsWindow(window)) {
    // Done, or closed half-built: what never came is dropped.
    KillTimer(runner, reinterpret_cast<UINT_PTR>(window));
    if (it != stagings.end()) stagings.erase(it);
    stagedSteps.erase(window);
    return;
  }
  // Held: the timer goes on ticking, and the build with it once released.
  if (buildHold && stagedSteps[window] >= buildHold) return;
  ++stagedSteps[window];
  std::function<void()> make = std::move(it->second.front());
  it->second.pop_front();
  Internal internal;
  make();  // may add steps of its own (the controls of a control)
}

HWND StandIn::Impl::Present(HWND window, const std::string& caption) {
  Internal internal;
  // Whole, the caption comes last: a search by caption never meets the window half-built.
  SetWindowTextA(window, caption.c_str());
  ShowWindow(window, SW_SHOWNORMAL);
  topLevels.push_back(window);
  StartStaging(window);
  return window;
}

void StandIn::HoldBuild(int steps) {
  Run([&] { impl_->buildHold = steps; });
}

void StandIn::ReleaseBuild() { HoldBuild(0); }

}  // namespace sim
