// A cast the hero could not make during one of its deferring actions: the
// record keeps the last one and makes the call once when fired.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CDeferredHeroAction {
public:
    // A UseMagic call with its arguments; a later store replaces it.
    void SetCast(DWORD idType, OBJID idTarget, int bForce, int nCombineIndex, int bPass, OBJID idSender, int bQuiet);
    // A UseMagicEx call.
    void SetCastAt(DWORD idType, int nPosX, int nPosY, int nCombineIndex, OBJID idPlayer, OBJID idSender);
    // Empties a full record and makes its call once: that call's result, 0
    // when empty.
    int Fire();
    BOOL IsFull() const { return m_bFull; }
    // Disarms the record without making its call.
    void Clear() { m_bFull = FALSE; }

private:
    BOOL m_bFull = FALSE;
    BOOL m_bAt = FALSE;
    DWORD m_idType = 0;
    OBJID m_idTarget = 0;
    int m_nPosX = 0;
    int m_nPosY = 0;
    int m_bForce = 0;
    int m_nCombineIndex = 0;
    int m_bPass = 0;
    OBJID m_idSender = 0;
    int m_bQuiet = 0;
};
