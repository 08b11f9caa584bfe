// Copies of whole packets (at most a few kilobytes, most of them a few dozen
// bytes). The compiler expands a copy of a bounded but unknown size into a
// string instruction whose start-up costs more than a small packet's copy,
// so packets are copied 16 bytes a step, the last step overlapping the one
// before it.
#pragma once

#include <cstddef>
#include <cstring>

inline void CopyPacketBytes(char* pDst, const char* pSrc, size_t nLen) {
    if (nLen >= 16) {
        size_t i = 0;
        for (; i + 16 <= nLen; i += 16) std::memcpy(pDst + i, pSrc + i, 16);
        if (i < nLen) std::memcpy(pDst + nLen - 16, pSrc + nLen - 16, 16);
    } else if (nLen >= 8) {
        std::memcpy(pDst, pSrc, 8);
        std::memcpy(pDst + nLen - 8, pSrc + nLen - 8, 8);
    } else if (nLen >= 4) {
        std::memcpy(pDst, pSrc, 4);
        std::memcpy(pDst + nLen - 4, pSrc + nLen - 4, 4);
    } else {
        for (size_t i = 0; i < nLen; ++i) pDst[i] = pSrc[i];
    }
}
