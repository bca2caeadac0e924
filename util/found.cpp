#include "util/found.h"

#include <windows.h>

#include "util/codepage.h"
#include "util/handles.h"

bool Found(const std::wstring& path) {
  if (path.empty()) return false;
  WIN32_FIND_DATAA entry;
  FindHandle search(FindFirstFileA(ToAnsi(path).c_str(), &entry));
  if (!search) return false;
  constexpr DWORD kNotPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  do {
    if (!(entry.dwFileAttributes & kNotPlain)) return true;
  } while (FindNextFileA(search.get(), &entry));
  return false;
}

// On the code-page form, the one the platform sees: a character that the
// code page lacks becomes "?", itself a wildcard there.
bool HasWildcard(const std::wstring& path) { return ToAnsi(path).find_first_of("*?") != std::string::npos; }
