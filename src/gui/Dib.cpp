#include "gui/Dib.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t Le16(const BYTE* p) { return p[0] | (p[1] << 8); }
uint32_t Le32(const BYTE* p) { return Le16(p) | (Le16(p + 2) << 16); }
void Put16(BYTE* p, uint32_t v) {
    p[0] = static_cast<BYTE>(v);
    p[1] = static_cast<BYTE>(v >> 8);
}
void Put32(BYTE* p, uint32_t v) {
    Put16(p, v & 0xffff);
    Put16(p + 2, v >> 16);
}

bool IsKnownBitCount(int n) { return n == 1 || n == 4 || n == 8 || n == 16 || n == 24 || n == 32; }

size_t ColorsByBits(int nBits) { return nBits == 1 ? 2 : nBits == 4 ? 16 : nBits == 8 ? 256 : 0; }

}  // namespace

size_t CDib::RowSize() const { return (static_cast<size_t>(m_nBitCount) * m_nWidth + 31) / 32 * 4; }

BOOL CDib::LoadFromMemory(const void* pPacked, size_t nLength) {
    const BYTE* p = static_cast<const BYTE*>(pPacked);
    if (!p || nLength < 4) return FALSE;
    const size_t nHeader = Le32(p);
    if (nHeader != INFO_HEADER_SIZE && nHeader != CORE_HEADER_SIZE) return FALSE;
    if (nLength < nHeader) return FALSE;
    int64_t nWidth = 0, nHeight = 0;
    int nPlanes = 0, nBits = 0;
    DWORD dwCompression = 0;
    size_t nColors = 0;
    if (nHeader == INFO_HEADER_SIZE) {
        nWidth = static_cast<int32_t>(Le32(p + 4));
        nHeight = static_cast<int32_t>(Le32(p + 8));
        nPlanes = static_cast<int>(Le16(p + 12));
        nBits = static_cast<int>(Le16(p + 14));
        dwCompression = Le32(p + 16);
        nColors = Le32(p + 32);
        if (nColors == 0) nColors = ColorsByBits(nBits);
    } else {
        nWidth = Le16(p + 4);
        nHeight = Le16(p + 6);
        nPlanes = static_cast<int>(Le16(p + 8));
        nBits = static_cast<int>(Le16(p + 10));
        nColors = ColorsByBits(nBits);
    }
    const bool bTopDown = nHeight < 0;
    if (bTopDown) nHeight = -nHeight;
    // Only plain rows (and bit fields of 16 or 32 bits) are read.
    const bool bPlain = dwCompression == 0 || (dwCompression == 3 && (nBits == 16 || nBits == 32));
    if (nPlanes != 1 || !IsKnownBitCount(nBits) || !bPlain) return FALSE;
    if (nWidth <= 0 || nHeight <= 0 || nWidth > MAX_SIDE || nHeight > MAX_SIDE) return FALSE;
    if (nColors > 256) return FALSE;
    const size_t nEntry = nHeader == CORE_HEADER_SIZE ? 3 : 4;
    const size_t nMasks = dwCompression == 3 ? 12 : 0;
    const size_t nRow = (static_cast<size_t>(nBits) * static_cast<size_t>(nWidth) + 31) / 32 * 4;
    const size_t nImage = nRow * static_cast<size_t>(nHeight);
    const size_t nTotal = nHeader + nMasks + nColors * nEntry + nImage;
    if (nLength < nTotal) return FALSE;

    m_vecBlock.assign(p, p + nTotal);
    // The header's image size is written when it is 0.
    if (nHeader == INFO_HEADER_SIZE && Le32(&m_vecBlock[20]) == 0) Put32(&m_vecBlock[20], static_cast<uint32_t>(nImage));
    m_nHeaderSize = nHeader + nMasks;
    m_nColors = nColors;
    m_nWidth = static_cast<int>(nWidth);
    m_nHeight = static_cast<int>(nHeight);
    m_bTopDown = bTopDown;
    m_nBitCount = nBits;
    m_dwCompression = dwCompression;
    m_vecPalette.clear();
    for (size_t i = 0; i < nColors; ++i) {
        const BYTE* e = &m_vecBlock[m_nHeaderSize + i * nEntry];
        m_vecPalette.push_back({e[2], e[1], e[0]});
    }
    return TRUE;
}

BOOL CDib::ReadFile(const void* pFile, size_t nLength) {
    const BYTE* p = static_cast<const BYTE*>(pFile);
    if (!p || nLength < FILE_HEADER_SIZE + INFO_HEADER_SIZE) return FALSE;
    if (Le16(p) != 0x4D42) return FALSE;
    // The real length stands for the header's size field.
    std::vector<BYTE> block(p + FILE_HEADER_SIZE, p + nLength);
    if (Le32(block.data()) != INFO_HEADER_SIZE) return FALSE;
    const int nBits = static_cast<int>(Le16(&block[14]));
    if (Le32(&block[32]) == 0 && nBits < 16) Put32(&block[32], 1u << nBits);
    return LoadFromMemory(block.data(), block.size());
}

BOOL CDib::WriteFile(std::string& strFile) const {
    if (m_vecBlock.empty() || Le32(m_vecBlock.data()) != INFO_HEADER_SIZE) return FALSE;
    const size_t nBeforeRows = PixelOffset();
    const DWORD dwCompression = Le32(&m_vecBlock[16]);
    const size_t nImage = dwCompression == 1 || dwCompression == 2 ? Le32(&m_vecBlock[20]) : RowSize() * m_nHeight;
    BYTE head[FILE_HEADER_SIZE] = {};
    Put16(head, 0x4D42);
    Put32(head + 2, static_cast<uint32_t>(FILE_HEADER_SIZE + nBeforeRows + nImage));
    Put32(head + 10, static_cast<uint32_t>(FILE_HEADER_SIZE + nBeforeRows));
    strFile.assign(reinterpret_cast<const char*>(head), sizeof head);
    strFile.append(reinterpret_cast<const char*>(m_vecBlock.data()), m_vecBlock.size());
    return TRUE;
}

uint32_t CDib::PixelAt(int x, int y) const {
    if (m_vecBlock.empty() || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return 0;
    const size_t nRowIndex = m_bTopDown ? static_cast<size_t>(y) : static_cast<size_t>(m_nHeight - 1 - y);
    const BYTE* row = &m_vecBlock[PixelOffset() + nRowIndex * RowSize()];
    auto Indexed = [this](size_t n) -> uint32_t {
        if (n >= m_vecPalette.size()) return 0xff000000;
        const PaletteEntry& e = m_vecPalette[n];
        return platform::gfx::Argb(0xff, e.r, e.g, e.b);
    };
    switch (m_nBitCount) {
    case 1: return Indexed((row[x / 8] >> (7 - x % 8)) & 1);
    case 4: return Indexed((row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0f);
    case 8: return Indexed(row[x]);
    case 16: {
        const uint32_t v = Le16(row + 2 * x);  // 5-5-5
        return platform::gfx::Argb(0xff, ((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
    }
    case 24: return platform::gfx::Argb(0xff, row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    case 32: return platform::gfx::Argb(0xff, row[4 * x + 2], row[4 * x + 1], row[4 * x]);
    default: return 0;
    }
}

BOOL CDib::Draw(platform::gfx::Surface& target, int x, int y) const {
    if (m_vecBlock.empty()) return FALSE;
    // Only the part inside the target is read.
    const int nRowFirst = y < 0 ? -y : 0, nRowEnd = std::min(m_nHeight, target.height - y);
    const int nColFirst = x < 0 ? -x : 0, nColEnd = std::min(m_nWidth, target.width - x);
    for (int row = nRowFirst; row < nRowEnd; ++row) {
        uint32_t* pOut = target.Row(y + row);
        for (int col = nColFirst; col < nColEnd; ++col) pOut[x + col] = PixelAt(col, row);
    }
    return TRUE;
}
