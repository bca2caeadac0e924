#pragma once
// What the program's two windows share: places designed in twips, the fixed
// tool-window frame, controls, fonts and a background picture painted over a
// background colour. Each window keeps its own data attached to its handle.
#include <windows.h>

#include "util/handles.h"

// A place and size as designed, in twips.
struct TwipsRect {
  int left, top, width, height;
};

// A top-level window with a small title bar and a close box only: no
// minimize or maximize box, not resizable, no task-bar button. Created
// hidden; instance arrives as the creation parameter (see FormInstance).
HWND CreateForm(HINSTANCE module, const char* className, const char* caption, const TwipsRect& place, HMENU menu,
                void* instance);

HWND CreateControl(HWND form, const char* className, const char* text, DWORD style, DWORD exStyle,
                   const TwipsRect& place, int id, HFONT font);

// "MS Sans Serif" at a point size given in hundredths (8.25 pt -> 825).
GdiObject<HFONT> CreateSansSerif(int hundredthsOfPoint, bool bold);

GdiObject<HBITMAP> LoadPicture(HINSTANCE module, int resourceId);

// The client area in the colour, then the picture from the top-left corner.
void PaintBackground(HWND form, HDC dc, HBRUSH colour, HBITMAP picture);

// Registers a window class whose windows erase nothing by default: the
// procedure paints the background itself.
void RegisterFormClass(HINSTANCE module, const char* className, WNDPROC procedure);

// The instance data handed to CreateForm, attached to the window when it is
// created; nullptr for the few messages that come before.
template <typename T>
T* FormInstance(HWND form, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(form, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  return reinterpret_cast<T*>(GetWindowLongPtrA(form, GWLP_USERDATA));
}

template <typename T>
T* FormInstance(HWND form) {
  return reinterpret_cast<T*>(GetWindowLongPtrA(form, GWLP_USERDATA));
}
