#include "sim/window_kit.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <vector>

namespace sim {

namespace {

// Property name under which each adopted window carries the pointer to its WindowData.
constexpr char kDataProp[] = "StandInWindow";
// Private message that DestroyLater posts; Dispatch destroys the window when it arrives, after the
// handler that asked for it has returned.
constexpr UINT kDestroyLater = WM_APP + 7;

// Depth of the stand-in's own work on the UI thread: a message that reaches a
// window at depth 0 came from outside.
thread_local int t_depth = 0;
thread_local StandIn::Impl* t_impl = nullptr;
// Set by TranslateKey when TranslateMessage queued a WM_CHAR, so the hook skips that one character
// and clears the flag.
thread_local bool t_translated = false;

// Text reads and writes, keys, clicks, commands, close, check state, and every list-box message in
// the range from LB_ADDSTRING to LB_MSGMAX.
bool Journaled(UINT message) {
  switch (message) {
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_CHAR:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_COMMAND:
    case WM_CLOSE:
    case BM_GETCHECK:
    case BM_SETCHECK:  // --- Member services ---
      return true;
    default:
      return message >= LB_ADDSTRING && message <= LB_MSGMAX;
  }
}

// posted tells a hook-recorded message from one sent to the window.
void Record(StandIn::Impl* impl, const std::string& role, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
            bool posted) {
  JournalEntry entry{role, window, message, wParam, lParam, {}, posted};
  // The text is copied into the entry while the sender's buffer is still valid; other messages
  // keep only their raw parameters.
  if (message == WM_SETTEXT && lParam) entry.text = reinterpret_cast<const char*>(lParam);
  impl->Add(impl->journal, std::move(entry));
}

// How each of the client's classes behaves by default.
enum Base { kPlain, kFrame, kText, kEdit, kListBox, kButton, kComboBox, kBaseCount };
// Filled by FillBases on the first EnsureClass call, indexed by Base.
WNDPROC g_base[kBaseCount];
// The standard control that each superclass builds on.
const char* const kSystemClass[kBaseCount] = {nullptr, nullptr, nullptr, "EDIT", "LISTBOX", "BUTTON", "COMBOBOX"};

LRESULT CALLBACK PlainDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Icons, labels and glyphs show their caption, so a screenshot reads.
  if (message == WM_PAINT && (GetWindowLongPtrA(window, GWL_STYLE) & WS_CAPTION) != WS_CAPTION) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT rect;
    GetClientRect(window, &rect);
    char text[256];
    // Captions longer than 255 characters are drawn cut short.
    int n = GetWindowTextA(window, text, sizeof text);
    if (n > 0) {
      SetBkMode(dc, TRANSPARENT);
      SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
      DrawTextA(dc, text, n, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    EndPaint(window, &paint);
    return 0;
  }
  // A click on a window inside the MDI client brings its window to the front.
  if (message == WM_MOUSEACTIVATE) {
    HWND top = window;
    HWND parent;
    char cls[32];
    // Climbs the parents until the next one up is the MDI client. Without such an ancestor, or
    // when a class name cannot be read, parent ends null and nothing is raised.
    while ((parent = GetParent(top)) && GetClassNameA(parent, cls, sizeof cls) && lstrcmpiA(cls, "MDIClient") != 0)
      top = parent;
    // top is then the MDI child itself. The message still falls through to DefWindowProcA for the
    // usual activation.
    if (parent) SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// The client's rich-text box keeps its text as the window text, which has no
// length limit (an edit control's default is 30,000 characters), and shows
// the last lines of it.
LRESULT CALLBACK TextDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT: {
      // The default procedure stores the text; the invalidation repaints the visible tail.
      LRESULT result = DefWindowProcA(window, message, wParam, lParam);
      InvalidateRect(window, nullptr, TRUE);
      return result;
    }
    case WM_CHAR: {
      if (GetWindowLongPtrA(window, GWL_STYLE) & ES_READONLY) return 0;
      std::string text = TextOf(window);
      // Backspace removes one byte, so after a line break "ab\r\n" it leaves "ab\r".
      if (wParam == '\b') {
        if (!text.empty()) text.pop_back();
      } else if (wParam == '\r') {
        // Enter adds CR LF only in a multiline box; a single-line box drops it.
        if (!(GetWindowLongPtrA(window, GWL_STYLE) & ES_MULTILINE)) return 0;
        text += "\r\n";
      } else if (wParam >= ' ' && wParam < 256) {
        text += static_cast<char>(wParam);
      } else {
        return 0;
      }
      // Goes through SetText, whose WM_SETTEXT reaches the case above and repaints.
      SetText(window, text);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
      SetBkMode(dc, TRANSPARENT);
      TEXTMETRICA metrics;
      GetTextMetricsA(dc, &metrics);
      RECT client;
      GetClientRect(window, &client);
      int lineHeight = std::max<int>(metrics.tmHeight, 1);
      // Whole lines that fit below a 4-pixel margin, at least one. Example: client height 200 and
      // tmHeight 13 give 196 / 13 = 15 lines.
      int fits = std::max<int>((client.bottom - 4) / lineHeight, 1);
      std::string text = TextOf(window);
      std::vector<std::string> lines;
      size_t end = text.size();
      // A trailing CR LF does not produce an empty last line.
      if (end >= 2 && text.compare(end - 2, 2, "\r\n") == 0) end -= 2;
      while (static_cast<int>(lines.size()) < fits) {
        size_t start = text.rfind('\n', end ? end - 1 : 0);
        // start >= end only when end is 0 and text[0] is a newline; the line then starts at 0.
        start = start == std::string::npos || start >= end ? 0 : start + 1;
        // Each shown line is capped at 400 characters.
        std::string line = text.substr(start, std::min<size_t>(end - start, 400));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Lines are collected backwards, so each is put in front to keep top-to-bottom order.
        lines.insert(lines.begin(), line);
        if (start == 0) break;
        // end now points at the newline, so the next line excludes it; its CR is dropped by the
        // pop above.
        end = start - 1;
      }
      int y = 2;
      for (const std::string& line : lines) {
        RECT row{4, y, client.right - 4, y + lineHeight};
        DrawTextA(dc, line.c_str(), static_cast<int>(line.size()), &row,
                  DT_SINGLELINE | DT_EXPANDTABS | DT_END_ELLIPSIS | DT_NOPREFIX);
        y += lineHeight;
      }
      EndPaint(window, &paint);
      return 0;
    }
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

LRESULT CALLBACK FrameDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowData* data = DataOf(window);
  // Before the WindowData is attached, as during creation, no MDI client is passed.
  return DefFrameProcA(window, data ? data->impl->mdi : nullptr, message, wParam, lParam);
}

LRESULT Dispatch(WNDPROC base, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowData* data = DataOf(window);
  // Windows not yet adopted, such as those still inside CreateWindowExA, go straight to the base.
  if (!data) return CallWindowProcA(base, window, message, wParam, lParam);
  // Subclassed system windows continue to their saved procedure; the client's own classes continue
  // to the base.
  WNDPROC next = data->original ? data->original : base;
  if (message == WM_NCDESTROY) {
    // By now the window has left its parent's list of children.
    char cls[16] = {};
    if (data->impl->teardownPause && GetClassNameA(window, cls, sizeof cls) && lstrcmpiA(cls, "AOL Child") == 0)
      Sleep(data->impl->teardownPause);
    // The property goes before the delete, so DataOf never hands out freed data.
    RemovePropA(window, kDataProp);
    delete data;
    return CallWindowProcA(next, window, message, wParam, lParam);
  }
  // Posted messages are journaled as they leave the queue (see the hook).
  if (t_depth == 0 && Journaled(message) && InSendMessage())
    Record(data->impl, data->role, window, message, wParam, lParam, false);
  // Raised around the handler and the base, so whatever they send to windows on this thread is not
  // journaled.
  ++t_depth;
  LRESULT result = 0;
  bool handled = false;
  if (message == kDestroyLater) {
    DestroyWindow(window);
    handled = true;
  } else if (data->handler) {
    // The handler may destroy the window: keep a copy of it alive meanwhile.
    Handler handler = data->handler;
    handled = handler(window, message, wParam, lParam, result);
  }
  // next is a local copy, so this does not touch data even if the handler destroyed the window.
  if (!handled) result = CallWindowProcA(next, window, message, wParam, lParam);
  --t_depth;
  return result;
}

// One instantiation per Base, so each registered class's procedure knows its base.
template <int B>
LRESULT CALLBACK ClientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Dispatch(g_base[B], window, message, wParam, lParam);
}

// Installed on adopted windows of classes that EnsureClass did not register.
LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Dispatch(DefWindowProcA, window, message, wParam, lParam);
}

const WNDPROC kClientProcs[kBaseCount] = {ClientProc<kPlain>, ClientProc<kFrame>, ClientProc<kText>, ClientProc<kEdit>,
                                          ClientProc<kListBox>, ClientProc<kButton>, ClientProc<kComboBox>};

std::string Lower(std::string s) {
  // Passed through unsigned char so bytes above 127 never reach tolower as negative values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

Base BaseOf(const std::string& lowerName) {
  static const std::map<std::string, Base> known = {
      {"aol frame25", kFrame},       {"richcntl", kText},          {"_aol_edit", kEdit},
      {"_aol_listbox", kListBox},    {"_aol_checkbox", kButton},   {"_aol_button", kButton},
      {"_aol_radiobox", kButton},    {"_aol_combobox", kComboBox}, {"_aol_fontcombo", kComboBox},
      // --- Mailbox --- the mail lists
      {"_aol_tree", kListBox},
  };
  auto it = known.find(lowerName);
  // Names not listed, such as "AOL Child", "_AOL_Static" or "_AOL_Icon", are plain windows.
  return it == known.end() ? kPlain : it->second;
}

void FillBases() {
  g_base[kPlain] = PlainDefault;
  g_base[kFrame] = FrameDefault;
  g_base[kText] = TextDefault;
  for (int b = kEdit; b < kBaseCount; ++b) {
    WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
    // hInstance null looks up the system's own classes.
    GetClassInfoExA(nullptr, kSystemClass[b], &wc);
    g_base[b] = wc.lpfnWndProc;
  }
}

}  // namespace

bool EnsureClass(const std::string& name) {
  // The map caches each answer by lowercase name, since class names compare without case.
  static std::mutex mutex;
  static std::map<std::string, bool> classes;
  std::lock_guard<std::mutex> lock(mutex);
  if (classes.empty()) FillBases();
  std::string key = Lower(name);
  auto it = classes.find(key);
  if (it != classes.end()) return it->second;
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  // A class that exists already, such as a system class, is left alone. false tells Adopt to
  // subclass its windows instead.
  if (GetClassInfoExA(nullptr, name.c_str(), &wc)) return classes[key] = false;
  Base base = BaseOf(key);
  // A superclass copies the system control's class, including its extra bytes and styles, but
  // without CS_GLOBALCLASS.
  if (base >= kEdit) {
      GetClassInfoExA(nullptr, kSystemClass[base], &wc);
    wc.style &= ~CS_GLOBALCLASS;
  } else {
    wc = WNDCLASSEXA{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // The system colour index plus one, as a class background brush requires.
    wc.hbrBackground = reinterpret_cast<HBRUSH>((base == kText ? COLOR_WINDOW : COLOR_BTNFACE) + 1);
  }
  wc.lpfnWndProc = kClientProcs[base];
  wc.hInstance = GetModuleHandleA(nullptr);
  // The string need only live until RegisterClassExA returns, which copies the name.
  wc.lpszClassName = name.c_str();
  RegisterClassExA(&wc);
  return classes[key] = true;
}

namespace {

LRESULT CALLBACK PostedMessageHook(int code, WPARAM wParam, LPARAM lParam) {
  // Only messages actually taken from the queue, not peeked ones, and only on a thread where the
  // journal was installed.
  if (code == HC_ACTION && wParam == PM_REMOVE && t_impl) {
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg->message == WM_CHAR && t_translated) {
      // Made by our own TranslateMessage from a key that was journaled already.
      t_translated = false;
    } else if (msg->hwnd && Journaled(msg->message)) {
      char cls[16] = {};
      // Adopted windows are recorded under their role; otherwise only keys reaching a popup menu
      // window (class "#32768") are recorded, as "popup".
      if (WindowData* data = DataOf(msg->hwnd))
        Record(data->impl, data->role, msg->hwnd, msg->message, msg->wParam, msg->lParam, true);
      else if ((msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) &&
               GetClassNameA(msg->hwnd, cls, sizeof cls) && lstrcmpA(cls, "#32768") == 0)
        Record(t_impl, "popup", msg->hwnd, msg->message, msg->wParam, msg->lParam, true);
    }
  }
  // Every message is passed on whether recorded or not.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

// The counters nest, so an Internal inside Dispatch's own increment adds to it.
Internal::Internal() { ++t_depth; }
Internal::~Internal() { --t_depth; }
// Messages dispatched inside the modal loop count as outside traffic again; the saved depth is
// restored afterwards.
ModalLoop::ModalLoop() : saved_(t_depth) { t_depth = 0; }
ModalLoop::~ModalLoop() { t_depth = saved_; }

WindowData* DataOf(HWND window) { return window ? static_cast<WindowData*>(GetPropA(window, kDataProp)) : nullptr; }

// The WindowData belongs to the window from here on and is deleted in Dispatch at WM_NCDESTROY.
void Adopt(StandIn::Impl* impl, HWND window, const std::string& role, Handler handler) {
  if (!window) return;
  auto* data = new WindowData{impl, role, std::move(handler)};
  char cls[64] = {};
  GetClassNameA(window, cls, sizeof cls);
  // Only windows of classes that EnsureClass did not register get their procedure replaced; the
  // old one is kept in original.
  if (!EnsureClass(cls))
    data->original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
  SetPropA(window, kDataProp, data);
}

HWND CreateControl(StandIn::Impl* impl, HWND parent, const std::string& className, const std::string& caption,
                   DWORD style, int x, int y, int width, int height, const std::string& role, Handler handler) {
  Internal internal;
  EnsureClass(className);
  HWND window = CreateWindowExA(0, className.c_str(), caption.c_str(), WS_CHILD | WS_VISIBLE | style, x, y, width,
                                height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  Adopt(impl, window, role, std::move(handler));
  // Lines of the client run far beyond an edit control's default limit.
  std::string key = Lower(className);
  // A limit of 0 raises the edit control's text limit to its maximum.
  if (key == "edit" || BaseOf(key) == kEdit) SendMessageA(window, EM_SETLIMITTEXT, 0, 0);
  return window;
}

Handler OnClick(std::function<void(HWND)> action) {
  return [action](HWND window, UINT message, WPARAM, LPARAM, LRESULT& result) {
    WindowData* data = DataOf(window);
    // The button-down only arms the click and is not answered, so the base still sees it.
    if (message == WM_LBUTTONDOWN) {
      data->pressed = true;
      return false;
    }
    // A button-up without an armed button-down does nothing; the one that fires is swallowed.
    if (message == WM_LBUTTONUP && data->pressed) {
      data->pressed = false;
      action(window);
      result = 0;
      return true;
    }
    return false;
  };
}

// Posted, so the window goes only after the current message and its handler have returned.
void DestroyLater(HWND window) { PostMessageA(window, kDestroyLater, 0, 0); }

HHOOK InstallPostedMessageJournal(StandIn::Impl* impl) {
  t_impl = impl;
  // The hook covers only the calling thread; the caller keeps the handle.
  return SetWindowsHookExA(WH_GETMESSAGE, PostedMessageHook, nullptr, GetCurrentThreadId());
}

void TranslateKey(const MSG& msg) {
  MSG next;
  // The flag is set only if a WM_CHAR for that window is waiting in the queue.
  if (TranslateMessage(&msg)) t_translated = PeekMessageA(&next, msg.hwnd, WM_CHAR, WM_CHAR, PM_NOREMOVE);
}

std::string TextOf(HWND window) {
  Internal internal;
  int n = GetWindowTextLengthA(window);
  // The reported length can exceed what is copied, so the string is cut to the copied count, or to
  // empty on 0 or failure.
  std::string text(static_cast<size_t>(n) + 1, '\0');
  n = GetWindowTextA(window, text.data(), n + 1);
  text.resize(static_cast<size_t>(std::max(n, 0)));
  return text;
}

void SetText(HWND window, const std::string& text) {
  Internal internal;
  SetWindowTextA(window, text.c_str());
}

}  // namespace sim
