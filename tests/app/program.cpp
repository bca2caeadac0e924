#include "tests/app/program.h"

#include <utility>

#include "app/commands.h"
#include "sim/standin_process.h"

std::vector<std::string> ChatTexts(const sim::StandIn& standIn) {
  std::vector<std::string> texts;
  for (const sim::ChatLine& line : standIn.ChatLines()) texts.push_back(line.text);
  return texts;
}

std::vector<std::string> WaitForChatTexts(const sim::StandIn& standIn, size_t count) {
  WaitFor([&] { return standIn.ChatLines().size() >= count; });
  return ChatTexts(standIn);
}

namespace {
// Whether lines from l on are want from w on with underWay's lines from u
// on, or the first of them, mixed in.
bool Mixed(const std::vector<std::string>& lines, size_t l, const std::vector<std::string>& want, size_t w,
           const std::vector<std::string>& underWay, size_t u) {
  if (l == lines.size()) return w == want.size();
  return (w < want.size() && lines[l] == want[w] && Mixed(lines, l + 1, want, w + 1, underWay, u)) ||
         (u < underWay.size() && lines[l] == underWay[u] && Mixed(lines, l + 1, want, w, underWay, u + 1));
}
}  // namespace

bool WithLinesOfATickUnderWay(const std::vector<std::string>& lines, const std::vector<std::string>& want,
                              const std::vector<std::string>& underWay) {
  // The rest starts with whichever line had not yet looked for the room.
  for (size_t first = 0; first <= underWay.size(); ++first)
    if (Mixed(lines, 0, want, 0, underWay, first)) return true;
  return false;
}

ClientBusy::ClientBusy(sim::StandIn& standIn)
    : busy_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), release_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
  thread_ = std::thread([this, &standIn] {
    standIn.Run([this] {
      SetEvent(busy_.get());
      WaitForSingleObject(release_.get(), INFINITE);
    });
  });
  WaitForSingleObject(busy_.get(), INFINITE);
}

ClientBusy::~ClientBusy() { Release(); }

void ClientBusy::Release() {
  SetEvent(release_.get());
  if (thread_.joinable()) thread_.join();
}

std::string TextOf(HWND window) {
  LRESULT n = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
  std::string text(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
  SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return text;
}

void SetTextOf(HWND window, const std::string& bytes) {
  SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bytes.c_str()));
}

namespace {
std::string ProgramPath() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of("\\/") + 1) + "Quorline.exe";
}

struct Search {
  DWORD process;
  const char* className;
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM lParam) {
  auto search = reinterpret_cast<Search*>(lParam);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char className[64] = {};
  GetClassNameA(window, className, sizeof className);
  if (process == search->process && std::string(className) == search->className) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}
}  // namespace

Program::Program(bool untilShown) {
  std::string path = ProgramPath();
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  if (sim::StartProcess(path, nullptr, FALSE, startup, info)) {
    process_.reset(info.hProcess);
    thread_.reset(info.hThread);
    id_ = info.dwProcessId;
  }
  // Driven, as a user drives it, once it shows: after its start-up lines.
  // The window itself is made before them.
  WaitFor([&] { return (window_ = FindWindowOf("Quorline")) != nullptr && (!untilShown || IsWindowVisible(window_)); });
}

Program::~Program() {
  if (Running()) {
    TerminateProcess(process_.get(), 1);
    WaitForExit();
  }
}

HWND Program::FindWindowOf(const char* className) const {
  Search search{id_, className, nullptr};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void Program::Command(int id) const { PostMessageA(window_, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

void Program::Held(const std::function<void()>& post) const {
  SuspendThread(thread_.get());
  // A suspension takes effect later; asking for the registers waits for it.
  CONTEXT context = {};
  context.ContextFlags = CONTEXT_CONTROL;
  GetThreadContext(thread_.get(), &context);
  post();
  ResumeThread(thread_.get());
}

void Program::Tick() const { PostMessageA(window_, WM_TIMER, IDT_TIMER1, 0); }

long Program::Count() const { return std::stol("0" + TextOf(Control(IDC_LABEL1))); }

bool Program::TickUntilCountAbove(long minutes) const {
  // The program takes its posted messages in order, also inside a yield, so
  // once a mark posted behind a tick is set, the tick has been taken from the
  // queue: only then is the next one posted, and none is left queued for
  // later. The tick's handler may still be in one of its yields.
  HWND mark = Control(IDC_TEXT1);
  for (int attempt = 0; attempt < 30; ++attempt) {
    SendMessageA(mark, EM_SETMODIFY, FALSE, 0);
    Tick();
    PostMessageA(mark, EM_SETMODIFY, TRUE, 0);
    if (!WaitFor([&] { return SendMessageA(mark, EM_GETMODIFY, 0, 0) != 0; })) return false;
    if (Count() > minutes) return true;
  }
  return false;
}

void Program::CloseBox(HWND window) const { PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

bool Program::WaitForExit(DWORD milliseconds) const {
  return process_ && WaitForSingleObject(process_.get(), milliseconds) == WAIT_OBJECT_0;
}

bool Program::Running() const { return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }
