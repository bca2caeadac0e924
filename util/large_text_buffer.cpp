#include "util/large_text_buffer.h"

namespace {

SRWLOCK g_lock = SRWLOCK_INIT;
LargeTextBuffer* g_live = nullptr;

size_t PageSize() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwPageSize;
}

}  // namespace

// The writer may be the list's own thread in this process or the system's
// copy of another process's answer; either faults on a reserved page of a
// live buffer, which is committed here, and the write goes on. Any other
// fault goes on to the program's own handlers: a jump into the margin would
// fault again on the committed page, for ever.
LONG CALLBACK LargeTextBuffer::CommitOnDemand(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  if (record.ExceptionCode != EXCEPTION_ACCESS_VIOLATION || record.NumberParameters < 2)
    return EXCEPTION_CONTINUE_SEARCH;
  const ULONG_PTR access = record.ExceptionInformation[0];
  char* at = reinterpret_cast<char*>(record.ExceptionInformation[1]);
  // Without DEP, a fetch is reported as a read, at the instruction itself.
  if ((access != EXCEPTION_READ_FAULT && access != EXCEPTION_WRITE_FAULT) || record.ExceptionAddress == at)
    return EXCEPTION_CONTINUE_SEARCH;
  bool committed = false;
  // Held while committing, so no buffer is released under the handler.
  AcquireSRWLockShared(&g_lock);
  for (LargeTextBuffer* b = g_live; b; b = b->next_) {
    if (at < b->begin_ || at >= b->stop_) continue;
    MEMORY_BASIC_INFORMATION page;
    committed = VirtualQuery(at, &page, sizeof page) && page.State == MEM_RESERVE &&
                VirtualAlloc(at, 1, MEM_COMMIT, PAGE_READWRITE) != nullptr;
    break;
  }
  ReleaseSRWLockShared(&g_lock);
  return committed ? EXCEPTION_CONTINUE_EXECUTION : EXCEPTION_CONTINUE_SEARCH;
}

LargeTextBuffer::LargeTextBuffer(size_t size) {
  static const PVOID handler = AddVectoredExceptionHandler(1, CommitOnDemand);
  (void)handler;
  const size_t page = PageSize();
  for (size_t margin = kMargin;; margin /= 2) {
    size_t total = (size + margin + page - 1) / page * page + page;
    begin_ = static_cast<char*>(VirtualAlloc(nullptr, total, MEM_RESERVE, PAGE_READWRITE));
    if (begin_) {
      stop_ = begin_ + total - page;
      break;
    }
    if (margin == 0) return;
  }
  if (!VirtualAlloc(begin_, size, MEM_COMMIT, PAGE_READWRITE)) {
    VirtualFree(begin_, 0, MEM_RELEASE);
    begin_ = stop_ = nullptr;
    return;
  }
  AcquireSRWLockExclusive(&g_lock);
  next_ = g_live;
  g_live = this;
  ReleaseSRWLockExclusive(&g_lock);
}

LargeTextBuffer::~LargeTextBuffer() {
  if (!begin_) return;
  AcquireSRWLockExclusive(&g_lock);
  LargeTextBuffer** link = &g_live;
  while (*link != this) link = &(*link)->next_;
  *link = next_;
  ReleaseSRWLockExclusive(&g_lock);
  VirtualFree(begin_, 0, MEM_RELEASE);
}
