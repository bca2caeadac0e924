#pragma once
// Owners for what must be released.
#include <windows.h>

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
