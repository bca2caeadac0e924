#pragma once
// Owners for what must be released.
#include <windows.h>

#include <cstddef>
#include <utility>

// Owns one handle of type T and gives it back through Traits::Release.
// Traits::kNone lists the values that mean "no handle".
template <typename T, typename Traits>
class Owned {
 public:
  Owned() = default;
  explicit Owned(T h) { reset(h); }
  Owned(Owned&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  Owned& operator=(Owned&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, nullptr);
    }
    return *this;
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { reset(); }
  void reset(T h = nullptr) {
    if (h_) Traits::Release(h_);
    h_ = Traits::IsNone(h) ? nullptr : h;
  }
  T get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }

 private:
  T h_ = nullptr;
};

struct KernelHandleTraits {
  // CreateFile answers INVALID_HANDLE_VALUE where others answer 0.
  static bool IsNone(HANDLE h) { return h == nullptr || h == INVALID_HANDLE_VALUE; }
  static void Release(HANDLE h) { CloseHandle(h); }
};

// FindFirstFile answers INVALID_HANDLE_VALUE on failure and is closed by FindClose.
struct FindHandleTraits {
  static bool IsNone(HANDLE h) { return h == nullptr || h == INVALID_HANDLE_VALUE; }
  static void Release(HANDLE h) { FindClose(h); }
};

struct GdiObjectTraits {
  static bool IsNone(HGDIOBJ h) { return h == nullptr; }
  static void Release(HGDIOBJ h) { DeleteObject(h); }
};

// A kernel handle (process, thread, event, file).
using UniqueHandle = Owned<HANDLE, KernelHandleTraits>;
// A directory search.
using FindHandle = Owned<HANDLE, FindHandleTraits>;
// A GDI object (bitmap, brush, font).
template <typename T>
using GdiObject = Owned<T, GdiObjectTraits>;

// A device context of a window, or of the whole screen for window 0: ReleaseDC.
class WindowDC {
 public:
  explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  ~WindowDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A zeroed byte buffer for a reader whose writer takes no room limit: a large
// margin of address space follows the asked size, committed by the system
// only where it is written.
class LargeTextBuffer {
 public:
  static constexpr size_t kMargin = 64u << 20;
  explicit LargeTextBuffer(size_t size)
      : p_(static_cast<char*>(VirtualAlloc(nullptr, size + kMargin, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE))) {}
  LargeTextBuffer(const LargeTextBuffer&) = delete;
  LargeTextBuffer& operator=(const LargeTextBuffer&) = delete;
  ~LargeTextBuffer() {
    if (p_) VirtualFree(p_, 0, MEM_RELEASE);
  }
  char* data() const { return p_; }

 private:
  char* p_;
};
