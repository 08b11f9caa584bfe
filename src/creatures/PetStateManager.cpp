/*
 * Tests the second state against a kind, optionally announcing the refusal, and supplies the
 * single manager instance that callers share.
 */
#include "creatures/PetStateManager.h"

#include "base/PostCmd.h"

int CPetStateManager::TestStateEx(BOOL bTell, int nKind) {
    if (m_nSecondKind == 0 || (nKind != 0 && nKind != m_nSecondKind)) return 0;
    if (bTell) {
        // Without a text id only 1972 is posted.
        if (m_idSecondText != 0) PostCmd(1197, m_idSecondText);
        PostCmd(1972, 0);
    }
    return 1;
}

CPetStateManager* GetPetStateManager() {
    static CPetStateManager s_objManager;
    return &s_objManager;
}
