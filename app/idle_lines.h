#pragma once
// The lines the main window posts into the chat room. Each is built from the
// values as they are at that moment.
#include <string>

enum class BannerForm {
  Outer,     // at load and at exit
  CloseBox,  // when the window is closed: "ßÿ" for "ßy"
  Inner,     // at start and stop of idling: the outer form less its first and last blank
};
std::wstring BannerLine(BannerForm form);

std::wstring LoadedLine(const std::wstring& screenName);
std::wstring UnloadedLine(const std::wstring& screenName);
std::wstring WebAddressLine();
std::wstring GoingIdleLine(const std::wstring& handle, const std::wstring& reason);
std::wstring StoppedLine(const std::wstring& handle, const std::wstring& reason);
std::wstring AwayLine(const std::wstring& handle, const std::wstring& minutes);
std::wstring ReasonLine(const std::wstring& reason);
