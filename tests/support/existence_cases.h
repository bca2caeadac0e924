/*
 * Builds, in a given test folder, named paths each paired with the answer the existence check
 * should give: files with chosen attributes, a folder, missing, empty or malformed paths, and
 * wildcards.
 */
#pragma once
// The paths that the existence test must tell apart, made in a test folder.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

struct ExistenceCase {
  const char* name;
  std::wstring path;
  // True for plain and read-only files; hidden or system files and folders count as absent.
  bool found;
};

inline std::vector<ExistenceCase> ExistenceCases(const TempFolder& dir) {
  // Each call writes these files and the folder into dir; a wildcard counts as found once it
  // matches at least one plain file, whatever else it matches.
  return {
      {"plain file", dir.Write(L"plain.wav", "x"), true},
      {"read-only file", dir.Write(L"readonly.wav", "x", FILE_ATTRIBUTE_READONLY), true},
      {"missing file", dir.Path(L"missing.wav"), false},
      {"empty path", L"", false},
      {"folder", dir.Folder(L"folder.wav"), false},
      {"hidden file", dir.Write(L"hidden.wav", "x", FILE_ATTRIBUTE_HIDDEN), false},
      {"system file", dir.Write(L"system.wav", "x", FILE_ATTRIBUTE_SYSTEM), false},
      {"wildcard matching a plain file", dir.Path(L"pl?in*.wav"), true},
      {"wildcard matching folders, hidden, system and plain files", dir.Path(L"*.wav"), true},
      {"wildcard matching only a folder", dir.Path(L"fold*"), false},
      {"wildcard matching only hidden and system files", dir.Path(L"*den.wav"), false},
      {"missing folder", dir.Path(L"nowhere\\plain.wav"), false},
      {"name no path may hold", dir.Path(L"bad|name.wav"), false},
  };
}
