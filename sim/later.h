#pragma once
// Work the stand-in does by itself some time after a request, on its UI thread.
#include <windows.h>

#include <functional>

namespace sim {

// Runs work once, ms from now, when the calling thread next takes its
// messages. Call on the UI thread.
void Later(DWORD ms, std::function<void()> work);

}  // namespace sim
