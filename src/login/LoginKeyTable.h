// The 16-byte key of the account request's password block, rebuilt by every
// login key seed message (1059) of the account server.
#pragma once

#include "platform/core/Types.h"

enum { LOGIN_KEY_TABLE_SIZE = 16 };

extern BYTE g_bufLoginKeyTable[LOGIN_KEY_TABLE_SIZE];

// Seeds the process generator with the seed and keeps the low 8 bits of the
// next 16 rand() values, in order.
void BuildLoginKeyTable(DWORD dwSeed);
// Wipes the table (after the account request has used it).
void ClearLoginKeyTable();
