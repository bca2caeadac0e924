#pragma once
// Commands of the host system, run from a test under Wine, for what Windows
// code cannot do there: make a symbolic link, flag a folder. Wine starts a
// host program as it starts any program, but its handle of one cannot be
// waited for: the command writes its exit status last, to a file, and the
// caller waits for that file.
#include <windows.h>

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/waiting.h"

struct HostResult {
  int status = -1;     // the script's exit status
  std::string output;  // what it printed, both streams
};

// The host's name for a path, in its own encoding (UTF-8); empty where this
// is no Wine or the path has no such name.
inline std::string HostPath(const std::wstring& path) {
  using UnixName = char*(CDECL*)(LPCWSTR);
  auto unixName =
      reinterpret_cast<UnixName>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name"));
  char* name = unixName ? unixName(path.c_str()) : nullptr;
  if (!name) return {};
  std::string host = name;
  HeapFree(GetProcessHeap(), 0, name);
  return host;
}

// One argument of a command line, quoted so that it is split back to exactly
// these characters: backslashes count only before a quote.
inline std::wstring QuotedArgument(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

// Runs script with the host's sh, the host's names of paths as "$1", "$2"
// and on; nothing where it cannot be started (no Wine, a path without a host
// name) or gives no status within the wait.
inline std::optional<HostResult> RunOnHost(const std::string& script, std::initializer_list<std::wstring> paths) {
  TempFolder work;
  const std::wstring status = work.Path(L"status");
  work.Write(L"run.sh",
             "status=$1; shift\n"
             "{\n" +
                 script +
                 "\n} >\"$status.out\" 2>&1\n"
                 "echo $? >\"$status.new\" && mv \"$status.new\" \"$status\"\n");
  std::wstring command = L"sh";
  std::vector<std::wstring> arguments{work.Path(L"run.sh"), status};
  arguments.insert(arguments.end(), paths);
  for (const std::wstring& path : arguments) {
    const std::string host = HostPath(path);
    if (host.empty()) return std::nullopt;
    std::wstring wide(host.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, host.data(), static_cast<int>(host.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    command += L" " + QuotedArgument(wide);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(L"Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return std::nullopt;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (!WaitFor([&] { return GetFileAttributesW(status.c_str()) != INVALID_FILE_ATTRIBUTES; })) return std::nullopt;
  return HostResult{std::atoi(TempFolder::Read(status).c_str()), TempFolder::Read(status + L".out")};
}
