// What the combat messages ask of a role: fight times, attack motions and
// reactions, noted targets, hurt keys and death states.
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "role/Player.h"

void CRole::MarkFightTime() { m_Info.dwLastFight = timeGetTime(); }

BOOL CRole::IsInAttackMotion() const {
    const int nAction = m_Info.nAction;
    return nAction == GetRoleData(118) || nAction == GetRoleData(119) || nAction == GetRoleData(120);
}

// Counts notes in a row for one target: ids 7, 7, 9 leave target 9 with a count of 1, since a
// different id restarts it.
void CRole::NoteTarget(OBJID idTarget) {
    if (idTarget == m_idNotedTarget) {
        ++m_nNotedHits;
        return;
    }
    m_idNotedTarget = idTarget;
    m_nNotedHits = 1;
}

// A nonzero override with a record gives that record's motion and ignores nStep; without the data
// manager or the record, the result is the base attack action plus nStep.
int CRole::GetAttackMotion(int nStep) const {
    if (m_nAttackMotionOverride != 0) {
        IClientDataMgr* pData = QueryClientDataMgr();
        const platform::data::CAttackMotionInfo* pRecord =
            pData ? pData->GetTable81()->Find(static_cast<DWORD>(m_nAttackMotionOverride)) : nullptr;
        if (pRecord) return pRecord->nMotion;
    }
    return GetRoleData(118) + nStep;
}

DWORD CRole::GetWeaponActionKey() const {
    // Drops the last three digits, so ids 410005 and 410120 share the key 410; when the id is 0
    // the look serves as the key.
    if (m_Info.idRWeapon != 0) return m_Info.idRWeapon / 1000;
    return m_Info.usLook;
}

void CRole::ShowDeathEffect() {
    IRoleData* pData = RoleDataQuery();
    const platform::data::CMonsterTypeInfo* pType = pData ? pData->QueryInfo10(m_Info.idType) : nullptr;
    if (pType && !pType->strEffect.empty()) m_objEffect.Add(pType->strEffect.c_str());
}

void CRole::SetDeadState(BOOL bDead) {
    m_bDeadState = bDead;
    m_objEffect.Add(bDead ? "relidea_dea" : "relidea_live");
}

void CPlayer::PlayHitReaction(int nDir) { SendActionCommand(GetRoleData(98), nDir, 0, 0); }

void CPlayer::PlayMissReaction(int nDir) { SendActionCommand(GetRoleData(97), nDir, 0, 0); }

void CPlayer::PetAttack(OBJID idTarget) {
    SetFollowAttackId(idTarget);
    m_idAttackTarget = idTarget;
    m_dwAttackTime = timeGetTime();
}

void CPlayer::LoseLife(DWORD dwDamage) {
    const DWORD dwLife = GetLife();
    // Both values are unsigned, so a plain subtraction would wrap: life 50 with damage 80 must
    // give 0.
    SetLife(dwLife > dwDamage ? dwLife - dwDamage : 0);
}
