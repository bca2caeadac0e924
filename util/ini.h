#pragma once
// One value of an INI file, through the platform's profile routines, all
// texts in Windows-1252. The file is always the caller's; the platform's rules
// for a name without a folder apply.
#include <string>

// The key goes into the file in upper case, as the code page has it: a
// letter without an upper case there stays as it is. The caller's key keeps
// its case.
void IniWrite(const std::wstring& section, const std::wstring& key, const std::wstring& value,
              const std::wstring& path);
// Lower-cases the caller's key and reads with it; at most 749 characters come
// back, and the empty text when nothing is found.
std::wstring IniRead(const std::wstring& section, std::wstring& key, const std::wstring& path);
