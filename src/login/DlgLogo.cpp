/*
 * Shows a splash picture while the client's data sets load, and makes sure they are loaded even if
 * no splash appears. OnInitDialog picks a picture, turns it into a brush, fits the window to it
 * and starts a timer; the timer draws the splash once more, loads everything in one blocking call
 * and closes the dialog. DoModal then looks at m_bLoaded and does the loading itself if the timer
 * did not get that far. The brush is shared by the painting and colour messages and is released on
 * destruction of the window or of the object.
 */
#include "login/DlgLogo.h"

#include <cstdio>
#include <cstdlib>

#include "base/GameSetUp.h"
#include "gui/GuiConfig.h"
#include "hero/KeyedDataMgr.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/core/Rand.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/PictureFile.h"
#include "platform/mfc/Paint.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr const char* kLogoCommonFile = "ini/common.ini";
constexpr const char* kLogoDefault = "Data2/Main/Logo1.jpg";
constexpr int kLogoMaxAmount = 1000;

}  // namespace

CDlgLogo::CDlgLogo(CWnd* pParent) : CDialog(IDD, pParent) {}

CDlgLogo::~CDlgLogo() {
    // OnDestroy sets the handle to null after deleting it, so the brush is not deleted a second
    // time here.
    if (m_hBrush) DeleteObject(m_hBrush);
    m_hBrush = nullptr;
}

intptr_t CDlgLogo::DoModal() {
    const intptr_t nResult = CDialog::DoModal();
    if (m_bLoaded) return nResult;
    // No window could be made: the client still needs its data.
    LoadDataSets();
    m_bLoaded = TRUE;
    return IDOK;
}

BOOL CDlgLogo::OnInitDialog() {
    CDialog::OnInitDialog();
    int nAmount = static_cast<int>(GetPrivateProfileIntA("Logo", "Amount", 0, kLogoCommonFile));
    if (nAmount > kLogoMaxAmount) nAmount = kLogoMaxAmount;
    m_vecPicture.clear();
    for (int i = 1; i <= nAmount; ++i) {
        char szKey[32];
        std::snprintf(szKey, sizeof szKey, "Bmp%d", i);
        char szPath[260];
        // A missing key falls back to the default logo, so the list holds exactly nAmount entries.
        // With Amount=3 and no Bmp2, index 1 is the default picture.
        GetPrivateProfileStringA("Logo", szKey, kLogoDefault, szPath, sizeof szPath, kLogoCommonFile);
        m_vecPicture.emplace_back(szPath);
    }
    m_strPicture = kLogoDefault;
    // Keeps the modulo below from dividing by zero. With three pictures, rand() % 3 picks index 0,
    // 1 or 2.
    if (nAmount > 0) {
        srand(timeGetTime());
        m_strPicture = m_vecPicture[static_cast<size_t>(rand() % nAmount)];
    }
    HBITMAP hBitmap = nullptr;
    // If the picture cannot be loaded there is no brush and the window keeps its template size,
    // but the timer still starts, so loading goes ahead.
    if (LoadPicture(m_strPicture.c_str(), &hBitmap)) {
        m_hBrush = CreatePatternBrush(hBitmap);
        const SIZE size = platform::mfc::BitmapSize(hBitmap);
        // Resize before centring, since the centred position depends on the size.
        MoveWindow(0, 0, size.cx, size.cy, TRUE);
        CenterWindow();
        DeleteObject(hBitmap);
    }
    SetTimer(TIMER_LOAD, TIMER_LOAD_MS);
    return TRUE;
}

BOOL CDlgLogo::LoadPicture(const char* pszPath, HBITMAP* phBitmap) {
    if (!phBitmap) return FALSE;
    *phBitmap = nullptr;
    platform::gfx::Surface picture;
    if (!platform::gfx::LoadPictureFile(pszPath, picture)) return FALSE;
    *phBitmap = platform::mfc::CreateBitmapOfPixels(std::move(picture));
    return *phBitmap ? TRUE : FALSE;
}

// Static and free of any window, so DoModal can call it when no dialog came up. No result is
// checked here.
void CDlgLogo::LoadDataSets() {
    g_objGuiConfig.Reload();
    GameDataSetQuery()->LoadData(0);
    RoleDataQuery()->LoadData();
    RoleDataQueryEx()->LoadData();
    if (CGameSetUp* pSetUp = GetGameSetUp()) pSetUp->LoadData();
    QueryClientDataMgr()->LoadData();
}

void CDlgLogo::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != TIMER_LOAD || m_bBusy) return;
    // Stopped before the long load, so a further tick cannot start a second one.
    KillTimer(TIMER_LOAD);
    // Drawn now because the load below blocks this thread and no paint message is handled until it
    // ends.
    Present();
    LoadDataSets();
    // Must be set before the dialog ends, or DoModal would load everything again.
    m_bLoaded = TRUE;
    EndDialog(IDOK);
}

void CDlgLogo::OnShowWindow(BOOL bShow, UINT nStatus) {
    CDialog::OnShowWindow(bShow, nStatus);
    if (bShow) Present();
}

void CDlgLogo::Present() {
    // A child client of the alternate-character mode runs without the splash.
    CKeyedDataMgr* pMgr = GetKeyedDataMgr();
    if (pMgr && pMgr->IsVipActive()) return;
    if (GetSafeHwnd() && IsWindowVisible()) platform::mfc::PresentWindow(GetSafeHwnd());
}

HBRUSH CDlgLogo::OnCtlColor() { return m_hBrush; }

void CDlgLogo::OnPaint() {
    if (!m_hBrush) {
        CDialog::OnPaint();
        return;
    }
    PAINTSTRUCT ps;
    if (!BeginPaint(GetSafeHwnd(), &ps)) return;
    platform::mfc::FillWithBrush(ps.rcPaint, OnCtlColor());
    EndPaint(GetSafeHwnd(), &ps);
}

void CDlgLogo::OnDestroy() {
    if (m_hBrush) DeleteObject(m_hBrush);
    m_hBrush = nullptr;
    CDialog::OnDestroy();
}

LRESULT CDlgLogo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // The low word of wParam is the control id. Passing these two on would let the base dialog end
    // before the timer has loaded the data.
    case WM_COMMAND:
        // Enter and Escape do not close the splash.
        if ((wParam & 0xFFFF) == IDOK || (wParam & 0xFFFF) == IDCANCEL) return 0;
        break;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(OnCtlColor());
    default:
        break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
