/*
 * Ends pairings, resets the pair block and hands out one shared manager through both its concrete
 * type and its interface.
 */
#include "creatures/PetSideMgr.h"

#include "base/PostCmd.h"

void CPairActionManager::EndPartnership(int, int, int, int) {
    // Without a pairing nothing is counted or posted, so a repeated call has no effect.
    if (m_nPairMode == 0) return;
    ++m_nEnded;
    m_nPairMode = 0;
    m_idPartner = 0;
    m_record = CPetPairRecord{};
    PostCmd(1969, 0);
}

void CPairActionManager::Reset() {
    m_block = CPairBlock{};
    m_nValue = 0;
    m_bStarted = FALSE;
    m_ucHeld = 0;
}

CPairActionManager* GetPairActionManager() {
    static CPairActionManager s_objMgr;
    return &s_objMgr;
}

IPetSideMgr* GetPetSideMgr() { return GetPairActionManager(); }
