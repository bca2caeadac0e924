#include "util/sound.h"

#include "util/codepage.h"
#include "util/found.h"

namespace {

void SendMci(const char* verb, const std::wstring& path, MciSender send) {
  if (path.find(L'"') != std::wstring::npos || !Found(path)) return;
  std::string command = std::string(verb) + " \"" + ToAnsi(path) + "\"";
  send(command.c_str(), nullptr, 0, nullptr);
}

}  // namespace

void WavePlay(const std::wstring& path, WaveSender send) {
  if (Found(path)) send(ToAnsi(path).c_str(), SND_ASYNC | SND_NODEFAULT);
}

void MciPlay(const std::wstring& path, MciSender send) { SendMci("play", path, send); }

void MciStop(const std::wstring& path, MciSender send) { SendMci("stop", path, send); }
