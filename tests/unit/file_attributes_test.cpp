/*
 * Checks FileGetAttributes and the FileSet setters on files made in fresh TempFolders. The
 * expected bits come from the files themselves or from the tables, and the archive bit is always
 * masked out. A setter changes only a file it finds: a hidden or system file, a wildcard name, or
 * a character the code page lacks leaves the file as it was.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "tests/support/existence_cases.h"
#include "util/files.h"

namespace {

constexpr DWORD R = FILE_ATTRIBUTE_READONLY, H = FILE_ATTRIBUTE_HIDDEN, S = FILE_ATTRIBUTE_SYSTEM,
                A = FILE_ATTRIBUTE_ARCHIVE;

// Under Wine every plain file reports the archive bit, which cannot be
// cleared; the checks leave it out.
TEST(FileGetAttributes, BitsOfAFoundFileElseZero) {
  TempFolder dir;
  for (const auto& c : ExistenceCases(dir)) {
    SCOPED_TRACE(c.name);
    DWORD want = 0;
    // The expected value stays 0 unless the case is found and has no wildcard. A found wildcard
    // path must still give 0, as ZeroThroughAWildcard shows.
    if (c.found && c.path.find_first_of(L"*?") == std::wstring::npos) want = TempFolder::Attributes(c.path);
    EXPECT_EQ(FileGetAttributes(c.path) & ~A, want);
  }
  // The read-only bit must come back on its own, not just be zero.
  EXPECT_EQ(FileGetAttributes(dir.Write(L"ro.txt", "x", R)) & ~A, R);
}

TEST(FileSetAttributes, SetExactlyTheirBitsOnAFoundFileOnly) {
  using Setter = void (*)(const std::wstring&);
  // Each case writes f.txt with the bits in before, calls set on pathAs, and expects exactly
  // after.
  struct Case {
    const char* name;
    DWORD before;
    Setter set;
    const wchar_t* pathAs;  // how the routine names the file "f.txt"
    DWORD after;
  } cases[] = {
      {"normal on read-only", R, FileSetNormal, L"f.txt", 0},
      {"hidden on read-only: hidden only", R, FileSetHidden, L"f.txt", H},
      {"read-only on plain", 0, FileSetReadOnly, L"f.txt", R},
      {"hidden on plain", 0, FileSetHidden, L"f.txt", H},
      {"normal on hidden read-only: not found", H | R, FileSetNormal, L"f.txt", H | R},
      {"read-only on system: not found", S, FileSetReadOnly, L"f.txt", S},
      {"hidden on a missing file", 0, FileSetHidden, L"g.txt", 0},
      {"normal through a wildcard", R, FileSetNormal, L"f.tx?", R},
      {"hidden through a wildcard", 0, FileSetHidden, L"*.txt", 0},
      {"read-only through a character the code page lacks", 0, FileSetReadOnly, L"\u0100.txt", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh folder, so bits from an earlier case cannot carry over.
    TempFolder dir;
    std::wstring file = dir.Write(L"f.txt", "x", c.before);
    c.set(dir.Path(c.pathAs));
    EXPECT_EQ(TempFolder::Attributes(file), c.after);
  }
}

TEST(FileGetAttributes, ZeroThroughAWildcard) {
  TempFolder dir;
  dir.Write(L"f.txt", "x", R);
  // A wildcard counts for FileExists below but never for attributes, which stay 0.
  EXPECT_EQ(FileGetAttributes(dir.Path(L"f.*")), 0);
  EXPECT_EQ(FileGetAttributes(dir.Path(L"\u0100.txt")), 0);
  EXPECT_TRUE(FileExists(dir.Path(L"f.*")));
}

}  // namespace
