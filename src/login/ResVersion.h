// The client's "res.dat": its first blank-separated word is the version text
// of the account request and the hand-over, its number the game login's answer.
#pragma once

#include "platform/core/Types.h"

enum { RES_VERSION_SIZE = 16 };

// The first word, at most 15 characters (a longer word is cut), "ERROR" when
// the file is missing or holds no word.
void ReadResVersionWord(char* pszWord, int nSize);
// The file read as one decimal number; 0 when it is missing or unreadable.
DWORD ReadResVersionNumber();
