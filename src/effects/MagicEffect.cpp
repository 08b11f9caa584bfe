#include "effects/MagicEffect.h"

CMagicEffect* CMagicEffect::CreateNew(OBJID idSource, OBJID idTarget, DWORD idType, DWORD dwLevel, int nKind,
                                      int nIndex) {
    if (idSource == 0) return nullptr;
    CMagicEffect* pEffect = new CMagicEffect;
    pEffect->m_idSource = idSource;
    pEffect->m_idTarget = idTarget;
    pEffect->m_idType = idType;
    pEffect->m_dwLevel = dwLevel;
    pEffect->m_nKind = nKind;
    pEffect->m_nIndex = nIndex;
    return pEffect;
}

CMagicEffect* CMagicEffect::CreateArrow(OBJID idSource, OBJID idTarget, DWORD dwValue, DWORD dwDelay) {
    CMagicEffect* pEffect = CreateNew(idSource, idTarget, dwValue, 0, 0, 0);
    if (pEffect) pEffect->m_dwDelay = dwDelay;
    return pEffect;
}

void CMagicEffect::AddTarget(OBJID idTarget, int nDamage, int nPosX, int nPosY, int nDir) {
    if (m_vecTarget.size() >= MAX_TARGETS) return;
    m_vecTarget.push_back(Target{idTarget, nDamage, nPosX, nPosY, nDir});
}
