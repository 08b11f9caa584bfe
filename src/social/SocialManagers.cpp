#include "social/SocialManagers.h"

#include <algorithm>
#include <cstdio>

#include "base/PostCmd.h"
#include "messages/MsgCastle.h"
#include "role/Dummy.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"

namespace {
IFamilyTerritoryManager* g_pFamilyTerritoryMgr = nullptr;
constexpr int kCastleActionInfo = 28;
// Esc closed a window.
constexpr int kCastleActionEsc = 29;
}  // namespace

IFamilyTerritoryManager* GetFamilyTerritoryManager() { return g_pFamilyTerritoryMgr; }
void SetFamilyTerritoryManager(IFamilyTerritoryManager* pMgr) { g_pFamilyTerritoryMgr = pMgr; }

platform::data::IDataAni* CCastleManager::GetBuildingIconAni(DWORD idBuilding) {
    IGameDataSet* pData = GameDataSetQuery();
    if (!pData) return nullptr;
    char szTitle[32];
    snprintf(szTitle, sizeof szTitle, "Building%u", idBuilding);
    return pData->GetDataAni("ani/Castle.Ani", szTitle, 1, 30000);
}

BOOL CCastleManager::RequestCastleInfo() {
    CMsgCastle msg;
    if (!msg.Create(kCastleActionInfo, DWORD{0})) return FALSE;
    return msg.Send();
}

BOOL CCastleManager::SendCastleAction29() {
    CMsgCastle msg;
    if (!msg.Create(kCastleActionEsc, DWORD{0})) return FALSE;
    return msg.Send();
}

const CCastleManager::Placement* CCastleManager::GetPlacement(OBJID idRecord) const {
    for (const Placement& info : m_vecPlacement)
        if (info.idRecord == idRecord) return &info;
    return nullptr;
}

void CCastleManager::RemovePlacementByKey(OBJID idKey) {
    const size_t nBefore = m_vecPlacement.size();
    m_vecPlacement.erase(std::remove_if(m_vecPlacement.begin(), m_vecPlacement.end(),
                                        [idKey](const Placement& info) { return info.idRecord == idKey; }),
                         m_vecPlacement.end());
    if (m_vecPlacement.size() != nBefore) PostCmd(2202, 0);
}

int CCastleManager::GetPlaceRestriction(DWORD dwTypeCode) const {
    const auto it = m_mapRestriction.find(dwTypeCode);
    return it == m_mapRestriction.end() ? 0 : it->second;
}

CCastleManager* GetCastleManager() {
    static CCastleManager s_objMgr;
    return &s_objMgr;
}

CFamilyRankManager* GetFamilyRankManager() {
    static CFamilyRankManager s_objMgr;
    return &s_objMgr;
}

CDummy* CFamilyRankManager::GetPreview() {
    static CDummy s_objPreview;
    return &s_objPreview;
}
