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
#include "util/codepage.h"
#include "util/window.h"

namespace Quorline {
namespace {

constexpr char kClassName[] = "Quorline";
constexpr UINT kTimer1Interval = 60000;

// The three lines that end the program go out once, under the banner of
// whichever way out came first: each line yields to pending events, so a
// close box, file > exit or the session's end can arrive while another
// sign-off is posting.
struct SignOff {
  bool started = false;
  BannerForm banner = BannerForm::Outer;
  int posted = 0;  // lines whose ChatSend has returned
};

// Everything the window holds; it lives as long as the window. Handlers may
// run inside one another (each chat line yields to pending events first), so
// every line reads the boxes and the counter afresh when it is built.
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
  SignOff signOff;
};

Form& Of(HWND hwnd) { return *FormInstance<Form>(hwnd); }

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

// Does nothing while a sign-off is under way: that one ends the program.
void SignOffAndEnd(HWND hwnd, BannerForm banner) {
  SignOff& signOff = Of(hwnd).signOff;
  if (signOff.started) return;
  signOff.started = true;
  signOff.banner = banner;
  FinishSignOff(signOff);
}

void Form_Load(HWND hwnd) {
  FormOnTop(hwnd);
  Post(BannerLine(BannerForm::Outer));
  Post(LoadedLine(GetUserScreenName()));
  Post(WebAddressLine());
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
void exi_Click(HWND hwnd) { SignOffAndEnd(hwnd, BannerForm::Outer); }

void Form_Unload(HWND hwnd) { SignOffAndEnd(hwnd, BannerForm::CloseBox); }

void greetz_Click(HWND hwnd) {
  std::string prompt = ToAnsi(GreetingsText);
  MessageBoxA(hwnd, prompt.c_str(), "Quorline", MB_OK);
}

void mail_Click(HWND hwnd) {
  Form& form = Of(hwnd);
  if (!form.mailme) {
    form.mailme = mailme::Load(reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hwnd, GWLP_HINSTANCE)), hwnd);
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
  form.picture = LoadPicture(create->hInstance, IDB_QUORLINE_PICTURE);
  CreateControls(hwnd, form);
  return TRUE;
}

void OnCommand(HWND hwnd, int id, HWND, UINT) {
  switch (id) {
    case IDM_GREETZ: greetz_Click(hwnd); break;
    case IDM_EXI: exi_Click(hwnd); break;
    case IDM_START: start_Click(hwnd); break;
    case IDM_STOP: stop_Click(hwnd); break;
    case IDM_MAIL: mail_Click(hwnd); break;
  }
}

void OnTimer(HWND hwnd, UINT id) {
  // A tick can still be queued (or be posted from outside) after stop idle.
  if (id == IDT_TIMER1 && Of(hwnd).timer1On) Timer1_Timer(hwnd);
}

void OnClose(HWND hwnd) { Form_Unload(hwnd); }

// Log-off or shut-down unloads the window too; the query is left to its
// default answer, yes, as the unload is never cancelled. The process may be
// ended as soon as this returns, so a sign-off under way (this message came
// in while one of its lines yielded) is finished here, from the line it had
// not yet completed, rather than left to the handler below.
void OnEndSession(HWND hwnd, BOOL ending) {
  if (!ending) return;
  SignOff& signOff = Of(hwnd).signOff;
  if (signOff.started) FinishSignOff(signOff);
  Form_Unload(hwnd);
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
  Form_Load(hwnd);
  ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

}  // namespace Quorline
