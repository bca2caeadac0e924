#include "util/list_files.h"

#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "util/codepage.h"
#include "util/events.h"
#include "util/fields.h"
#include "util/file_bytes.h"
#include "util/window.h"

namespace {

// The list box and combo box forms of the same operations.
struct ListMessages {
  ItemMessages items;
  UINT add;
};
constexpr ListMessages kListBox{kListBoxItems, LB_ADDSTRING};
constexpr ListMessages kComboBox{kComboBoxItems, CB_ADDSTRING};

void Add(HWND list, const ListMessages& m, const std::string& item) {
  SendMessageA(list, m.add, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

// Saves the lines that line(i) gives for each index below count, each ended
// by CR LF. Lines there is no memory for are not saved: the file keeps what
// it holds, as it does where the savers cannot have every item whole.
template <typename Line>
void SaveLines(const std::wstring& path, size_t count, Line&& line) {
  std::string bytes;
  try {
    for (size_t i = 0; i < count; ++i) {
      bytes += line(i);
      bytes += "\r\n";
    }
  } catch (const std::bad_alloc&) {
    return;
  }
  WriteFileBytes(path, bytes);
}

void SaveItems(const std::wstring& path, HWND list, const ListMessages& m) {
  const std::optional<std::vector<std::string>> items = WindowGetWholeItems(list, m.items);
  if (items) SaveLines(path, items->size(), [&](size_t i) -> const std::string& { return (*items)[i]; });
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
  const std::optional<std::vector<std::string>> left = WindowGetWholeItems(first), right = WindowGetWholeItems(second);
  if (!left || !right) return;
  SaveLines(path, left->size(), [&](size_t i) {
    // The empty text where the second list has no item.
    return (*left)[i] + "*" + (i < right->size() ? (*right)[i] : std::string());
  });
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
  // Items that cannot all be had whole join nothing, as an empty item 0 does.
  const std::optional<std::vector<std::string>> items = WindowGetWholeItems(listBox);
  if (!items || items->empty() || items->front().empty()) return {};
  std::string joined;
  for (const std::string& item : *items) joined += "(" + item + "), ";
  joined.resize(joined.size() - 2);
  return FromAnsi(joined);
}
