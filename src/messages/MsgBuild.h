// Helpers of the message builders: little-endian fields in a packet buffer
// and the size word written last.
#pragma once

#include <cstring>

#include "platform/core/Types.h"

namespace msgbuild {

inline void PutWord(char* p, WORD w) {
    p[0] = static_cast<char>(w & 0xff);
    p[1] = static_cast<char>(w >> 8);
}

inline void PutDword(char* p, DWORD d) {
    PutWord(p, static_cast<WORD>(d & 0xffff));
    PutWord(p + 2, static_cast<WORD>(d >> 16));
}

// Size and type into the header.
inline void PutHeader(char* pBuf, unsigned nSize, WORD usType) {
    PutWord(pBuf, static_cast<WORD>(nSize));
    PutWord(pBuf + 2, usType);
}

}  // namespace msgbuild
