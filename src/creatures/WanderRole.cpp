/*
 * Lets a role stroll at random around its home cell. Process waits out a rest of random length,
 * picks a goal within the range and hands over a move command; ProcessCommand notices the finished
 * move and starts the next rest. The two share m_bMayWander, which is FALSE while a walk is under
 * way.
 */
#include "creatures/WanderRole.h"

#include "base/BaseFunc.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/path/Path.h"
#include "role/CommandInfo.h"

namespace {

constexpr int kPathMode = 50;

}  // namespace

CWanderRole::CWanderRole() : m_dwRestStart(timeGetTime()) {}

CWanderRole::~CWanderRole() = default;

void CWanderRole::Pause() {
    if (IPath* pPath = GetPath()) {
        pPath->SetStepCount(0);
        m_bPaused = TRUE;
    }
}

void CWanderRole::Resume() {
    m_bPaused = FALSE;
    // A walk cut short by Pause left this FALSE, and otherwise only a finished move sets it again.
    m_bMayWander = TRUE;
    m_dwRestStart = timeGetTime();
}

void CWanderRole::WalkTo(int nPosX, int nPosY) {
    CommandInfo cmd{};
    cmd.iType = _COMMAND_MOVETO;
    cmd.iStatus = _CMDSTATUS_NEW;
    cmd.posTarget = CMyPos{nPosX, nPosY};
    SetCommand(&cmd, 0);
}

void CWanderRole::Process(int nParam) {
    // A range below 1 on either axis has nowhere to go: the role stays home.
    if (!IsMoving() && m_bMayWander && !m_bPaused && m_nRangeX >= 1 && m_nRangeY >= 1) {
        const int nSeconds = static_cast<int>((timeGetTime() - m_dwRestStart) / 1000);
        // Drawn anew on each call, so the chance grows with the rest: after 5 seconds a 3 passes,
        // a 5 doesn't.
        if (RandomRange(1, 10) < nSeconds) {
            const int dx = RandomRange(1, m_nRangeX);
            const int dy = RandomRange(1, m_nRangeY);
            CMyPos posGoal{RandomRange(0, 1) == 1 ? m_nHomeX + dx : m_nHomeX - dx,
                           RandomRange(0, 1) == 1 ? m_nHomeY + dy : m_nHomeY - dy};
            const CMyPos posCell{GetPosX(), GetPosY()};
            IPath* pPath = GetPath();
            CGameMap* pMap = GetMap();
            // When no path is found, m_bMayWander stays TRUE and a later call tries another goal.
            if ((posGoal.x != posCell.x || posGoal.y != posCell.y) && pPath && pMap &&
                pMap->FindPath(pPath, posCell, posGoal, kPathMode, nullptr, TRUE, FALSE, 0) >= 1) {
                WalkTo(posGoal.x, posGoal.y);
                m_bMayWander = FALSE;
            }
        }
    }
    CPlayer::Process(nParam);
}

BOOL CWanderRole::ProcessCommand() {
    const CommandInfo& cmd = GetCommand();
    if (cmd.iType == _COMMAND_MOVETO && cmd.iStatus == _CMDSTATUS_DONE) {
        m_bMayWander = TRUE;
        m_dwRestStart = timeGetTime();
    }
    return CRole::ProcessCommand();
}
