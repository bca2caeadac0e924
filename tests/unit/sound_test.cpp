#include <gtest/gtest.h>
#include <windows.h>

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

// A wave file of the given length: 8,000 samples a second of 8-bit mono.
std::string WaveBytes(int seconds) {
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  uint32_t samples = 8000u * static_cast<uint32_t>(seconds);
  std::string data(samples, '\0');
  for (uint32_t i = 0; i < samples; ++i) data[i] = static_cast<char>(i % 20 < 10 ? 0xa0 : 0x60);
  return "RIFF" + u32(36 + samples) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(8000) + u16(1) +
         u16(8) + "data" + u32(samples) + data;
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

TEST(Sound, WavePlayReturnsBeforeATwoSecondSoundEnds) {
  TempFolder dir;
  std::wstring wave = dir.Write(L"two seconds.wav", WaveBytes(2));
  DWORD t0 = GetTickCount();
  WavePlay(wave);
  EXPECT_LT(GetTickCount() - t0, 1000u);
  sndPlaySoundA(nullptr, 0);
}

// Wine's own MCI may have no sound device to play on; the commands still
// return without hanging.
TEST(Sound, TheRealMciCommandsReturn) {
  TempFolder dir;
  std::wstring wave = dir.Write(L"two seconds.wav", WaveBytes(2));
  DWORD t0 = GetTickCount();
  MciPlay(wave);
  MciStop(wave);
  EXPECT_LT(GetTickCount() - t0, 5000u);
  mciSendStringA("close all", nullptr, 0, nullptr);
}

}  // namespace
