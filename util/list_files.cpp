#include "util/list_files.h"

#include <new>
#include <type_traits>
#include <utility>

#include "util/codepage.h"
#include "util/events.h"
#include "util/fields.h"
#include "util/file_bytes.h"

namespace {

// The list box and combo box forms of the same four operations.
struct ListMessages {
  UINT count, textLength, text, add;
};
constexpr ListMessages kListBox{LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_ADDSTRING};
constexpr ListMessages kComboBox{CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_ADDSTRING};

int ItemCount(HWND list, const ListMessages& m) {
  LRESULT n = SendMessageA(list, m.count, 0, 0);
  return n > 0 ? static_cast<int>(n) : 0;
}

// The item's bytes; the empty text for an index past the last item.
std::string Item(HWND list, const ListMessages& m, int index) {
  LRESULT n = SendMessageA(list, m.textLength, static_cast<WPARAM>(index), 0);
  if (n <= 0) return {};
  std::string text(static_cast<size_t>(n) + 1, '\0');
  LRESULT got = SendMessageA(list, m.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(got > 0 && got <= n ? static_cast<size_t>(got) : 0);
  return text;
}

void Add(HWND list, const ListMessages& m, const std::string& item) {
  SendMessageA(list, m.add, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

// Saves the lines that line(i) gives for each index below count. Lines that
// cannot all be had for want of memory are not saved: the file keeps what it
// holds.
template <typename Line>
void SaveLines(const std::wstring& path, int count, Line&& line) {
  std::string bytes;
  try {
    for (int i = 0; i < count; ++i) bytes += line(i) + "\r\n";
  } catch (const std::bad_alloc&) {
    return;
  }
  WriteFileBytes(path, bytes);
}

void SaveItems(const std::wstring& path, HWND list, const ListMessages& m) {
  SaveLines(path, ItemCount(list, m), [&](int i) { return Item(list, m, i); });
}

// Hands what make gives for each field of the file to add, yielding to
// pending events in between. A field, or what make gives for it, that there is
// no memory for ends the load there.
template <typename Make, typename Add>
void ForEachField(const std::wstring& path, Make&& make, Add&& add) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return;
  for (FieldReader fields(bytes); !fields.AtEnd();) {
    std::invoke_result_t<Make, std::string> item;
    try {
      item = make(fields.Next());
    } catch (const std::bad_alloc&) {
      return;
    }
    DoEvents();
    add(item);
  }
}

void LoadItems(const std::wstring& path, HWND list, const ListMessages& m) {
  auto whole = [](std::string field) { return field; };
  ForEachField(path, whole, [&](const std::string& item) { Add(list, m, item); });
}

}  // namespace

void ListBoxSave(const std::wstring& path, HWND listBox) { SaveItems(path, listBox, kListBox); }
void ComboBoxSave(const std::wstring& path, HWND comboBox) { SaveItems(path, comboBox, kComboBox); }
void ListBoxLoad(const std::wstring& path, HWND listBox) { LoadItems(path, listBox, kListBox); }
void ComboBoxLoad(const std::wstring& path, HWND comboBox) { LoadItems(path, comboBox, kComboBox); }

void ListBoxPairSave(const std::wstring& path, HWND first, HWND second) {
  SaveLines(path, ItemCount(first, kListBox),
            [&](int i) { return Item(first, kListBox, i) + "*" + Item(second, kListBox, i); });
}

void ListBoxPairLoad(const std::wstring& path, HWND first, HWND second) {
  // Both parts are had before either list gets one, so the lists stay in step.
  auto split = [](std::string field) {
    const size_t star = field.find('*');
    if (star == std::string::npos) return std::make_pair(std::string(), std::move(field));
    return std::make_pair(field.substr(0, star), field.substr(star + 1));
  };
  ForEachField(path, split, [&](const std::pair<std::string, std::string>& parts) {
    Add(first, kListBox, parts.first);
    Add(second, kListBox, parts.second);
  });
}

std::wstring ListBoxJoin(HWND listBox) {
  std::string first = Item(listBox, kListBox, 0);
  if (first.empty()) return {};
  std::string joined;
  for (int i = 0, n = ItemCount(listBox, kListBox); i < n; ++i) joined += "(" + Item(listBox, kListBox, i) + "), ";
  joined.resize(joined.size() - 2);
  return FromAnsi(joined);
}
