/*
 * Keeps the two parties of one confirmed event and tells the interface with command 4036 when the
 * event starts or ends, provided the hero is one of them. The parties must be set before Start,
 * which keeps them, and End clears them.
 */
#include "social/ConfirmMgr.h"

#include "base/PostCmd.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "messages/MsgConfirm2235.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {
constexpr DWORD kCmdConfirmState = 4036;
// The marks a role in view carries as the confirmation's sender (2) and target (4).
constexpr int kConfirmMarks = 2 | 4;
}  // namespace

// The zero test keeps an empty event from matching a hero whose id is still 0.
BOOL CConfirmMgr::IsHeroSender() const { return m_idSender != 0 && m_idSender == g_objHero.GetID(); }

BOOL CConfirmMgr::IsHeroTarget() const { return m_idTarget != 0 && m_idTarget == g_objHero.GetID(); }

void CConfirmMgr::SetEvent(OBJID idSender, OBJID idTarget, OBJID idMap, BOOL bStarted) {
    m_idSender = idSender;
    m_idTarget = idTarget;
    m_idMap = idMap;
    m_bStarted = bStarted;
}

void CConfirmMgr::Reset(BOOL /*bAll*/) {
    SetEvent(0, 0, 0, FALSE);
    m_nStep = 0;
    m_dwData = 0;
}

void CConfirmMgr::Start() {
    const OBJID idFirst = m_idSender, idSecond = m_idTarget;
    m_idMap = 0;
    m_dwData = 0;
    m_bStarted = TRUE;
    if (IsHeroSender() || IsHeroTarget()) PostCmd(kCmdConfirmState, 0);
    m_idSender = idFirst;
    m_idTarget = idSecond;
}

void CConfirmMgr::End(BOOL bTellSecond) {
    if (bTellSecond) {
        // Clears just the two mark bits, so a mark word of 7 becomes 1. This and the hero test
        // need the ids, so both come before Reset.
        if (CPlayer* pSecond = GetPlayerSet().GetPlayer(m_idTarget, FALSE)) pSecond->m_Info.nMarkWord &= ~kConfirmMarks;
        if (IsHeroSender() || IsHeroTarget()) PostCmd(kCmdConfirmState, 1);
    }
    Reset(TRUE);
    GetPairActionManager()->SetCurrentRole(0);
}

BOOL CConfirmMgr::SendAnswer5() {
    CMsgConfirm2235 msg;
    // The hero is made to stand only after the answer has gone out.
    if (!msg.Create(5) || !msg.Send()) return FALSE;
    CommandInfo cmd{};
    cmd.iType = _COMMAND_STAND;
    g_objHero.GetPos(cmd.posTarget);
    g_objHero.SetCommand(&cmd, 0);
    return TRUE;
}

CConfirmMgr* GetConfirmMgr() {
    static CConfirmMgr* s_pMgr = new CConfirmMgr;
    return s_pMgr;
}
