/*
 * Reads fields from a packet without going past its stated size. The constructor fixes that size
 * once, and the other methods check against it, mostly through Has. Numbers are put together byte
 * by byte as little-endian, so offsets need no alignment. The reader keeps a pointer into the
 * packet and no copy, so the packet must outlive it and stay unchanged while it is read.
 */
#include "messages/MsgReader.h"

#include <algorithm>
#include <cstring>

#include "base/BaseFunc.h"

CMsgReader::CMsgReader(const char* pPacket) : m_pData(reinterpret_cast<const BYTE*>(pPacket)), m_nSize(0) {
    // A null packet keeps size 0, so later reads give 0 or empty results without touching the
    // pointer.
    if (!pPacket) return;
    const unsigned nSize = m_pData[0] | (m_pData[1] << 8);
    m_nSize = std::min<unsigned>(nSize, CNetMsg::MSG_BUF_SIZE);
}

BOOL CMsgReader::Has(unsigned nOffset, unsigned nWidth) const {
    // Compares by subtraction because nOffset + nWidth could wrap around; the first test keeps the
    // subtraction from going below 0.
    return nOffset <= m_nSize && nWidth <= m_nSize - nOffset;
}

BYTE CMsgReader::U8(unsigned nOffset) const { return Has(nOffset, 1) ? m_pData[nOffset] : 0; }

WORD CMsgReader::U16(unsigned nOffset) const {
    if (!Has(nOffset, 2)) return 0;
    return static_cast<WORD>(m_pData[nOffset] | (m_pData[nOffset + 1] << 8));
}

DWORD CMsgReader::U32(unsigned nOffset) const {
    if (!Has(nOffset, 4)) return 0;
    const BYTE* p = m_pData + nOffset;
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
           (static_cast<DWORD>(p[3]) << 24);
}

UI64 CMsgReader::U64(unsigned nOffset) const {
    if (!Has(nOffset, 8)) return 0;
    return static_cast<UI64>(U32(nOffset)) | (static_cast<UI64>(U32(nOffset + 4)) << 32);
}

int CMsgReader::Text(unsigned nOffset, unsigned nWidth, char* pszBuf, int nBufSize) const {
    if (!pszBuf || nBufSize < 1) return 0;
    pszBuf[0] = '\0';
    if (nOffset >= m_nSize) return 0;
    const unsigned nInside = std::min(nWidth, m_nSize - nOffset);
    const char* pField = reinterpret_cast<const char*>(m_pData + nOffset);
    size_t nLen = 0;
    while (nLen < nInside && pField[nLen] != '\0') ++nLen;
    // The length is first cut to the buffer, then handed to GbkWholeLength so that a two-byte
    // character isn't halved at the cut.
    nLen = GbkWholeLength(pField, std::min<size_t>(nLen, static_cast<size_t>(nBufSize - 1)));
    std::memcpy(pszBuf, pField, nLen);
    pszBuf[nLen] = '\0';
    return static_cast<int>(nLen);
}

std::string CMsgReader::Text(unsigned nOffset, unsigned nWidth) const {
    // One byte more than the field, so the terminator fits and the buffer never shortens the text.
    std::string strText(static_cast<size_t>(nWidth) + 1, '\0');
    strText.resize(static_cast<size_t>(Text(nOffset, nWidth, &strText[0], static_cast<int>(nWidth) + 1)));
    return strText;
}

void CMsgReader::Bytes(unsigned nOffset, unsigned nWidth, void* pBuf) const {
    if (!pBuf) return;
    std::memset(pBuf, 0, nWidth);
    if (nOffset >= m_nSize) return;
    std::memcpy(pBuf, m_pData + nOffset, std::min(nWidth, m_nSize - nOffset));
}

unsigned CMsgReader::Count(DWORD dwCount, unsigned nOffset, unsigned nRecordSize, unsigned nCapacity) const {
    DWORD dwResult = dwCount;
    if (nCapacity != 0) dwResult = std::min<DWORD>(dwResult, nCapacity);
    if (nRecordSize == 0) return static_cast<unsigned>(dwResult);
    // Whole records that fit: with size 100, offset 20 and 12-byte records there is room for 80 /
    // 12 = 6, so a stated count of 10 is cut to 6. A record size of 0 has returned above, before
    // the division.
    const unsigned nRoom = nOffset < m_nSize ? (m_nSize - nOffset) / nRecordSize : 0;
    return static_cast<unsigned>(std::min<DWORD>(dwResult, nRoom));
}

unsigned CMsgReader::GetStrAmount(unsigned nPackOffset) const { return U8(nPackOffset); }

// Each string is a length byte and its text, so reaching one means stepping over those before it.
// In a pack at 16 whose first string has 3 bytes, the second's length byte is at 17 + 1 + 3 = 21
// and its text at 22.
BOOL CMsgReader::FindString(unsigned nPackOffset, unsigned nIndex, const BYTE*& pText, unsigned& nLen) const {
    if (nIndex >= GetStrAmount(nPackOffset)) return FALSE;
    unsigned nPos = nPackOffset + 1;
    for (unsigned i = 0;; ++i) {
        if (!Has(nPos, 1)) return FALSE;
        nLen = m_pData[nPos];
        if (!Has(nPos + 1, nLen)) return FALSE;
        if (i == nIndex) {
            pText = m_pData + nPos + 1;
            return TRUE;
        }
        nPos += 1 + nLen;
    }
}

BOOL CMsgReader::GetString(unsigned nPackOffset, unsigned nIndex, char* pszBuf, int nBufSize) const {
    if (!pszBuf || nBufSize < 1) return FALSE;
    pszBuf[0] = '\0';
    const BYTE* pText = nullptr;
    unsigned nLen = 0;
    // A string as long as the buffer is refused, not cut, since the terminator needs a byte too;
    // pszBuf stays empty.
    if (!FindString(nPackOffset, nIndex, pText, nLen) || static_cast<int>(nLen) >= nBufSize) return FALSE;
    std::memcpy(pszBuf, pText, nLen);
    pszBuf[nLen] = '\0';
    return TRUE;
}

// A string's bytes up to its first NUL, as the buffer form reads it.
std::string CMsgReader::GetString(unsigned nPackOffset, unsigned nIndex) const {
    const BYTE* pText = nullptr;
    unsigned nLen = 0;
    if (!FindString(nPackOffset, nIndex, pText, nLen)) return std::string();
    const char* pChars = reinterpret_cast<const char*>(pText);
    return std::string(pChars, strnlen(pChars, nLen));
}
