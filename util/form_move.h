#pragma once
// Moving one of the program's own top-level windows. Positions and sizes are
// taken in twips from the outer window rectangle, as the forms measure them.
#include <windows.h>

// Hands the window to the window system's own move, as a drag of its caption
// does; returns when that move ends (the mouse button is released).
void FormDrag(HWND form);

// Move the window in steps of 300 twips, yielding to pending events before
// each step, until it passes its bound: a top below 7,200 twips (a fixed
// height, not the screen's), or wholly off the screen to the left, the top or
// the right. At least one step is always made.
void FormSlideDown(HWND form);
void FormSlideLeft(HWND form);
void FormSlideUp(HWND form);
void FormSlideRight(HWND form);
