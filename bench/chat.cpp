// Figures for the chat road: what ChatSend costs beside the three bare
// messages, and how long one WaitSeconds(1) lasts and how much of the
// processor its thread takes meanwhile. With --spin SECONDS it is instead
// the control for the processor figures that bench.sh reads from the
// system's accounting (GetProcessTimes of another process answers 0 here).
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "aol/chat.h"
#include "aol/walk.h"
#include "sim/standin.h"
#include "util/codepage.h"
#include "util/wait.h"

#include "bench/timing.h"

namespace {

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
  std::printf("ChatSend of one line, median of 1,000 calls:            %8.1f us\n", a);
  std::printf("bare: its three messages to the input line, handle known: %6.1f us (median of 1,000)\n", b);
  std::printf("ChatSend / bare:                                         %8.2f\n", a / b);
  client.ClearJournal();
}

// WaitSeconds(1) ends at the next whole second but one of the clock's
// reading rounded, so one wait lasts 0.5 to 1.5 s: several runs, median and
// spread.
void WaitSecondsShare() {
  const int runs = 5;
  std::vector<double> walls, shares;
  for (int i = 0; i < runs; ++i) {
    double cpu0 = ThreadCpuSeconds();
    auto t0 = BenchClock::now();
    WaitSeconds(1);
    double wall = std::chrono::duration<double>(BenchClock::now() - t0).count();
    walls.push_back(wall);
    shares.push_back(100.0 * (ThreadCpuSeconds() - cpu0) / wall);
  }
  std::printf("WaitSeconds(1), %d runs: wall median %.2f s (%.2f to %.2f); the waiting thread's CPU share median %.0f%%"
              " (%.0f%% to %.0f%%)\n",
              runs, Median(walls), *std::min_element(walls.begin(), walls.end()),
              *std::max_element(walls.begin(), walls.end()), Median(shares),
              *std::min_element(shares.begin(), shares.end()), *std::max_element(shares.begin(), shares.end()));
}

// The control of the processor figures that bench.sh reads from the system's
// accounting: busy for the given seconds of wall time, then idle.
void Spin(double seconds) {
  std::printf("[spinning]\n");
  std::fflush(stdout);
  auto end = BenchClock::now() + std::chrono::duration<double>(seconds);
  volatile unsigned long long n = 0;
  while (BenchClock::now() < end) n = n + 1;
  // Idle until bench.sh has read the figure and ends it.
  Sleep(INFINITE);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--spin") {
    Spin(std::atof(argv[2]));
    return 0;
  }
  sim::StandIn client;
  client.SignOn("Bench User");
  client.OpenChatRoom();
  ChatSendCost(client);
  WaitSecondsShare();
  return 0;
}
