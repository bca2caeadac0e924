#include "util/form_move.h"

#include "util/events.h"
#include "util/message.h"
#include "util/twips.h"

namespace {

constexpr int kStep = 300;
constexpr int kDownBound = 7200;

struct FormTwips {
  int left, top, width, height;
};

// A pixel count for a twips position: the greatest whole pixel not past it.
int FloorDiv(int twips, int perPixel) {
  int q = twips / perPixel;
  return (twips % perPixel != 0 && twips < 0) ? q - 1 : q;
}

bool ReadForm(HWND form, FormTwips& out) {
  RECT r;
  if (!GetWindowRect(form, &r)) return false;
  int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  out = {r.left * tx, r.top * ty, (r.right - r.left) * tx, (r.bottom - r.top) * ty};
  return true;
}

void PlaceForm(HWND form, int leftTwips, int topTwips) {
  SetWindowPos(form, nullptr, FloorDiv(leftTwips, TwipsPerPixelX()), FloorDiv(topTwips, TwipsPerPixelY()), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// What sets the four slides apart.
struct Slide {
  bool vertical;  // moves Top, else Left
  int step;
  bool (*ended)(const FormTwips& form);
};

constexpr Slide kDown{true, kStep, [](const FormTwips& f) { return f.top > kDownBound; }};
constexpr Slide kLeft{false, -kStep, [](const FormTwips& f) { return f.left < -f.width; }};
constexpr Slide kUp{true, -kStep, [](const FormTwips& f) { return f.top < -f.height; }};
constexpr Slide kRight{false, kStep, [](const FormTwips& f) { return f.left > ScreenSizeTwips().cx; }};

void SlideForm(HWND form, const Slide& slide) {
  FormTwips now;
  do {
    DoEvents();
    // A window closed by what ran during the yield ends the slide.
    if (!ReadForm(form, now)) return;
    if (slide.vertical)
      PlaceForm(form, now.left, now.top + slide.step);
    else
      PlaceForm(form, now.left + slide.step, now.top);
    if (!ReadForm(form, now)) return;
  } while (!slide.ended(now));
}

}  // namespace

void FormDrag(HWND form) {
  // A control that took the mouse when its button went down would keep it
  // from the move.
  ReleaseCapture();
  SendMessageRef(form, WM_SYSCOMMAND, SC_MOVE | HTCAPTION);
}

void FormSlideDown(HWND form) { SlideForm(form, kDown); }
void FormSlideLeft(HWND form) { SlideForm(form, kLeft); }
void FormSlideUp(HWND form) { SlideForm(form, kUp); }
void FormSlideRight(HWND form) { SlideForm(form, kRight); }
