// Hero reactions that the attribute updates trigger: help tips, the nobility
// effect, the end of a transformation and the role on the hero's cell.
#include "hero/Hero.h"

#include <string>

#include "creatures/Pet.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "role/GamePlayerSet.h"

namespace {

// The effects a nobility record shows: the first, and the second with flag 1.
void NobilityEffects(int nRank, int nFlag, std::string& strFirst, std::string& strSecond) {
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    const platform::data::CNobilityInfo* pInfo = pRoleData ? pRoleData->QueryInfo03(nRank) : nullptr;
    // An unknown rank leaves both strings empty, and ShowNobilityEffect skips empty names.
    if (!pInfo) return;
    strFirst = pInfo->strEffect1;
    if (nFlag == 1) strSecond = pInfo->strEffect2;
}

}  // namespace

void CHero::ShowNobilityEffect(int nRank, int nFlag) {
    std::string strOld1, strOld2, strNew1, strNew2;
    // Must run before m_nShownNobility is overwritten, since the old names are looked up by the
    // old rank. Flag 1 fetches both names because the flag they were shown with is not stored.
    NobilityEffects(m_nShownNobility, 1, strOld1, strOld2);
    for (const std::string* pName : {&strOld1, &strOld2})
        if (!pName->empty()) m_objEffect.Del(pName->c_str());
    m_nShownNobility = nRank;
    NobilityEffects(nRank, nFlag, strNew1, strNew2);
    // The test keeps an effect that is already present from being added twice.
    for (const std::string* pName : {&strNew1, &strNew2})
        if (!pName->empty() && !m_objEffect.Test(pName->c_str())) m_objEffect.Add(pName->c_str());
}

void CHero::EndTransformation() { SetLookSource(GetLookSource()); }

// Only counts: each role other than the hero standing on the cell adds one to m_nCellRefreshCount,
// and the roles themselves are not changed.
void CHero::RefreshCellRole(int nPosX, int nPosY) {
    CGamePlayerSet& set = ::GetPlayerSet();
    for (int i = 0; i < set.GetPlayerAmount(); ++i) {
        CPlayer* pRole = set.GetPlayerByIndex(i);
        if (!pRole || pRole == this) continue;
        CMyPos pos{0, 0};
        pRole->GetPos(pos);
        if (pos.x == nPosX && pos.y == nPosY) ++m_nCellRefreshCount;
    }
}

void CHero::ClearStatusValues() {
    m_objStatusTimer[0] = CStatusTimer{};
    m_objStatusTimer[1] = CStatusTimer{};
    for (DWORD& dwValue : m_dwStatusValueEx) dwValue = 0;
    m_mapStatusSlot.clear();
    m_objStatusValues = CStatusValues{};
    m_dwTransformValueC = 0;
}

// Returns the first pet in the set's order that has the magic, at whatever level. The cast skips
// roles that are not a CPet.
CPet* CHero::FindPetWithMagic(DWORD idType, DWORD /*dwLevel*/) {
    for (CPlayer* pRole : m_setPet) {
        CPet* pPet = dynamic_cast<CPet*>(pRole);
        if (pPet && pPet->HasMagic(idType)) return pPet;
    }
    return nullptr;
}
