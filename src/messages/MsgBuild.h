// Helpers of the message builders: little-endian fields in a packet buffer,
// the string pack and the size word written last.
#pragma once

#include <cstring>

#include "base/BaseFunc.h"
#include "base/StringPack.h"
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

// A padded copy: at most nWidth bytes of the text (never read past its end),
// zeros after it; a text that fills the field leaves no terminator.
inline void PutPadded(char* pField, size_t nWidth, const char* szText) {
    std::memset(pField, 0, nWidth);
    if (szText) std::memcpy(pField, szText, strnlen(szText, nWidth));
}

// A bounded copy: at most nWidth - 1 bytes, never half a GBK character, always
// terminated, zeros after it.
inline void PutBounded(char* pField, size_t nWidth, const char* szText) {
    std::memset(pField, 0, nWidth);
    if (szText && nWidth > 0) SafeStrCopy(pField, static_cast<int>(nWidth), szText);
}

// Size and type into the header.
inline void PutHeader(char* pBuf, unsigned nSize, WORD usType) {
    PutWord(pBuf, static_cast<WORD>(nSize));
    PutWord(pBuf + 2, usType);
}

// The string pack at nPackOffset of the packet buffer (nBufSize bytes) with the
// text, none for a null text, then the header. FALSE when the text does not fit.
inline BOOL PutTextPack(char* pBuf, unsigned nBufSize, unsigned nPackOffset, const char* szText, WORD usType) {
    CStringPack pack;
    pack.SetBuffer(pBuf + nPackOffset, nBufSize - nPackOffset);
    if (szText && !pack.AddString(szText)) return FALSE;
    PutHeader(pBuf, nPackOffset + pack.GetSize(), usType);
    return TRUE;
}

}  // namespace msgbuild
