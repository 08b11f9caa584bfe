/*
 * Puts copies of a player into that player's own set and remembers their ids. Start begins a new
 * list and stores the interval that AddCopy hands to each copy.
 */
#include "items/ShadowTrail.h"

#include <algorithm>

#include "role/GamePlayerSet.h"
#include "role/Player.h"

void CShadowTrail::Start(CPlayer* pRole, int nInterval) {
    // Only the ids are dropped here; copies already in the set stay there.
    m_deqId.clear();
    m_nInterval = nInterval;
    AddCopy(pRole);
}

void CShadowTrail::AddCopy(CPlayer* pRole) {
    CGamePlayerSet* pSet = pRole ? pRole->GetPlayerSet() : nullptr;
    if (!pSet)
        return;
    CPlayer* pCopy = new CPlayer;
    if (!pCopy)
        return;
    const OBJID id = CPlayer::NextTrackRoleId();
    pCopy->SetID(id);
    // The id is listed only once the set has taken the copy; a refused copy is released instead.
    if (!pSet->AddPlayer(pCopy, pRole->m_Info.posCell.x, pRole->m_Info.posCell.y)) {
        pCopy->Release();
        return;
    }
    m_deqId.push_back(id);
    pCopy->AddFlag(15);
    pCopy->CopyFrom(pRole);
    pCopy->SetName("");
    pCopy->SetTrailCopy(m_nInterval);
    pCopy->SetCreatorId(pRole->GetRoleId());
    pCopy->SetSkillTrackValues(pRole->GetTrackInterval(), pRole->GetTrackFirstDelay(), pRole->GetTrackSecondDelay());
    pCopy->AddTimer(4, pRole->GetTrackFirstDelay());
}

void CShadowTrail::RemoveId(OBJID id) {
    auto it = std::find(m_deqId.begin(), m_deqId.end(), id);
    if (it != m_deqId.end())
        m_deqId.erase(it);
}
