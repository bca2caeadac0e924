#pragma once
// A symbolic link made for a test and removed at its end. Windows makes one
// where the user may (developer mode, or the right to make links). This
// Wine's CreateSymbolicLink makes nothing and answers success, its DeleteFile
// of a link deletes the file the link leads to, and a link that leads nowhere
// it can neither list nor delete: under Wine the host's ln makes the link and
// its rm removes it.
#include <windows.h>

#include <string>

#include "tests/support/host_command.h"
#include "util/codepage.h"

class SymbolicLink {
 public:
  // Makes link lead to target, a whole path to an existing file; false (the
  // object) where neither way can.
  SymbolicLink(const std::wstring& link, const std::wstring& target) : link_(link) {
    made_ = CreateSymbolicLinkA(ToAnsi(link).c_str(), ToAnsi(target).c_str(),
                                SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
            Exists();
    if (!made_) {
      const auto ln = RunOnHost("ln -s \"$1\" \"$2\"", {target, link});
      made_ = byHost_ = ln && ln->status == 0 && Exists();
    }
  }
  // Before the file it leads to goes, which the link's removal needs.
  ~SymbolicLink() {
    if (!made_) return;
    if (byHost_)
      RunOnHost("rm -f \"$1\"", {link_});
    else
      DeleteFileA(ToAnsi(link_).c_str());
  }
  SymbolicLink(const SymbolicLink&) = delete;
  SymbolicLink& operator=(const SymbolicLink&) = delete;

  explicit operator bool() const { return made_; }

 private:
  bool Exists() const { return GetFileAttributesA(ToAnsi(link_).c_str()) != INVALID_FILE_ATTRIBUTES; }

  std::wstring link_;
  bool made_ = false, byHost_ = false;
};
