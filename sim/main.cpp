// The stand-in client as a program of its own, for the demo and for tests that
// drive it from another process: signs on, opens a chat room with the people
// the options give, the mail lists they fill and the windows they name, and
// prints what reaches it (chat lines, mails sent or kept back, instant
// messages, member windows closed, profile searches, message-box answers,
// keywords), one line per event,
// until its frame is closed.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "sim/standin.h"
#include "util/codepage.h"

namespace {

std::string Utf8(const std::string& ansi) {
  std::wstring wide = FromAnsi(ansi);
  int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

// UTF-8 on one line: a line break inside a field shows as \n.
std::string OneLine(const std::string& ansi) {
  std::string out;
  for (size_t i = 0; i < ansi.size(); ++i) {
    if (ansi[i] == '\r' && i + 1 < ansi.size() && ansi[i + 1] == '\n') continue;
    if (ansi[i] == '\r' || ansi[i] == '\n')
      out += "\\n";
    else
      out += ansi[i];
  }
  return Utf8(out);
}

void Print(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

struct Options {
  std::string screenName = "Quorline Fan";
  std::string room = "Lobby";
  bool openRoom = true;
  DWORD writeMailDelay = 0;
  DWORD buildPause = 0;
  DWORD teardownPause = 0;
  // The chat room's people list: the names given, or the user and two others.
  std::vector<std::string> people;
  bool peopleGiven = false;
  sim::PeopleListFaults faults;
  DWORD memberDelay = 0, toggleDelay = 0;
  bool memberChecked = false;
  DWORD memberCloseDelay = 0, memberCloseAfterClick = INFINITE;
  // Member windows open from the start, as the user opened them.
  std::vector<std::string> memberWindows;
  // Message boxes shown messageBoxDelay ms after the start.
  std::vector<std::string> lateMessageBoxes;
  DWORD messageBoxDelay = 0;
  // The mailbox's tab pages with their items (no pages: no mailbox), and the
  // items of "Incoming/Saved Mail" (none: the window stays closed).
  std::vector<std::vector<std::string>> mailboxPages;
  std::vector<std::string> savedMail;
  // Instant messages: how late the client is and what it says, and the
  // user's own windows and boxes already open at the start.
  DWORD imDelay = 0, imAnswerDelay = 0, imQuestionDelay = 0;
  bool imAnswerBox = false, imAvailabilityWithdrawn = false;
  std::string imQuestion, imAvailabilityText;
  std::vector<std::string> imOnline, imWindows;
  // Mail: the screen names that exist (every one unless given), how late the
  // client shows its "Error" window and asks, and how many clicks on a
  // compose window's send icon it lets pass unanswered.
  std::vector<std::string> knownNames;
  bool namesGiven = false;
  DWORD mailErrorDelay = 0;
  int composeBusyClicks = 0;
  // Windows the user has open, opened last in the order given; each is
  // printed as "[opened] <handle>".
  std::vector<std::function<HWND(sim::StandIn&)>> windows;
  // The member services: profiles by screen name, how late each of their
  // windows comes, and their windows open from the start.
  std::vector<std::pair<std::string, std::string>> profiles;
  sim::StandIn::MemberServiceTimes memberTimes;
  std::vector<std::pair<sim::StandIn::ServiceWindow, std::string>> serviceWindows;
};

int Number(const char* text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc, hasTwo = i + 2 < argc;
    sim::StandIn::ServiceWindow window{};
    if (arg == "--screen-name" && hasValue)
      options.screenName = argv[++i];
    else if (arg == "--room" && hasValue)
      options.room = argv[++i], options.openRoom = true;
    else if (arg == "--no-room")
      options.openRoom = false;
    else if (arg == "--write-mail-delay" && hasValue)
      options.writeMailDelay = static_cast<DWORD>(std::strtoul(argv[++i], nullptr, 10));
    else if (arg == "--teardown-pause" && hasValue)
      options.teardownPause = static_cast<DWORD>(std::strtoul(argv[++i], nullptr, 10));
    else if (arg == "--build-pause" && hasValue)
      options.buildPause = static_cast<DWORD>(std::strtoul(argv[++i], nullptr, 10));
    else if (arg == "--person" && hasValue)
      options.people.push_back(argv[++i]), options.peopleGiven = true;
    else if (arg == "--crowd" && hasValue) {
      // A room of that many members, named "Member 0001" and on.
      for (int n = 1, count = Number(argv[++i]); n <= count; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Member %04d", n);
        options.people.push_back(name);
      }
      options.peopleGiven = true;
    } else if (arg == "--no-people-record" && hasValue)
      options.faults.noPeopleRecord.push_back(Number(argv[++i]));
    else if (arg == "--no-member-record" && hasValue)
      options.faults.noMemberRecord.push_back(Number(argv[++i]));
    else if (arg == "--leave-after-count" && hasValue)
      options.faults.leaveAfterCount = Number(argv[++i]);
    else if (arg == "--quit-at-entry" && hasValue)
      options.faults.quitAtEntry = Number(argv[++i]);
    else if (arg == "--count-gate" && hasValue)
      options.faults.countGate = argv[++i];
    else if (arg == "--member-delay" && hasValue)
      options.memberDelay = static_cast<DWORD>(Number(argv[++i]));
    else if (arg == "--toggle-delay" && hasValue)
      options.toggleDelay = static_cast<DWORD>(Number(argv[++i]));
    else if (arg == "--member-checked")
      options.memberChecked = true;
    else if (arg == "--member-close-delay" && hasValue)
      options.memberCloseDelay = static_cast<DWORD>(Number(argv[++i]));
    else if (arg == "--member-close-after-click" && hasValue)
      options.memberCloseAfterClick = static_cast<DWORD>(Number(argv[++i]));
    else if (arg == "--member-window" && hasValue)
      options.memberWindows.push_back(argv[++i]);
    else if (arg == "--late-message-box" && hasValue)
      options.lateMessageBoxes.push_back(argv[++i]);
    else if (arg == "--message-box-delay" && hasValue)
      options.messageBoxDelay = static_cast<DWORD>(Number(argv[++i]));
    else if (arg == "--mailbox-page")
      options.mailboxPages.emplace_back();
    else if (arg == "--mail" && hasValue) {
      if (options.mailboxPages.empty()) options.mailboxPages.emplace_back();
      options.mailboxPages.back().push_back(argv[++i]);
    } else if (arg == "--saved-mail" && hasValue)
      options.savedMail.push_back(argv[++i]);
    else if (arg == "--im-delay" && hasValue)
      options.imDelay = static_cast<DWORD>(Number(argv[++i]));
    else if (arg == "--im-answer-delay" && hasValue)
      options.imAnswerDelay = static_cast<DWORD>(Number(argv[++i]));
    else if (arg == "--im-answer-box")
      options.imAnswerBox = true;
    else if (arg == "--im-question" && hasValue)
      options.imQuestion = argv[++i];
    else if (arg == "--im-question-delay" && hasValue)
      options.imQuestionDelay = static_cast<DWORD>(Number(argv[++i]));
    else if (arg == "--im-online" && hasValue)
      options.imOnline.push_back(argv[++i]);
    else if (arg == "--im-availability-text" && hasValue)
      options.imAvailabilityText = argv[++i];
    else if (arg == "--im-availability-withdrawn")
      options.imAvailabilityWithdrawn = true;
    else if (arg == "--im-window" && hasValue)
      options.imWindows.push_back(argv[++i]);
    else if (arg == "--known-name" && hasValue)
      options.knownNames.push_back(argv[++i]), options.namesGiven = true;
    else if (arg == "--mail-error-delay" && hasValue)
      options.mailErrorDelay = static_cast<DWORD>(std::strtoul(argv[++i], nullptr, 10));
    else if (arg == "--compose-busy-clicks" && hasValue)
      options.composeBusyClicks = Number(argv[++i]);
    else if (arg == "--write-mail")
      options.windows.push_back([](sim::StandIn& client) { return client.OpenWriteMail(); });
    else if (arg == "--open-mail" && hasValue)
      options.windows.push_back([subject = std::string(argv[++i])](sim::StandIn& client) {
        return client.OpenMail(subject, "The original text.");
      });
    else if (arg == "--error-window" && hasValue)
      options.windows.push_back(
          [text = std::string(argv[++i])](sim::StandIn& client) { return client.OpenErrorWindow(text); });
    else if ((arg == "--message-box" || arg == "--question-box") && hasValue)
      options.windows.push_back([text = std::string(argv[++i]), yesNo = arg == "--question-box"](sim::StandIn& client) {
        return client.ShowMessageBox(text, yesNo);
      });
    else if (arg == "--profile" && hasTwo)
      options.profiles.emplace_back(argv[i + 1], argv[i + 2]), i += 2;
    else if (arg == "--member-time" && hasTwo &&
             sim::StandIn::SetMemberServiceTime(options.memberTimes, argv[i + 1],
                                                static_cast<DWORD>(Number(argv[i + 2]))))
      i += 2;
    else if (arg == "--service-window" && hasTwo && sim::StandIn::ServiceWindowNamed(argv[i + 1], window))
      options.serviceWindows.emplace_back(window, argv[i + 2]), i += 2;
    else
      std::fprintf(stderr, "standin: unknown argument %s\n", arg.c_str());
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = Parse(argc, argv);
  sim::StandIn client;
  client.SetWriteMailDelay(options.writeMailDelay);
  client.SetBuildPause(options.buildPause);
  client.SetTeardownPause(options.teardownPause);
  client.SetMemberWindow(options.memberDelay, options.memberChecked, options.toggleDelay);
  client.SetMemberWindowCloses(options.memberCloseDelay, options.memberCloseAfterClick);
  client.SetPeopleListFaults(options.faults);
  client.SetIMDelay(options.imDelay);
  client.SetIMAnswerDelay(options.imAnswerDelay);
  client.SetIMAnswer(options.imAnswerBox ? sim::IMAnswer::MessageBox : sim::IMAnswer::Close);
  client.SetIMQuestion(options.imQuestion, options.imQuestionDelay);
  client.SetIMOnline(options.imOnline);
  client.SetIMAvailabilityText(options.imAvailabilityText);
  client.SetIMAvailabilityWithdrawn(options.imAvailabilityWithdrawn);
  HWND frame = client.OpenFrame();
  client.SignOn(options.screenName);
  if (options.openRoom) {
    sim::RoomOptions room;
    room.caption = options.room;
    room.people = options.peopleGiven ? options.people : std::vector<std::string>{options.screenName, "Ann Example", "Bob Example"};
    client.OpenChatRoom(room);
  }
  if (!options.mailboxPages.empty()) client.OpenMailbox(options.mailboxPages);
  if (!options.savedMail.empty()) client.OpenSavedMail(options.savedMail);
  for (const std::string& name : options.memberWindows) client.OpenMemberWindow(name);
  for (const std::string& to : options.imWindows) client.OpenInstantMessage(to);
  for (const auto& [name, profile] : options.profiles) client.SetMemberProfile(name, profile);
  for (const auto& [window, text] : options.serviceWindows) client.OpenServiceWindow(window, text);
  client.SetMemberServiceTimes(options.memberTimes);
  if (options.namesGiven) client.SetKnownScreenNames(options.knownNames);
  client.SetMailErrorDelay(options.mailErrorDelay);
  client.SetComposeBusyClicks(options.composeBusyClicks);
  for (const auto& open : options.windows)
    Print("[opened] " + std::to_string(reinterpret_cast<uintptr_t>(open(client))));
  for (const std::string& text : options.lateMessageBoxes) client.ShowMessageBoxLater(text, options.messageBoxDelay);
  Print("[ready]");

  size_t chats = 0, mails = 0, refused = 0, ims = 0, members = 0, searches = 0, answers = 0, keywords = 0;
  auto mailLine = [](const char* kind, const sim::Mail& mail) {
    return std::string(kind) + " to=" + OneLine(mail.to) + " subject=" + OneLine(mail.subject) +
           " body=" + OneLine(mail.body);
  };
  // The records only grow; each look prints what is new since the last.
  auto printNew = [&] {
    auto chatLines = client.ChatLines();
    for (; chats < chatLines.size(); ++chats)
      Print("[chat] " + OneLine(chatLines[chats].speaker) + ": " + OneLine(chatLines[chats].text));
    auto sent = client.Mails();
    for (; mails < sent.size(); ++mails) Print(mailLine("[mail]", sent[mails]));
    auto keptBack = client.RefusedMails();
    for (; refused < keptBack.size(); ++refused) Print(mailLine("[refused]", keptBack[refused]));
    auto messages = client.InstantMessages();
    for (; ims < messages.size(); ++ims)
      Print("[im] to=" + OneLine(messages[ims].to) + ": " + OneLine(messages[ims].text));
    auto visits = client.MemberVisits();
    for (; members < visits.size(); ++members)
      Print("[member] " + OneLine(visits[members].name) + " checked=" + (visits[members].checked ? "1" : "0"));
    auto profileSearches = client.ProfileSearches();
    for (; searches < profileSearches.size(); ++searches)
      Print("[profile-search] " + OneLine(profileSearches[searches]));
    auto pressed = client.MessageBoxAnswers();
    for (; answers < pressed.size(); ++answers) Print("[answer] " + OneLine(pressed[answers]));
    auto typed = client.Keywords();
    for (; keywords < typed.size(); ++keywords) Print("[keyword] " + OneLine(typed[keywords]));
  };
  while (IsWindow(frame)) {
    printNew();
    Sleep(20);
  }
  printNew();
  return 0;
}
