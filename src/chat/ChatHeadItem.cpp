/*
 * Draws one head of the row and turns its clicks into actions. The manager sets the head's
 * rectangle and index in Relayout; drawing, tip and hit test read that rectangle, and an empty one
 * means that the head is out of the row. The type mainly picks the picture and the tip, the kind
 * mainly decides what a double click does.
 */
#include "chat/ChatHeadItem.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatFaceManager.h"
#include "chat/GameUtilMgr.h"
#include "chat/NormalMsgBox.h"
#include "gui/ControlPicture.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr DWORD kDoubleClickMs = 1000;

}  // namespace

CChatHeadItem::CChatHeadItem(const char* pszName, const char* pszDisplay, int nValue, int nType, int nKind,
                             BOOL bBlink)
    : m_bBlink(bBlink),
      m_nValue(nValue),
      m_strName(pszName ? pszName : ""),
      m_strDisplay(pszDisplay ? pszDisplay : ""),
      m_nType(nType),
      m_nKind(nKind) {}

int CChatHeadItem::KindOfType(int nType) {
    if (nType == 2) return 2;
    if (nType == 3) return 1;
    if (nType == 4 || nType == 5) return 3;
    return 0;
}

BOOL CChatHeadItem::Contains(int x, int y) const {
    return x >= m_rc.left && x < m_rc.right && y >= m_rc.top && y < m_rc.bottom ? TRUE : FALSE;
}

// While blinking, the head changes every 300 ms between rest and a dimmed picture moved one pixel
// sideways and down: tick 900 gives 3 % 2 = 1, rest; tick 1200 gives 0, moved. m_bPhase remembers
// the rest, so the side flips once per move and not on every frame.
void CChatHeadItem::Show() {
    RECT rc = m_rc;
    const BOOL bEmpty = rc.right <= rc.left || rc.bottom <= rc.top;
    BOOL bGloom = FALSE;
    if (m_bBlink && !bEmpty) {
        const DWORD dwPhase = timeGetTime() / 300 % 2;
        if (dwPhase == 1) {
            m_bPhase = TRUE;
        } else {
            if (m_bPhase) {
                m_bPhase = FALSE;
                m_bJiggleLeft = !m_bJiggleLeft;
            }
            const int dx = m_bJiggleLeft ? -1 : 1;
            rc.left += dx;
            rc.right += dx;
            ++rc.top;
            ++rc.bottom;
            bGloom = TRUE;
        }
    }
    platform::data::IDataAni* pPicture = nullptr;
    if (m_nType == 0 || m_nType == 3 || (m_nType == 2 && m_nValue != 0)) {
        IRoleData* pRoleData = RoleDataQuery();
        // The value holds two numbers: 1230004 splits into 123 and 4.
        pPicture = pRoleData ? pRoleData->QueryAni69(static_cast<DWORD>(m_nValue / 10000),
                                                     static_cast<DWORD>(m_nValue % 10000), 0)
                             : nullptr;
    } else if (m_nType == 2 || m_nType == 1) {
        // Type 2 comes here with value 0; its other values took the branch above.
        pPicture = ControlPicture("Seminar");
    } else if (m_nType == 6) {
        pPicture = ControlPicture("Chatinfo");
    } else if (m_nType == 8) {
        pPicture = ControlPicture("Sysinfo");
    } else if (m_nKind == 3) {
        pPicture = ControlPicture("Seminar");
    }
    if (pPicture) {
        if (platform::data::IDataAni* pBack = ControlPicture("Chat_ChatHeadBG")) pBack->Show(0, rc.left, rc.top, 255, 0);
        pPicture->ShowEx(0, rc.left, rc.top, nullptr, rc.right - rc.left, rc.bottom - rc.top, 255, 0);
        if (bGloom)
            if (platform::data::IDataAni* pGloom = ControlPicture("CSSashGloom"))
                pGloom->ShowEx(0, rc.left, rc.top, nullptr, rc.right - rc.left, rc.bottom - rc.top, 255, 0);
    }
    // The effects use the moved corner, so they shake along with a blinking head, and they are
    // drawn even when no picture was found.
    POINT bg{0, 0};
    if (CGameUtilMgr* pUtil = GetGameUtilMgr()) pUtil->ScreenToBg(&bg, rc.left, rc.top);
    m_objEffect.Process();
    m_objEffect.Show(bg.x, bg.y);
}

void CChatHeadItem::ShowTip() const {
    const char* pszTip = nullptr;
    if (m_nType == 0) pszTip = m_strDisplay.c_str();
    if (m_nType == 1) pszTip = GameText(240230);
    if (m_nType == 2 || m_nType == 3) pszTip = GameText(240231);
    if (m_nType == 4 || m_nType == 5) pszTip = GameText(240232);
    if (m_nType == 8) pszTip = GameText(300401);
    if (!pszTip) return;
    ShowNormalMsgBox(pszTip, m_rc.left, m_rc.top, static_cast<int>(std::string(pszTip).size()), 0xffffffff, 0);
}

// The time runs from the first click, not the latest. Clicks at 5000, 5400 and 5700 ms give a
// start, the action and an ignored third; one at 6000 starts anew. The unsigned difference stays
// right when the tick count wraps.
void CChatHeadItem::OnClick() {
    const DWORD dwNow = timeGetTime();
    if (dwNow - m_dwLastClick >= kDoubleClickMs) {
        m_dwLastClick = dwNow;
        m_nClicks = 0;
        return;
    }
    if (++m_nClicks != 1) return;
    CChatFaceManager& manager = GetChatFaceManager();
    if (m_nKind == 0 || m_nKind == 2 || m_nKind == 3) {
        m_bBlink = FALSE;
        manager.SetPendingText(m_strDisplay.c_str());
        OpenChatWindow(m_strDisplay.c_str(), m_nValue, m_nType);
    } else if (m_nKind == 1) {
        manager.SetPendingText(m_strDisplay.c_str());
        PostCmd(86, 0);
    }
    // These tests are separate from the branches above, so a head of type 0 does this in addition
    // to its kind's action.
    if (m_nType == 0) manager.NoteFriendPanelName(m_strDisplay.c_str());
    if (m_nKind == 4) PostCmd(915, 0);
    if (m_nKind == 5) {
        m_bBlink = FALSE;
        PostCmd(911, static_cast<DWORD>(m_nIndex));
    }
}
