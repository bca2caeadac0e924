#include "util/ini.h"

#include <windows.h>

#include "util/codepage.h"

namespace {
constexpr DWORD kBufferLength = 750;
}  // namespace

void IniWrite(const std::wstring& section, const std::wstring& key, const std::wstring& value,
              const std::wstring& path) {
  // Upper-cased after the conversion: a letter whose upper case the code
  // page lacks ("ƒ") would otherwise become the default character, and so
  // another key.
  std::string upper = ToAnsi(key);
  if (!upper.empty()) CharUpperBuffA(upper.data(), static_cast<DWORD>(upper.size()));
  WritePrivateProfileStringA(ToAnsi(section).c_str(), upper.c_str(), ToAnsi(value).c_str(), ToAnsi(path).c_str());
}

std::wstring IniRead(const std::wstring& section, std::wstring& key, const std::wstring& path) {
  if (!key.empty()) CharLowerBuffW(key.data(), static_cast<DWORD>(key.size()));
  std::string buffer(kBufferLength, '\0');
  DWORD n = GetPrivateProfileStringA(ToAnsi(section).c_str(), ToAnsi(key).c_str(), "", buffer.data(), kBufferLength,
                                     ToAnsi(path).c_str());
  return FromAnsi(buffer.data(), n);
}
