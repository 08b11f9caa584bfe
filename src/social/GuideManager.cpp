#include "social/GuideManager.h"

#include <cstring>

#include "hero/Hero.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "role/Player.h"

namespace {

int GuideMinLevel() {
    int nLevel = 20;
    GetLevelData().GetLevel("ROLE", "CanbeGuidermustHigher_MinLevel", &nLevel);
    return nLevel;
}

}  // namespace

BOOL CGuideManager::CanBeGuide(CRole* pRole, int nMode) {
    CPlayer* pPlayer = dynamic_cast<CPlayer*>(pRole);
    if (!pPlayer || (nMode != 0 && nMode != 1))
        return FALSE;
    const BOOL bLevel = g_objHero.GetLevel() >= pPlayer->GetLevel() + GuideMinLevel();
    if (nMode == 0)
        return bLevel;
    CSyndicateManager* pMine = g_objHero.GetSynMgr();
    CSyndicateManager* pTheirs = pPlayer->GetSynMgr();
    if (!pMine || !pTheirs || std::strcmp(pMine->GetSynName(), pTheirs->GetSynName()) != 0)
        return FALSE;
    return bLevel && !HasName(pPlayer->GetName());
}

int CGuideManager::GetDigit(int nPosition) const {
    if (nPosition < 0 || nPosition > 9)
        return 0;
    DWORD dw = m_dwDigits;
    for (int i = 0; i < nPosition; ++i)
        dw /= 10;
    return static_cast<int>(dw % 10);
}

void CGuideManager::Reset() {
    *this = CGuideManager{};
    PostCmd(1895, 0);
}

CGuideManager* GetGuideManager() {
    static CGuideManager s_objMgr;
    return &s_objMgr;
}
