// Device-independent bitmaps for the framework windows: DIB sections with
// their colour tables, logical palettes, memory device contexts and block
// transfers. A block transfer reads a DIB section selected into a memory
// context and writes onto a window's painting (laid over the frame at the
// next Flip) or onto a 24- or 32-bit DIB section of another memory context.
// The screen is true colour: a realised palette maps every entry and leaves
// the colours as they are.
#pragma once

#include "platform/core/Types.h"
#include "platform/mfc/Gdi.h"
#include "platform/mfc/Paint.h"

struct HPALETTE__;
typedef HPALETTE__* HPALETTE;
typedef void* HGDIOBJ;

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;  // negative: rows top-down
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct BITMAPCOREHEADER {
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
};

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};

constexpr UINT DIB_RGB_COLORS = 0;
constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_BITFIELDS = 3;

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// GetDC(nullptr) is the screen's context: memory contexts and DIB sections
// are made for it; nothing is drawn onto it. Other windows have none.
HDC GetDC(HWND hWnd);
int ReleaseDC(HWND hWnd, HDC hDC);
// A memory context holding a 1 x 1 stock bitmap until another is selected.
HDC CreateCompatibleDC(HDC hDC);
BOOL DeleteDC(HDC hDC);
// A bitmap of the header's size and bit count (1, 4, 8, 16, 24, 32; sides 1 to
// 4096; an information or core header, plain rows or 16/32-bit fields) with
// the header's colour table (1 << bits entries at most); *ppvBits gets its
// zero-filled rows. Null for anything else or with DIB_RGB_COLORS unset.
HBITMAP CreateDIBSection(HDC hDC, const BITMAPINFO* pInfo, UINT uUsage, void** ppvBits, HANDLE hSection,
                         DWORD dwOffset);
// Into a memory context: a bitmap (not one selected elsewhere); the previous
// one, null on failure. Palettes go through SelectPalette.
HGDIOBJ SelectObject(HDC hDC, HGDIOBJ hObject);
// Entries of the colour table of the DIB section selected into hDC; the count set.
UINT SetDIBColorTable(HDC hDC, UINT uStart, UINT cEntries, const RGBQUAD* pColors);
HPALETTE CreatePalette(const LOGPALETTE* pPalette);
// Any context, also a window's painting one; the previous palette.
HPALETTE SelectPalette(HDC hDC, HPALETTE hPalette, BOOL bForceBackground);
// The entries of the selected palette mapped (all of them, true colour); 0
// without a palette.
UINT RealizePalette(HDC hDC);
// Copies w x h pixels from (xSrc, ySrc) of the source's DIB section to (x, y)
// of the target, clipped to both; FALSE for a source without a DIB section, a
// target that cannot be drawn on or a raster operation not listed above.
BOOL BitBlt(HDC hDC, int x, int y, int w, int h, HDC hSrcDC, int xSrc, int ySrc, DWORD dwRop);
BOOL GdiFlush();

namespace platform::mfc {

// The colour (opaque ARGB) of a pixel of a DIB section, x from the left and
// y from the top; 0 outside or for another object.
uint32_t DibSectionPixel(HBITMAP hBitmap, int x, int y);
// The palette selected into a context and whether it is a background one.
HPALETTE SelectedPalette(HDC hDC, BOOL* pbBackground = nullptr);
// How many contexts, DIB sections and palettes live, for leak checks.
int LiveDibObjects();
// DeleteObject's part for DIB sections and palettes: FALSE for others.
BOOL DeleteDibObject(void* hObject);
// EndPaint's part: the painting context's palette selection ends with it.
void ForgetPaintingContext(HDC hDC);

}  // namespace platform::mfc

// The framework's drawing objects over the handles above.
class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject() { DeleteObject(); }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    HGDIOBJ m_hObject = nullptr;
};

class CPalette : public CGdiObject {
public:
    BOOL CreatePalette(const LOGPALETTE* pPalette);
    operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }
};

class CBitmap : public CGdiObject {
public:
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};

class CDC {
public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory context compatible with pDC (the screen's for null).
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    BOOL Attach(HDC hDC);
    HDC Detach();
    HDC GetSafeHdc() const { return m_hDC; }

    // The previously selected bitmap as a temporary object of this context,
    // null on failure; selecting it again restores it.
    CBitmap* SelectObject(CBitmap* pBitmap);
    // The previous palette as a temporary object of this context, or null.
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    UINT RealizePalette();
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);

    HDC m_hDC = nullptr;

private:
    bool m_bOwned = false;  // made by CreateCompatibleDC, deleted with the object
    CBitmap m_tempBitmap;
    CPalette m_tempPalette;
};

// The context of a window's WM_PAINT, between BeginPaint and EndPaint.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

private:
    HWND m_hWnd = nullptr;
};
