// One device-independent bitmap in the packed BMP layout (information or core
// header, colour table, pixel rows) with the palette of its colour table. The
// quiz window loads a received packed bitmap and draws it; BMP files are read
// and written whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/Surface.h"

class CDib {
public:
    enum { INFO_HEADER_SIZE = 40, CORE_HEADER_SIZE = 12, FILE_HEADER_SIZE = 14, MAX_SIDE = 4096 };
    struct PaletteEntry {
        BYTE r, g, b;
    };

    // Takes a packed bitmap of nLength bytes; FALSE (the old one kept) when a
    // header, colour table or image does not fit, a side is 0 or above 4096,
    // or the bit count is not 1, 4, 8, 16, 24 or 32.
    BOOL LoadFromMemory(const void* pPacked, size_t nLength);
    // A whole BMP file: "BM", an information header; the real length counts.
    BOOL ReadFile(const void* pFile, size_t nLength);
    // The BMP file of an information-header bitmap; FALSE for a core header
    // or no bitmap.
    BOOL WriteFile(std::string& strFile) const;
    // Copies the pixels to (x, y) of the surface, top row first, clipped;
    // FALSE without a bitmap.
    BOOL Draw(platform::gfx::Surface& target, int x, int y) const;

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetBitCount() const { return m_nBitCount; }
    BOOL HasPalette() const { return m_vecPalette.empty() ? FALSE : TRUE; }
    const std::vector<PaletteEntry>& GetPalette() const { return m_vecPalette; }
    // The colour of a pixel (x from the left, y from the top), 0 outside.
    uint32_t PixelAt(int x, int y) const;

private:
    size_t RowSize() const;
    size_t TableOffset() const { return m_nHeaderSize; }
    size_t PixelOffset() const { return m_nHeaderSize + m_nColors * (m_nHeaderSize == CORE_HEADER_SIZE ? 3u : 4u); }

    std::vector<BYTE> m_vecBlock;  // header, colour table, rows
    std::vector<PaletteEntry> m_vecPalette;
    size_t m_nHeaderSize = 0;
    size_t m_nColors = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;  // rows; stored bottom-up unless m_bTopDown
    bool m_bTopDown = false;
    int m_nBitCount = 0;
    DWORD m_dwCompression = 0;
};
