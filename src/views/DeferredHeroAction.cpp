/*
 * Stores the arguments of one hero cast and replays them later. Both setters blank the record
 * first, so nothing of an earlier cast lingers, and m_bAt tells Fire whether to cast at a position
 * or on a target.
 */
#include "views/DeferredHeroAction.h"

#include "hero/Hero.h"

void CDeferredHeroAction::SetCast(DWORD idType, OBJID idTarget, int bForce, int nCombineIndex, int bPass,
                                  OBJID idSender, int bQuiet) {
    *this = CDeferredHeroAction{};
    m_bFull = TRUE;
    m_idType = idType;
    m_idTarget = idTarget;
    m_bForce = bForce;
    m_nCombineIndex = nCombineIndex;
    m_bPass = bPass;
    m_idSender = idSender;
    m_bQuiet = bQuiet;
}

void CDeferredHeroAction::SetCastAt(DWORD idType, int nPosX, int nPosY, int nCombineIndex, OBJID idPlayer,
                                    OBJID idSender) {
    *this = CDeferredHeroAction{};
    m_bFull = TRUE;
    m_bAt = TRUE;
    m_idType = idType;
    m_nPosX = nPosX;
    m_nPosY = nPosY;
    m_nCombineIndex = nCombineIndex;
    // The player id shares the target field; Fire passes it on as the sixth value's neighbour in
    // the position call.
    m_idTarget = idPlayer;
    m_idSender = idSender;
}

int CDeferredHeroAction::Fire() {
    if (!m_bFull) return 0;
    // The record is copied and emptied before the call, so a cast stored during that call is kept,
    // not wiped afterwards.
    const CDeferredHeroAction call = *this;
    *this = CDeferredHeroAction{};
    if (call.m_bAt)
        return g_objHero.UseMagicEx(call.m_idType, call.m_nPosX, call.m_nPosY, call.m_nCombineIndex, call.m_idTarget,
                                    call.m_idSender);
    return g_objHero.UseMagic(call.m_idType, call.m_idTarget, call.m_bForce, call.m_nCombineIndex, call.m_bPass,
                              call.m_idSender, call.m_bQuiet);
}
