#pragma once
// A folder of the test's own under the temporary folder, with files of given
// bytes and attributes; removed with all it holds at the end.
#include <windows.h>

#include <string>

#include "util/codepage.h"
#include "util/handles.h"

class TempFolder {
 public:
  // The folder's name begins with prefix.
  explicit TempFolder(const char* prefix = "quorline_test_") {
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    // A folder of its own: Wine gives the process ids of earlier runs again,
    // and a run that failed may have left its folder.
    static int serial = 0;
    std::string path;
    do {
      path =
          std::string(base) + prefix + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++serial);
    } while (!CreateDirectoryA(path.c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
    path_ = FromAnsi(path);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { RemoveAll(ToAnsi(path_)); }

  const std::wstring& path() const { return path_; }
  std::wstring Path(const std::wstring& name) const { return path_ + L"\\" + name; }

  // Writes bytes to name, then gives it exactly these attributes (0: none).
  std::wstring Write(const std::wstring& name, const std::string& bytes, DWORD attributes = 0) const {
    std::wstring p = Path(name);
    {
      UniqueHandle f(CreateFileA(ToAnsi(p).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
      DWORD wrote = 0;
      WriteFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
    }
    SetFileAttributesA(ToAnsi(p).c_str(), attributes ? attributes : FILE_ATTRIBUTE_NORMAL);
    return p;
  }
  std::wstring Folder(const std::wstring& name) const {
    std::wstring p = Path(name);
    CreateDirectoryA(ToAnsi(p).c_str(), nullptr);
    return p;
  }
  // The file's bytes, or "<missing>".
  static std::string Read(const std::wstring& path) {
    UniqueHandle f(CreateFileA(ToAnsi(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr));
    if (!f) return "<missing>";
    std::string bytes;
    char chunk[65536];
    DWORD got = 0;
    while (ReadFile(f.get(), chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
    return bytes;
  }
  // The attribute bits without the archive bit, which every plain file under
  // Wine reports and none can lose.
  static DWORD Attributes(const std::wstring& path) {
    return GetFileAttributesA(ToAnsi(path).c_str()) & ~static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE);
  }

  // Removes the folder with all it holds.
  static void RemoveAll(const std::string& folder) {
    WIN32_FIND_DATAA e;
    FindHandle s(FindFirstFileA((folder + "\\*").c_str(), &e));
    if (s) {
      do {
        std::string name = e.cFileName;
        if (name == "." || name == "..") continue;
        std::string p = folder + "\\" + name;
        SetFileAttributesA(p.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (e.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          RemoveAll(p);
        else
          DeleteFileA(p.c_str());
      } while (FindNextFileA(s.get(), &e));
    }
    RemoveDirectoryA(folder.c_str());
  }

 private:
  std::wstring path_;
};

// The handle value the process's next kernel handle gets: the lowest free
// slot. Equal before and after a routine when the routine left none open.
inline HANDLE NextHandle() {
  HANDLE probe = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  CloseHandle(probe);
  return probe;
}
