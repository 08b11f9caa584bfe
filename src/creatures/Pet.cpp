/*
 * Builds creature roles, drives their per-frame step and keeps their small records. CreatePet
 * gives a new role its id, type values and item; from then on Process runs it, doing no more than
 * the pending cast until SetStatus has been called once. A change of status bit 66 moves a
 * creature into or out of its ghost state, and for the hero's own creatures also marks the
 * carrying item. Cool-downs, kind timers and traits are plain lookups in which a missing entry
 * reads as zero or FALSE.
 */
#include "creatures/Pet.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "base/Assert.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"

// Keys count from 0 in list order, so {5, 9} becomes 0_MY_DATA_INT_INDEX = 5 and
// 1_MY_DATA_INT_INDEX = 9. Reordering the values changes what the receiver reads.
void PostPetIntTree(DWORD dwCmd, std::initializer_list<int> values) {
    CMyData data;
    int nIndex = 0;
    for (int nValue : values) {
        char szKey[64];
        std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", nIndex++);
        data[szKey].SetInt(nValue);
    }
    PostCmdData(dwCmd, data);
}

CPet::CPet() = default;

// m_vecMagic holds raw owning pointers, which the vector's own destruction would not delete.
CPet::~CPet() { ClearMagics(); }

BOOL CPet::IsHeroCreature() const { return IsCreature(); }

// A master id that has been set wins over the owner id in the role info.
CPlayer* CPet::FindOwner() {
    CGamePlayerSet* pSet = GetPlayerSet();
    const OBJID idOwner = m_idMaster != 0 ? m_idMaster : m_Info.idOwner;
    return pSet ? pSet->GetPlayer(idOwner, TRUE) : nullptr;
}

// Returns 0 for an unknown type, whose earlier values then stay untouched, and also for a type
// without modes. On a new creature the modes {1, 4, 9} give 3, with 4 and 9 in the assist slots.
int CPet::LoadTypeInfo(DWORD idType) {
    IRoleData* pData = RoleDataQuery();
    const platform::data::CCreatureTypeInfo* pInfo = pData ? pData->QueryCreatureType(idType) : nullptr;
    if (!pInfo) {
        LogAssert("pInfo", 174, "Pet");
        return 0;
    }
    m_vecMode.clear();
    m_nAttackRange = pInfo->nAttackRange;
    m_nBodySize = pInfo->nBodySize;
    m_Info.nSize = pInfo->nBodySize;
    m_nTypeValue = pInfo->nBattleMode;
    for (int nMode : pInfo->vecMode) {
        m_vecMode.push_back(nMode);
        const bool bAssist = nMode == 4 || nMode == 5 || nMode == 9 || nMode == 10;
        if (bAssist && m_nAssistSlots < 4) m_nAssistMode[m_nAssistSlots++] = nMode;
    }
    return static_cast<int>(m_vecMode.size());
}

void CPet::SetStatus(DWORD dw0, DWORD dw1, DWORD dw2, DWORD dw3) {
    m_ucStatusReceived = 1;
    CPlayer::SetStatus(dw0, dw1, dw2, dw3);
}

void CPet::Process(int nParam) {
    ProcessPendingCast();
    if (!m_ucStatusReceived) return;
    if (IsHeroCreature()) CheckTarget();
    // A time of 0 means no effect is due. The time is cleared before the lookup, so a missing
    // record is not retried every frame.
    if (m_dwAppearEffectTime != 0 && timeGetTime() - m_dwAppearEffectTime > 500) {
        m_dwAppearEffectTime = 0;
        IRoleData* pData = m_key.c != 0 ? RoleDataQuery() : nullptr;
        // Series 2 with index 15 gives (2 + 300) * 1000 + 15 = 302015.
        const DWORD idKey = (static_cast<DWORD>(m_key.a) + 300) * 1000 + m_key.b;
        if (const platform::data::CTextListInfo* pRecord = pData ? pData->QueryInfo57(idKey, 3) : nullptr) {
            const char* pszName = pRecord->vecText.empty() ? "" : pRecord->vecText[0].c_str();
            m_objEffect.Add(pszName, FALSE, 0, m_Info.usLook);
        }
    }
    ProcessAssistant();
    CPlayer::Process(nParam);
    ProcessCastInProgress();
    ProcessMagic();
    ProcessDeathSequence();
    ProcessStage();
}


void CPet::AnchorAtCommandCell(int /*nIgnored*/) { m_posAnchor = m_Info.cmdProc.posTarget; }

// Creatures spread to both sides of the hero along one diagonal: with the hero at (100, 100),
// places 0 to 3 get (101, 101), (98, 98), (103, 103) and (94, 94).
CMyPos CPet::GetFollowCell() const {
    const std::vector<OBJID>& vecOut = g_objHero.m_vecActivePet;
    const int nIndex = static_cast<int>(std::find(vecOut.begin(), vecOut.end(), m_Info.id) - vecOut.begin());
    const int nOffset = nIndex % 2 == 0 ? nIndex + 1 : -2 * nIndex;
    const CMyPos posHero = g_objHero.m_Info.posCell;
    return CMyPos{posHero.x + nOffset, posHero.y + nOffset};
}

// The map holds start and duration. A start of 1000 and duration of 5000 at time 3500 leave 2500
// ms, reported as 2; during the last second the result is TRUE with 0 seconds. When FALSE,
// *pSeconds is not written.
BOOL CPet::IsCooling(DWORD idType, DWORD dwNow, DWORD* pSeconds) const {
    auto it = m_mapCoolDown.find(idType);
    if (it == m_mapCoolDown.end() || it->second.second < dwNow - it->second.first) return FALSE;
    if (pSeconds) *pSeconds = (it->second.first + it->second.second - dwNow) / 1000;
    return TRUE;
}

// Later records are assigned into the same object, so a pointer from GetPetData stays valid across
// updates.
void CPet::SetPetData(const PetDetailRecord& record) {
    if (!m_pPetData) m_pPetData = std::make_unique<PetDetailRecord>();
    *m_pPetData = record;
}

void CPet::SetAppearEffectKey(WORD usSeries, WORD usIndex, WORD usTier) { m_key = CPetLookRecord{usSeries, usIndex, usTier}; }

BOOL CPet::HasTrait(DWORD dwCode) const {
    return std::find(m_deqTrait.begin(), m_deqTrait.end(), dwCode) != m_deqTrait.end();
}

void CPet::SetKindTimer(WORD usKind, DWORD dwTime, BYTE ucFlag) {
    m_mapKindTimer[usKind] = CKindTimer{ucFlag, dwTime};
    // The receiver takes the posted tree.
    if (dwTime == 0 && ucFlag == 0) PostPetIntTree(1407, {static_cast<int>(GetID()), usKind});
}

BYTE CPet::IsKindFlagged(WORD usKind) const {
    auto it = m_mapKindTimer.find(usKind);
    return it != m_mapKindTimer.end() ? it->second.ucFlag : 0;
}

DWORD CPet::GetTalentUseTime(WORD usKind) const {
    auto it = m_mapKindTimer.find(usKind);
    return it != m_mapKindTimer.end() ? it->second.dwTime : 0;
}

// Counts repeats, not hits: three hits in a row on one target leave the count at 2.
void CPet::NoteHit(OBJID idTarget) {
    if (idTarget == 0) return;
    if (idTarget == m_idLastHit) {
        ++m_nHitCount;
    } else {
        m_idLastHit = idTarget;
        m_nHitCount = 0;
    }
}

void CPet::PlayAppear(const CommandInfo& cmd) {
    CommandInfo given = cmd;
    SetCommand(&given, 0);
}

void CPet::RestoreItemLife(DWORD dwValue) {
    CItem* pItem = g_objHero.FindItem(m_idItem, 1);
    if (!pItem) return;
    // In the ghost state the given value is stored and announced; otherwise it is ignored and the
    // item goes back to its own limit.
    if (TestStatusBit(66)) {
        pItem->m_dwGhostValue = dwValue;
        PostCmd(1130, GetID());
    } else {
        pItem->m_dwData2 = pItem->m_dwOrigAmountLimit;
    }
}

void CPet::OnStatusChange(const CStatusSet& mask, int nChange) {
    CPlayer::OnStatusChange(mask, nChange);
    // The mask must equal bit 66 alone; a change reported together with other bits passes by.
    if (!(mask == StatusMask(66)) || !IsCreatureId(GetID()) || m_Info.bOwned) return;
    const bool bOwn = IsHeroCreature() != FALSE;
    if (nChange == 1) {
        SyncPos(0);
        // Keeps the colour and replaces only the alpha, so 0xffffffff becomes 0x66ffffff, about 40
        // percent opaque.
        if (!m_ucKeepTransparency) SetARGB((GetARGB() & 0x00ffffffu) | 0x66000000u);
        if (bOwn) {
            if (CItem* pItem = g_objHero.FindItem(m_idItem, 1)) pItem->SetPetDead(TRUE);
            PostCmd(1166, GetID());
        }
    } else if (nChange == 2) {
        SyncPos(0);
        m_objEffect.Add("baby_d10");
        ResetDeathSequence();
        if (bOwn) {
            StandIdle();
            if (CItem* pItem = g_objHero.FindItem(m_idItem, 1)) pItem->SetPetDead(FALSE);
            PostCmd(1167, GetID());
        }
    }
}

// An unknown type still yields a creature, with its type values left at their defaults of 0.
CPet* CreatePet(OBJID idRole, DWORD idType, DWORD idItem) {
    CPet* pPet = new CPet;
    if (!pPet) {
        LogAssert("pPet", 155, "Pet");
        return nullptr;
    }
    pPet->SetID(idRole);
    pPet->LoadTypeInfo(idType);
    pPet->SetItemId(idItem);
    pPet->ClearMagics();
    return pPet;
}
