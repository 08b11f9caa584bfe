/*
 * Draws a bar of up to six rows for the accounts CMProcessManager lists and turns presses on it
 * into client switches. One row index serves kRowIds, the three control arrays and GetAccount, so
 * row 2 is always account 2. Relayout decides from the fold flag and the account count which
 * controls are visible; Show, ShowHoverName and the press handling then act only on visible ones.
 * Entries are fetched again on each use and never kept, so a null entry has to be expected
 * everywhere.
 */
#include "shell/DlgMultiClientBar.h"

#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "gui/MyWnd.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"

namespace {

// Per row: the tab, the second button and the background.
constexpr int kRowIds[CDlgMultiClientBar::ROW_COUNT][3] = {
    {3288, 2230, 3289}, {3281, 2229, 3287}, {3280, 2228, 3286},
    {3279, 2227, 3285}, {3278, 1181, 3284}, {3277, 2225, 3283},
};
constexpr DWORD kTextBarTip = 240209;
constexpr DWORD kTextOwnSecondTip = 240227;
constexpr DWORD kTextOtherSecondTip = 240217;
constexpr DWORD kTextBlocked = 130006;
constexpr DWORD kBarNoticeChannel = 2005;
constexpr DWORD kBarNoticeRed = 0xff0000;
constexpr WPARAM kNoticeSelect = 2012;
constexpr int kNameFontSize = 12;

bool IsOwnFrameShown() { return g_pMyWnd && g_pMyWnd->GetSafeHwnd() && g_pMyWnd->IsWindowVisible(); }

}  // namespace

CDlgMultiClientBar::CDlgMultiClientBar(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

int CDlgMultiClientBar::RowCtrlId(int nRow, int nWhich) { return kRowIds[nRow][nWhich]; }

// Any nWhich other than 0 or 1 gives the background. The row is not checked, so callers must keep
// it within 0 to ROW_COUNT - 1.
CJxCtrl& CDlgMultiClientBar::RowCtrl(int nRow, int nWhich) {
    if (nWhich == 0) return m_btnTab[nRow];
    if (nWhich == 1) return m_btnSecond[nRow];
    return m_staBack[nRow];
}

void CDlgMultiClientBar::PreSetParam() {
    CKvDialog::PreSetParam();
    char szSkin[32];
    for (int i = 0; i < ROW_COUNT; ++i) {
        if (i == 0) {
            m_btnTab[i].SetBackGroundAni("ManyMainBtn");
            m_staBack[i].SetBackGroundAni("ManyMainBG");
        } else {
            // Rows 1 to 5 each have a numbered skin, so row 3 uses ManyAccTag3Btn; row 0 has its
            // own skin and background.
            std::snprintf(szSkin, sizeof szSkin, "ManyAccTag%dBtn", i);
            m_btnTab[i].SetBackGroundAni(szSkin);
            m_staBack[i].SetBackGroundAni("ManyGeneralBG");
        }
    }
}

void CDlgMultiClientBar::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROW_COUNT; ++i) {
        DDX_Control(pDX, kRowIds[i][0], m_btnTab[i]);
        DDX_Control(pDX, kRowIds[i][1], m_btnSecond[i]);
        DDX_Control(pDX, kRowIds[i][2], m_staBack[i]);
    }
    DDX_Control(pDX, IDC_FOLD_TOGGLE, m_btnFoldToggle);
    DDX_Control(pDX, IDC_FOLD, m_btnFold);
}

void CDlgMultiClientBar::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_FOLD, &CDlgMultiClientBar::OnFold);
    PushMsgMap(WM_COMMAND, IDC_FOLD_TOGGLE, &CDlgMultiClientBar::OnFoldToggle);
}

BOOL CDlgMultiClientBar::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < ROW_COUNT; ++i) {
        AddCtrl(&m_staBack[i]);
        AddCtrl(&m_btnTab[i]);
        AddCtrl(&m_btnSecond[i]);
    }
    AddCtrl(&m_btnFoldToggle);
    AddCtrl(&m_btnFold);
    m_btnFoldToggle.SetTipShow(GameText(kTextBarTip));
    for (int i = 0; i < ROW_COUNT; ++i) {
        m_btnTab[i].ShowWindow(SW_HIDE);
        m_btnSecond[i].ShowWindow(SW_HIDE);
        m_btnSecond[i].SetTipShow(GameText(i == 0 ? kTextOwnSecondTip : kTextOtherSecondTip));
    }
    // Taken once, before any folding can shrink the window; Relayout returns the bar to this
    // rectangle when it unfolds.
    GetWindowRect(&m_rcDefault);
    m_bHasDefault = TRUE;
    return TRUE;
}

// The fold toggle is left out on purpose: it is the control that opens a folded bar again.
void CDlgMultiClientBar::HideRows() {
    if (!IsWindowVisible()) return;
    for (int i = 0; i < ROW_COUNT; ++i)
        for (int n = 0; n < 3; ++n) RowCtrl(i, n).ShowWindow(SW_HIDE);
    m_btnFold.ShowWindow(SW_HIDE);
}

void CDlgMultiClientBar::Relayout() {
    if (!IsWindowVisible()) return;
    // Hiding everything first clears the rows of clients that have left the list, and it is all
    // that folding needs besides the resize.
    HideRows();
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    if (m_bFolded) {
        RECT rcToggle{0, 0, 0, 0};
        m_btnFoldToggle.GetWindowRect(&rcToggle);
        // The corner comes from the bar's present place and the size from the toggle: a bar at
        // (100, 50) with a 20 by 16 toggle becomes 20 by 16 at (100, 50).
        MoveWindow(rc.left, rc.top, rcToggle.right - rcToggle.left, rcToggle.bottom - rcToggle.top);
        return;
    }
    const int nCount = CMProcessManager::Instance()->GetAccountCount();
    // Three accounts show rows 0 to 2; eight accounts still show only six rows.
    for (int i = 0; i < ROW_COUNT && i < nCount; ++i)
        for (int n = 0; n < 3; ++n) RowCtrl(i, n).ShowWindow(SW_SHOW);
    m_btnFold.ShowWindow(SW_SHOW);
    if (m_bHasDefault)
        MoveWindow(m_rcDefault.left, m_rcDefault.top, m_rcDefault.right - m_rcDefault.left,
                   m_rcDefault.bottom - m_rcDefault.top);
}

void CDlgMultiClientBar::OnFold() {
    m_bFolded = TRUE;
    Relayout();
}

void CDlgMultiClientBar::OnFoldToggle() {
    m_bFolded = !m_bFolded;
    Relayout();
}

void CDlgMultiClientBar::SetTopOffset(int nOffset) {
    m_nTopOffset = nOffset;
    Relayout();
}

void CDlgMultiClientBar::SetValue(DWORD dwValue) {
    m_dwValue = dwValue;
    if (IsWindowVisible()) Relayout();
}

BOOL CDlgMultiClientBar::Show() {
    if (!IsWindowVisible()) return FALSE;
    CMProcessManager* pMgr = CMProcessManager::Instance();
    for (int i = 0; i < ROW_COUNT; ++i) {
        if (!m_btnTab[i].IsWindowVisible()) continue;
        const MP_CLIENT_ENTRY* pEntry = pMgr->GetAccount(i);
        // The own row is found by role id here, while a press compares window handles. A visible
        // row whose entry is gone counts as another client's.
        const bool bOwn = pEntry && pEntry->idRole == g_objHero.GetID();
        m_btnTab[i].SetChecked(bOwn ? 1 : 0);
        // The frame stays as set: the button's own state frame does not replace it.
        m_btnSecond[i].m_bFrameHold = 1;
        m_btnSecond[i].SetCurFrame(bOwn ? 1 : 0);
    }
    const BOOL bShown = CKvDialog::Show();
    // Drawn after the dialog so that the name lies over the bar.
    ShowHoverName();
    return bShown;
}

void CDlgMultiClientBar::ShowHoverName() {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    for (int i = 0; i < ROW_COUNT && i < pMgr->GetAccountCount(); ++i) {
        if (!m_btnTab[i].IsWindowVisible() || !m_btnTab[i].IsMouseIntersect()) continue;
        const MP_CLIENT_ENTRY* pEntry = pMgr->GetAccount(i);
        if (!pEntry) return;
        RECT rcTab{0, 0, 0, 0};
        m_btnTab[i].GetWindowRect(&rcTab);
        const POINT pos = GetPos();
        const POINT tab = m_btnTab[i].GetPos();
        // Half the name's length in bytes, rounded up: 7 bytes give 4, and so do 8.
        const int nWidth = (static_cast<int>(std::strlen(pEntry->szName)) + 1) / 2;
        // The tab's position is added to the dialog's, and the box starts at the tab's right edge:
        // dialog x 10, tab x 5 and width 60 give 75.
        ShowNormalMsgBox(pEntry->szName, pos.x + tab.x + (rcTab.right - rcTab.left), pos.y + tab.y, kNameFontSize,
                         nWidth, 0);
        return;
    }
}

LRESULT CDlgMultiClientBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        // The base class handles the message first, because Relayout does nothing while the window
        // is not yet visible.
        const LRESULT lResult = CKvDialog::WindowProc(message, wParam, lParam);
        Relayout();
        SetShowGuard(FALSE);
        return lResult;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// A press while the main window is blocking is consumed here. Any other press still goes on to the
// base class, even after it has asked for a switch, so the buttons get their normal handling.
BOOL CDlgMultiClientBar::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        if (g_pShellDlg && g_pShellDlg->m_bBlocking) {
            g_objChatMsgManager.AddMsgById(kTextBlocked, kBarNoticeChannel, kBarNoticeRed);
            return TRUE;
        }
        CMProcessManager* pMgr = CMProcessManager::Instance();
        const HWND hOwn = g_pMyWnd ? g_pMyWnd->GetSafeHwnd() : nullptr;
        for (int i = 0; i < ROW_COUNT; ++i) {
            // Tested again for every row, so no further row is acted on once a switch is pending
            // or the own frame is hidden.
            if (!IsOwnFrameShown() || pMgr->IsSwitchPending()) break;
            const MP_CLIENT_ENTRY* pEntry = pMgr->GetAccount(i);
            if (!pEntry) break;
            // A press on the own tab asks for no switch, since this client is already in front.
            const bool bOther = pEntry->hWnd != hOwn;
            if (m_btnTab[i].IsWindowVisible() && m_btnTab[i].IsMouseIntersect() && bOther) {
                pMgr->RequestSwitch(pEntry->hWnd, 0);
            } else if (m_btnSecond[i].IsWindowVisible() && m_btnSecond[i].IsMouseIntersect()) {
                if (!bOther) {
                    PostCmd(1, 0);
                } else {
                    // The switch is requested before the notice is posted; posting does not wait
                    // for the other client to handle it.
                    pMgr->RequestSwitch(pEntry->hWnd, 0);
                    ::PostMessageA(pEntry->hWnd, WM_MPROCESS_NOTIFY, kNoticeSelect, 0);
                }
            }
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

