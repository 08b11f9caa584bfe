// Small services of the role: summoned roles, the focus claim and the link record.
#include <algorithm>

#include "base/FunctionHideMgr.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/scene3d/RoleView.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "social/GuideManager.h"

// The list holds each id once, so RemoveSummon needs to erase only one entry.
void CRole::AddSummon(OBJID id) {
    if (!HasSummon(id))
        m_vecSummoned.push_back(id);
}

void CRole::RemoveSummon(OBJID id) {
    auto it = std::find(m_vecSummoned.begin(), m_vecSummoned.end(), id);
    if (it == m_vecSummoned.end())
        return;
    m_vecSummoned.erase(it);
    // The selection must not go on naming a summon that has left the list.
    if (static_cast<OBJID>(m_Info.idSelectedSummon) == id)
        m_Info.idSelectedSummon = 0;
}

BOOL CRole::HasSummon(OBJID id) const {
    return std::find(m_vecSummoned.begin(), m_vecSummoned.end(), id) != m_vecSummoned.end();
}

// An index outside the list gives 0, so a caller can pass one unchecked.
OBJID CRole::GetSummon(int nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecSummoned.size()))
        return 0;
    return m_vecSummoned[static_cast<size_t>(nIndex)];
}

int CRole::ClearSummonsAndOwner() {
    m_vecSummoned.clear();
    m_Info.idSelectedSummon = 0;
    m_Info.idOwner = 0;
    m_Info.bOwned = FALSE;
    m_Info.nOwnerSwitch = 0;
    return 0;
}

// The listed kinds take the focus at once. Other roles need a player set that knows their id and
// the hide-others switch turned on; then the display flags and the guide's operate flag can still
// refuse.
BOOL CRole::TakesFocus() {
    switch (m_Info.nRoleKind) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 9: case 10: case 14: case 19:
    case 29: case 30: case 31: case 32: case 34: case 47: case 48: case 124: case 125: case 140:
        return TRUE;
    default: break;
    }
    CGamePlayerSet* pSet = GetPlayerSet();
    if (!pSet || !pSet->GetPlayer(m_Info.id, FALSE) || !GetFunctionHideMgr()->IsHideOthers())
        return FALSE;
    // The hero and creatures skip the display flag test below; other player-like roles must be a
    // CPlayer and pass it.
    const BOOL bHeroSide = this == &g_objHero || IsCreature();
    if (IsPlayerLike() && !bHeroSide) {
        CPlayer* pPlayer = dynamic_cast<CPlayer*>(this);
        if (!pPlayer || !pPlayer->TestDisplayFlags(2 | 1 | 4 | 8 | 32))
            return FALSE;
    }
    return !(GetGuideManager()->GetOperateFlag() && IsCreature());
}

// Clears this role's side only; the partner's own link fields are not touched here.
void CRole::ClearLink() {
    pInteractRole = nullptr;
    m_Info.nLinkKind = _LINK_NONE;
    m_Info.nLinkPose = 0;
    m_Info.nLinkMarker = 0;
}

void CRole::StampActionTime() { m_dwLastActionTime = timeGetTime(); }

// Kinds other than 1 and 2 change nothing. The view is told only when a freeze is switched on;
// switching off just clears the flag.
void CRole::SetFreeze(int nKind, BOOL bOn) {
    if (nKind == 1)
        m_Info.bFrozen = bOn;
    else if (nKind == 2)
        m_bFreeze2 = bOn;
    else
        return;
    if (bOn && m_pIRoleView)
        m_pIRoleView->Slot19(nKind, bOn);
}

void CRole::AddPendingRecord() {
    // Allocated on the heap because the list keeps a raw pointer to it after this call.
    CommandInfo* pRecord = new CommandInfo(MakeCommand(190));
    m_vecPendingRecord.push_back(pRecord);
}
