/*
 * Sends sound commands through caller-replaceable senders, only after Found locates a plain file
 * for the path. MciPlay and MciStop share SendMci, which builds the quoted command first and
 * searches only when there is one.
 */
#include "util/sound.h"

#include "util/codepage.h"
#include "util/found.h"

std::optional<std::string> MciCommand(const char* verb, const std::wstring& path) {
  // The path could not be told from the rest of the command.
  if (path.find(L'"') != std::wstring::npos) return std::nullopt;
  // For "play" and C:\a b.wav this gives play "C:\a b.wav".
  return std::string(verb) + " \"" + ToAnsi(path) + "\"";
}

namespace {

void SendMci(const char* verb, const std::wstring& path, MciSender send) {
  std::optional<std::string> command = MciCommand(verb, path);
  if (command && Found(path)) send(command->c_str(), nullptr, 0, nullptr);
}

}  // namespace

void WavePlay(const std::wstring& path, WaveSender send) {
  if (Found(path)) send(ToAnsi(path).c_str(), SND_ASYNC | SND_NODEFAULT);
}

void MciPlay(const std::wstring& path, MciSender send) { SendMci("play", path, send); }

void MciStop(const std::wstring& path, MciSender send) { SendMci("stop", path, send); }
