#include <gtest/gtest.h>
#include <windows.h>
#include <winioctl.h>

#include <malloc.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/standin.h"
#include "tests/support/allocation_limit.h"
#include "tests/support/plain_box.h"
#include "tests/support/temp_folder.h"
#include "util/events.h"
#include "util/file_bytes.h"
#include "util/files.h"
#include "util/list_files.h"
#include "util/window.h"

namespace {

using Items = std::vector<std::string>;

// A window of the test thread holding the program's kinds of boxes: a
// multi-line text box, two list boxes and a drop-down combo box, all unsorted.
// Each item added to the first list posts a WM_APP, which notes how many
// items the list holds when it runs: the notes show where the loaders yield.
class Boxes {
 public:
  Boxes() {
    static bool registered = [] {
      WNDCLASSA wc{};
      wc.lpfnWndProc = Proc;
      wc.lpszClassName = "ListFilesTestBoxes";
      return RegisterClassA(&wc) != 0;
    }();
    (void)registered;
    parent_ = CreateWindowA("ListFilesTestBoxes", "Boxes", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                            nullptr, nullptr);
    SetWindowLongPtrA(parent_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    text = CreateWindowA("EDIT", "", WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, 100, 100, parent_, nullptr,
                         nullptr, nullptr);
    list = CreateWindowA("LISTBOX", "", WS_CHILD | LBS_HASSTRINGS, 0, 0, 100, 100, parent_, nullptr, nullptr,
                         nullptr);
    SetWindowLongPtrA(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    listProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListProc)));
    list2 = CreateWindowA("LISTBOX", "", WS_CHILD | LBS_HASSTRINGS, 0, 0, 100, 100, parent_, nullptr, nullptr,
                          nullptr);
    combo = CreateWindowA("COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 0, 0, 100, 100, parent_,
                          nullptr, nullptr, nullptr);
  }
  ~Boxes() { DestroyWindow(parent_); }

  void NoteYields() { PostMessageA(parent_, WM_APP, 0, 0); }
  std::vector<int> countsAtYields;

  HWND text, list, list2, combo;

 private:
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<Boxes*>(GetWindowLongPtrA(h, GWLP_USERDATA));
    if (self && m == WM_APP) {
      self->countsAtYields.push_back(static_cast<int>(SendMessageA(self->list, LB_GETCOUNT, 0, 0)));
      return 0;
    }
    return DefWindowProcA(h, m, w, l);
  }
  static LRESULT CALLBACK ListProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<Boxes*>(GetWindowLongPtrA(h, GWLP_USERDATA));
    LRESULT answer = CallWindowProcA(self->listProc_, h, m, w, l);
    if (m == LB_ADDSTRING) self->NoteYields();
    return answer;
  }
  HWND parent_;
  WNDPROC listProc_;
};

// The list and combo forms of the same routines.
struct ListKind {
  const char* name;
  HWND Boxes::*box;
  void (*save)(const std::wstring&, HWND);
  void (*load)(const std::wstring&, HWND);
  UINT count, length, text, add;
};
const ListKind kKinds[] = {
    {"list box", &Boxes::list, ListBoxSave, ListBoxLoad, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_ADDSTRING},
    {"combo box", &Boxes::combo, ComboBoxSave, ComboBoxLoad, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT,
     CB_ADDSTRING},
};

Items Read(HWND box, const ListKind& k) {
  Items out;
  for (LRESULT i = 0, n = SendMessageA(box, k.count, 0, 0); i < n; ++i) {
    std::string s(static_cast<size_t>(SendMessageA(box, k.length, i, 0)) + 1, '\0');
    s.resize(static_cast<size_t>(SendMessageA(box, k.text, i, reinterpret_cast<LPARAM>(s.data()))));
    out.push_back(s);
  }
  return out;
}
void Fill(HWND box, const ListKind& k, const Items& items) {
  SendMessageA(box, k.count == LB_GETCOUNT ? LB_RESETCONTENT : CB_RESETCONTENT, 0, 0);
  for (const auto& s : items) SendMessageA(box, k.add, 0, reinterpret_cast<LPARAM>(s.c_str()));
}
Items ReadList(HWND box) { return Read(box, kKinds[0]); }
void FillList(HWND box, const Items& items) { Fill(box, kKinds[0], items); }

// Text lines of "line <i>" and CR LF, size bytes in all, the last one cut to
// fit; they repeat after the thousandth.
std::string Lines(size_t size) {
  std::string block;
  for (int i = 0; i < 1000; ++i) block += "line " + std::to_string(i) + "\r\n";
  std::string text;
  text.reserve(size + block.size());
  while (text.size() < size) text += block;
  text.resize(size - 2);
  text += "\r\n";
  return text;
}

std::string BoxText(HWND box) {
  std::string s(static_cast<size_t>(GetWindowTextLengthA(box)) + 1, '\0');
  s.resize(static_cast<size_t>(GetWindowTextA(box, s.data(), static_cast<int>(s.size()))));
  return s;
}

TEST(TextBoxFile, SavesTheTextAndCrLfAndLoadsTheWholeFileBack) {
  Boxes b;
  TempFolder dir;
  std::wstring file = dir.Path(L"text.txt");
  struct Case {
    std::string text, bytes;
  } cases[] = {
      {"", "\r\n"},
      {"one line", "one line\r\n"},
      {"caf\xe9 \x95\r\nsecond\r\n", "caf\xe9 \x95\r\nsecond\r\n\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SetWindowTextA(b.text, c.text.c_str());
    TextBoxSave(b.text, file);
    EXPECT_EQ(TempFolder::Read(file), c.bytes);
    SetWindowTextA(b.text, "something else");
    TextBoxLoad(b.text, file);
    EXPECT_EQ(BoxText(b.text), c.bytes);
  }
}

// The largest file that the load takes whole saves back as its bytes and
// CR LF; a box holding more than a reader takes is not saved.
TEST(TextBoxFile, AFileLoadedWholeSavesBackWhole) {
  PlainBox box;
  TempFolder dir;
  const std::string bytes = Lines(kMaxFileBytes);
  std::wstring file = dir.Write(L"text.txt", bytes);
  TextBoxLoad(box.window, file);
  ASSERT_TRUE(box.text == bytes) << box.text.size() << " bytes in the box";
  TextBoxSave(box.window, file);
  const std::string now = TempFolder::Read(file);
  EXPECT_TRUE(now.size() == bytes.size() + 2 && now.compare(0, bytes.size(), bytes) == 0 &&
              now.compare(bytes.size(), 2, "\r\n") == 0)
      << now.size() << " bytes in the file";

  box.text.assign(kMaxTextLength + 1, 'x');
  dir.Write(L"text.txt", "old\r\n");
  TextBoxSave(box.window, file);
  const std::string after = TempFolder::Read(file);
  EXPECT_TRUE(after == "old\r\n") << after.size() << " bytes in the file";
}

TEST(ListFile, SavesOneItemPerLineAndLoadsItBackAfterTheItemsThere) {
  for (const auto& k : kKinds) {
    SCOPED_TRACE(k.name);
    Boxes b;
    TempFolder dir;
    std::wstring file = dir.Write(L"list.txt", "old content that is replaced\r\n");
    HWND box = b.*k.box;
    Fill(box, k, {"one", "caf\xe9 \x95", "three"});
    k.save(file, box);
    EXPECT_EQ(TempFolder::Read(file), "one\r\ncaf\xe9 \x95\r\nthree\r\n");

    Fill(box, k, {});
    k.load(file, box);
    EXPECT_EQ(Read(box, k), (Items{"one", "caf\xe9 \x95", "three"}));

    Fill(box, k, {"x", "y"});
    k.load(file, box);
    EXPECT_EQ(Read(box, k), (Items{"x", "y", "one", "caf\xe9 \x95", "three"}));

    Fill(box, k, {});
    k.save(file, box);
    EXPECT_EQ(TempFolder::Read(file), "");
  }
}

// Items are saved as they are, but read back field by field.
TEST(ListFile, ItemsThatAreNotPlainFieldsChangeOnTheWayBack) {
  for (const auto& k : kKinds) {
    SCOPED_TRACE(k.name);
    Boxes b;
    TempFolder dir;
    std::wstring file = dir.Path(L"list.txt");
    HWND box = b.*k.box;
    Fill(box, k, {"a,b", "   lead", "\"x\"", "", "trail "});
    k.save(file, box);
    EXPECT_EQ(TempFolder::Read(file), "a,b\r\n   lead\r\n\"x\"\r\n\r\ntrail \r\n");
    Fill(box, k, {});
    k.load(file, box);
    EXPECT_EQ(Read(box, k), (Items{"a", "b", "lead", "x", "", "trail "}));
  }
}

TEST(ListFile, LoadersYieldOnceBeforeAddingEachField) {
  Boxes b;
  TempFolder dir;
  std::wstring file = dir.Write(L"list.txt", "a,b\r\nc\r\n");
  b.NoteYields();
  ListBoxLoad(file, b.list);
  EXPECT_EQ(b.countsAtYields, (std::vector<int>{0, 1, 2}));

  std::wstring pairs = dir.Write(L"pairs.txt", "a*1\r\nb*2\r\n");
  FillList(b.list, {});
  DoEvents();
  b.countsAtYields.clear();
  b.NoteYields();
  ListBoxPairLoad(pairs, b.list, b.list2);
  EXPECT_EQ(b.countsAtYields, (std::vector<int>{0, 1}));
}

TEST(PairFile, OneLinePerItemOfTheFirstList) {
  Boxes b;
  TempFolder dir;
  std::wstring file = dir.Write(L"pairs.txt", "old\r\n");
  struct Case {
    Items first, second;
    std::string bytes;
  } cases[] = {
      {{"a", "b", "c"}, {"x"}, "a*x\r\nb*\r\nc*\r\n"},
      {{"a"}, {"x", "y", "z"}, "a*x\r\n"},
      {{}, {"x", "y"}, ""},
      {{"caf\xe9", ""}, {"\x95", "r"}, "caf\xe9*\x95\r\n*r\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    FillList(b.list, c.first);
    FillList(b.list2, c.second);
    ListBoxPairSave(file, b.list, b.list2);
    EXPECT_EQ(TempFolder::Read(file), c.bytes);
  }
}

TEST(PairFile, LoadSplitsEachFieldAtItsFirstAsterisk) {
  Boxes b;
  TempFolder dir;
  std::wstring file = dir.Write(L"pairs.txt", "a*b*c\r\n*right\r\nleft*\r\nno star\r\nq*1,r*2\r\n");
  FillList(b.list, {"kept"});
  FillList(b.list2, {"kept too"});
  ListBoxPairLoad(file, b.list, b.list2);
  EXPECT_EQ(ReadList(b.list), (Items{"kept", "a", "", "left", "", "q", "r"}));
  EXPECT_EQ(ReadList(b.list2), (Items{"kept too", "b*c", "right", "", "no star", "1", "2"}));
}

TEST(ListBoxJoin, ParenthesisedItemsUnlessItemZeroIsEmpty) {
  Boxes b;
  struct Case {
    Items items;
    std::wstring joined;
  } cases[] = {
      {{"a", "b", "c"}, L"(a), (b), (c)"},
      {{"only"}, L"(only)"},
      {{"a", "", "c"}, L"(a), (), (c)"},
      {{"", "b", "c"}, L""},
      {{}, L""},
      {{"caf\xe9", "\x95"}, L"(caf\u00e9), (\u2022)"},
  };
  for (const auto& c : cases) {
    FillList(b.list, c.items);
    EXPECT_EQ(ListBoxJoin(b.list), c.joined);
  }
}

// A file of the given size that takes next to no room on the disk: a line,
// then a hole.
std::wstring SparseFile(const TempFolder& dir, const std::wstring& name, LONGLONG size) {
  std::wstring path = dir.Write(name, "first\r\n");
  UniqueHandle f(CreateFileA(ToAnsi(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  DWORD returned = 0;
  DeviceIoControl(f.get(), FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
  LARGE_INTEGER end;
  end.QuadPart = size;
  SetFilePointerEx(f.get(), end, nullptr, FILE_BEGIN);
  SetEndOfFile(f.get());
  return path;
}

// Files that cannot be opened, or are too large to read whole: a saver
// writes nothing, TextBoxLoad empties its box, a loader adds nothing, and the
// heap is whole afterwards; and no routine leaves a handle open, whether its
// file opened or not.
TEST(FileRoutines, AFileThatCannotBeOpenedOrReadWholeChangesNothingAndNoHandleStaysOpen) {
  Boxes b;
  TempFolder dir;
  std::wstring good = dir.Write(L"good.txt", "a*1\r\nb*2\r\n");
  std::wstring locked = dir.Write(L"locked.txt", "locked\r\n");
  UniqueHandle lock(CreateFileA(ToAnsi(locked).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(lock);
  struct Path {
    const char* name;
    std::wstring path;
    bool reads;
  } paths[] = {
      {"folder", dir.Folder(L"folder"), false},
      {"missing folder", dir.Path(L"nowhere\\file.txt"), false},
      {"invalid name", dir.Path(L"bad|<name>.txt"), false},
      {"held open for writing without sharing", locked, false},
      {"300 MB", SparseFile(dir, L"300 MB.txt", 300LL << 20), false},
      {"1.9 GB", SparseFile(dir, L"1.9 GB.txt", 1900LL << 20), false},
      {"a file read whole", good, true},
  };
  for (const auto& p : paths) {
    SCOPED_TRACE(p.name);
    auto reset = [&] {
      FillList(b.list, {"l"});
      FillList(b.list2, {"r"});
      Fill(b.combo, kKinds[1], {"c"});
      SetWindowTextA(b.text, "t");
    };
    auto unchanged = [&] {
      EXPECT_EQ(ReadList(b.list), Items{"l"});
      EXPECT_EQ(ReadList(b.list2), Items{"r"});
      EXPECT_EQ(Read(b.combo, kKinds[1]), Items{"c"});
    };
    std::vector<std::pair<const char*, std::function<void()>>> loaders = {
        {"ListBoxLoad", [&] { ListBoxLoad(p.path, b.list); }},
        {"ComboBoxLoad", [&] { ComboBoxLoad(p.path, b.combo); }},
        {"ListBoxPairLoad", [&] { ListBoxPairLoad(p.path, b.list, b.list2); }},
        {"TextBoxLoad", [&] { TextBoxLoad(b.text, p.path); }},
    };
    std::vector<std::pair<const char*, std::function<void()>>> savers = {
        {"ListBoxSave", [&] { ListBoxSave(p.path, b.list); }},
        {"ComboBoxSave", [&] { ComboBoxSave(p.path, b.combo); }},
        {"ListBoxPairSave", [&] { ListBoxPairSave(p.path, b.list, b.list2); }},
        {"TextBoxSave", [&] { TextBoxSave(b.text, p.path); }},
    };
    for (const auto& [name, load] : loaders) {
      SCOPED_TRACE(name);
      reset();
      HANDLE before = NextHandle();
      load();
      EXPECT_EQ(NextHandle(), before);
      EXPECT_EQ(_heapchk(), _HEAPOK);
      if (p.reads) continue;
      unchanged();
      EXPECT_EQ(BoxText(b.text), std::string(name) == "TextBoxLoad" ? "" : "t");
    }
    if (p.reads) continue;
    for (const auto& [name, save] : savers) {
      SCOPED_TRACE(name);
      reset();
      HANDLE before = NextHandle();
      save();
      EXPECT_EQ(NextHandle(), before);
    }
  }
  lock.reset();
  EXPECT_EQ(TempFolder::Read(locked), "locked\r\n");
  EXPECT_EQ(TempFolder::Read(dir.Path(L"nowhere\\file.txt")), "<missing>");
  HANDLE before = NextHandle();
  for (auto* save : {ListBoxSave, ComboBoxSave}) save(good, b.list);
  ListBoxPairSave(good, b.list, b.list2);
  TextBoxSave(b.text, good);
  EXPECT_EQ(NextHandle(), before);
}

// Runs load with each large block it asks for refused in turn (the blocks
// before it had), then with none refused; check(refused) looks at the boxes
// after each run. A block is large here at 64 KiB, which the test files' big
// texts pass several times over.
void WithEachLargeBlockRefused(const std::function<void()>& reset, const std::function<void()>& load,
                               const std::function<void(bool refused)>& check) {
  for (int allowed = 0;; ++allowed) {
    SCOPED_TRACE("large blocks had before one is refused: " + std::to_string(allowed));
    ASSERT_LT(allowed, 50) << "the load asks for large blocks without end";
    reset();
    int refused = 0;
    {
      AllocationLimit limit(64u << 10, allowed);
      load();
      refused = limit.refused();
    }
    check(refused > 0);
    if (refused == 0) return;
  }
}

// A text there is no memory for, as bytes, as wide text or in its way to the
// box, is a file that cannot be read: the box is emptied and the program goes on.
TEST(TextBoxFile, ATextThereIsNoMemoryForLoadsAsTheEmptyText) {
  Boxes b;
  TempFolder dir;
  const std::string text = Lines(256u << 10);
  std::wstring file = dir.Write(L"text.txt", text);
  WithEachLargeBlockRefused([&] { SetWindowTextA(b.text, "t"); }, [&] { TextBoxLoad(b.text, file); },
                            [&](bool refused) {
                              std::string now = BoxText(b.text);
                              EXPECT_TRUE(now == (refused ? "" : text)) << now.size() << " bytes in the box";
                            });
}

// The items, each over 100 bytes shown by its length, so that a failure
// prints no page of them.
Items Shown(Items items) {
  for (auto& item : items)
    if (item.size() > 100) item = "<" + std::to_string(item.size()) + " bytes, " + item.substr(0, 10) + "...>";
  return items;
}

// A field there is no memory for ends the load: the fields before it stay,
// none after it is added, and the pair loader's lists stay in step.
TEST(ListFile, ALoadShortOfMemoryEndsAtTheFieldThatCannotBeHad) {
  Boxes b;
  TempFolder dir;
  const std::string big(200u << 10, 'x');
  std::wstring file = dir.Write(L"list.txt", "a\r\n" + big + "\r\nb\r\n");
  for (const auto& k : kKinds) {
    SCOPED_TRACE(k.name);
    HWND box = b.*k.box;
    bool fileHad = false;
    WithEachLargeBlockRefused([&] { Fill(box, k, {"kept"}); }, [&] { k.load(file, box); },
                              [&](bool refused) {
                                Items now = Shown(Read(box, k));
                                if (!refused)
                                  EXPECT_EQ(now, Shown({"kept", "a", big, "b"}));
                                else
                                  EXPECT_EQ(now, (fileHad ? Items{"kept", "a"} : Items{"kept"}));
                                fileHad = true;
                              });
  }

  std::wstring pairs = dir.Write(L"pairs.txt", "a*1\r\n" + big + "*" + big + "\r\nc*3\r\n");
  bool fileHad = false;
  WithEachLargeBlockRefused(
      [&] {
        FillList(b.list, {"l"});
        FillList(b.list2, {"r"});
      },
      [&] { ListBoxPairLoad(pairs, b.list, b.list2); },
      [&](bool refused) {
        if (!refused) {
          EXPECT_EQ(Shown(ReadList(b.list)), Shown({"l", "a", big, "c"}));
          EXPECT_EQ(Shown(ReadList(b.list2)), Shown({"r", "1", big, "3"}));
        } else {
          EXPECT_EQ(Shown(ReadList(b.list)), (fileHad ? Items{"l", "a"} : Items{"l"}));
          EXPECT_EQ(Shown(ReadList(b.list2)), (fileHad ? Items{"r", "1"} : Items{"r"}));
        }
        fileHad = true;
      });
}

// A save whose text or items there is no memory for writes nothing: the file
// keeps what it held, where an emptied box or list would have emptied it.
TEST(FileRoutines, ASaveShortOfMemoryLeavesTheFileAsItWas) {
  Boxes b;
  TempFolder dir;
  const std::string big(200u << 10, 'x'), old = "old contents\r\n";
  // In lines: Wine's multi-line box takes minutes to wrap one line that long.
  const std::string text = Lines(200u << 10);
  std::wstring file = dir.Path(L"saved.txt");
  struct Save {
    const char* name;
    std::function<void()> fill, save;
    std::string bytes;
  };
  const Save saves[] = {
      {"TextBoxSave", [&] { SetWindowTextA(b.text, text.c_str()); }, [&] { TextBoxSave(b.text, file); },
       text + "\r\n"},
      {"ListBoxSave", [&] { FillList(b.list, {"a", big}); }, [&] { ListBoxSave(file, b.list); },
       "a\r\n" + big + "\r\n"},
      {"ComboBoxSave", [&] { Fill(b.combo, kKinds[1], {"a", big}); }, [&] { ComboBoxSave(file, b.combo); },
       "a\r\n" + big + "\r\n"},
      {"ListBoxPairSave",
       [&] {
         FillList(b.list, {"a", big});
         FillList(b.list2, {"1", "2"});
       },
       [&] { ListBoxPairSave(file, b.list, b.list2); }, "a*1\r\n" + big + "*2\r\n"},
  };
  for (const auto& s : saves) {
    SCOPED_TRACE(s.name);
    s.fill();
    WithEachLargeBlockRefused([&] { dir.Write(L"saved.txt", old); }, s.save, [&](bool refused) {
      const std::string now = TempFolder::Read(file);
      EXPECT_TRUE(now == (refused ? old : s.bytes)) << now.size() << " bytes in the file: " << now.substr(0, 20);
    });
  }
}

// A box whose text or item reads back other than the length it answered
// cannot be had whole: no saver writes, the file keeps what it held, and the
// join gives the empty text. The stand-in's lying window is a text box, a list
// box and a combo box at once; where it tells the truth, each saver writes.
TEST(FileRoutines, ATextThatReadsBackOtherThanItsLengthIsNotSaved) {
  Boxes b;
  TempFolder dir;
  sim::StandIn client;
  struct Box {
    const char* name;
    HWND text, list, combo;
    bool whole;
  };
  // One lying window serves as every kind of box.
  auto lying = [&](const char* name, LONG_PTR length, bool whole) {
    HWND window = client.OpenLyingWindow(length, "abc");
    return Box{name, window, window, window, whole};
  };
  HWND growing = client.OpenGrowingControls("growing", 100);
  const Box boxes[] = {
      lying("true", 3, true),
      lying("larger than its text", 10, false),
      lying("smaller than its text", 2, false),
      lying("negative", -1, false),
      lying("huge", 0x7FFFFFF0, false),
      {"growing", sim::StandIn::Child(growing, "_AOL_Edit"), sim::StandIn::Child(growing, "_AOL_Listbox"), nullptr,
       false},
  };
  struct Save {
    const char* name;
    HWND Box::*of;
    std::function<void(HWND, const std::wstring&)> save;
    std::string bytes;
  };
  const Save saves[] = {
      {"TextBoxSave", &Box::text, [](HWND box, const std::wstring& path) { TextBoxSave(box, path); }, "abc\r\n"},
      {"ListBoxSave", &Box::list, [](HWND box, const std::wstring& path) { ListBoxSave(path, box); }, "abc\r\n"},
      {"ComboBoxSave", &Box::combo, [](HWND box, const std::wstring& path) { ComboBoxSave(path, box); }, "abc\r\n"},
      {"ListBoxPairSave, first list", &Box::list,
       [&](HWND box, const std::wstring& path) { ListBoxPairSave(path, box, b.list2); }, "abc*r\r\n"},
      {"ListBoxPairSave, second list", &Box::list,
       [&](HWND box, const std::wstring& path) { ListBoxPairSave(path, b.list, box); }, "l*abc\r\n"},
  };
  FillList(b.list, {"l"});
  FillList(b.list2, {"r"});
  const std::string old = "old\r\n";
  for (const Box& box : boxes) {
    SCOPED_TRACE(box.name);
    for (const Save& s : saves) {
      if (!(box.*s.of)) continue;
      SCOPED_TRACE(s.name);
      std::wstring file = dir.Write(L"saved.txt", old);
      s.save(box.*s.of, file);
      EXPECT_EQ(TempFolder::Read(file), box.whole ? s.bytes : old);
    }
    EXPECT_EQ(ListBoxJoin(box.list), box.whole ? L"(abc)" : L"");
    EXPECT_EQ(_heapchk(), _HEAPOK);
  }
}

// Odd files load by the field rules, and a 10 MB line as one item.
TEST(ListFile, OddFilesLoadByTheFieldRules) {
  Boxes b;
  TempFolder dir;
  struct Case {
    const char* name;
    std::string bytes;
    Items items;
  } cases[] = {
      {"a mark never closed", "a\r\n\"b,c\r\nd", {"a", "b,c\r\nd"}},
      {"lone CR and lone LF", "a\rb\nc\r\n", {"a", "b", "c"}},
      {"NUL bytes end the item in the list", std::string("a\0b,c\r\n", 7), {"a", "c"}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FillList(b.list, {});
    ListBoxLoad(dir.Write(L"odd.txt", c.bytes), b.list);
    EXPECT_EQ(ReadList(b.list), c.items);
  }
  const std::string line(10u << 20, 'x');
  FillList(b.list, {});
  // A reader that went over the line again for each character would not
  // end before the test's deadline.
  ListBoxLoad(dir.Write(L"long.txt", line + "\r\nend\r\n"), b.list);
  EXPECT_EQ(ReadList(b.list), (Items{line, "end"}));
}

}  // namespace
