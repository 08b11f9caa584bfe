#include "login/PasswordBlock.h"

#include <algorithm>
#include <cstring>

#include "views/Rc5.h"

namespace {

void WipePasswordTable(DWORD* pTable) {
    volatile DWORD* p = pTable;
    for (int i = 0; i < RC5_TABLE_WORDS; ++i) p[i] = 0;
}

}  // namespace

void BuildPasswordBlock(const char* pszPassword, int nLen, const BYTE* pKey, BOOL bBound, BYTE* pBlock) {
    std::memset(pBlock, 0, PASSWORD_BLOCK_SIZE);
    const int nRoom = bBound ? PASSWORD_BOUND_PART : PASSWORD_BLOCK_SIZE;
    if (pszPassword && nLen > 0) std::memcpy(pBlock, pszPassword, static_cast<size_t>(std::min(nLen, nRoom)));
    DWORD table[RC5_TABLE_WORDS];
    Rc5KeySchedule(table, pKey);
    Rc5EncryptEcb(table, pBlock, static_cast<size_t>(nRoom));
    WipePasswordTable(table);
}

void OpenPasswordBlock(BYTE* pBlock, const BYTE* pKey, BOOL bBound) {
    DWORD table[RC5_TABLE_WORDS];
    Rc5KeySchedule(table, pKey);
    Rc5DecryptEcb(table, pBlock, bBound ? PASSWORD_BOUND_PART : PASSWORD_BLOCK_SIZE);
    WipePasswordTable(table);
}
