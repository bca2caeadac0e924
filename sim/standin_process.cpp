/*
 * Runs standin.exe from the calling program's folder as a child process and collects its standard
 * output line by line on a reader thread. The constructor starts the child and the reader, then
 * blocks until the child prints "[ready]", ends, or 30 seconds pass. Lines returns a copy of what
 * was read, taken under the mutex that the reader also holds. The destructor closes the child's
 * frame windows, ends the child if it outlasts 10 seconds, then waits for the reader.
 */
#include "sim/standin_process.h"

#include <cstdio>

namespace sim {

namespace {

// Cuts the executable's path after its last slash or backslash, so C:\tools\run.exe gives
// C:\tools\standin.exe; with no separator, npos + 1 is 0 and the bare name is returned.
std::string Beside(const char* file) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of("\\/") + 1) + file;
}

// The quoting that the C runtime's argument parser undoes.
std::string Quoted(const std::string& argument) {
  // Backslashes are held back until the next character: before a quote they are doubled plus one,
  // so a\"b becomes "a\\\"b"; before other characters they stay single; trailing ones are doubled
  // so the closing quote stays unescaped.
  std::string out = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(2 * backslashes, '\\');
  return out + "\"";
}

// Posts WM_CLOSE to each top-level window of the given process that has the frame class, and
// returns TRUE so enumeration goes on to every window.
BOOL CALLBACK CloseFrame(HWND window, LPARAM id) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char cls[32] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (owner == static_cast<DWORD>(id) && lstrcmpiA(cls, "AOL Frame25") == 0) PostMessageA(window, WM_CLOSE, 0, 0);
  return TRUE;
}

}  // namespace

BOOL StartProcess(const std::string& path, char* command, BOOL inheritHandles, STARTUPINFOA& startup,
                  PROCESS_INFORMATION& info) {
  constexpr int kTries = 3;
  for (int tried = 1;; ++tried) {
    if (CreateProcessA(path.c_str(), command, nullptr, nullptr, inheritHandles, 0, nullptr, nullptr, &startup, &info))
      return TRUE;
    const DWORD error = GetLastError();
    // Only ERROR_INTERNAL_ERROR is retried, at most three tries 100 ms apart; any other failure,
    // or the third, returns FALSE with the error still set.
    if (error != ERROR_INTERNAL_ERROR || tried == kTries) return FALSE;
    std::fprintf(stderr, "%s died as it started; starting it again\n", path.c_str());
    Sleep(100);
  }
}

StandInProcess::StandInProcess(const std::vector<std::string>& arguments)
    : ready_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
  std::string path = Beside("standin.exe");
  std::string command = Quoted(path);
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  CreatePipe(&read, &write, &inherit, 0);
  output_.reset(read);
  UniqueHandle childEnd(write);
  // Only the write end may reach the child, as its stdout.
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  startup.hStdInput = nullptr;
  PROCESS_INFORMATION info = {};
  if (StartProcess(path, command.data(), TRUE, startup, info)) {
    process_.reset(info.hProcess);
    thread_.reset(info.hThread);
    id_ = info.dwProcessId;
  }
  const DWORD error = process_ ? 0 : GetLastError();
  childEnd.reset();  // the pipe ends when the program does
  // If the child never started, the reader sees end of file at once, because the only write end
  // has just been closed.
  reader_.reset(CreateThread(nullptr, 0, ReadOutput, this, 0, nullptr));
  HANDLE waits[] = {ready_.get(), process_.get()};
  const DWORD waited = WaitForMultipleObjects(process_ ? 2 : 1, waits, FALSE, 30000);
  // Said where the caller's own failure cannot tell why the client is not there.
  DWORD code = 0;
  if (!process_)
    std::fprintf(stderr, "standin.exe did not start (error %lu)\n", static_cast<unsigned long>(error));
  else if (waited != WAIT_OBJECT_0 && GetExitCodeProcess(process_.get(), &code) && code != STILL_ACTIVE)
    std::fprintf(stderr, "standin.exe ended before it was ready (exit code 0x%lx)\n", static_cast<unsigned long>(code));
  else if (waited != WAIT_OBJECT_0)
    std::fprintf(stderr, "standin.exe not ready after 30 s\n");
}

StandInProcess::~StandInProcess() {
  if (Running()) {
    EnumWindows(CloseFrame, static_cast<LPARAM>(id_));
    if (WaitForSingleObject(process_.get(), 10000) != WAIT_OBJECT_0) TerminateProcess(process_.get(), 1);
  }
  // The reader thread uses this object, so it is awaited before the mutex and lines are destroyed;
  // it finishes once the child's exit closes the pipe.
  if (reader_) WaitForSingleObject(reader_.get(), 10000);
}

bool StandInProcess::Running() const { return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }

std::vector<std::string> StandInProcess::Lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

DWORD WINAPI StandInProcess::ReadOutput(void* self) {
  static_cast<StandInProcess*>(self)->Collect();
  return 0;
}

void StandInProcess::Collect() {
  std::string pending;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(output_.get(), buffer, sizeof buffer, &got, nullptr) && got) {
    pending.append(buffer, got);
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      std::string line = pending.substr(0, end);
      // "[ready]\r\n" is stored as "[ready]", so the match below still holds.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::lock_guard<std::mutex> lock(mutex_);
      lines_.push_back(line);
      if (line == "[ready]") SetEvent(ready_.get());
    }
  }
}

}  // namespace sim
