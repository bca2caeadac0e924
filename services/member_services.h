#pragma once
// The client's member services, each driven through its windows as a fixed
// script of menu picks, clicks, typed text and waits. The waits for a window
// to come have no time-out: a routine whose window never comes does not
// return. Each routine takes only the windows its own pick, keyword or click
// brought: one of the same kind open before is the user's, or another
// call's, and is neither read, clicked, pressed nor closed.
#include <string>

// The profile text of the member named, through the client's profile search;
// "< No Profile >" when the client answers with its message box instead.
// name comes back through the code-page copy.
std::wstring GetMemberProfile(std::wstring& name);

// Opens the parental controls, clicks their first button once a second until
// the client shows its modal answer, and tells whether that answer reads
// exactly "Set Parental Controls" (line breaks aside, letter case counting).
// False when the parental controls go before an answer comes.
bool CanSetParentalControls();

// Opens "Mail Preferences" from the preferences, clears its first and sixth
// boxes, sets the second, confirms, and closes the preferences. Nothing is
// set when the preferences go before "Mail Preferences" comes, or "Mail
// Preferences" goes before its boxes are all there.
void MailPrefsSetup();
