#include "gui/KvButton.h"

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

LRESULT CKvButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONUP) {
        CJxDialog* pDlg = GetParentDlg();
        const int nDlgId = pDlg ? pDlg->GetID() : 0;
        GetBeginnerTaskManager().OnControlClick(nDlgId, GetCtrlID());
        GetBeginnerTaskManager().OnGuideClick(nDlgId, GetCtrlID());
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

LRESULT CKvDragButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
        POINT cursor{0, 0};
        if (CDiZarMgr* pMgr = GetGuiMgr()) cursor = pMgr->GetCursor();
        if (message == WM_LBUTTONDOWN) {
            m_nPressX = cursor.x;
            m_nPressY = cursor.y;
        } else {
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
