#pragma once
// Ids of the program's resources other than commands.

#define IDR_QUORLINE_MENU 1
#define IDB_QUORLINE_PICTURE 10
#define IDB_MAILME_PICTURE 11
