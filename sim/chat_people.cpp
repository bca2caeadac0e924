// The chat room's people list as the client keeps it: every entry's item data
// is the address of a people record in the client's memory, whose 4 bytes at
// offset 24 hold the 32-bit address of the member record, whose bytes from
// offset 6 hold the screen name, NUL-ended. A double-click on the list opens
// the member window of the selected entry.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include "sim/impl.h"
#include "sim/later.h"
#include "sim/window_kit.h"

namespace sim {

namespace {

// Addresses that never map: the first 64 KB of every process.
constexpr ULONG_PTR kNoPeopleRecord = 0x1000;
constexpr DWORD kNoMemberRecord = 0x2000;

struct RegionTraits {
  static bool IsNone(void* p) { return p == nullptr; }
  static void Release(void* p) { VirtualFree(p, 0, MEM_RELEASE); }
};
using Region = Owned<void*, RegionTraits>;

}  // namespace

// Records in regions below 4 GB, in every build: a reader takes the member
// record's address as 32 bits, as the client's own records hold it.
class PeopleMemory {
 public:
  // The address of a new people record for name.
  ULONG_PTR Add(const std::string& name, bool memberReadable) {
    // Filler around the fields, so that a read at the wrong offset, or one
    // that runs on past a name's NUL, shows.
    std::string member(6, '\xA5');
    member += name;
    member += '\0';
    member += "\x7F" "after-the-name";
    member.resize(std::max<size_t>(member.size(), 6 + 16 + 8), '\x7F');
    DWORD memberAt = memberReadable ? static_cast<DWORD>(Store(member)) : kNoMemberRecord;
    std::string people(32, '\x5A');
    std::memcpy(&people[24], &memberAt, 4);
    return Store(people);
  }

 private:
  static constexpr size_t kRegionSize = 1u << 20;

  ULONG_PTR Store(const std::string& bytes) {
    if (bytes.size() > left_) NewRegion();
    char* at = next_;
    std::memcpy(at, bytes.data(), bytes.size());
    size_t used = (bytes.size() + 7) & ~size_t{7};
    next_ += used;
    left_ -= std::min(used, left_);
    return reinterpret_cast<ULONG_PTR>(at);
  }

  void NewRegion() {
    // Upward from 256 MB, one allocation granule at a time, until a place is free.
    for (ULONG_PTR at = 0x10000000; at < 0xF0000000; at += 0x10000) {
      void* p = VirtualAlloc(reinterpret_cast<void*>(at), kRegionSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
      if (!p) continue;
      regions_.emplace_back(p);
      next_ = static_cast<char*>(p);
      left_ = kRegionSize;
      return;
    }
  }

  std::vector<Region> regions_;
  char* next_ = nullptr;
  size_t left_ = 0;
};

namespace {

bool Has(const std::vector<int>& indices, int i) { return std::find(indices.begin(), indices.end(), i) != indices.end(); }

std::string ItemText(HWND list, LRESULT i) {
  LRESULT n = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
  std::string text(static_cast<size_t>(std::max<LRESULT>(n, 0)) + 1, '\0');
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(std::max<LRESULT>(n, 0)));
  return text;
}

// What the people list does beyond a list box. Only the asks from outside
// (sent from another thread) are slowed and trigger the leaving and the quitting.
Handler PeopleListHandler(StandIn::Impl* impl, const PeopleListFaults& faults) {
  const int leaveAfterCount = faults.leaveAfterCount, quitAtEntry = faults.quitAtEntry;
  const std::string countGate = faults.countGate;
  return [=](HWND list, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // The list's own counting below runs inside the ask from outside, which
    // InSendMessage still reports.
    static thread_local bool counting = false;
    if (message == LB_GETCOUNT && !countGate.empty() && InSendMessage() && !counting) {
      UniqueHandle asked(CreateEventA(nullptr, FALSE, FALSE, (countGate + ".asked").c_str()));
      UniqueHandle go(CreateEventA(nullptr, FALSE, FALSE, (countGate + ".go").c_str()));
      SetEvent(asked.get());
      WaitForSingleObject(go.get(), 60000);
    }
    if (message == LB_GETCOUNT && leaveAfterCount > 0 && InSendMessage() && !counting) {
      Internal internal;
      counting = true;
      result = SendMessageA(list, LB_GETCOUNT, 0, 0);
      for (LRESULT n = 0; n < leaveAfterCount && n < result; ++n)
        SendMessageA(list, LB_DELETESTRING, static_cast<WPARAM>(result - 1 - n), 0);
      counting = false;
      return true;
    }
    if (message == LB_GETITEMDATA && quitAtEntry >= 0 && wParam == static_cast<WPARAM>(quitAtEntry) &&
        InSendMessage())
      TerminateProcess(GetCurrentProcess(), 0);
    if (message != WM_LBUTTONDBLCLK) return false;
    // Taken before the list box would select the entry under the point of the click.
    Internal internal;
    LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
    result = 0;
    if (selected < 0) return true;
    std::string name = ItemText(list, selected);
    auto open = [impl, name] { impl->Land(impl->BuildMemberWindow(name)); };
    if (impl->memberWindowDelay)
      Later(impl->memberWindowDelay, open);
    else
      open();
    return true;
  };
}

// The clicks a check box has taken but not yet shown, and whether its
// window's close is on its way.
struct PendingToggles {
  std::vector<UINT_PTR> timers;
  UINT_PTR lastId = 0;
  bool closing = false;
};

void Toggle(HWND box) {
  Internal internal;
  LRESULT checked = SendMessageA(box, BM_GETCHECK, 0, 0);
  SendMessageA(box, BM_SETCHECK, checked == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
}

// Shows every click taken: the client handles its queue in order, so a
// click that came before the window's close is handled before it.
void ShowPendingToggles(HWND box, PendingToggles& pending) {
  for (UINT_PTR id : pending.timers) {
    KillTimer(box, id);
    Toggle(box);
  }
  pending.timers.clear();
}

// Closes the member window ms from now, unless its close is on its way already.
void CloseLater(HWND window, DWORD ms, PendingToggles& pending, const std::function<void(HWND)>& close) {
  if (pending.closing) return;
  pending.closing = true;
  Later(ms, [window, close] { close(window); });
}

// Toggles on a button-down followed by a button-up, toggleDelay late.
Handler CheckBoxHandler(StandIn::Impl* impl, std::shared_ptr<PendingToggles> pending,
                        std::function<void(HWND)> close) {
  return [impl, pending, close](HWND box, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    WindowData* data = DataOf(box);
    result = 0;
    switch (message) {
      case WM_LBUTTONDOWN:
        data->pressed = true;
        return true;
      case WM_LBUTTONUP:
        if (!data->pressed) return true;
        data->pressed = false;
        if (impl->memberCloseAfterClick != INFINITE)
          CloseLater(GetParent(box), impl->memberCloseAfterClick, *pending, close);
        if (impl->toggleDelay == INFINITE) return true;
        if (impl->toggleDelay) {
          pending->timers.push_back(SetTimer(box, ++pending->lastId, impl->toggleDelay, nullptr));
        } else {
          Toggle(box);
        }
        return true;
      case WM_TIMER:
        KillTimer(box, wParam);
        pending->timers.erase(std::remove(pending->timers.begin(), pending->timers.end(), wParam),
                              pending->timers.end());
        Toggle(box);
        return true;
      default:
        return false;
    }
  };
}

}  // namespace

void StandIn::Impl::FillPeopleList(HWND list, const RoomOptions& options) {
  Internal internal;
  if (!peopleMemory) peopleMemory = std::make_shared<PeopleMemory>();
  for (size_t i = 0; i < options.people.size(); ++i) {
    const std::string& name = options.people[i];
    int n = static_cast<int>(i);
    LRESULT at = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    ULONG_PTR record =
        Has(peopleFaults.noPeopleRecord, n) ? kNoPeopleRecord : peopleMemory->Add(name, !Has(peopleFaults.noMemberRecord, n));
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(record));
  }
  DataOf(list)->handler = PeopleListHandler(this, peopleFaults);
}

HWND StandIn::Impl::BuildMemberWindow(const std::string& name) {
  auto box = std::make_shared<HWND>();
  auto pending = std::make_shared<PendingToggles>();
  Impl* impl = this;
  // The clicks taken show before the window goes, and its going is recorded.
  std::function<void(HWND)> close = [impl, name, box, pending](HWND window) {
    if (!IsWindow(window)) return;
    Internal internal;
    if (*box) ShowPendingToggles(*box, *pending);
    bool checked = *box && SendMessageA(*box, BM_GETCHECK, 0, 0) == BST_CHECKED;
    impl->Add(impl->memberVisits, MemberVisit{name, checked});
    DestroyWindow(window);
  };
  HWND window = CreateControl(this, runner, "AOL Child", name,
                              WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 300, 180, "member",
                              [impl, pending, close](HWND self, UINT message, WPARAM, LPARAM, LRESULT& result) {
                                if (message != WM_CLOSE) return false;
                                result = 0;
                                if (impl->memberCloseDelay)
                                  CloseLater(self, impl->memberCloseDelay, *pending, close);
                                else
                                  close(self);
                                return true;
                              });
  Add(window, [=] {
    *box = CreateControl(impl, window, "_AOL_Checkbox", "Ignore", BS_CHECKBOX, 8, 8, 140, 24, "member.check",
                         CheckBoxHandler(impl, pending, close));
    if (impl->memberStartsChecked) SendMessageA(*box, BM_SETCHECK, BST_CHECKED, 0);
  });
  Add(window, [=] { CreateControl(impl, window, "_AOL_Static", name, 0, 8, 40, 200, 20, "member.name"); });
  Add(window, [=] { CreateControl(impl, window, "_AOL_Glyph", "", WS_BORDER, 220, 8, 48, 48, "member.glyph"); });
  Add(window, [=] { CreateControl(impl, window, "_AOL_Icon", "Send IM", WS_BORDER, 8, 100, 80, 30, "member.icon1"); });
  Add(window, [=] { CreateControl(impl, window, "_AOL_Icon", "Get Info", WS_BORDER, 96, 100, 80, 30, "member.icon2"); });
  return window;
}

void StandIn::SetMemberWindow(DWORD delay, bool startsChecked, DWORD toggleDelay) {
  Run([&] {
    impl_->memberWindowDelay = delay;
    impl_->memberStartsChecked = startsChecked;
    impl_->toggleDelay = toggleDelay;
  });
}

void StandIn::SetPeopleListFaults(const PeopleListFaults& faults) {
  Run([&] { impl_->peopleFaults = faults; });
}

void StandIn::SetMemberWindowCloses(DWORD closeDelay, DWORD closeAfterClick) {
  Run([&] {
    impl_->memberCloseDelay = closeDelay;
    impl_->memberCloseAfterClick = closeAfterClick;
  });
}

HWND StandIn::OpenMemberWindow(const std::string& name) {
  HWND window = nullptr;
  Run([&] { window = impl_->Land(impl_->BuildMemberWindow(name)); });
  return window;
}

std::vector<MemberVisit> StandIn::MemberVisits() const { return impl_->Copy(impl_->memberVisits); }

void StandIn::SetCaptionLater(HWND window, const std::string& caption, DWORD ms) {
  Run([&] { Later(ms, [window, caption] { SetText(window, caption); }); });
}

HWND StandIn::ShowStubbornMessageBox(const std::string& text, int presses) {
  HWND box = nullptr;
  Run([&] { box = impl_->BuildMessageBox(text, false, presses); });
  return box;
}

}  // namespace sim
