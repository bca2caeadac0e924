#pragma once
// Whole files as bytes. Each call opens its file, uses it and closes it.
#include <string>

// The file's whole content; false (and nothing read) when it cannot be opened or read.
bool ReadFileBytes(const std::wstring& path, std::string& bytes);

// Replaces the file (a missing one is created) by bytes; writes nothing when
// it cannot be opened for writing.
void WriteFileBytes(const std::wstring& path, const std::string& bytes);
