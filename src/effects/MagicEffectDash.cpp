// The kinds that move the caster's body: the dash (6) sends the figure from
// target to target and back through two motion values with data trees for
// their step callbacks; the leap (11) puts the leaping role on the target
// cell with a ground effect on the way.
#include <cstdio>
#include <string>

#include "base/MotionValue.h"
#include "base/MyData.h"
#include "base/BaseFunc.h"
#include "base/SharedHelpers.h"
#include "effects/MagicEffect.h"
#include "effects/MagicEffectRecord.h"
#include "hero/Hero.h"
#include "items/MultiInfoManager.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "map/TerrainEffectUnit.h"
#include "platform/core/Clock.h"
#include "role/Player.h"

using namespace magicfx;

namespace {

// Both kinds run once per frame off timeGetTime, use member flags to fire their one-time stages,
// and answer 1 when the map may delete the effect. The dash queues its whole route in a single
// frame: BuildDash fills data trees, gives their ids to an X and a Y motion, and applies hurt,
// life and sound at once. The step callbacks later take the trees out again and play the effects.
// The leap passes through start, landing, release and hit, each on its own delay. The dash ends
// 3500 ms after its first frame, however many targets it has.
constexpr DWORD kDashEnd = 3500;

// A dash tree's values, taken out of the multi-data manager.
struct DashTree {
    OBJID idActor = 0;
    std::string strEffect;
    int nAction = 0;
    // Equal to idActor in the two trees that end the dash; the X callback then turns to vecIds
    // instead of one target.
    OBJID idMoveTo = 0;
    // Goes on the listed targets when idMoveTo is the actor, otherwise on the actor itself.
    std::string strSecond;
    int bTargetsAct = 0;
    int nScreenBits = 0;
    std::vector<OBJID> vecIds;
};

// Reading a tree also deletes it, so each stored id works for one callback only. The item numbers
// must match those BuildDash writes: 1 to 9 for the single values, and from 100 up for the target
// ids counted in item 9.
bool TakeDashTree(DWORD idData, DashTree& tree) {
    CMultiInfoManager* pManager = GetMultiInfoManager();
    CMyData* pData = pManager->GetMyData(idData);
    if (!pData) return false;
    tree.idActor = static_cast<OBJID>(pData->Item(1).GetInt());
    tree.strEffect = pData->Item(2).GetString().c_str();
    tree.nAction = pData->Item(3).GetInt();
    tree.idMoveTo = static_cast<OBJID>(pData->Item(4).GetInt());
    tree.strSecond = pData->Item(5).GetString().c_str();
    tree.bTargetsAct = pData->Item(7).GetInt();
    tree.nScreenBits = pData->Item(8).GetInt();
    const int nIds = pData->Item(9).GetInt();
    for (int i = 0; i < nIds && i < CMagicEffect::MAX_TARGETS; ++i)
        tree.vecIds.push_back(static_cast<OBJID>(pData->Item(100 + i).GetInt()));
    pManager->DelMyData(idData);
    return true;
}

// Stores a tree twice: one id for each motion's callback.
void StoreTwice(const CMyData& data, DWORD& idFirst, DWORD& idSecond) {
    // The X and Y callbacks each delete the tree they read. With one shared id, whichever ran
    // second would find nothing and answer 0.
    CMultiInfoManager* pManager = GetMultiInfoManager();
    idFirst = pManager->AddMyData(data);
    idSecond = pManager->AddMyData(data);
}

void RestartEffect(CRole* pRole, const std::string& strName) {
    if (!pRole || IsNone(strName.c_str())) return;
    // Removing the name before adding it makes an effect that is still on the body start over.
    pRole->GetBodyEffect().Del(strName.c_str());
    pRole->GetBodyEffect().Add(strName.c_str());
}

// An id not found on a map is tried once more through the hero's alias table; null when neither
// search finds a role.
CPlayer* FindDashRole(OBJID id) {
    if (id == 0) return nullptr;
    if (CPlayer* pRole = GetGameMapManager()->FindRoleInAllMaps(id, TRUE)) return pRole;
    const OBJID idAlias = g_objHero.GetAliasOwner(id);
    return idAlias ? GetGameMapManager()->FindRoleInAllMaps(idAlias, TRUE) : nullptr;
}

}  // namespace

// The dash callbacks.

int CMagicEffect::DashStepCallbackY(DWORD idData, float* pTarget) {
    DashTree tree;
    // The tree is taken before the role is looked up, so it is gone from the manager even when the
    // step then fails.
    if (!TakeDashTree(idData, tree)) return 0;
    // The coordinate is read when the callback runs, so a target that has moved since BuildDash is
    // met where it is now.
    CPlayer* pRole = FindDashRole(tree.idMoveTo);
    if (!pRole || !pTarget) return 0;
    *pTarget = static_cast<float>(pRole->GetViewInfo(57));
    return 1;
}

int CMagicEffect::DashStepCallbackX(DWORD idData, float* pTarget) {
    DashTree tree;
    // This callback carries all effects and actions of a step, while the Y one only gives a
    // coordinate; otherwise each would play twice.
    if (!TakeDashTree(idData, tree)) return 0;
    CPlayer* pActor = FindDashRole(tree.idActor);
    CPlayer* pMoveTo = FindDashRole(tree.idMoveTo);
    if (!pActor || !pMoveTo) return 0;
    RestartEffect(pActor, tree.strEffect);
    // The actor takes the facing of the role it moves to; in the ending trees that is its own
    // facing.
    if (tree.nAction != 0) pActor->PlayAction(tree.nAction, pMoveTo->GetDir(), 0, 0);
    if (tree.idActor == tree.idMoveTo) {
        for (OBJID id : tree.vecIds) {
            CPlayer* pRole = FindDashRole(id);
            if (!pRole) continue;
            RestartEffect(pRole, tree.strSecond);
            if (tree.bTargetsAct) pRole->PlayAction(tree.nAction, pActor->GetDir(), 0, 0);
        }
    } else {
        RestartEffect(pActor, tree.strSecond);
        if (tree.bTargetsAct) pMoveTo->PlayAction(tree.nAction, pActor->GetDir(), 0, 0);
    }
    if (tree.nScreenBits > 0) StartMapScreenEffects(static_cast<DWORD>(tree.nScreenBits));
    if (pTarget) *pTarget = static_cast<float>(pMoveTo->GetViewInfo(56));
    return 1;
}

// Kind 6.

void CMagicEffect::BuildDash(const MagicTypeRecord& rec, CPlayer* pCaster) {
    // Both motions start from the figure's present offsets and must get the same steps with the
    // same times, or X and Y would drift apart.
    CMotionValue mvX(static_cast<float>(pCaster->GetViewInfo(56)));
    CMotionValue mvY(static_cast<float>(pCaster->GetViewInfo(57)));
    // This is the id of the acting figure passed in, which may be the proxy, so the callbacks move
    // and animate that figure and not necessarily the sender.
    const OBJID idCaster = pCaster->GetRoleId();
    std::vector<OBJID> vecFound;
    for (MagicTarget* pT : m_vecTarget) {
        CPlayer* pTarget = FindRole(pT->idRole);
        if (!pTarget) continue;
        // Only targets found now are listed for the closing effect; a missing one also adds no
        // steps.
        vecFound.push_back(pT->idRole);
        CMyData data;
        data.Item(1).SetInt(static_cast<int>(idCaster));
        // One of two looks is picked at random for each target; effect and action number are
        // chosen as a pair.
        if (RandomInt(2, FALSE) == 0) {
            data.Item(2).SetString("skill3003_2+v_body");
            data.Item(3).SetInt(435);
        } else {
            data.Item(2).SetString("skill3003_1+v_body");
            data.Item(3).SetInt(434);
        }
        data.Item(4).SetInt(static_cast<int>(pT->idRole));
        data.Item(5).SetString("skill3003_8+v_body");
        data.Item(6).SetString("");
        data.Item(7).SetInt(0);
        DWORD idX = 0, idY = 0;
        StoreTwice(data, idX, idY);
        // Each target takes 100 to reach and 400 to hold, 500 in all. Three targets take 1500, and
        // the hold after the return tree brings the route to 1900.
        mvX.AddStep(CMotionValue::STEP_REACH, 100, static_cast<float>(pTarget->GetViewInfo(56)), 0, 1, 1, idX,
                    DashStepCallbackX);
        mvY.AddStep(CMotionValue::STEP_REACH, 100, static_cast<float>(pTarget->GetViewInfo(57)), 0, 1, 1, idY,
                    DashStepCallbackY);
        mvX.AddStep(CMotionValue::STEP_HOLD, 400, 0.0f, 0, 1, 1, 0, nullptr);
        mvY.AddStep(CMotionValue::STEP_HOLD, 400, 0.0f, 0, 1, 1, 0, nullptr);
        // Hurt action, life and sound are applied while the route is being built, before the
        // figure has reached the target.
        HurtAnimation(pTarget, rec);
        ApplyLife(pTarget, pT->nPower, rec);
        PlaySoundAt(pTarget, TargetSound(rec));
    }
    CMyData back;
    back.Item(1).SetInt(static_cast<int>(idCaster));
    back.Item(2).SetString("skill3003_3+v_body");
    back.Item(3).SetInt(436);
    // Moving to its own id marks this as an ending tree.
    back.Item(4).SetInt(static_cast<int>(idCaster));
    DWORD idBackX = 0, idBackY = 0;
    StoreTwice(back, idBackX, idBackY);
    CMyData close;
    close.Item(1).SetInt(static_cast<int>(idCaster));
    close.Item(4).SetInt(static_cast<int>(idCaster));
    close.Item(5).SetString("skill3003_b+v_body");
    close.Item(6).SetString("");
    close.Item(7).SetInt(0);
    close.Item(8).SetInt(1);
    int nIds = static_cast<int>(vecFound.size());
    // Keys stay without gaps so that the reader can count up from 100: ids 7, 0, 9 give key 100 =
    // 7, key 101 = 9 and a count of 2.
    int nKey = 100;
    for (OBJID id : vecFound) {
        if (id == 0) {
            --nIds;  // an empty entry leaves its key out
            continue;
        }
        close.Item(nKey++).SetInt(static_cast<int>(id));
    }
    close.Item(9).SetInt(nIds);
    DWORD idCloseX = 0, idCloseY = 0;
    StoreTwice(close, idCloseX, idCloseY);
    // The order matters: the return tree plays first, is held for 400, and only then does the
    // closing tree put its effect on the targets.
    mvX.AddStep(CMotionValue::STEP_CALL, 0, 0.0f, 0, 1, 1, idBackX, DashStepCallbackX);
    mvY.AddStep(CMotionValue::STEP_CALL, 0, 0.0f, 0, 1, 1, idBackY, DashStepCallbackY);
    mvX.AddStep(CMotionValue::STEP_HOLD, 400, 0.0f, 0, 1, 1, 0, nullptr);
    mvY.AddStep(CMotionValue::STEP_HOLD, 400, 0.0f, 0, 1, 1, 0, nullptr);
    mvX.AddStep(CMotionValue::STEP_CALL, 0, 0.0f, 0, 1, 1, idCloseX, DashStepCallbackX);
    mvY.AddStep(CMotionValue::STEP_CALL, 0, 0.0f, 0, 1, 1, idCloseY, DashStepCallbackY);
    pCaster->SetViewPart(56, mvX);
    pCaster->SetViewPart(57, mvY);
}

int CMagicEffect::ProcessDash() {
    const MagicTypeRecord* pRec = GetRecord();
    if (!pRec) return 1;
    const MagicTypeRecord& rec = *pRec;
    const DWORD dwNow = timeGetTime();
    if (!m_bStarted) {
        m_dwBeginTime = dwNow;
        StartMapScreenEffects(ScreenEffect(rec));
        m_bStarted = 1;
    }
    // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps to zero.
    const DWORD dwElapsed = dwNow - m_dwBeginTime;
    // Tested before the build, so a target delay of 3500 or more would end the effect without any
    // dash.
    if (dwElapsed >= kDashEnd) {
        ClearProxy(FindRole(m_idSender));
        return 1;
    }
    if (!m_bStepDone && dwElapsed >= TargetDelay(rec)) {
        // Set before the caster lookup, so the route is built at most once; without a caster the
        // effect ends here.
        m_bStepDone = 1;
        CPlayer* pActor = GetActingCaster(FindRole(m_idSender));
        if (!pActor) return 1;
        BuildDash(rec, pActor);
        return 0;
    }
    RepeatHurt(rec);
    return 0;
}

// Kind 11.

CPlayer* CMagicEffect::GetLeapingRole(CPlayer* pCaster) const {
    // The hero leaps in person. For another caster the linked role leaps if it can be found,
    // otherwise the caster does.
    if (pCaster->GetRoleId() == g_objHero.GetRoleId()) return pCaster;
    if (CPlayer* pLinked = FindRole(pCaster->GetLinkedRoleId())) return pLinked;
    return pCaster;
}

void CMagicEffect::HitLeap(const MagicTypeRecord& rec) {
    CPlayer* pCaster = FindRole(m_idSender);
    for (MagicTarget* pT : m_vecTarget) {
        CPlayer* pTarget = FindRole(pT->idRole);
        if (!pTarget) continue;
        // Taken before the hurt action and the life change, so neither can affect the category of
        // the number shown.
        const int nCategory = HitCategory(pTarget, pCaster, &rec);
        HurtAnimation(pTarget, rec);
        AddRoleEffect(pTarget, TargetEffect(rec));
        DWORD dwColour = 0xFFFF00;
        // The hero test comes first and so decides the colour before the monster test is reached.
        if (pTarget->GetRoleId() == g_objHero.GetRoleId())
            dwColour = 0xFF0000;
        else if (pTarget->IsMonsterKind())
            dwColour = 0x0000FF;
        ShowNumber(pTarget, pT->nPower, dwColour, nCategory);
        ApplyLife(pTarget, pT->nPower, rec);
        PlaySoundAt(pTarget, TargetSound(rec));
    }
}

int CMagicEffect::ProcessLeap() {
    const MagicTypeRecord* pRec = GetRecord();
    if (!pRec) return 1;
    const MagicTypeRecord& rec = *pRec;
    const DWORD dwNow = timeGetTime();
    // The flags are compared as a whole, not bit by bit: 64 with 128 set as well is neither case.
    // With any other value the effects still play, but nobody is moved.
    const BOOL bSecond = m_dwFlags == 128;
    const BOOL bLeap = m_dwFlags == 64;
    if (!m_bFirstTime) {
        m_bFirstTime = 1;
        m_dwFirstTime = dwNow;
    }
    // The second part waits from the first frame, and its other delays count only from the end of
    // this wait. With a wait of 600 and a target delay of 300, the hit comes 900 ms after the
    // first frame.
    if (bSecond && dwNow - m_dwFirstTime < rec.dwSecondActionDelay) return 0;
    if (!m_bStarted) {
        m_dwBeginTime = dwNow;
        m_bStarted = 1;
        if (CPlayer* pCaster = FindRole(m_idSender)) {
            char szEffect[128];
            SafeStrCopy(szEffect, sizeof(szEffect), bSecond ? rec.szSecondSenderEffect : SenderEffect(rec));
            AddRoleEffect(pCaster, szEffect);
            int nAction = ChooseSenderAction(pCaster, rec);
            // With a zero delay the action chosen above stays. Otherwise riding is tested before
            // flying, and a zero mount or fly action falls back to dwSecondAction.
            if (bSecond && rec.dwSecondActionDelay != 0) {
                nAction = static_cast<int>(rec.dwSecondAction);
                if (pCaster->IsRiding() && rec.dwMountSecondAction != 0)
                    nAction = static_cast<int>(rec.dwMountSecondAction);
                else if (!pCaster->IsRiding() && pCaster->IsFlying() && rec.dwFlySecondAction != 0)
                    nAction = static_cast<int>(rec.dwFlySecondAction);
            }
            if (nAction != 0 && !pCaster->TestStatusBit65()) {
                if (nAction == pCaster->GetRoleData(131)) nAction = pCaster->GetRoleData(132);
                pCaster->PlayAction(nAction, pCaster->GetDir(), 0, ActionFlag(rec) != 0 ? 1 : 0);
                if (pCaster->TestFlag(14)) pCaster->SetLastAction(nAction);
            }
            if (bLeap) CasterSound(pCaster, rec);
        }
    }
    const DWORD dwElapsed = dwNow - m_dwBeginTime;
    const DWORD dwJump = bSecond ? rec.dwSecondActiveTime : JumpTime(rec);
    if (!m_bLanded && dwElapsed >= dwJump) {
        CPlayer* pCaster = FindRole(m_idSender);
        CGameMap* pMap = pCaster ? pCaster->GetMap() : nullptr;
        // The landed flag is still clear here, so the next frame tries again; release and hit wait
        // with it.
        if (!pMap) return 0;
        m_bLanded = 1;
        if (bLeap) {
            CPlayer* pLeaper = GetLeapingRole(pCaster);
            // Flag 19 stays on the leaping role from landing until the release below, which must
            // look up the same role to clear it.
            pLeaper->AddFlag(19);
            pLeaper->SetCellPos(m_posCell.x, m_posCell.y);
        }
        const char* pszGround = bSecond ? TraceEffect(rec) : GroundEffect(rec);
        // The name becomes part of a file path, so a rejected one draws nothing; the landing still
        // counts.
        if (IsSafeEffectName(pszGround)) {
            char szPath[320];
            std::snprintf(szPath, sizeof(szPath), "%s%s", "ini/tme/", pszGround);
            if (CTerrainEffectUnit* pUnit = CTerrainEffectUnit::CreateNew(szPath, pMap)) {
                const int nMidX = (pCaster->GetPosX() + m_posCell.x) / 2;
                const int nMidY = (pCaster->GetPosY() + m_posCell.y) / 2;
                int nHalfX = 0, nHalfY = 0;
                pMap->Cell2World(nMidX, nMidY, &nHalfX, &nHalfY);
                pUnit->m_nOriginX = nHalfX;
                pUnit->m_nOriginY = nHalfY;
                int x = 0, y = 0;
                // A leap anchors the effect at the caster's current world position, the other
                // cases at the centre cell given by m_posCell.
                if (bLeap)
                    pCaster->GetCurPosXY(x, y);
                else
                    pMap->Cell2World(m_posCell.x, m_posCell.y, &x, &y);
                pUnit->m_nOriginX = x;
                pUnit->m_nOriginY = y;
                pUnit->OrientOffsets(x, y, nHalfX, nHalfY);
                pUnit->m_nDir = GetSenderDir(3);
                pMap->AddTerrainEffect(pUnit);
            }
        }
        StartMapScreenEffects(ScreenEffect(rec));
    }
    // LandTime counts from the start, not from the landing: with a jump time of 300 and a land
    // time of 800, flag 19 is held for about 500 ms. A late frame at 820 would do both at once.
    if (m_bLanded && !m_bReleased && dwElapsed >= LandTime(rec)) {
        // Set without a leap too, because the effect ends only once all three flags are set.
        m_bReleased = 1;
        if (bLeap) {
            if (CPlayer* pCaster = FindRole(m_idSender)) GetLeapingRole(pCaster)->DelFlag(19);
        }
    }
    const DWORD dwHit = bSecond ? rec.dwSecondTargetDelay : TargetDelay(rec);
    if (!m_bStepDone && dwElapsed >= dwHit) {
        m_bStepDone = 1;
        HitLeap(rec);
    }
    // The stages may finish in differing order. With landing at 300, release at 800 and hit at
    // 500, the first frame at or after 800 ends the effect.
    return m_bLanded && m_bReleased && m_bStepDone ? 1 : 0;
}
