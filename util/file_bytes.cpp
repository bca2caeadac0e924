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

using Writer = decltype(&WriteFile);

// Every byte written to the open file and on the disk.
bool WriteAll(HANDLE out, const std::string& bytes, Writer write) {
  for (size_t done = 0; done < bytes.size();) {
    DWORD wrote = 0;
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, MAXDWORD));
    if (!write(out, bytes.data() + done, chunk, &wrote, nullptr) || wrote == 0) return false;
    done += wrote;
  }
  return FlushFileBuffers(out) != 0;
}

// The file emptied and written where it lies, as a save in place writes it.
void WriteInPlace(HANDLE file, const std::string& bytes, Writer write) {
  LARGE_INTEGER start{};
  if (SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && SetEndOfFile(file)) WriteAll(file, bytes, write);
}

// A path made whole (drive and current folder filled in, "." and ".." gone)
// and split into its folder, separator included, and the name in it. Both
// are empty where the platform cannot make the path whole.
struct PlacedName {
  std::string folder, name;
};

PlacedName Place(const std::string& path) {
  const DWORD room = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
  if (room == 0) return {};
  std::string full(room, '\0');
  const DWORD length = GetFullPathNameA(path.c_str(), room, full.data(), nullptr);
  const size_t slash = full.find_last_of('\\', length);
  if (length == 0 || length >= room || slash == std::string::npos || slash + 1 >= length) return {};
  return {full.substr(0, slash + 1), full.substr(slash + 1, length - slash - 1)};
}

// The path by which the platform knows an open file or folder, every link on
// the way followed; empty where it cannot tell.
std::wstring FinalPath(HANDLE file) {
  const DWORD room = GetFinalPathNameByHandleW(file, nullptr, 0, VOLUME_NAME_DOS);
  if (room == 0) return {};
  std::wstring path(room, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(file, path.data(), room, VOLUME_NAME_DOS);
  path.resize(length < room ? length : 0);
  return path;
}

// Whether the open file is the one its name stands for in its folder, rather
// than one that a link of that name leads to. Under Wine a link shows no mark
// of its own: only the file's final path, set against its folder's, tells.
// Where the platform cannot tell, the file counts as a link.
bool OpenedByItsOwnName(HANDLE file, const PlacedName& placed) {
  if (placed.name.empty()) return false;
  UniqueHandle folder(CreateFileA(placed.folder.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  std::wstring named = folder ? FinalPath(folder.get()) : std::wstring();
  const std::wstring opened = FinalPath(file);
  if (named.empty() || opened.empty()) return false;
  if (named.back() != L'\\') named += L'\\';
  named += FromAnsi(placed.name);
  return CompareStringOrdinal(opened.data(), static_cast<int>(opened.size()), named.data(),
                              static_cast<int>(named.size()), TRUE) == CSTR_EQUAL;
}

// A new empty file beside the named one, open for writing, with its name; no
// file where none stands ready. The platform takes a folder of at most
// MAX_PATH - 14 characters, so that the name it makes fits in MAX_PATH; this
// Wine takes a longer one, makes a file of a mangled name there and gives no
// name back. In a folder that takes no new files this Wine answers a name all
// the same and makes no file, so only the file opened tells.
struct NewFile {
  UniqueHandle file;
  std::string name;
};

NewFile NewFileBeside(const PlacedName& placed, decltype(&GetTempFileNameA) tempName) {
  char temp[MAX_PATH] = "";
  if (placed.folder.empty() || placed.folder.size() > MAX_PATH - 14 || !tempName(placed.folder.c_str(), "qln", 0, temp))
    return {};
  NewFile made{UniqueHandle(CreateFileA(temp, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)),
               temp};
  // A name answered with the file made and not opened leaves nothing beside.
  if (!made.file) DeleteFileA(temp);
  return made;
}

}  // namespace

void WriteFileBytes(const std::wstring& path, const std::string& bytes, const SaveCalls& calls) {
  const std::string target = ToAnsi(path);
  // The file is opened as a save that empties it in place would open it, so
  // that the same files are replaced; a missing file is created. Emptying it
  // refuses a hidden or system file, which merely opening it does not.
  HANDLE opened = CreateFileA(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  const DWORD error = GetLastError();
  UniqueHandle file(opened);
  BY_HANDLE_FILE_INFORMATION info{};
  if (file) {
    if (!GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
      return;
  } else if (error != ERROR_FILE_NOT_FOUND) {
    return;
  }
  const PlacedName placed = Place(target);
  // A new file put in the place of a link, or of one of several names of a
  // file, would part that name from the file that the others still show.
  const bool linked = file && (info.nNumberOfLinks > 1 || !OpenedByItsOwnName(file.get(), placed));
  NewFile temp = linked ? NewFile() : NewFileBeside(placed, calls.tempName);
  if (!temp.file) {
    if (!file)
      file.reset(CreateFileA(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                             nullptr));
    if (file) WriteInPlace(file.get(), bytes, calls.write);
    return;
  }
  file.reset();  // the file must be closed to be replaced
  const bool written = WriteAll(temp.file.get(), bytes, calls.write);
  temp.file.reset();
  if (!written ||
      !MoveFileExA(temp.name.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(temp.name.c_str());
    return;
  }
  // The file keeps its attributes, as it would have emptied in place.
  if (info.dwFileAttributes) SetFileAttributesA(target.c_str(), info.dwFileAttributes);
}
