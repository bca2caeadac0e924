#include "util/codepage.h"

#include <windows.h>

namespace {
constexpr UINT kCodePage = 1252;
}

std::string ToAnsi(const std::wstring& text) {
  if (text.empty()) return {};
  // No best fit: "Ā" must arrive as the default character, not as "A".
  int n = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                              nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

std::wstring FromAnsi(const char* bytes, size_t count) {
  if (count == 0) return {};
  int n = MultiByteToWideChar(kCodePage, 0, bytes, static_cast<int>(count), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(kCodePage, 0, bytes, static_cast<int>(count), out.data(), n);
  return out;
}
