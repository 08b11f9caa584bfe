/*
 * Runs a pop-up window with an embedded browser below a band that the game draws itself.
 * OnInitDialog measures the band, creates the browser under it and loads the close picture; Open
 * picks an address, navigates and shows the window; ShowDialog paints the band and button each
 * time it is called while visible. The picture handle belongs to this class and is released
 * through FreePicture on reload, on destroy and in the destructor.
 */
#include "ui/system/DlgWebPopup.h"

#include "base/DebugLog.h"
#include "shell/MyShellDlg.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureFile.h"
#include "platform/gui/DiZarMgr.h"

namespace {
constexpr const char* kPopupClosePicture = "data2\\interface\\Style01\\Log\\LogClose.bmp";
}  // namespace

CDlgWebPopup::~CDlgWebPopup() { FreePicture(); }

void CDlgWebPopup::DoDataExchange(CDataExchange* pDX) {
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

BOOL CDlgWebPopup::OnInitDialog() {
    CMyDialog::OnInitDialog();
    RECT rc{0, 0, 0, 0};
    GetClientRect(&rc);
    // Below the band of the close button: the engine draws the button, and
    // the browser's page would cover it.
    RECT rcClose{0, 0, 0, 0};
    if (CWnd* pClose = GetDlgItem(IDC_CLOSE)) {
        pClose->GetWindowRect(&rcClose);
        ScreenToClient(&rcClose);
        // The browser starts 4 pixels under the button: a button bottom at 30 gives a band 34
        // high. Without the button, the browser takes the whole client area and the band height is
        // 0.
        rc.top = rcClose.bottom + 4;
    }
    m_nBandHeight = rc.top;
    // A browser that already exists is kept, so a repeated initialisation does not create a second
    // one.
    if (!m_wndBrowser.GetSafeHwnd() && !m_wndBrowser.CreateHost(rc, this, IDC_BROWSER)) return FALSE;
    RECT rcWindow{0, 0, 0, 0};
    GetWindowRect(&rcWindow);
    m_btnClose.SetSkin(rcWindow.left, rcWindow.top, "PublicBtnClose", "NULL", 0);
    // Releases the bitmap of an earlier initialisation before its handle is overwritten.
    FreePicture();
    m_hClosePicture = platform::mfc::LoadPictureBitmap(kPopupClosePicture);
    if (!m_hClosePicture)
        LogMsgText("web pop-up: the close picture %s failed to load", kPopupClosePicture);
    return TRUE;
}

void CDlgWebPopup::Open(int nIndex, const char* pszAddress) {
    const char* pszPage = pszAddress;
    if (!pszPage || !pszPage[0]) {
        // The index matters only when no address was given, and a negative one means there is no
        // page to look up.
        IDiZarMgr* pGui = nIndex >= 0 ? QueryGuiMgr() : nullptr;
        pszPage = pGui ? pGui->Slot39(nIndex) : nullptr;
    }
    if (!pszPage || !pszPage[0]) return;
    // Navigation comes before showing, so a rejected address does not bring up the window.
    if (!m_wndBrowser.GetSafeHwnd() || !m_wndBrowser.Navigate(pszPage)) {
        LogMsg("web pop-up: the address is not an http or https address");
        return;
    }
    EnableWindow(TRUE);
    ShowWindow(SW_SHOW);
    // A pop-up: over the windows beside it (the mini-map at the same edge).
    ::BringWindowToTop(GetSafeHwnd());
}

void CDlgWebPopup::ShowDialog() {
    CMyDialog::ShowDialog();
    if (!IsWindowVisible() || !GetSafeHwnd()) return;
    RECT rc;
    GetWindowRect(&rc);
    // The band is the pop-up's own: the game shows not through it.
    IGameDataSet* pData = GameDataSetQuery();
    if (platform::data::IDataAni* pBand = pData ? pData->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr)
        pBand->ShowEx(0, rc.left, rc.top, nullptr, rc.right - rc.left, m_nBandHeight, 0, 0);
    m_btnClose.Show(rc.left, rc.top);
    // The close picture is the button's image, over its skin.
    const std::shared_ptr<const platform::gfx::Surface> pixels = platform::mfc::ObjectPixels(m_hClosePicture);
    // Without the picture the button keeps the skin already drawn above.
    if (!pixels) return;
    // The button's position is relative to the window, so the window's corner is added to get the
    // screen position.
    const POINT pt = m_btnClose.GetPosition();
    platform::gfx::ShowPixels(pixels->View(), RECT{0, 0, pixels->width, pixels->height}, rc.left + pt.x, rc.top + pt.y, 0,
                              0, 0, 0xffffffff, platform::gfx::kBlendNormal);
}

BOOL CDlgWebPopup::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The high word carries the notification code, and 0 is a plain click; other notifications go
    // to the base class.
    if ((wParam >> 16) == 0 && (wParam & 0xFFFF) == IDC_CLOSE) {
        // Leaves the page first, so that it does not keep running in the hidden browser.
        m_wndBrowser.Navigate("about:blank");
        ShowWindow(SW_HIDE);
        return TRUE;
    }
    return CMyDialog::OnCommand(wParam, lParam);
}

void CDlgWebPopup::OnDestroy() {
    CMyDialog::OnDestroy();
    FreePicture();
}

void CDlgWebPopup::FreePicture() {
    if (m_hClosePicture) DeleteObject(m_hClosePicture);
    // The reset makes repeated calls harmless: OnDestroy and the destructor both come here, and
    // the bitmap must be deleted only once.
    m_hClosePicture = nullptr;
}

CDlgWebPopup& GetDlgWebPopup() {
    static CDlgWebPopup s_dlg;
    return s_dlg;
}
