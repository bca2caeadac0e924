#pragma once
// The chat lines of the main window as the chat room must receive them,
// byte for byte in Windows-1252.
#include <string>

namespace lines {

const std::string kOuterBanner = " \x95 Q\xfb\xf6rl\xecn\xeb  v\xb9\xb7\xba \x95  \xdfy m0rvik \x95 ";
// Differs from kOuterBanner in a single byte before the handle.
const std::string kCloseBoxBanner = " \x95 Q\xfb\xf6rl\xecn\xeb  v\xb9\xb7\xba \x95  \xdf\xff m0rvik \x95 ";
// The same bytes as kOuterBanner without its leading and trailing blank.
const std::string kInnerBanner = "\x95 Q\xfb\xf6rl\xecn\xeb  v\xb9\xb7\xba \x95  \xdfy m0rvik \x95";
const std::string kWebAddress = " \x95 [www.quorline.example]\x95";

inline std::string Loaded(const std::string& name) {
  // The literal is split after \xe0 and \xe9 because a hex escape takes every hex digit that
  // follows it, and d is one.
  return " \x95 [l\xf8\xe0" "d\xe9" "d \xdf\xfd:] \x95 " + name + " \x95 ";
}
inline std::string Unloaded(const std::string& name) {
  return " \x95 [\xfbnl\xf8\xe0" "d\xe9" "d \xdf\xfd:]\x95  " + name + " \x95";
}
inline std::string GoingIdle(const std::string& handle, const std::string& reason) {
  return "\x95 " + handle + " is goin idle - [" + reason + "] \x95";
}
inline std::string Stopped(const std::string& handle, const std::string& reason) {
  return "\x95 " + handle + " stopped idle - [" + reason + "] \x95";
}
inline std::string Away(const std::string& handle, const std::string& minutes) {
  return "\x95 " + handle + " has been away for  [" + minutes + "] min[s] \x95 ";
}
inline std::string Reason(const std::string& reason) { return "\x95 reason idle: " + reason + " \x95"; }

}  // namespace lines
