#include "login/LoginKeyTable.h"

#include <cstring>

#include "platform/core/Rand.h"

BYTE g_bufLoginKeyTable[LOGIN_KEY_TABLE_SIZE] = {};

void BuildLoginKeyTable(DWORD dwSeed) {
    srand(dwSeed);
    for (BYTE& b : g_bufLoginKeyTable) b = static_cast<BYTE>(rand() & 0xff);
}

void ClearLoginKeyTable() { std::memset(g_bufLoginKeyTable, 0, sizeof g_bufLoginKeyTable); }
