#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "util/file_bytes.h"

namespace {

// The names in the folder, sorted.
std::vector<std::string> Names(const TempFolder& dir) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA e;
  FindHandle s(FindFirstFileA((ToAnsi(dir.path()) + "\\*").c_str(), &e));
  if (s) {
    do {
      std::string name = e.cFileName;
      if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(s.get(), &e));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Lines of a list file, to the given length.
std::string ListBytes(size_t length, char mark) {
  std::string bytes;
  for (int i = 0; bytes.size() < length; ++i) bytes += "screen name " + std::to_string(i) + mark + "\r\n";
  bytes.resize(length);
  return bytes;
}

// The disk as the injected writer sees it: it takes at most 1,000 bytes a
// write, as a slow device may, and fails once g_room bytes are written, as a
// full disk does.
size_t g_room = 0;
BOOL WINAPI WriteUntilFull(HANDLE file, LPCVOID data, DWORD count, LPDWORD written, LPOVERLAPPED overlapped) {
  *written = 0;
  DWORD n = static_cast<DWORD>(std::min<size_t>({count, 1000, g_room}));
  if (n == 0) {
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
  }
  g_room -= n;
  return WriteFile(file, data, n, written, overlapped);
}

// A save that fails partway leaves the file it was to replace byte for byte,
// or no file where there was none, and nothing beside it.
TEST(WriteFileBytes, AWriteThatFailsLeavesTheOldFileAndNothingBesideIt) {
  const std::string old = ListBytes(38890, 'a'), bytes = ListBytes(100000, 'b');
  for (size_t room : {size_t{0}, size_t{1}, size_t{65536}, bytes.size() - 1}) {
    SCOPED_TRACE(room);
    TempFolder dir;
    std::wstring file = dir.Write(L"list.txt", old);
    g_room = room;
    WriteFileBytes(file, bytes, WriteUntilFull);
    const std::string now = TempFolder::Read(file);
    EXPECT_TRUE(now == old) << "the file holds " << now.size() << " bytes, beginning " << now.substr(0, 30);
    EXPECT_EQ(Names(dir), std::vector<std::string>{"list.txt"});

    g_room = room;
    WriteFileBytes(dir.Path(L"new.txt"), bytes, WriteUntilFull);
    EXPECT_EQ(Names(dir), std::vector<std::string>{"list.txt"});
  }
  TempFolder dir;
  std::wstring file = dir.Write(L"list.txt", old);
  g_room = bytes.size();
  WriteFileBytes(file, bytes, WriteUntilFull);
  EXPECT_TRUE(TempFolder::Read(file) == bytes);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"list.txt"});
}

// What a save may replace is what it could open for writing to empty in
// place; whatever it does, it leaves nothing beside the file.
TEST(WriteFileBytes, ReplacesWhatItCouldEmptyInPlaceAndNothingElse) {
  constexpr DWORD kReadOnly = FILE_ATTRIBUTE_READONLY;
  enum Outcome { kReplaced, kLeft, kLeftOrReplacedReadOnly };
  struct Case {
    const char* name;
    std::function<std::wstring(const TempFolder&)> make;
    DWORD holdAccess, holdShare;  // another program's handle on the file, if access is not 0
    Outcome outcome;
  } cases[] = {
      {"plain file", [](const TempFolder& d) { return d.Write(L"f.txt", "old"); }, 0, 0, kReplaced},
      {"missing file", [](const TempFolder& d) { return d.Path(L"f.txt"); }, 0, 0, kReplaced},
      {"hidden file", [](const TempFolder& d) { return d.Write(L"f.txt", "old", FILE_ATTRIBUTE_HIDDEN); }, 0, 0, kLeft},
      {"system file", [](const TempFolder& d) { return d.Write(L"f.txt", "old", FILE_ATTRIBUTE_SYSTEM); }, 0, 0, kLeft},
      // Only some users may write a read-only file (root may, under Wine); it
      // stays read-only when they do.
      {"read-only file", [](const TempFolder& d) { return d.Write(L"f.txt", "old", kReadOnly); }, 0, 0,
       kLeftOrReplacedReadOnly},
      {"folder", [](const TempFolder& d) { return d.Folder(L"f.txt"); }, 0, 0, kLeft},
      {"missing folder", [](const TempFolder& d) { return d.Path(L"nowhere\\f.txt"); }, 0, 0, kLeft},
      {"held open for writing", [](const TempFolder& d) { return d.Write(L"f.txt", "old"); }, GENERIC_WRITE,
       FILE_SHARE_READ | FILE_SHARE_WRITE, kLeft},
      {"held open for reading without leave to write", [](const TempFolder& d) { return d.Write(L"f.txt", "old"); },
       GENERIC_READ, FILE_SHARE_READ, kLeft},
      // It cannot be replaced under the reader, and emptying it in place
      // would lose it if the save failed.
      {"held open for reading with leave to write", [](const TempFolder& d) { return d.Write(L"f.txt", "old"); },
       GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, kLeft},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    std::wstring file = c.make(dir);
    const std::vector<std::string> namesBefore = Names(dir);
    const std::string before = TempFolder::Read(file);
    {
      UniqueHandle hold;
      if (c.holdAccess)
        hold.reset(CreateFileA(ToAnsi(file).c_str(), c.holdAccess, c.holdShare, nullptr, OPEN_EXISTING, 0, nullptr));
      ASSERT_EQ(!!hold, c.holdAccess != 0);
      WriteFileBytes(file, "new");
    }
    const std::string after = TempFolder::Read(file);
    const bool replaced = after == "new";
    if (!replaced) {
      EXPECT_EQ(after, before);
    }
    if (c.outcome == kLeftOrReplacedReadOnly) {
      EXPECT_TRUE(!replaced || TempFolder::Attributes(file) == kReadOnly);
    } else {
      EXPECT_EQ(replaced, c.outcome == kReplaced);
    }
    std::vector<std::string> names = namesBefore;
    if (replaced && before == "<missing>") names = {"f.txt"};
    EXPECT_EQ(Names(dir), names);
  }
}

}  // namespace
