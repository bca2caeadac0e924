#include "tests/support/allocation_limit.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so they hold before any allocation of the program.
std::atomic<size_t> g_largest{SIZE_MAX};
std::atomic<DWORD> g_thread{0};
std::atomic<int> g_allowed{0};
std::atomic<int> g_refused{0};

}  // namespace

AllocationLimit::AllocationLimit(size_t largest, int allowed) {
  g_allowed = allowed;
  g_refused = 0;
  g_thread = GetCurrentThreadId();
  g_largest = largest;
}

AllocationLimit::~AllocationLimit() {
  g_largest = SIZE_MAX;
  g_thread = 0;
}

int AllocationLimit::refused() const { return g_refused; }

// The program's one operator new: the blocks a limit refuses, the others from
// malloc as the runtime's own gives them (which the runtime's operator delete
// gives back with free).
void* operator new(size_t size) {
  if (size > g_largest && g_thread == GetCurrentThreadId() && g_allowed.fetch_sub(1) <= 0) {
    ++g_refused;
    throw std::bad_alloc();
  }
  for (;;) {
    if (void* block = std::malloc(size ? size : 1)) return block;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}
