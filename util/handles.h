#pragma once
// Owners for what must be released.
#include <windows.h>

#include <cstddef>
#include <utility>

// A kernel handle (process, thread, event, file): CloseHandle.
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(HANDLE h) : h_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
  UniqueHandle(UniqueHandle&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  UniqueHandle& operator=(UniqueHandle&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, nullptr);
    }
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { reset(); }
  void reset(HANDLE h = nullptr) {
    if (h_) CloseHandle(h_);
    h_ = h == INVALID_HANDLE_VALUE ? nullptr : h;
  }
  HANDLE get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }

 private:
  HANDLE h_ = nullptr;
};

// A GDI object (bitmap, brush, font): DeleteObject.
template <typename T>
class GdiObject {
 public:
  GdiObject() = default;
  explicit GdiObject(T h) : h_(h) {}
  GdiObject(GdiObject&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  GdiObject& operator=(GdiObject&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, nullptr);
    }
    return *this;
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  ~GdiObject() { reset(); }
  void reset(T h = nullptr) {
    if (h_) DeleteObject(h_);
    h_ = h;
  }
  T get() const { return h_; }

 private:
  T h_ = nullptr;
};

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
