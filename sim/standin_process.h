#pragma once
// The stand-in run as a program of its own (standin.exe beside the calling
// program), as a real client runs beside the system: its memory is another
// process's. Started with command-line options; what it prints is collected.
#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

#include "util/handles.h"

namespace sim {

// CreateProcessA with no security attributes, flags, environment or folder,
// started again when Wine lets the new process die before it has started
// (ERROR_INTERNAL_ERROR), which a loaded machine now and then makes it do.
// Nothing of the first try runs, so a second start cannot double anything.
BOOL StartProcess(const std::string& path, char* command, BOOL inheritHandles, STARTUPINFOA& startup,
                  PROCESS_INFORMATION& info);

class StandInProcess {
 public:
  // Starts standin.exe with the arguments (Windows-1252 bytes, quoted here)
  // and returns once it reports ready, or once it has ended.
  explicit StandInProcess(const std::vector<std::string>& arguments);
  // Closes its frame and waits for it to end; ends it if it will not.
  ~StandInProcess();
  StandInProcess(const StandInProcess&) = delete;
  StandInProcess& operator=(const StandInProcess&) = delete;

  DWORD Id() const { return id_; }
  HANDLE Handle() const { return process_.get(); }
  bool Running() const;
  // The lines it printed so far (UTF-8): the windows its options opened
  // ("[opened] <handle>"), "[ready]", then what reached it.
  std::vector<std::string> Lines() const;

 private:
  static DWORD WINAPI ReadOutput(void* self);
  void Collect();

  UniqueHandle process_, thread_, output_, reader_;
  DWORD id_ = 0;
  UniqueHandle ready_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace sim
