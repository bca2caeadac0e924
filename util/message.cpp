#include "util/message.h"

#include "util/codepage.h"

LRESULT SendMessageText(HWND window, UINT message, WPARAM wParam, std::wstring& text) {
  std::string buffer = ToAnsi(text);
  // A character outside the BMP is two UTF-16 units but one code-page byte:
  // the buffer still holds one byte per character of the text.
  buffer.resize(text.size(), '\0');
  LRESULT answer = SendMessageA(window, message, wParam, reinterpret_cast<LPARAM>(buffer.c_str()));
  text = FromAnsi(buffer.data(), buffer.size());
  return answer;
}

LRESULT SendMessageValue(HWND window, UINT message, WPARAM wParam, LPARAM value) {
  return SendMessageA(window, message, wParam, value);
}

LRESULT SendMessageRef(HWND window, UINT message, WPARAM wParam, LONG& variable) {
  return SendMessageA(window, message, wParam, reinterpret_cast<LPARAM>(&variable));
}

LRESULT SendMessageRef(HWND window, UINT message, WPARAM wParam) {
  return SendMessageA(window, message, wParam, 0);
}
