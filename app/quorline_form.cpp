#include "app/quorline_form.h"

#include <windowsx.h>

#include <cwchar>
#include <string>

#include "aol/chat.h"
#include "aol/walk.h"
#include "app/commands.h"
#include "app/form.h"
#include "app/idle_lines.h"
#include "app/mailme_form.h"
#include "app/resources.h"
#include "app/settings.h"
#include "app/turns.h"
#include "util/codepage.h"
#include "util/window.h"

namespace Quorline {
namespace {

constexpr char kClassName[] = "Quorline";
constexpr UINT kTimer1Interval = 60000;

// The three lines that end the program go out once, under the banner of
// whichever way out came first: a close box, file > exit or the session's
// end can come while another is waiting for its turn or posting.
struct SignOff {
  bool chosen = false;
  BannerForm banner = BannerForm::Outer;
  int posted = 0;  // lines whose ChatSend has returned
};

// Everything the window holds; it lives as long as the window. Every line
// reads the boxes and the counter afresh when it is built.
struct Form {
  GdiObject<HBITMAP> picture;
  GdiObject<HFONT> labelFont = CreateSansSerif(975, true);
  GdiObject<HFONT> boxFont = CreateSansSerif(825, true);
  GdiObject<HFONT> plainFont = CreateSansSerif(825, false);
  HWND Text1 = nullptr;
  HWND Text2 = nullptr;
  HWND Label1 = nullptr;
  bool timer1On = false;
  HWND mailme = nullptr;
  Turns turns;
  SignOff signOff;
};

Form& Of(HWND hwnd) { return *FormInstance<Form>(hwnd); }

void Take(HWND hwnd, void (*handler)(HWND), TurnKind kind) { TakeTurn(Of(hwnd).turns, {handler, hwnd, kind}); }

void Post(std::wstring line) { ChatSend(line); }

std::wstring SignOffLine(BannerForm banner, int index) {
  switch (index) {
    case 0: return BannerLine(banner);
    case 1: return UnloadedLine(GetUserScreenName());
    default: return WebAddressLine();
  }
}

[[noreturn]] void FinishSignOff(SignOff& signOff) {
  for (; signOff.posted < 3; ++signOff.posted) Post(SignOffLine(signOff.banner, signOff.posted));
  ExitProcess(0);
}

// Whether this way out is the first, whose banner the sign-off carries.
bool ChooseWayOut(SignOff& signOff, BannerForm banner) {
  if (signOff.chosen) return false;
  signOff.chosen = true;
  signOff.banner = banner;
  return true;
}

void SignOffAndEnd(HWND hwnd) { FinishSignOff(Of(hwnd).signOff); }

// The lines before it go out first; a later way out does nothing, as this
// one ends the program.
void WayOut(HWND hwnd, BannerForm banner) {
  if (ChooseWayOut(Of(hwnd).signOff, banner)) Take(hwnd, SignOffAndEnd, TurnKind::PostsLines);
}

void Form_Load(HWND hwnd) {
  FormOnTop(hwnd);
  Post(BannerLine(BannerForm::Outer));
  Post(LoadedLine(GetUserScreenName()));
  Post(WebAddressLine());
}

// The window shows once the start-up lines are out; whatever came meanwhile
// runs after that.
void LoadAndShow(HWND hwnd) {
  Form_Load(hwnd);
  ShowWindow(hwnd, SW_SHOW);
}

void start_Click(HWND hwnd) {
  Form& form = Of(hwnd);
  Post(BannerLine(BannerForm::Inner));
  Post(GoingIdleLine(WindowGetText(form.Text1), WindowGetText(form.Text2)));
  // A second start leaves the running minute alone.
  if (!form.timer1On) SetTimer(hwnd, IDT_TIMER1, kTimer1Interval, nullptr);
  form.timer1On = true;
}

void Timer1_Timer(HWND hwnd) {
  Form& form = Of(hwnd);
  // A tick can come after stop idle: queued behind it, or posted from outside.
  if (!form.timer1On) return;
  std::wstring count = std::to_wstring(std::wcstoll(WindowGetCaption(form.Label1).c_str(), nullptr, 10) + 1);
  WindowSetText(form.Label1, count);
  Post(AwayLine(WindowGetText(form.Text1), WindowGetCaption(form.Label1)));
  Post(ReasonLine(WindowGetText(form.Text2)));
}

void stop_Click(HWND hwnd) {
  Form& form = Of(hwnd);
  Post(BannerLine(BannerForm::Inner));
  Post(StoppedLine(WindowGetText(form.Text1), WindowGetText(form.Text2)));
  KillTimer(hwnd, IDT_TIMER1);
  form.timer1On = false;
}

// Ends at once: no unload handler, so these are the only sign-off lines.
void exi_Click(HWND hwnd) { WayOut(hwnd, BannerForm::Outer); }

void Form_Unload(HWND hwnd) { WayOut(hwnd, BannerForm::CloseBox); }

void greetz_Click(HWND hwnd) {
  std::string prompt = ToAnsi(GreetingsText);
  MessageBoxA(hwnd, prompt.c_str(), "Quorline", MB_OK);
}

void mail_Click(HWND hwnd) {
  Form& form = Of(hwnd);
  if (!form.mailme) {
    form.mailme = mailme::Load(reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hwnd, GWLP_HINSTANCE)), hwnd, form.turns);
  }
  WindowShow(form.mailme);
  WindowHide(hwnd);
}

void CreateControls(HWND hwnd, Form& form) {
  DWORD box = ES_AUTOHSCROLL | WS_TABSTOP;
  CreateControl(hwnd, "Static", "handle:", SS_LEFT, 0, {2760, 240, 735, 255}, IDC_LABEL2, form.labelFont.get());
  form.Text1 = CreateControl(hwnd, "Edit", "m0rvik", box, WS_EX_CLIENTEDGE, {3600, 240, 855, 285}, IDC_TEXT1,
                             form.boxFont.get());
  CreateControl(hwnd, "Static", "reason:", SS_LEFT, 0, {2640, 600, 855, 255}, IDC_LABEL3, form.labelFont.get());
  form.Text2 = CreateControl(hwnd, "Edit", "owns", box, WS_EX_CLIENTEDGE, {3600, 600, 855, 285}, IDC_TEXT2,
                             form.boxFont.get());
  // Beyond the right edge: the count is kept, never shown.
  form.Label1 = CreateControl(hwnd, "Static", "0", SS_LEFT, 0, {4680, 240, 135, 255}, IDC_LABEL1,
                              form.plainFont.get());
  // The boxes take any length, as a typed or pasted handle may be long.
  SendMessageA(form.Text1, EM_LIMITTEXT, 0, 0);
  SendMessageA(form.Text2, EM_LIMITTEXT, 0, 0);
}

BOOL OnCreate(HWND hwnd, LPCREATESTRUCT create) {
  Form& form = Of(hwnd);
  form.turns.keeper = hwnd;
  form.picture = LoadPicture(create->hInstance, IDB_QUORLINE_PICTURE);
  CreateControls(hwnd, form);
  return TRUE;
}

void OnCommand(HWND hwnd, int id, HWND, UINT) {
  switch (id) {
    case IDM_GREETZ: Take(hwnd, greetz_Click, TurnKind::PostsNoLines); break;
    case IDM_EXI: exi_Click(hwnd); break;
    case IDM_START: Take(hwnd, start_Click, TurnKind::PostsLines); break;
    case IDM_STOP: Take(hwnd, stop_Click, TurnKind::PostsLines); break;
    case IDM_MAIL: Take(hwnd, mail_Click, TurnKind::PostsNoLines); break;
  }
}

void OnTimer(HWND hwnd, UINT id) {
  if (id == IDT_TIMER1) Take(hwnd, Timer1_Timer, TurnKind::PostsLines);
}

void OnClose(HWND hwnd) { Form_Unload(hwnd); }

// Log-off or shut-down unloads the window too; the query is left to its
// default answer, yes, as the unload is never cancelled. The process may be
// ended as soon as this returns, so the sign-off cannot wait for its turn:
// it goes out here, under the banner of a way out that came before (from
// the line it had not yet completed, if this message came in while one of
// its lines yielded), else of the close box. Lines of a handler that this
// came into, and of handlers still waiting, are left out.
void OnEndSession(HWND hwnd, BOOL ending) {
  if (!ending) return;
  SignOff& signOff = Of(hwnd).signOff;
  ChooseWayOut(signOff, BannerForm::CloseBox);
  FinishSignOff(signOff);
}

BOOL OnEraseBkgnd(HWND hwnd, HDC dc) {
  PaintBackground(hwnd, dc, GetSysColorBrush(COLOR_BTNTEXT), Of(hwnd).picture.get());
  return TRUE;
}

HBRUSH OnCtlColorEdit(HWND hwnd, HDC dc, HWND box, int) {
  int colour = box == Of(hwnd).Text1 ? COLOR_MENUTEXT : COLOR_WINDOWTEXT;
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkColor(dc, GetSysColor(colour));
  return GetSysColorBrush(colour);
}

HBRUSH OnCtlColorStatic(HWND hwnd, HDC dc, HWND label, int type) {
  // The counter keeps a label's plain colours.
  if (label == Of(hwnd).Label1) return FORWARD_WM_CTLCOLORSTATIC(hwnd, dc, label, DefWindowProcA);
  SetTextColor(dc, RGB(255, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

void OnNCDestroy(HWND hwnd) { delete FormInstance<Form>(hwnd); }

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!FormInstance<Form>(hwnd, message, lParam)) return DefWindowProcA(hwnd, message, wParam, lParam);
  if (message == kRunWaitingTurns) {
    RunWaitingTurns(Of(hwnd).turns);
    return 0;
  }
  switch (message) {
    HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
    HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
    HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
    HANDLE_MSG(hwnd, WM_CLOSE, OnClose);
    HANDLE_MSG(hwnd, WM_ENDSESSION, OnEndSession);
    HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
    HANDLE_MSG(hwnd, WM_CTLCOLOREDIT, OnCtlColorEdit);
    HANDLE_MSG(hwnd, WM_CTLCOLORSTATIC, OnCtlColorStatic);
    HANDLE_MSG(hwnd, WM_NCDESTROY, OnNCDestroy);
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

HWND Load(HINSTANCE module) {
  RegisterFormClass(module, kClassName, WndProc);
  HWND hwnd = CreateForm(module, kClassName, "Quorline", {1845, 2370, 4635, 2280},
                         LoadMenuA(module, MAKEINTRESOURCEA(IDR_QUORLINE_MENU)), new Form);
  Take(hwnd, LoadAndShow, TurnKind::PostsLines);
  return hwnd;
}

}  // namespace Quorline
