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
// beside it. What a save that empties the file in place could not open is
// left alone: a folder, a hidden or system file, a read-only file that the
// user may not write, a file open elsewhere without leave to write. So is a
// file that another program holds open where that keeps it from being
// replaced (under Wine, any open handle; on Windows, one without leave to
// delete).
void WriteFileBytes(const std::wstring& path, const std::string& bytes, FileWriter write = WriteFile);
