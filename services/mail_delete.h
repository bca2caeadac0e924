#pragma once
// Deletes mail as a user would: selects the item in the client's list and
// clicks the list's delete button, after which the client closes the gap.
// Nothing reads back whether an item went; a walk steps back after each
// delete and so meets an item the client kept again at once, and clicks
// again until it goes. The mailbox list is the one on the mailbox's first tab
// page. The walks fix their last position from the count at the start and
// read every field afresh, so positions past the end of a shortened list
// read empty fields. They yield to pending events around each click.
// Only the window's own delete icon is clicked: while the client is still
// adding the window's icons, the first delete step waits for that one,
// yielding as it waits. A routine whose window closes, while it waits or
// during a walk, ends there.
#include <windows.h>

#include <string>

// Deletes the item at index; an index outside the list sends nothing after
// the count. Neither yields, unless it waits for the delete icon.
void MailboxDelete(int index);
void SavedMailDelete(int index);

// Deletes every item whose field 2 equals text, letter case ignored. An
// empty field 2 ends the walk when text is empty: past the end of the
// shortened list every position reads empty, and none of them may be taken
// for a match. So an empty text deletes nothing.
void MailboxDeleteMatching(const std::wstring& text);
// Deletes every item whose field 2 differs from text, letter case ignored,
// up to the first item whose field 2 is empty.
void MailboxDeleteNonMatching(const std::wstring& text);

// Deletes every item whose field 2 and field 3 both equal, with case
// counting, those of an item above it; the first of each group stays. The
// walk ends at the first item above the last whose field 2 is empty. With
// showProgress the caption of window (one of the program's own) tells which
// two positions are being compared; on the way out it is set back to what
// it was at the start, whatever set it meanwhile.
void MailboxDeleteDuplicates(HWND window, bool showProgress);
void SavedMailDeleteDuplicates(HWND window, bool showProgress);
