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
