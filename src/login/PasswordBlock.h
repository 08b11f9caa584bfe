// The 128-byte password block of the account requests: the password bytes
// padded with zeros, enciphered with RC5-32/12/16 in ECB mode under the key
// table of the account server's seed message.
#pragma once

#include "platform/core/Types.h"

enum { PASSWORD_BLOCK_SIZE = 128, PASSWORD_BOUND_PART = 32 };

// All 16 blocks; bBound: only the first 32 bytes (4 blocks) are kept and
// enciphered, the other 96 are zero. The key is the 16-byte table.
void BuildPasswordBlock(const char* pszPassword, int nLen, const BYTE* pKey, BOOL bBound, BYTE* pBlock);
// The password bytes back (the test server's side); the block is deciphered in place.
void OpenPasswordBlock(BYTE* pBlock, const BYTE* pKey, BOOL bBound);
