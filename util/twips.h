#pragma once
// Twips, the unit of the program's own forms and of the screen size it
// reports: 1,440 to the logical inch, so 15 to the pixel on a 96-dpi screen.
#include <windows.h>

int TwipsPerPixelX();
int TwipsPerPixelY();
// The screen's size in twips; as a point it lies beyond the last pixel.
SIZE ScreenSizeTwips();
