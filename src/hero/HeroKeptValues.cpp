// The values the hero keeps for other parts of the client.
#include "base/Assert.h"
#include "hero/Hero.h"
#include "platform/data/ClientData.h"

// Answers from the XiuZhen record of the hero's profession, level and stage, and from the first
// stage of the next level when the current stage is the last. This method returns the last-stage
// field and stores the needs in m_objKept; without a record it returns 0 and leaves the stored
// needs unchanged.
int CHero::GetXiuZhenInfo() {
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CXiuZhenTable* pTable = pData ? pData->QueryXiuZhenData() : nullptr;
    const int nProfession = GetProfession(), nLevel = GetXiuZhenLevel();
    const platform::data::CXiuZhenInfo* pInfo = pTable ? pTable->Find(nProfession, nLevel, GetXiuZhenStage()) : nullptr;
    if (!pInfo) return 0;
    m_objKept.usXiuZhenNeed = pInfo->usNeed;
    if (pInfo->nLastStage == 1)
        if (const platform::data::CXiuZhenInfo* pNext = pTable->Find(nProfession, nLevel + 1, 0))
            m_objKept.usXiuZhenNextNeed = pNext->usNeed;
    return pInfo->nLastStage;
}

int CHero::GetXiuZhenState() {
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CXiuZhenTable* pTable = pData ? pData->QueryXiuZhenData() : nullptr;
    const int nProfession = GetProfession(), nLevel = GetXiuZhenLevel();
    const platform::data::CXiuZhenInfo* pXiuZhenInfo =
        pTable ? pTable->Find(nProfession, nLevel, GetXiuZhenStage()) : nullptr;
    ASSERT(NULL != pXiuZhenInfo);
    if (!pXiuZhenInfo) return 0;
    // The result is a pair of bits, 1 and 2; they start from the open flag and the spirit's level.
    int nState = m_bXiuzhenOpen ? 1 : 0;
    CPlayer* pSpirit = GetHolySpirit();
    if (pSpirit && pSpirit->GetLevel() >= GetLevUpExp(8)) nState += 2;
    if (pXiuZhenInfo->nLastStage == 0) return nState;
    const platform::data::CXiuZhenInfo* pNext = pTable->Find(nProfession, nLevel + 1, 0);
    // With no next level both bits count as met.
    if (!pNext) return nState | 3;
    // The next record's Need is the hero's requirement, its Figure the spirit's.
    if (GetLevel() >= pNext->usNeed) nState |= 1;
    if (pSpirit && pSpirit->GetLevel() >= pNext->nFigure) return nState | 2;
    return nState;
}
