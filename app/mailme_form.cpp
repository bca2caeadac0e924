#include "app/mailme_form.h"

#include <windowsx.h>

#include <string>

#include "aol/mail.h"
#include "app/commands.h"
#include "app/form.h"
#include "app/resources.h"
#include "app/settings.h"
#include "app/turns.h"
#include "util/window.h"

namespace mailme {
namespace {

constexpr char kClassName[] = "QuorlineMailMe";

struct Form {
  HWND mainForm = nullptr;
  Turns* turns = nullptr;  // the main window's
  int timesShown = 0;
  GdiObject<HBITMAP> picture;
  GdiObject<HFONT> font = CreateSansSerif(825, false);
  HWND Text1 = nullptr;
};

Form& Of(HWND hwnd) { return *FormInstance<Form>(hwnd); }

void Form_Load(HWND hwnd) { FormOnTop(hwnd); }

void BackToMainForm(HWND hwnd) {
  WindowHide(hwnd);
  WindowShow(Of(hwnd).mainForm);
}

// MailSend yields while it waits for Write Mail, so a second press can start
// a second mail inside this one; each gives the screen back when it returns.
void send_Click(HWND hwnd) {
  Form& form = Of(hwnd);
  std::wstring message = WindowGetText(form.Text1);
  std::wstring subject = L"program mail";
  std::wstring sendTo = MailMeRecipient;
  int shown = form.timesShown;
  MailSend(sendTo, subject, message);
  // Unless, while the mail waited, the user closed this window and brought
  // it back for another message: it stays for that one.
  if (form.timesShown == shown) BackToMainForm(hwnd);
}

BOOL OnCreate(HWND hwnd, LPCREATESTRUCT create) {
  Form& form = Of(hwnd);
  form.picture = LoadPicture(create->hInstance, IDB_MAILME_PICTURE);
  form.Text1 = CreateControl(hwnd, "Edit", "what to say", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE,
                             {0, 0, 3615, 1455}, IDC_MAILME_TEXT1, form.font.get());
  SendMessageA(form.Text1, EM_LIMITTEXT, 0, 0);
  CreateControl(hwnd, "Button", "Send", BS_PUSHBUTTON | WS_TABSTOP, 0, {1200, 1920, 1095, 375}, IDC_MAILME_SEND,
                form.font.get());
  return TRUE;
}

void Take(HWND hwnd, void (*handler)(HWND)) { TakeTurn(*Of(hwnd).turns, {handler, hwnd, TurnKind::PostsNoLines}); }

void OnCommand(HWND hwnd, int id, HWND, UINT notify) {
  if (id == IDC_MAILME_SEND && notify == BN_CLICKED) Take(hwnd, send_Click);
}

// Closing this window must not strand the program: the main window is
// hidden and neither has a task-bar button, so the main window comes back.
// The window is only hidden, which keeps a Send that is still waiting for
// Write Mail safe and keeps the typed text for the next time.
void OnClose(HWND hwnd) { Take(hwnd, BackToMainForm); }

BOOL OnEraseBkgnd(HWND hwnd, HDC dc) {
  PaintBackground(hwnd, dc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), Of(hwnd).picture.get());
  return TRUE;
}

void OnNCDestroy(HWND hwnd) { delete FormInstance<Form>(hwnd); }

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!FormInstance<Form>(hwnd, message, lParam)) return DefWindowProcA(hwnd, message, wParam, lParam);
  if (message == WM_SHOWWINDOW && wParam) ++Of(hwnd).timesShown;
  switch (message) {
    HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
    HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
    HANDLE_MSG(hwnd, WM_CLOSE, OnClose);
    HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
    HANDLE_MSG(hwnd, WM_NCDESTROY, OnNCDestroy);
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

HWND Load(HINSTANCE module, HWND mainForm, Turns& turns) {
  RegisterFormClass(module, kClassName, WndProc);
  auto form = new Form;
  form->mainForm = mainForm;
  form->turns = &turns;
  HWND hwnd = CreateForm(module, kClassName, "Mail me", {1740, 2025, 3795, 2775}, nullptr, form);
  Form_Load(hwnd);
  return hwnd;
}

}  // namespace mailme
