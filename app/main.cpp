/*
 * Loads the main window, then dispatches messages until WM_QUIT or a GetMessage error.
 */
#include <windows.h>

#include "app/quorline_form.h"

int WINAPI WinMain(HINSTANCE module, HINSTANCE, LPSTR, int) {
  Quorline::Load(module);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
