/*
 * Runs the hall-of-fame challenge as a state machine that advances by one step per frame and plays
 * a body effect on the statue in each state. Start arms it, but the steps wait until
 * SetChallengeIndex has given an index, the hero is on a family map and the challenged role is in
 * the player set. The hold state lasts until SetResult delivers a pose; then the role is removed,
 * the result is sent, and the return state waits for the role to reappear before Reset clears
 * everything. A separate copy of a statue can be saved and put back meanwhile.
 */
#include "social/ChallengeRepresentManager.h"

#include "base/CrashGuard.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgCastle.h"
#include "platform/core/Clock.h"
#include "role/CommandInfo.h"
#include "role/GamePlayerSet.h"
#include "social/SocialManagers.h"
#include "views/HallOfFame.h"

namespace {

constexpr DWORD kSuccessDelay = 3000;
constexpr WORD kCastleActionPose = 52;
constexpr int kTurnCommand = 8;
constexpr int kTurnActionData = 118;

const char* const kBreak = "toffhall_ebreak";
const char* const kReform = "toffhall_rform";
const char* const kHold = "toffhall_rpersist";
const char* const kReturn = "toffhall_eform";
const char* const kSuccess = "toffhall_succeed";

void AddEffect(CPlayer& role, const char* pszName) { role.GetBodyEffect().Add(pszName, TRUE, role.GetDir(), 0, 0); }

bool HasEffect(CPlayer& role, const char* pszName) { return role.GetBodyEffect().Test(pszName) != 0; }

// Looked up afresh on each use, since the role can leave the player set between frames. Null
// without a map or player set, or when the role isn't found.
CPlayer* FindChallenger(DWORD id) {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet ? pSet->GetPlayer(id, FALSE) : nullptr;
}

void SendPose(DWORD dwPose) {
    CMsgCastle msg;
    if (msg.Create(kCastleActionPose, dwPose)) msg.Send();
}

}  // namespace

// Constructor and destructor are defined here because the header only declares CPlayer, while the
// unique_ptr member needs the full class to delete it.
CChallengeRepresentManager::CChallengeRepresentManager() = default;
CChallengeRepresentManager::~CChallengeRepresentManager() = default;

// Leaves the challenge index alone, so SetChallengeIndex may come before or after this call.
void CChallengeRepresentManager::Start(DWORD idChallenger) {
    m_idChallenger = idChallenger;
    m_bSuccessPending = 1;
    m_dwSuccessStart = timeGetTime();
    m_bPoseArrived = 0;
    m_nState = STATE_BREAK;
}

void CChallengeRepresentManager::SetChallengeIndex(int nIndex) {
    m_bIndexSet = 1;
    m_nChallengeIndex = nIndex;
}

// False until an index has been set, and again once the result has been sent. With index 3 set,
// only 4 passes.
bool CChallengeRepresentManager::IsNextIndex(int nIndex) const {
    return m_bIndexSet && nIndex == m_nChallengeIndex + 1;
}

// While a challenge runs, even pose 0 counts as an answer and ends the hold; Step then sends the
// result. When idle, 0 sends nothing.
void CChallengeRepresentManager::SetResult(DWORD dwPose) {
    m_dwPose = dwPose;
    if (m_nState != STATE_IDLE)
        m_bPoseArrived = 1;
    else if (dwPose != 0)
        SendPose(dwPose);
}

void CChallengeRepresentManager::SendResult() {
    if (m_idChallenger == 0) return;
    if (m_dwPose != 0)
        SendPose(m_dwPose);
    else
        CHallOfFame::SendStatueChallenge(m_idChallenger);
}

// The copy takes the source's id as well, so a lookup by that id can find it once it is in the
// player set.
void CChallengeRepresentManager::CopyStatue(CPlayer& target, CPlayer& source) {
    target.SetID(source.GetID());
    target.SetName(source.GetName());
    target.SetStatueMark(STATUE_MARK);
    target.CreateRoleView(source.m_Info.usLook, source.m_Info.nViewKind);
    target.SetNobilityRank(source.GetNobilityRank());
    target.SetDir(source.GetDir());
    target.SetActionSpeed(source.m_Info.nActionSpeed, FALSE);
    target.SetLook(source.m_Info.usLook);
    target.CopyAppearance(&source);
    target.SetPos(source.m_Info.posCell.x, source.m_Info.posCell.y);
    // A copy outside the scene keeps the cell for its return.
    target.m_Info.posCell = source.m_Info.posCell;
}

void CChallengeRepresentManager::SaveStatue() {
    const DWORD idStatue = GetFamilyRankManager()->GetChallengeInfo().dwFirst;
    CPlayer* pStatue = FindChallenger(idStatue);
    // A role without the statue mark is not copied, even if it bears the id from the challenge
    // information.
    if (!pStatue || pStatue->GetStatueMark() != STATUE_MARK) return;
    if (!m_pSavedStatue) m_pSavedStatue.reset(new CPlayer);
    CopyStatue(*m_pSavedStatue, *pStatue);
}

void CChallengeRepresentManager::RestoreStatue() {
    if (!m_pSavedStatue) return;
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (!pSet) return;
    // The player set takes over the role it is given, so it gets a fresh copy and the saved one
    // stays owned here. Only a refused role is deleted.
    CPlayer* pRole = new CPlayer;
    CopyStatue(*pRole, *m_pSavedStatue);
    const CMyPos posCell = m_pSavedStatue->m_Info.posCell;
    if (pSet->AddPlayer(pRole, posCell.x, posCell.y))
        pRole->SetPos(posCell.x, posCell.y);
    else
        delete pRole;
    // Dropped whether or not the role was added, so a second call does nothing. Without a map or
    // player set the copy is kept for a later try.
    m_pSavedStatue.reset();
}

void CChallengeRepresentManager::ReleaseStatue() { m_pSavedStatue.reset(); }

// Also discards the saved statue, so RestoreStatue must run before this if the copy is still
// needed.
void CChallengeRepresentManager::Reset() {
    m_nState = STATE_IDLE;
    m_bIndexSet = 0;
    m_idChallenger = 0;
    m_bBreakStarted = m_bReformStarted = m_bHoldStarted = m_bPoseArrived = m_bReturnStarted = 0;
    m_nChallengeIndex = -1;
    m_dwPose = 0;
    m_bSuccessPending = 0;
    m_dwSuccessStart = 0;
    ReleaseStatue();
}

void CChallengeRepresentManager::Process() {
    DEBUG_TRY
    Step();
    DEBUG_CATCH("CChallengeRepresentManager::Process")
}

void CChallengeRepresentManager::Step() {
    CHero& hero = g_objHero;
    // Stands before the map and role checks, so the success effect appears after three seconds
    // even when the statue isn't in view.
    if (m_bSuccessPending && timeGetTime() - m_dwSuccessStart > kSuccessDelay) {
        hero.GetBodyEffect().Add(kSuccess);
        m_bSuccessPending = 0;
    }
    CGameMap* pMap = GetGameMap();
    if (!pMap || !hero.IsFamilyMap(pMap->GetDocID()) || m_idChallenger == 0 || m_nChallengeIndex == -1) return;
    CPlayer* pChallenger = FindChallenger(m_idChallenger);
    if (!pChallenger) return;
    switch (m_nState) {
    case STATE_BREAK:
        // The states with a timed effect share this pattern: the first frame sets the flag and
        // adds the effect, and later frames wait until the effect is gone before moving on.
        if (!m_bBreakStarted) {
            m_bBreakStarted = 1;
            const int nDir = pMap->GetDirection(pChallenger->GetPosX(), pChallenger->GetPosY(), hero.GetPosX(),
                                                hero.GetPosY());
            // One direction step back, written as plus 7 so that the value never turns negative: 0
            // becomes 7, 3 becomes 2.
            hero.SetDir((nDir + 7) % 8);
            CommandInfo cmd = MakeCommand(kTurnCommand);
            cmd.nData = hero.GetRoleData(kTurnActionData);
            hero.SetCommand(&cmd, 0);
            AddEffect(*pChallenger, kBreak);
        } else if (!HasEffect(*pChallenger, kBreak)) {
            m_bBreakStarted = 0;
            m_nState = STATE_REFORM;
        }
        break;
    case STATE_REFORM:
        if (!m_bReformStarted) {
            m_bReformStarted = 1;
            AddEffect(*pChallenger, kReform);
        } else if (!HasEffect(*pChallenger, kReform)) {
            m_bReformStarted = 0;
            m_nState = STATE_HOLD;
        }
        break;
    case STATE_HOLD:
        if (!m_bHoldStarted) {
            m_bHoldStarted = 1;
            AddEffect(*pChallenger, kHold);
        }
        if (m_bPoseArrived) {
            m_bReturnStarted = 0;
            if (HasEffect(*pChallenger, kHold)) pChallenger->GetBodyEffect().Del(kHold);
            m_nState = STATE_RETURN;
            // The role pointer must not be used after this. The challenger id stays set, because
            // SendResult needs it and the return state finds the role by it.
            if (CGamePlayerSet* pSet = pMap->GetPlayerSet()) pSet->DelPlayer(m_idChallenger, TRUE, TRUE);
            SendResult();
            m_bIndexSet = 0;
        }
        break;
    case STATE_RETURN:
        if (!m_bReturnStarted) {
            m_bReturnStarted = 1;
            AddEffect(*pChallenger, kReturn);
        } else if (!HasEffect(*pChallenger, kReturn)) {
            Reset();
        }
        break;
    default: break;
    }
}

CChallengeRepresentManager& GetChallengeRepresentManager() {
    static CChallengeRepresentManager s_objManager;
    return s_objManager;
}
