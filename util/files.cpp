#include "util/files.h"

#include <new>
#include <optional>
#include <string>

#include "util/codepage.h"
#include "util/file_bytes.h"
#include "util/found.h"
#include "util/window.h"

namespace {

// The one file the path names, if it is found.
bool FoundSingle(const std::wstring& path) { return !HasWildcard(path) && Found(path); }

void SetAttributes(const std::wstring& path, DWORD attributes) {
  if (FoundSingle(path)) SetFileAttributesA(ToAnsi(path).c_str(), attributes);
}

}  // namespace

void FileSetNormal(const std::wstring& path) { SetAttributes(path, 0); }
void FileSetHidden(const std::wstring& path) { SetAttributes(path, FILE_ATTRIBUTE_HIDDEN); }
void FileSetReadOnly(const std::wstring& path) { SetAttributes(path, FILE_ATTRIBUTE_READONLY); }

uint16_t FileGetAttributes(const std::wstring& path) {
  if (!FoundSingle(path)) return 0;
  DWORD bits = GetFileAttributesA(ToAnsi(path).c_str());
  if (bits == INVALID_FILE_ATTRIBUTES) return 0;
  // Only the five bits of the older interface; a plain file that the platform
  // marks "normal" (128) has none of them.
  constexpr DWORD kKnown = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                           FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE;
  return static_cast<uint16_t>(bits & kKnown);
}

bool FileExists(const std::wstring& path) { return Found(path); }

// A box that TextBoxLoad filled from the largest file it takes reads back
// whole, and so saves back whole.
static_assert(kMaxFileBytes <= kMaxTextLength, "a text loaded whole must read back whole");

void TextBoxSave(HWND textBox, const std::wstring& path) {
  std::optional<std::string> bytes = WindowGetWholeText(textBox);
  if (!bytes) return;
  try {
    *bytes += "\r\n";
  } catch (const std::bad_alloc&) {
    return;
  }
  WriteFileBytes(path, *bytes);
}

void TextBoxLoad(HWND textBox, const std::wstring& path) {
  std::wstring text;
  try {
    {
      std::string bytes;
      if (ReadFileBytes(path, bytes)) text = FromAnsi(bytes);
    }
    WindowSetText(textBox, text);
    return;
  } catch (const std::bad_alloc&) {
    // A text there is no memory for, as the box is to get it, is a file that
    // cannot be read.
  }
  text.clear();
  WindowSetText(textBox, text);
}
