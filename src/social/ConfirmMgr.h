// The two-party event the server confirms: who sent it, who is its target,
// whether it has started and on which map it runs.
#pragma once

#include "role/RoleId.h"

class CConfirmMgr {
public:
    BOOL IsHeroSender() const;
    BOOL IsHeroTarget() const;
    // Non-zero once the event has started.
    BOOL GetStarted() const { return m_bStarted; }
    OBJID GetMapId() const { return m_idMap; }
    void SetEvent(OBJID idSender, OBJID idTarget, OBJID idMap, BOOL bStarted);
    // Forgets the event; with bAll also its settings (the same here).
    void Reset(BOOL bAll = TRUE);

private:
    OBJID m_idSender = 0;
    OBJID m_idTarget = 0;
    OBJID m_idMap = 0;
    BOOL m_bStarted = FALSE;
};

CConfirmMgr* GetConfirmMgr();
