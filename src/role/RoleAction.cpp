// Action selection, frame timing, the drawn position between the step ends
// and the role's heights.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "platform/scene3d/RoleView.h"
#include "role/Role.h"

namespace {

// These tables hold role data indexes of the kind GetRoleData takes, not final action numbers.
// Index 188 stands in both move groups, so a role in that action counts for IsMoveAction and
// IsMoveAction2 alike.
const int kMoveGroup1[] = {14, 15, 21, 22, 188, 192, 226, 227, 150, 151, 181, 182, 84, 85, 18, 19};
const int kMoveGroup2[] = {16, 17, 23, 24, 188, 190, 191, 228, 229, 152, 153, 183, 184, 86, 87, 252};
const int kStandGroup1[] = {95, 96, 8, 12, 186, 224, 148, 156, 83, 31};
const int kStandGroup2[] = {9, 10, 11, 187, 225};
const int kJumpGroup[] = {38, 154, 49, 232, 254, 273, 274};
// Each entry here is also in kJumpGroup. GetActionInterval stretches the frame time of these moves
// by distance, while the remaining jump indexes keep the plain rule.
const int kLongMoves[] = {38, 273, 274};

template <size_t N>
constexpr int Count(const int (&)[N]) {
    return static_cast<int>(N);
}

double Length(const CMyPos& a, const CMyPos& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The jump arc's factor from the client's string table, read once.
double JumpFactor() {
    // The first call fixes the value for the rest of the run, so a call made before the data
    // manager exists settles it at 1.0. Missing, non-numeric and near-zero text also give 1.0,
    // which makes GetJumpHeight double its result.
    static const double s_dFactor = [] {
        IClientDataMgr* pData = QueryClientDataMgr();
        const char* pszText = pData ? pData->QueryStrData()->GetText(340022) : nullptr;
        const double d = pszText ? std::atof(pszText) : 0.0;
        return std::fabs(d) <= 0.0005 ? 1.0 : d;
    }();
    return s_dFactor;
}

}  // namespace

// Action groups.

BOOL CRole::IsMoveAction() const { return IsActionIn(kMoveGroup1, Count(kMoveGroup1)); }

BOOL CRole::IsMoveAction2() const { return IsActionIn(kMoveGroup2, Count(kMoveGroup2)); }

BOOL CRole::IsStandAction() const { return IsActionIn(kStandGroup1, Count(kStandGroup1)); }

BOOL CRole::IsStandAction2() const { return IsActionIn(kStandGroup2, Count(kStandGroup2)); }

// Either the command or the action is enough: under an emote or stand command the role counts as
// staying whatever action it plays.
BOOL CRole::IsStaying() const {
    const int nType = m_Info.cmdProc.iType;
    return nType == _COMMAND_EMOTION || nType == _COMMAND_STAND || IsStandAction() || IsStandAction2();
}

BOOL CRole::IsRunning() const {
    static const int s_run[] = {27, 28, 18, 19};
    return IsActionIn(s_run, Count(s_run)) || IsMoveAction2();
}

// The list holds the same indexes as the one in IsRunning, in another order, so the two methods
// agree as long as both lists are changed together.
BOOL CRole::IsMoveMotion() const {
    static const int s_move[] = {18, 19, 27, 28};
    return IsActionIn(s_move, Count(s_move)) || IsMoveAction2();
}

BOOL CRole::IsSwimming() const {
    static const int s_swim[] = {190, 191, 188};
    return IsActionIn(s_swim, Count(s_swim));
}

BOOL CRole::IsFighting() const {
    static const int s_fight[] = {118, 119, 120};
    return IsActionIn(s_fight, Count(s_fight));
}

BOOL CRole::IsJumping() const { return IsActionIn(kJumpGroup, Count(kJumpGroup)); }

BOOL CRole::IsFightingEx() const {
    static const int s_fight[] = {118, 119, 120, 121, 202, 203, 204, 205};
    return IsActionIn(s_fight, Count(s_fight));
}

BOOL CRole::IsSkillMotion() const {
    static const int s_skill[] = {97, 98};
    return IsActionIn(s_skill, Count(s_skill));
}

// The key is the final action number, after role data and statuses have been applied. SelectAction
// looks it up once, so with 10 to 20 and 20 to 30 registered, action 10 plays 20. A second add for
// the same action overwrites the first.
void CRole::SetActionReplace(BOOL bAdd, int nAction, int nReplacement) {
    if (nAction == 0)
        return;
    if (bAdd)
        m_mapActionReplace[nAction] = nReplacement;
    else
        m_mapActionReplace.erase(nAction);
}

// Selection.

void CRole::SelectAction() {
    CGameMap* pMap = GetMap();
    CommandInfo& cmd = m_Info.cmdProc;

    if (!IsJumping())
        ResetJump(0);
    if (pInteractRole && (m_Info.nLinkPose == 2 || m_Info.nLinkPose == 6) && !IsStatusEqual(8))
        m_Info.nLinkMarker = 0;

    if (pMap) {
        CMyPos posCell{0, 0};
        pMap->World2Cell(m_Info.posWorld.x, m_Info.posWorld.y, &posCell.x, &posCell.y);
        m_Info.bInView = pMap->IsPosInView(posCell, 4);
    }
    // A frozen role starts on its frozen frame, and ProcessAction puts it back there on each pass
    // that reaches the frame step.
    m_Info.nFrameIndex = m_Info.bFrozen ? m_Info.nFrozenFrame : 0;

    // Stances of flight and riding, without a mount.
    if (m_Info.idMount == 0 && (TestStatusBit(3) || TestStatusBit(4) || TestStatusBit(12))) {
        // The position in this table picks the target, so the order must match the role data
        // entries from 275 on: 89 gives 275, 97 at position 2 gives 277, and 120 at position 10
        // gives 285.
        static const int s_from[] = {89, 95, 97, 98, 99, 111, 112, 113, 118, 119, 120};
        for (int i = 0; i < Count(s_from); ++i) {
            if (IsStatusEqual(s_from[i])) {
                m_Info.nAction = GetRoleData(275 + i);
                break;
            }
        }
    }

    // Statuses; the first that holds decides.
    auto replace = [this](std::initializer_list<int> from, int nTo) {
        for (int nIndex : from) {
            if (IsStatusEqual(nIndex)) {
                m_Info.nAction = GetRoleData(nTo);
                return true;
            }
        }
        return false;
    };
    // The bits rank 4, 3, 23, 120, and a lower one is not looked at when a higher one is set.
    // Inside a chain the || stops at the first match, so an action that was just replaced is not
    // tested against the later lists.
    if (TestStatusBit(4)) {
        replace({14}, 246) || replace({15, 22, 17, 24}, 247) || replace({8}, 248);
    } else if (TestStatusBit(3)) {
        replace({14}, 69) || replace({15, 22, 17, 24}, 70) || replace({8}, 31);
    } else if (TestStatusBit(23)) {
        replace({14, 21, 16, 23, 15, 22, 17, 24}, 249);
    } else if (TestStatusBit(120)) {
        replace({21}, 14) || replace({22}, 15) || replace({24}, 17) || replace({23}, 16);
    }

    // Each stage works on the action the one before it left, so the order is a priority: flight
    // comes last and overrides link, water and status choices. The replacement map must follow all
    // four, because it is keyed by their result.
    SelectLinkAction();
    SelectWaterAction();
    SelectStatusAction();
    SelectFlyAction();

    auto it = m_mapActionReplace.find(m_Info.nAction);
    if (it != m_mapActionReplace.end())
        m_Info.nAction = it->second;

    // The weapon rule reads the action record of m_Info.nAction, so it has to wait until the
    // action is final.
    ApplyWeaponRule();

    int nFrames = 0;
    if (m_pIRoleView) {
        if (cmd.bQueued) {
            m_pIRoleView->Slot26(TRUE);
            m_pIRoleView->Slot02(m_Info.nAction);
        } else {
            m_pIRoleView->Slot26(FALSE);
        }
        const int nTerrain = pMap ? pMap->GetTerrain(m_Info.posCell.x, m_Info.posCell.y) : 0;
        nFrames = m_pIRoleView->SetAction(m_Info.nAction, 1, m_Info.bInView, m_Info.posWorld.x, m_Info.posWorld.y,
                                          1, nTerrain);
        // The carrier also drives the carried role's view. That view gets the carrier's action if
        // IsLinkPose accepts the pose, otherwise the carried role's own index 8. Its returned
        // frame count is dropped; the carrier's count sets the timing.
        if (m_Info.nLinkKind == _LINK_CARRIER && pInteractRole && pInteractRole->m_pIRoleView) {
            const int nCarried = pInteractRole->IsLinkPose(m_Info.nLinkPose) ? m_Info.nAction
                                                                              : pInteractRole->GetRoleData(8);
            pInteractRole->m_pIRoleView->SetAction(nCarried, 1, pInteractRole->m_Info.bInView,
                                                   pInteractRole->m_Info.posWorld.x,
                                                   pInteractRole->m_Info.posWorld.y, 1, nTerrain);
        }
    }
    // Without a view or a frame count from it, the hero and his own pet still get 100 frames.
    // Other roles keep 0, which ProcessAction reads as 100.
    if (nFrames == 0 && IsHeroOrOwnPet())
        nFrames = 100;
    m_Info.nFrameAmount = nFrames;
    PassToLink(2, nFrames);
    // A stop frame above the first frame narrows the action to a window: first 10 and stop 25
    // leave 15 frames. nFrameIndex then counts from the window's start, and the link was already
    // given the full count.
    if (cmd.nStopFrame != 0 && cmd.nStopFrame > cmd.nFirstFrame) {
        m_Info.nFrameAmount = cmd.nStopFrame - cmd.nFirstFrame;
        SetViewPart(_VAR_FIRSTFRAME, cmd.nFirstFrame);
    }
    // Holding: the last frame stays.
    if (cmd.iStatus == _CMDSTATUS_HOLD)
        m_Info.nFrameIndex = m_Info.nFrameAmount > 0 ? m_Info.nFrameAmount - 1 : 0;

    // An interval set by the command wins over the computed one. The computed one depends on the
    // action, so this step must stay below the selection.
    m_Info.nFrameInterval = cmd.nInterval != 0 ? cmd.nInterval : GetActionInterval(m_Info.nAction);
    m_Info.dwActionStart = timeGetTime();
    // Moving the start back makes the action resume partway, since the frame comes from the time
    // since the start: 300 ms at an interval of 50 puts it at frame 6. The region rule below takes
    // the clock afresh and so replaces this shift.
    if (m_Info.nPause[0] && m_Info.nPause[1])
        m_Info.dwActionStart -= m_Info.dwPausedTime;
    if (m_Info.nInRegion && m_Info.bPerforming)
        m_Info.dwActionStart = timeGetTime() - m_Info.dwRegionOffset;

    if (const platform::data::CStepEffectInfo* pRecord = GetStepEffectRecord(m_Info.nAction))
        PlayStepEffect(*pRecord);
}

// Runs from SelectAction and again on the ProcessAction passes that get as far as the frame step.
// Parts are restored only while the view shows 0 for them, so repeated calls don't set them again.
void CRole::ApplyWeaponRule() {
    if (!m_pIRoleView)
        return;
    const bool bCarrier = m_Info.nLinkKind == _LINK_CARRIER;
    const bool bCarried = m_Info.nLinkKind == _LINK_CARRIED;
    const bool bBodyIsOwn = GetViewInfo(_VAR_LOOK) == m_Info.usLook;
    // A carried role, and a carrier in any pose but 1, shows no right weapon. A carrier in pose 1
    // goes on to the action record below, which decides for it as it does for an emote.
    if ((bCarrier && m_Info.nLinkPose != 1) || bCarried) {
        if (GetViewInfo(_VAR_SHOWNWEAPON) != 0)
            SetViewPart(_VAR_RWEAPON, 0);
        return;
    }
    // A disguised role whose body still shows its look gets its hidden right
    // weapon back, unless it is transformed.
    const bool bShowWeapon = m_Info.bDisguise && bBodyIsOwn && !IsTransformed();
    if (m_Info.cmdProc.iType == _COMMAND_EMOTION || bCarrier) {
        const platform::data::CActionInfo* pRecord = GetActionRecord(m_Info.nAction);
        if (pRecord && pRecord->ucHideWeapon != 0 && !m_Info.bFrozen) {
            SetViewPart(_VAR_RWEAPON, 0);
            return;
        }
        if (bShowWeapon && GetViewInfo(_VAR_SHOWNWEAPON) == 0)
            SetViewPart(_VAR_RWEAPON, static_cast<int>(m_Info.idRWeapon));
        return;
    }
    if (bShowWeapon && GetViewInfo(_VAR_SHOWNWEAPON) == 0)
        SetViewPart(_VAR_RWEAPON, static_cast<int>(m_Info.idRWeapon));
    // Emoting roles and carriers have returned by now, so a hidden mount is restored only for the
    // others. Unlike the weapon, it does not depend on IsTransformed.
    if (m_Info.bDisguise && bBodyIsOwn && GetViewInfo(_VAR_SHOWNMOUNT) == 0)
        SetViewPart(_VAR_MOUNT, static_cast<int>(m_Info.idMount));
}

void CRole::SelectLinkAction() {
    if (m_Info.nLinkKind != _LINK_CARRIED)
        return;
    int nPose = m_Info.nLinkPose;
    // Pose 1 counts only while the view reports link pose 1 too; otherwise it is treated as 0 and
    // the action stays as it was.
    if (nPose == 1 && GetViewInfo(_VAR_LINKPOSE) != 1)
        nPose = 0;
    if (nPose == 0)
        return;
    auto play = [this](int nIndex) { m_Info.nAction = GetRoleData(nIndex); };
    if (IsStatusEqual(8) || IsStatusEqual(12)) {
        switch (nPose) {
        case 1: play(224); break;
        case 2: play(148); break;
        case 3: play(156); break;
        case 6: play(83); break;
        case 10: play(159); break;
        default: break;
        }
    } else if (IsStatusEqual(9) || IsStatusEqual(10) || IsStatusEqual(11)) {
        if (nPose == 1)
            play(225);
        else if (nPose == 6)
            play(83);
    } else if (IsStatusEqual(14) || IsStatusEqual(15)) {
        // The offsets turn one base into the pose's index. For 14 the base is 160, so pose 1 gives
        // 226, pose 2 gives 150, pose 3 gives 181 and pose 6 gives 84; for 15 each is one higher.
        // A pose without a case keeps the action.
        const int nBase = IsStatusEqual(14) ? 160 : 161;
        switch (nPose) {
        case 1: play(nBase + 66); break;
        case 2: play(nBase - 10); break;
        case 3: play(nBase + 21); break;
        case 6: play(nBase - 76); break;
        case 10: play(nBase); break;
        default: break;
        }
    } else if (IsStatusEqual(16) || IsStatusEqual(17)) {
        const int nBase = IsStatusEqual(16) ? 86 : 87;
        switch (nPose) {
        case 1: play(nBase + 142); break;
        case 2: play(nBase + 66); break;
        case 3: play(nBase + 97); break;
        case 6: play(nBase); break;
        default: break;
        }
    } else if (IsActionIn(kLongMoves, Count(kLongMoves))) {
        // The three replacements belong to kJumpGroup but not to kLongMoves, so a change to either
        // table has to keep these poses in mind.
        if (nPose == 1)
            play(232);
        else if (nPose == 2)
            play(154);
        else if (nPose == 6)
            play(49);
    }
}

void CRole::SelectWaterAction() {
    CGameMap* pMap = GetMap();
    if (!pMap || !(IsPlayerId(m_Info.id) || m_Info.bOwned) || TestStatusBit(12))
        return;
    if (pMap->GetTerrain(m_Info.posCell.x, m_Info.posCell.y) != _TERRAIN_WATER)
        return;
    // The three flags make the change-over actions play once. The first move with s[0] and s[1]
    // set plays 188, clears one of them and sets s[2]; further moves play 192, 190 or 191. The
    // next stand finds s[2], plays 189 and arms s[0] and s[1] again, and later stands play 186.
    int* s = m_Info.nWaterStep;
    auto play = [this](int nIndex) { m_Info.nAction = GetRoleData(nIndex); };
    if (IsStatusEqual(8) || IsStatusEqual(12)) {
        if (s[2]) {
            s[0] = s[1] = 1;
            s[2] = 0;
            play(189);
        } else {
            play(186);
        }
    } else if (IsStatusEqual(14) || IsStatusEqual(21) || IsStatusEqual(15) || IsStatusEqual(22)) {
        if (s[0] && s[1]) {
            // Clearing one of the two flags is enough to block 188 until the next stand, because
            // the test needs both.
            s[2] = 1;
            s[0] = 0;
            play(188);
        } else {
            play(192);
        }
    } else if (IsStatusEqual(16) || IsStatusEqual(23)) {
        if (s[0] && s[1]) {
            s[2] = 1;
            s[1] = 0;
            play(188);
        } else {
            play(190);
        }
    } else if (IsStatusEqual(17) || IsStatusEqual(24)) {
        if (s[0] && s[1]) {
            s[2] = 1;
            s[0] = 0;
            play(188);
        } else {
            play(191);
        }
    } else if (IsStatusEqual(9) || IsStatusEqual(10) || IsStatusEqual(11)) {
        play(187);
    }
}

// Uses the same targets as status bit 3 in SelectAction, 69, 70 and 31, but accepts more source
// actions. The else chain keeps a fresh result from being matched again.
void CRole::SelectStatusAction() {
    if (!TestStatusBit(12) || m_Info.idMount != 0)
        return;
    static const int s_walk[] = {14, 18, 21, 16, 23};
    static const int s_step[] = {15, 17, 19, 22, 24};
    static const int s_stand[] = {8, 9, 10, 11, 12, 13, 95, 96};
    if (IsActionIn(s_walk, Count(s_walk)))
        m_Info.nAction = GetRoleData(69);
    else if (IsActionIn(s_step, Count(s_step)))
        m_Info.nAction = GetRoleData(70);
    else if (IsActionIn(s_stand, Count(s_stand)))
        m_Info.nAction = GetRoleData(31);
}

void CRole::SelectFlyAction() {
    // Actions that the magic data lists for a sender or a target are left alone, so flight does
    // not replace a spell's motion.
    if (!TestStatusBit(39) || g_objMagicData.IsSenderAction(static_cast<DWORD>(m_Info.nAction)) ||
        g_objMagicData.IsTargetAction(static_cast<DWORD>(m_Info.nAction)))
        return;
    const bool bMoving = IsMoving();
    const int nFly = GetRoleData(bMoving ? 252 : 253);
    // A result of 0 means the role has no flight action, and index 16 for moving or 8 for standing
    // is used in its place.
    m_Info.nAction = nFly != 0 ? nFly : GetRoleData(bMoving ? 16 : 8);
}

// Timing.

int CRole::GetActionInterval(int nAction) {
    double dBase = 33;
    const bool bMounted = m_Info.idMount != 0;
    if (m_pIRoleView) {
        // The key packs look, body key and action into decimal fields: look 3, body key 2 and
        // action 130 give 3002130, and a mount adds 1000000000. The casts come before the products
        // because a large look would overflow 32 bits.
        I64 i64Key = static_cast<I64>(GetViewInfo(_VAR_BODYKEY)) * 1000 + static_cast<I64>(m_Info.usLook) * 1000000 +
                     nAction;
        if (bMounted)
            i64Key += 1000000000LL;
        IRoleData* pData = RoleDataQuery();
        dBase = pData ? pData->QueryInfo07(i64Key) : 0;
    }
    // This test takes no nAction, so the parameter has to be the role's current action for both to
    // match, as it is in SelectAction.
    const bool bLongMove = IsActionIn(kLongMoves, Count(kLongMoves));
    if (bLongMove) {
        // The frame time grows with the distance, so a longer leap takes longer over the same
        // frames: length 600 with a base of 50 gives 1 + 600 * 50 / 300 = 101 ms. Short leaps stop
        // at 33 ms.
        dBase = 1 + Length(m_Info.posStepStart, m_Info.posStepEnd) * dBase / 300;
        if (dBase < 33)
            dBase = 33;
    }
    // f is the sum of the speed changes, and the base is divided by 1 + f. With a base of 100, a
    // mount value of 80 selects tier 25, f is 0.25 and the frame takes 80 ms. Status bit 4 adds
    // its 0.3 only outside the mounted branch.
    double f = 0;
    if (bMounted && !bLongMove) {
        if (TestStatusBit(23)) {
            f = 0.01 * m_Info.nRiderSpeed;
        } else {
            const int nTier = m_Info.nMountValue < 40 ? 15 : (m_Info.nMountValue < 70 ? 20 : 25);
            f = 0.01 * nTier;
        }
    } else {
        f = TestStatusBit(4) ? 0.3 : 0;
    }
    if (TestStatusBit(13))
        f += 0.2;
    if (TestStatusBit(86))
        f -= 0.5;
    if (TestStatusBit(20))
        f += 0.01 * m_Info.nSpeedBonus;
    if (TestStatusBit(18))
        f -= 0.01 * m_Info.nSlowValue;
    // Only a zero divisor is guarded; a negative time ends at the floor of 5.
    const double dDivisor = f + 1;
    const double dInterval = dDivisor != 0 ? dBase / dDivisor : 0;
    // The cap comes before the cast because converting a double outside the int range is
    // undefined; a divisor close to zero can produce such a value.
    if (dInterval > 1e9)
        return 1000000000;
    const int nInterval = static_cast<int>(dInterval);
    return nInterval < 5 ? 5 : nInterval;
}

// The timed-action block (command type 111): the frame runs up to the start
// frame, holds there for the hold duration, then loops on from the end of the
// hold or jumps to the frame count. With the hold switch the hold begins at
// once and the loop counts on from the start frame.
void CRole::ProcessTimedFrameHook(float fSpeed) {
    if (!m_Info.nTimedActive)
        return;
    const DWORD dwNow = timeGetTime();
    const int nInterval = m_Info.nFrameInterval != 0 ? m_Info.nFrameInterval : 66;
    const int nStart = m_Info.nTimedStartFrame;
    // Replaces the index ProcessAction has just computed. Half an interval is added to round to
    // the nearest frame: at 66 ms, frame 1 begins after 33 ms.
    m_Info.nFrameIndex =
        static_cast<int>(static_cast<float>(dwNow + nInterval / 2 - m_Info.dwActionStart) * fSpeed / nInterval);
    if (m_Info.nFrameIndex < nStart && !m_Info.bTimedHold)
        return;
    // Zero means the start frame has not been reached, so a clock reading of exactly 0 is stored
    // as 1. The moment is kept once set; a new block needs it back at 0 to get its own hold.
    if (m_Info.dwTimedReached == 0)
        m_Info.dwTimedReached = dwNow != 0 ? dwNow : 1;
    const DWORD dwHold = m_Info.nTimedHold > 0 ? static_cast<DWORD>(m_Info.nTimedHold) : 0;
    if (dwNow - m_Info.dwTimedReached < dwHold) {
        m_Info.nFrameIndex = nStart;
        return;
    }
    if (m_Info.bTimedLoop) {
        // Counting restarts at the end of the hold: 100 ms later, at an interval of 50 and speed
        // 1, the index is 2, or 12 with the hold switch and start frame 10.
        const DWORD dwHoldEnd = m_Info.dwTimedReached + dwHold;
        m_Info.nFrameIndex =
            static_cast<int>(static_cast<float>(dwNow + nInterval / 2 - dwHoldEnd) * fSpeed / nInterval);
        if (m_Info.bTimedHold)
            m_Info.nFrameIndex += nStart;
        return;
    }
    // Without the loop the index goes straight to the end, which lets ProcessAction finish the
    // action in the same pass.
    m_Info.nFrameIndex = m_Info.nFrameAmount != 0 ? m_Info.nFrameAmount : 100;
}

// Returns the share of the step's distance covered, from time alone or bent by the view's speed
// curve. dwTotal must not be 0; ProcessAction passes at least 1 and limits dwElapsed to it.
double CRole::GetStepFraction(DWORD dwElapsed, DWORD dwTotal) {
    const double dLinear = static_cast<double>(dwElapsed) / dwTotal;
    IRoleData* pData = m_pIRoleView ? RoleDataQuery() : nullptr;
    const platform::data::CSpeedCurveInfo* pCurve =
        pData ? pData->QuerySpeedCurve(static_cast<DWORD>(GetViewInfo(_VAR_CURVE))) : nullptr;
    if (!pCurve || pCurve->vecPoints.size() < 2)
        return dLinear;
    // Time percentages select the point; distance percentages between the
    // previous point (0 before the first) and that one are interpolated.
    const double k = std::min(100.0, dLinear * 100);
    const std::vector<int>& p = pCurve->vecPoints;
    double dPrevTime = 0, dPrevDistance = 0;
    // Points lie as flat pairs of time and distance in ascending time, and an odd last value is
    // ignored. With 50, 20, 100, 100 and 75 percent of the time gone, the result is 20 + 80 * 25 /
    // 50 = 60 percent, or 0.6. Past the last point the step counts as complete.
    for (size_t i = 0; i + 1 < p.size(); i += 2) {
        const double dTime = p[i], dDistance = p[i + 1];
        if (dTime > k) {
            const double dSpan = dTime - dPrevTime;
            const double dPercent =
                dSpan > 0 ? dPrevDistance + (dDistance - dPrevDistance) * (k - dPrevTime) / dSpan : dDistance;
            return dPercent / 100;
        }
        dPrevTime = dTime;
        dPrevDistance = dDistance;
    }
    return 1.0;
}

// Advances the action by one pass. TRUE means it has ended, is held or has no view to play in;
// FALSE means it goes on, or that there is no map.
BOOL CRole::ProcessAction() {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return FALSE;
    CommandInfo& cmd = m_Info.cmdProc;
    const int nFrames = m_Info.nFrameAmount != 0 ? m_Info.nFrameAmount : 100;
    if (m_Info.nFrameIndex >= nFrames)
        cmd.nEndMark = 8;

    // Only commands 4 and 34 keep the run counter; any other resets it. Once it reaches 2, command
    // 34 changes the action here without going through SelectAction, so the frame count and start
    // time carry on.
    if (cmd.iType != 4 && cmd.iType != 34)
        m_Info.nRunCounter = 0;
    else if (cmd.iType == 34 && m_Info.nRunCounter >= 2)
        m_Info.nAction = GetRoleData(IsStatusEqual(17) ? 28 : 27);

    const bool bStopFrame = cmd.nStopFrame != 0 && cmd.nStopFrame > cmd.nFirstFrame;
    if (bStopFrame && m_Info.nFrameIndex >= cmd.nStopFrame - cmd.nFirstFrame) {
        if (m_Info.nRoleKind == 6 && m_Info.usLook >= 1000)
            m_Info.usLook = static_cast<WORD>(m_Info.usLook / 10);
        ShowStepEffect();
        m_Info.fStance = 0;
        return TRUE;
    }

    if (!m_pIRoleView || m_Info.nFrameIndex >= nFrames) {
        m_Info.fStance = 0;
        return TRUE;
    }

    if (cmd.iStatus == _CMDSTATUS_HOLD)
        return TRUE;
    if (this == &g_objHero && cmd.iType == _COMMAND_RUN && !pInteractRole) {
        cmd.iStatus = _CMDSTATUS_DONE;
        return TRUE;
    }
    ApplyWeaponRule();

    const DWORD dwNow = timeGetTime();
    const int nInterval = m_Info.nFrameInterval != 0 ? m_Info.nFrameInterval : 66;
    if (m_Info.bFrozen)
        m_Info.nFrameIndex = m_Info.nFrozenFrame;
    else
        m_Info.nFrameIndex = static_cast<int>((dwNow + nInterval / 2 - m_Info.dwActionStart) / nInterval);
    ProcessTimedFrameHook(1.0f);
    // Depends on the index after the timed block has changed it. Both 4 and 8 have bit 0 clear, so
    // this happens once until that bit is set again.
    if (cmd.iType != 0 && (m_Info.nActionState & 1))
        m_Info.nActionState = m_Info.nFrameIndex < nFrames ? 4 : 8;
    if (m_Info.nFrameIndex > nFrames)
        m_Info.nFrameIndex = nFrames;
    // An emote whose action asks for it holds at its last frame.
    if (cmd.iType == _COMMAND_EMOTION && m_Info.nFrameIndex >= nFrames - 1 && (!IsCreature() || m_Info.bOwned)) {
        const platform::data::CActionInfo* pRecord = GetActionRecord(m_Info.nAction);
        if (pRecord && pRecord->ucHold != 0) {
            cmd.iStatus = _CMDSTATUS_HOLD;
            return FALSE;
        }
    }

    // The drawn position between the two ends of the step.
    const DWORD dwTotal = std::max<DWORD>(1, static_cast<DWORD>(nInterval) * static_cast<DWORD>(nFrames));
    // Limiting the elapsed time keeps a late pass from drawing the role beyond the step's end: 700
    // ms into a step of 500 counts as 500.
    const DWORD dwElapsed = std::min<DWORD>(dwTotal, dwNow - m_Info.dwActionStart);
    const double dFraction = GetStepFraction(dwElapsed, dwTotal);
    const CMyPos& a = m_Info.posStepStart;
    const CMyPos& b = m_Info.posStepEnd;
    m_Info.posWorld.x = a.x + static_cast<int>(std::lround((b.x - a.x) * dFraction));
    m_Info.posWorld.y = a.y + static_cast<int>(std::lround((b.y - a.y) * dFraction));
    // Height follows plain time, while x and y follow the speed curve, so a curve changes the
    // ground position without changing this height.
    m_Info.nCurHeight = m_Info.nStartHeight + static_cast<int>((m_Info.nEndHeight - m_Info.nStartHeight) *
                                                               (static_cast<double>(dwElapsed) / dwTotal));

    // While the snap is on, a role that isn't moving is put at the world position of its cell.
    // Only the hero's own movement switches it off, and that ends it for all roles.
    if (g_objHero.IsCellSnapOn()) {
        if (!IsMoving())
            pMap->Cell2World(m_Info.posCell.x, m_Info.posCell.y, &m_Info.posWorld.x, &m_Info.posWorld.y);
        else if (this == &g_objHero)
            g_objHero.SetCellSnap(0);
    }
    CMyPos posCell{0, 0};
    pMap->World2Cell(m_Info.posWorld.x, m_Info.posWorld.y, &posCell.x, &posCell.y);
    if (posCell.x != m_Info.posCell.x || posCell.y != m_Info.posCell.y) {
        PlaceCell(posCell.x, posCell.y);
        OnCellChange();
    }
    // The screen position and the carried role both follow from posWorld, so they come after the
    // snap and the cell update.
    pMap->World2Screen(m_Info.posWorld.x, m_Info.posWorld.y, &m_Info.posScreen.x, &m_Info.posScreen.y);
    if (m_Info.nLinkKind == _LINK_CARRIER && pInteractRole) {
        int nOffX = 0, nOffY = 0;
        GetCarryOffset(2, nOffX, nOffY);
        pInteractRole->SetWorldPos(m_Info.posWorld.x + nOffX, m_Info.posWorld.y + nOffY);
        const int nPose = m_Info.nLinkPose;
        pInteractRole->SetDir(m_Info.nDir + ((nPose == 4 || nPose == 5) ? 4 : 0));
    }

    if (m_Info.nFrameIndex < nFrames)
        return FALSE;
    OnActionEnd();
    ShowStepEffect();
    if (!TestStatusBit(3) && !TestStatusBit(4) && !TestStatusBit(23))
        m_Info.fStance = 0;
    if (IsJumping())
        ResetJump(1);
    return TRUE;
}

// Heights.

int CRole::CellHeight(int nPosX, int nPosY) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return 0;
    return pMap->GetAltitude(nPosX, nPosY) - pMap->GetFloorHeight(nPosX, nPosY);
}

int CRole::GetHeight() {
    if (!GetMap())
        return 0;
    // A carried role takes its carrier's height. The check that the partner isn't carried as well
    // stops two such roles from calling each other without end.
    if (m_Info.nLinkKind == _LINK_CARRIED && pInteractRole && pInteractRole->m_Info.nLinkKind != _LINK_CARRIED)
        return pInteractRole->GetHeight();
    static const int s_step[] = {14, 15, 16, 17, 21, 22, 23, 24, 190, 191, 192, 18, 19};
    int nHeight = 0;
    if (IsJumping())
        nHeight = GetJumpHeight() * 2 / 3;
    else if (IsActionIn(s_step, Count(s_step)))
        nHeight = GetStepHeight();
    else
        nHeight = CellHeight(m_Info.posCell.x, m_Info.posCell.y);
    if (m_Info.idMount != 0) {
        IRoleData* pData = RoleDataQuery();
        nHeight += pData ? pData->QueryInfo123(m_Info.idMount) : 0;
        // Bit 87 is also in the list below, so a mounted role with it gains 140 in all. The list
        // itself adds 70 once, however many of its bits are set.
        if (TestStatusBit(87))
            nHeight += 70;
    }
    static const int s_raised[] = {3, 4, 12, 23, 39, 87};
    for (int nBit : s_raised) {
        if (TestStatusBit(nBit)) {
            nHeight += 70;
            break;
        }
    }
    return nHeight;
}

// Slides between the cell heights at both ends by the distance drawn so far: from 10 to 30,
// halfway along, gives 20. If either cell is missing both heights stay 0, and a step without
// length returns the start height, which avoids a division by zero.
int CRole::GetStepHeight() {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return 0;
    CMyPos c1{0, 0}, c2{0, 0};
    pMap->World2Cell(m_Info.posStepStart.x, m_Info.posStepStart.y, &c1.x, &c1.y);
    pMap->World2Cell(m_Info.posStepEnd.x, m_Info.posStepEnd.y, &c2.x, &c2.y);
    int h1 = 0, h2 = 0;
    if (pMap->GetCell(c1.x, c1.y) && pMap->GetCell(c2.x, c2.y)) {
        h1 = CellHeight(c1.x, c1.y);
        h2 = CellHeight(c2.x, c2.y);
    }
    const double dLength = Length(m_Info.posStepStart, m_Info.posStepEnd);
    if (dLength <= 0)
        return h1;
    const double dTravelled = Length(m_Info.posStepStart, m_Info.posWorld);
    return static_cast<int>(h1 - (h1 - h2) * dTravelled / dLength);
}

int CRole::GetJumpHeight() {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return 0;
    CMyPos cs{0, 0}, ce{0, 0};
    pMap->World2Cell(m_Info.posStepStart.x, m_Info.posStepStart.y, &cs.x, &cs.y);
    pMap->World2Cell(m_Info.posStepEnd.x, m_Info.posStepEnd.y, &ce.x, &ce.y);
    // Starting from the step's first cell gives the search a valid fallback if it leaves the
    // position unchanged.
    CMyPos ch = cs;
    std::vector<const CellInfo*> vecCells;
    pMap->FindHighestCell(vecCells, ch, cs, ce, 32);
    if (!pMap->GetCell(cs.x, cs.y) || !pMap->GetCell(ce.x, ce.y) || !pMap->GetCell(ch.x, ch.y))
        return 0;
    const double hs = CellHeight(cs.x, cs.y);
    const double he = CellHeight(ce.x, ce.y);
    const double hm = CellHeight(ch.x, ch.y);
    const double dLength = Length(m_Info.posStepStart, m_Info.posStepEnd);
    const int n = m_nJumpCount;
    const double b = m_nJumpBase;
    // The apex lies 1 / (n + 1) of the way along: the middle for a count of 1, a third for 2. With
    // 0 it falls on the end point, so the whole jump is a rise. The guard covers a count of -1.
    const double dParts = (n + 1) != 0 ? n + 1 : 1;
    const CMyPos posApex{static_cast<int>(m_Info.posStepStart.x + (m_Info.posStepEnd.x - m_Info.posStepStart.x) / dParts),
                         static_cast<int>(m_Info.posStepStart.y + (m_Info.posStepEnd.y - m_Info.posStepStart.y) / dParts)};
    // The peak rises with the jump's length and clears the highest cell: length 300 over a cell of
    // 40 gives 100 + 40 + 20 = 160.
    const double dPeak = dLength / 3 + hm + 20;
    const double dToApex = Length(m_Info.posStepStart, posApex);
    const double dTravelled = Length(m_Info.posStepStart, m_Info.posWorld);
    const double dHalfPi = 3.14159265358979 / 2;
    double dHeight = 0;
    if (dTravelled < dToApex && dToApex > 0) {
        const double dRise = n != 0 ? (dPeak - hs) / n : dPeak - hs;
        // A quarter sine rises from hs + b, and the other branch falls along one to he. For a
        // count of 0 or 1 both give b + dPeak at the apex; for higher counts they meet there only
        // if hs equals he. With count 1, b 0, hs 10 and peak 160, halfway to the apex gives about
        // 116.
        dHeight = std::sin(dHalfPi * dTravelled / dToApex) * dRise + b + hs;
    } else {
        const double dApexToEnd = Length(posApex, m_Info.posStepEnd);
        const double dRemaining = Length(m_Info.posWorld, m_Info.posStepEnd);
        const double dFall = n != 0 ? (dPeak - he) / n : dPeak - he;
        dHeight = dApexToEnd > 0 ? std::sin(dHalfPi * dRemaining / dApexToEnd) * (b + dFall) + he : he;
    }
    // The factor scales the ground part along with the arc. At 1.0 a height of 116 becomes 232,
    // and GetHeight then takes two thirds of it, 154.
    return static_cast<int>(dHeight * (1 + JumpFactor()));
}
