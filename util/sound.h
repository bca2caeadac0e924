#pragma once
// Sounds: a wave file played in the background, and a media file played or
// stopped through the multimedia command strings. Each acts only when the
// path is found (util/found.h) and reports nothing.
#include <windows.h>
#include <mmsystem.h>

#include <optional>
#include <string>

// The platform's calls, replaceable so that a test can see what they get.
using WaveSender = BOOL(WINAPI*)(LPCSTR path, UINT flags);
using MciSender = MCIERROR(WINAPI*)(LPCSTR command, LPSTR answer, UINT answerLength, HWND callback);

// Starts the sound and returns at once; a file that cannot be played gives no
// default sound in its place.
void WavePlay(const std::wstring& path, WaveSender send = sndPlaySoundA);

// Send play "path" and stop "path": the path as given, wildcards included,
// in quotation marks so that blanks stay in it and it cannot add words of its
// own to the command. A path holding a quotation mark sends nothing.
// The command text, Windows-1252 bytes: verb, a blank, the quoted path; none
// for a path that holds a quotation mark.
std::optional<std::string> MciCommand(const char* verb, const std::wstring& path);
void MciPlay(const std::wstring& path, MciSender send = mciSendStringA);
void MciStop(const std::wstring& path, MciSender send = mciSendStringA);
