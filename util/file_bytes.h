#pragma once
// Whole files as bytes. Each call opens its file, uses it and closes it.
#include <windows.h>

#include <cstddef>
#include <string>

// The largest file read whole. A larger one, or one there is no memory for,
// cannot be read: holding it, as bytes and again as the text of a box, would
// take more than a 32-bit program has.
constexpr size_t kMaxFileBytes = 64u << 20;

// The file's whole content; false (and nothing read) when it cannot be opened
// or read whole.
bool ReadFileBytes(const std::wstring& path, std::string& bytes);

// The platform's write, replaceable so that a test can make it fail.
using FileWriter = BOOL(WINAPI*)(HANDLE file, LPCVOID data, DWORD count, LPDWORD written, LPOVERLAPPED overlapped);

// Replaces the file by bytes (a missing one is created). The bytes go to a
// new file beside it, which takes the file's place only once every byte is
// written: a write that fails leaves the old file as it was and nothing
// beside it. A file that cannot be opened for writing, as a save that empties
// it in place would open it (a folder, read-only, hidden or system, open
// elsewhere without leave to write), is left alone, as is a file that another
// program holds open while it is replaced.
void WriteFileBytes(const std::wstring& path, const std::string& bytes, FileWriter write = WriteFile);
