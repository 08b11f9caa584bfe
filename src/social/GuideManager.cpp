#include "social/GuideManager.h"

#include <cstring>

#include "hero/Hero.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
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

namespace {

// The slot of a guide kind: 54 to 59 are slots 0 to 5, 72 is slot 6.
int GuideValueSlot(int nKind) {
    if (nKind >= 54 && nKind <= 59) return nKind - 54;
    return nKind == 72 ? 6 : -1;
}

}  // namespace

void CGuideManager::SetGuideValue(int nKind, DWORD dwValue) {
    const int nSlot = GuideValueSlot(nKind);
    if (nSlot >= 0) m_dwGuideValue[nSlot] = dwValue;
}

DWORD CGuideManager::GetGuideValue(int nKind) const {
    const int nSlot = GuideValueSlot(nKind);
    return nSlot >= 0 ? m_dwGuideValue[nSlot] : 0;
}

void CGuideManager::Reset() {
    *this = CGuideManager{};
    PostCmd(1895, 0);
}

CGuideManager* GetGuideManager() {
    static CGuideManager s_objMgr;
    return &s_objMgr;
}

void CGuideManager::StartGuideTimer(DWORD dwValue) {
    m_dwTimerValue = dwValue;
    m_bTimerRunning = TRUE;
    m_dwTimerStart = timeGetTime();
}

void CGuideManager::SendGuideQuery() {
    CMsgStringAction msg;
    if (msg.Create(STRACT_GUIDE_QUERY, "", 0)) msg.Send();
}

void CGuideManager::SendGuideRequest(int nAction, DWORD dwData) {
    CMsgStringAction msg;
    if (msg.Create(nAction, nullptr, static_cast<int>(dwData))) msg.Send();
}

void CGuideManager::QueryGuideNames() {
    CMsgStringAction msg;
    if (msg.Create(STRACT_GUIDE_NAMES, "", 0)) msg.Send();
}
