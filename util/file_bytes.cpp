#include "util/file_bytes.h"

#include <algorithm>
#include <new>

#include "util/codepage.h"
#include "util/handles.h"

bool ReadFileBytes(const std::wstring& path, std::string& bytes) {
  UniqueHandle file(CreateFileA(ToAnsi(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > static_cast<LONGLONG>(kMaxFileBytes)) return false;
  std::string content;
  try {
    content.resize(static_cast<size_t>(size.QuadPart));
  } catch (const std::bad_alloc&) {
    return false;
  }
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

namespace {

// The folder of path, where the new file goes so that putting it in the
// file's place is a rename within one folder.
std::string FolderOf(const std::string& path) {
  size_t end = path.find_last_of("\\/:");
  if (end == std::string::npos) return ".";
  return path[end] == ':' ? path.substr(0, end + 1) + "." : path.substr(0, end + 1);
}

// Every byte written to the file and on the disk.
bool WriteAll(const char* file, const std::string& bytes, FileWriter write) {
  UniqueHandle out(CreateFileA(file, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!out) return false;
  for (size_t done = 0; done < bytes.size();) {
    DWORD wrote = 0;
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, MAXDWORD));
    if (!write(out.get(), bytes.data() + done, chunk, &wrote, nullptr) || wrote == 0) return false;
    done += wrote;
  }
  return FlushFileBuffers(out.get()) != 0;
}

}  // namespace

void WriteFileBytes(const std::wstring& path, const std::string& bytes, FileWriter write) {
  const std::string target = ToAnsi(path);
  // The file is opened as a save that empties it in place would open it, so
  // that the same files are replaced; a missing file is created. Emptying it
  // refuses a hidden or system file, which merely opening it does not.
  DWORD attributes = 0;
  {
    HANDLE opened = CreateFileA(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD error = GetLastError();
    UniqueHandle old(opened);
    BY_HANDLE_FILE_INFORMATION info;
    if (old) {
      if (!GetFileInformationByHandle(old.get(), &info) ||
          (info.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
        return;
      attributes = info.dwFileAttributes;
    } else if (error != ERROR_FILE_NOT_FOUND) {
      return;
    }
  }
  char temp[MAX_PATH];
  if (!GetTempFileNameA(FolderOf(target).c_str(), "qln", 0, temp)) return;
  if (!WriteAll(temp, bytes, write) ||
      !MoveFileExA(temp, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(temp);
    return;
  }
  // The file keeps its attributes, as it would have emptied in place.
  if (attributes) SetFileAttributesA(target.c_str(), attributes);
}
