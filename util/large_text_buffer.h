#pragma once
#include <windows.h>

#include <cstddef>

// A zeroed byte buffer for a reader whose writer takes no room limit. The
// asked size is committed; behind it lies a margin of address space that is
// only reserved, and whose pages are committed one by one as the writer
// reaches them (an exception handler does it). The last page is never
// committed: a writer that runs past the whole margin faults there instead
// of writing over memory that belongs to something else. When the address
// space has no room for the full margin, the largest that still fits is
// taken, down to none; data() is null only when not even the asked size and
// that last page fit.
class LargeTextBuffer {
 public:
  static constexpr size_t kMargin = 64u << 20;
  explicit LargeTextBuffer(size_t size);
  LargeTextBuffer(const LargeTextBuffer&) = delete;
  LargeTextBuffer& operator=(const LargeTextBuffer&) = delete;
  ~LargeTextBuffer();
  char* data() const { return begin_; }

 private:
  static LONG CALLBACK CommitOnDemand(EXCEPTION_POINTERS* exception);
  // Pages are committed on demand in [begin_, stop_); the live buffers form
  // a list through next_, which the handler searches.
  char* begin_ = nullptr;
  char* stop_ = nullptr;
  LargeTextBuffer* next_ = nullptr;
};
