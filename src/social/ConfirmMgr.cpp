#include "social/ConfirmMgr.h"

#include "hero/Hero.h"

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
}

CConfirmMgr* GetConfirmMgr() {
    static CConfirmMgr* s_pMgr = new CConfirmMgr;
    return s_pMgr;
}
