// Skill effects that fly (missiles, bolts, arrows, souls) and those that
// move the caster's body (dash, leap).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "effects/MagicEffect.h"
#include "items/MultiInfoManager.h"
#include "map/3DMapEffect.h"
#include "platform/data/RoleData.h"
#include "role/CommandInfo.h"
#include "tests/src/effects/SkillEffectsTestKit.h"

namespace {

using namespace effectkit;


// An effect is driven by hand: the clock is moved and Process is called, which returns 0 while the
// effect runs and 1 once it is over. Where RunUntilOver does this, its result is the number of
// calls to Process, the first one at 0 ms, or -1 when the effect has not ended within the given
// number of frames.
class FlightTest : public SoundEffectTest {
protected:
    CMyPos CellWorld(int x, int y) const {
        CMyPos pos{0, 0};
        m_pMap->Cell2World(x, y, &pos.x, &pos.y);
        return pos;
    }
};

// A bolt flies at 1000 px/s from its launch to where the target stood.
TEST_F(FlightTest, BoltArrivesAfterItsDistanceAndIgnoresALaterMove) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "4"}, {kColSort, "1"}, {kColTrace, "bolt"}}));
    AddRole(kCasterId, 20, 20);
    CPlayer* pTarget = AddRole(kPlayerId, 28, 12, 900);
    auto pEffect = Make(kCasterId, kPlayerId, 6000);
    pEffect->AddTarget(kPlayerId, 100, 0, 0, -1);
    EXPECT_EQ(pEffect->Process(), 0);
    m_clock.Advance(200);  // no sender action: the launch at 200 ms
    EXPECT_EQ(pEffect->Process(), 0);
    ASSERT_NE(pEffect->GetFlyingEffect(), nullptr);
    const CMyPos from = CellWorld(20, 20);
    const CMyPos to = CellWorld(28, 12);
    // The bolt aims 10 pixels off the target's own point in y, so the distance has to include
    // them.
    const double d = std::hypot(to.x - from.x, to.y + 10 - from.y);
    ASSERT_NEAR(d, 512, 16);  // about half a second of flight
    // At 1000 px/s one pixel takes one millisecond, so the distance rounded up is the arrival
    // time: 512.4 pixels would arrive at 513 ms.
    const int nArriveMs = static_cast<int>(std::ceil(d));
    pTarget->SetCellPos(35, 12);  // the end point stays
    int nElapsed = 0;
    // Stops short of the arrival, so the bolt is checked as still flying, and the remainder then
    // lands on it exactly. For 513 the loop ends at 510 and the last advance is 3 ms.
    while (nElapsed + 10 < nArriveMs) {
        m_clock.Advance(10);
        nElapsed += 10;
        ASSERT_EQ(pEffect->Process(), 0) << nElapsed;
    }
    m_clock.Advance(nArriveMs - nElapsed);
    EXPECT_EQ(pEffect->Process(), 1);
    EXPECT_EQ(pTarget->GetLife(), 800u);
}

TEST_F(FlightTest, AMissileWhoseTargetLeavesEndsWithoutAHit) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "2"}, {kColSort, "1"}, {kColTrace, "ball"}}));
    AddRole(kCasterId, 20, 20);
    CPlayer* pTarget = AddRole(kPlayerId, 30, 20, 900);
    auto pEffect = Make(kCasterId, kPlayerId, 6000);
    pEffect->AddTarget(kPlayerId, 100, 0, 0, -1);
    // Kind 2 has its flying object after the first call, unlike the bolt above, which is launched
    // at 200 ms.
    EXPECT_EQ(pEffect->Process(), 0);
    I3DMapEffect* pFlying = pEffect->GetFlyingEffect();
    ASSERT_NE(pFlying, nullptr);
    m_clock.Advance(100);
    EXPECT_EQ(pEffect->Process(), 0);
    EXPECT_EQ(pTarget->GetLife(), 900u);
    // The target is taken out while the missile is in the air. An effect that loses its target
    // this way is over at its next call and gives up its flying object, so pFlying must not be
    // used after that.
    m_pMap->GetPlayerSet()->DelPlayer(kPlayerId, 1, 0);
    m_pMap->GetPlayerSet()->ProcessDelPlayer();
    m_clock.Advance(100);
    EXPECT_EQ(pEffect->Process(), 1);
    EXPECT_EQ(pEffect->GetFlyingEffect(), nullptr);
}

TEST_F(FlightTest, AMissileFollowsItsTargetAndHitsOnArrival) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "2"}, {kColSort, "1"}, {kColTrace, "ball"},
                                   {kColTargetEffect, "burn"}}));
    AddRole(kCasterId, 20, 20);
    CPlayer* pTarget = AddRole(kPlayerId, 24, 20, 900);
    auto pEffect = Make(kCasterId, kPlayerId, 6000);
    pEffect->AddTarget(kPlayerId, 100, 0, 0, -1);
    // Allows up to 500 frames of 20 ms. More than 2 calls shows that the missile needed time to
    // arrive; a result of -1 would fail here as well.
    const int nFrames = RunUntilOver(*pEffect, 20, 500);
    EXPECT_GT(nFrames, 2);
    EXPECT_EQ(pTarget->GetLife(), 800u);
    EXPECT_TRUE(pTarget->GetBodyEffect().Test("burn"));
}

// Kind 8 without flag value 2 shows the numbers at once and makes no missile.
TEST_F(FlightTest, FlaggedMissileWithoutTheFlagOnlyShowsNumbers) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "8"}, {kColSort, "1"}, {kColTrace, "ball"}}));
    AddRole(kCasterId, 20, 20);
    CPlayer* pTarget = AddRole(kPlayerId, 24, 20, 900);
    CInteractiveLayer* pLayer = m_pMap->GetInteractiveLayer();
    const int nBefore = pLayer->GetObjAmount();
    auto pEffect = Make(kCasterId, kPlayerId, 6000);
    pEffect->AddTarget(kPlayerId, 100, 0, 0, -1);
    EXPECT_EQ(pEffect->Process(), 1);
    EXPECT_EQ(pLayer->GetObjAmount(), nBefore);
    ASSERT_EQ(pTarget->m_objNumber[0].GetAmount(), 1);
    EXPECT_EQ(pTarget->m_objNumber[0].Get(0)->dwColor, 0xFFFF00u);
    EXPECT_EQ(pTarget->m_objNumber[0].Get(0)->nKind, 1);
    EXPECT_EQ(pTarget->GetLife(), 900u);

    // With the flag it flies and only damages on arrival.
    auto pFlying = Make(kCasterId, kPlayerId, 6000);
    pFlying->AddTarget(kPlayerId, 100, 0, 0, -1);
    // The flag has to be set before the first Process, as that call chooses the way: the unflagged
    // effect above was over after it.
    pFlying->SetFlags(2);
    EXPECT_EQ(pFlying->Process(), 0);
    EXPECT_NE(pFlying->GetFlyingEffect(), nullptr);
    EXPECT_NE(RunUntilOver(*pFlying, 20, 500), -1);
    EXPECT_EQ(pTarget->GetLife(), 800u);
    // This is still the one number from the unflagged effect; the flying one adds none of its own.
    EXPECT_EQ(pTarget->m_objNumber[0].GetAmount(), 1);
}

// Arrows with delays 0, 150 and 300 start flying in the first frames after
// 800, 950 and 1100 ms from their creation.
TEST_F(FlightTest, ArrowsLeaveAfterTheirDelayAndHit) {
    m_folder.Write("data/roledata/arrows.tsv", "Type\tModel\tFlyEffect\tHitEffect\n3\t901\tarrowfly\tarrowhit\n");
    platform::data::ReloadDataLibraries();
    AddRole(kCasterId, 20, 20);
    CPlayer* pTarget = AddRole(kMonsterId, 26, 20, 900);
    std::vector<std::unique_ptr<CMagicEffect>> arrows;
    for (DWORD delay : {0u, 150u, 300u}) {
        arrows.emplace_back(CMagicEffect::CreateArrow(kCasterId, kMonsterId, 3, delay));
        ASSERT_NE(arrows.back(), nullptr);
        arrows.back()->AddTarget(kMonsterId, 10, 0, 0, -1);
    }
    EXPECT_EQ(CMagicEffect::CreateArrow(kCasterId, 424242, 3, 0), nullptr);  // no such target
    std::vector<int> started(3, -1), over(3, -1);
    for (int t = 0; t <= 3000; t += 10) {
        for (size_t i = 0; i < arrows.size(); ++i) {
            // A finished arrow is not processed again. Both lists hold the time of the first frame
            // in which the thing happened, and -1 until then.
            if (over[i] >= 0) continue;
            if (arrows[i]->Process()) {
                over[i] = t;
                continue;
            }
            if (started[i] < 0 && arrows[i]->GetFlyingEffect()) started[i] = t;
        }
        m_clock.Advance(10);
    }
    // A frame at exactly 800 ms does not start the first arrow yet; with steps of 10 ms the next
    // frame is at 810, and likewise 960 and 1110 for the others.
    EXPECT_EQ(started, (std::vector<int>{810, 960, 1110}));
    for (int i = 0; i < 3; ++i) EXPECT_GT(over[i], started[i]) << i;
    EXPECT_EQ(pTarget->GetLife(), 870u);  // a monster id loses the power
    EXPECT_TRUE(pTarget->GetBodyEffect().Test("arrowhit"));
    ASSERT_EQ(pTarget->m_objNumber[0].GetAmount(), 3);
    EXPECT_EQ(pTarget->m_objNumber[0].Get(0)->nParam, 300);
    EXPECT_EQ(pTarget->m_objNumber[0].Get(0)->dwColor, 0x00FF00u);
}

TEST_F(FlightTest, ASoulEndsOnACreatureWithItsActionAndOnAPlayerWithAGlow) {
    struct Case {
        OBJID target;
        const char* effect;
    } cases[] = {{kCreatureId, "pet54"}, {kPlayerId, "GreenGlow"}};
    for (const Case& c : cases) {
        AddRole(kCasterId, 20, 20);
        CPlayer* pTarget = AddRole(c.target, 25, 20);
        // Magic type 0 together with the last argument 99 makes the soul, so no magic record is
        // written for this test.
        auto pEffect = Make(kCasterId, c.target, 0, 99);
        EXPECT_NE(RunUntilOver(*pEffect, 20, 1000), -1) << c.effect;
        EXPECT_TRUE(pTarget->GetBodyEffect().Test(c.effect)) << c.effect;
        if (c.target == kCreatureId) {
            EXPECT_EQ(Given(*pTarget).nData, 117);
        }
        // Both cases use the same caster id, so the fixture is taken down and set up by hand
        // between them. Ending with SetUp also leaves things in place for the TearDown that gtest
        // runs after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(FlightTest, ASoulWhoseTargetLeavesEndsWithoutAMark) {
    AddRole(kCasterId, 20, 20);
    CPlayer* pTarget = AddRole(kPlayerId, 25, 20);
    auto pEffect = Make(kCasterId, kPlayerId, 0, 99);
    // These are 120 frames of 20 ms with the last call at 2380 ms, and the effect must still be
    // running in each of them. Only then is the target removed.
    for (int i = 0; i < 120; ++i) {  // the rise and the wait
        ASSERT_EQ(pEffect->Process(), 0) << i;
        m_clock.Advance(20);
    }
    (void)pTarget;
    m_pMap->GetPlayerSet()->DelPlayer(kPlayerId, 1, 0);
    m_pMap->GetPlayerSet()->ProcessDelPlayer();
    EXPECT_NE(RunUntilOver(*pEffect, 20, 200), -1);
}

// A dash with its hit after 3500 ms ends at 3500 ms without the hit.
TEST_F(FlightTest, ALateDashEndsWithoutItsHit) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "6"}, {kColSort, "1"}, {kColTargetDelay, "4000"}}));
    AddRole(kCasterId, 20, 20);
    CPlayer* pTarget = AddRole(kPlayerId, 24, 20, 900);
    auto pEffect = Make(kCasterId, kPlayerId, 6000);
    pEffect->AddTarget(kPlayerId, 100, 0, 0, -1);
    // The calls come at 0, 100, 200 ms and so on, so the one at 3500 ms is the 36th.
    EXPECT_EQ(RunUntilOver(*pEffect, 100, 100), 36);
    EXPECT_EQ(pTarget->GetLife(), 900u);
}

// Three targets: three hops of 100 ms there and 400 ms hold, the closing
// steps, five trees stored twice; the figure moves as the steps run.
TEST_F(FlightTest, ADashMovesTheFigureThroughItsTargetsAndBack) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "6"}, {kColSort, "1"}, {kColTargetDelay, "100"}}));
    CPlayer* pCaster = AddRole(kCasterId, 20, 20);
    AddRole(kPlayerId, 24, 20, 900);
    AddRole(kPlayer2Id, 24, 24, 900);
    AddRole(kMonsterId, 20, 24, 900);
    CMultiInfoManager* pTrees = GetMultiInfoManager();
    const size_t nStored = pTrees->GetStoredAmount();
    auto pEffect = Make(kCasterId, kPlayerId, 6000);
    for (OBJID id : {kPlayerId, kPlayer2Id, kMonsterId}) pEffect->AddTarget(id, 50, 0, 0, -1);
    EXPECT_EQ(pEffect->Process(), 0);
    m_clock.Advance(100);
    EXPECT_EQ(pEffect->Process(), 0);  // the dash is built
    EXPECT_EQ(pTrees->GetStoredAmount(), nStored + 10);
    EXPECT_TRUE(pCaster->HasViewMotion());
    // The damage reaches all three targets as the dash is built, before the figure has moved: 900
    // - 50 = 850.
    for (OBJID id : {kPlayerId, kPlayer2Id, kMonsterId})
        EXPECT_EQ(m_pMap->GetPlayerSet()->GetPlayer(id, TRUE)->GetLife(), 850u);

    const CMyPos home{pCaster->GetViewInfo(56), pCaster->GetViewInfo(57)};
    auto offsetTo = [&](OBJID id) {
        CPlayer* p = m_pMap->GetPlayerSet()->GetPlayer(id, TRUE);
        return CMyPos{p->GetViewInfo(56) - home.x, p->GetViewInfo(57) - home.y};
    };
    m_clock.Advance(50);
    CMyPos half = pCaster->TakeViewMotionOffset();
    EXPECT_EQ(half.x, offsetTo(kPlayerId).x / 2);
    m_clock.Advance(50);
    CMyPos at = pCaster->TakeViewMotionOffset();
    EXPECT_EQ(at.x, offsetTo(kPlayerId).x);
    EXPECT_EQ(at.y, offsetTo(kPlayerId).y);
    EXPECT_EQ(pTrees->GetStoredAmount(), nStored + 8);  // the first hop's pair was taken
    // From here the clock skips a hold of 400 ms and a hop of 100 ms at a time, so the figure is
    // read on arrival: 600 ms into the motion at the second target, 1100 ms at the third.
    m_clock.Advance(500);  // hold, then the second hop
    at = pCaster->TakeViewMotionOffset();
    EXPECT_EQ(at.x, offsetTo(kPlayer2Id).x);
    m_clock.Advance(500);
    at = pCaster->TakeViewMotionOffset();
    EXPECT_EQ(at.y, offsetTo(kMonsterId).y);
    // At 1500 ms the figure is back at x 0; 400 ms later the motion is over and the stored trees
    // have been taken.
    m_clock.Advance(400);  // the last hold, back home, the hold and the close
    at = pCaster->TakeViewMotionOffset();
    EXPECT_EQ(at.x, 0);
    m_clock.Advance(400);
    at = pCaster->TakeViewMotionOffset();
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);
    EXPECT_FALSE(pCaster->HasViewMotion());
    EXPECT_EQ(pTrees->GetStoredAmount(), nStored);
    // The hops played the dash actions (434 or 435) facing the targets.
    const int nAction = Given(*pCaster).nData;
    EXPECT_TRUE(nAction == 434 || nAction == 435 || nAction == 436) << nAction;
}

TEST_F(FlightTest, ALeapWithoutFlagsMovesNoRoleAndPlaysNoCasterSound) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "11"}, {kColSort, "1"}, {kColSenderSound, "leap.wav"},
                                   {kColJumpTime, "200"}, {kColLandTime, "400"}, {kColTargetDelay, "300"}}));
    CPlayer* pCaster = AddRole(kCasterId, 20, 20);
    CPlayer* pTarget = AddRole(kPlayerId, 24, 20, 900);
    // CreateNew2 is given the landing cell 24, 21 and no target id. The target stands one cell
    // beside it and is named through AddTarget.
    std::unique_ptr<CMagicEffect> pEffect(CMagicEffect::CreateNew2(kCasterId, 24, 21, 6000, 0, 11));
    pEffect->AddTarget(kPlayerId, 100, 0, 0, -1);
    // With steps of 50 ms the 9th call is at 400 ms, the landing time. The hit at 300 ms has been
    // dealt by then, even though the caster stays where it is.
    EXPECT_EQ(RunUntilOver(*pEffect, 50, 100), 9);
    EXPECT_EQ(pCaster->GetPosX(), 20);
    EXPECT_FALSE(pCaster->TestFlag(19));
    EXPECT_TRUE(m_sounds.empty());
    EXPECT_EQ(pTarget->GetLife(), 800u);
}

TEST_F(FlightTest, ALeapWithFlags64HoldsFlag19FromJumpToLanding) {
    WriteMagic(MagicLine(6000, 0, {{kColKind, "11"}, {kColSort, "1"}, {kColSenderSound, "leap.wav"},
                                   {kColJumpTime, "200"}, {kColLandTime, "400"}, {kColTargetDelay, "300"}}));
    CPlayer* pCaster = AddRole(kCasterId, 20, 20);
    AddRole(kPlayerId, 24, 20, 900);
    std::unique_ptr<CMagicEffect> pEffect(CMagicEffect::CreateNew2(kCasterId, 24, 21, 6000, 0, 11));
    pEffect->AddTarget(kPlayerId, 100, 0, 0, -1);
    pEffect->SetFlags(64);
    std::vector<int> held;
    for (int t = 0; t <= 500; t += 50) {
        const int nOver = pEffect->Process();
        // The flag is read after Process and before the break, so the frame that ends the effect
        // is sampled as well.
        if (pCaster->TestFlag(19)) held.push_back(t);
        if (nOver) break;
        m_clock.Advance(50);
    }
    // The flag is set in the jump frame at 200 ms and gone in the landing frame at 400 ms, so 350
    // is the last sample with it.
    EXPECT_EQ(held, (std::vector<int>{200, 250, 300, 350}));
    EXPECT_EQ(pCaster->GetPosX(), 24);
    EXPECT_EQ(pCaster->GetPosY(), 21);
    EXPECT_EQ(m_sounds, std::vector<std::string>{"leap.wav"});
}

}  // namespace
