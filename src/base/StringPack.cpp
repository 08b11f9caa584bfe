/*
 * The pack keeps no count or end position of its own: each call reads the count byte and walks the
 * length bytes from offset 1. Strings can therefore only be appended, and reaching one means
 * stepping over those before it.
 */
#include "base/StringPack.h"

#include <cstring>

namespace {

// The count and each length are stored in one byte, which sets both limits.
const unsigned kMaxStrings = 255;
const unsigned kMaxLength = 255;

}  // namespace

CStringPack::CStringPack() : m_pBuf(nullptr), m_nBufSize(0) {}

void CStringPack::SetBuffer(char* pBuf, unsigned nSize) {
    m_pBuf = reinterpret_cast<BYTE*>(pBuf);
    m_nBufSize = pBuf ? nSize : 0;
    if (m_pBuf && m_nBufSize) std::memset(m_pBuf, 0, m_nBufSize);
}

unsigned CStringPack::GetStrAmount() const {
    if (!m_pBuf || m_nBufSize == 0) return 0;
    return m_pBuf[0];
}

unsigned CStringPack::GetSize() const {
    if (!m_pBuf || m_nBufSize == 0) return 1;
    unsigned size = 1;
    unsigned count = m_pBuf[0];
    for (unsigned i = 0; i < count; ++i) {
        if (size >= m_nBufSize) return m_nBufSize;
        // Each string takes its length byte plus its bytes: "ab" and an empty string give 1 + 3 +
        // 1 = 5.
        size += 1 + m_pBuf[size];
    }
    return size > m_nBufSize ? m_nBufSize : size;
}

BOOL CStringPack::AddString(const char* pszString) {
    if (!m_pBuf || m_nBufSize == 0) return FALSE;
    unsigned count = m_pBuf[0];
    if (count >= kMaxStrings) return FALSE;
    size_t len = pszString ? std::strlen(pszString) : 0;
    if (len > kMaxLength) return FALSE;
    // Must come before the count is raised, since GetSize walks as many strings as the count byte
    // says.
    unsigned size = GetSize();
    if (size + 1 + len > m_nBufSize) return FALSE;
    m_pBuf[0] = static_cast<BYTE>(count + 1);
    m_pBuf[size] = static_cast<BYTE>(len);
    if (len) std::memcpy(m_pBuf + size + 1, pszString, len);
    return TRUE;
}

BOOL CStringPack::GetString(unsigned nIndex, char* pszBuf, unsigned nBufSize) const {
    if (!m_pBuf || !pszBuf) return FALSE;
    std::memset(pszBuf, 0, nBufSize);
    if (m_nBufSize == 0 || nIndex >= m_pBuf[0]) return FALSE;
    unsigned pos = 1;
    for (unsigned i = 0; i < nIndex; ++i) {
        if (pos >= m_nBufSize) return FALSE;
        pos += 1 + m_pBuf[pos];
    }
    if (pos >= m_nBufSize) return FALSE;
    unsigned len = m_pBuf[pos];
    if (pos + 1 + len > m_nBufSize) return FALSE;
    // A length equal to nBufSize is refused too, because the terminator, already there from the
    // memset, needs the last byte.
    if (len >= nBufSize) return FALSE;
    std::memcpy(pszBuf, m_pBuf + pos + 1, len);
    return TRUE;
}
