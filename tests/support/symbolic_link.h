#pragma once
// A symbolic link made for a test and removed at its end. Windows makes one
// where the user may (developer mode, or the right to make links). This
// Wine's CreateSymbolicLink makes nothing and answers success, its DeleteFile
// of a link deletes the file the link leads to, and a link that leads nowhere
// it can neither list nor delete: under Wine the host's ln makes the link and
// its rm removes it, started as Wine starts any program of the host.
#include <windows.h>

#include <initializer_list>
#include <string>

#include "tests/support/waiting.h"
#include "util/codepage.h"

class SymbolicLink {
 public:
  // Makes link lead to target, a whole path to an existing file; false (the
  // object) where neither way can.
  SymbolicLink(const std::wstring& link, const std::wstring& target) : link_(link) {
    made_ = CreateSymbolicLinkA(ToAnsi(link).c_str(), ToAnsi(target).c_str(),
                                SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
            Exists();
    if (!made_)
      made_ = byHost_ = StartOnHost("Z:\\bin\\ln", "ln -s", {&target, &link}) && WaitFor([this] { return Exists(); });
  }
  // Before the file it leads to goes, which the link's removal needs.
  ~SymbolicLink() {
    if (!made_) return;
    if (!byHost_)
      DeleteFileA(ToAnsi(link_).c_str());
    else if (StartOnHost("Z:\\bin\\rm", "rm -f", {&link_}))
      WaitFor([this] { return !Exists(); });
  }
  SymbolicLink(const SymbolicLink&) = delete;
  SymbolicLink& operator=(const SymbolicLink&) = delete;

  explicit operator bool() const { return made_; }

 private:
  bool Exists() const { return GetFileAttributesA(ToAnsi(link_).c_str()) != INVALID_FILE_ATTRIBUTES; }

  // Starts a program of the host with the host's names of paths after the
  // command. Wine's handle of a host program cannot be waited for: the caller
  // waits for what the program does.
  static bool StartOnHost(const char* program, std::string command, std::initializer_list<const std::wstring*> paths) {
    using UnixName = char*(CDECL*)(LPCWSTR);
    auto unixName =
        reinterpret_cast<UnixName>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name"));
    if (!unixName) return false;
    for (const std::wstring* path : paths) {
      char* name = unixName(path->c_str());
      if (!name) return false;
      command += std::string(" \"") + name + "\"";
      HeapFree(GetProcessHeap(), 0, name);
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
      return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
  }

  std::wstring link_;
  bool made_ = false, byHost_ = false;
};
