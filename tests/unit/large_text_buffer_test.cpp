#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "util/handles.h"

namespace {

DWORD StateAt(const char* p) {
  MEMORY_BASIC_INFORMATION memory{};
  VirtualQuery(p, &memory, sizeof memory);
  return memory.State;
}

// A writer that runs past the asked size finds its pages committed as it
// goes; the margin beyond what it wrote stays address space only.
TEST(LargeTextBuffer, CommitsTheMarginOnlyWhereWritten) {
  const size_t page = 4096, asked = 10;
  LargeTextBuffer buffer(asked);
  char* p = buffer.data();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p[0], '\0');
  EXPECT_EQ(StateAt(p + 3 * page), static_cast<DWORD>(MEM_RESERVE));
  std::memset(p, 'x', 5 * page + asked);
  EXPECT_EQ(p[5 * page + asked - 1], 'x');
  EXPECT_EQ(StateAt(p + 5 * page), static_cast<DWORD>(MEM_COMMIT));
  EXPECT_EQ(StateAt(p + 7 * page), static_cast<DWORD>(MEM_RESERVE));
  EXPECT_EQ(StateAt(p + LargeTextBuffer::kMargin - page), static_cast<DWORD>(MEM_RESERVE));
}

}  // namespace
