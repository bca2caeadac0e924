#pragma once
// Texts fixed in the program.

// The group's home page, shown in brackets when the program comes and goes.
constexpr wchar_t GroupWebAddress[] = L"www.quorline.example";

// The greetz box: friends by their handles, signed by the author.
constexpr wchar_t GreetingsText[] =
    L"greetz to vexx, s0lace, dyne, krypt and lumen - stay idle, stay 3l33t. -m0rvik";

// Where every mail of the mail-me window goes: the author.
constexpr wchar_t MailMeRecipient[] = L"m0rvik@quorline.example";
