#pragma once
// The existence test made before a file's attributes are touched or a sound
// is played.
#include <string>

// Whether a directory search for path, taken as a pattern ("*" and "?"
// match), finds a plain file: folders, hidden files and system files do not
// count. The empty path, and a path the search cannot take at all, are missing.
bool Found(const std::wstring& path);

// Whether path holds a wildcard: the search may then find a file that is not
// the one the path names.
bool HasWildcard(const std::wstring& path);
