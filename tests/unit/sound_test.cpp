#include <gtest/gtest.h>
#include <windows.h>
#include <vfw.h>

#include <string>
#include <vector>

#include "tests/support/existence_cases.h"
#include "util/sound.h"

namespace {

// What reached the platform's calls, with their other arguments.
std::vector<std::string> g_sent;

MCIERROR WINAPI RecordMci(LPCSTR command, LPSTR answer, UINT answerLength, HWND callback) {
  g_sent.push_back(std::string(command) + (answer || answerLength || callback ? " <with answer or callback>" : ""));
  return 0;
}

BOOL WINAPI RecordWave(LPCSTR path, UINT flags) {
  g_sent.push_back(std::string(path) + " flags " + std::to_string(flags));
  return TRUE;
}

std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string U16(uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); }

// A chunk of a RIFF file: its code, its size, its data, padded to an even length.
std::string Chunk(const char* code, const std::string& data) {
  return code + U32(static_cast<uint32_t>(data.size())) + data + (data.size() % 2 ? std::string(1, '\0') : "");
}
std::string List(const char* type, const std::string& data) { return Chunk("LIST", type + data); }

// A video clip of the given length without sound: ten uncompressed frames a
// second of 8 by 8 pixels.
std::string ClipBytes(int seconds) {
  const uint32_t side = 8, frameSize = side * side * 3, rate = 10, frames = rate * static_cast<uint32_t>(seconds);
  std::string mainHeader = U32(1000000 / rate) + U32(frameSize * rate) + U32(0) + U32(AVIF_HASINDEX) + U32(frames) +
                           U32(0) + U32(1) + U32(frameSize) + U32(side) + U32(side) + std::string(16, '\0');
  std::string streamHeader = std::string("vidsDIB ") + U32(0) + U16(0) + U16(0) + U32(0) + U32(1) + U32(rate) + U32(0) +
                             U32(frames) + U32(frameSize) + U32(0xffffffff) + U32(0) + U16(0) + U16(0) + U16(side) +
                             U16(side);
  std::string format =
      U32(40) + U32(side) + U32(side) + U16(1) + U16(24) + U32(BI_RGB) + U32(frameSize) + std::string(16, '\0');
  std::string movie, index;
  for (uint32_t i = 0; i < frames; ++i) {
    index += "00db" + U32(AVIIF_KEYFRAME) + U32(4 + static_cast<uint32_t>(movie.size())) + U32(frameSize);
    movie += Chunk("00db", std::string(frameSize, static_cast<char>(i * 10)));
  }
  return Chunk("RIFF", "AVI " +
                           List("hdrl", Chunk("avih", mainHeader) +
                                            List("strl", Chunk("strh", streamHeader) + Chunk("strf", format))) +
                           List("movi", movie) + Chunk("idx1", index));
}

std::string Ansi(const std::wstring& path) { return ToAnsi(path); }

TEST(Sound, EachRoutinePlaysOnlyAFoundPath) {
  TempFolder dir;
  for (const auto& c : ExistenceCases(dir)) {
    SCOPED_TRACE(c.name);
    g_sent.clear();
    WavePlay(c.path, RecordWave);
    MciPlay(c.path, RecordMci);
    MciStop(c.path, RecordMci);
    std::vector<std::string> want;
    if (c.found)
      want = {Ansi(c.path) + " flags 3", "play \"" + Ansi(c.path) + "\"", "stop \"" + Ansi(c.path) + "\""};
    EXPECT_EQ(g_sent, want);
  }
}

// The path as given, in quotation marks, blanks, wildcards and Windows-1252
// bytes included; not the name of the file found.
TEST(Sound, MciCommandsQuoteThePathAsGiven) {
  TempFolder dir;
  dir.Write(L"with blank.mid", "x");
  dir.Write(L"caf\u00e9 \u00bd.mid", "x");
  const std::string folder = Ansi(dir.path());
  struct Case {
    std::wstring path;
    std::string play, stop;
  } cases[] = {
      {dir.Path(L"with blank.mid"), "play \"" + folder + "\\with blank.mid\"",
       "stop \"" + folder + "\\with blank.mid\""},
      {dir.Path(L"w?th*.mid"), "play \"" + folder + "\\w?th*.mid\"", "stop \"" + folder + "\\w?th*.mid\""},
      {dir.Path(L"caf\u00e9 \u00bd.mid"), "play \"" + folder + "\\caf\xe9 \xbd.mid\"",
       "stop \"" + folder + "\\caf\xe9 \xbd.mid\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.play);
    g_sent.clear();
    MciPlay(c.path, RecordMci);
    MciStop(c.path, RecordMci);
    EXPECT_EQ(g_sent, (std::vector<std::string>{c.play, c.stop}));
  }
}

TEST(Sound, APathWithAQuotationMarkMakesNoCommand) {
  // On Windows the search takes the mark as a wildcard, so such a path may be found.
  for (const wchar_t* path : {L"a\".mid", L"x\" to \"y", L"\""}) {
    EXPECT_FALSE(MciCommand("play", path).has_value());
    EXPECT_FALSE(MciCommand("stop", path).has_value());
  }
  EXPECT_EQ(MciCommand("play", L"a b.mid"), std::optional<std::string>("play \"a b.mid\""));
}

// The multimedia commands for real, on a device that plays here without a
// sound device: a video clip. The play returns while the clip runs, and the
// stop reaches the same clip. The clip lasts a minute, far longer than the
// slowest machine takes from the play to the reading of its mode: a play
// that waited for the end would find the clip stopped. (Wine cannot open a
// quoted name that holds a blank; Windows can.)
TEST(Sound, TheRealMciCommandsPlayAClipInTheBackgroundAndStopIt) {
  TempFolder dir;
  std::wstring clip = dir.Write(L"one_minute.avi", ClipBytes(60));
  const std::string status = "status \"" + Ansi(clip) + "\" mode";
  auto mode = [&] {
    char answer[64] = "";
    mciSendStringA(status.c_str(), answer, sizeof answer, nullptr);
    return std::string(answer);
  };
  MciPlay(clip);
  EXPECT_EQ(mode(), "playing");
  MciStop(clip);
  EXPECT_EQ(mode(), "stopped");
  mciSendStringA("close all", nullptr, 0, nullptr);
}

}  // namespace
