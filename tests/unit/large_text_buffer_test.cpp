#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>

#include "util/handles.h"
#include "util/large_text_buffer.h"

namespace {

constexpr size_t kPage = 4096;

MEMORY_BASIC_INFORMATION PageAt(const char* p) {
  MEMORY_BASIC_INFORMATION memory{};
  VirtualQuery(p, &memory, sizeof memory);
  return memory;
}
DWORD StateAt(const char* p) { return PageAt(p).State; }

// A writer that runs past the asked size finds its pages committed as it
// goes; the margin beyond what it wrote stays address space only, and a
// reader finds zeros there.
TEST(LargeTextBuffer, CommitsTheMarginOnlyWhereReadOrWritten) {
  const size_t asked = 10;
  LargeTextBuffer buffer(asked);
  char* p = buffer.data();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p[0], '\0');
  EXPECT_EQ(StateAt(p + 3 * kPage), static_cast<DWORD>(MEM_RESERVE));
  std::memset(p, 'x', 5 * kPage + asked);
  EXPECT_EQ(p[5 * kPage + asked - 1], 'x');
  EXPECT_EQ(StateAt(p + 5 * kPage), static_cast<DWORD>(MEM_COMMIT));
  EXPECT_EQ(StateAt(p + 7 * kPage), static_cast<DWORD>(MEM_RESERVE));
  EXPECT_EQ(*static_cast<volatile char*>(p + 9 * kPage), '\0');
  EXPECT_EQ(StateAt(p + 9 * kPage), static_cast<DWORD>(MEM_COMMIT));
  EXPECT_EQ(StateAt(p + 8 * kPage), static_cast<DWORD>(MEM_RESERVE));
  EXPECT_EQ(StateAt(p + LargeTextBuffer::kMargin - kPage), static_cast<DWORD>(MEM_RESERVE));
}

// The program's own handler, behind the buffer's: it notes the fault and
// ends the faulting thread.
char* g_faultAt = nullptr;
void* g_faultInstruction = nullptr;
void EndThread() { ExitThread(0); }
LONG CALLBACK NoteFaultAndEndThread(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  if (record.ExceptionCode != EXCEPTION_ACCESS_VIOLATION) return EXCEPTION_CONTINUE_SEARCH;
  g_faultInstruction = record.ExceptionAddress;
  g_faultAt = reinterpret_cast<char*>(record.ExceptionInformation[1]);
  // Goes on in EndThread, on a stack aligned as a call would leave it.
  CONTEXT& c = *exception->ContextRecord;
#ifdef _WIN64
  c.Rsp = (c.Rsp & ~DWORD64{15}) - sizeof(DWORD64);
  c.Rip = reinterpret_cast<DWORD64>(EndThread);
#else
  c.Esp = (c.Esp & ~DWORD{15}) - sizeof(DWORD);
  c.Eip = reinterpret_cast<DWORD>(EndThread);
#endif
  return EXCEPTION_CONTINUE_EXECUTION;
}

void Call(char* code) { reinterpret_cast<void (*)()>(code)(); }
void Write(char* at) { *static_cast<volatile char*>(at) = 'x'; }

struct FaultCase {
  const char* name;
  void (*fault)(char*);
  char* at;
  bool fetch;  // the fault is the instruction's own
};
DWORD WINAPI RunFault(void* arg) {
  const FaultCase& c = *static_cast<const FaultCase*>(arg);
  c.fault(c.at);
  return 0;
}

// Faults that are no read or write of a reserved page reach the program's
// own handler instead of being committed for ever: a call into the margin
// (a corrupted pointer), and a write to a margin page that was committed
// read-only. The page stays as it was: a handler that commits it and lets
// the instruction fault again would also pass the fault on in the end.
TEST(LargeTextBuffer, OtherFaultsInTheMarginReachTheProgramsOwnHandler) {
  LargeTextBuffer buffer(10);
  char* p = buffer.data();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(VirtualAlloc(p + 6 * kPage, kPage, MEM_COMMIT, PAGE_READONLY));
  const FaultCase cases[] = {
      {"a call into a reserved page", Call, p + 3 * kPage, true},
      {"a write to a page committed read-only", Write, p + 6 * kPage, false},
  };
  std::unique_ptr<void, ULONG(WINAPI*)(PVOID)> handler(AddVectoredExceptionHandler(0, NoteFaultAndEndThread),
                                                       RemoveVectoredExceptionHandler);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_faultAt = nullptr;
    g_faultInstruction = nullptr;
    const MEMORY_BASIC_INFORMATION before = PageAt(c.at);
    // On a thread of its own: a fault that is never passed on never ends.
    UniqueHandle thread(CreateThread(nullptr, 0, RunFault, const_cast<FaultCase*>(&c), 0, nullptr));
    ASSERT_TRUE(thread);
    bool ended = WaitForSingleObject(thread.get(), 5000) == WAIT_OBJECT_0;
    if (!ended) TerminateThread(thread.get(), 1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(g_faultAt, c.at);
    EXPECT_EQ(g_faultInstruction == c.at, c.fetch);
    EXPECT_EQ(PageAt(c.at).State, before.State);
    EXPECT_EQ(PageAt(c.at).Protect, before.Protect);
  }
}

}  // namespace
