// The values the hero keeps for other parts of the client.
#include "hero/Hero.h"
#include "platform/data/ClientData.h"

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
