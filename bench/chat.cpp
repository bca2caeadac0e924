// Figures for the chat road: what ChatSend costs beside the three bare
// messages, how much processor the idle program takes between its minute
// ticks, and how much one WaitSeconds(1) takes.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "aol/chat.h"
#include "aol/walk.h"
#include "sim/standin.h"
#include "util/codepage.h"
#include "util/handles.h"
#include "util/wait.h"

#include "bench/timing.h"

namespace {

double Seconds(const FILETIME& kernel, const FILETIME& user) {
  auto v = [](const FILETIME& f) { return (static_cast<ULONGLONG>(f.dwHighDateTime) << 32) | f.dwLowDateTime; };
  return static_cast<double>(v(kernel) + v(user)) / 1e7;
}

double ThreadCpuSeconds() {
  FILETIME c, e, k, u;
  GetThreadTimes(GetCurrentThread(), &c, &e, &k, &u);
  return Seconds(k, u);
}

double ProcessCpuSeconds(HANDLE process) {
  FILETIME c, e, k, u;
  GetProcessTimes(process, &c, &e, &k, &u);
  return Seconds(k, u);
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  auto end = BenchClock::now() + std::chrono::milliseconds(ms);
  while (BenchClock::now() < end) {
    if (done()) return true;
    Sleep(10);
  }
  return done();
}

void ChatSendCost(sim::StandIn& client) {
  std::wstring line = L"\u2022 m0rvik has been away for  [1] min[s] \u2022 ";
  HWND room = FindChatRoomWindow();
  HWND view = FindWindowExA(room, nullptr, "RICHCNTL", nullptr);
  HWND input = FindWindowExA(room, view, "RICHCNTL", nullptr);
  std::string bytes = ToAnsi(line);
  // The two alternate, so both meet a conversation of the same length.
  std::vector<double> chatSend, bare;
  for (int i = 0; i < 1000; ++i) {
    chatSend.push_back(Microseconds([&] { ChatSend(line); }));
    bare.push_back(Microseconds([&] {
      SendMessageA(input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bytes.c_str()));
      SendMessageA(input, WM_CHAR, 13, 0);
      SendMessageA(input, WM_CHAR, 13, 0);
    }));
  }
  double a = Median(chatSend), b = Median(bare);
  std::printf("ChatSend median:                      %8.1f us\n", a);
  std::printf("same three messages, handle known:    %8.1f us\n", b);
  std::printf("ratio:                                %8.2f\n", a / b);
  client.ClearJournal();
}

void WaitSecondsShare() {
  double cpu0 = ThreadCpuSeconds();
  auto t0 = BenchClock::now();
  WaitSeconds(1);
  double wall = std::chrono::duration<double>(BenchClock::now() - t0).count();
  double cpu = ThreadCpuSeconds() - cpu0;
  std::printf("WaitSeconds(1): %.2f s wall, %.2f s CPU, share %.0f%%\n", wall, cpu, 100.0 * cpu / wall);
}

void IdleProgramCpu(sim::StandIn& client, int seconds) {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string exe(path);
  exe = exe.substr(0, exe.find_last_of("\\/") + 1) + "Quorline.exe";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    std::printf("cannot start %s\n", exe.c_str());
    return;
  }
  UniqueHandle process(pi.hProcess), thread(pi.hThread);
  size_t before = client.ChatLines().size();
  WaitFor([&] { return client.ChatLines().size() >= before + 3; }, 20000);
  Sleep(500);
  double cpu0 = ProcessCpuSeconds(process.get());
  Sleep(static_cast<DWORD>(seconds) * 1000);
  double cpu = ProcessCpuSeconds(process.get()) - cpu0;
  std::printf("Quorline.exe idling %d s between ticks: %.2f CPU seconds\n", seconds, cpu);
  TerminateProcess(process.get(), 0);
  WaitForSingleObject(process.get(), 5000);
}

}  // namespace

int main(int argc, char** argv) {
  int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 60;
  sim::StandIn client;
  client.SignOn("Bench User");
  client.OpenChatRoom();
  ChatSendCost(client);
  WaitSecondsShare();
  IdleProgramCpu(client, idleSeconds);
  return 0;
}
