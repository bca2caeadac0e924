#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/sequence.h"
#include "tests/support/waiting.h"
#include "util/form_move.h"
#include "util/twips.h"

namespace {

// A captioned top-level window of the test thread, as one of the program's
// own forms, with a child "grip" that takes the mouse when its button goes
// down and then hands the form to FormDrag, as a form's label handler would.
// It notes each move it makes and each WM_APP it receives, in order.
class TestForm {
 public:
  TestForm(int left, int top, int width = 300, int height = 200) {
    static bool registered = [] {
      WNDCLASSA wc{};
      wc.lpfnWndProc = Proc;
      wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
      wc.lpszClassName = "FormMoveTestForm";
      RegisterClassA(&wc);
      wc.lpszClassName = "FormMoveTestGrip";
      RegisterClassA(&wc);
      return true;
    }();
    (void)registered;
    form_ = CreateWindowA("FormMoveTestForm", "Form", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, left,
                          top, width, height, nullptr, nullptr, nullptr, nullptr);
    SetWindowLongPtrA(form_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    grip_ = CreateWindowA("FormMoveTestGrip", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 60, form_, nullptr, nullptr,
                          nullptr);
    SetWindowLongPtrA(grip_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    UpdateWindow(form_);
    DoEvents();
    last_ = Rect();
    notes.clear();
    journal.clear();
  }
  ~TestForm() { DestroyWindow(form_); }
  HWND form() const { return form_; }
  HWND grip() const { return grip_; }
  RECT Rect() const {
    RECT r{};
    GetWindowRect(form_, &r);
    return r;
  }

  // "move left,top" in pixels for each change of position, "yield" for each WM_APP.
  std::vector<std::string> notes;
  // The grip's WM_CAPTURECHANGED and the form's WM_SYSCOMMAND.
  std::vector<sim::JournalEntry> journal;
  std::function<void()> onMove;
  int ticks = 0;
  bool dragReturned = false;
  std::atomic<bool> inMoveLoop{false};

 private:
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<TestForm*>(GetWindowLongPtrA(h, GWLP_USERDATA));
    if (!self) return DefWindowProcA(h, m, w, l);
    if (h == self->grip_) {
      if (m == WM_LBUTTONDOWN) {
        SetCapture(h);
        FormDrag(self->form_);
        self->dragReturned = true;
        return 0;
      }
      if (m == WM_CAPTURECHANGED) self->journal.push_back({"grip", h, m, w, l, "", false});
      return DefWindowProcA(h, m, w, l);
    }
    switch (m) {
      case WM_SYSCOMMAND:
        self->journal.push_back({"form", h, m, w, l, "", false});
        break;
      case WM_ENTERSIZEMOVE:
        self->inMoveLoop = true;
        break;
      case WM_TIMER:
        ++self->ticks;
        return 0;
      case WM_APP:
        self->notes.push_back("yield");
        return 0;
      case WM_WINDOWPOSCHANGED: {
        RECT r = self->Rect();
        if (r.left != self->last_.left || r.top != self->last_.top) {
          self->last_ = r;
          self->notes.push_back("move " + std::to_string(r.left) + "," + std::to_string(r.top));
          if (self->onMove) self->onMove();
        }
        break;
      }
    }
    return DefWindowProcA(h, m, w, l);
  }

  HWND form_ = nullptr;
  HWND grip_ = nullptr;
  RECT last_{};
};

std::string Move(int left, int top) { return "move " + std::to_string(left) + "," + std::to_string(top); }

struct SlideCase {
  const char* name;
  void (*slide)(HWND);
  POINT start;  // pixels
  int dx, dy;   // direction of a step
  // Whether the slide's bound is passed by a form at this outer rectangle.
  std::function<bool(const RECT&)> past;
};

// Every step moves the form by 300 twips after one yield, the first step
// included; the form comes to rest at the first position past its bound.
// Each slide starts where one of its steps lands on the bound itself, which
// is not past it.
TEST(FormSlide, StepsOf300TwipsWithAYieldBeforeEachUntilPastTheBound) {
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  const SIZE screen = ScreenSizeTwips();
  // The downward bound is fixed, not the screen's height.
  ASSERT_GT(screen.cy, 7200 + 600);
  const std::vector<SlideCase> cases = {
      {"FormSlideDown", FormSlideDown, {100, 0}, 0, 1, [&](const RECT& r) { return r.top * ty > 7200; }},
      {"FormSlideLeft", FormSlideLeft, {100, 100}, -1, 0, [&](const RECT& r) { return r.right * tx < 0; }},
      {"FormSlideUp", FormSlideUp, {100, 100}, 0, -1, [&](const RECT& r) { return r.bottom * ty < 0; }},
      {"FormSlideRight", FormSlideRight, {(screen.cx - 16 * 300) / tx, 100}, 1, 0,
       [&](const RECT& r) { return r.left * tx > screen.cx; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestForm f(c.start.x, c.start.y);
    // The posted message runs at each yield, then is posted again for the next.
    f.onMove = [&] { PostMessageA(f.form(), WM_APP, 0, 0); };
    PostMessageA(f.form(), WM_APP, 0, 0);
    c.slide(f.form());

    std::vector<std::string> want;
    RECT r = f.Rect();
    OffsetRect(&r, c.start.x - r.left, c.start.y - r.top);
    do {
      OffsetRect(&r, c.dx * 300 / tx, c.dy * 300 / ty);
      want.push_back("yield");
      want.push_back(Move(r.left, r.top));
    } while (!c.past(r));
    EXPECT_EQ(f.notes, want);
    EXPECT_TRUE(c.past(f.Rect()));
  }
}

TEST(FormSlide, DownAlreadyPastTheBoundMakesOneStep) {
  const int ty = TwipsPerPixelY();
  // 8,100 twips: 8,000 is no whole pixel at 15 twips to the pixel.
  TestForm f(100, 8100 / ty);
  FormSlideDown(f.form());
  EXPECT_EQ(f.Rect().top * ty, 8400);
  EXPECT_EQ(f.notes, std::vector<std::string>{Move(100, 8400 / ty)});
}

TEST(FormSlide, TimerOfAWindowOfTheThreadFiresDuringTheSlide) {
  TestForm f(100, 0);
  SetTimer(f.form(), 1, USER_TIMER_MINIMUM, nullptr);
  // The first step outlasts the timer's period, so a tick is due at the next yield.
  bool first = true;
  f.onMove = [&] {
    if (std::exchange(first, false)) Sleep(4 * USER_TIMER_MINIMUM);
  };
  FormSlideDown(f.form());
  int during = f.ticks;
  KillTimer(f.form(), 1);
  EXPECT_GE(during, 1);
}

TEST(FormSlide, AFormClosedDuringTheSlideEndsIt) {
  TestForm f(100, 0);
  f.onMove = [&] { PostMessageA(f.form(), WM_CLOSE, 0, 0); };
  FormSlideUp(f.form());
  EXPECT_FALSE(IsWindow(f.form()));
}

// Mouse input as the X server gets it, from another thread: absolute moves
// and the left button.
void SendMouse(DWORD flags, POINT at = {}) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  if (flags & MOUSEEVENTF_ABSOLUTE) {
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    in.mi.dx = (at.x * 65536 + w - 1) / w;
    in.mi.dy = (at.y * 65536 + h - 1) / h;
  }
  SendInput(1, &in, sizeof in);
}

// The form's move runs in the window system's own loop: the form follows the
// pointer until the button goes up, and FormDrag returns then.
TEST(FormDrag, ReleasesTheCaptureThenTheWindowSystemMovesTheFormWithThePointer) {
  TestForm f(200, 150);
  RECT before = f.Rect();
  RECT grip;
  GetWindowRect(f.grip(), &grip);
  POINT press{(grip.left + grip.right) / 2, (grip.top + grip.bottom) / 2};
  const int dx = 60, dy = 40;
  std::thread pointer([&] {
    SendMouse(MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE, press);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    PollFor([&] { return f.inMoveLoop.load(); });
    for (int i = 1; i <= 4; ++i) {
      SendMouse(MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE, {press.x + dx * i / 4, press.y + dy * i / 4});
      Sleep(30);
    }
    SendMouse(MOUSEEVENTF_LEFTUP);
  });
  bool returned = WaitFor([&] { return f.dragReturned; }, 20000);
  pointer.join();
  ASSERT_TRUE(returned);
  ASSERT_TRUE(f.inMoveLoop);
  RECT after = f.Rect();
  EXPECT_EQ(after.left - before.left, dx);
  EXPECT_EQ(after.top - before.top, dy);
  // The grip lost the mouse to no window before the form got the command.
  EXPECT_TRUE(SameSequence(f.journal, {{WM_CAPTURECHANGED, 0, 0, false, ""},
                                       {WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0, false, ""}}));
}

}  // namespace
