#include "login/LoginKeyTable.h"

#include <cstring>

#include "platform/core/Rand.h"

BYTE g_bufLoginKeyTable[LOGIN_KEY_TABLE_SIZE] = {};

void BuildLoginKeyTable(DWORD dwSeed) {
    // The generator's sequence after the server's seed, drawn apart from the
    // game's generator: the secret seed never shapes what the game draws.
    platform::CClassicSequence sequence(dwSeed);
    for (BYTE& b : g_bufLoginKeyTable) b = static_cast<BYTE>(sequence.Next() & 0xff);
}

void ClearLoginKeyTable() { std::memset(g_bufLoginKeyTable, 0, sizeof g_bufLoginKeyTable); }
