// Skill presentation of a player: skill tracks, avatars, the line between
// two roles, the client-data effect, paired actions, magic casts and the
// automatic magic.
#include <cstring>

#include "base/PostCmd.h"
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "creatures/ActionTrackMgr.h"
#include "creatures/Pet.h"
#include "effects/MagicTrack.h"
#include "effects/TransformRecord.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "items/CellActionSender.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

// Plays the visible side of skills, with much of it finishing later than the call that starts it.
// Starting a skill track stores delays; OnActionDone and OnTimer use them afterwards to fade the
// role and set its flags. Avatars, owners and line partners are kept as ids and looked up in the
// role's set at each use, so one that cannot be found is skipped. Paired actions check their style
// record first and then command both roles. The automatic magic is a throttled poll that ends in
// an ordinary action command.
CPlayer* FindInSet(CRole* pRole, OBJID id) {
    CGamePlayerSet* pSet = pRole->GetPlayerSet();
    return pSet && id != 0 ? pSet->GetPlayer(id, TRUE) : nullptr;
}

// A role that belongs to no set is left alone.
void RemoveFromSet(CRole* pRole) {
    if (CGamePlayerSet* pSet = pRole->GetPlayerSet())
        pSet->AddDelPlayer(pRole->GetRoleId());
}

// An action command (type 6) with the action and direction, after the
// role's queued commands are dropped.
void GiveAction(CPlayer* pRole, int nAction, int nDir) {
    pRole->FlushCommands();
    CommandInfo cmd = MakeCommand(_COMMAND_EMOTION);
    cmd.nData = nAction;
    cmd.nDir = nDir;
    pRole->SetCommand(&cmd, 0);
}

BOOL InFlight(const CRole* pRole) { return pRole->TestStatusBit3or4or12(); }

}  // namespace

// Skill tracks.

void CPlayer::SetSkillTrackValues(DWORD dwInterval, DWORD dwFirst, DWORD dwSecond) {
    // Kept as members because the delays are read long after this call: the first by OnActionDone,
    // the second by OnTimer.
    m_dwTrackInterval = dwInterval;
    m_dwTrackFirstDelay = dwFirst;
    m_dwTrackSecondDelay = dwSecond;
}

void CPlayer::StartSkillTrack(BYTE ucKind, DWORD dwInterval, DWORD dwFirst, DWORD dwSecond) {
    SetSkillTrackValues(dwInterval, dwFirst, dwSecond);
    m_objShadowTrail.Start(this, ucKind);
    // Timer 3 adds a trail copy at each tick while the role is stepping, until StopSkillTrack or
    // timer 2 removes it.
    AddTimer(3, dwInterval);
}

void CPlayer::StartSkillTrackFromMagic(DWORD idMagic, DWORD dwKey) {
    CMagicTrackInfo info{};
    if (!GetMagicTrackData()->Query(idMagic, dwKey, m_nLevel, info))
        return;
    const OBJID idHero = g_objHero.GetRoleId();
    // A role created by the hero gets no track while the hero has statuses 64, 65 and 68 all at
    // once.
    if (m_idCreator != 0 && m_idCreator == idHero && g_objHero.TestStatusBit(64) && g_objHero.TestStatusBit(65) &&
        g_objHero.TestStatusBit(68))
        return;
    // The period acts as a count per 1000: 4 gives an interval of 250. A value of 0 is raised to
    // 1, giving 1000 and avoiding a division by zero.
    const DWORD dwPeriod = info.dwPeriod < 1 ? 1 : info.dwPeriod;
    StartSkillTrack(info.ucKind, 1000 / dwPeriod, info.dwFirstDelay, info.dwSecondDelay);
}

void CPlayer::StopSkillTrack() {
    // Clearing the trail alone would let timer 3 fill it again.
    DelTimer(3);
    m_objShadowTrail.Clear();
}

void CPlayer::OnActionFrame() {
    // Frames 0, 2, 4 and so on leave a copy; odd frames do not.
    if (m_Info.nFrameIndex % 2 == 0)
        m_objShadowTrail.AddCopy(this);
}

// Timers 1 and 2 form a chain: 1 starts the fade and arms 2 with the same delay, so flag 12 is
// added as the fade runs out. Timers 4 and 5 do the same without a fade. Each timer except 3
// deletes itself when it fires, which makes it a single shot.
void CPlayer::OnTimer(int idTimer) {
    switch (idTimer) {
    case 1:
        DelTimer(1);
        AddTimer(2, m_dwTrackSecondDelay);
        StartFade(0, m_dwTrackSecondDelay);
        break;
    case 2:
        AddFlag(12);
        DelTimer(3);
        DelTimer(2);
        break;
    case 3:
        // A step that starts and ends on the same cell leaves no copy, so a standing role does not
        // pile them up.
        if (m_Info.posStepStart.x != m_Info.posStepEnd.x || m_Info.posStepStart.y != m_Info.posStepEnd.y)
            m_objShadowTrail.AddCopy(this);
        break;
    case 4:
        DelTimer(4);
        AddTimer(5, m_dwTrackSecondDelay);
        break;
    case 5:
        DelTimer(5);
        AddFlag(12);
        break;
    case 999999:
        DelTimer(999999);
        m_objIntone.End(1);
        break;
    default:
        break;
    }
}

// A command of a type finished with its sequence number.
void CPlayer::OnActionDone(int nCmdType, int nSeq) {
    // The tests below are independent and run in order, so one finished command can set off
    // several of them.
    const BOOL bHero = this == &g_objHero;
    if (nCmdType == _COMMAND_EMOTION && bHero) {
        // The arrays are read in parallel and the first matching status wins: 146 stores the value
        // 4.
        static const int kItem[4] = {143, 146, 155, 158};
        static const int kValue[4] = {5, 4, 2, 10};
        for (int i = 0; i < 4; ++i) {
            if (IsStatusEqual(kItem[i])) {
                GetActionTrackMgr()->SetValue(kValue[i]);
                break;
            }
        }
    }
    if (nCmdType == 37 && bHero) {
        CActionTrackMgr* pMgr = GetActionTrackMgr();
        if (IsStatusEqual(149))
            pMgr->Step(2, pMgr->GetValue());
        else if (IsStatusEqual(157))
            pMgr->Step(10, pMgr->GetValue());
    }
    if (nCmdType == _COMMAND_SHAREDACTION && (IsStatusEqual(250) || IsStatusEqual(286)) && !m_vecSummoned.empty()) {
        ShowAvatarAppear();
        for (OBJID id : m_vecSummoned) {
            if (CPlayer* pSummon = FindInSet(this, id)) {
                // Show skips a role with an owner while this switch is 0, so setting it makes the
                // summon visible.
                pSummon->m_Info.nOwnerSwitch = 1;
                pSummon->ShowAvatarAppear();
            }
        }
        SyncPos(FALSE);
        // The return cell is used once; SetAvatarReturnCell must set it again for another return.
        if (m_bAvatarReturn) {
            SetCellPos(m_posAvatarReturn.x, m_posAvatarReturn.y);
            if (bHero)
                PostCmd(3950, 0);
            m_bAvatarReturn = FALSE;
        }
    }
    // The sequence number ties this to one particular command; others that finish while flag 16 is
    // set change nothing here.
    if (TestFlag(16) && nSeq == m_nPendingThrow) {
        if (CPlayer* pOwner = GetOwnerRole()) {
            pOwner->DelFlag(17);
            pOwner->ShowRoleEffect("skill_throw_target");
        }
        AddFlag(12);
    }
    m_objIntone.OnActionEnd(nCmdType, nSeq, m_Info.idMount != 0, InFlight(this));
    // Starts the chain of timers 1 and 2, which fades the role after the first delay.
    if (TestFlag(14) && nSeq == m_nPendingThrow)
        AddTimer(1, m_dwTrackFirstDelay);
    if (TestFlag(31) && nSeq == m_nPendingThrow) {
        PostCmd(3967, 0);
        DelFlag(31);
    }
}

// Avatars.

CPlayer* CPlayer::GetOwnerRole() { return FindInSet(this, m_idCreator); }

void CPlayer::ShowAvatarDisappear() {
    if (!m_objEffect.Test("skill_avatar_dis"))
        m_objEffect.Add("skill_avatar_dis");
    SetDisplayFactor(0);
}

void CPlayer::ShowAvatarAppear() {
    if (!m_objEffect.Test("skill_avatar_app"))
        m_objEffect.Add("skill_avatar_app");
    SetDisplayFactor(0);
    // The appearing avatar fades in from this moment; ShowAvatarDisappear sets the same factor but
    // starts no fade.
    SetFadeInStart(timeGetTime());
}

void CPlayer::SetAvatarReturnCell(int nPosX, int nPosY) {
    m_posAvatarReturn = CMyPos{nPosX, nPosY};
    m_bAvatarReturn = TRUE;
}

// Removal waits until the disappearing effect has ended. The owner drops the id first, so its list
// of summons does not go on naming a removed role.
void CPlayer::CheckAvatarGone() {
    if (m_Info.idOwner == 0 || !m_bLeaving || m_objEffect.Test("skill_avatar_dis"))
        return;
    if (CPlayer* pOwner = FindInSet(this, m_Info.idOwner))
        pOwner->RemoveSummon(m_Info.id);
    RemovePresentationFlags(32);
    RemoveFromSet(this);
}

void CPlayer::CheckGiftEffectGone() {
    if (m_bEffectFlagA && !m_objEffect.Test("zenzai_boy_ap"))
        RemoveFromSet(this);
}

void CPlayer::CheckDeathEffectGone() {
    if (m_bDeathFlag1)
        CheckTypeEffectGone();
}

void CPlayer::CheckDeathEffectGone2() {
    if (m_bDeathFlag2)
        CheckTypeEffectGone();
}

void CPlayer::CheckTypeEffectGone() {
    IRoleData* pData = RoleDataQuery();
    const platform::data::CMonsterTypeInfo* pType = pData ? pData->QueryInfo10(m_Info.idType) : nullptr;
    const char* pszEffect = pType ? pType->strEffect.c_str() : "";
    // A type with no record, no effect name or the name NULL has nothing to wait for, so the role
    // is removed at once. Otherwise removal waits until the effect is gone.
    if (pszEffect[0] == '\0' || std::strcmp(pszEffect, "NULL") == 0 || !m_objEffect.Test(pszEffect))
        RemoveFromSet(this);
}

void CPlayer::ApplyTransformToAvatars(int nA, int nB) {
    for (OBJID id : m_vecSummoned) {
        CPlayer* pAvatar = FindInSet(this, id);
        // The look is rebuilt only when the transform record reports success.
        if (pAvatar && pAvatar->m_pTransform && pAvatar->m_pTransform->Transform(nA, nB))
            pAvatar->ApplyTransformLook();
    }
}

void CPlayer::ApplyShapeToAvatars(int nA, int nB) {
    for (OBJID id : m_vecSummoned) {
        CPlayer* pAvatar = FindInSet(this, id);
        if (pAvatar && pAvatar->m_pTransform && pAvatar->m_pTransform->Shape(nA, nB))
            pAvatar->ApplyTransformLook();
    }
}

// The line between two roles.

void CPlayer::OnPosChange(CMyPos /*posOld*/, CMyPos posNew) {
    if (TestStatusBit(37))
        PullAlongLine();
    // The new cell is sent only while the hero has status 37, whichever role has status 39.
    if (TestStatusBit(39) && g_objHero.TestStatusBit(37))
        GetCellActionSender()->SendCellAction470(posNew.x, posNew.y, m_Info.nDir);
}

void CPlayer::PullAlongLine() {
    CPlayer* pTarget = FindInSet(this, m_idLineTarget);
    CPlayer* pSource = FindInSet(this, m_idLineSource);
    CGameMap* pMap = GetMap();
    if (!pTarget || !pSource || !pMap)
        return;
    // Beyond the map's range the target is put straight onto the source's cell, with no walking.
    if (pMap->IsOutOfRange(pTarget->m_Info.posCell, pSource->m_Info.posCell)) {
        pTarget->SetCellPos(pSource->m_Info.posCell.x, pSource->m_Info.posCell.y);
        return;
    }
    // The goal is the source's paired cell, not the cell it stands on.
    const CMyPos posGoal = pSource->m_Info.posCellPair;
    // At or past the line's length the target is moved at once. Its queue and path go first, or
    // old movement could carry it away from the new cell.
    if (pTarget->GetDistance(pSource) >= pTarget->m_nLineDistance) {
        pTarget->FlushCommands();
        pTarget->ClearPath();
        pTarget->SyncPos(TRUE);
        pTarget->SetCellPos(posGoal.x, posGoal.y);
    }
    // A target already moving has its path recalculated; a standing one needs a command to set
    // off.
    if (pTarget->IsMoving()) {
        pTarget->FindPath(pTarget->m_Info.posCell, posGoal, 20, 0);
    } else {
        CommandInfo cmd = MakeCommand(_COMMAND_HEROPATH);
        cmd.posTarget = posGoal;
        pTarget->SetCommand(&cmd, 0);
    }
}

// The client-data effect.

void CPlayer::SetClientEffect(DWORD idEffect) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable45* pTable = pData ? pData->GetTable45() : nullptr;
    // The old effect's name is found through the old id, so this must run before the id is
    // overwritten.
    if (m_idClientEffect != 0 && pTable) {
        if (const platform::data::CClientEffectInfo* pOld = pTable->Find(m_idClientEffect))
            m_objEffect.Del(pOld->strEffect.c_str());
    }
    // Stored even when no record is found; id 0 just removes the old effect.
    m_idClientEffect = idEffect;
    if (idEffect != 0 && pTable) {
        const platform::data::CClientEffectInfo* pNew = pTable->Find(idEffect);
        if (pNew && !m_objEffect.Test(pNew->strEffect.c_str()))
            m_objEffect.Add(pNew->strEffect.c_str());
    }
}

// Paired actions.

const platform::data::CPairStyleInfo* CPlayer::GetPairRecord(CPlayer* pPartner) const {
    // Status 65 or 87 on either partner rules out the pair.
    if (!pPartner || TestStatusBit(65) || TestStatusBit(87) || pPartner->TestStatusBit(65) ||
        pPartner->TestStatusBit(87))
        return nullptr;
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable58* pTable = pData ? pData->GetTable58() : nullptr;
    // The key is this role's own tag, so calling from the other partner may find another record.
    return pTable ? pTable->Find(GetTagWord()) : nullptr;
}

// Slots 1 and 2 lie four steps out, one direction to each side of straight behind: for direction 2
// they use 7 and 5. Any other slot returns FALSE but still fills in the cell at x + 1, y + 1.
BOOL CPlayer::GetPairPosition(int x, int y, int nSlot, int nDir, CMyPos& posOut) {
    posOut = CMyPos{x + 1, y + 1};
    int d = 0;
    if (nSlot == 1)
        d = (nDir + 5) % 8;
    else if (nSlot == 2)
        d = (nDir + 3) % 8;
    else
        return FALSE;
    // Brings a negative remainder into the table's range: -2 becomes 6.
    d = (d + 8) % 8;
    posOut = CMyPos{x + 4 * _DELTA_X[d], y + 4 * _DELTA_Y[d]};
    return TRUE;
}

void CPlayer::PlaceCompanionsForPair(int nDir) {
    for (int i = 0; i < GetCompanionCount(); ++i) {
        CPlayer* pCompanion = GetCompanion(i);
        if (!pCompanion)
            continue;
        CMyPos pos{0, 0};
        // The result is not tested, so a third companion gets the fallback cell at x + 1, y + 1.
        GetPairPosition(m_Info.posCell.x, m_Info.posCell.y, i + 1, nDir, pos);
        // A companion whose cell is taken is deleted from the set, not placed elsewhere.
        if (pCompanion->IsCellFree(pos.x, pos.y))
            pCompanion->SetCellPos(pos.x, pos.y);
        else if (CGamePlayerSet* pSet = GetPlayerSet())
            pSet->DelPlayer(pCompanion->GetRoleId(), TRUE, FALSE);
    }
}

void CPlayer::MoveHeroPetsForPair(CPlayer* pPartner, BOOL bRun) {
    // Only the hero's pets are moved, so a pair without the hero ends here.
    CPlayer* pSide = this == &g_objHero ? this : pPartner == &g_objHero ? pPartner : nullptr;
    if (!pSide)
        return;
    // The partner's side uses the opposite direction: 1 becomes 5.
    const int nDir = pSide == this ? m_Info.nDir : (m_Info.nDir + 4) % 8;
    for (int i = 0; i < 2; ++i) {
        CPet* pPet = dynamic_cast<CPet*>(g_objHero.GetPetByIndex(i));
        if (!pPet)
            continue;
        CMyPos pos{0, 0};
        GetPairPosition(pSide->m_Info.posCell.x, pSide->m_Info.posCell.y, i + 1, nDir, pos);
        pPet->MoveToCell(pos.x, pos.y, bRun);
    }
}

// Both partners play the pair's motion facing each other, their companions
// placed beside them.
BOOL CPlayer::BeginPairAction(CPlayer* pPartner, int nVariant) {
    // Checked before anything is touched, so a refusal leaves both roles as they were.
    const platform::data::CPairStyleInfo* pRecord = GetPairRecord(pPartner);
    if (!pRecord)
        return FALSE;
    const char* pszEffect = GameText(220102);
    if (pszEffect[0] != '\0' && std::strcmp(pszEffect, "null") != 0)
        pPartner->m_objEffect.Del(pszEffect);
    FlushCommands();
    pPartner->FlushCommands();
    const int nAction = static_cast<int>(nVariant ? pRecord->idMotion2 : pRecord->idMotion1);
    GiveAction(this, nAction, m_Info.nDir);
    // The hero's cell is noted before its action command is given.
    if (pPartner == &g_objHero)
        g_objHero.NotePairPosition(g_objHero.m_Info.posCell);
    GiveAction(pPartner, nAction, m_Info.nDir);
    PlaceCompanionsForPair(m_Info.nDir);
    // The partner's companions are placed as if it faced the other way: direction 6 becomes 2.
    pPartner->PlaceCompanionsForPair((m_Info.nDir + 4) % 8);
    return TRUE;
}

BOOL CPlayer::StartPairAction(CPlayer* pPartner, int nVariant) {
    if (!BeginPairAction(pPartner, nVariant))
        return FALSE;
    MoveHeroPetsForPair(pPartner, FALSE);
    return TRUE;
}

BOOL CPlayer::StartPairActionWithEffects(CPlayer* pPartner, int nVariant) {
    if (!BeginPairAction(pPartner, nVariant))
        return FALSE;
    if (!m_objEffect.Test("buss_jwks"))
        m_objEffect.Add("buss_jwks");
    if (!m_objEffect.Test("buss_jwcx"))
        m_objEffect.Add("buss_jwcx");
    // Added on each start without a test, unlike the two effects above.
    m_objEffect.Add("buss_jwjs", FALSE, 0, 0, 1);
    MoveHeroPetsForPair(pPartner, TRUE);
    return TRUE;
}

BOOL CPlayer::HoldPairAction(CPlayer* pPartner, int nVariant) {
    const platform::data::CPairStyleInfo* pRecord = GetPairRecord(pPartner);
    if (!pRecord)
        return FALSE;
    SetViewPart(_VAR_LINKPOSE, 1);
    // The partner's pose, emptied hands and shared mount need both views; the caller's own pose is
    // set either way.
    if (m_pIRoleView && pPartner->m_pIRoleView) {
        pPartner->SetViewPart(_VAR_LINKPOSE, 1);
        pPartner->SetViewPart(_VAR_LWEAPON, 0);
        pPartner->SetViewPart(_VAR_RWEAPON, 0);
        pPartner->SetMountEx(m_Info.idMount, 0);
    }
    // Other variants set the pose but play no motion.
    if (nVariant == 0) {
        GiveAction(this, static_cast<int>(pRecord->idMotion1), m_Info.nDir);
        GiveAction(pPartner, static_cast<int>(pRecord->idMotion1), m_Info.nDir);
    }
    return TRUE;
}

BOOL CPlayer::EndPairAction() {
    // Either partner may make this call: the carrier is this role or the one it interacts with,
    // and the other role follows from that.
    CPlayer* pCarrier = m_Info.nLinkKind == _LINK_CARRIER ? this : dynamic_cast<CPlayer*>(pInteractRole);
    CPlayer* pOther = pCarrier == this ? dynamic_cast<CPlayer*>(pInteractRole) : this;
    if (!pCarrier || !pOther || !IsValidRolePtr(pCarrier) || !IsValidRolePtr(pOther) || !pCarrier->m_pIRoleView ||
        !pOther->m_pIRoleView)
        return FALSE;
    const platform::data::CPairStyleInfo* pRecord = GetPairRecord(pCarrier == this ? pOther : pCarrier);
    if (!pRecord)
        return FALSE;
    // Both roles play the closing motion in the carrier's direction.
    const int nDir = pCarrier->m_Info.nDir;
    GiveAction(pCarrier, static_cast<int>(pRecord->idMotion3), nDir);
    GiveAction(pOther, static_cast<int>(pRecord->idMotion3), nDir);
    return TRUE;
}

// Magic casts and played actions.

BOOL CPlayer::CastMagic(int nAction, int nDir) {
    // Refused when the current action may not be interrupted, or the new one is not allowed for
    // the mount or flight state. FALSE means no command was sent.
    if (g_objMagicData.IsActionUninterruptible(m_Info.nAction) ||
        g_objMagicData.IsActionRefused(nAction, m_Info.idMount != 0, InFlight(this)))
        return FALSE;
    SendActionCommand(nAction, nDir, 0, 0);
    return TRUE;
}

BOOL CPlayer::CastMagic2(int nAction, int nDir) { return CastMagic(nAction, nDir); }

void CPlayer::PlayActionCommand(int nAction, int nPosX, int nPosY, int nDir, BOOL bFlag) {
    // Action 0 with the flag only places the role and queues nothing. A direction of -1 keeps the
    // present one, here and in the command below.
    if (nAction == 0 && bFlag) {
        SetCellPos(nPosX, nPosY);
        if (nDir != -1)
            SetDir(nDir);
        return;
    }
    CommandInfo cmd = MakeCommand(_COMMAND_ACTION);
    cmd.nData = nAction;
    cmd.posTarget = CMyPos{nPosX, nPosY};
    cmd.nParam = 2;
    cmd.nDir = nDir == -1 ? m_Info.nDir : nDir;
    SetCommand(&cmd, 0);
}

// The automatic magic.

void CPlayer::SetAutoMagic(DWORD idMagicType, OBJID idTarget) {
    m_idAutoMagicType = idMagicType;
    m_idAutoMagicTarget = idTarget;
}

void CPlayer::EnableAutoMagic(BYTE ucEnable) { m_ucAutoMagic = ucEnable; }

void CPlayer::ProcessAutoMagic() {
    CGameMap* pMap = GetMap();
    if (!m_ucAutoMagic || !pMap || (pMap->GetFlag() & 0x200) == 0)
        return;
    const DWORD dwNow = timeGetTime();
    // Limits tries to one in 3000 ms; the unsigned difference stays right when the clock wraps.
    if (dwNow - m_dwAutoMagicTry < 3000)
        return;
    // Stamped before the checks below, so a failed try also waits the full interval.
    m_dwAutoMagicTry = dwNow;
    int nDir = 0;
    if (CPlayer* pTarget = FindInSet(this, m_idAutoMagicTarget))
        nDir = (pMap->GetDirection(m_Info.posCell.x, m_Info.posCell.y, pTarget->m_Info.posCell.x,
                                   pTarget->m_Info.posCell.y) + 1) % 7;
    MagicTypeRecord record{};
    if (!g_objMagicData.QueryMagicType(m_idAutoMagicType, 0, record, 0))
        return;
    // Weapon type 0 sets no demand on what is held.
    if (record.dwWeaponType != 0) {
        // The class is the id without its last three digits: 410123 gives 410.
        const DWORD dwRight = m_Info.idRWeapon / 1000, dwLeft = m_Info.idLWeapon / 1000;
        auto fits = [&record](DWORD dwClass) {
            // A demand for 400 is also met by classes 410 and 420; other types need an exact
            // match.
            return dwClass == record.dwWeaponType || (record.dwWeaponType == 400 && (dwClass == 410 || dwClass == 420));
        };
        // One fitting hand is enough.
        if (!fits(dwRight) && !fits(dwLeft)) {
            // The hero is told and has the automatic magic switched off; another role just skips
            // this try and tests again later.
            if (this == &g_objHero) {
                g_objChatMsgManager.AddMsg(GameText(230179), 2005, 0xff0000, 0, 0, 0);
                EnableAutoMagic(0);
                PostCmd(1486, static_cast<DWORD>(-1));
            }
            return;
        }
    }
    if (record.dwSenderAction != 0)
        SendActionCommand(static_cast<int>(record.dwSenderAction), nDir, 0, 0);
}
