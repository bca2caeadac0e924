#pragma once
// The kernel handles this process holds. GetProcessHandleCount answers 0
// under Wine, so the system's handle table is asked instead, in one call, and
// this process's entries are kept: each with the access it was granted
// (Wine reports exactly what was asked) and its object type.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "util/handles.h"

struct OpenHandle {
  ULONG_PTR value;
  ACCESS_MASK access;
  USHORT type;  // the kernel's index of the object's type
  bool operator==(const OpenHandle& o) const { return value == o.value && access == o.access && type == o.type; }
};
using Handles = std::vector<OpenHandle>;

inline std::string Describe(const OpenHandle& h) {
  char text[80];
  std::snprintf(text, sizeof text, "0x%llx (type %u, access 0x%lx)", static_cast<unsigned long long>(h.value),
                static_cast<unsigned>(h.type), static_cast<unsigned long>(h.access));
  return text;
}

// This process's handles, in the order of their values.
inline Handles OpenHandles() {
  // SystemExtendedHandleInformation: a count, then one entry per handle of every process.
  struct Entry {
    PVOID object;
    ULONG_PTR process;
    ULONG_PTR value;
    ACCESS_MASK access;
    USHORT creatorBackTrace;
    USHORT type;
    ULONG attributes;
    ULONG reserved;
  };
  struct Table {
    ULONG_PTR count;
    ULONG_PTR reserved;
    Entry entries[1];
  };
  constexpr ULONG kExtendedHandleInformation = 64;
  constexpr LONG kLengthMismatch = static_cast<LONG>(0xC0000004);
  using Query = LONG(NTAPI*)(ULONG, PVOID, ULONG, PULONG);
  // Looked up at each call: a function-local static would take a lock that,
  // contended by the watch below, may open a handle of its own.
  const auto query = reinterpret_cast<Query>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation"));
  std::vector<ULONG_PTR> buffer(8192);
  for (;;) {
    ULONG needed = 0;
    const auto bytes = static_cast<ULONG>(buffer.size() * sizeof buffer[0]);
    LONG status = query(kExtendedHandleInformation, buffer.data(), bytes, &needed);
    if (status == kLengthMismatch) {
      // Room for handles opened meanwhile elsewhere in the system, too.
      buffer.resize(2 * (needed / sizeof buffer[0] + 1));
      continue;
    }
    Handles out;
    if (status < 0) return out;
    const auto* table = reinterpret_cast<const Table*>(buffer.data());
    for (ULONG_PTR i = 0; i < table->count; ++i) {
      const Entry& e = table->entries[i];
      if (e.process == GetCurrentProcessId()) out.push_back({e.value, e.access, e.type});
    }
    return out;
  }
}

// The handles of after that before lacks, and those of before that after lacks.
struct HandleChanges {
  Handles opened, closed;
  bool empty() const { return opened.empty() && closed.empty(); }
};

inline HandleChanges Changes(const Handles& before, const Handles& after) {
  auto lacks = [](const Handles& in, const OpenHandle& h) {
    for (const OpenHandle& i : in)
      if (i == h) return false;
    return true;
  };
  HandleChanges c;
  for (const OpenHandle& h : after)
    if (lacks(before, h)) c.opened.push_back(h);
  for (const OpenHandle& h : before)
    if (lacks(after, h)) c.closed.push_back(h);
  return c;
}

// "none", or every handle opened and closed.
inline std::string Describe(const HandleChanges& c) {
  if (c.empty()) return "none";
  std::string text;
  for (const OpenHandle& h : c.opened) text += (text.empty() ? "" : "; ") + std::string("opened ") + Describe(h);
  for (const OpenHandle& h : c.closed) text += (text.empty() ? "" : "; ") + std::string("closed ") + Describe(h);
  return text;
}

// Watches this process's handles from a thread of its own, so that a handle
// opened and closed again inside one call of the test's thread is seen too,
// when the call lasts some milliseconds. The thread runs from construction,
// so its own handles are open before the test takes its first list. No lock
// is shared with it: a lock under contention may open a handle of its own.
//
// With a gate name, the watch also answers the stand-in's count gate
// (--count-gate): the client answers a count only once the watch has taken a
// list, so one list is taken while the reader that counts holds its handle,
// however long the machine keeps this thread waiting.
class HandleWatch {
 public:
  explicit HandleWatch(const std::string& gate = {})
      : asked_(gate.empty() ? nullptr : CreateEventA(nullptr, FALSE, FALSE, (gate + ".asked").c_str())),
        go_(gate.empty() ? nullptr : CreateEventA(nullptr, FALSE, FALSE, (gate + ".go").c_str())),
        thread_([this] { Run(); }) {}
  ~HandleWatch() {
    state_ = kStopping;
    thread_.join();
  }
  HandleWatch(const HandleWatch&) = delete;
  HandleWatch& operator=(const HandleWatch&) = delete;

  void Arm() {
    seen_.clear();
    state_ = kArmed;
  }
  // Every different list seen since Arm, in order.
  std::vector<Handles> Disarm() {
    state_ = kDisarming;
    while (state_ != kIdle) Sleep(1);
    return seen_;
  }

 private:
  enum State { kIdle, kArmed, kDisarming, kStopping };
  void Run() {
    for (int state; (state = state_) != kStopping; Sleep(1)) {
      if (state == kDisarming) state_ = kIdle;
      const bool asked = asked_ && WaitForSingleObject(asked_.get(), 0) == WAIT_OBJECT_0;
      if (state == kArmed) {
        Handles now = OpenHandles();
        if (seen_.empty() || !(now == seen_.back())) seen_.push_back(std::move(now));
      }
      if (asked) SetEvent(go_.get());
    }
  }
  UniqueHandle asked_, go_;
  std::atomic<int> state_{kIdle};
  std::vector<Handles> seen_;  // the watch's own between Arm and Disarm
  std::thread thread_;
};
