#pragma once
// Texts live as UTF-16 inside the program; every window of the client speaks
// Windows-1252. These two are the only crossing points.
#include <string>

// A character the code page lacks becomes the code page's default character ("?").
std::string ToAnsi(const std::wstring& text);
std::wstring FromAnsi(const char* bytes, size_t count);
inline std::wstring FromAnsi(const std::string& bytes) { return FromAnsi(bytes.data(), bytes.size()); }
