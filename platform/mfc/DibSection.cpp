/*
 * Emulates the GDI calls for bitmaps, palettes and device contexts in plain memory. A handle is
 * only a unique address, and one registry behind a mutex maps it to its record. Pixels flow from
 * CreateDIBSection, whose row memory the caller fills, through SelectObject into a memory context
 * and by BitBlt to a window's painting or another section. A section belongs to at most one
 * context at a time and can be deleted only after it is deselected. The C++ classes at the end
 * wrap these calls and keep track of who owns a handle.
 */
#include "platform/mfc/DibSection.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/gfx/Surface.h"

namespace {

using platform::gfx::Argb;

// One bitmap's rows and colour table. The caller of CreateDIBSection holds a raw pointer into
// `rows`, so that vector must not be resized once the section is stored.
struct DibSectionObject {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    size_t rowSize = 0;
    std::vector<BYTE> rows;
    std::vector<RGBQUAD> colours;
    // The memory context that holds this section, null when none does. It must agree with that
    // context's `bitmap`, so both change together under the registry lock.
    HDC selectedInto = nullptr;
};

struct DibPaletteObject {
    std::vector<PALETTEENTRY> entries;
};

struct DibContext {
    bool memory = false;  // false: the screen's or a window painting's
    HBITMAP bitmap = nullptr;
    HPALETTE palette = nullptr;
    bool background = false;
};

// The lock guards all three maps. The pixel and colour helpers below do not take it themselves;
// callers hold it while they use a registered section.
struct DibRegistry {
    std::mutex lock;
    std::unordered_map<void*, DibSectionObject> sections;
    std::unordered_map<void*, DibPaletteObject> palettes;
    std::unordered_map<HDC, DibContext> contexts;
};

// Created on first use and not destroyed, so objects of static lifetime can still release their
// handles while the program ends.
DibRegistry& Dibs() {
    static auto* s_registry = new DibRegistry;
    return *s_registry;
}

// Handles are addresses of one-byte cells that live as long as the object.
void* DibNewHandle() { return std::malloc(1); }

// The screen's context and the stock bitmap of a fresh memory context.
HDC DibScreenContext() {
    // The cell's address is the handle. It is outside the heap, so it cannot equal a handle from
    // DibNewHandle.
    static char s_cell;
    return reinterpret_cast<HDC>(&s_cell);
}
// This handle has no entry in `sections`, so a memory context still holding it can be neither
// source nor target of a copying BitBlt.
HBITMAP DibStockBitmap() {
    static char s_cell;
    return reinterpret_cast<HBITMAP>(&s_cell);
}

uint32_t DibColour(const DibSectionObject& s, size_t n) {
    // A pixel index past the table gives opaque black.
    if (n >= s.colours.size()) return 0xff000000;
    const RGBQUAD& q = s.colours[n];
    return Argb(0xff, q.rgbRed, q.rgbGreen, q.rgbBlue);
}

uint32_t DibRead(const DibSectionObject& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
    // Bottom-up rows are stored last line first: with a height of 10, y = 0 is read from stored
    // row 9.
    const size_t rowIndex = s.topDown ? static_cast<size_t>(y) : static_cast<size_t>(s.height - 1 - y);
    const BYTE* row = s.rows.data() + rowIndex * s.rowSize;
    switch (s.bits) {
    // The leftmost pixel is the highest bit: x = 10 lies in byte 1 and is shifted down by 5.
    case 1: return DibColour(s, (row[x / 8] >> (7 - x % 8)) & 1);
    // An even x takes the high half of the byte, an odd x the low half.
    case 4: return DibColour(s, (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0f);
    case 8: return DibColour(s, row[x]);
    case 16: {
        const uint32_t v = row[2 * x] | (row[2 * x + 1] << 8);  // 5-5-5
        // Scales 0..31 to 0..255 with integer division: 31 becomes 255 and 16 becomes 131.
        return Argb(0xff, ((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
    }
    case 24: return Argb(0xff, row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    case 32: return Argb(0xff, row[4 * x + 2], row[4 * x + 1], row[4 * x]);
    default: return 0;
    }
}

// Only 24- and 32-bit sections are drawn on.
bool DibWritable(const DibSectionObject& s) { return s.bits == 24 || s.bits == 32; }

// Does no bounds check: the coordinates must lie inside the section and its depth must be 24 or
// 32. BitBlt ensures both by clipping and by DibWritable.
void DibWrite(DibSectionObject& s, int x, int y, uint32_t argb) {
    const size_t rowIndex = s.topDown ? static_cast<size_t>(y) : static_cast<size_t>(s.height - 1 - y);
    BYTE* p = s.rows.data() + rowIndex * s.rowSize + static_cast<size_t>(x) * (s.bits / 8);
    p[0] = static_cast<BYTE>(platform::gfx::Blue(argb));
    p[1] = static_cast<BYTE>(platform::gfx::Green(argb));
    p[2] = static_cast<BYTE>(platform::gfx::Red(argb));
    if (s.bits == 32) p[3] = 0;
}

bool DibKnownRop(DWORD rop) {
    return rop == SRCCOPY || rop == SRCPAINT || rop == SRCAND || rop == SRCINVERT || rop == NOTSRCCOPY ||
           rop == BLACKNESS || rop == WHITENESS;
}

// The operation works on the whole word, then the top byte is forced to opaque. SRCINVERT of two
// equal colours therefore gives 0xff000000, opaque black, not a transparent pixel.
uint32_t DibApplyRop(DWORD rop, uint32_t src, uint32_t dst) {
    uint32_t rgb = 0;
    switch (rop) {
    case SRCCOPY: rgb = src; break;
    case SRCPAINT: rgb = src | dst; break;
    case SRCAND: rgb = src & dst; break;
    case SRCINVERT: rgb = src ^ dst; break;
    case NOTSRCCOPY: rgb = ~src; break;
    case BLACKNESS: rgb = 0; break;
    default: rgb = 0xffffff; break;  // WHITENESS
    }
    return 0xff000000u | (rgb & 0xffffff);
}

}  // namespace

HDC GetDC(HWND hWnd) { return hWnd ? nullptr : DibScreenContext(); }

int ReleaseDC(HWND, HDC hDC) { return hDC == DibScreenContext() ? 1 : 0; }

HDC CreateCompatibleDC(HDC) {
    HDC hDC = static_cast<HDC>(DibNewHandle());
    if (!hDC) return nullptr;
    DibRegistry& r = Dibs();
    std::lock_guard<std::mutex> lock(r.lock);
    r.contexts[hDC] = DibContext{true, DibStockBitmap(), nullptr, false};
    return hDC;
}

BOOL DeleteDC(HDC hDC) {
    DibRegistry& r = Dibs();
    {
        std::lock_guard<std::mutex> lock(r.lock);
        auto it = r.contexts.find(hDC);
        if (it == r.contexts.end() || !it->second.memory) return FALSE;
        auto sec = r.sections.find(it->second.bitmap);
        // Releases the section, so that it can be deleted or selected into another context after
        // this one is gone.
        if (sec != r.sections.end()) sec->second.selectedInto = nullptr;
        r.contexts.erase(it);
    }
    // Freed only after the record is erased; otherwise a new handle could get the same address
    // while the old record still stood under it.
    std::free(hDC);
    return TRUE;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* pInfo, UINT uUsage, void** ppvBits, HANDLE, DWORD) {
    if (ppvBits) *ppvBits = nullptr;
    if (!pInfo || uUsage != DIB_RGB_COLORS) return nullptr;
    DibSectionObject s;
    int64_t height = 0;
    int planes = 0;
    DWORD compression = BI_RGB;
    const BYTE* table = nullptr;
    size_t entrySize = 4;
    if (pInfo->bmiHeader.biSize == sizeof(BITMAPINFOHEADER)) {
        s.width = pInfo->bmiHeader.biWidth;
        height = pInfo->bmiHeader.biHeight;
        planes = pInfo->bmiHeader.biPlanes;
        s.bits = pInfo->bmiHeader.biBitCount;
        compression = pInfo->bmiHeader.biCompression;
        table = reinterpret_cast<const BYTE*>(pInfo->bmiColors) + (compression == BI_BITFIELDS ? 12 : 0);
    } else if (pInfo->bmiHeader.biSize == sizeof(BITMAPCOREHEADER)) {
        const auto* core = reinterpret_cast<const BITMAPCOREHEADER*>(pInfo);
        s.width = core->bcWidth;
        height = core->bcHeight;
        planes = core->bcPlanes;
        s.bits = core->bcBitCount;
        table = reinterpret_cast<const BYTE*>(core + 1);
        // Entries after a core header are three bytes, blue, green and red, without the reserved
        // byte.
        entrySize = 3;
    } else {
        return nullptr;
    }
    // The height is held in 64 bits, so negating the smallest 32-bit value cannot overflow. The
    // clamp below keeps the narrowing to int in range, and a clamped height still fails the 4096
    // limit.
    s.topDown = height < 0;
    if (s.topDown) height = -height;
    s.height = static_cast<int>(std::min<int64_t>(height, 1 << 20));
    const bool knownBits = s.bits == 1 || s.bits == 4 || s.bits == 8 || s.bits == 16 || s.bits == 24 || s.bits == 32;
    const bool plain = compression == BI_RGB || (compression == BI_BITFIELDS && (s.bits == 16 || s.bits == 32));
    if (planes != 1 || !knownBits || !plain || s.width <= 0 || s.width > 4096 || s.height <= 0 || s.height > 4096)
        return nullptr;
    if (s.bits <= 8) {
        // The header's table: its colours-used count (information header) or
        // one entry per index.
        size_t count = static_cast<size_t>(1) << s.bits;
        if (entrySize == 4 && pInfo->bmiHeader.biClrUsed != 0)
            count = std::min<size_t>(count, pInfo->bmiHeader.biClrUsed);
        // The table always has an entry for every index, and those the header leaves out stay
        // black. An 8-bit bitmap with biClrUsed = 16 reads 16 entries and keeps 240 black ones.
        s.colours.resize(static_cast<size_t>(1) << s.bits, RGBQUAD{0, 0, 0, 0});
        for (size_t i = 0; i < count; ++i) {
            const BYTE* e = table + i * entrySize;
            s.colours[i] = RGBQUAD{e[0], e[1], e[2], 0};
        }
    }
    // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes.
    s.rowSize = (static_cast<size_t>(s.bits) * static_cast<size_t>(s.width) + 31) / 32 * 4;
    s.rows.assign(s.rowSize * static_cast<size_t>(s.height), 0);
    void* handle = DibNewHandle();
    if (!handle) return nullptr;
    DibRegistry& r = Dibs();
    std::lock_guard<std::mutex> lock(r.lock);
    // An unordered_map does not move its elements when it grows, so the row pointer handed out
    // stays valid until the section is erased.
    DibSectionObject& stored = r.sections.emplace(handle, std::move(s)).first->second;
    if (ppvBits) *ppvBits = stored.rows.data();
    return static_cast<HBITMAP>(handle);
}

HGDIOBJ SelectObject(HDC hDC, HGDIOBJ hObject) {
    DibRegistry& r = Dibs();
    std::lock_guard<std::mutex> lock(r.lock);
    auto ctx = r.contexts.find(hDC);
    if (ctx == r.contexts.end() || !ctx->second.memory) return nullptr;
    DibSectionObject* pNew = nullptr;
    // The stock bitmap has no section to mark, so it may be selected into several contexts at
    // once.
    if (hObject != DibStockBitmap()) {
        auto sec = r.sections.find(hObject);
        if (sec == r.sections.end()) return nullptr;
        if (sec->second.selectedInto && sec->second.selectedInto != hDC) return nullptr;
        pNew = &sec->second;
    }
    HBITMAP hOld = ctx->second.bitmap;
    auto old = r.sections.find(hOld);
    if (old != r.sections.end()) old->second.selectedInto = nullptr;
    // Must follow the clearing of the old bitmap: when the same bitmap is selected again, both are
    // one record, and the reverse order would leave it marked as free.
    if (pNew) pNew->selectedInto = hDC;
    ctx->second.bitmap = static_cast<HBITMAP>(hObject);
    return hOld;
}

UINT SetDIBColorTable(HDC hDC, UINT uStart, UINT cEntries, const RGBQUAD* pColors) {
    if (!pColors) return 0;
    DibRegistry& r = Dibs();
    std::lock_guard<std::mutex> lock(r.lock);
    auto ctx = r.contexts.find(hDC);
    if (ctx == r.contexts.end()) return 0;
    auto sec = r.sections.find(ctx->second.bitmap);
    if (sec == r.sections.end() || uStart >= sec->second.colours.size()) return 0;
    // The start was checked against the size above, so the subtraction cannot wrap. With 256
    // colours, a start of 250 and 10 entries, 6 are set.
    const UINT n = std::min<UINT>(cEntries, static_cast<UINT>(sec->second.colours.size()) - uStart);
    std::copy(pColors, pColors + n, sec->second.colours.begin() + uStart);
    return n;
}

HPALETTE CreatePalette(const LOGPALETTE* pPalette) {
    // Empty palettes are refused, so a 0 from RealizePalette means that no palette is selected.
    if (!pPalette || pPalette->palVersion != 0x300 || pPalette->palNumEntries == 0) return nullptr;
    DibPaletteObject p;
    p.entries.assign(pPalette->palPalEntry, pPalette->palPalEntry + pPalette->palNumEntries);
    void* handle = DibNewHandle();
    if (!handle) return nullptr;
    DibRegistry& r = Dibs();
    std::lock_guard<std::mutex> lock(r.lock);
    r.palettes.emplace(handle, std::move(p));
    return static_cast<HPALETTE>(handle);
}

HPALETTE SelectPalette(HDC hDC, HPALETTE hPalette, BOOL bForceBackground) {
    if (!hDC) return nullptr;
    DibRegistry& r = Dibs();
    std::lock_guard<std::mutex> lock(r.lock);
    if (hPalette && !r.palettes.count(hPalette)) return nullptr;
    // A window painting's context gets its record on first use.
    DibContext& ctx = r.contexts[hDC];
    // Null also when no palette was selected before, so a null result alone does not tell failure
    // from a first selection.
    HPALETTE hOld = ctx.palette;
    ctx.palette = hPalette;
    ctx.background = bForceBackground != FALSE;
    return hOld;
}

UINT RealizePalette(HDC hDC) {
    DibRegistry& r = Dibs();
    std::lock_guard<std::mutex> lock(r.lock);
    auto ctx = r.contexts.find(hDC);
    if (ctx == r.contexts.end()) return 0;
    auto pal = r.palettes.find(ctx->second.palette);
    return pal == r.palettes.end() ? 0 : static_cast<UINT>(pal->second.entries.size());
}

BOOL BitBlt(HDC hDC, int x, int y, int w, int h, HDC hSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    if (!DibKnownRop(dwRop) || w <= 0 || h <= 0) return FALSE;
    DibRegistry& r = Dibs();
    // Held for the whole transfer, so neither section can be deleted during the copy. The mutex is
    // not recursive: nothing called from here may enter the registry's public functions.
    std::lock_guard<std::mutex> lock(r.lock);
    const DibSectionObject* pSrc = nullptr;
    // The two fill operations ignore the source, so its context may be null for them.
    const bool needsSource = dwRop != BLACKNESS && dwRop != WHITENESS;
    if (needsSource) {
        auto ctx = r.contexts.find(hSrcDC);
        if (ctx == r.contexts.end()) return FALSE;
        auto sec = r.sections.find(ctx->second.bitmap);
        if (sec == r.sections.end()) return FALSE;
        pSrc = &sec->second;
    }
    // The target: a window painting's pixels or a memory context's section.
    platform::gfx::Surface* pSurface = platform::mfc::PaintingPixels(hDC);
    DibSectionObject* pDst = nullptr;
    if (!pSurface) {
        auto ctx = r.contexts.find(hDC);
        if (ctx == r.contexts.end() || !ctx->second.memory) return FALSE;
        auto sec = r.sections.find(ctx->second.bitmap);
        if (sec == r.sections.end() || !DibWritable(sec->second)) return FALSE;
        pDst = &sec->second;
    }
    const int dstW = pSurface ? pSurface->width : pDst->width;
    const int dstH = pSurface ? pSurface->height : pDst->height;
    // Clipped to the target and, with a source, to the source.
    int64_t left = std::max<int64_t>(0, -static_cast<int64_t>(x));
    int64_t top = std::max<int64_t>(0, -static_cast<int64_t>(y));
    // The four bounds are offsets within the w x h block, not target positions. For x = -3, w = 10
    // and a target 5 wide, left is 3 and right is 8, which covers target columns 0 to 4. The
    // 64-bit arithmetic keeps extreme coordinates from overflowing.
    int64_t right = std::min<int64_t>(w, static_cast<int64_t>(dstW) - x);
    int64_t bottom = std::min<int64_t>(h, static_cast<int64_t>(dstH) - y);
    if (pSrc) {
        left = std::max<int64_t>(left, -static_cast<int64_t>(xSrc));
        top = std::max<int64_t>(top, -static_cast<int64_t>(ySrc));
        right = std::min<int64_t>(right, static_cast<int64_t>(pSrc->width) - xSrc);
        bottom = std::min<int64_t>(bottom, static_cast<int64_t>(pSrc->height) - ySrc);
    }
    // If clipping leaves nothing, the loops do not run and the call still succeeds.
    for (int64_t row = top; row < bottom; ++row) {
        const int ty = static_cast<int>(y + row);
        for (int64_t col = left; col < right; ++col) {
            const int tx = static_cast<int>(x + col);
            const uint32_t src = pSrc ? DibRead(*pSrc, static_cast<int>(xSrc + col), static_cast<int>(ySrc + row)) : 0;
            if (pSurface) {
                uint32_t& to = pSurface->Row(ty)[tx];
                to = DibApplyRop(dwRop, src, to);
            } else {
                // The target pixel is read back as ARGB first, because some operations combine it
                // with the source.
                DibWrite(*pDst, tx, ty, DibApplyRop(dwRop, src, DibRead(*pDst, tx, ty)));
            }
        }
    }
    return TRUE;
}

// Transfers write their pixels before they return, so nothing is queued to flush.
BOOL GdiFlush() { return TRUE; }

namespace platform::mfc {

uint32_t DibSectionPixel(HBITMAP hBitmap, int x, int y) {
    DibRegistry& r = Dibs();
    std::lock_guard<std::mutex> lock(r.lock);
    auto sec = r.sections.find(hBitmap);
    return sec == r.sections.end() ? 0 : DibRead(sec->second, x, y);
}

HPALETTE SelectedPalette(HDC hDC, BOOL* pbBackground) {
    DibRegistry& r = Dibs();
    std::lock_guard<std::mutex> lock(r.lock);
    auto ctx = r.contexts.find(hDC);
    if (pbBackground) *pbBackground = ctx != r.contexts.end() && ctx->second.background ? TRUE : FALSE;
    return ctx == r.contexts.end() ? nullptr : ctx->second.palette;
}

int LiveDibObjects() {
    DibRegistry& r = Dibs();
    std::lock_guard<std::mutex> lock(r.lock);
    int memory = 0;
    // Records made for painting contexts by SelectPalette are left out: they end with EndPaint,
    // not with a delete call.
    for (const auto& c : r.contexts) memory += c.second.memory ? 1 : 0;
    return static_cast<int>(r.sections.size() + r.palettes.size()) + memory;
}

BOOL DeleteDibObject(void* hObject) {
    DibRegistry& r = Dibs();
    {
        std::lock_guard<std::mutex> lock(r.lock);
        auto sec = r.sections.find(hObject);
        if (sec != r.sections.end()) {
            // A bitmap selected into a context stays until it is deselected.
            if (sec->second.selectedInto) return FALSE;
            r.sections.erase(sec);
        } else if (r.palettes.erase(hObject)) {
            // Contexts must not keep the handle of a deleted palette, since a later object could
            // be given the same address.
            for (auto& c : r.contexts)
                if (c.second.palette == hObject) c.second.palette = nullptr;
        } else {
            return FALSE;
        }
    }
    // As in DeleteDC, the cell is freed only after its record is gone.
    std::free(hObject);
    return TRUE;
}

void ForgetPaintingContext(HDC hDC) {
    DibRegistry& r = Dibs();
    std::lock_guard<std::mutex> lock(r.lock);
    auto ctx = r.contexts.find(hDC);
    // Memory contexts are left alone; their records end in DeleteDC. Without this step, a later
    // painting with the same handle value would start with the old palette.
    if (ctx != r.contexts.end() && !ctx->second.memory) r.contexts.erase(ctx);
}

}  // namespace platform::mfc

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    // An object that already holds a handle refuses another, so the one it owns is not
    // overwritten.
    if (m_hObject || !hObject) return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    const BOOL bDone = ::DeleteObject(m_hObject);
    // The object is emptied whatever the call answers, so a bitmap should be deselected from its
    // context before its object is deleted.
    m_hObject = nullptr;
    return bDone;
}

BOOL CPalette::CreatePalette(const LOGPALETTE* pPalette) { return Attach(::CreatePalette(pPalette)); }

// The members' own destructors run after this body and would delete any handle still in them.
CDC::~CDC() {
    // The temporary objects only borrow their handles.
    m_tempBitmap.Detach();
    m_tempPalette.Detach();
    DeleteDC();
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    if (m_hDC) return FALSE;
    m_hDC = ::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr);
    m_bOwned = m_hDC != nullptr;
    return m_hDC ? TRUE : FALSE;
}

BOOL CDC::DeleteDC() {
    // An attached context is not owned: the call returns FALSE and the handle stays in place.
    if (!m_hDC || !m_bOwned) return FALSE;
    const BOOL bDone = ::DeleteDC(m_hDC);
    m_hDC = nullptr;
    m_bOwned = false;
    return bDone;
}

BOOL CDC::Attach(HDC hDC) {
    if (m_hDC || !hDC) return FALSE;
    m_hDC = hDC;
    m_bOwned = false;
    return TRUE;
}

HDC CDC::Detach() {
    HDC h = m_hDC;
    m_hDC = nullptr;
    m_bOwned = false;
    return h;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    if (!pBitmap) return nullptr;
    // The argument's handle is read before the temporary is overwritten below, so passing back the
    // pointer from an earlier call restores that bitmap. There is one temporary per context, so
    // each successful selection changes what earlier returned pointers refer to.
    HGDIOBJ hOld = ::SelectObject(m_hDC, pBitmap->m_hObject);
    if (!hOld) return nullptr;
    m_tempBitmap.m_hObject = hOld;
    return &m_tempBitmap;
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
    // A null pPalette deselects the current palette.
    HPALETTE hOld = ::SelectPalette(m_hDC, pPalette ? static_cast<HPALETTE>(*pPalette) : nullptr, bForceBackground);
    if (!hOld) return nullptr;
    m_tempPalette.m_hObject = hOld;
    return &m_tempPalette;
}

UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, dwRop);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->GetSafeHwnd() : nullptr) {
    // Attach marks the context as not owned, so the base class does not delete it; EndPaint ends
    // it. If BeginPaint gives null, Attach refuses it and m_hDC stays null.
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
    // Runs before the base destructor, which then finds no handle.
    Detach();
}
