// RC5 with 32-bit words, 12 rounds and a 16-byte key (RC5-32/12/16), words
// little-endian. The key table is the caller's: 30 words, the mixed key in
// words 0 to 3 and the 26 round words S[0] to S[25] in words 4 to 29.
#pragma once

#include <cstddef>

#include "platform/core/Types.h"

enum { RC5_KEY_SIZE = 16, RC5_BLOCK_SIZE = 8, RC5_TABLE_WORDS = 30 };

// Expands the 16-byte key into the table. The key is read whole before the
// table is written, so it may lie in the table's first four words.
void Rc5KeySchedule(DWORD* pTable, const void* pKey);

// One 8-byte block in place under a table from Rc5KeySchedule.
void Rc5EncryptBlock(const DWORD* pTable, BYTE* pBlock);
void Rc5DecryptBlock(const DWORD* pTable, BYTE* pBlock);

// ECB over the whole blocks of nLen bytes, in place; a tail shorter than a
// block is left as it is.
void Rc5EncryptEcb(const DWORD* pTable, BYTE* pData, size_t nLen);
void Rc5DecryptEcb(const DWORD* pTable, BYTE* pData, size_t nLen);
