/*
 * Keeps text in heap blocks whose header holds the sharer count, the length and the room, while an
 * object holds just a pointer to the characters. Copying a string adds a count to its block; a
 * writer first gets a block of its own through CopyBeforeWrite, AllocBeforeWrite or GetBuffer.
 * Empty strings point at one static block that is neither counted nor freed, which is why
 * NoninitData is asked before a header is changed. Direct writing runs from GetBuffer to
 * ReleaseBuffer, which sets the length again, and FormatV takes that same path.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "ViZeroDiva\\ZrString"
#include "base/ZrString.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "base/Assert.h"
#include "base/DebugLog.h"
#include "base/FormatMeasure.h"
#include "platform/core/Gbk.h"
#include "platform/core/Threads.h"

namespace {

// The text must follow the header directly, because GetData steps back one header from the
// characters, for this block as for those on the heap.
struct EmptyBlock {
    CZrStringData header;
    char text[4];
};

// Written only with the values it already holds.
EmptyBlock g_emptyBlock = {{-1, 0, 0}, {0, 0, 0, 0}};

char* EmptyText() { return g_emptyBlock.text; }

// The acquire load means that a thread seeing the count drop to 1 also sees what the other sharers
// did before letting go.
LONG RefsOf(const CZrStringData* pData) { return __atomic_load_n(&pData->nRefs, __ATOMIC_ACQUIRE); }

// A lead byte right before the terminator counts as a single byte, so a step of two never jumps
// over the end.
bool IsLeadAt(const char* p) { return IsDBCSLeadByte(static_cast<BYTE>(*p)) && p[1] != '\0'; }

// Multi-byte substring search that matches only at character starts.
const char* MbsStr(const char* text, const char* sub) {
    size_t subLen = std::strlen(sub);
    if (subLen == 0) return text;
    // The second byte of a GBK character can equal an ASCII character. With the bytes 0x81 0x5C, a
    // search for a backslash (0x5C) tests at 0x81, steps over both bytes and finds no false match.
    for (const char* p = text; *p; p += IsLeadAt(p) ? 2 : 1) {
        if (std::strncmp(p, sub, subLen) == 0) return p;
    }
    return nullptr;
}

// Character-by-character comparison by character code.
int MbsCmp(const char* a, const char* b) {
    // Gives the next character's code and moves on, but stays put at the terminator. The bytes
    // 0xB0 0xA1 become 0xB0A1, so two-byte characters order above single-byte ones.
    auto next = [](const unsigned char*& p) -> unsigned {
        unsigned c = *p;
        if (IsDBCSLeadByte(static_cast<BYTE>(c)) && p[1]) {
            c = (c << 8) | p[1];
            p += 2;
        } else if (c) {
            ++p;
        }
        return c;
    };
    const unsigned char* pa = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* pb = reinterpret_cast<const unsigned char*>(b);
    while (true) {
        unsigned ca = next(pa);
        unsigned cb = next(pb);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

}  // namespace

bool NoninitData(const CZrStringData* pData) {
    return !(pData->nRefs == -1 && pData->nDataLength == 0 && pData->nAllocLength == 0);
}

const CZrString& GetEmptyZrString() {
    static const CZrString s_empty;
    return s_empty;
}

CZrString::CZrString() { Init(); }

CZrString::CZrString(const CZrString& stringSrc) {
    ASSERT(stringSrc.GetData()->nRefs != 0);
    // A count of zero or more means a heap block, which is shared by adding one to its count.
    if (RefsOf(stringSrc.GetData()) >= 0) {
        ASSERT(NoninitData( stringSrc.GetData() ));
        m_pchData = stringSrc.m_pchData;
        InterlockedIncrement(&GetData()->nRefs);
    } else {
        // The empty block with its -1 comes this way. Init must run first, because the assignment
        // reads m_pchData; it then finds equal texts and changes nothing.
        Init();
        *this = stringSrc.m_pchData;
    }
}

CZrString::CZrString(const char* lpsz) {
    Init();
    int nLen = SafeStrlen(lpsz);
    if (nLen != 0) {
        AllocBuffer(nLen);
        std::memcpy(m_pchData, lpsz, static_cast<size_t>(nLen));
    }
}

CZrString::CZrString(const std::string& str) {
    Init();
    // A text too long for an int length leaves the string empty. Zero bytes inside str are copied
    // and counted.
    if (!str.empty() && str.size() <= static_cast<size_t>(INT_MAX - 1)) {
        AllocBuffer(static_cast<int>(str.size()));
        std::memcpy(m_pchData, str.data(), str.size());
    }
}

CZrString::~CZrString() { Release(); }

CZrStringData* CZrString::GetData() const {
    ASSERT(m_pchData != NULL);
    return reinterpret_cast<CZrStringData*>(m_pchData) - 1;
}

void CZrString::Init() { m_pchData = EmptyText(); }

// Overwrites m_pchData without letting the old block go, so callers release it before or keep its
// pointer for ReleaseData. The length is set to nLen at once, before any characters are there.
void CZrString::AllocBuffer(int nLen) {
    ASSERT(nLen >= 0);
    ASSERT(nLen <= INT_MAX-1);
    if (nLen <= 0) {
        Init();
        return;
    }
    auto* pData = static_cast<CZrStringData*>(::operator new(sizeof(CZrStringData) + static_cast<size_t>(nLen) + 1));
    pData->nRefs = 1;
    pData->nDataLength = nLen;
    pData->nAllocLength = nLen;
    pData->data()[nLen] = '\0';
    m_pchData = pData->data();
}

void CZrString::FreeData(CZrStringData* pData) { ::operator delete(pData); }

void CZrString::Release() {
    if (NoninitData(GetData())) {
        ASSERT(GetData()->nRefs != 0);
        // The decrement's own result decides who frees, so of two threads letting go at once just
        // one does it.
        if (InterlockedDecrement(&GetData()->nRefs) <= 0) FreeData(GetData());
        Init();
    }
}

// For a block this object no longer points at, after AllocBuffer has already replaced m_pchData.
void CZrString::ReleaseData(CZrStringData* pData) {
    if (NoninitData(pData)) {
        ASSERT(pData->nRefs != 0);
        if (InterlockedDecrement(&pData->nRefs) <= 0) FreeData(pData);
    }
}

void CZrString::CopyBeforeWrite() {
    if (RefsOf(GetData()) > 1) {
        // The new block is filled before the shared one is let go, so that a
        // sharer releasing it meanwhile cannot free it under the copy.
        CZrStringData* pData = GetData();
        AllocBuffer(pData->nDataLength);
        if (NoninitData(GetData())) {
            std::memcpy(m_pchData, pData->data(), static_cast<size_t>(pData->nDataLength) + 1);
        }
        ReleaseData(pData);
    }
    ASSERT(GetData()->nRefs <= 1);
}

// Makes room without keeping the text: when the block is shared or too small, the old content is
// gone afterwards. A private block that is large enough is used again.
void CZrString::AllocBeforeWrite(int nLen) {
    if (RefsOf(GetData()) > 1 || nLen > GetData()->nAllocLength) {
        Release();
        AllocBuffer(nLen);
    }
    ASSERT(GetData()->nRefs <= 1);
}

void CZrString::AssignCopy(int nSrcLen, const char* lpszSrcData) {
    if (nSrcLen < 0) nSrcLen = 0;
    // A text inside this string's own block stays alive while it is copied.
    std::string keep;
    if (nSrcLen > 0 && lpszSrcData >= m_pchData && lpszSrcData <= m_pchData + GetData()->nDataLength) {
        keep.assign(lpszSrcData, static_cast<size_t>(nSrcLen));
        lpszSrcData = keep.data();
    }
    AllocBeforeWrite(nSrcLen);
    // With length 0, a string that was shared or empty now stands on the empty block, which
    // already has the right length and terminator.
    if (!NoninitData(GetData())) return;
    if (nSrcLen > 0) std::memcpy(m_pchData, lpszSrcData, static_cast<size_t>(nSrcLen));
    GetData()->nDataLength = nSrcLen;
    m_pchData[nSrcLen] = '\0';
}

CZrString& CZrString::operator=(const CZrString& stringSrc) {
    if (m_pchData != stringSrc.m_pchData) {
        // A negative count cannot take another sharer, so the characters are copied. Otherwise the
        // old block is let go and the source's block is counted once more.
        if ((RefsOf(GetData()) < 0 && NoninitData(GetData())) || RefsOf(stringSrc.GetData()) < 0) {
            AssignCopy(stringSrc.GetData()->nDataLength, stringSrc.m_pchData);
        } else {
            Release();
            ASSERT(NoninitData( stringSrc.GetData() ));
            m_pchData = stringSrc.m_pchData;
            InterlockedIncrement(&GetData()->nRefs);
        }
    }
    return *this;
}

CZrString& CZrString::operator=(const char* lpsz) {
    ASSERT(lpsz == NULL || CZrString::IsValidString(lpsz));
    // An equal text leaves the block and its sharing as they are. Null compares as 1, so it goes
    // on to AssignCopy and empties the string.
    if (Compare(lpsz) == 0) return *this;
    AssignCopy(SafeStrlen(lpsz), lpsz);
    return *this;
}

CZrString& CZrString::operator=(const std::string& str) {
    // A text too long for an int length leaves the string unchanged, unlike the constructor, which
    // starts empty.
    if (str.size() <= static_cast<size_t>(INT_MAX - 1)) AssignCopy(static_cast<int>(str.size()), str.data());
    return *this;
}

char* CZrString::GetBuffer(int nMinBufLength) {
    ASSERT(nMinBufLength >= 0);
    if (nMinBufLength < 0) nMinBufLength = 0;
    if (RefsOf(GetData()) > 1 || nMinBufLength > GetData()->nAllocLength) {
        CZrStringData* pOldData = GetData();
        int nOldLen = pOldData->nDataLength;
        // The current text is kept, so the room never drops below it: a shared string of length 10
        // asked for 4 gets 10.
        if (nMinBufLength < nOldLen) nMinBufLength = nOldLen;
        AllocBuffer(nMinBufLength);
        if (NoninitData(GetData())) {
            std::memcpy(m_pchData, pOldData->data(), static_cast<size_t>(nOldLen) + 1);
            GetData()->nDataLength = nOldLen;
        }
        ReleaseData(pOldData);
    }
    ASSERT(GetData()->nRefs <= 1);
    ASSERT(m_pchData != NULL);
    return m_pchData;
}

void CZrString::ReleaseBuffer(int nNewLength) {
    // The string may have been copied since GetBuffer, and the length and terminator must not be
    // written into a shared block.
    CopyBeforeWrite();
    int nAlloc = GetData()->nAllocLength;
    // The search for the terminator stops at the end of the room, in case the writer filled it
    // without one.
    if (nNewLength == -1) nNewLength = static_cast<int>(strnlen(m_pchData, static_cast<size_t>(nAlloc)));
    ASSERT(nNewLength <= GetData()->nAllocLength);
    if (nNewLength > nAlloc) nNewLength = nAlloc;
    if (nNewLength < 0) nNewLength = 0;
    if (!NoninitData(GetData())) return;
    GetData()->nDataLength = nNewLength;
    m_pchData[nNewLength] = '\0';
}

int CZrString::Find(const char* lpszSub) const { return FindFrom(lpszSub, 0); }

// nStart counts bytes and should be the start of a character, or the stepping begins in the middle
// of one. The result counts from the start of the string, not from nStart.
int CZrString::FindFrom(const char* lpszSub, int nStart) const {
    ASSERT(CZrString::IsValidString(lpszSub));
    if (!lpszSub) return -1;
    if (nStart < 0) nStart = 0;
    if (nStart > GetData()->nDataLength) return -1;
    const char* found = MbsStr(m_pchData + nStart, lpszSub);
    return found ? static_cast<int>(found - m_pchData) : -1;
}

int CZrString::Compare(const char* lpsz) const {
    if (!lpsz) return 1;
    ASSERT(IsValidString(lpsz));
    return MbsCmp(m_pchData, lpsz);
}

void CZrString::Format(const char* lpszFormat, ...) {
    ASSERT(CZrString::IsValidString(lpszFormat));
    va_list argList;
    va_start(argList, lpszFormat);
    FormatV(lpszFormat, argList);
    va_end(argList);
}

void CZrString::FormatV(const char* lpszFormat, va_list argList) {
    ASSERT(CZrString::IsValidString(lpszFormat));
    if (!lpszFormat) return;
    int nMaxLen = MeasureFormatV(lpszFormat, argList, FormatRules::kZrString);
    // The measure is an upper bound for the formats it knows; the room never
    // falls below what the formatter will write.
    int nExact = ExactFormatLengthV(lpszFormat, argList);
    if (nExact > nMaxLen) nMaxLen = nExact;
    char* pBuf = GetBuffer(nMaxLen);
    // A negative length means the text cannot be formatted. The second test catches an empty
    // result on an empty string, where pBuf is the shared empty block. Both leave an empty string.
    if (nExact < 0 || !NoninitData(GetData())) {
        ReleaseBuffer(0);
        return;
    }
    va_list ap;
    // vsnprintf uses up the list it is given, so it gets a copy and the caller's list stays its
    // own.
    va_copy(ap, argList);
    std::vsnprintf(pBuf, static_cast<size_t>(nMaxLen) + 1, lpszFormat, ap);
    va_end(ap);
    ReleaseBuffer(-1);
    if (GetLength() >= 1024) {
        char szExcerpt[LOG_EXCERPT_SIZE];
        LogMsg("GetLength() >= 1024;%s", LogExcerpt(m_pchData, szExcerpt));
    }
}

int CZrString::Replace(const char* lpszOld, const char* lpszNew) {
    int nSourceLen = SafeStrlen(lpszOld);
    if (nSourceLen == 0) return 0;
    if (!lpszNew) lpszNew = "";
    int nReplacementLen = SafeStrlen(lpszNew);

    // Every occurrence over the whole data, past zero bytes inside it too.
    std::string result;
    int nCount = 0;
    const char* pStart = m_pchData;
    const char* pEnd = m_pchData + GetData()->nDataLength;
    // Each round handles one stretch up to a zero byte. Replacing "ab" by "x" in the five bytes
    // "ab\0ab" gives "x", the zero byte and "x": length 3, count 2.
    while (pStart < pEnd) {
        const char* pTarget;
        while ((pTarget = MbsStr(pStart, lpszOld)) != nullptr) {
            result.append(pStart, pTarget);
            result.append(lpszNew, static_cast<size_t>(nReplacementLen));
            // Going on behind the match means that inserted text is not searched again.
            pStart = pTarget + nSourceLen;
            ++nCount;
        }
        size_t rest = std::strlen(pStart);
        result.append(pStart, rest);
        pStart += rest;
        if (pStart < pEnd) result.push_back('\0');
        ++pStart;
    }
    // With no match the block is left alone and stays shared.
    if (nCount == 0) return 0;
    if (result.size() > static_cast<size_t>(INT_MAX - 1)) return 0;

    int nNewLength = static_cast<int>(result.size());
    // Both arguments have been used up by now, so they may point into this very string, whose
    // block can be replaced from here on.
    CopyBeforeWrite();
    if (GetData()->nAllocLength < nNewLength || RefsOf(GetData()) > 1) {
        CZrStringData* pOldData = GetData();
        AllocBuffer(nNewLength);
        ReleaseData(pOldData);
    }
    if (NoninitData(GetData())) {
        std::memcpy(m_pchData, result.data(), result.size());
        m_pchData[nNewLength] = '\0';
        GetData()->nDataLength = nNewLength;
    }
    ASSERT(m_pchData[nNewLength] == '\0');
    return nCount;
}

BOOL CZrString::IsValidString(const char* lpsz) { return lpsz != nullptr; }

// Null counts as length 0. The cap of INT_MAX - 1 leaves room to add the terminator without
// overflowing an int.
int CZrString::SafeStrlen(const char* lpsz) {
    if (!lpsz) return 0;
    size_t n = std::strlen(lpsz);
    return n > static_cast<size_t>(INT_MAX - 1) ? INT_MAX - 1 : static_cast<int>(n);
}

BOOL ZrStringEqual(const CZrString& s1, const CZrString& s2) { return s1.Compare(s2) == 0; }

// A null s1 equals no string, not even an empty one, because Compare returns 1 for it.
BOOL ZrStringEqual(const char* s1, const CZrString& s2) { return s2.Compare(s1) == 0; }

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE __FILE__
