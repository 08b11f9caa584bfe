// Skill effects: dispatch, the shared caster and hit steps, and the kinds
// that stay on the roles, the ground or a line.
#include "effects/MagicEffect.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/Game3DEffect.h"
#include "map/TerrainEffectUnit.h"
#include "role/CommandInfo.h"
#include "tests/src/effects/SkillEffectsTestKit.h"

namespace {

using namespace effectkit;


// Returns the values a role's number list holds, in list order, so a test can check how an amount
// was split as well as its total.
std::vector<int> Numbers(CPlayer& role, int nList = 0) {
    std::vector<int> values;
    for (int i = 0; i < role.m_objNumber[nList].GetAmount(); ++i) values.push_back(role.m_objNumber[nList].Get(i)->nValue);
    return values;
}

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class MagicEffectTest : public SoundEffectTest {};

TEST_F(MagicEffectTest, AKindOfZeroOrAMissingRecordEndsAtTheFirstStep) {
    // Type 5000 sets no kind, 5001 names a kind that has no effect behind it, and 5999 below has
    // no record at all.
    WriteMagic(MagicLine(5000, 0, {}) + MagicLine(5001, 0, {{kColKind, "77"}}));
    AddRole(kCasterId, 10, 10);
    for (DWORD type : {5000u, 5001u, 5999u}) {
        auto pEffect = Make(kCasterId, 0, type);
        ASSERT_NE(pEffect, nullptr);
        // Process returns 0 while an effect still has work to do and something else when it is
        // over. Creation succeeds even for these types, so the first step is where they end.
        EXPECT_NE(pEffect->Process(), 0) << type;
    }
    // An explicit kind without a record ends as well.
    auto pEffect = Make(kCasterId, 0, 5999, 1);
    EXPECT_NE(pEffect->Process(), 0);
}

TEST_F(MagicEffectTest, CreatorsSetTheRandomDelayAndTheCellKind) {
    for (int i = 0; i < 20; ++i) {
        // The delay is 1000 ms plus 0 to 4 times 300 ms. The draw is random, so the test checks
        // only that each value belongs to this set.
        auto pEffect = Make(kCasterId, 0, 1);
        const DWORD d = pEffect->GetDelay();
        EXPECT_TRUE(d == 1000 || d == 1300 || d == 1600 || d == 1900 || d == 2200) << d;
    }
    // An effect on a cell gets kind 3 from its creator rather than from a record, and it has no
    // main target, so the target id stays 0.
    std::unique_ptr<CMagicEffect> pCell(CMagicEffect::CreateNew2(kCasterId, 7, 9, 5000, 0, 0));
    EXPECT_EQ(pCell->GetKind(), 3);
    EXPECT_EQ(pCell->GetCell().x, 7);
    EXPECT_EQ(pCell->GetTargetId(), 0u);
    pCell->AddTarget(kPlayerId, 5, 0, 0, -1);
    pCell->ClearTargets();
    EXPECT_EQ(pCell->GetTargetAmount(), 0);
    pCell->SetFlags(3);
    EXPECT_EQ(pCell->GetFlags(), 3u);
}

// The life rule of a hit: healing stops at the maximum, damage at 0; the
// hero's and an alias role's life stay.
TEST_F(MagicEffectTest, TheHitHealsToTheMaximumAndDamagesToZero) {
    // Sort 2 heals and sort 1 damages. 900 + 500 would be 1400 and is held at 1000. 300 - 500 is
    // held at 0, which matters because life is compared as an unsigned value that would otherwise
    // wrap to a huge number.
    struct Case {
        const char* name;
        DWORD sort;
        DWORD life;
        int power;
        DWORD expected;
    } cases[] = {
        {"heal", 2, 900, 500, 1000},
        {"damage", 1, 300, 500, 0},
        {"damage part", 1, 300, 100, 200},
    };
    for (const Case& c : cases) {
        WriteMagic(MagicLine(6000, 0, {{kColKind, "1"}, {kColSort, std::to_string(c.sort)}}));
        AddRole(kCasterId, 10, 10);
        CPlayer* pTarget = AddRole(kPlayerId, 12, 10, c.life);
        auto pEffect = Make(kCasterId, kPlayerId, 6000);
        pEffect->AddTarget(kPlayerId, c.power, 0, 0, -1);
        // The record sets no target delay, so the cast and the hit fall into one step and the
        // effect is over at once.
        EXPECT_EQ(pEffect->Process(), 1) << c.name;
        EXPECT_EQ(pTarget->GetLife(), c.expected) << c.name;
        // GoogleTest calls these two only once around the whole test, so each case resets the
        // fixture by hand. SetUp has to come last, because the framework still calls TearDown at
        // the end.
        TearDown();
        SetUp();
    }
}

TEST_F(MagicEffectTest, TheHeroAndARoleWithAliasesKeepTheirLife) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "1"}, {kColSort, "1"}}));
    AddRole(kCasterId, 10, 10);
    CPlayer* pAlias = AddRole(kPlayerId, 12, 10, 800);
    // Having a combined member is what makes this role one with aliases, the case in which a hit
    // leaves its life alone.
    pAlias->AddCombineMember(kPlayer2Id);
    CPlayer* pHero = &g_objHero;
    pHero->SetLife(500);
    auto pEffect = Make(kCasterId, kPlayerId, 6000);
    // Both powers are smaller than the life they meet, so a hit that did count would show as 500
    // for the role and 200 for the hero.
    pEffect->AddTarget(kPlayerId, 300, 0, 0, -1);
    pEffect->AddTarget(kHeroId, 300, 0, 0, -1);
    pEffect->Process();
    EXPECT_EQ(pAlias->GetLife(), 800u);
    EXPECT_EQ(pHero->GetLife(), 500u);
    // Both still show their number, the hero's in red.
    ASSERT_EQ(Numbers(*pAlias), std::vector<int>{300});
    ASSERT_EQ(pHero->m_objNumber[0].GetAmount(), 1);
    EXPECT_EQ(pHero->m_objNumber[0].Get(0)->dwColor, 0xFF0000u);
    // The hero is a global object that outlives the test, so its number would otherwise still be
    // there for the next one.
    pHero->m_objNumber[0].Clear();
}

TEST_F(MagicEffectTest, AProxyPlaysTheCastAndIsClearedAfterTheHit) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "1"}, {kColSort, "1"}, {kColSenderAction, "150"},
                                   {kColSenderEffect, "castfx"}, {kColSenderSound, "sound/cast.wav"},
                                   {kColTargetDelay, "300"}, {kColTargetEffect, "hitfx"}}));
    CPlayer* pCaster = AddRole(kCasterId, 10, 10);
    CPlayer* pProxy = AddRole(kPlayer2Id, 11, 10);
    CPlayer* pTarget = AddRole(kPlayerId, 14, 10);
    pCaster->AddSummon(kPlayer2Id);  // a queued action
    // The proxy stands in for the caster during the cast: it gets the action, the turn towards the
    // target and the body effect, while the caster gets no body effect.
    pCaster->SetProxyId(kPlayer2Id);
    auto pEffect = Make(kCasterId, kPlayerId, 6000);
    pEffect->AddTarget(kPlayerId, 40, 0, 0, -1);
    // The first step plays the cast and starts the wait of 300 ms; nothing reaches the target yet.
    EXPECT_EQ(pEffect->Process(), 0);
    EXPECT_TRUE(pProxy->GetBodyEffect().Test("castfx"));
    EXPECT_FALSE(pCaster->GetBodyEffect().Test("castfx"));
    EXPECT_EQ(Given(*pProxy).iType, _COMMAND_SHAREDACTION);
    EXPECT_EQ(Given(*pProxy).nData, 150);
    EXPECT_EQ(Given(*pProxy).nDir, pProxy->GetDirToRole(pTarget));
    ASSERT_EQ(m_sounds, std::vector<std::string>{"sound/cast.wav"});
    EXPECT_FALSE(pTarget->GetBodyEffect().Test("hitfx"));
    // One millisecond short of the delay and then exactly on it, which pins the hit to 300 ms. The
    // proxy has to stay set until then and is cleared in the step of the hit.
    m_clock.Advance(299);
    EXPECT_EQ(pEffect->Process(), 0);
    EXPECT_EQ(pCaster->GetProxyId(), static_cast<OBJID>(kPlayer2Id));
    m_clock.Advance(1);
    EXPECT_EQ(pEffect->Process(), 1);
    EXPECT_TRUE(pTarget->GetBodyEffect().Test("hitfx"));
    EXPECT_EQ(Given(*pTarget).nData, 98);  // the hurt action
    EXPECT_EQ(pCaster->GetProxyId(), 0u);
}

// The map keeps its screen effects running on its own clock; a kind 12
// effect has no screen step, kind 1 starts every bit it is given.
TEST_F(MagicEffectTest, ScreenBitsStartShakeDarkeningAndPulse) {
    // The two records differ only in their kind. The screen value 7 is 1 + 2 + 4, one bit each for
    // the shake, the darkening and the pulse.
    WriteMagic(MagicLine(6000, 0, {{kColKind, "12"}, {kColScreen, "7"}}) +
               MagicLine(6001, 0, {{kColKind, "1"}, {kColScreen, "7"}}));
    AddRole(kCasterId, 10, 10);
    ASSERT_FALSE(m_pMap->IsShaking() || m_pMap->IsFlashing() || m_pMap->IsZoomPulsing());
    // The quiet kind has to go first: once kind 1 has started the screen effects they keep running
    // on the map, and this check could no longer tell who started them.
    auto pQuiet = Make(kCasterId, 0, 6000);
    pQuiet->Process();
    EXPECT_FALSE(m_pMap->IsShaking() || m_pMap->IsFlashing() || m_pMap->IsZoomPulsing());
    auto pEffect = Make(kCasterId, 0, 6001);
    pEffect->Process();
    EXPECT_TRUE(m_pMap->IsShaking());
    EXPECT_TRUE(m_pMap->IsFlashing());
    EXPECT_TRUE(m_pMap->IsZoomPulsing());
}

// Kind 1: types 10050..10079 show the amount in (type mod 10) + 2 parts.
TEST_F(MagicEffectTest, SingleHitSplitsTheAmountOfPartedTypes) {
    // For 10053 the last digit 3 gives 5 parts of 20. For 10061 it gives 3 parts: 7 / 3 is 2, and
    // the last part takes what is left, 3, so the parts still add up to 7. Type 6000 is outside
    // the range and shows its amount whole.
    struct Case {
        DWORD type;
        int power;
        std::vector<int> shown;
    } cases[] = {
        {10053, 100, {20, 20, 20, 20, 20}},
        {10061, 7, {2, 2, 3}},
        {6000, 7, {7}},
    };
    for (const Case& c : cases) {
        WriteMagic(MagicLine(c.type, 0, {{kColKind, "1"}, {kColSort, "1"}}));
        AddRole(kCasterId, 10, 10);
        CPlayer* pTarget = AddRole(kPlayerId, 12, 10);
        auto pEffect = Make(kCasterId, kPlayerId, c.type);
        pEffect->AddTarget(kPlayerId, c.power, 0, 0, -1);
        EXPECT_EQ(pEffect->Process(), 1);
        EXPECT_EQ(Numbers(*pTarget), c.shown) << c.type;
        TearDown();
        SetUp();
    }
}

TEST_F(MagicEffectTest, SingleHitNumberRulesBySort) {
    // Sorts 6, 28, 70 and 72 show nothing even for a power of 9. For sorts 1 and 69 a power of 0
    // still adds a number with the value 0, so an empty list and a zero are different results.
    struct Case {
        DWORD sort;
        int power;
        std::vector<int> shown;
    } cases[] = {{6, 9, {}}, {28, 9, {}}, {70, 9, {}}, {69, 0, {0}}, {72, 9, {}}, {1, 0, {0}}, {3, 12, {12}}};
    for (const Case& c : cases) {
        WriteMagic(MagicLine(6000, 0, {{kColKind, "1"}, {kColSort, std::to_string(c.sort)}}));
        AddRole(kCasterId, 10, 10);
        CPlayer* pTarget = AddRole(kMonsterId, 12, 10);
        auto pEffect = Make(kCasterId, kMonsterId, 6000);
        pEffect->AddTarget(kMonsterId, c.power, 0, 0, -1);
        pEffect->Process();
        EXPECT_EQ(Numbers(*pTarget), c.shown) << c.sort;
        TearDown();
        SetUp();
    }
}

// Kind 5: the ground name by distance, bands of screen width / (2 n), never
// narrower than a pixel.
TEST_F(MagicEffectTest, GroundByRangeChoosesTheNameByDistance) {
    // The bands are worked out from the screen width, so the screen has to exist before the first
    // step. End3D at the end of the test closes it again.
    ASSERT_EQ(CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0), 1);
    // The files tell apart by their record count: near 1, mid 2, far 3.
    auto file = [](uint32_t n) {
        // A ground file starts with a count of four bytes in the machine's own byte order,
        // followed by that many records of 144 bytes.
        std::string s(reinterpret_cast<const char*>(&n), 4);
        std::string record(144, '\0');
        // Five characters replace five, so the record keeps its length of 144 and the rest of the
        // name field stays zero.
        record.replace(0, 5, "spark");
        for (uint32_t i = 0; i < n; ++i) s += record;
        return s;
    };
    m_folder.Write("ini/tme/near", file(1));
    m_folder.Write("ini/tme/mid", file(2));
    m_folder.Write("ini/tme/far", file(3));
    WriteMagic(MagicLine(6000, 0, {{kColKind, "5"}, {kColSort, "2"}, {kColGround, "near|mid|far"},
                                   {kColTargetDelay, "100"}}));
    CPlayer* pCaster = AddRole(kCasterId, 20, 20);
    // Bands of 1024 / 6 = 170 pixels: 200 is the second, 600 the third; no
    // first target takes the whole text (no such file: no unit).
    for (auto [dx, records] : {std::pair<int, int>{100, 1}, {200, 2}, {600, 3}, {5000, 3}}) {
        CPlayer* pTarget = AddRole(kPlayerId, 20, 20);
        // The target is moved only sideways from the caster's position, so the distance between
        // them is exactly dx pixels.
        pTarget->SetWorldPos(pCaster->GetViewInfo(56) + dx, pCaster->GetViewInfo(57));
        // 100 / 170 is 0 and 200 / 170 is 1, the first and second name. 600 / 170 is 3 and 5000 /
        // 170 is 29, both past the last index 2, so they take the last name.
        auto pEffect = Make(kCasterId, kPlayerId, 6000);
        pEffect->AddTarget(kPlayerId, 5, 0, 0, -1);
        const int nBefore = m_pMap->GetTerrainEffectMgr().GetAmount();
        EXPECT_EQ(pEffect->Process(), 0);
        ASSERT_EQ(m_pMap->GetTerrainEffectMgr().GetAmount(), nBefore + 1) << dx;
        // The number of pending records shows which of the three files was read.
        EXPECT_EQ(m_pMap->GetTerrainEffectMgr().GetUnit(nBefore)->GetPendingAmount(), records) << dx;
        // DelPlayer alone does not finish the removal; ProcessDelPlayer carries it out. The next
        // turn can then add a role with the same id, and after the last turn no such role is left.
        m_pMap->GetPlayerSet()->DelPlayer(kPlayerId, 1, 0);
        m_pMap->GetPlayerSet()->ProcessDelPlayer();
    }
    const int nBefore = m_pMap->GetTerrainEffectMgr().GetAmount();
    // The target is on the effect's list, but its role is gone from the map, so there is no
    // distance to choose a name by.
    auto pAlone = Make(kCasterId, kPlayerId, 6000);
    pAlone->AddTarget(kPlayerId, 5, 0, 0, -1);
    pAlone->Process();
    EXPECT_EQ(m_pMap->GetTerrainEffectMgr().GetAmount(), nBefore);
    CMyBitmap::End3D();
}

TEST_F(MagicEffectTest, GroundByRangeRepeatsHurtUntilItsEnd) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "5"}, {kColSort, "1"}, {kColSenderAction, "7"},
                                   {kColTargetDelay, "200"}}));
    AddRole(kCasterId, 10, 10);
    CPlayer* pTarget = AddRole(kPlayerId, 12, 10, 900);
    auto pEffect = Make(kCasterId, kPlayerId, 6000);
    pEffect->AddTarget(kPlayerId, 100, 0, 0, -1);
    // This step only casts. The hit follows after the target delay of 200 ms, and unlike kind 1
    // the effect does not end with it.
    EXPECT_EQ(pEffect->Process(), 0);
    m_clock.Advance(200);
    EXPECT_EQ(pEffect->Process(), 0);  // the hit
    EXPECT_EQ(pTarget->GetLife(), 800u);
    EXPECT_EQ(Numbers(*pTarget), std::vector<int>{100});
    // The effect lasts 3300 ms beyond its hit, 3500 ms from its first step. Testing 3299 and then
    // 1 more fixes the end to the millisecond, and the life shows that no second hit was taken
    // off.
    m_clock.Advance(3299);
    EXPECT_EQ(pEffect->Process(), 0);
    m_clock.Advance(1);
    EXPECT_EQ(pEffect->Process(), 1);
    EXPECT_EQ(pTarget->GetLife(), 800u);  // hit once
}

// Kinds 3, 5, 9 and 10 wait while the caster is missing.
TEST_F(MagicEffectTest, GroundAndLineKindsWaitForTheirCaster) {
    for (const char* kind : {"3", "5", "9", "10"}) {
        // No target delay is set, so without the wait for the caster the hit would come at once
        // and the life check below would fail.
        WriteMagic(MagicLine(6000, 0, {{kColKind, kind}, {kColSort, "1"}}));
        CPlayer* pTarget = AddRole(kPlayerId, 12, 10);
        auto pEffect = Make(kCasterId, kPlayerId, 6000);
        pEffect->AddTarget(kPlayerId, 10, 0, 0, -1);
        // Five steps over five seconds: the wait neither runs out nor lets the hit through, and
        // the target keeps the 900 life that AddRole gives by default.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(pEffect->Process(), 0) << kind;
            m_clock.Advance(1000);
        }
        EXPECT_EQ(pTarget->GetLife(), 900u) << kind;
        // Once the caster appears the same effect object goes on, runs to its end and takes its 10
        // from the life.
        AddRole(kCasterId, 10, 10);
        EXPECT_NE(RunUntilOver(*pEffect, 100, 100), -1) << kind;
        EXPECT_EQ(pTarget->GetLife(), 890u) << kind;
        TearDown();
        SetUp();
    }
}

// Kind 3 with flag value 2 changes life but shows no number.
TEST_F(MagicEffectTest, GroundWithFlagTwoIsSilent) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "3"}, {kColSort, "1"}}));
    AddRole(kCasterId, 10, 10);
    CPlayer* pTarget = AddRole(kPlayerId, 12, 10, 900);
    std::unique_ptr<CMagicEffect> pEffect(CMagicEffect::CreateNew2(kCasterId, 12, 10, 6000, 0, 0));
    pEffect->AddTarget(kPlayerId, 50, 0, 0, -1);
    // The flags have to be set before Process, because with no target delay the hit happens within
    // that single step.
    pEffect->SetFlags(2);
    EXPECT_EQ(pEffect->Process(), 1);
    EXPECT_EQ(pTarget->GetLife(), 850u);
    EXPECT_TRUE(Numbers(*pTarget).empty());
}

TEST_F(MagicEffectTest, GroundTargetActionMovesTheTarget) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "3"}, {kColSort, "1"}}));
    AddRole(kCasterId, 10, 10);
    CPlayer* pTarget = AddRole(kPlayerId, 12, 10);
    // The target action is written straight into the loaded record. WriteMagic must have run
    // first, since the record has to be found, and the change must be made before Process reads
    // it.
    const_cast<MagicTypeRecord*>(g_objMagicData.FindMagicType(6000, 0))->dwTargetAction = 321;
    std::unique_ptr<CMagicEffect> pEffect(CMagicEffect::CreateNew2(kCasterId, 12, 10, 6000, 0, 0));
    // The target entry carries its own cell (15, 11). The command has to use that one and not (12,
    // 10), the cell the effect itself was created on.
    pEffect->AddTarget(kPlayerId, 5, 15, 11, 2);
    EXPECT_EQ(pEffect->Process(), 1);
    const CommandInfo cmd = Given(*pTarget);
    EXPECT_EQ(cmd.iType, _COMMAND_ACTION);
    EXPECT_EQ(cmd.nData, 321);
    EXPECT_EQ(cmd.posTarget.x, 15);
    EXPECT_EQ(cmd.posTarget.y, 11);
    EXPECT_EQ(pTarget->GetLastAction(), 321);
}

// Kind 9: two targets with powers 0 and 120 draw from the first to the
// second; three targets draw no line but are all hit.
TEST_F(MagicEffectTest, LineRunsBetweenTwoTargetsAndHitsEveryTarget) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "9"}, {kColSort, "1"}, {kColTrace, "beam"},
                                   {kColTargetDelay, "100"}}));
    AddRole(kCasterId, 10, 10);
    AddRole(kPlayerId, 12, 10);
    AddRole(kPlayer2Id, 16, 10);
    CInteractiveLayer* pLayer = m_pMap->GetInteractiveLayer();
    const int nBefore = pLayer->GetObjAmount();
    // The power of 0 matters here: the first target takes no damage and still serves as the start
    // of the line.
    auto pEffect = Make(kCasterId, kPlayerId, 6000);
    pEffect->AddTarget(kPlayerId, 0, 0, 0, -1);
    pEffect->AddTarget(kPlayer2Id, 120, 0, 0, -1);
    EXPECT_EQ(pEffect->Process(), 0);
    EXPECT_EQ(pLayer->GetObjAmount(), nBefore + 1);
    m_clock.Advance(100);
    EXPECT_EQ(pEffect->Process(), 1);

    AddRole(kMonsterId, 18, 10);
    auto pThree = Make(kCasterId, kPlayerId, 6000);
    pThree->AddTarget(kPlayerId, 10, 0, 0, -1);
    pThree->AddTarget(kPlayer2Id, 10, 0, 0, -1);
    pThree->AddTarget(kMonsterId, 10, 0, 0, -1);
    // Counted afresh, because the line of the first effect may still be on the layer.
    const int nMid = pLayer->GetObjAmount();
    EXPECT_EQ(pThree->Process(), 0);
    EXPECT_EQ(pLayer->GetObjAmount(), nMid);
    m_clock.Advance(100);
    EXPECT_EQ(pThree->Process(), 1);
    for (OBJID id : {kPlayerId, kPlayer2Id, kMonsterId}) {
        CPlayer* p = m_pMap->GetPlayerSet()->GetPlayer(id, TRUE);
        ASSERT_FALSE(p->m_objNumber[0].GetAmount() == 0) << id;
    }
    // The monster-kind colour is blue.
    EXPECT_EQ(m_pMap->GetPlayerSet()->GetPlayer(kMonsterId, TRUE)->m_objNumber[0].Get(0)->dwColor,
              m_pMap->GetPlayerSet()->GetPlayer(kMonsterId, TRUE)->IsMonsterKind() ? 0x0000FFu : 0xFFFF00u);
}

// Kind 102: powers 50, 0, 30 heal only the first.
TEST_F(MagicEffectTest, InstantHealStopsAtAZeroPower) {
    // No caster is added in this test, so the heal has to work without one, unlike the ground and
    // line kinds above.
    WriteMagic(MagicLine(6000, 0, {{kColKind, "102"}, {kColSort, "2"}}));
    CPlayer* pA = AddRole(kPlayerId, 12, 10, 500);
    CPlayer* pB = AddRole(kPlayer2Id, 13, 10, 500);
    CPlayer* pC = AddRole(kMonsterId, 14, 10, 500);
    auto pEffect = Make(kCasterId, 0, 6000);
    // The third power is above 0 on purpose. The zero ends the whole pass instead of skipping one
    // target, so the last role stays at 500 while the first goes from 500 to 550.
    pEffect->AddTarget(kPlayerId, 50, 0, 0, -1);
    pEffect->AddTarget(kPlayer2Id, 0, 0, 0, -1);
    pEffect->AddTarget(kMonsterId, 30, 0, 0, -1);
    EXPECT_EQ(pEffect->Process(), 1);
    EXPECT_EQ(pA->GetLife(), 550u);
    EXPECT_EQ(pB->GetLife(), 500u);
    EXPECT_EQ(pC->GetLife(), 500u);
    ASSERT_EQ(pA->m_objNumber[0].GetAmount(), 1);
    // Number kind 6 is the one drawn with a plus sign for life gained, and its colour here is
    // green.
    EXPECT_EQ(pA->m_objNumber[0].Get(0)->nKind, 6);
    EXPECT_EQ(pA->m_objNumber[0].Get(0)->dwColor, 0x00FF00u);
}

TEST_F(MagicEffectTest, CastOnlyPlaysTheCasterAndEndsAtTheNextStep) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "101"}, {kColSenderAction, "131"}, {kColSenderEffect, "aura"}}));
    CPlayer* pCaster = AddRole(kCasterId, 10, 10);
    auto pEffect = Make(kCasterId, 0, 6000);
    // The first step plays the cast and reports that it is still running. The clock is not moved
    // before the second step, so the end depends on the step and not on time.
    EXPECT_EQ(pEffect->Process(), 0);
    EXPECT_TRUE(pCaster->GetBodyEffect().Test("aura"));
    EXPECT_EQ(Given(*pCaster).nData, 131);  // no replacement by attribute 132
    EXPECT_EQ(pEffect->Process(), 1);
}

TEST_F(MagicEffectTest, ChainLinksCasterAndTargetsInTurn) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "10"}, {kColSort, "1"}, {kColTrace, "chain"},
                                   {kColTargetDelay, "100"}}));
    AddRole(kCasterId, 10, 10);
    CPlayer* pA = AddRole(kPlayerId, 12, 10);
    CPlayer* pB = AddRole(kPlayer2Id, 14, 10);
    CInteractiveLayer* pLayer = m_pMap->GetInteractiveLayer();
    const int nBefore = pLayer->GetObjAmount();
    auto pEffect = Make(kCasterId, kPlayerId, 6000);
    // The powers differ, so the two life checks also show that each target received its own: 900 -
    // 10 and 900 - 20.
    pEffect->AddTarget(kPlayerId, 10, 0, 0, -1);
    pEffect->AddTarget(kPlayer2Id, 20, 0, 0, -1);
    EXPECT_EQ(pEffect->Process(), 0);
    // Two links, one from the caster to the first target and one from the first target to the
    // second. They are placed in the first step, 100 ms before the hits.
    EXPECT_EQ(pLayer->GetObjAmount(), nBefore + 2);
    m_clock.Advance(100);
    EXPECT_EQ(pEffect->Process(), 1);
    EXPECT_EQ(pA->GetLife(), 890u);
    EXPECT_EQ(pB->GetLife(), 880u);
}

TEST_F(MagicEffectTest, GroundNamesThatLeaveTheEffectFolderAreRefused) {
    m_folder.Write("secret", std::string(4, '\0'));
    // The names cover a step up to the parent folder, a path from the root and a colon as in a
    // drive name. In each case no unit may be added to the ground.
    for (const char* name : {"../secret", "/etc/passwd", "a:b"}) {
        WriteMagic(MagicLine(6000, 0, {{kColKind, "3"}, {kColSort, "2"}, {kColGround, name}}));
        AddRole(kCasterId, 10, 10);
        const int nBefore = m_pMap->GetTerrainEffectMgr().GetAmount();
        // The effect has no targets, so a change in the count of ground units could come only from
        // the ground name.
        std::unique_ptr<CMagicEffect> pEffect(CMagicEffect::CreateNew2(kCasterId, 12, 10, 6000, 0, 0));
        pEffect->Process();
        EXPECT_EQ(m_pMap->GetTerrainEffectMgr().GetAmount(), nBefore) << name;
        TearDown();
        SetUp();
    }
}

}  // namespace
