/*
 * Turns packed BMP data into a palette and a DIB section, draws it and writes it back as a file.
 * ReadFile strips the file header and goes through LoadFromMemory, which checks the sizes, keeps a
 * copy of the block and then runs BuildPalette and BuildBitmap. These two, PixelOffset and
 * WriteFile find their way in the block through m_nHeaderSize and m_nColors, so the members must
 * describe the block before a builder runs.
 */
#include "gui/Dib.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Numbers are put together from single bytes, so they can be read at odd addresses and do not
// depend on the machine's byte order.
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

// Gives 2, 16 or 256 for 1, 4 or 8 bits, and 0 for deeper images, which need no table.
size_t ColorsByBits(int nBits) { return nBits == 1 ? 2 : nBits == 4 ? 16 : nBits == 8 ? 256 : 0; }

}  // namespace

// Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, which round up to 128,
// or 16 bytes.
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
        // A count of 0 in the header stands for the full table of that bit depth.
        if (nColors == 0) nColors = ColorsByBits(nBits);
    } else {
        nWidth = Le16(p + 4);
        nHeight = Le16(p + 6);
        nPlanes = static_cast<int>(Le16(p + 8));
        nBits = static_cast<int>(Le16(p + 10));
        nColors = ColorsByBits(nBits);
    }
    // A negative height marks rows stored from the top down. Only the local value loses its sign;
    // the header in the block keeps it, so the section gets the same row order as the data. The
    // 64-bit type lets even the lowest 32-bit value be negated.
    const bool bTopDown = nHeight < 0;
    if (bTopDown) nHeight = -nHeight;
    // Only plain rows (and bit fields of 16 or 32 bits) are read.
    const bool bPlain = dwCompression == 0 || (dwCompression == 3 && (nBits == 16 || nBits == 32));
    if (nPlanes != 1 || !IsKnownBitCount(nBits) || !bPlain) return FALSE;
    if (nWidth <= 0 || nHeight <= 0 || nWidth > MAX_SIDE || nHeight > MAX_SIDE) return FALSE;
    if (nColors > 256) return FALSE;
    const size_t nEntry = nHeader == CORE_HEADER_SIZE ? 3 : 4;
    // Compression 3 puts three 4-byte field masks after the information header. They are counted
    // into m_nHeaderSize, making it 52, so a size of 12 still means a core header with its 3-byte
    // colour entries.
    const size_t nMasks = dwCompression == 3 ? 12 : 0;
    const size_t nRow = (static_cast<size_t>(nBits) * static_cast<size_t>(nWidth) + 31) / 32 * 4;
    const size_t nImage = nRow * static_cast<size_t>(nHeight);
    // An 8-bit image of 10 by 10 with a full table needs 40 + 256 * 4 + 12 * 10 = 1184 bytes.
    // Bytes beyond the total are not copied.
    const size_t nTotal = nHeader + nMasks + nColors * nEntry + nImage;
    if (nLength < nTotal) return FALSE;

    std::vector<BYTE> block(p, p + nTotal);
    // The header's image size is written when it is 0.
    if (nHeader == INFO_HEADER_SIZE && Le32(&block[20]) == 0) Put32(&block[20], static_cast<uint32_t>(nImage));
    // The old bitmap stays when the new one cannot be built.
    std::vector<BYTE> vecOld;
    vecOld.swap(m_vecBlock);
    std::unique_ptr<CPalette> pOldPalette = std::move(m_pPalette);
    std::unique_ptr<CBitmap> pOldBitmap = std::move(m_pBitmap);
    const size_t nOldHeader = m_nHeaderSize, nOldColors = m_nColors;
    const int nOldWidth = m_nWidth, nOldHeight = m_nHeight, nOldBits = m_nBitCount;
    m_vecBlock.swap(block);
    m_nHeaderSize = nHeader + nMasks;
    m_nColors = nColors;
    m_nWidth = static_cast<int>(nWidth);
    m_nHeight = static_cast<int>(nHeight);
    m_nBitCount = nBits;
    BuildPalette();
    if (BuildBitmap()) return TRUE;
    m_vecBlock.swap(vecOld);
    m_pPalette = std::move(pOldPalette);
    m_pBitmap = std::move(pOldBitmap);
    m_nHeaderSize = nOldHeader;
    m_nColors = nOldColors;
    m_nWidth = nOldWidth;
    m_nHeight = nOldHeight;
    m_nBitCount = nOldBits;
    return FALSE;
}

// Table entries are stored blue, green, red and are turned round for the palette. If the palette
// cannot be created the pointer stays null, loading still succeeds and Draw leaves the palette
// steps out.
void CDib::BuildPalette() {
    m_pPalette.reset();
    if (m_nColors == 0) return;
    const size_t nEntry = m_nHeaderSize == CORE_HEADER_SIZE ? 3 : 4;
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + m_nColors * sizeof(PALETTEENTRY));
    auto* pLog = reinterpret_cast<LOGPALETTE*>(buffer.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = static_cast<WORD>(m_nColors);
    for (size_t i = 0; i < m_nColors; ++i) {
        const BYTE* e = &m_vecBlock[m_nHeaderSize + i * nEntry];
        pLog->palPalEntry[i] = PALETTEENTRY{e[2], e[1], e[0], 0};
    }
    auto pPalette = std::make_unique<CPalette>();
    if (pPalette->CreatePalette(pLog)) m_pPalette = std::move(pPalette);
}

BOOL CDib::BuildBitmap() {
    m_pBitmap.reset();
    HDC hScreen = ::GetDC(nullptr);
    void* pBits = nullptr;
    HBITMAP hSection =
        ::CreateDIBSection(hScreen, reinterpret_cast<const BITMAPINFO*>(m_vecBlock.data()), DIB_RGB_COLORS, &pBits, nullptr, 0);
    ::ReleaseDC(nullptr, hScreen);
    if (!hSection || !pBits) return FALSE;
    // LoadFromMemory has checked that the block holds this many bytes after PixelOffset.
    std::memcpy(pBits, &m_vecBlock[PixelOffset()], RowSize() * static_cast<size_t>(m_nHeight));
    auto pBitmap = std::make_unique<CBitmap>();
    // The CBitmap owns the section from here on and deletes it.
    pBitmap->Attach(hSection);
    if (m_nBitCount <= 8) {
        // The section takes the whole table, one entry per index.
        const size_t nEntry = m_nHeaderSize == CORE_HEADER_SIZE ? 3 : 4;
        // Indices without a colour become black: 4 bits with 5 colours leave entries 5 to 15 at
        // zero. The second loop limit matters when the header names more colours than the depth
        // can index.
        std::vector<RGBQUAD> table(static_cast<size_t>(1) << m_nBitCount, RGBQUAD{0, 0, 0, 0});
        for (size_t i = 0; i < m_nColors && i < table.size(); ++i) {
            const BYTE* e = &m_vecBlock[m_nHeaderSize + i * nEntry];
            table[i] = RGBQUAD{e[0], e[1], e[2], 0};
        }
        CDC memDC;
        if (memDC.CreateCompatibleDC(nullptr)) {
            // A section's colour table is set through a device context that has it selected. The
            // former bitmap goes back in before the context is destroyed.
            CBitmap* pOld = memDC.SelectObject(pBitmap.get());
            ::SetDIBColorTable(memDC.GetSafeHdc(), 0, static_cast<UINT>(table.size()), table.data());
            if (pOld) memDC.SelectObject(pOld);
        }
    }
    m_pBitmap = std::move(pBitmap);
    ::GdiFlush();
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
    // The count is written into the copy, 256 for 8 bits, so the kept block and a file written
    // from it state it openly.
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
    // For the 8-bit image of 10 by 10 the rows start at 14 + 1064 = 1078 and the file has 1198
    // bytes. The fields not written here stay 0.
    Put32(head + 2, static_cast<uint32_t>(FILE_HEADER_SIZE + nBeforeRows + nImage));
    Put32(head + 10, static_cast<uint32_t>(FILE_HEADER_SIZE + nBeforeRows));
    strFile.assign(reinterpret_cast<const char*>(head), sizeof head);
    strFile.append(reinterpret_cast<const char*>(m_vecBlock.data()), m_vecBlock.size());
    return TRUE;
}

uint32_t CDib::PixelAt(int x, int y) const {
    return m_pBitmap ? platform::mfc::DibSectionPixel(*m_pBitmap, x, y) : 0;
}

BOOL CDib::Draw(CDC* pDC, int x, int y, DWORD dwRop) const {
    if (!pDC || !m_pBitmap) return FALSE;
    CDC memDC;
    if (!memDC.CreateCompatibleDC(pDC)) return FALSE;
    CBitmap* pOldBitmap = memDC.SelectObject(m_pBitmap.get());
    if (!pOldBitmap) return FALSE;
    HPALETTE hOldPalette = nullptr;
    if (m_pPalette) {
        // The palette has to be selected and realised before the transfer for the colours to be
        // mapped through it; afterwards the context gets its former palette back.
        hOldPalette = ::SelectPalette(pDC->GetSafeHdc(), *m_pPalette, TRUE);
        pDC->RealizePalette();
    }
    const BOOL bDone = pDC->BitBlt(x, y, m_nWidth, m_nHeight, &memDC, 0, 0, dwRop);
    memDC.SelectObject(pOldBitmap);
    if (m_pPalette) ::SelectPalette(pDC->GetSafeHdc(), hOldPalette, TRUE);
    return bDone;
}
