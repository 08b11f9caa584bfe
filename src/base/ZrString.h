// The reference-counted string of the base library. Copies share one block
// until one of them is written (copy on write); counts change atomically, so
// strings sharing a block may live on different threads. Lengths and
// positions count bytes; searching and comparing step over GBK characters.
#pragma once

#include <cstdarg>
#include <string>

#include "platform/core/Types.h"

// The block behind the characters: header, text, terminator.
struct CZrStringData {
    LONG nRefs;  // sharers; -1 marks the shared empty block
    int nDataLength;
    int nAllocLength;

    char* data() { return reinterpret_cast<char*>(this + 1); }
};

// True for every block but the shared empty one ({-1, 0, 0}).
bool NoninitData(const CZrStringData* pData);

class CZrString {
public:
    CZrString();
    CZrString(const CZrString& stringSrc);
    CZrString(const char* lpsz);
    CZrString(const std::string& str);
    ~CZrString();

    CZrString& operator=(const CZrString& stringSrc);
    CZrString& operator=(const char* lpsz);
    CZrString& operator=(const std::string& str);

    operator const char*() const { return m_pchData; }
    int GetLength() const { return GetData()->nDataLength; }
    BOOL IsEmpty() const { return GetData()->nDataLength == 0; }
    int GetAllocLength() const { return GetData()->nAllocLength; }

    // Direct writing: room for at least nMinBufLength bytes, private to this string.
    char* GetBuffer(int nMinBufLength);
    // Ends direct writing; -1 takes the length of the zero-terminated text.
    void ReleaseBuffer(int nNewLength = -1);

    int Find(const char* lpszSub) const;
    int FindFrom(const char* lpszSub, int nStart) const;
    // Multi-byte comparison; 1 for a null pointer.
    int Compare(const char* lpsz) const;

    void Format(const char* lpszFormat, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* lpszFormat, va_list argList);
    // Replaces every occurrence; returns their number.
    int Replace(const char* lpszOld, const char* lpszNew);

    CZrStringData* GetData() const;

    static BOOL IsValidString(const char* lpsz);
    static int SafeStrlen(const char* lpsz);

protected:
    char* m_pchData;

    void Init();
    void AllocBuffer(int nLen);
    static void FreeData(CZrStringData* pData);
    void Release();
    static void ReleaseData(CZrStringData* pData);
    void CopyBeforeWrite();
    void AllocBeforeWrite(int nLen);
    void AssignCopy(int nSrcLen, const char* lpszSrcData);
};

// The string that points at the shared empty block.
const CZrString& GetEmptyZrString();

BOOL ZrStringEqual(const CZrString& s1, const CZrString& s2);
BOOL ZrStringEqual(const char* s1, const CZrString& s2);
