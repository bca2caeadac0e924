/*
 * Builds the program's windows and controls from places designed in twips, along with the fonts,
 * picture and background painting they share. Every place goes through PixelsX or PixelsY before a
 * window is made, divided by what TwipsPerPixelX and TwipsPerPixelY give. A class name passed to
 * CreateForm must first have been registered by RegisterFormClass.
 */
#include "app/form.h"

#include "util/twips.h"

namespace {
// MulDiv rounds to the nearest pixel: at 15 twips per pixel, 1845 twips gives 123 pixels, and 143
// gives 10 from 9.53.
int PixelsX(int twips) { return MulDiv(twips, 1, TwipsPerPixelX()); }
int PixelsY(int twips) { return MulDiv(twips, 1, TwipsPerPixelY()); }
}  // namespace

HWND CreateForm(HINSTANCE module, const char* className, const char* caption, const TwipsRect& place, HMENU menu,
                void* instance) {
  // The designed width and height are the outer size of the window, frame
  // and title bar included.
  return CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE, className, caption, WS_CAPTION | WS_SYSMENU,
                         PixelsX(place.left), PixelsY(place.top), PixelsX(place.width), PixelsY(place.height),
                         nullptr, menu, module, instance);
}

HWND CreateControl(HWND form, const char* className, const char* text, DWORD style, DWORD exStyle,
                   const TwipsRect& place, int id, HFONT font) {
  // A child window's id travels in the menu parameter, and the module is read from the form
  // itself.
  HWND control = CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, PixelsX(place.left),
                                 PixelsY(place.top), PixelsX(place.width), PixelsY(place.height), form,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(form, GWLP_HINSTANCE)), nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

GdiObject<HFONT> CreateSansSerif(int hundredthsOfPoint, bool bold) {
  WindowDC screen(nullptr);
  // A negative height asks for the character height without leading. 7200 is hundredths of a point
  // per inch, so 825 at 96 pixels per inch gives -11.
  int height = -MulDiv(hundredthsOfPoint, GetDeviceCaps(screen.get(), LOGPIXELSY), 7200);
  return GdiObject<HFONT>(CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                     ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
}

GdiObject<HBITMAP> LoadPicture(HINSTANCE module, int resourceId) {
  // The returned GdiObject owns the bitmap; a missing resource gives a null handle.
  return GdiObject<HBITMAP>(static_cast<HBITMAP>(
      LoadImageA(module, MAKEINTRESOURCEA(resourceId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

void PaintBackground(HWND form, HDC dc, HBRUSH colour, HBITMAP picture) {
  RECT client;
  GetClientRect(form, &client);
  FillRect(dc, &client, colour);
  // DrawState brings its own memory context for the bitmap.
  DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(picture), 0, 0, 0, 0, 0, DST_BITMAP | DSS_NORMAL);
}

void RegisterFormClass(HINSTANCE module, const char* className, WNDPROC procedure) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procedure;
  wc.hInstance = module;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = className;
  RegisterClassExA(&wc);
}
