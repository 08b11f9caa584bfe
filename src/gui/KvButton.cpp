/*
 * Feeds button input to the beginner-task manager and picks the picture frame each button draws.
 * The window procedures do their own work first and then hand the message to CJxButton, so the
 * base still sees everything. The flash and hover buttons keep state between frames: a press ends
 * the flashing, and the hover flag and its start time, set while adjusting, decide in Show when
 * the picture restarts. The drag button pairs a press with the next release through its stored
 * cursor position.
 */
#include "gui/KvButton.h"

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/JxDialog.h"
#include "platform/ui/Messages.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

constexpr WPARAM kDragButtonCmd = 172;
constexpr DWORD kFlashFrameMs = 500;

}  // namespace

// The manager hears of the release before the base acts on it. A button without a parent dialog
// reports dialog id 0.
LRESULT CKvButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONUP) {
        CJxDialog* pDlg = GetParentDlg();
        const int nDlgId = pDlg ? pDlg->GetID() : 0;
        GetBeginnerTaskManager().OnControlClicked(nDlgId, GetCtrlID());
        GetBeginnerTaskManager().OnButtonUp(nDlgId, GetCtrlID());
    }
    return CJxButton::WindowProc(message, wParam, lParam);
}

void CKvFlashButton::Process() {
    if (m_bPressedOnce) return;
    const char* title = GetBackGroundAni();
    IGameDataSet* pData = GameDataSetQuery();
    if (!pData || !title || !title[0]) return;
    platform::data::IDataAni* pAni = pData->GetDataAni("ani/control.ani", title, 0, 30000);
    if (!pAni) return;
    // A picture without frames must stop here, since the count is the divisor below. With 4 frames
    // and a clock of 1700, 1700 / 500 = 3 and 3 % 4 gives frame 3.
    const int count = pAni->GetFrameAmount();
    if (count <= 0) return;
    SetCurFrame(static_cast<int>((timeGetTime() / kFlashFrameMs) % static_cast<DWORD>(count)));
}

void CKvFlashButton::OnLButtonDown(UINT nFlags, POINT pt) {
    SetCurFrame(1);
    m_bPressedOnce = 1;
    CKvButton::OnLButtonDown(nFlags, pt);
}

LRESULT CKvFlashButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return CJxButton::WindowProc(message, wParam, lParam);
}

// Frame 1, which a press sets, and a held frame are left alone. After the first press, a button
// without the cursor over it changes only frame 2, back to 0.
void CKvFlashButton::AdjustFrame() {
    if (m_bFrameHold || m_nCurFrame == 1) return;
    if (m_bMouseOver) {
        if (m_nCurFrame != 3) m_nCurFrame = 2;
    } else if (!m_bPressedOnce) {
        if (m_nCurFrame != 2) m_nCurFrame = 0;
    } else if (m_nCurFrame == 2) {
        m_nCurFrame = 0;
    }
}

void CKvHoverButton::SetPictures(const char* pszNormal, const char* pszDisabled, const char*,
                                 const char* pszPressed) {
    SafeStrCopy(m_szNormal, sizeof m_szNormal, pszNormal ? pszNormal : "");
    SafeStrCopy(m_szCurrent, sizeof m_szCurrent, m_szNormal);
    SafeStrCopy(m_szDisabled, sizeof m_szDisabled, pszDisabled ? pszDisabled : "");
    SafeStrCopy(m_szPressed, sizeof m_szPressed, pszPressed ? pszPressed : "");
    SetBackGroundAni(m_szNormal);
}

void CKvHoverButton::AdjustFrame() {
    CJxButton::AdjustFrame();
    const char* pszPicture = m_szNormal;
    // A press under the cursor wins over the disabled picture; the normal one is the fallback.
    if (m_bPressed && m_bMouseOver)
        pszPicture = m_szPressed;
    else if (!m_bEnabled)
        pszPicture = m_szDisabled;
    SafeStrCopy(m_szCurrent, sizeof m_szCurrent, pszPicture);
    if (!m_bMouseOver) {
        m_bHover = FALSE;
        return;
    }
    // Every frame adjusts; the time is taken when the hover begins, so the
    // picture restarts every 500 ms while it lasts.
    if (!m_bHover) m_dwSetTime = timeGetTime();
    SetBackGroundAni(m_szCurrent);
    m_bHover = TRUE;
}

BOOL CKvHoverButton::Show() {
    const BOOL bShown = CJxButton::Show();
    // The unsigned difference stays right when the clock wraps. A hover begun at 1000 is left
    // alone at 1500 and restarts at 1501, which then becomes the new start.
    if (m_bHover && timeGetTime() - m_dwSetTime > RESTART_MS) {
        SetBackGroundAni(m_szCurrent);
        m_dwSetTime = timeGetTime();
        ++m_nRestarts;
    }
    return bShown;
}

LRESULT CKvHoverButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONUP) {
        CJxDialog* pDlg = GetParentDlg();
        GetBeginnerTaskManager().OnControlClicked(pDlg ? pDlg->GetID() : 0, GetCtrlID());
    }
    return CJxButton::WindowProc(message, wParam, lParam);
}

LRESULT CKvDragButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
        POINT cursor{0, 0};
        if (CDiZarMgr* pMgr = GetGuiMgr()) cursor = pMgr->GetCursor();
        if (message == WM_LBUTTONDOWN) {
            m_nPressX = cursor.x;
            m_nPressY = cursor.y;
        } else {
            // The delta is stored before the parent is told, because SendMessageA returns after
            // the handler has run and that handler may read GetDragDelta. A press at (100, 50) and
            // a release at (130, 40) give (30, -10).
            m_nDx = cursor.x - m_nPressX;
            m_nDy = cursor.y - m_nPressY;
            if (CJxBaseWindow* pParent = GetParentWnd()) pParent->SendMessageA(WM_MY_MESSAGE, kDragButtonCmd, 0);
        }
    }
    return CJxButton::WindowProc(message, wParam, lParam);
}

BOOL CKvCheck::EnableWindow(BOOL bEnable) {
    CJxCheck::EnableWindow(bEnable);
    return bEnable;
}
