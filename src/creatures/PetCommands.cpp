// The creature's command entry and command step, its moves and the requests
// the hero's own creatures send for themselves.
#include "base/SharedHelpers.h"
#include "creatures/Pet.h"
#include "effects/MagicEffect.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "messages/MsgInteract.h"
#include "messages/MsgWalkEx.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "shell/ClientState.h"

namespace {

// A target the assistant may still hit: in the scene and not dead.
bool IsValidTarget(CPet& pet, OBJID idTarget) {
    CGamePlayerSet* pSet = pet.GetPlayerSet();
    CPlayer* pTarget = pSet ? pSet->GetPlayer(idTarget, TRUE) : nullptr;
    return pTarget && !pTarget->TestStatusBit(65);
}

}  // namespace

// Makes the command current and, except for skill actions, queues it as well. Returns its sequence
// number, or 0 if it was refused.
int CPet::AddCommand(const CommandInfo* pCmd) {
    if (!pCmd) return 0;
    CommandInfo cmd = *pCmd;
    // Counted before the refusals below, so a refused command uses up a number and the sequence
    // can have gaps.
    cmd.nSeq = ++m_Info.nCmdSeq;
    const int t = cmd.iType;
    // Types 3 to 5 push out the oldest queued command. A new attack removes the first attack still
    // queued, so repeated orders do not pile up.
    if (t >= 3 && t <= 5) {
        if (!m_deqCmd.empty()) m_deqCmd.pop_front();
    } else if (t == PETCMD_ATTACKROLE) {
        for (auto it = m_deqCmd.begin(); it != m_deqCmd.end(); ++it)
            if (it->iType == PETCMD_ATTACKROLE) {
                m_deqCmd.erase(it);
                break;
            }
    }
    // These actions, and a stage action without force, give way to whatever is still queued.
    if (t == PETCMD_ACTION && (cmd.nData == GetRoleData(97) || cmd.nData == GetRoleData(98)) && !m_deqCmd.empty())
        return 0;
    if (t == PETCMD_STAGEACTION && cmd.nForce == 0 && !m_deqCmd.empty()) return 0;
    if (t != PETCMD_SKILLACTION) m_deqCmd.push_back(cmd);
    // The tests read the old command, so they must run before it is overwritten at the end. The
    // position is synchronised before certain commands or states are left.
    if (t != PETCMD_STAND) {
        const int c = m_Info.cmdProc.iType;
        if ((c == 7 || c == 8 || c == 15 || c == 16 || c == 26) && t >= 3 && t <= 5) SyncPos(0);
        if (c == 2 || c == 6 || c == 23) SyncPos(0);
        if (m_Info.cmdProc.iStatus == _CMDSTATUS_DONE &&
            (IsStatusEqual(8) || IsStatusEqual(95) || IsStatusEqual(9) || IsStatusEqual(10) || IsStatusEqual(11)))
            SyncPos(0);
        if (t == PETCMD_DIE) SyncPos(0);
    } else if (CPlayer* pOwner = FindOwner()) {
        // A creature that stands takes over its owner's direction.
        cmd.nDir = pOwner->GetDir();
    }
    m_Info.cmdProc = cmd;
    return cmd.nSeq;
}

void CPet::SendInteract(WORD usKind, OBJID idTarget, const CMyPos& pos, DWORD dwData) {
    CMsgInteract msg;
    if (msg.Create(usKind, GetID(), idTarget, static_cast<WORD>(pos.x), static_cast<WORD>(pos.y), dwData)) msg.Send();
}

void CPet::SendWalk(BYTE ucMode) {
    const CMyPos pos = m_Info.posCell;
    // The random multiple of 8 leaves the direction readable as the remainder: direction 3 with a
    // draw of 5 gives 43, and 43 modulo 8 is 3.
    const BYTE ucDir = static_cast<BYTE>(GetDir() + 8 * RandomInt(31, FALSE));
    CMsgWalkEx msg;
    if (msg.Create(GetID(), static_cast<WORD>(pos.x), static_cast<WORD>(pos.y), ucDir, ucMode)) msg.Send();
}

// For the hero's creatures, requests for new commands go out before the base step, which may
// change their status; walk steps and finished attack approaches are reported after it.
BOOL CPet::ProcessCommand() {
    if (!IsHeroCreature()) return CPlayer::ProcessCommand();
    const CMyPos pos = m_Info.posCell;
    if (m_Info.cmdProc.iType == PETCMD_SKILLACTION) {
        CPlayer* pOwner = FindOwner();
        // The creature's skill action ends with its owner's. AddCommand puts the stand command
        // into the current slot, so the test below no longer sees a skill action and sends
        // nothing.
        if (pOwner && pOwner->GetCommand().iType != PETCMD_SKILLACTION) {
            CommandInfo stand = MakeCommand(PETCMD_STAND);
            stand.dwTime = timeGetTime();
            AddCommand(&stand);
            m_idSkillAction = 0;
        }
        const CommandInfo& cmd = m_Info.cmdProc;
        if (cmd.iType == PETCMD_SKILLACTION && cmd.iStatus == _CMDSTATUS_NEW) {
            CMsgAction msg;
            if (msg.Create(GetID(), pos.x, pos.y, cmd.nDir, 9530, static_cast<DWORD>(cmd.nData))) msg.Send();
        }
    }
    CommandInfo& cmd = m_Info.cmdProc;
    if (cmd.iType == PETCMD_ATTACK && cmd.iStatus == _CMDSTATUS_NEW && IsValidTarget(*this, cmd.idTarget)) {
        SendInteract(INTERACT_MELEEATTACK, cmd.idTarget, pos, 0);
    } else if (cmd.iType == PETCMD_RANGED && cmd.iStatus == _CMDSTATUS_NEW) {
        // The base step then handles the shot as an ordinary attack. The melee branch has already
        // been passed, so no second request goes out.
        cmd.iType = PETCMD_ATTACK;
        CMsgInteract msg;
        if (msg.Create(INTERACT_RANGEDATTACK, GetID(), cmd.idTarget, cmd.dwTime) && msg.Send()) {
            CMagicEffect* pArrow = CMagicEffect::CreateArrow(GetID(), cmd.idTarget, static_cast<DWORD>(cmd.nData), 0);
            CGameMap* pMap = GetMap();
            // The map takes over the arrow; without a map it is deleted here, or it would leak.
            if (pArrow && pMap)
                pMap->AddDeferred(pArrow);
            else
                delete pArrow;
        }
    } else if (cmd.iType == PETCMD_INTERACT && cmd.iStatus == _CMDSTATUS_NEW) {
        // Packs the cell into one value, y in the high 16 bits and x in the low: x = 100 and y =
        // 50 give 0x00320064.
        const DWORD dwCell = (static_cast<DWORD>(cmd.posTarget.y & 0xFFFF) << 16) | (cmd.posTarget.x & 0xFFFF);
        SendInteract(INTERACT_SKILLCMD, cmd.idTarget, pos, dwCell);
    }

    const BOOL bResult = CPlayer::ProcessCommand();

    if (IsStatusEqual(14) || IsStatusEqual(15))
        SendWalk(0);
    else if (IsStatusEqual(16) || IsStatusEqual(17))
        SendWalk(IsRunning() ? 1 : 0);

    const CommandInfo& after = m_Info.cmdProc;
    // The approach is done, so the actual attack is requested now. The target is checked again
    // because it may have died or left on the way.
    if (after.iType == PETCMD_ATTACKROLE && after.iStatus == _CMDSTATUS_DONE && IsValidTarget(*this, after.idTarget)) {
        if (IsBowWeapon()) {
            CMsgInteract msg;
            if (msg.Create(INTERACT_RANGEDATTACK, GetID(), after.idTarget, after.dwTime)) msg.Send();
        } else {
            SendInteract(INTERACT_MELEEATTACK, after.idTarget, m_Info.posCell, 0);
        }
    }
    return bResult;
}

// Returns the number of the move command, or 0 if none was issued, which includes the case that
// the creature is already on its way to that cell.
int CPet::WalkTo(int nPosX, int nPosY, BYTE ucKeepIfOccupied) {
    if (TestStatusBit(74) || TestStatusBit(10)) return 0;
    const int nMotion = GetMotion();
    if (nMotion == 6 || nMotion == 7 || nMotion == 8 || nMotion == 15 || nMotion == 16) SyncPos(0);
    if (GetMotion() == 8) SyncPos(0);
    if (g_nStatus != _STATUS_NORMAL) return 0;
    const CommandInfo& cur = m_Info.cmdProc;
    // Callers repeat the same goal frame after frame; without this test each call would restart
    // the move.
    if (cur.iType == PETCMD_MOVE && cur.posTarget.x == nPosX && cur.posTarget.y == nPosY) return 0;
    CGamePlayerSet* pSet = GetPlayerSet();
    CPlayer* pThere = pSet ? pSet->GetPlayerAtCell(nPosX, nPosY, 0) : nullptr;
    // A living role on the cell blocks the walk unless the caller allows it; a dead one does not.
    if (pThere && !pThere->TestStatusBit(65) && !ucKeepIfOccupied) return 0;
    CommandInfo cmd = MakeCommand(PETCMD_MOVE);
    cmd.posTarget = CMyPos{nPosX, nPosY};
    return AddCommand(&cmd);
}

void CPet::JumpTo(int nPosX, int nPosY) {
    const CMyPos pos = m_Info.posCell;
    if (pos.x == nPosX && pos.y == nPosY) return;
    CGamePlayerSet* pSet = GetPlayerSet();
    // Stricter than WalkTo: any role found on the cell stops the jump, dead or not.
    if (pSet && pSet->GetPlayerAtCell(nPosX, nPosY, 0)) return;
    CGameMap* pMap = GetMap();
    if (!pMap || !pMap->GetCell(nPosX, nPosY) || pMap->GetCellBlock(nPosX, nPosY) == 1) return;
    const CommandInfo& cur = m_Info.cmdProc;
    CMsgAction msg;
    if (msg.Create(GetID(), nPosX, nPosY, cur.nDir, 9546, static_cast<WORD>(nPosX), static_cast<WORD>(nPosY),
                   cur.dwTime))
        msg.Send();
    // The position changes at once, without a command in the queue and whether or not the message
    // was sent.
    SetPos(nPosX, nPosY);
}

void CPet::FaceCell(int nPosX, int nPosY) {
    // A dead creature does not turn, unless status bit 66 is set too.
    if (TestStatusBit(65) && !TestStatusBit(66)) return;
    // Must come before the message, which reads the new direction back.
    SetDir(GetDirTo(nPosX, nPosY));
    const CMyPos pos = m_Info.posCell;
    CMsgAction msg;
    if (msg.Create(GetID(), pos.x, pos.y, GetDir(), 9528, 0)) msg.Send();
}

void CPet::PlaySkillAction(DWORD idSkill, int nDir) {
    if (TestStatusBit(65) || TestStatusBit(87)) return;
    IRoleData* pData = RoleDataQuery();
    const platform::data::CActionInfo* pAction = pData ? pData->QueryInfo53(idSkill) : nullptr;
    // An unknown skill, or one without a motion, makes the creature stand and clears the
    // remembered skill.
    if (pAction && pAction->idMotion != 0) {
        CommandInfo cmd = MakeCommand(PETCMD_SKILLACTION);
        // ProcessCommand sends this motion id in its request while the command is new.
        cmd.nData = static_cast<int>(pAction->idMotion);
        cmd.nDir = nDir;
        AddCommand(&cmd);
        m_idSkillAction = idSkill;
    } else {
        CommandInfo cmd = MakeCommand(PETCMD_STAND);
        cmd.dwTime = timeGetTime();
        AddCommand(&cmd);
        m_idSkillAction = 0;
    }
}
