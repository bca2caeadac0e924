#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/shut_folder.h"
#include "tests/support/symbolic_link.h"
#include "tests/support/temp_folder.h"
#include "util/file_bytes.h"

namespace {

// The names in the folder, sorted.
std::vector<std::string> Names(const std::wstring& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA e;
  FindHandle s(FindFirstFileA((ToAnsi(folder) + "\\*").c_str(), &e));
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
    WriteFileBytes(file, bytes, SaveCalls{WriteUntilFull});
    const std::string now = TempFolder::Read(file);
    EXPECT_TRUE(now == old) << "the file holds " << now.size() << " bytes, beginning " << now.substr(0, 30);
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"list.txt"});

    g_room = room;
    WriteFileBytes(dir.Path(L"new.txt"), bytes, SaveCalls{WriteUntilFull});
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"list.txt"});
  }
  TempFolder dir;
  std::wstring file = dir.Write(L"list.txt", old);
  g_room = bytes.size();
  WriteFileBytes(file, bytes, SaveCalls{WriteUntilFull});
  EXPECT_TRUE(TempFolder::Read(file) == bytes);
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"list.txt"});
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
    const std::vector<std::string> namesBefore = Names(dir.path());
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
    EXPECT_EQ(Names(dir.path()), names);
  }
}

// A folder that takes no new files, though its files may be written, as
// Windows answers there: no name.
UINT WINAPI NoNewFile(LPCSTR, LPCSTR, UINT, LPSTR) {
  SetLastError(ERROR_ACCESS_DENIED);
  return 0;
}

// The same folder as this Wine answers there: a name, and no file made.
UINT WINAPI NameButNoNewFile(LPCSTR folder, LPCSTR prefix, UINT, LPSTR name) {
  const UINT unique = GetTempFileNameA(folder, prefix, 53386, name);  // a number of one's own only names a file
  SetLastError(ERROR_ACCESS_DENIED);
  return unique;
}

// A new file that another program opened first without leave to write, as a
// scanner may: it cannot be opened, and goes once that program lets it go.
UniqueHandle g_heldNewFile;
UINT WINAPI NewFileHeldElsewhere(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR name) {
  const UINT answer = GetTempFileNameA(folder, prefix, unique, name);
  if (answer)
    g_heldNewFile.reset(
        CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr));
  return answer;
}

// Where no new file can be made beside it, the file is written in place: it
// holds the bytes and nothing else, and a missing one is created. What may be
// written stays as before: a hidden file is left alone.
TEST(WriteFileBytes, WritesInPlaceWhereNoNewFileCanBeMadeBesideIt) {
  const std::string old = "old bytes, more of them than the new";
  struct Case {
    const char* name;
    std::function<std::wstring(const TempFolder&)> make;
    bool written;
  } cases[] = {
      {"plain file", [&](const TempFolder& d) { return d.Write(L"f.txt", old); }, true},
      {"missing file", [](const TempFolder& d) { return d.Path(L"f.txt"); }, true},
      {"hidden file", [&](const TempFolder& d) { return d.Write(L"f.txt", old, FILE_ATTRIBUTE_HIDDEN); }, false},
  };
  struct Answer {
    const char* name;
    decltype(&GetTempFileNameA) tempName;
  } answers[] = {{"no name", NoNewFile},
                 {"a name and no file", NameButNoNewFile},
                 {"a file held open elsewhere", NewFileHeldElsewhere}};
  for (const auto& answer : answers) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", the platform answering " + answer.name);
      TempFolder dir;
      std::wstring file = c.make(dir);
      const std::string before = TempFolder::Read(file);
      WriteFileBytes(file, "new", SaveCalls{WriteFile, answer.tempName});
      g_heldNewFile.reset();
      EXPECT_EQ(TempFolder::Read(file), c.written ? "new" : before);
      EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"f.txt"});
    }
  }

  // The platform makes a new file's name only in a folder of at most
  // MAX_PATH - 14 characters, though a file of a longer one opens. Windows
  // makes no folder of 248 characters or more; Wine does.
  for (size_t length : {size_t{247}, size_t{250}}) {
    SCOPED_TRACE(length);
    TempFolder dir;
    const std::wstring name(length - dir.path().size() - 1, L'x');
    const std::wstring folder = dir.Folder(name);
    if (GetFileAttributesA(ToAnsi(folder).c_str()) == INVALID_FILE_ATTRIBUTES) continue;
    std::wstring file = dir.Write(name + L"\\f.txt", old);
    WriteFileBytes(file, "new");
    EXPECT_EQ(TempFolder::Read(file), "new");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"f.txt"});
  }
}

// A real folder that takes no new files, whatever the platform answers when
// asked for a new file there: the save reaches the file all the same.
TEST(WriteFileBytes, WritesInPlaceInAFolderThatTakesNoNewFiles) {
  ShutFolder dir;
  const std::wstring file = dir.Write(L"f.txt", "old bytes, more of them than the new");
  const std::string why = dir.Shut();
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_TRUE(UniqueHandle(CreateFileA(ToAnsi(file).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)))
      << "the file in the shut folder must stay writable";
  WriteFileBytes(file, "new");
  EXPECT_EQ(TempFolder::Read(file), "new");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"f.txt"});
}

// A file saved by one of its names is written where it lies: every name shows
// the new bytes, and each stays a name of the one file.
TEST(WriteFileBytes, WritesAFileOfSeveralNamesWhereItLies) {
  TempFolder dir;
  std::wstring first = dir.Write(L"first.txt", "old bytes, more of them than the new");
  std::wstring second = dir.Path(L"second.txt");
  ASSERT_TRUE(CreateHardLinkA(ToAnsi(second).c_str(), ToAnsi(first).c_str(), nullptr));
  WriteFileBytes(second, "new");
  EXPECT_EQ(TempFolder::Read(first), "new");
  EXPECT_EQ(TempFolder::Read(second), "new");
  dir.Write(L"first.txt", "third");
  EXPECT_EQ(TempFolder::Read(second), "third");
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"first.txt", "second.txt"}));
}

// A file saved by a symbolic link: the file it leads to gets the bytes, and
// the link still leads there.
TEST(WriteFileBytes, WritesTheFileASymbolicLinkLeadsTo) {
  struct Case {
    const char* name;
    const wchar_t* target;  // in the test's folder
  } cases[] = {
      {"to another name", L"target.txt"},
      {"to the same name in another folder", L"sub\\link.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    dir.Folder(L"sub");
    std::wstring target = dir.Write(c.target, "old bytes, more of them than the new");
    std::wstring link = dir.Path(L"link.txt");
    SymbolicLink made(link, target);
    if (!made) GTEST_SKIP() << "this system makes no symbolic link for this user";
    const std::vector<std::string> names = Names(dir.path());
    WriteFileBytes(link, "new");
    EXPECT_EQ(TempFolder::Read(target), "new");
    dir.Write(c.target, "third");
    EXPECT_EQ(TempFolder::Read(link), "third");
    EXPECT_EQ(Names(dir.path()), names);
  }
}

}  // namespace
