#include "platform/mfc/Paint.h"

#include <algorithm>
#include <map>
#include <typeinfo>
#include <vector>

#include "platform/gfx/Device.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/gui/GuiDraw.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/DibSection.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/ui/WindowRect.h"
#include "platform/ui/WindowRegion.h"

namespace {

using platform::gfx::Surface;

// The dialog face and frame of the framework's own painting.
constexpr DWORD kPaintDialogFace = 0xff3a4250;
constexpr DWORD kPaintDialogFrame = 0xffa8b4c8;
constexpr DWORD kPaintCtrlFrame = 0xffd0d8e4;
constexpr DWORD kPaintCaption = 0xffffff;

// What a framework window keeps of its painting.
struct PaintRecord {
    Surface pixels;
    bool invalid = true;
    bool wasVisible = false;
    bool began = false;  // BeginPaint ran in the last WM_PAINT
    bool drew = false;   // the last painting left pixels
};

std::map<HWND, PaintRecord>& PaintRecords() {
    static auto* s_records = new std::map<HWND, PaintRecord>;
    return *s_records;
}

// The window whose WM_PAINT runs now.
HWND g_hPainting = nullptr;

bool PaintAnyPixel(const Surface& s) {
    return std::any_of(s.pixels.begin(), s.pixels.end(), [](uint32_t p) { return platform::gfx::Alpha(p) != 0; });
}

// Lays the part `clip` of the window's pixels over the screen, its top left at (left, top).
void PaintBlend(Surface& screen, const Surface& src, int left, int top, const RECT& clip) {
    const int y0 = std::max<int>(0, clip.top), y1 = std::min<int>(src.height, clip.bottom);
    const int x0 = std::max<int>(0, clip.left), x1 = std::min<int>(src.width, clip.right);
    for (int y = y0; y < y1; ++y) {
        const int sy = top + y;
        if (sy < 0 || sy >= screen.height) continue;
        const uint32_t* from = src.Row(y);
        uint32_t* to = screen.Row(sy);
        for (int x = x0; x < x1; ++x) {
            const int sx = left + x;
            if (sx < 0 || sx >= screen.width) continue;
            const uint32_t p = from[x];
            const uint32_t a = platform::gfx::Alpha(p);
            if (a == 0) continue;
            if (a == 255) {
                to[sx] = p;
                continue;
            }
            const uint32_t q = to[sx];
            auto mix = [a](uint32_t s, uint32_t d) { return (s * a + d * (255 - a)) / 255; };
            to[sx] = platform::gfx::Argb(0xff, mix(platform::gfx::Red(p), platform::gfx::Red(q)),
                                         mix(platform::gfx::Green(p), platform::gfx::Green(q)),
                                         mix(platform::gfx::Blue(p), platform::gfx::Blue(q)));
        }
    }
}

// A plain control's face: its frame and its caption.
void DrawControlFace(int l, int t, int r, int b, const std::string& caption) {
    CMyBitmap::ShowBlock(l, t, r, t + 1, kPaintCtrlFrame);
    CMyBitmap::ShowBlock(l, b - 1, r, b, kPaintCtrlFrame);
    CMyBitmap::ShowBlock(l, t, l + 1, b, kPaintCtrlFrame);
    CMyBitmap::ShowBlock(r - 1, t, r, b, kPaintCtrlFrame);
    if (!caption.empty()) platform::gui::DrawTextLine(l + 3, t + 2, caption, kPaintCaption, 0);
}

// A hidden window paints again when it shows.
void ForgetShown(HWND hWnd) {
    auto it = PaintRecords().find(hWnd);
    if (it != PaintRecords().end()) it->second.wasVisible = false;
}

void PaintCompose(HWND hWnd, POINT origin, Surface& screen);

// The shown children, lowest first.
void ComposeChildren(const std::vector<HWND>& shown, POINT origin, Surface& screen) {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) PaintCompose(*it, origin, screen);
}

// Paints a window when it needs it and lays its pixels over the screen image,
// then does the same for its children, lowest first.
void PaintCompose(HWND hWnd, POINT origin, Surface& screen) {
    if (!::IsWindowVisible(hWnd)) {
        ForgetShown(hWnd);
        return;
    }
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    const int w = std::max<int>(0, rc.right - rc.left);
    const int h = std::max<int>(0, rc.bottom - rc.top);
    if (CWnd::FromHandle(hWnd)) {
        PaintRecord& rec = PaintRecords()[hWnd];
        if (!rec.wasVisible || rec.pixels.width != w || rec.pixels.height != h) rec.invalid = true;
        rec.wasVisible = true;
        // A window shrunk to nothing shows nothing, not its last picture.
        if (w == 0 || h == 0) rec.drew = false;
        if (rec.invalid && w > 0 && h > 0) {
            rec.invalid = false;
            rec.pixels.Resize(w, h, 0);
            rec.began = false;
            platform::gfx::PushTarget(&rec.pixels);
            HWND outer = g_hPainting;
            g_hPainting = hWnd;
            ::SendMessageA(hWnd, WM_PAINT, 0, 0);
            g_hPainting = outer;
            platform::gfx::PopTarget(&rec.pixels);
            // the record may have moved while the window painted
            PaintRecord& after = PaintRecords()[hWnd];
            after.drew = PaintAnyPixel(after.pixels);
        }
        PaintRecord& now = PaintRecords()[hWnd];
        if (now.drew) {
            // A window shaped by a region shows only what lies inside it.
            std::vector<RECT> shape = platform::ui::WindowRegionRects(hWnd);
            if (shape.empty()) shape.push_back(RECT{0, 0, w, h});
            for (const RECT& part : shape) PaintBlend(screen, now.pixels, rc.left - origin.x, rc.top - origin.y, part);
        }
    }
    ComposeChildren(platform::ui::ShownChildWindows(hWnd), origin, screen);
}

// The top-level window PresentWindow shows now.
HWND g_hPresentSelf = nullptr;

void PaintComposer(HWND hPresent, Surface& screen) {
    if (!hPresent || !::IsWindow(hPresent)) return;
    // Forget windows that are gone; hidden ones paint again when they show.
    for (auto it = PaintRecords().begin(); it != PaintRecords().end();) {
        if (!::IsWindow(it->first)) {
            it = PaintRecords().erase(it);
            continue;
        }
        if (!::IsWindowVisible(it->first)) it->second.wasVisible = false;
        ++it;
    }
    if (hPresent == g_hPresentSelf) {
        PaintCompose(hPresent, POINT{0, 0}, screen);
        return;
    }
    POINT origin{0, 0};
    ::ClientToScreen(hPresent, &origin);
    ComposeChildren(platform::ui::ShownChildWindows(hPresent), origin, screen);
    // Top-most windows of their own (a warning without parent) lie over everything.
    std::vector<HWND> tops = platform::ui::ShownChildWindows(nullptr, true);
    tops.erase(std::remove(tops.begin(), tops.end(), hPresent), tops.end());
    ComposeChildren(tops, origin, screen);
}

}  // namespace

HDC BeginPaint(HWND hWnd, PAINTSTRUCT* pPaint) {
    if (!pPaint) return nullptr;
    *pPaint = PAINTSTRUCT{};
    if (!hWnd || hWnd != g_hPainting) return nullptr;
    PaintRecord& rec = PaintRecords()[hWnd];
    rec.began = true;
    pPaint->hdc = reinterpret_cast<HDC>(&rec);
    pPaint->rcPaint = RECT{0, 0, rec.pixels.width, rec.pixels.height};
    return pPaint->hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* pPaint) {
    if (pPaint && pPaint->hdc) platform::mfc::ForgetPaintingContext(pPaint->hdc);
    return TRUE;
}

BOOL InvalidateRect(HWND hWnd, const RECT*, BOOL) {
    if (!::IsWindow(hWnd)) return FALSE;
    PaintRecords()[hWnd].invalid = true;
    return TRUE;
}

namespace platform::mfc {

void PaintDefault(HWND hWnd) {
    PAINTSTRUCT ps;
    if (!BeginPaint(hWnd, &ps)) return;
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    if (dynamic_cast<CDialog*>(pWnd)) {
        const RECT& r = ps.rcPaint;
        CMyBitmap::ShowBlock(r.left, r.top, r.right, r.bottom, kPaintDialogFace);
        CMyBitmap::ShowBlock(r.left, r.top, r.right, r.top + 1, kPaintDialogFrame);
        CMyBitmap::ShowBlock(r.left, r.bottom - 1, r.right, r.bottom, kPaintDialogFrame);
        CMyBitmap::ShowBlock(r.left, r.top, r.left + 1, r.bottom, kPaintDialogFrame);
        CMyBitmap::ShowBlock(r.right - 1, r.top, r.right, r.bottom, kPaintDialogFrame);
        // The template's plain controls are part of the dialog's face.
        RECT dlg;
        ::GetWindowRect(hWnd, &dlg);
        for (HWND child : platform::ui::ChildWindows(hWnd)) {
            CWnd* pChild = CWnd::FromHandle(child);
            if (!pChild || typeid(*pChild) != typeid(CWnd) || !::IsWindowVisible(child)) continue;
            RECT c;
            ::GetWindowRect(child, &c);
            DrawControlFace(c.left - dlg.left, c.top - dlg.top, c.right - dlg.left, c.bottom - dlg.top,
                            pChild->GetWindowText());
        }
    }
    EndPaint(hWnd, &ps);
}

void PaintControl(HWND hWnd) {
    PAINTSTRUCT ps;
    if (!BeginPaint(hWnd, &ps)) return;
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    char szCaption[256] = "";
    ::GetWindowTextA(hWnd, szCaption, sizeof szCaption);
    DrawControlFace(rc.left, rc.top, rc.right, rc.bottom, szCaption);
    EndPaint(hWnd, &ps);
}

Surface* PaintingPixels(HDC hDC) {
    if (!hDC || !g_hPainting) return nullptr;
    auto it = PaintRecords().find(g_hPainting);
    if (it == PaintRecords().end() || !it->second.began || reinterpret_cast<HDC>(&it->second) != hDC) return nullptr;
    return &it->second.pixels;
}

bool HasPaintedPixels(HWND hWnd) {
    auto it = PaintRecords().find(hWnd);
    return it != PaintRecords().end() && it->second.drew;
}

void InstallPaintComposer() { platform::gfx::SetFlipComposer(&PaintComposer); }

void PresentWindow(HWND hWnd) {
    if (!::IsWindow(hWnd)) return;
    InstallPaintComposer();
    // Painted afresh for this screen.
    InvalidateRect(hWnd, nullptr, FALSE);
    CMyBitmap::ClearBuffer(TRUE, TRUE, 0xff000000);
    g_hPresentSelf = hWnd;
    CMyBitmap::Flip(nullptr, nullptr, hWnd);
    g_hPresentSelf = nullptr;
}

}  // namespace platform::mfc

namespace {
// Background modes by device context; the contexts are few (one a painting window).
std::map<HDC, int>& BkModes() {
    static auto* s_modes = new std::map<HDC, int>;
    return *s_modes;
}
}  // namespace

int SetBkMode(HDC hDC, int nMode) {
    if (!hDC) return 0;
    const int nOld = GetBkMode(hDC);
    BkModes()[hDC] = nMode;
    return nOld;
}

int GetBkMode(HDC hDC) {
    if (!hDC) return 0;
    auto it = BkModes().find(hDC);
    return it != BkModes().end() ? it->second : OPAQUE;
}
