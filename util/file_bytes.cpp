#include "util/file_bytes.h"

#include <windows.h>

#include "util/codepage.h"
#include "util/handles.h"

bool ReadFileBytes(const std::wstring& path, std::string& bytes) {
  UniqueHandle file(CreateFileA(ToAnsi(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > 0x7fffffff) return false;
  std::string content(static_cast<size_t>(size.QuadPart), '\0');
  size_t done = 0;
  while (done < content.size()) {
    DWORD got = 0;
    if (!ReadFile(file.get(), &content[done], static_cast<DWORD>(content.size() - done), &got, nullptr)) return false;
    if (got == 0) break;  // the file shrank since its size was read
    done += got;
  }
  content.resize(done);
  bytes = std::move(content);
  return true;
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  UniqueHandle file(CreateFileA(ToAnsi(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return;
  for (size_t done = 0; done < bytes.size();) {
    DWORD wrote = 0;
    if (!WriteFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &wrote, nullptr) ||
        wrote == 0)
      return;
    done += wrote;
  }
}
