/*
 * Keeps a player's numbered values in m_pData and turns changes to them into what the view shows.
 * SetLife updates the view parts and then goes through SetData, which for four role kinds picks a
 * body look and a life stage from data tables. The stage is worked out against the stored maximum,
 * so SetMaxLife has to run before SetLife. Experience lives apart in m_i64Exp: SetExp and OnLevUp
 * change it, while CalcLevelUpPoints only reads it to walk a copy through the level table. The
 * rest gives out level-up effects and sounds, money text and the missing share of life.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\Player"
// A player's numbered values, experience, level-up presentation, the points
// preview and the money text; the life reaction of boss-like roles.
#include <climits>
#include <cmath>
#include <cstdio>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "views/CorpsWarManager.h"
#include "platform/scene3d/RoleView.h"
#include "role/Player.h"
#include "social/Tutor.h"
#include "views/OnlineTimeReminder.h"

namespace {

// Indexes into m_pData. They must stay below _MAX_PLAYER_DATA, because SetData silently drops a
// write outside that range.
enum {
    kDataMaxLife = 1,
    kDataLife = 3,
    kData5 = 5,
    kDataMaxMana = 7,
    kDataMana = 9,
    kData11 = 11,
};

BOOL IsMonsterRangeId(OBJID id) { return (id >= 400001u && id <= 599999u) || (id >= 801001u && id <= 829999u); }

// a * b / c rounded to the nearest, as the system's MulDiv; -1 for c = 0.
long long MulDivRound(long long a, long long b, long long c) {
    if (c == 0)
        return -1;
    // The product is formed in long double because a * b may pass the range of long long. llround
    // takes halves away from zero, so 5 * 1 / 2 = 2.5 gives 3.
    const long double v = static_cast<long double>(a) * b / c;
    return static_cast<long long>(std::llround(v));
}

}  // namespace

// The write is ignored while m_pData is null. Only a life write on kinds 10, 124, 125 and 141 goes
// on to the look and stage steps, and the value is stored before they run.
void CPlayer::SetData(int nKind, DWORD dwValue) {
    if (!m_pData || nKind < 0 || nKind >= _MAX_PLAYER_DATA)
        return;
    m_pData[nKind] = dwValue;
    const int k = m_Info.nRoleKind;
    if (nKind == kDataLife && (k == 10 || k == 124 || k == 125 || k == 141)) {
        ApplyLifeBodyVariant(dwValue);
        ApplyLifeStage(dwValue);
    }
}

DWORD CPlayer::GetMaxLife() { return GetData(kDataMaxLife); }
DWORD CPlayer::GetLife() { return GetData(kDataLife); }
DWORD CPlayer::GetValue5() { return GetData(kData5); }
void CPlayer::SetValue5(DWORD dwValue) { SetData(kData5, dwValue); }
DWORD CPlayer::GetMaxMana() { return GetData(kDataMaxMana); }
void CPlayer::SetMaxMana(DWORD dwMana) { SetData(kDataMaxMana, dwMana); }
DWORD CPlayer::GetMana() { return GetData(kDataMana); }
void CPlayer::SetMana(DWORD dwMana) { SetData(kDataMana, dwMana); }
DWORD CPlayer::GetValue11() { return GetData(kData11); }
void CPlayer::SetValue11(DWORD dwValue) { SetData(kData11, dwValue); }

// Storing a new maximum does not work out the life stage again; the stage follows at the next life
// write. When both values change, set the maximum first.
void CPlayer::SetMaxLife(DWORD dwLife) {
    if (m_pIRoleView)
        SetViewPart(14, static_cast<int>(dwLife));
    SetData(kDataMaxLife, dwLife);
}

void CPlayer::SetLife(DWORD dwLife) {
    if (m_pIRoleView) {
        SetViewPart(15, static_cast<int>(dwLife));
        // For display kind 200, part 51 tells living from dead: 1 for any life above zero, 0 for
        // none.
        if (m_nDisplayKind == 200)
            SetViewPart51(dwLife != 0 ? 1 : 0);
    }
    SetData(kDataLife, dwLife);
}

// Chooses a look from a flat list of triples: lowest life, highest life, look. Both ends are
// inclusive and the first matching triple wins. With {0, 100, 5, 101, 200, 6} a life of 150 fails
// the first triple and takes look 6 from the second.
void CPlayer::ApplyLifeBodyVariant(DWORD dwLife) {
    const OBJID id = m_Info.id;
    DWORD dwKey = 0;
    // The key stays 0 for an owned role and for ids from 1000000 to 4000999999; the others are
    // looked up by their type.
    if (!m_Info.bOwned && (IsMonsterRangeId(id) || id <= 999999u || id >= 4001000000u))
        dwKey = m_Info.idType;
    IRoleData* pData = RoleDataQuery();
    const platform::data::CLifeRangeInfo* pRange = pData ? pData->QueryInfo124(dwKey) : nullptr;
    if (!pRange || !m_pIRoleView)
        return;
    const std::vector<int>& v = pRange->vecRange;
    // The bound i + 2 leaves out an incomplete triple at the end of the list.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        if (static_cast<long long>(dwLife) >= v[i] && static_cast<long long>(dwLife) <= v[i + 1]) {
            // A look of 0 means no change, and a look already shown is not set again. Either way
            // the search ends here, so later ranges that overlap are not tried.
            if (v[i + 2] != 0 && v[i + 2] != m_pIRoleView->GetVariable(_VAR_LOOK))
                SetViewPart(_VAR_LOOK, v[i + 2]);
            return;
        }
    }
}

// Finds the stage for the present life percentage and applies its effect, look, garment, height
// and blocked cells once, when the stage number differs from m_idLifeStage. The turn of the body
// comes before that test, so it is repeated at every life write.
void CPlayer::ApplyLifeStage(DWORD dwLife) {
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::IClientDataTable06* pTable = pClient ? pClient->GetTable06() : nullptr;
    const platform::data::CLifeStageInfo* pRecord = pTable ? pTable->Find(m_Info.idType) : nullptr;
    if (!pRecord)
        return;
    if (pRecord->nTurn != 0 && m_pIRoleView) {
        if (m_pIRoleView->GetVariable(_VAR_PART51) <= 0)
            SetViewPart51(1);
        // The eight directions map to -45 for direction 0 down to -360 for direction 7.
        SetViewPart(_VAR_ANGLE, -45 * (m_Info.nDir % 8 + 1));
    }
    const DWORD dwMax = GetMaxLife();
    // The percentage is cut, not rounded: 999 of 1000 gives 99. A maximum of 0 counts as full life
    // and avoids the division.
    const int nPercent = dwMax == 0 ? 100 : static_cast<int>(static_cast<float>(dwLife) * 100.0f / static_cast<float>(dwMax));
    const platform::data::CLifeStageInfo* pStage = pTable->GetStage(m_Info.idType, nPercent);
    if (!pStage || static_cast<DWORD>(pStage->nStage) == m_idLifeStage)
        return;
    // The first stage a role gets is only its starting state, so its effect is held back; later
    // changes play theirs.
    if (!m_bFirstStage && pStage->nEffectFlag != 0 && !pStage->strEffect.empty()) {
        if (pRecord->nEffectPlace != 0 && m_pIRoleView)
            m_pIRoleView->AddEffect(7, pStage->strEffect.c_str());
        else
            m_objEffect.Add(pStage->strEffect.c_str());
    }
    if (pStage->idLook != 0)
        SetLook(static_cast<int>(pStage->idLook));
    if (pStage->idGarment != 0)
        ShowMount(pStage->idGarment, FALSE);
    if (pStage->nHeight != 0)
        m_nOverheadHeight = pStage->nHeight;
    if (pStage->nFront != 0 && pStage->nSide != 0) {
        // The old cells must be freed first, since the second call overwrites the extents that
        // tell which cells were blocked. nFront serves for front and back, nSide for left and
        // right.
        BlockCells(0, 0, 0, 0, 0);
        BlockCells(1, pStage->nFront, pStage->nFront, pStage->nSide, pStage->nSide);
    }
    m_bFirstStage = FALSE;
    m_idLifeStage = static_cast<DWORD>(pStage->nStage);
}

// Experience.

void CPlayer::SetExp(long long i64Exp) {
    // With a zero baseline the new value itself is marked; otherwise the old m_i64Exp is, so this
    // has to run before the next line overwrites it.
    MarkPrevExp(m_i64ExpBaseline == 0 ? i64Exp : m_i64Exp);
    m_i64Exp = i64Exp;
    if (m_i64ExpBaseline != 0)
        m_nExpGain = static_cast<int>((i64Exp - GetExpCapped()) / 100);
}

// Kind 1 keeps the experience, other kinds set it to zero. An unowned creature takes the pet
// effect whatever the kind, and the tutorial messages go out only when the role is the hero.
void CPlayer::OnLevUp(WORD usKind) {
    if (usKind != 1)
        m_i64Exp = 0;
    // Skips an effect that is already present, so quick level-ups do not stack copies of it.
    auto addOnce = [this](const char* pszName) {
        if (!m_objEffect.Test(pszName))
            m_objEffect.Add(pszName);
    };
    const BOOL bCreature = IsCreatureId(m_Info.id) && !m_Info.bOwned;
    if (bCreature) {
        addOnce("petLevelup");
        PostCmd(1026, m_Info.id);
    } else if (usKind == 1) {
        addOnce("HsLevelup");
    } else {
        if (this == &g_objHero) {
            // 4 and 9 are the starting bounds handed to the lookups. The range is inclusive, and
            // the help tip also needs a tutor list with no members.
            int nMin = 4, nMax = 9;
            GetLevelData().GetLevel("ROLE", "DispHelpTipWhenLevelUp_MinLevel", &nMin);
            GetLevelData().GetLevel("ROLE", "DispHelpTipWhenLevelUp_MaxLevel", &nMax);
            const int nLevel = GetLevel();
            if (nLevel >= nMin && nLevel <= nMax && GetTutor()->GetMemberAmount() < 1)
                PostCmd(1243, 0);
            if (nLevel == 5 || nLevel == 14 || nLevel == 18) {
                PostCmd(1244, static_cast<DWORD>(nLevel));
            } else if (nLevel == 10) {
                PostCmd(1244, static_cast<DWORD>(nLevel));
                PostCmd(1238, static_cast<DWORD>(nLevel));
            } else if (nLevel == 15) {
                PostCmd(1238, static_cast<DWORD>(nLevel));
            }
            addOnce("Levelup_self");
        }
        addOnce("Levelup");
    }
    if (IsInView()) {
        const char* pszSound = nullptr;
        if (bCreature)
            pszSound = "sound/monster_lev_up.wav";
        else if (IsPlayerId(m_Info.id) || m_Info.bOwned)
            pszSound = "sound/role_lev_up.wav";
        IRoleData* pData = RoleDataQuery();
        if (pszSound && pData)
            pData->PlaySound3D(pszSound, m_Info.posWorld.x, m_Info.posWorld.y, 0, 3000, 0, 100);
    }
}

// Previews what nPoints would bring without changing the player. pOut may be null. If a level
// record is missing the result is FALSE, and pOut then holds only the points and the no-points
// mark.
BOOL CPlayer::CalcLevelUpPoints(int nPoints, CLevelUpInfo* pOut) {
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    // Level 1 of the play time halves the points, level 2 gives none.
    if (pReminder->IsEnabled()) {
        const int nLevel = pReminder->GetPlayTimeLevel();
        if (nLevel == 1)
            nPoints /= 2;
        else if (nLevel == 2)
            nPoints = 0;
    }
    if (pOut) {
        *pOut = CLevelUpInfo{};
        pOut->dwPoints = static_cast<DWORD>(nPoints);
        pOut->ucNoPoints = nPoints == 0 ? 1 : 0;
    }
    int L = GetLevel();
    long long E = m_i64Exp;
    int nLevels = 0;
    long long nProgress = 0;
    long long i64Gained = 0;
    long long nLeft = nPoints;
    int nLoop = 0;
    // Unowned monsters in the id range grow by their own table kind; all others use kind 0.
    const int nKind = IsMonsterRangeId(m_Info.id) && !m_Info.bOwned ? g_objHero.GetItemGrowthKind(m_Info.id) : 0;
    // Zero points left still runs one more round, so points that exactly fill a level end at
    // progress 0 of the next one. A round that cannot pay W makes nLeft negative and ends the
    // loop.
    while (nLeft >= 0) {
        if (L >= g_objHero.GetLevUpExp(nKind)) {
            nProgress = 0;
            break;
        }
        const CHero::CLevelRecord* pRecord = g_objHero.QueryLevelData(nKind, L);
        if (!pRecord)
            return FALSE;
        const long long N = pRecord->i64Exp;
        const long long P = 10LL * pRecord->nPoint;
        const long long R = N - E;
        long long W = 0;
        // W is the point price of the experience still missing. With N = 1000, E = 250 and P =
        // 100, R is 750 and W is 75. Above level 124 the price is worked out in steps of 10000,
        // which keeps the product smaller.
        if (N > 0)
            W = GetLevel() > 124 ? ((R / 10000) * P / N) * 10000 : MulDivRound(P, R, N);
        if (!(P > 0 && R > 0 && W >= 0)) {
            LogAssert("nUpLevPoint > 0 && nUpLevNeedExp > 0 && nUpLevNeedPoint >= 0", __LINE__, MY_SOURCE_FILE);
            // A level that needs no experience would divide by zero below.
            if (N <= 0 || P <= 0)
                break;
        }
        if (nLeft < W) {
            // Progress counts 100000 as a full level. Following the same numbers, 50 points give
            // nAddOn 50000 and nPresent 25000, so nProgress is 75000 and i64Gained grows by 500.
            const long long nAddOn = MulDivRound(nLeft, 100000, P);
            // For a very large N the division by 100000 comes first, because multiplying first
            // would overflow long long.
            const long long nPresent = N > LLONG_MAX / 100000 ? E / (N / 100000) : E * 100000 / N;
            i64Gained += N > LLONG_MAX / 100000 ? (N / 100000) * nAddOn : nAddOn * N / 100000;
            nProgress = nAddOn + nPresent;
        } else {
            i64Gained += R;
            E = 0;
            ++nLevels;
            ++L;
        }
        if (++nLoop >= 50)
            LogAssert("nLoop < 50", __LINE__, MY_SOURCE_FILE);
        nLeft -= W;
    }
    if (pOut) {
        pOut->usLevels = static_cast<WORD>(nLevels);
        pOut->dwProgress = static_cast<DWORD>(nProgress);
        // The 64-bit gain is split into two halves; a reader has to join dwExpHigh and dwExpLow
        // again.
        pOut->dwExpLow = static_cast<DWORD>(static_cast<unsigned long long>(i64Gained) & 0xffffffffu);
        pOut->dwExpHigh = static_cast<DWORD>(static_cast<unsigned long long>(i64Gained) >> 32);
    }
    return TRUE;
}

void CPlayer::ShowMoney(DWORD dwAmount) {
    char szText[64];
    FormatString(szText, sizeof szText, "$ %u", static_cast<unsigned>(dwAmount));
    // An amount of 999 takes the small effect unless status bit 105 is set; from 1000 on the large
    // one is used regardless.
    if (dwAmount >= 1000 || TestStatusBit(105)) {
        m_objEffect.Add("muchmoney");
        AddFloatingText(szText, 64, 0xFFFFFF, 3, 1000);
    } else {
        m_objEffect.Add("money");
        AddFloatingText(szText, 64, 0xFFFFFF, 3, 0);
    }
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)

// Returns the missing share of life, from 0.0 to 1.0, not an amount of money: 250 of 1000 gives
// 0.75. Roles that are not on the own side, or have no maximum, give 0.0.
double CPlayer::GetRepairCost() {
    const DWORD dwMax = GetMaxLife();
    if (dwMax == 0 || !GetCorpsWarManager()->IsOwnSide(m_Info.nRoleKind, GetName())) return 0.0;
    // Life above the maximum is cut to it, as the unsigned subtraction below would otherwise wrap
    // to a huge number.
    const DWORD dwLife = std::min(GetLife(), dwMax);
    return static_cast<double>(dwMax - dwLife) / static_cast<double>(dwMax);
}
