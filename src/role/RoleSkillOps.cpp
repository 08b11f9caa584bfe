// What the skill effects ask of a role: actions by command, the statuses
// they test, the proxy and last action, the body's view motion and the
// flight heights and commands.
#include "role/Role.h"
#include "platform/scene3d/RoleView.h"
#include "role/RoleId.h"

// Status bit 97 drops the request before a command is built. An nDir of -1 keeps the way the role
// already faces; other values pass through unchecked.
void CRole::PlayAction(int nAction, int nDir, int nValue, int nFlag) {
    if (TestStatusBit(97)) return;
    CommandInfo cmd = MakeCommand(_COMMAND_SHAREDACTION);
    cmd.nData = nAction;
    cmd.nDir = nDir == -1 ? m_Info.nDir : nDir;
    cmd.nParam = nValue;
    cmd.nParam2 = nFlag;
    SetCommand(&cmd, 0);
}

// Works as PlayAction does, status test included, but issues _COMMAND_ACTION and leaves posTarget
// as MakeCommand set it.
void CRole::PlayPosAction(int nAction, int nDir, int nValue, int nFlag) {
    if (TestStatusBit(97)) return;
    CommandInfo cmd = MakeCommand(_COMMAND_ACTION);
    cmd.nData = nAction;
    cmd.nDir = nDir == -1 ? m_Info.nDir : nDir;
    cmd.nParam = nValue;
    cmd.nParam2 = nFlag;
    SetCommand(&cmd, 0);
}

// Only action 0 with a nonzero nFlag bypasses the command and puts the role on the cell at once;
// there an nDir of -1 leaves the direction alone. This path does not test status 97.
void CRole::ActAt(int nAction, int nPosX, int nPosY, int nDir, int nFlag) {
    if (nAction != 0 || nFlag == 0) {
        CommandInfo cmd = MakeCommand(_COMMAND_ACTION);
        cmd.nData = nAction;
        cmd.posTarget = CMyPos{nPosX, nPosY};
        cmd.nDir = nDir == -1 ? m_Info.nDir : nDir;
        cmd.nParam = 2;
        SetCommand(&cmd, 0);
        return;
    }
    SetCellPos(nPosX, nPosY);
    if (nDir != -1) SetDir(nDir);
}

BOOL CRole::IsCreatureKind() const { return IsIdInRange(m_Info.id, 2000000000u, 3999999999u) && !m_Info.bOwned; }

// Index 56 fills slot 0, the x axis, and 57 fills slot 1, the y axis. The role owns a copy, which
// replaces a motion still running there.
void CRole::SetViewPart(int nIndex, const CMotionValue& motion) {
    if (nIndex != 56 && nIndex != 57) return;
    m_pViewMotion[nIndex - 56] = std::make_unique<CMotionValue>(motion);
}

// Motions hold absolute world coordinates, so the offset is value minus position: 520 against a
// posWorld.x of 500 gives 20. An axis without a motion gives 0.
CMyPos CRole::TakeViewMotionOffset() {
    CMyPos& posOffset = m_posViewMotion;
    posOffset = CMyPos{0, 0};
    for (int i = 0; i < 2; ++i) {
        CMotionValue* pMotion = m_pViewMotion[i].get();
        if (!pMotion) continue;
        const int nValue = static_cast<int>(pMotion->GetValue());
        (i == 0 ? posOffset.x : posOffset.y) = nValue - (i == 0 ? m_Info.posWorld.x : m_Info.posWorld.y);
        // The value is read before this reset, so a motion's last step still counts once.
        if (pMotion->GetQueuedSteps() == 0) m_pViewMotion[i].reset();
    }
    return posOffset;
}

void CRole::SetFlyCommand(int nCommand) {
    CommandInfo cmd = MakeCommand(nCommand == 103 ? _COMMAND_POSE103 : _COMMAND_POSE102);
    SetCommand(&cmd, 0);
}

void CRole::SetFlyCommand2(int nCommand) {
    CommandInfo cmd = MakeCommand(nCommand == 105 ? _COMMAND_TOGGLE105 : _COMMAND_TOGGLE104);
    SetCommand(&cmd, 0);
}

void CRole::AddPartEffect(int nPart, const char* pszName) {
    if (m_pIRoleView && pszName) m_pIRoleView->AddPartEffect(nPart, pszName);
}

void CRole::DelPartEffect(int nPart, const char* pszName) {
    if (m_pIRoleView && pszName) m_pIRoleView->DelPartEffect(nPart, pszName);
}
