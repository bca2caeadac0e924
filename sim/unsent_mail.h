#pragma once
// What the client does when a mail window that holds a mail not sent is closed.
#include <windows.h>

#include <array>
#include <memory>

#include "sim/window_kit.h"

namespace sim {

// The behaviour of a mail window whose send-to, copy-to, subject and message
// are fields: closed while it holds an address or a message, it asks first
// through its "America Online" box with "&Yes" and "&No" (after the
// mail-error delay), and goes once the question is answered, whichever the
// answer. Closed again while it asks, it keeps asking; closed without an
// address or a message, it goes at once.
Handler AskBeforeClosingUnsent(StandIn::Impl* impl, std::shared_ptr<std::array<HWND, 4>> fields);

}  // namespace sim
