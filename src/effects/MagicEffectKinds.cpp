// The kinds whose visible parts stay on the roles, the ground or a line:
// single hit (1), ground at a cell (3), ground by range (5), line (9), chain
// and ground (10), delayed hit (12), cast only (101) and instant heal (102).
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/SharedHelpers.h"
#include "effects/MagicEffect.h"
#include "effects/MagicEffectRecord.h"
#include "hero/Hero.h"
#include "map/3DMapEffect.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "map/TerrainEffectUnit.h"
#include "map/MapMotion.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "role/Player.h"

using namespace magicfx;

namespace {

bool IsAny(DWORD v, std::initializer_list<DWORD> values) {
    for (DWORD x : values)
        if (x == v) return true;
    return false;
}

// "a|b|c" into its names.
std::vector<std::string> SplitNames(const char* pszText) {
    // The text must not be null. Empty pieces are kept, so "a||b" gives "a", "" and "b".
    std::vector<std::string> names;
    std::string cur;
    for (const char* p = pszText; *p; ++p) {
        if (*p == '|') {
            names.push_back(cur);
            cur.clear();
        } else {
            cur += *p;
        }
    }
    // The last name has no bar after it, so it is added here. Even an empty text therefore gives
    // one name, and ProcessGroundByRange relies on that when it divides by the count.
    names.push_back(cur);
    return names;
}

}  // namespace

// The ground part of kinds 3 and 10: sort 14 puts the ground effect on the
// map at the caster, turned its way; the other sorts a ground effect unit.
// FALSE when sort 14 finds no interactive layer.
BOOL CMagicEffect::PlaceGroundPart(CPlayer* pCaster, const MagicTypeRecord& rec) {
    const DWORD dwSort = Sort(rec);
    if (dwSort != 14) {
        PlaceGroundUnit(GroundEffect(rec), pCaster, static_cast<int>(dwSort), TRUE, rec);
        return TRUE;
    }
    // The map is not checked here; both callers return before this call when the caster has no
    // map.
    CGameMap* pMap = pCaster->GetMap();
    if (!pMap->GetInteractiveLayer()) return FALSE;
    CMyPos pos{0, 0};
    pCaster->GetCurPosXY(pos.x, pos.y);
    if (pCaster->IsRaised()) pos.y -= GetRaiseHeight();
    // An effect that could not be made still counts as placed. Only the missing layer above makes
    // the callers end the magic before its hits.
    if (I3DMapEffect* pEffect = pMap->AddMapEffect(pos, GroundEffect(rec), TRUE, FALSE, 0))
        pEffect->SetDir(GetSenderDir(14));
    return TRUE;
}

// Two world points lifted by the raise height when raised, and their cells.
void CMagicEffect::RaisedCells(CGameMap* pMap, BOOL bRaised, CMyPos& posFrom, CMyPos& posTo, CMyPos& cellFrom,
                               CMyPos& cellTo) const {
    // Both world points are changed in place. ProcessGround uses this: it places its effect at the
    // already lifted caster point after the call.
    if (bRaised) {
        posFrom.y -= GetRaiseHeight();
        posTo.y -= GetRaiseHeight();
    }
    pMap->World2Cell(posFrom.x, posFrom.y, &cellFrom.x, &cellFrom.y);
    pMap->World2Cell(posTo.x, posTo.y, &cellTo.x, &cellTo.y);
}

// Kind 1.

int CMagicEffect::ProcessSingle() {
    // As in the other kinds, 0 means the magic still runs and 1 that it is over; a missing record
    // ends it at once.
    const MagicTypeRecord* pRec = GetRecord();
    if (!pRec) return 1;
    const MagicTypeRecord& rec = *pRec;
    const DWORD dwNow = timeGetTime();
    if (!m_bStarted) {
        m_dwBeginTime = dwNow;
        // A missing caster does not hold this kind back: the start is marked done anyway and the
        // targets are still hit. Kinds 3, 5, 9 and 10 wait for their caster instead.
        if (CPlayer* pCaster = FindRole(m_idSender)) CasterSteps(GetActingCaster(pCaster), rec, TRUE);
        StartMapScreenEffects(ScreenEffect(rec));
        m_bStarted = 1;
        m_nStage = 0;
    }
    // Unsigned subtraction keeps the elapsed time right even when the millisecond clock wraps
    // round to 0 between the two readings.
    const DWORD dwElapsed = dwNow - m_dwBeginTime;
    // The stage lets the target effects appear once. With a target delay of 300 and an active time
    // of 200 they show at 300 ms and the numbers at 500 ms; a first call later than that does both
    // in one pass.
    if (m_nStage == 0 && dwElapsed >= TargetDelay(rec)) {
        m_nStage = 1;
        for (MagicTarget* pT : m_vecTarget) AddRoleEffect(FindRole(pT->idRole), TargetEffect(rec));
    }
    if (dwElapsed < TargetDelay(rec) + ActiveTime(rec)) return 0;

    CPlayer* pCaster = GetGameMapManager() ? FindRole(m_idSender) : nullptr;
    const DWORD dwType = Type(rec), dwSort = Sort(rec);
    for (MagicTarget* pT : m_vecTarget) {
        CPlayer* pTarget = FindRole(pT->idRole);
        if (!pTarget) continue;
        const int nCategory = HitCategory(pTarget, pCaster, &rec);
        HurtAnimation(pTarget, rec);
        const DWORD dwColour = NumberColour(pTarget, rec, 0xFF33FF33, TRUE);
        if (dwType >= 10050 && dwType <= 10079) {
            // The amount in parts: (type mod 10) + 2 numbers, the last one
            // takes what the division leaves.
            const int nCount = static_cast<int>(dwType % 10) + 2;
            // Type 10053 gives 3 + 2 = 5 numbers. A power of 103 has parts of 20, so four numbers
            // show 20 and the last one 103 - 80 = 23. A power below the count shows zeros and then
            // the whole amount.
            const int nPart = pT->nPower / nCount;
            for (int i = 0; i < nCount - 1; ++i) ShowNumber(pTarget, nPart, dwColour, nCategory);
            ShowNumber(pTarget, pT->nPower - (nCount - 1) * nPart, dwColour, nCategory);
        } else if (IsAny(dwSort, {6, 7, 28, 42, 70})) {
        } else if (IsAny(dwSort, {69, 71, 72, 73})) {
            // These sorts show a number only for a power of zero, and the sorts of the empty
            // branch above show none; both still go on to the life change and the sound.
            if (pT->nPower == 0) ShowNumber(pTarget, 0, dwColour, nCategory);
        } else {
            ShowNumber(pTarget, pT->nPower, dwColour, nCategory);
        }
        // The life changes once by the full power, however many numbers the amount was split into.
        ApplyLife(pTarget, pT->nPower, rec);
        PlaySoundAt(pTarget, TargetSound(rec));
    }
    ClearProxy(pCaster);
    return 1;
}

// Kind 3.

int CMagicEffect::ProcessGround() {
    const MagicTypeRecord* pRec = GetRecord();
    if (!pRec) return 1;
    const MagicTypeRecord& rec = *pRec;
    const DWORD dwNow = timeGetTime();
    const DWORD dwSort = Sort(rec), dwType = Type(rec);
    if (!m_bStarted) {
        // Until the start succeeds each call sets the time anew, so the target delay counts from
        // the call that found the caster and its map, not from the first try.
        m_dwBeginTime = dwNow;
        CPlayer* pCaster = FindRole(m_idSender);
        if (!pCaster || !pCaster->GetMap()) return 0;
        CasterSteps(GetActingCaster(pCaster), rec, FALSE);
        CGameMap* pMap = pCaster->GetMap();
        if (dwType == 7004) {
            // Ending here, or where PlaceGroundPart fails, skips the target loop, so no hit is
            // applied on a map without an interactive layer.
            if (!pMap->GetInteractiveLayer()) return 1;
            CMyPos posCaster{0, 0}, posCell{0, 0};
            pCaster->GetCurPosXY(posCaster.x, posCaster.y);
            pMap->Cell2World(m_posCell.x, m_posCell.y, &posCell.x, &posCell.y);
            CMyPos cellCaster{0, 0}, cellTarget{0, 0};
            RaisedCells(pMap, pCaster->IsRaised(), posCaster, posCell, cellCaster, cellTarget);
            // The target cell goes in first and the caster's second, the reverse of ProcessLine,
            // so this effect runs from the target back to the caster. Its time is a fixed 200
            // instead of the target delay.
            if (I3DMapEffect* pEffect = pMap->AddMapEffect(posCaster, GroundEffect(rec), TRUE, FALSE, 0))
                pEffect->MoveTo(cellTarget.x, cellTarget.y, cellCaster.x, cellCaster.y, 200);
        } else if (!PlaceGroundPart(pCaster, rec)) {
            return 1;
        }
        StartMapScreenEffects(ScreenEffect(rec));
        m_bStarted = 1;
    }
    if (dwNow - m_dwBeginTime < TargetDelay(rec)) return 0;

    CPlayer* pCaster = FindRole(m_idSender);
    // A record with a target action plays that action further down, so the hurt animation is left
    // out for it as well as for the listed types.
    const BOOL bNoHurt = IsAny(dwType, {7003, 7007, 7038, 7039, 7042, 7048, 70480}) || rec.dwTargetAction != 0;
    for (MagicTarget* pT : m_vecTarget) {
        CPlayer* pTarget = FindRole(pT->idRole);
        if (!pTarget) continue;
        const int nCategory = HitCategory(pTarget, pCaster, &rec);
        if (!bNoHurt) HurtAnimation(pTarget, rec);
        if (dwSort == 251) {
            // Sort 251 shows the target effect on the casting side: on the caster if it is a
            // creature, and on the caster's owner. The target itself gets none.
            if (pCaster && pCaster->IsCreatureKind()) AddRoleEffect(pCaster, TargetEffect(rec));
            if (pCaster) AddRoleEffect(FindRole(pCaster->GetOwnerId()), TargetEffect(rec));
        } else {
            AddRoleEffect(pTarget, TargetEffect(rec));
        }
        // The number.
        if (!IsAny(dwSort, {6, 7, 120, 147, 244, 245})) {
            const BOOL bSilent = (m_dwFlags & 2) || dwSort == 255 || dwSort == 256 ||
                                 IsAny(dwType, {7003, 7006, 7007, 7039, 7042, 70480});
            // The empty branch is needed: it stops a silent hit from reaching the number branches
            // after it.
            if (bSilent) {
            } else if (IsAny(dwSort, {69, 71, 72, 73}) && pT->nPower == 0) {
                // This test stands before the one for type 7013, which hides zeros, so a zero of
                // these sorts shows even for that type. Unlike in ProcessSingle, a non-zero power
                // goes on down the chain and can show too.
                ShowNumber(pTarget, 0, NumberColour(pTarget, rec, 0x00FF00, TRUE), nCategory);
            } else if (dwSort == 252) {
                if (pT->nPower != 0) {
                    // A caster hit by its own sort 252 magic gets category 6, the one ProcessHeal
                    // uses, instead of the category worked out above.
                    if (pCaster == pTarget)
                        ShowNumber(pTarget, pT->nPower, NumberColour(pTarget, rec, 0x00FF00, FALSE), 6);
                    else
                        ShowNumber(pTarget, pT->nPower, NumberColour(pTarget, rec, 0x00FF00, FALSE), nCategory);
                }
            } else if (dwType == 7013) {
                if (pT->nPower != 0)
                    ShowNumber(pTarget, pT->nPower, NumberColour(pTarget, rec, 0x00FF00, FALSE), nCategory);
            } else {
                ShowNumber(pTarget, pT->nPower, NumberColour(pTarget, rec, 0x00FF00, TRUE), nCategory);
            }
        }
        // The life (or the mana for category 7).
        if (nCategory == 7) {
            // The hero's own mana is left as it is; only other roles are changed here.
            if (pTarget->GetRoleId() != g_objHero.GetRoleId()) {
                // The difference is taken in signed 64 bits because the stored mana is unsigned. A
                // mana of 50 less a power of 80 gives -30, which becomes 0 instead of wrapping to
                // a huge value.
                const long long nMana = static_cast<long long>(pTarget->GetMana()) - pT->nPower;
                pTarget->SetMana(nMana < 0 ? 0 : static_cast<DWORD>(nMana));
            }
        } else if (dwSort == 252) {
            // The caster's own life is not touched by sort 252, though its number was shown above.
            if (pCaster && pCaster != pTarget) ApplyLife(pTarget, pT->nPower, rec);
        } else {
            ApplyLife(pTarget, pT->nPower, rec);
        }
        int nAction = static_cast<int>(rec.dwTargetAction);
        // A target that flies without riding takes its action from the record's separate flying
        // column; 0 in the chosen column means no action.
        if (pTarget->IsFlying() && !pTarget->IsRiding()) nAction = static_cast<int>(rec.dwFlyTargetAction);
        if (nAction != 0) PlayTargetAction(pTarget, *pT, nAction);
        PlaySoundAt(pTarget, TargetSound(rec));
    }
    ClearProxy(pCaster);
    return 1;
}

// Kind 5.

int CMagicEffect::ProcessGroundByRange() {
    const MagicTypeRecord* pRec = GetRecord();
    if (!pRec) return 1;
    const MagicTypeRecord& rec = *pRec;
    const DWORD dwNow = timeGetTime();
    if (!m_bStarted) {
        m_dwBeginTime = dwNow;
        CPlayer* pCaster = FindRole(m_idSender);
        // Returning 0 before m_bStarted is set makes the next call try the whole start again.
        if (!pCaster || !pCaster->GetMap()) return 0;
        AimAtTargetCell();
        CasterSteps(GetActingCaster(pCaster), rec, FALSE);
        CGameMap* pMap = pCaster->GetMap();
        if (Sort(rec) == 14) {
            if (!pMap->GetInteractiveLayer()) return 1;
            CMyPos pos{0, 0}, posCell{0, 0};
            pCaster->GetCurPosXY(pos.x, pos.y);
            pMap->Cell2World(m_posCell.x, m_posCell.y, &posCell.x, &posCell.y);
            if (I3DMapEffect* pEffect = pMap->AddMapEffect(pos, GroundEffect(rec), TRUE, FALSE, 0)) {
                // GetAngles takes points of three coordinates, so the flat map points get a zero
                // height. The result turns the effect from the caster towards the aimed cell, with
                // the same 1.57 added to the yaw as in TurnFlying.
                const int from[3] = {pos.x, pos.y, 0};
                const int to[3] = {posCell.x, posCell.y, 0};
                float angles[2] = {0.0f, 0.0f};
                GetAngles(from, to, angles);
                pEffect->SetAngle(angles[0] + 1.57f, angles[1]);
            }
        } else {
            // Without a first target the whole text, bars included, is used as one name; the
            // choice by distance below needs that target.
            std::string strName = GroundEffect(rec);
            CPlayer* pFirst = m_vecTarget.empty() ? nullptr : FindRole(m_vecTarget[0]->idRole);
            if (pFirst) {
                const std::vector<std::string> names = SplitNames(GroundEffect(rec));
                const int n = static_cast<int>(names.size());
                // The distance is measured between the view positions of the caster and the first
                // target; later targets have no say in which effect is chosen.
                const double dx = pCaster->GetViewInfo(56) - pFirst->GetViewInfo(56);
                const double dy = pCaster->GetViewInfo(57) - pFirst->GetViewInfo(57);
                const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
                // Bands of at least one pixel, so many names never divide by zero.
                int nBand = CMyBitmap::GetScreenWidth() / (2 * n);
                if (nBand < 1) nBand = 1;
                // The names share half the screen width, nearest first. With a width of 1024 and 4
                // names a band is 1024 / 8 = 128 pixels: a distance of 300 gives index 2, the
                // third name, and 900 gives 7, held to the last index, 3.
                int nIndex = d / nBand;
                if (nIndex >= n) nIndex = n - 1;
                strName = names[static_cast<size_t>(nIndex)];
            }
            PlaceGroundUnit(strName.c_str(), pCaster, static_cast<int>(Sort(rec)), FALSE, rec);
        }
        StartMapScreenEffects(ScreenEffect(rec));
        m_bStarted = 1;
    }
    const DWORD dwElapsed = dwNow - m_dwBeginTime;
    // The hit is applied once, on the first call at or after the target delay, and that call
    // returns before the repeat below.
    if (!m_bStepDone && dwElapsed >= TargetDelay(rec)) {
        m_bStepDone = 1;
        HitAll(rec, TRUE, 0xFF33FF33, DefaultNumberRule);
        return 0;
    }
    // The 3500 ms count from the start and not from the hit: with a target delay of 800 the
    // repeats can go on for another 2700 ms.
    if (dwElapsed < 3500) {
        RepeatHurt(rec);
        return 0;
    }
    ClearProxy(FindRole(m_idSender));
    return 1;
}

// Kind 9.

int CMagicEffect::ProcessLine() {
    const MagicTypeRecord* pRec = GetRecord();
    if (!pRec) return 1;
    const MagicTypeRecord& rec = *pRec;
    const DWORD dwNow = timeGetTime();
    if (!m_bStarted) {
        m_dwBeginTime = dwNow;
        CPlayer* pCaster = FindRole(m_idSender);
        // Both the caster and the main target must be there before this kind starts; until then it
        // is tried again on each call.
        if (!pCaster || !FindMainTarget()) return 0;
        // With two targets the line runs between them and the caster makes no move of its own.
        if (m_vecTarget.size() == 1) CasterSteps(GetActingCaster(pCaster), rec, FALSE);
        StartMapScreenEffects(ScreenEffect(rec));
        m_bStarted = 1;
    }
    if (!m_bLineDone) {
        // Marked before the ends are looked up, so the line is tried once. If an end is missing,
        // or there are more than two targets, no line is drawn but the hits still follow.
        m_bLineDone = 1;
        CPlayer* pSource = nullptr;
        CPlayer* pDest = nullptr;
        if (m_vecTarget.size() == 2) {
            // Of two targets the one with a power of 0 is the source. Powers 0 and 120 draw from
            // the first to the second, 120 and 0 from the second to the first.
            const int nSource = m_vecTarget[0]->nPower == 0 ? 0 : 1;
            pSource = FindRole(m_vecTarget[static_cast<size_t>(nSource)]->idRole);
            pDest = FindRole(m_vecTarget[static_cast<size_t>(1 - nSource)]->idRole);
        } else if (m_vecTarget.size() == 1) {
            pSource = FindRole(m_idSender);
            pDest = FindMainTarget();
        }
        CGameMap* pMap = pSource ? pSource->GetMap() : nullptr;
        if (pSource && pDest && pMap) {
            if (!pMap->GetInteractiveLayer()) return 1;
            CMyPos posFrom{0, 0}, posTo{0, 0};
            pSource->GetCurPosXY(posFrom.x, posFrom.y);
            if (I3DMapEffect* pEffect = pMap->AddMapEffect(posFrom, TraceEffect(rec), TRUE, FALSE, 0)) {
                // The effect was placed at the role's current position, but its path runs between
                // cells, so the start point is replaced by that of the source's cell before
                // lifting and conversion.
                pMap->Cell2World(pSource->GetPosX(), pSource->GetPosY(), &posFrom.x, &posFrom.y);
                pMap->Cell2World(pDest->GetPosX(), pDest->GetPosY(), &posTo.x, &posTo.y);
                CMyPos cellFrom{0, 0}, cellTo{0, 0};
                RaisedCells(pMap, pSource->IsRaised(), posFrom, posTo, cellFrom, cellTo);
                // The travel time is the target delay, the same wait that holds back the hits
                // below, so the line arrives as they are applied.
                pEffect->MoveTo(cellFrom.x, cellFrom.y, cellTo.x, cellTo.y, TargetDelay(rec));
                pEffect->SetDir(pSource->GetDirToRole(pDest));
            }
        }
    }
    if (dwNow - m_dwBeginTime < TargetDelay(rec)) return 0;
    CPlayer* pCaster = FindRole(m_idSender);
    for (MagicTarget* pT : m_vecTarget) {
        CPlayer* pTarget = FindRole(pT->idRole);
        if (!pTarget) continue;
        const int nCategory = HitCategory(pTarget, pCaster, &rec);
        HurtAnimation(pTarget, rec);
        // A target with zero power, such as the source of a two-target line, shows the ground
        // effect; so does every target when the record names no target effect.
        AddRoleEffect(pTarget, !IsNone(TargetEffect(rec)) && pT->nPower != 0 ? TargetEffect(rec) : GroundEffect(rec));
        ShowNumber(pTarget, pT->nPower, NumberColour(pTarget, rec, 0x00FF00, TRUE), nCategory);
        ApplyLife(pTarget, pT->nPower, rec);
        if (pT->nPower != 0) PlaySoundAt(pTarget, TargetSound(rec));
    }
    ClearProxy(pCaster);
    return 1;
}

// Kind 10.

void CMagicEffect::CreateChainLines(const MagicTypeRecord& rec, CPlayer* pCaster) {
    // Each line starts where the last one ended: the caster to the first target, the first to the
    // second, and so on, so three targets give three lines.
    CPlayer* pSource = pCaster;
    for (size_t i = 0; i < m_vecTarget.size(); ++i) {
        CPlayer* pTarget = FindRole(m_vecTarget[i]->idRole);
        // A missing role ends the chain, since the next line would have no start. The lines
        // already made stay, and the hits do not depend on them.
        if (!pSource || !pTarget) return;
        CGameMap* pMap = pSource->GetMap();
        if (!pMap || pMap != pTarget->GetMap() || !pMap->GetInteractiveLayer()) return;
        CMyPos pos{0, 0};
        pSource->GetCurPosXY(pos.x, pos.y);
        I3DMapEffect* pEffect = pMap->AddMapEffect(pos, TraceEffect(rec), TRUE, TRUE, 1);
        if (pEffect) {
            CMyPos cellFrom{pSource->GetPosX(), pSource->GetPosY()};
            CMyPos cellTo{pTarget->GetPosX(), pTarget->GetPosY()};
            // Only the first line leaves the caster, so only it is lifted for a raised caster;
            // both its ends are lifted alike to keep its slope.
            if (i == 0 && pCaster->IsRaised()) {
                CMyPos posFrom{0, 0}, posTo{0, 0};
                pMap->Cell2World(cellFrom.x, cellFrom.y, &posFrom.x, &posFrom.y);
                pMap->Cell2World(cellTo.x, cellTo.y, &posTo.x, &posTo.y);
                RaisedCells(pMap, TRUE, posFrom, posTo, cellFrom, cellTo);
            }
            pEffect->MoveTo(cellFrom.x, cellFrom.y, cellTo.x, cellTo.y, TargetDelay(rec));
            pEffect->SetDir(pCaster->GetDirToRole(pTarget));
        }
        pSource = pTarget;
    }
}

// Number rule of kinds 10 and 12, handed to HitAll: it silences a few sorts and types first and
// leaves the rest to the default rule.
int CMagicEffect::ChainNumberRule(const MagicTypeRecord& rec, const MagicTarget& t) {
    if (IsAny(Sort(rec), {120}) || IsAny(Type(rec), {7003, 7006, 7007, 7039})) return NUM_NONE;
    return DefaultNumberRule(rec, t);
}

void CMagicEffect::HitChainRules(const MagicTypeRecord& rec) {
    // The last argument is false for four types that ProcessGround also keeps from the hurt
    // animation.
    HitAll(rec, TRUE, 0x00FF00, ChainNumberRule, !IsAny(Type(rec), {7003, 7007, 7038, 7039}));
}

int CMagicEffect::ProcessChainGround() {
    const MagicTypeRecord* pRec = GetRecord();
    if (!pRec) return 1;
    const MagicTypeRecord& rec = *pRec;
    const DWORD dwNow = timeGetTime();
    if (!m_bStarted) {
        m_dwBeginTime = dwNow;
        CPlayer* pCaster = FindRole(m_idSender);
        if (!pCaster || !pCaster->GetMap()) return 0;
        AimAtTargetCell();
        CasterSteps(GetActingCaster(pCaster), rec, FALSE);
        // The lines come before the ground part, so they are already on the map if the ground part
        // then ends the magic for want of a layer.
        CreateChainLines(rec, pCaster);
        if (!PlaceGroundPart(pCaster, rec)) return 1;
        StartMapScreenEffects(ScreenEffect(rec));
        m_bStarted = 1;
    }
    if (dwNow - m_dwBeginTime < TargetDelay(rec)) return 0;
    HitChainRules(rec);
    ClearProxy(FindRole(m_idSender));
    return 1;
}

// Kind 12.

int CMagicEffect::ProcessDelayedHit() {
    const MagicTypeRecord* pRec = GetRecord();
    if (!pRec) return 1;
    const DWORD dwNow = timeGetTime();
    // This kind neither looks for its caster nor shows a cast; it only counts the target delay
    // from its first call and then hits.
    if (!m_bStarted) {
        m_dwBeginTime = dwNow;
        m_bStarted = 1;
    }
    if (dwNow - m_dwBeginTime < TargetDelay(*pRec)) return 0;
    HitChainRules(*pRec);
    return 1;
}

// Kind 101.

int CMagicEffect::ProcessCastOnly() {
    const MagicTypeRecord* pRec = GetRecord();
    if (!pRec) return 1;
    if (m_bStarted) return 1;
    m_dwBeginTime = timeGetTime();
    // Set before the caster is looked up, so there is one try only. The first call shows the cast
    // or finds no caster, and the second ends the magic; the targets are never touched.
    m_bStarted = 1;
    CPlayer* pCaster = FindRole(m_idSender);
    if (!pCaster) return 0;
    CasterEffect(pCaster, *pRec);
    CasterAction(pCaster, *pRec, TRUE, FALSE);
    return 0;
}

// Kind 102.

int CMagicEffect::ProcessHeal() {
    const MagicTypeRecord* pRec = GetRecord();
    if (!pRec) return 1;
    for (MagicTarget* pT : m_vecTarget) {
        // The first zero power ends the loop: powers 50, 0, 30 heal only the first target. All of
        // it happens in one call, without the target delay.
        if (pT->nPower == 0) break;
        CPlayer* pTarget = FindRoleHere(pT->idRole);
        if (!pTarget) continue;
        ShowNumber(pTarget, pT->nPower, 0x00FF00, 6);
        AddRoleEffect(pTarget, TargetEffect(*pRec));
        // The hero and roles with aliases get the number and the effect, but their life is not
        // changed here.
        if (pTarget->GetRoleId() != g_objHero.GetRoleId() && !pTarget->HasAliases()) {
            // Added in 64 bits and held between 0 and the maximum: a life of 950 healed by 100
            // with a maximum of 1000 becomes 1000.
            long long nLife = static_cast<long long>(pTarget->GetLife()) + pT->nPower;
            const long long nMax = pTarget->GetMaxLife();
            if (nLife > nMax) nLife = nMax;
            pTarget->SetLife(nLife < 0 ? 0 : static_cast<DWORD>(nLife));
        }
    }
    ClearProxy(FindRoleHere(m_idSender));
    return 1;
}
