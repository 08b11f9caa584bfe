// The small growable string of the value tree. Its buffer only grows, to
// exactly the length asked for plus the terminator.
#pragma once

#include <cstdarg>

#include "platform/core/Types.h"

class CMyString {
public:
    CMyString(const char* pszText = nullptr);
    CMyString(const CMyString& other);
    ~CMyString();
    CMyString& operator=(const CMyString& other);

    // min(nCount, nSourceLength - nStart) bytes from nStart; nothing when the
    // start is beyond the source; a null source empties the string.
    void Assign(const char* pSource, unsigned nStart, unsigned nCount, unsigned nSourceLength);
    void Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

    // The bytes from nStart up to (not including) nEnd, cut at the length.
    CMyString Mid(unsigned nStart, unsigned nEnd) const;
    // Every occurrence of the character replaced by the text (GBK characters
    // stay whole); empty for character 0 or a null text.
    CMyString ReplaceChar(char cChar, const char* pszText) const;

    const char* c_str() const { return m_pBuf ? m_pBuf : ""; }
    unsigned GetLength() const { return m_nLength; }
    unsigned GetCapacity() const { return m_nCapacity; }

    // Byte order (unsigned) over the shorter length; a prefix comes first.
    bool operator<(const CMyString& other) const;
    bool operator==(const CMyString& other) const;

private:
    void Reserve(unsigned nSize);

    char* m_pBuf;
    unsigned m_nLength;
    unsigned m_nCapacity;
};

// Upper bound of the formatted length.
int GetFormatLength(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
