#pragma once
// Flipping text art: mirrored left to right, or turned upside down. Art is
// split into lines at CR alone (a LF is dropped) and joined with CR LF.
#include <string>

// Every first replaced by second and every second by first, in one pass from
// the left that goes on right behind each exchange; case counts. Stores the
// result into text unless neither occurs, and returns it. An empty first or
// second exchanges nothing.
std::wstring SwapText(std::wstring& text, const std::wstring& first, const std::wstring& second);

// Every line reversed by itself (not padded to a common width), then each
// bracket, slash and angle quote swapped for its mirror image. The caller's
// text stays as it was.
std::wstring ArtFlipHorizontal(const std::wstring& text);

// The lines in reverse order, then the high marks swapped for low ones and
// the slashes for each other. Stores the result into text. Yields to pending
// events once per line pass.
std::wstring ArtFlipVertical(std::wstring& text);
