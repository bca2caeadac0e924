#pragma once
// How many kernel handles this process holds. GetProcessHandleCount answers
// 0 under Wine, so the handle table is walked instead: every value a handle
// can take, in the range a test's handles fall in, is asked about.
#include <windows.h>

#include <vector>

// The handles open now (values below 64 K), in order.
inline std::vector<HANDLE> OpenHandles() {
  std::vector<HANDLE> open;
  for (ULONG_PTR value = 4; value < 0x10000; value += 4) {
    DWORD flags;
    HANDLE h = reinterpret_cast<HANDLE>(value);
    if (GetHandleInformation(h, &flags)) open.push_back(h);
  }
  return open;
}

inline size_t HandleCount() {
  DWORD count = 0;
  if (GetProcessHandleCount(GetCurrentProcess(), &count) && count) return count;
  return OpenHandles().size();
}
