/*
 * Runs a strip window on top of its owner and turns presses into numbered commands posted to that
 * owner. A press on the strip records the cursor and posts 82; while IsDragging holds, DragStep
 * moves the strip and reports the cursor's travel, and releasing the button ends the drag.
 * SetLayout picks the background first and the geometry second, and the brush made from that
 * bitmap answers the colour messages in WindowProc. The close button deals with the dialogs that
 * may be open before the owner hears of it.
 */
#include "gui/DlgTitleBar.h"

#include "base/PostCmd.h"
#include "ui/system/DlgCreateRole.h"
#include "login/DlgLoading.h"
#include "login/DlgLogin.h"
#include "ui/system/DlgRoleRegist.h"
#include "platform/mfc/Resources.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowRect.h"
#include "ui/system/DlgServiceHelpLogin.h"
#include "ui/system/DlgEmoneyCardWeb.h"

namespace {

const char* const kTitleBackStyled = "Data2/interfaceM/style01/main/TitleBarBk.bmp";
const char* const kTitleBackPlain = "Data2/Main/TitleBarBk.bmp";
constexpr int kTitleButtonWidth = 15;
constexpr int kTitleButtonHeight = 16;

}  // namespace

CDlgTitleBar::CDlgTitleBar(CWnd* pParent) : CDialog(IDD, nullptr), m_pOwner(pParent) {
    m_hCursor = AfxLoadCursor(144);
}

CDlgTitleBar::~CDlgTitleBar() {
    if (GetSafeHwnd()) DestroyWindow();
    FreeBackground();
}

BOOL CDlgTitleBar::Create(UINT nIDTemplate, CWnd* pOwner) {
    if (pOwner) m_pOwner = pOwner;
    // The bar floats above its owner, so it has no parent of its own.
    m_pParentWnd = nullptr;
    return CDialog::Create(nIDTemplate, nullptr);
}

void CDlgTitleBar::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BTN_MIN, m_btnMin);
    DDX_Control(pDX, IDC_BTN_CLOSE, m_btnClose);
}

void CDlgTitleBar::FreeBackground() {
    if (m_hBrush) DeleteObject(m_hBrush);
    if (m_hBitmap) DeleteObject(m_hBitmap);
    m_hBrush = nullptr;
    m_hBitmap = nullptr;
}

// The new bitmap is loaded before the old one is freed. If the file can't be loaded, both handles
// end up null, so no brush is left over from the previous style.
void CDlgTitleBar::SetBackBitmap(int nFlag) {
    HBITMAP hBitmap = LoadImageA(nullptr, nFlag ? kTitleBackStyled : kTitleBackPlain, IMAGE_BITMAP, 0, 0,
                                 LR_LOADFROMFILE);
    FreeBackground();
    m_hBitmap = hBitmap;
    if (m_hBitmap) m_hBrush = CreatePatternBrush(m_hBitmap);
    if (GetSafeHwnd()) RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CDlgTitleBar::SetLayout(int nMode) {
    SetBackBitmap(nMode);
    if (!GetSafeHwnd()) return;
    const int nWidth = nMode == 1 ? 800 : 1024;
    RECT rcParent;
    GetParentRect(&rcParent);
    // With the owner at (100, 100), mode 1 puts the bar at (100, 84), 800 wide, with the buttons
    // at x 760 and 780. Without an owner window the rectangle is all zero and the bar lands at (0,
    // -16).
    MoveWindow(rcParent.left, rcParent.top - kBarHeight, nWidth, kBarHeight, TRUE);
    if (m_btnMin.GetSafeHwnd())
        m_btnMin.MoveWindow(nWidth - 40, 1, kTitleButtonWidth, kTitleButtonHeight, TRUE);
    if (m_btnClose.GetSafeHwnd())
        m_btnClose.MoveWindow(nWidth - 20, 1, kTitleButtonWidth, kTitleButtonHeight, TRUE);
}

void CDlgTitleBar::GetBarRect(RECT* pRect) const { GetWindowRect(pRect); }

void CDlgTitleBar::GetParentRect(RECT* pRect) const {
    if (!pRect) return;
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->GetWindowRect(pRect);
    else
        *pRect = RECT{0, 0, 0, 0};
}

// Posted, not sent: the call returns without waiting for the owner to act. Without an owner window
// the command is dropped.
void CDlgTitleBar::PostToOwner(DWORD dwCmd) {
    if (m_pOwner && m_pOwner->GetSafeHwnd()) m_pOwner->PostMessage(WM_MY_MESSAGE, dwCmd, 0);
}

void CDlgTitleBar::OnLButtonDown(UINT, CPoint point) {
    m_bDragging = TRUE;
    GetCursorPos(&m_ptPressCursor);
    m_ptClick = point;
    GetWindowRect(&m_rcPress);
    PostToOwner(82);
}

CPoint CDlgTitleBar::DragStep() {
    POINT pt{0, 0};
    GetCursorPos(&pt);
    RECT rc;
    GetWindowRect(&rc);
    // m_ptClick is the grab point inside the bar. Grabbed at (30, 5) with the cursor now at screen
    // (250, 100), the bar goes to (220, 95). The returned offset counts from the press, not from
    // the last step.
    MoveWindow(pt.x - m_ptClick.x, pt.y - m_ptClick.y, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    return CPoint(pt.x - m_ptPressCursor.x, pt.y - m_ptPressCursor.y);
}

void CDlgTitleBar::OnBtnMin() { PostToOwner(2); }

void CDlgTitleBar::OnBtnClose() {
    CDlgRoleRegist& regist = GetDlgRoleRegist();
    if (regist.IsWindowVisible()) regist.RequestExit();
    CDlgLogin& login = GetDlgLogin();
    if (login.IsWindowVisible()) login.SetVariable("VAR_SETKEYDOWN", "0");
    CDlgCreateRole& create = GetDlgCreateRole();
    if (create.IsWindowVisible()) create.ConfirmExit();
    CDlgLoading& loading = GetDlgLoading();
    if (loading.IsWindowVisible()) loading.SetVariable("VAR_SETKEYDOWN", "0");
    // The login help keeps the client open.
    if (GetDlgServiceHelpLogin().IsWindowVisible()) return;
    CDlgEmoneyCardWeb& card = GetDlgEmoneyCardWeb();
    if (card.IsWindowVisible()) {
        card.ClearPage();
        card.ShowWindow(SW_HIDE);
    }
    // While the registration dialog is still visible, its exit request stands in for the three
    // commands below and the owner gets nothing.
    if (regist.IsWindowVisible()) {
        regist.RequestExit();
        return;
    }
    PostToOwner(168);
    PostToOwner(695);
    PostToOwner(1);
}

BOOL CDlgTitleBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (wParam & 0xFFFF) {
    case IDC_BTN_MIN: OnBtnMin(); return TRUE;
    case IDC_BTN_CLOSE: OnBtnClose(); return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
    }
}

void CDlgTitleBar::OnDestroy() {
    FreeBackground();
    CDialog::OnDestroy();
}

LRESULT CDlgTitleBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // Enter and Escape reach a dialog as IDOK and IDCANCEL; the base class would close the bar
        // on them.
        if ((wParam & 0xFFFF) == IDOK || (wParam & 0xFFFF) == IDCANCEL) return 1;
        break;
    case WM_DRAWITEM: return 1;
    // TRUE ends the cursor handling here, so the default does not put its own cursor back.
    case WM_SETCURSOR: SetCursor(m_hCursor); return TRUE;
    case WM_LBUTTONUP: m_bDragging = FALSE; break;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return reinterpret_cast<LRESULT>(m_hBrush);
    default: break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
