/*
 * Tests IniWrite and IniRead on settings files. Keys are written upper-cased, and text is stored
 * in the ANSI code page: é becomes 0xE9, • becomes 0x95, and any character the code page lacks
 * becomes '?'. IniRead lower-cases the caller's key in place, even when nothing is found, and
 * gives at most 749 characters.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/support/temp_folder.h"
#include "util/ini.h"

namespace {

TEST(Ini, WriteStoresTheKeyInUpperCaseAndReadFindsItInAnyCase) {
  TempFolder dir;
  std::wstring file = dir.Path(L"settings.ini");
  std::wstring key = L"Name";
  IniWrite(L"Main", key, L"caf\u00e9 \u2022", file);
  // Writing leaves the caller's key untouched.
  EXPECT_EQ(key, L"Name");
  EXPECT_EQ(TempFolder::Read(file), "[Main]\r\nNAME=caf\xe9 \x95\r\n");

  std::wstring asked = L"nAmE";
  EXPECT_EQ(IniRead(L"Main", asked, file), L"caf\u00e9 \u2022");
  // Reading, by contrast, lower-cases the key it was given.
  EXPECT_EQ(asked, L"name");
}

// The key is upper-cased as the code page has it: "ƒ" has no upper case
// there, so it stays, and the key is neither lost nor another key's.
TEST(Ini, ALetterWithoutAnUpperCaseInTheCodePageStaysInTheKey) {
  TempFolder dir;
  std::wstring file = dir.Path(L"settings.ini");
  IniWrite(L"Main", L"\u0192x", L"mine", file);
  // ƒ is stored as 0x83 and not as '?', so this "?X" stays a key of its own.
  IniWrite(L"Main", L"?x", L"other", file);
  EXPECT_EQ(TempFolder::Read(file), "[Main]\r\n\x83X=mine\r\n?X=other\r\n");
  // Ƒ (U+0191) still finds "mine": the read lower-cases it to ƒ, which becomes 0x83, before the
  // lookup.
  for (std::wstring key : {L"\u0192x", L"\u0192X", L"\u0191X"}) {
    EXPECT_EQ(IniRead(L"Main", key, file), L"mine");
  }
}

TEST(Ini, ReadOfWhatIsMissingIsEmptyAndStillLowerCasesTheKey) {
  TempFolder dir;
  std::wstring file = dir.Write(L"settings.ini", "[Main]\r\nNAME=x\r\n");
  struct Case {
    const char* name;
    std::wstring section, key, path;
  } cases[] = {
      {"missing key", L"Main", L"Other\u00c9", file},
      {"missing section", L"None", L"Name", file},
      {"missing file", L"Main", L"Name", dir.Path(L"none.ini")},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::wstring expected = c.key;
    // É lower-cases to é, so the check also covers a letter outside ASCII.
    CharLowerBuffW(expected.data(), static_cast<DWORD>(expected.size()));
    EXPECT_EQ(IniRead(c.section, c.key, c.path), L"");
    EXPECT_EQ(c.key, expected);
  }
}

TEST(Ini, ReadGivesAtMost749Characters) {
  TempFolder dir;
  std::wstring file = dir.Path(L"settings.ini");
  std::wstring key = L"long";
  // With 748 or 749 characters the value comes back whole; with 750 or 800 only the first 749 come
  // back.
  for (size_t n : {748u, 749u, 750u, 800u}) {
    SCOPED_TRACE(n);
    std::wstring value;
    for (size_t i = 0; i < n; ++i) value += static_cast<wchar_t>(L'a' + i % 26);
    IniWrite(L"Main", key, value, file);
    EXPECT_EQ(IniRead(L"Main", key, file), value.substr(0, 749));
  }
}

TEST(Ini, CharactersOutsideTheCodePageBecomeItsDefaultCharacter) {
  TempFolder dir;
  std::wstring file = dir.Path(L"settings.ini");
  IniWrite(L"S\u0100", L"k\u0101", L"v\u4e00\u00e9", file);
  // The section, key and value all lose the characters the code page lacks. The key is upper-cased
  // to K after the conversion, and é keeps its byte.
  EXPECT_EQ(TempFolder::Read(file), "[S?]\r\nK?=v?\xe9\r\n");
}

}  // namespace
