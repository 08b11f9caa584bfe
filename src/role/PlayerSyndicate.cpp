// A player's syndicate link, attack target and transformation look.
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "effects/TransformRecord.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

// Any rank other than 100, 50 and 10, including 0 for no rank, gets the last text.
const char* CPlayer::GetSynRankText() {
    switch (m_synLink.nRank) {
    case 100: return GameText(128100);
    case 50: return GameText(128101);
    case 10: return GameText(128104);
    default: return GameText(128105);
    }
}

// Stores the link and, when the player is the hero, first updates the relation in the affected
// syndicate records: 1 on joining, 4 in the old record on leaving. The old id must be read before
// the link is overwritten, as it decides which case applies.
void CPlayer::SetSyndicate(DWORD idSyn, int nRank) {
    if (m_Info.id == g_objHero.GetRoleId() && m_Info.id != 0) {
        const DWORD idOld = m_synLink.idSyn;
        if (idOld == 0 && idSyn != 0) {
            m_synLink.pRecord = g_objHero.FindSynRecord(idSyn, 0);
            if (m_synLink.pRecord)
                m_synLink.pRecord->nRelation = 1;
        } else if (idOld != 0 && idSyn == 0) {
            if (CSynRecord* pOld = g_objHero.FindSynRecord(idOld, 0))
                pOld->nRelation = 4;
            PostCmd(1624, 0);
            m_synLink.pRecord = nullptr;
        } else {
            m_synLink.pRecord = nullptr;
        }
    }
    m_synLink.idSyn = idSyn;
    // Only the low 16 bits are the rank, so 65586 is stored as 50.
    m_synLink.nRank = nRank & 0xffff;
    if (idSyn == 0) {
        m_synLink.pRecord = nullptr;
        return;
    }
    // The relation of the player's syndicate to the hero's goes into the
    // record of the player's own syndicate, the one the banner reads.
    const CSynLink& hero = g_objHero.m_synLink;
    if (hero.idSyn == 0 || !hero.pRecord)
        return;
    int nRelation = 0;
    if (idSyn == hero.idSyn)
        nRelation = 1;
    // The first match by index wins, and within one index idList1 goes before idList2. An id at
    // idList1[3] and also at idList2[1] therefore gets relation 3.
    for (int i = 0; i < 5 && nRelation == 0; ++i) {
        if (hero.pRecord->idList1[i] == idSyn)
            nRelation = 2;
        else if (hero.pRecord->idList2[i] == idSyn)
            nRelation = 3;
    }
    // With no relation found, the record keeps the value it had.
    if (nRelation == 0)
        return;
    if (CSynRecord* pOwn = g_objHero.FindSynRecord(idSyn, 0))
        pOwn->nRelation = nRelation;
}

// A creature passes its target on to the hero, provided the target is found and is a player, an
// owned role or a creature. The creature's own target and time are stored in any case, even if the
// id is unknown.
void CPlayer::SetAttackTarget(OBJID idTarget) {
    if (IsCreature()) {
        CGamePlayerSet* pSet = GetPlayerSet();
        CPlayer* pTarget = pSet ? pSet->GetPlayer(idTarget, FALSE) : nullptr;
        if (pTarget && (IsPlayerId(idTarget) || pTarget->m_Info.bOwned || IsCreatureId(idTarget)))
            g_objHero.SetAttackTarget(idTarget);
    }
    m_idAttackTarget = idTarget;
    m_dwAttackTime = timeGetTime();
}

// Picks the garment in order of preference: the one named by the transformation's text list, then
// for the hero the equipped item, and for others the default garment. An id of 0 or below means no
// transformation and changes nothing.
void CPlayer::ApplyTransformLook() {
    if (!m_pTransform || m_pTransform->GetTransformId() <= 0)
        return;
    const int idTransform = m_pTransform->GetTransformId();
    SetAppearanceWord(1);
    IRoleData* pData = RoleDataQuery();
    const platform::data::CTextListInfo* pList = pData ? pData->QueryInfo57(static_cast<DWORD>(idTransform), 0) : nullptr;
    const BOOL bHero = this == &g_objHero;
    if (pList) {
        if (bHero) {
            char szLine[256];
            // The line shows the last four digits of the id: 123456 uses text 128996 with the
            // number 3456, while 223456 uses 128997 with the same number.
            const DWORD idText = idTransform >= 100000 && idTransform <= 199999 ? 128996 : 128997;
            FormatGameText(szLine, sizeof szLine, GameText(idText), {idTransform % 10000});
            g_objChatMsgManager.AddMsg(szLine, 2005, 0xff0000, 0, 0, 0);
        }
        DWORD idGarment = 0;
        // The first 7 characters are skipped and the digits after them are the garment id. A
        // shorter text leaves it 0.
        if (!pList->vecText.empty() && pList->vecText[0].size() > 7)
            idGarment = static_cast<DWORD>(std::strtoul(pList->vecText[0].c_str() + 7, nullptr, 10));
        SetMount(idGarment);
        SetAppearanceWord(0);
    } else if (bHero) {
        CItem* pItem = g_objHero.GetEquipment(12);
        // The item in position 12 counts only if its sort is 110; otherwise position 3 is used.
        if (!pItem || pItem->GetSort() != 110)
            pItem = g_objHero.GetEquipment(3);
        if (pItem)
            SetMount(pItem->GetTypeID());
    } else if (m_idDefaultGarment != 0) {
        SetMount(m_idDefaultGarment);
    }
    const platform::data::CTextListInfo* pEffects = pData ? pData->QueryInfo57(static_cast<DWORD>(idTransform), 3) : nullptr;
    char szEffect[64] = "";
    if (pEffects && pEffects->vecText.size() >= 4 && pEffects->vecText[3].size() > 10)
        SafeStrCopy(szEffect, sizeof szEffect, pEffects->vecText[3].c_str() + 10);
    m_objEffect.Add(szEffect);
}

// Line effects.

void CPlayer::StartLineEffect(OBJID idSource, OBJID idTarget, int nDistance, DWORD dwDuration) {
    // Both ends are stored because each of the two players shows the line, while just the target
    // gets the progress bar. The distance is capped at 5, so 8 becomes 5.
    m_idLineSource = idSource;
    m_idLineTarget = idTarget;
    m_nLineDistance = nDistance > 5 ? 5 : nDistance;
    m_dwLineDuration = dwDuration;
    m_dwLineStart = timeGetTime();
    if (idTarget == m_Info.id)
        AddTimedEffect("skill_progress_bar", static_cast<int>(dwDuration), 0);
    if (idSource == m_Info.id || idTarget == m_Info.id)
        ShowRoleEffect("LineEffect");
}

void CPlayer::StopLineEffect(BOOL bForce) {
    // The ids must be compared before they are cleared below. With bForce set the effect is left
    // in place and only the ids are reset.
    if (!bForce && (m_idLineSource == m_Info.id || m_idLineTarget == m_Info.id))
        DelRoleEffect("LineEffect");
    m_idLineSource = 0;
    m_idLineTarget = 0;
}

void CPlayer::CheckLineEffectTime() {
    if (!TestStatusBit(39) || m_dwLineDuration == 0)
        return;
    const DWORD dwElapsed = timeGetTime() - m_dwLineStart;
    // True once less than a fifth of the time is left. With a duration of 10000, 8000 elapsed
    // gives 2000 * 5, not yet below 10000, but 8001 gives 9995. Testing for an overrun first keeps
    // the unsigned subtraction from wrapping.
    if (dwElapsed > m_dwLineDuration || (m_dwLineDuration - dwElapsed) * 5 < m_dwLineDuration)
        ShowLineEndText(m_Info.id);
}

// Speaks only when the role is the hero or the hero's line partner while the hero has status bit
// 37. An id of 0 matches neither.
void CPlayer::ShowLineEndText(OBJID idRole) {
    if (idRole == g_objHero.GetRoleId() && idRole != 0)
        g_objChatMsgManager.AddMsg(GameText(230305), 2005, 0xff0000, 0, 0, 0);
    else if (g_objHero.TestStatusBit(37) && idRole == g_objHero.m_idLinePartner && idRole != 0)
        g_objChatMsgManager.AddMsg(GameText(230296), 2005, 0xff0000, 0, 0, 0);
}
