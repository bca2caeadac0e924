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

// The platform calls a save makes that can fail where a test cannot make
// them fail; a test puts its own in their place.
struct SaveCalls {
  decltype(&WriteFile) write = WriteFile;
  decltype(&GetTempFileNameA) tempName = GetTempFileNameA;
};

// Replaces the file by bytes (a missing one is created). The bytes go to a
// new file beside it, which takes the file's place only once every byte is
// written: a write that fails leaves the old file as it was and nothing
// beside it. Where no new file can be made beside it (a folder that takes no
// new files, or whose path leaves no room for the new file's name), and where
// the file is a link or has more than one name, whose place a new file would
// take from the file the other names share, the file is written in place
// instead: opened for writing, emptied and written, keeping its attributes; a
// write that fails there leaves it part written. What a save that empties the
// file in place could not open is left alone: a folder, a hidden or system
// file, a read-only file that the user may not write, a file open elsewhere
// without leave to write. So is a file that another program holds open where
// that keeps it from being replaced (under Wine, any open handle; on Windows,
// one without leave to delete), unless it is written in place.
void WriteFileBytes(const std::wstring& path, const std::string& bytes, const SaveCalls& calls = {});
