// One device-independent bitmap in the packed BMP layout (information or core
// header, colour table, pixel rows) with the palette of its colour table and
// the DIB section made of it. The quiz window loads a received packed bitmap
// and draws it into its painting; BMP files are read and written whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/mfc/DibSection.h"

class CDib {
public:
    enum { INFO_HEADER_SIZE = 40, CORE_HEADER_SIZE = 12, FILE_HEADER_SIZE = 14, MAX_SIDE = 4096 };

    CDib() = default;
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    // Takes a packed bitmap of nLength bytes and builds its palette and
    // bitmap; FALSE (the old one kept) when a header, colour table or image
    // does not fit, a side is 0 or above 4096, or the bit count is not 1, 4,
    // 8, 16, 24 or 32.
    BOOL LoadFromMemory(const void* pPacked, size_t nLength);
    // A whole BMP file: "BM", an information header; the real length counts.
    BOOL ReadFile(const void* pFile, size_t nLength);
    // The BMP file of an information-header bitmap; FALSE for a core header
    // or no bitmap.
    BOOL WriteFile(std::string& strFile) const;
    // Copies the bitmap to (x, y) of the context with the raster operation,
    // the palette selected as a background one and realised; FALSE without a
    // bitmap, else the block transfer's result.
    BOOL Draw(CDC* pDC, int x, int y, DWORD dwRop) const;

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetBitCount() const { return m_nBitCount; }
    CPalette* GetPalette() const { return m_pPalette.get(); }
    CBitmap* GetBitmap() const { return m_pBitmap.get(); }
    // The colour of a pixel (x from the left, y from the top), 0 outside.
    uint32_t PixelAt(int x, int y) const;

private:
    size_t RowSize() const;
    size_t PixelOffset() const { return m_nHeaderSize + m_nColors * (m_nHeaderSize == CORE_HEADER_SIZE ? 3u : 4u); }
    void BuildPalette();
    BOOL BuildBitmap();

    std::vector<BYTE> m_vecBlock;  // header, colour table, rows
    std::unique_ptr<CPalette> m_pPalette;
    std::unique_ptr<CBitmap> m_pBitmap;
    size_t m_nHeaderSize = 0;  // with the 16/32-bit field masks
    size_t m_nColors = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBitCount = 0;
};
