#pragma once
// A folder under the temporary folder whose files may still be written but
// which takes no new files, as the host makes one: flagged immutable
// (chattr +i) where the tests run as root, whom no mode keeps out, and without
// write leave (chmod a-w) where they run as another user. It is opened again
// and removed at its end. Nothing can remove a folder left flagged, the build
// tree's included: the next such folder first opens and removes any that a
// run ended by force left behind.
#include <windows.h>

#include <string>

#include "tests/support/host_command.h"
#include "tests/support/temp_folder.h"
#include "util/codepage.h"
#include "util/handles.h"

class ShutFolder {
 public:
  ShutFolder() : folder_(ClearLeftovers()) {}
  ShutFolder(const ShutFolder&) = delete;
  ShutFolder& operator=(const ShutFolder&) = delete;
  ~ShutFolder() {
    if (shut_) Open(folder_.path());
  }

  const std::wstring& path() const { return folder_.path(); }
  // A file written while the folder still takes new ones.
  std::wstring Write(const std::wstring& name, const std::string& bytes) const { return folder_.Write(name, bytes); }

  // Shuts the folder; why it could not be shut, or the empty text.
  std::string Shut() {
    const auto shut = RunOnHost("if [ \"$(id -u)\" = 0 ]; then chattr +i \"$1\"; else chmod a-w \"$1\"; fi", {path()});
    if (!shut) return "the host's sh cannot be run from here";
    shut_ = true;
    if (shut->status != 0) return "the host cannot make a folder that takes no new files here: " + shut->output;
    const std::wstring probe = folder_.Path(L"probe");
    if (UniqueHandle(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr))) {
      DeleteFileW(probe.c_str());
      return "the folder still takes new files once shut";
    }
    return {};
  }

 private:
  static constexpr const char* kPrefix = "quorline_shut_";

  static void Open(const std::wstring& folder) {
    RunOnHost("chattr -i \"$1\" 2>/dev/null; chmod u+w \"$1\"", {folder});
  }

  // The prefix of the folder's name, once no folder of that prefix is left.
  static const char* ClearLeftovers() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    WIN32_FIND_DATAA e;
    FindHandle s(FindFirstFileA((std::string(temp) + kPrefix + "*").c_str(), &e));
    if (s) {
      do {
        const std::string leftover = std::string(temp) + e.cFileName;
        Open(FromAnsi(leftover));
        TempFolder::RemoveAll(leftover);
      } while (FindNextFileA(s.get(), &e));
    }
    return kPrefix;
  }

  TempFolder folder_;
  bool shut_ = false;
};
