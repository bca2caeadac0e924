/*
 * Builds each chat line by joining fixed decorated text around the values passed in. Only the
 * banner varies by form, which picks its signature and whether it is padded.
 */
#include "app/idle_lines.h"

#include "app/settings.h"

// Every decoration is a Windows-1252 character; the bullet is U+2022 (0x95).

std::wstring BannerLine(BannerForm form) {
  std::wstring by = form == BannerForm::CloseBox ? L"\u00df\u00ff" : L"\u00dfy";
  std::wstring line = L"\u2022 Q\u00fb\u00f6rl\u00ecn\u00eb  v\u00b9\u00b7\u00ba \u2022  " + by + L" m0rvik \u2022";
  return form == BannerForm::Inner ? line : L" " + line + L" ";
}

std::wstring LoadedLine(const std::wstring& screenName) {
  // screenName is empty when no welcome window is open, and the line then keeps only its
  // decorations.
  return L" \u2022 [l\u00f8\u00e0d\u00e9d \u00df\u00fd:] \u2022 " + screenName + L" \u2022 ";
}

std::wstring UnloadedLine(const std::wstring& screenName) {
  return L" \u2022 [\u00fbnl\u00f8\u00e0d\u00e9d \u00df\u00fd:]\u2022  " + screenName + L" \u2022";
}

// Wrapping the wide array in std::wstring is what lets the + joins start from a string.
std::wstring WebAddressLine() { return L" \u2022 [" + std::wstring(GroupWebAddress) + L"]\u2022"; }

std::wstring GoingIdleLine(const std::wstring& handle, const std::wstring& reason) {
  return L"\u2022 " + handle + L" is goin idle - [" + reason + L"] \u2022";
}

std::wstring StoppedLine(const std::wstring& handle, const std::wstring& reason) {
  return L"\u2022 " + handle + L" stopped idle - [" + reason + L"] \u2022";
}

std::wstring AwayLine(const std::wstring& handle, const std::wstring& minutes) {
  return L"\u2022 " + handle + L" has been away for " + L" [" + minutes + L"] min[s] \u2022 ";
}

std::wstring ReasonLine(const std::wstring& reason) { return L"\u2022 reason idle: " + reason + L" \u2022"; }
