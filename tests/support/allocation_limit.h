#pragma once
// Large blocks refused, as in a 32-bit program whose address space has no
// room left for them: while a limit lives, the test program's operator new
// throws std::bad_alloc for the blocks over its size that the thread which
// set it asks for, once it has let the first few through. Other threads (the
// stand-in's) get their blocks as always, and so does every thread while no
// limit lives. One limit at a time.
#include <cstddef>

class AllocationLimit {
 public:
  // Refuses the blocks of more than largest bytes that this thread asks for,
  // after the first allowed of them.
  explicit AllocationLimit(size_t largest, int allowed = 0);
  ~AllocationLimit();
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;

  // The blocks refused so far.
  int refused() const;
};
