#include "util/twips.h"

#include "util/handles.h"

namespace {
int TwipsPerPixel(int axis) {
  WindowDC screen(nullptr);
  int dpi = GetDeviceCaps(screen.get(), axis);
  return dpi > 0 ? 1440 / dpi : 15;
}
}  // namespace

int TwipsPerPixelX() { return TwipsPerPixel(LOGPIXELSX); }

int TwipsPerPixelY() { return TwipsPerPixel(LOGPIXELSY); }

SIZE ScreenSizeTwips() {
  return {GetSystemMetrics(SM_CXSCREEN) * TwipsPerPixelX(), GetSystemMetrics(SM_CYSCREEN) * TwipsPerPixelY()};
}
