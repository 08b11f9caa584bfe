// The player's per-frame update and its command queue: queued, delayed and
// chained commands, the fly height, the follower, links and the booth line.
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\Player"
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/CrashGuard.h"
#include "base/IniGet.h"
#include "base/SharedHelpers.h"
#include "creatures/PairActionManager.h"
#include "effects/RideFlySword.h"
#include "gui/TimeNow.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/TmeEffect.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/scene3d/RoleView.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

// Process lets a delayed command cut in only while the motion is in this set. The numbers match
// IsDroppedByWalk plus 30, but here they are motions, not command types.
bool IsIdleMotion(int nMotion) {
    switch (nMotion) {
    case 2: case 6: case 7: case 15: case 16: case 22: case 25: case 30: return true;
    default: return false;
    }
}

// Queued types that a new walk command replaces. A queued 30 is not listed, so it survives the
// walk.
bool IsDroppedByWalk(int nType) {
    switch (nType) {
    case 2: case 6: case 7: case 15: case 16: case 22: case 25: return true;
    default: return false;
    }
}

// Missing data, missing text and text that is not a number all give 0, so a caller can treat 0 as
// "use the default".
int PlayerClientNumber(DWORD id) {
    IClientDataMgr* pData = QueryClientDataMgr();
    const char* pszText = pData ? pData->QueryStrData()->GetText(id) : nullptr;
    return pszText ? std::atoi(pszText) : 0;
}

int PlayerGameNumber(DWORD id) {
    IGameDataSet* pData = GameDataSetQuery();
    const char* pszText = pData ? pData->GetStr(id) : nullptr;
    return pszText ? std::atoi(pszText) : 0;
}

// Cached for all players; a negative value means the ini file has still to be read.
int s_nFlyOffset = -1;

}  // namespace

// nData, the status and bQueued are not compared, so two commands that differ only in nData count
// as the same.
BOOL IsSameCommand(const CommandInfo& a, const CommandInfo& b) {
    return a.iType == b.iType && a.idTarget == b.idTarget && a.posTarget.x == b.posTarget.x &&
           a.posTarget.y == b.posTarget.y;
}

int CPlayer::GetFlyOffset() {
    if (s_nFlyOffset < 0) {
        int nValue = 50;
        // The fallback is set again on failure, so 50 holds whatever the failed read left in
        // nValue.
        if (!IniDataGet("ini/common.ini", "RoleOption", "FlyOffset", &nValue, FALSE))
            nValue = 50;
        s_nFlyOffset = nValue;
    }
    return s_nFlyOffset;
}

// Only drops the cached value. The next GetFlyOffset call reads the file again, and the height
// then moves there step by step in Process.
void CPlayer::ReloadFlyOffset() { s_nFlyOffset = -1; }

// The command queue.

int CPlayer::SetCommand(const CommandInfo* pCmd, int nQueueOnly) {
    if (!pCmd)
        return 0;
    // This path goes ahead of the trigger and link checks: the command is copied, marked as queued
    // and left for a later pass, and nothing already waiting is run or dropped.
    if (nQueueOnly) {
        CommandInfo cmd = *pCmd;
        cmd.bQueued = 1;
        m_deqCmd.push_back(cmd);
        SyncPos(FALSE);
        return 1;
    }
    // While the trigger blocks, commands only pile up in arrival order. Even types that would
    // normally run at once wait here.
    if (IsTriggerBlocking()) {
        m_deqCmd.push_back(*pCmd);
        return 1;
    }
    const int nLink = m_Info.nLinkKind;
    const int nType = pCmd->iType;
    // A linked role first plays out everything it has waiting, so the new command starts from a
    // settled position. Type 17 skips this.
    if ((nLink == _LINK_CARRIER || nLink == _LINK_CARRIED) && nType != 17)
        FlushCommands();

    switch (nType) {
    case 3: case 4: case 5: case 9: case 17: case 18: case 28: case 29: case 34: case 7: case 37:
        // A walk is normally queued in place of older waiting moves. A carried role, or type 7 or
        // 37, takes the path below instead, which runs the queue and starts the command at once.
        if (nLink != _LINK_CARRIED && nType != 7 && nType != 37) {
            DropDelayedCommands();
            // Walks from back to front because erase returns the element after the removed one,
            // and the next step back then lands on the one before it. A queue of types 2, 23, 7
            // loses 7, keeps 23, loses 2, and the walk is added behind 23.
            for (auto it = m_deqCmd.end(); it != m_deqCmd.begin();) {
                --it;
                if (IsDroppedByWalk(it->iType))
                    it = m_deqCmd.erase(it);
            }
            if (IsIdleMotion(GetMotion()))
                SyncPos(FALSE);
            m_deqCmd.push_back(*pCmd);
            return 1;
        }
        SyncPos(FALSE);
        RunQueuedCommands();
        DropDelayedCommands();
        return CRole::SetCommand(pCmd, 0);
    // These types interrupt: delayed commands are dropped, the queue is played out, and the
    // command starts now. Type 23 joins below the drop, so it leaves the delayed list alone.
    case 8: case 10: case 12: case 14: case 19: case 24: case 26:
        DropDelayedCommands();
        [[fallthrough]];
    case 23:
        RunQueuedCommands();
        SyncPos(FALSE);
        CRole::SetCommand(pCmd, 0);
        return 1;
    case 11:
        DropDelayedCommands();
        // Unlike the group above, the position is synchronised before the queue runs;
        // RunQueuedCommands synchronises again after each command.
        SyncPos(FALSE);
        RunQueuedCommands();
        CRole::SetCommand(pCmd, 0);
        return 1;
    case 35:
        // Waiting commands are thrown away without being run, so this one is next. The delayed
        // list is not touched.
        m_deqCmd.clear();
        m_deqCmd.push_back(*pCmd);
        return 1;
    default:
        m_deqCmd.push_back(*pCmd);
        return 1;
    }
}

// Plays the whole queue within one call instead of one command per pass. Each command is copied
// and popped before it runs, so anything added to the queue meanwhile is also picked up by this
// loop.
void CPlayer::RunQueuedCommands() {
    while (!m_deqCmd.empty()) {
        CommandInfo cmd = m_deqCmd.front();
        m_deqCmd.pop_front();
        CRole::SetCommand(&cmd, 0);
        ProcessCommand();
        SyncPos(FALSE);
    }
}

// The command is taken by value, so it outlives the clear even if the caller passes an element of
// this queue.
void CPlayer::ResetCommandQueue(CommandInfo cmd) {
    m_deqCmd.clear();
    m_deqCmd.push_back(cmd);
}

// Ends a running type 23 by marking it done and discards what was waiting, without running it. Any
// other running command keeps its status.
void CPlayer::EndSharedAction() {
    if (m_Info.cmdProc.iType == 23) m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
    m_deqCmd.clear();
}

// The order matters: queued commands are executed, while delayed ones are then discarded, apart
// from the case DropDelayedCommands spares.
void CPlayer::FlushCommands() {
    SyncPos(FALSE);
    RunQueuedCommands();
    DropDelayedCommands();
}

// Looks at the current command, whatever its status, and at the queue. Delayed commands are not
// searched.
BOOL CPlayer::HasCommand(const CommandInfo& cmd) const {
    if (IsSameCommand(cmd, m_Info.cmdProc))
        return TRUE;
    for (const CommandInfo& queued : m_deqCmd)
        if (IsSameCommand(cmd, queued))
            return TRUE;
    return FALSE;
}

// The list owns the new entry until ProcessDelayedCommand or DropDelayedCommands deletes it. Null
// names are stored as empty strings, which later mean no effect or no sound. With status bit 97
// set the command is discarded.
void CPlayer::AddDelayedCommand(const CommandInfo& cmd, DWORD dwDue, const char* pszEffect, const char* pszSound) {
    if (TestStatusBit(97))
        return;
    m_listDelayed.push_back(new CDelayedCommand{cmd, dwDue, pszEffect ? pszEffect : "", pszSound ? pszSound : ""});
}

void CPlayer::DropDelayedCommands() {
    // All or nothing: a single _COMMAND_IDLESHOW entry anywhere keeps the entire list, so this
    // check must finish before the first delete.
    for (const CDelayedCommand* pEntry : m_listDelayed)
        if (pEntry->cmd.iType == _COMMAND_IDLESHOW)
            return;
    for (CDelayedCommand* pEntry : m_listDelayed)
        delete pEntry;
    m_listDelayed.clear();
}

BOOL CPlayer::ProcessDelayedCommand() {
    const DWORD dwNow = timeGetTime();
    for (auto it = m_listDelayed.begin(); it != m_listDelayed.end(); ++it) {
        CDelayedCommand* pEntry = *it;
        // The signed difference keeps working when timeGetTime wraps. With a due time of 0x10 and
        // a clock of 0xFFFFFFF0 the result is 32, so the entry still waits; a direct comparison
        // would fire it early.
        if (static_cast<int>(pEntry->dwDue - dwNow) > 0)
            continue;
        // An idle show lets the queue finish first; other delayed commands overtake it.
        if (pEntry->cmd.iType == _COMMAND_IDLESHOW) {
            SyncPos(FALSE);
            RunQueuedCommands();
        }
        CRole::SetCommand(&pEntry->cmd, 0);
        if (!pEntry->strEffect.empty())
            m_objEffect.Add(pEntry->strEffect.c_str(), FALSE, 0, m_Info.usLook);
        if (!pEntry->strSound.empty()) {
            if (IRoleData* pData = RoleDataQuery())
                pData->PlaySound3D(pEntry->strSound.c_str(), m_Info.posWorld.x, m_Info.posWorld.y, 0, 3000, 0, 100);
        }
        // The entry is freed only after its command and strings were used. Returning here means
        // one command per call, the first due in list order, and the erased iterator is never
        // advanced.
        m_listDelayed.erase(it);
        delete pEntry;
        return TRUE;
    }
    return FALSE;
}

// Chain strikes.

void CPlayer::ApplyChainHit(BOOL bFlush) {
    // Takes one entry off the damage list and floats its number; an empty list does nothing. Life
    // is lowered only for kind 1.
    auto showDamage = [this](bool bReduce) {
        if (m_listChainDamage.empty())
            return;
        const CChainDamage damage = m_listChainDamage.front();
        m_listChainDamage.pop_front();
        const int nStyle = IsPlayerLike() || IsCreatureId(m_Info.id) ? 5 : 2;
        AddFloatingStr(damage.nAmount, static_cast<int>(0xff0000ffu), 300, 30, nStyle, 0);
        if (bReduce && damage.nKind == 1) {
            const DWORD dwLife = GetLife();
            // Life is unsigned, so it is compared before subtracting. Life 50 with damage 80 gives
            // 0 rather than wrapping to a huge value.
            SetLife(dwLife > static_cast<DWORD>(damage.nAmount) ? dwLife - static_cast<DWORD>(damage.nAmount) : 0);
        }
    };
    // One strike of a running chain, as called from Process: one damage entry, then the action
    // unless bit 65 or 66 is set. The count is lowered first, so the strike that brings it to 0
    // gets the "hitl" effect if m_ucBigHit is set.
    if (!bFlush) {
        showDamage(true);
        if (!TestStatusBit(65) && !TestStatusBit(66)) {
            SendActionCommand(GetRoleData(98), -1, 0, 0);
            if (m_usChainHitsLeft > 0) {
                --m_usChainHitsLeft;
                m_objEffect.Add(m_usChainHitsLeft == 0 && m_ucBigHit ? "skill_ymlchop_hitl" : "skill_ymlchop_hits");
            }
        }
        return;
    }
    // With bit 65 set the rest of the chain is not played: remaining hits are deleted, but all
    // their damage is still applied at once.
    if (TestStatusBit(65)) {
        FlushCommands();
        for (CChainHit* pHit : m_listChainHit)
            delete pHit;
        m_listChainHit.clear();
        while (!m_listChainDamage.empty())
            showDamage(true);
        return;
    }
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    // Jumps to the end of the step and derives the cell from it, so world position and cell agree
    // before the next hit starts.
    m_Info.posWorld = m_Info.posStepEnd;
    int x = 0, y = 0;
    pMap->World2Cell(m_Info.posWorld.x, m_Info.posWorld.y, &x, &y);
    SetPos(x, y);
    // A command not yet begun is processed now, before the hit's own command is set.
    if (m_Info.cmdProc.iStatus == _CMDSTATUS_NEW)
        ProcessCommand();
    if (m_listChainHit.empty()) {
        showDamage(true);
        return;
    }
    // Once popped, this function owns the hit and must delete it after using its command and
    // names. Both an empty name and the text "NULL" mean nothing to play.
    CChainHit* pHit = m_listChainHit.front();
    m_listChainHit.pop_front();
    showDamage(true);
    CRole::SetCommand(&pHit->cmd, 0);
    if (pHit->strEffect != "NULL" && !pHit->strEffect.empty())
        m_objEffect.Add(pHit->strEffect.c_str(), FALSE, 0, m_Info.usLook);
    if (pHit->strSound != "NULL" && !pHit->strSound.empty())
        if (IRoleData* pData = RoleDataQuery())
            pData->PlaySound(pHit->strSound.c_str());
    delete pHit;
}

void CPlayer::PlaySkill398() {
    CGameMap* pMap = GetMap();
    // Without a map the effect still plays; only a map that reports this region or flag suppresses
    // it.
    if (pMap && pMap->IsRegion128OrFlag())
        return;
    m_objEffect.Add("skill398");
    if (this == &g_objHero)
        g_objHero.ResetPendingList();
}

void CPlayer::PlaySkill399() { m_objEffect.Add("skill399"); }

// The per-frame update.

void CPlayer::Process(int /*nParam*/) {
    // One frame runs in a fixed order: follower, fly height target, effects and timers, then the
    // action, which decides whether a new command may start, and last the view, the height step
    // and the effects.
    DEBUG_TRY
        m_listDataEffect.Prune();
        if (HasViewMotion()) TakeViewMotionOffset();

        // The follower is sent after this player again whenever its motion is not 9. If it is more
        // than 30 away it is created anew with the same look.
        if (m_pFollower && IsValidRolePtr(m_pFollower) && m_pFollower->GetMotion() != 9) {
            CommandInfo cmd = MakeCommand(9);
            cmd.idTarget = m_Info.id;
            cmd.nData = 5;
            m_pFollower->SetCommand(&cmd, 0);
            if (m_pFollower->GetDistance(this) > 30)
                CreateFollower(m_pFollower->m_Info.usLook);
        }
        // Without a view the rest of the frame is skipped, including timers, commands and effects.
        if (!m_pIRoleView)
            return;

        // Fly height target.
        const CommandInfo& cur = m_Info.cmdProc;
        const bool bKeep = (cur.iType == 6 && (cur.nData == GetRoleData(130) || cur.nData == GetRoleData(131))) ||
                           (cur.iType == 23 && cur.nData == GetRoleData(132)) || cur.iType == 102 ||
                           cur.iType == 103 || TestStatusBit(23);
        // The height target is cleared each frame unless one of these commands or bit 23 holds it.
        // The branches below may then set it again.
        if (!bKeep)
            SetCmdParam(0);
        const bool b3 = TestStatusBit(3), b4 = TestStatusBit(4), b12 = TestStatusBit(12), b23 = TestStatusBit(23);
        const bool bMount = m_Info.idMount != 0;
        // None of the six bits gives 0. Bit 3, or bit 12 alone without a mount, gives the client
        // text number or 5. Otherwise an unowned player gets the fly offset, except that a mount
        // without bits 3, 4 and 23 gives 0 and clears the sword look. An owned player in the
        // offset cases keeps the target it has.
        if (!b3 && !b4 && !b12 && !b23 && !TestStatusBit(39) && !TestStatusBit(87)) {
            SetCmdParam(0);
        } else if (b3 || (b12 && !b4 && !b23 && !bMount)) {
            const int n = PlayerClientNumber(220188);
            SetCmdParam(n != 0 ? n : 5);
        } else if (!bMount) {
            if (!m_Info.bOwned)
                SetCmdParam(GetFlyOffset());
        } else if (!b3 && !b4 && !b23) {
            SetCmdParam(0);
            if (m_Info.idPart60 != 0)
                ClearSwordLook();
        } else if (!m_Info.bOwned) {
            SetCmdParam(GetFlyOffset());
        }

        UpdateSwordTrail();
        ProcessStrEffects();
        ProcessRegionPerformance();
        ProcessRegionEffects();
        ProcessAutoMagic();
        ProcessColour();
        CheckAvatarGone();
        CheckGiftEffectGone();
        CheckDeathEffectGone();
        CheckDeathEffectGone2();
        ProcessTimers();
        if (m_pRideFlySword)
            m_pRideFlySword->Process();

        // When ProcessAction returns zero, the queue is left alone and only a due delayed command
        // may cut in, and then only from an idle motion.
        if (!ProcessAction()) {
            if (IsIdleMotion(GetMotion()) && ProcessDelayedCommand()) {
                ProcessCommand();
                SelectAction();
            }
        } else {
            CGamePlayerSet* pSet = GetPlayerSet();
            if (m_Info.cmdProc.iType == 187 && m_idFollowAttack != 0) {
                CPlayer* pTarget = pSet ? pSet->GetPlayer(m_idFollowAttack, FALSE) : nullptr;
                if (pTarget && IsValidRolePtr(pTarget))
                    g_objHero.FollowAttack(pTarget, 0, 1, 1);
                // Cleared whether or not the target was found, so the follow-up attack is tried
                // once.
                m_idFollowAttack = 0;
            }
            // Reported before the next command is chosen, while cmdProc still describes the one
            // that ended.
            if (m_Info.cmdProc.iStatus == _CMDSTATUS_DONE)
                OnActionDone(m_Info.cmdProc.iType, m_Info.nAction);
            ProcessQueuedMoves();
            UpdateEscorts();
            ProcessIdleActions();

            bool bChainPlayed = false;
            CPlayer* pLeader = pSet ? pSet->GetPlayer(m_idChainLeader, TRUE) : nullptr;
            // The leader can no longer be found, so this player works off its remaining damage
            // itself, one entry per pass.
            if (m_idChainLeader != 0 && !pLeader && !m_listChainDamage.empty()) {
                ApplyChainHit(FALSE);
            } else if (pLeader && pLeader == this && !m_listChainHit.empty()) {
                CChainHit* pHit = m_listChainHit.front();
                // Type 190 puts the stage at 0, which skips the stage effects just below.
                if (pHit->cmd.iType == 190)
                    m_usChainStage = 0;
                if (m_usChainStage != 0) {
                    char szName[64];
                    // The effect name counts from 0 and the text from 1: stage 3 plays
                    // skill_ymlchop_4232 with skill_ymlchop_text3. Stage 10 uses the 4239 effect,
                    // added through AddTmeEffect with the player's direction.
                    if (pHit->nStage == 10) {
                        AddTmeEffect(this, "skill_ymlchop_4239", m_Info.nDir, 1);
                    } else {
                        std::snprintf(szName, sizeof(szName), "skill_ymlchop_423%d", pHit->nStage - 1);
                        m_objEffect.Add(szName);
                    }
                    std::snprintf(szName, sizeof(szName), "skill_ymlchop_text%d", pHit->nStage);
                    ShowLowEffect(szName, TestStatusBit4or23() ? PlayerGameNumber(310252) : 0);
                }
                // For the leader only the number is shown here; life is not changed as it is in
                // ApplyChainHit.
                if (!m_listChainDamage.empty()) {
                    const CChainDamage damage = m_listChainDamage.front();
                    m_listChainDamage.pop_front();
                    AddFloatingStr(damage.nAmount, static_cast<int>(0xff0000ffu), 300, 30,
                                   IsPlayerLike() ? 5 : 2, 0);
                }
                if (pHit->strEffect != "NULL" && !pHit->strEffect.empty())
                    m_objEffect.Add(pHit->strEffect.c_str(), FALSE, 0, m_Info.usLook);
                if (pHit->strSound != "NULL" && !pHit->strSound.empty())
                    if (IRoleData* pData = RoleDataQuery())
                        pData->PlaySound(pHit->strSound.c_str());
                m_listChainHit.pop_front();
                CRole::SetCommand(&pHit->cmd, 0);
                delete pHit;
                // Every other player tied to this leader takes its strike in the same pass.
                // m_ucBigHit must be set before the call, because ApplyChainHit reads it to choose
                // the effect.
                for (int i = 0; pSet && i < pSet->GetPlayerAmount(); ++i) {
                    CPlayer* pRole = pSet->GetPlayerByIndex(i);
                    if (pRole && pRole != this && IsValidRolePtr(pRole) && pRole->m_idChainLeader == m_Info.id) {
                        pRole->m_ucBigHit = m_usChainStage == 10 ? 1 : 0;
                        pRole->ApplyChainHit(FALSE);
                    }
                }
                // The hero is checked on its own, outside the loop over the player set.
                if (&g_objHero != this && g_objHero.m_idChainLeader == m_Info.id) {
                    g_objHero.m_ucBigHit = m_usChainStage == 10 ? 1 : 0;
                    g_objHero.ApplyChainHit(FALSE);
                }
                // Holds back the queue for this pass, so a queued command does not replace the
                // hit's command just set.
                bChainPlayed = true;
            }

            if (!bChainPlayed && !m_deqCmd.empty()) {
                CommandInfo cmd = m_deqCmd.front();
                CRole::SetCommand(&cmd, 0);
                // With the lowest view bit set, the command stays at the front and is issued again
                // on the next pass.
                if (!(m_Info.dwViewBits & 1) && !m_deqCmd.empty())
                    m_deqCmd.pop_front();
            }
            ProcessLinkEnd();
            ProcessCommand();
            SelectAction();
        }

        if (CGameMap* pMap = GetMap()) {
            ShowIfInView(pMap);
            // A negative end time means the line does not expire. The random test spreads the
            // repeats over irregular intervals.
            if (!m_strBoothText.empty() && (m_nBoothEnd < 0 || GetTimeNow() < m_nBoothEnd) &&
                RandomInt(100, FALSE) == 1)
                SetSpeechText(m_strBoothText.c_str(), 6000, 1.0f);
            ProcessTimedEffects();
            const int nTarget = GetCmdParam();
            // Rises by 1 per frame and sinks by up to 4, without passing the target. From 0 to 50
            // takes 50 frames; back down it goes 46, 42 and so on to 2, then 0, in 13 frames.
            if (m_nFlyHeight < nTarget)
                m_nFlyHeight = std::min(nTarget, m_nFlyHeight + 1);
            else if (m_nFlyHeight > nTarget)
                m_nFlyHeight = std::max(nTarget, m_nFlyHeight - 4);
            // The carrier drives its partner's frame. Only this side makes the call, so a carrier
            // and a carried role do not call each other endlessly.
            if (m_Info.nLinkKind == _LINK_CARRIER && pInteractRole &&
                (pInteractRole == &g_objHero || IsValidRolePtr(pInteractRole)))
                pInteractRole->Process(0);
        }
        m_objEffect.Process();
    DEBUG_CATCH("CPlayer::Process")
}

void CPlayer::ProcessLinkEnd() {
    IClientDataMgr* pData = QueryClientDataMgr();
    if (!pData || (m_Info.nLinkKind != _LINK_CARRIER && m_Info.nLinkKind != _LINK_CARRIED))
        return;
    const DWORD dwAction = static_cast<DWORD>(m_Info.nAction);
    const DWORD dwStyle = static_cast<DWORD>(m_Info.nLinkKind);
    // The table is asked by link kind whether the current action carries tag 1 or tag 2. With
    // neither there is nothing to end, and only tag 2 releases the pair below.
    const BOOL bFirst = pData->GetTable58()->TestTag(dwStyle, 1, dwAction);
    const BOOL bSecond = pData->GetTable58()->TestTag(dwStyle, 2, dwAction);
    if (!bFirst && !bSecond)
        return;
    // A partner pointer that is no longer valid is treated as no partner. The hero is accepted
    // without the lookup.
    CRole* pLinked = pInteractRole && (pInteractRole == &g_objHero || IsValidRolePtr(pInteractRole)) ? pInteractRole
                                                                                                    : nullptr;
    const bool bDone = m_Info.cmdProc.iStatus == _CMDSTATUS_DONE;
    CPairActionManager* pPetSide = GetPairActionManager();
    switch (m_Info.nLinkPose) {
    case 1: {
        if (!bDone)
            return;
        // Either side may get here first, so the roles are worked out from the link kind. Both
        // must exist.
        CRole* pCarrier = m_Info.nLinkKind == _LINK_CARRIER ? this : pLinked;
        CRole* pCarried = m_Info.nLinkKind == _LINK_CARRIER ? pLinked : this;
        if (!pCarrier || !pCarried)
            return;
        if (pCarrier == &g_objHero)
            pPetSide->SetHeroHeld(0);
        // Both queues are played out before looks and positions change, so no old command runs on
        // the separated pair.
        pCarrier->FlushCommands();
        pCarried->FlushCommands();
        if (bSecond) {
            for (CRole* pRole : {pCarrier, pCarried}) {
                pRole->SetViewPart(_VAR_LINKPOSE, 0);
                pRole->SetViewPart(_VAR_LWEAPON, static_cast<int>(pRole->m_Info.idLWeapon));
                pRole->SetViewPart(_VAR_RWEAPON, static_cast<int>(pRole->m_Info.idRWeapon));
                pRole->m_Info.ucLinkHold = 0;
            }
            pCarried->ClearMount();
            if (this == &g_objHero)
                pPetSide->SendEnd();
            if (CGameMap* pMap = GetMap()) {
                // Adding 6 modulo 8 turns two of the eight directions back: direction 1 gives 7.
                // The carried role is set down two cells that way if the cell is in view.
                const int d = (pCarrier->m_Info.nDir + 6) % 8;
                CMyPos cell{pCarrier->m_Info.posCell.x + 2 * _DELTA_X[d], pCarrier->m_Info.posCell.y + 2 * _DELTA_Y[d]};
                if (!pMap->IsPosInView(cell, 8)) {
                    cell = pCarrier->m_Info.posCell;
                    // Otherwise the neighbouring cells are tried in this order; for direction 1
                    // that is 1, 5, 3, 2, 4. If none is in view, the carrier's own cell is used.
                    for (int nTurn : {0, 4, 2, 1, 3}) {
                        const int e = (pCarrier->m_Info.nDir + nTurn) % 8;
                        const CMyPos next{pCarrier->m_Info.posCell.x + _DELTA_X[e], pCarrier->m_Info.posCell.y + _DELTA_Y[e]};
                        if (pMap->IsPosInView(next, 8)) {
                            cell = next;
                            break;
                        }
                    }
                }
                pCarried->SetCellPos(cell.x, cell.y);
            }
            pCarried->ProcessCommand();
        }
        break;
    }
    case 2: case 6: case 10:
        // Only the role named first in the pair block acts, so the end is sent from one side. It
        // also flushes and advances the partner.
        if (bSecond && (pPetSide->GetSide() == 1 || pPetSide->GetSide() == 2) &&
            pPetSide->GetPairBlock()->idFirst == m_Info.id && bDone) {
            FlushCommands();
            pPetSide->SendEnd();
            if (pLinked) {
                pLinked->FlushCommands();
                pLinked->ProcessCommand();
                pLinked->SelectAction();
            }
        }
        break;
    case 4: case 5:
        if (bSecond && bDone) {
            // The hold flags are cleared only when the partner is still valid, but the hero sends
            // the end either way.
            if (pLinked) {
                FlushCommands();
                pLinked->FlushCommands();
                m_Info.ucLinkHold = 0;
                pLinked->m_Info.ucLinkHold = 0;
            }
            if (this == &g_objHero)
                pPetSide->SendEnd();
        }
        break;
    default: break;
    }
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE __FILE__
