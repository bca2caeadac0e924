#include "util/ini.h"

#include <windows.h>

#include "util/codepage.h"

namespace {
constexpr DWORD kBufferLength = 750;

std::wstring Cased(std::wstring text, DWORD(WINAPI* convert)(LPWSTR, DWORD)) {
  if (!text.empty()) convert(text.data(), static_cast<DWORD>(text.size()));
  return text;
}
}  // namespace

void IniWrite(const std::wstring& section, const std::wstring& key, const std::wstring& value,
              const std::wstring& path) {
  WritePrivateProfileStringA(ToAnsi(section).c_str(), ToAnsi(Cased(key, CharUpperBuffW)).c_str(),
                             ToAnsi(value).c_str(), ToAnsi(path).c_str());
}

std::wstring IniRead(const std::wstring& section, std::wstring& key, const std::wstring& path) {
  key = Cased(key, CharLowerBuffW);
  std::string buffer(kBufferLength, '\0');
  DWORD n = GetPrivateProfileStringA(ToAnsi(section).c_str(), ToAnsi(key).c_str(), "", buffer.data(), kBufferLength,
                                     ToAnsi(path).c_str());
  return FromAnsi(buffer.data(), n);
}
