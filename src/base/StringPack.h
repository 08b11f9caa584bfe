// Strings behind the fixed part of a message: a count byte, then for each
// string a length byte and its bytes (no terminator). The pack is a view on
// the message's own buffer and owns no memory.
#pragma once

#include "platform/core/Types.h"

class CStringPack {
public:
    CStringPack();
    virtual ~CStringPack() = default;

    // Attaches the pack to nSize bytes and empties it (the bytes are zeroed).
    void SetBuffer(char* pBuf, unsigned nSize);
    // Appends one string (null adds an empty one). FALSE, with the pack
    // unchanged, without a buffer, for more than 255 bytes, without room, or
    // when the pack already holds 255 strings.
    BOOL AddString(const char* pszString);
    // String nIndex with a terminator; pszBuf is emptied first. FALSE when the
    // string is not there (or lies past the attached bytes) or does not fit.
    BOOL GetString(unsigned nIndex, char* pszBuf, unsigned nBufSize) const;
    unsigned GetStrAmount() const;
    // Bytes the pack occupies, at least 1 and never more than the attached size.
    unsigned GetSize() const;

private:
    BYTE* m_pBuf;
    unsigned m_nBufSize;
};
