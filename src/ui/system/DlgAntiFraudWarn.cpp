/*
 * Shows a blinking warning in a window cut to the outline of its picture, and moves the cursor to
 * the confirm button a limited number of times. OnInitDialog turns the pictures into brushes,
 * ShowKind picks the kind, lays the window out and starts two timers. The blink timer swaps the
 * current background and button brushes, which OnPaint and the WM_DRAWITEM case then paint. The
 * window owns the brushes and bitmaps and frees them on destruction.
 */
#include "ui/system/DlgAntiFraudWarn.h"

#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/gfx/PictureFile.h"
#include "platform/mfc/Paint.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowRegion.h"
#include "shell/MyShellApp.h"

namespace {

// The pictures lie in the client's folder, where the executable of an
// installed client lives.
constexpr const char* kPictureFolder = "data2/interface/Style01/fangpian/";
// The order matters: two frames for each kind from 1 to 3, then the two frames of the button.
// WarningBrush computes its index from this layout.
constexpr const char* kPictureNames[CDlgAntiFraudWarn::BRUSH_AMOUNT] = {
    "warning1-1.bmp", "warning1-2.bmp", "warning2-1.bmp", "warning2-2.bmp",
    "warning3-1.bmp", "warning3-2.bmp", "Iknow1.bmp",     "Iknow2.bmp",
};

HBITMAP LoadWarningPicture(const char* pszName) {
    char szPath[260];
    std::snprintf(szPath, sizeof szPath, "%s%s", kPictureFolder, pszName);
    return platform::mfc::LoadPictureBitmap(szPath);
}

// Clears the caller's handle too, so a second call on it does nothing.
void DeleteBitmap(HBITMAP& hBitmap) {
    if (hBitmap) DeleteObject(hBitmap);
    hBitmap = nullptr;
}

// The picture's pixels but those of the key colour, as a region of row runs.
HRGN RegionWithoutColour(HBITMAP hBitmap, COLORREF crKey) {
    const std::shared_ptr<const platform::gfx::Surface> pixels = platform::mfc::ObjectPixels(hBitmap);
    // Without pixels there is no region, and SetWindowRgn with null gives the window back its full
    // rectangle.
    if (!pixels) return nullptr;
    // CombineRgn needs an existing region as its target, so the result starts as an empty one.
    HRGN hRegion = CreateRectRgn(0, 0, 0, 0);
    auto isKey = [&](uint32_t p) {
        return platform::gfx::Red(p) == GetRValue(crKey) && platform::gfx::Green(p) == GetGValue(crKey) &&
               platform::gfx::Blue(p) == GetBValue(crKey);
    };
    // Joins neighbouring pixels of a row into one rectangle instead of adding them singly. In a
    // row of two key pixels, three others and a key pixel, the run starts at 2 and ends at 5,
    // which gives the rectangle (2, y, 5, y + 1); right and bottom are exclusive.
    for (int y = 0; y < pixels->height; ++y) {
        const uint32_t* row = pixels->Row(y);
        int x = 0;
        while (x < pixels->width) {
            while (x < pixels->width && isKey(row[x])) ++x;
            const int nStart = x;
            while (x < pixels->width && !isKey(row[x])) ++x;
            if (x > nStart) {
                HRGN hRun = CreateRectRgn(nStart, y, x, y + 1);
                CombineRgn(hRegion, hRegion, hRun, RGN_OR);
                // CombineRgn has copied the run into the result, so its own handle is freed here;
                // otherwise one would be lost per run.
                DeleteObject(hRun);
            }
        }
    }
    return hRegion;
}

bool CursorInside(HWND hWnd) {
    RECT rc;
    POINT pt;
    if (!hWnd || !::GetWindowRect(hWnd, &rc) || !GetCursorPos(&pt)) return false;
    // The right and bottom edges lie outside, as usual for a RECT. A missing window or a failed
    // call counts as outside.
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

}  // namespace

CDlgAntiFraudWarn::~CDlgAntiFraudWarn() { DeleteObjects(); }

HBRUSH CDlgAntiFraudWarn::GetBrush(int nIndex) const {
    return nIndex >= 0 && nIndex < BRUSH_AMOUNT ? m_hBrush[nIndex] : nullptr;
}

HBRUSH CDlgAntiFraudWarn::WarningBrush(int nKind, int nFrame) const {
    if (nKind < 1 || nKind > 3) return nullptr;
    // Kind 2 with frame 1 gives (2 - 1) * 2 + 1 = 3, the fourth picture. The frame is not checked,
    // so callers must pass 0 or 1.
    return m_hBrush[(nKind - 1) * 2 + nFrame];
}

void CDlgAntiFraudWarn::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
}

BOOL CDlgAntiFraudWarn::OnInitDialog() {
    CDialog::OnInitDialog();
    // Owner drawing makes the button send WM_DRAWITEM, where WindowProc paints its picture.
    m_btnOK.SetButtonStyle(BS_OWNERDRAW);
    for (int i = 0; i < BRUSH_AMOUNT; ++i) {
        HBITMAP hBitmap = LoadWarningPicture(kPictureNames[i]);
        // A picture that cannot be loaded leaves its brush null, and the others are still loaded.
        if (!hBitmap) continue;
        m_hBrush[i] = CreatePatternBrush(hBitmap);
        // The first button picture is kept because Layout takes the button's size from it; the
        // others are not needed once their brush exists.
        if (i == BRUSH_IKNOW && !m_hIknowBitmap)
            m_hIknowBitmap = hBitmap;
        else
            DeleteObject(hBitmap);
    }
    m_hBackBrush = m_hBrush[BRUSH_WARNING1];
    m_hButtonBrush = m_hBrush[BRUSH_IKNOW];
    return TRUE;
}

void CDlgAntiFraudWarn::ShowKind(int /*nTextId*/, int nKind) {
    // The kind is kept even when there is no window yet, but nothing is shown then.
    m_nKind = nKind;
    if (!GetSafeHwnd()) return;
    m_hButtonBrush = m_hBrush[BRUSH_IKNOW];
    // A kind outside 1 to 3 has no brush, so the former background stays.
    if (HBRUSH hBack = WarningBrush(nKind, 0)) m_hBackBrush = hBack;
    Layout();
    // Centred after Layout, which changes the window's size.
    CenterWindow();
    ShowWindow(SW_SHOW);
    BringWindowToTop();
    ::SetWindowPos(GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
    // Setting a timer that already runs restarts it under the same id, so repeated calls do not
    // pile up timers. The pull count starts again with each showing.
    SetTimer(TIMER_BLINK, BLINK_MS);
    SetTimer(TIMER_PULL, PULL_MS);
    m_nPulls = 0;
}

// Fits the window to the outline of a picture and places the button. Kinds 1 and 2 share one
// outline and button place, kind 3 has its own, and another kind leaves the window as it is.
void CDlgAntiFraudWarn::Layout() {
    HBITMAP* phShape = nullptr;
    const char* pszShape = nullptr;
    COLORREF crKey = 0;
    POINT ptButton{0, 0};
    if (m_nKind == 1 || m_nKind == 2) {
        phShape = &m_hShapeBitmap;
        pszShape = "warning2-2.bmp";
        crKey = RGB(252, 4, 252);
        ptButton = POINT{110, 115};
    } else if (m_nKind == 3) {
        phShape = &m_hShapeBitmap3;
        pszShape = "warning3-2.bmp";
        crKey = RGB(8, 0, 0);
        ptButton = POINT{100, 115};
    } else {
        return;
    }
    // Frees the outline of an earlier call before its handle is overwritten.
    DeleteBitmap(*phShape);
    *phShape = LoadWarningPicture(pszShape);
    if (!*phShape) return;
    const SIZE size = platform::mfc::BitmapSize(*phShape);
    RECT rc;
    GetWindowRect(&rc);
    if (CWnd* pParent = GetParent()) pParent->ScreenToClient(&rc);
    MoveWindow(rc.left, rc.top, size.cx, size.cy, TRUE);
    // The window owns the region from here on.
    SetWindowRgn(GetSafeHwnd(), RegionWithoutColour(*phShape, crKey), TRUE);
    // Without the button picture the size is 0 by 0, so the button takes up no space.
    const SIZE button = m_hIknowBitmap ? platform::mfc::BitmapSize(m_hIknowBitmap) : SIZE{0, 0};
    if (m_btnOK.GetSafeHwnd()) m_btnOK.MoveWindow(ptButton.x, ptButton.y, button.cx, button.cy, TRUE);
}

void CDlgAntiFraudWarn::OnPaint() {
    // The dialog's background is the brush its WM_CTLCOLORDLG gives.
    const HBRUSH hBack = reinterpret_cast<HBRUSH>(SendMessage(WM_CTLCOLORDLG, 0, reinterpret_cast<LPARAM>(GetSafeHwnd())));
    // A brush without readable pixels cannot be filled from here, so the ordinary painting takes
    // over.
    if (!platform::mfc::ObjectPixels(hBack)) {
        CDialog::OnPaint();
        return;
    }
    PAINTSTRUCT ps;
    // BeginPaint also marks the area as painted; without it Windows would keep sending WM_PAINT.
    // EndPaint must follow each success.
    if (!::BeginPaint(GetSafeHwnd(), &ps)) return;
    platform::mfc::FillWithBrush(ps.rcPaint, hBack);
    ::EndPaint(GetSafeHwnd(), &ps);
}

LRESULT CDlgAntiFraudWarn::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CTLCOLORDLG:
        return reinterpret_cast<LRESULT>(m_hBackBrush);
    case WM_CTLCOLORBTN:
        // Transparent mode and the null brush leave the area behind the button unfilled, so the
        // warning picture shows there.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(g_hNullBrush);
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pDraw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (pDraw && pDraw->CtlID == IDOK) {
            platform::mfc::FillWithBrush(pDraw->rcItem, m_hButtonBrush);
            return TRUE;
        }
        break;
    }
    default:
        break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgAntiFraudWarn::PreTranslateMessage(MSG* pMsg) {
    // A press anywhere inside the window, not just on the button, shows the pressed picture, and
    // the release brings back the first. The next blink sets the brush again in either case.
    if (pMsg && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP) && CursorInside(GetSafeHwnd()))
        m_hButtonBrush = m_hBrush[pMsg->message == WM_LBUTTONDOWN ? BRUSH_IKNOW + 1 : BRUSH_IKNOW];
    return CDialog::PreTranslateMessage(pMsg);
}

void CDlgAntiFraudWarn::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == TIMER_BLINK) {
        // The frame comes from the clock, not from counted ticks, so a late tick does not upset
        // the rhythm: 1200 ms gives 2 % 2 = 0, 1700 ms gives 3 % 2 = 1.
        const int nFrame = static_cast<int>((timeGetTime() / 500) % 2);
        m_hBackBrush = WarningBrush(m_nKind, nFrame);
        m_hButtonBrush = m_hBrush[BRUSH_IKNOW + nFrame];
        ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
        if (m_btnOK.GetSafeHwnd()) ::InvalidateRect(m_btnOK.GetSafeHwnd(), nullptr, TRUE);
        return;
    }
    if (nIDEvent == TIMER_PULL) {
        // The cursor is left alone once the limit is reached or while it is over the button; such
        // ticks do not raise the count.
        if (m_nPulls >= MAX_PULLS || !m_btnOK.GetSafeHwnd() || CursorInside(m_btnOK.GetSafeHwnd())) return;
        RECT rc;
        m_btnOK.GetWindowRect(&rc);
        SetCursorPos(rc.left + 15, rc.top + 15);
        ++m_nPulls;
        return;
    }
    CDialog::OnTimer(nIDEvent);
}

void CDlgAntiFraudWarn::OnOK() {
    // Both timers stop before the dialog closes, so the cursor is not moved after the
    // confirmation.
    KillTimer(TIMER_BLINK);
    KillTimer(TIMER_PULL);
    m_nPulls = 0;
    CDialog::OnOK();
}

void CDlgAntiFraudWarn::OnDestroy() {
    CDialog::OnDestroy();
    DeleteObjects();
}

// Runs from OnDestroy and again from the destructor. The handles are set to null as they are
// freed, so the second run finds nothing to delete.
void CDlgAntiFraudWarn::DeleteObjects() {
    for (HBRUSH& hBrush : m_hBrush) {
        if (hBrush) DeleteObject(hBrush);
        hBrush = nullptr;
    }
    // These two point into the brush array and own nothing, so they are cleared without a delete
    // of their own.
    m_hBackBrush = nullptr;
    m_hButtonBrush = nullptr;
    DeleteBitmap(m_hShapeBitmap);
    DeleteBitmap(m_hShapeBitmap3);
    DeleteBitmap(m_hIknowBitmap);
}
