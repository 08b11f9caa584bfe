/*
 * Implements a length-counted byte string that owns one malloc buffer. Other operations build
 * their contents through Assign, which, like Format, gets its room from Reserve. An empty string
 * may have no buffer at all, so code must check the length or use c_str() before reading it.
 */
#include "base/MyString.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "base/FormatMeasure.h"
#include "platform/core/Gbk.h"

CMyString::CMyString(const char* pszText) : m_pBuf(nullptr), m_nLength(0), m_nCapacity(0) {
    if (pszText && *pszText) {
        size_t n = std::strlen(pszText);
        Assign(pszText, 0, static_cast<unsigned>(n), static_cast<unsigned>(n));
    }
}

CMyString::CMyString(const CMyString& other) : m_pBuf(nullptr), m_nLength(0), m_nCapacity(0) {
    if (other.m_nLength > 0) Assign(other.m_pBuf, 0, other.m_nLength, other.m_nLength);
}

CMyString::~CMyString() { std::free(m_pBuf); }

CMyString& CMyString::operator=(const CMyString& other) {
    if (this != &other) Assign(other.m_pBuf ? other.m_pBuf : "", 0, other.m_nLength, other.m_nLength);
    return *this;
}

// Does not preserve the contents: growing frees the old buffer first. nSize includes the
// terminator.
void CMyString::Reserve(unsigned nSize) {
    if (m_nCapacity >= nSize) return;
    std::free(m_pBuf);
    m_pBuf = static_cast<char*>(std::malloc(nSize));
    if (!m_pBuf) throw std::bad_alloc();
    m_nCapacity = nSize;
}

// With start 2, count 10 and source length 5, three bytes are taken. A start equal to the length
// gives an empty string, while a start beyond it leaves the old contents unchanged.
void CMyString::Assign(const char* pSource, unsigned nStart, unsigned nCount, unsigned nSourceLength) {
    if (nStart > nSourceLength) return;
    if (!pSource) {
        if (m_pBuf) m_pBuf[0] = '\0';
        m_nLength = 0;
        return;
    }
    unsigned n = nSourceLength - nStart;
    if (nCount < n) n = nCount;
    // The source may lie inside this string's own buffer.
    std::string keep(pSource + nStart, n);
    // May free the buffer pSource points into, which is why the bytes were copied out first.
    Reserve(n + 1);
    std::memcpy(m_pBuf, keep.data(), n);
    m_pBuf[n] = '\0';
    m_nLength = n;
}

// No argument may point into this string's own buffer, because Reserve can free it before the text
// is written.
void CMyString::Format(const char* pszFormat, ...) {
    if (!pszFormat) return;
    va_list args;
    va_start(args, pszFormat);
    int nBound = MeasureFormatV(pszFormat, args, FormatRules::kMyString);
    int nExact = ExactFormatLengthV(pszFormat, args);
    // The larger of the two lengths is used, so the output is not cut.
    if (nExact > nBound) nBound = nExact;
    Reserve(static_cast<unsigned>(nBound) + 1);
    // A negative exact length means the text cannot be formatted; the string then ends up empty.
    int n = nExact < 0 ? 0 : std::vsnprintf(m_pBuf, static_cast<size_t>(nBound) + 1, pszFormat, args);
    va_end(args);
    if (n < 0) n = 0;
    m_pBuf[n] = '\0';
    m_nLength = static_cast<unsigned>(std::strlen(m_pBuf));
}

// nEnd is a position, not a count: Mid(2, 9) of "abcdef" gives "cdef".
CMyString CMyString::Mid(unsigned nStart, unsigned nEnd) const {
    CMyString result;
    if (nStart >= m_nLength) return result;
    if (nEnd > m_nLength) nEnd = m_nLength;
    if (nEnd <= nStart) return result;
    result.Assign(m_pBuf, nStart, nEnd - nStart, m_nLength);
    return result;
}

// Inserted text is not scanned again, so doubling backslashes turns one into exactly two. A trail
// byte equal to cChar is copied along with its lead byte and not replaced.
CMyString CMyString::ReplaceChar(char cChar, const char* pszText) const {
    CMyString result;
    if (cChar == '\0' || !pszText) return result;
    std::string out;
    for (unsigned i = 0; i < m_nLength; ++i) {
        char c = m_pBuf[i];
        if (IsDBCSLeadByte(static_cast<BYTE>(c)) && i + 1 < m_nLength) {
            out += c;
            out += m_pBuf[++i];
        } else if (c == cChar) {
            out += pszText;
        } else {
            out += c;
        }
    }
    result.Assign(out.data(), 0, static_cast<unsigned>(out.size()), static_cast<unsigned>(out.size()));
    return result;
}

bool CMyString::operator<(const CMyString& other) const {
    unsigned n = m_nLength < other.m_nLength ? m_nLength : other.m_nLength;
    // An empty string may have a null buffer, so memcmp is skipped for length 0. The value tree's
    // child map sorts by this order.
    int c = n ? std::memcmp(m_pBuf, other.m_pBuf, n) : 0;
    if (c != 0) return c < 0;
    return m_nLength < other.m_nLength;
}

bool CMyString::operator==(const CMyString& other) const {
    return m_nLength == other.m_nLength && (m_nLength == 0 || std::memcmp(m_pBuf, other.m_pBuf, m_nLength) == 0);
}

// Measures with the same rules as Format but writes nothing.
int GetFormatLength(const char* pszFormat, ...) {
    if (!pszFormat) return 0;
    va_list args;
    va_start(args, pszFormat);
    int n = MeasureFormatV(pszFormat, args, FormatRules::kMyString);
    va_end(args);
    return n;
}
