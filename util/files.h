#pragma once
// A file's attributes and existence, and a text box saved to or loaded from
// a file. Paths go to the platform in Windows-1252; a relative path is taken
// from the current folder. Nothing is reported.
#include <windows.h>

#include <cstdint>
#include <string>

// The attribute bits: 1 read-only, 2 hidden, 4 system, 16 folder, 32 archive.
// The setters act only on a found file (util/found.h) and set its attributes
// to exactly 0, 2 or 1. A path with a wildcard names no single file: with one,
// the setters do nothing and FileGetAttributes gives 0.
void FileSetNormal(const std::wstring& path);
void FileSetHidden(const std::wstring& path);
void FileSetReadOnly(const std::wstring& path);
// 0 for a file that is not found, cannot be read, or has none of the bits.
uint16_t FileGetAttributes(const std::wstring& path);
// Found: wildcards match here.
bool FileExists(const std::wstring& path);

// The box's whole text, then CR LF, replacing the file (util/file_bytes.h).
// A text that cannot be had whole (WindowGetWholeText) is not saved: the file
// stays as it was.
void TextBoxSave(HWND textBox, const std::wstring& path);
// The file's whole content, line ends included, becomes the box's text; the
// empty text when the file cannot be read whole, or there is no memory for
// its text.
void TextBoxLoad(HWND textBox, const std::wstring& path);
