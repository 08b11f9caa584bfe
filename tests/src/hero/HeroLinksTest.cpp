// The hero's ties to its neighbours: the per-login managers its reset clears,
// the paired-action hold, the pets' follow cells and link effects, the roles
// that share its own look and the auto-run report.
#include <gtest/gtest.h>

#include "creatures/Pet.h"
#include "creatures/PairActionManager.h"
#include "effects/MagicEffect.h"
#include "hero/KeyedDataMgr.h"
#include "platform/data/DataLibraries.h"
#include "social/DefenceShareManager.h"
#include "tests/src/hero/HeroTestKit.h"
#include "views/BattlePowerManager.h"
#include "views/PkGame.h"
#include "views/QuizManager.h"
#include "views/Radar.h"
#include "views/RichLinkParser.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

// Fixture whose tests write straight into g_objHero and the map's player set. The hero is a
// global, so pets, linked roles and a profession left by one test would still be there for the
// next; TearDown takes them off before the base fixture's own TearDown runs.
class HeroLinksTest : public HeroTest {
protected:
    void TearDown() override {
        CGamePlayerSet* pSet = m_map.GetPlayerSet();
        // Takes index 0 again on each pass because the set shrinks with every deletion; a rising
        // index could step over roles.
        while (pSet->GetPlayerAmount() > 0) {
            CPlayer* pRole = pSet->GetPlayerByIndex(0);
            pSet->DelPlayer(pRole->GetRoleId(), TRUE, TRUE);
        }
        g_objHero.m_vecActivePet.clear();
        g_objHero.ClearLinkedRoles();
        g_objHero.SetProfession(0);
        HeroTest::TearDown();
    }
    template <typename T>
    T* Place(OBJID id, int x, int y) {
        return PlaceRole<T>(id, x, y);
    }
};

// Each manager value checked after Reset is first set away from its expected result, so a Reset
// that passed over a manager would fail here. IsHeld follows from the pair block's side and state
// while IsHeroHeld has its own setter, hence both are prepared and both are checked.
TEST_F(HeroLinksTest, ResetClearsThePerLoginManagers) {
    GetPkGame()->SetState(2);
    GetQuizManager()->SetScore(5, 0);
    GetRadar()->SetTargetNpc(40);
    GetBattlePowerManager()->SetEventDuration(60000);
    GetRichLinkParser(0)->SetPending("link");
    GetRichLinkParser(1)->SetPending("link");
    KEYED_ROLE_INFO role{};
    role.idRole = 77;
    GetKeyedDataMgr()->AddRole(role);
    CPairActionManager::CPairBlock* pBlock = GetPairActionManager()->GetPairBlock();
    pBlock->nSide = 1;
    pBlock->nState = 3;
    GetPairActionManager()->SetHeroHeld(1);
    // Both effects are taken off beforehand, so finding them after Reset shows that stopping the
    // share put them on the hero.
    g_objHero.GetBodyEffect().Del("defencedown");
    g_objHero.GetBodyEffect().Del("mdefencedown");
    GetDefenceShareManager()->Enable();

    g_objHero.Reset();

    EXPECT_EQ(GetPkGame()->GetState(), 0);
    EXPECT_EQ(GetQuizManager()->GetScore(), 0);
    EXPECT_EQ(GetRadar()->GetTargetNpc(), 0u);
    EXPECT_EQ(GetBattlePowerManager()->GetEventDuration(), 0u);
    EXPECT_TRUE(GetRichLinkParser(0)->GetPending().empty());
    EXPECT_TRUE(GetRichLinkParser(1)->GetPending().empty());
    EXPECT_EQ(GetKeyedDataMgr()->GetRoleAmount(), 0);
    EXPECT_FALSE(GetPairActionManager()->IsHeld());
    EXPECT_FALSE(GetPairActionManager()->IsHeroHeld());
    // The defence share stopped with its two drop effects on the hero.
    EXPECT_FALSE(GetDefenceShareManager()->IsEnabled());
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("defencedown"));
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("mdefencedown"));
    // The share is already off at the second Reset, so the effect removed here must stay away: it
    // comes with the change from on to off, not with each Reset.
    g_objHero.GetBodyEffect().Del("defencedown");
    g_objHero.Reset();
    EXPECT_FALSE(g_objHero.GetBodyEffect().Test("defencedown"));  // inactive: nothing more
}

// Held needs both a side of 1 or 2 and a state of 2 or 3: 1/1 fails on the state, 3/3 and 0/2 fail
// on the side. GetState hands back the stored state whatever the side is.
TEST(PairActionManager, HoldsTheHeroOnlyOnASideInAcceptedOrRunningState) {
    CPairActionManager* pMgr = GetPairActionManager();
    struct Case {
        int nSide, nState;
        bool bHeld;
    } cases[] = {{0, 2, false}, {1, 1, false}, {1, 2, true}, {2, 3, true}, {2, 0, false}, {3, 3, false}};
    for (const Case& c : cases) {
        pMgr->Reset();
        pMgr->GetPairBlock()->nSide = c.nSide;
        pMgr->GetPairBlock()->nState = c.nState;
        EXPECT_EQ(pMgr->IsHeld() != 0, c.bHeld) << c.nSide << "/" << c.nState;
        EXPECT_EQ(pMgr->GetState(), c.nState);
    }
    pMgr->SetValue(5);
    pMgr->Reset();
    EXPECT_EQ(pMgr->GetValue(), 0);
    pMgr->SetAnimPlayed(TRUE);
    pMgr->Reset();
    EXPECT_TRUE(pMgr->IsAnimPlayed());  // never cleared by the manager
}

// Expected cells are the hero's cell (30, 30) plus a multiple of a direction step. Two steps along
// (0, -1) give (30, 28) and two along (-1, -1) give (28, 28). With three riding pets the outer two
// stand three steps away instead, at (27, 27) and (33, 27).
TEST_F(HeroLinksTest, PetsFollowTheCellsOfTheHerosProfessionAndRidingCount) {
    CHero& hero = g_objHero;
    CPet* pPets[3] = {Place<CPet>(2000000011u, 20, 20), Place<CPet>(2000000012u, 21, 20),
                      Place<CPet>(2000000013u, 22, 20)};
    for (CPet* pPet : pPets) hero.m_vecActivePet.push_back(pPet->GetID());
    hero.SetDir(0);  // steps: d + 4 is (0, -1), d + 3 is (-1, -1), d + 5 is (1, -1)

    struct Case {
        DWORD dwProfession;
        int nRidingPets;  // the hero and this many pets carry bit 87
        CMyPos pos[3];
    } cases[] = {
        {10, 0, {{30, 28}, {28, 28}, {32, 28}}},
        {20, 0, {{28, 32}, {32, 32}, {30, 30}}},  // d + 1 is (-1, 1), d + 7 is (1, 1); the third keeps the hero's cell
        {5, 0, {{30, 30}, {30, 30}, {30, 30}}},
        {5, 1, {{30, 28}, {30, 30}, {30, 30}}},
        {5, 2, {{28, 28}, {32, 28}, {30, 30}}},
        {5, 3, {{30, 28}, {27, 27}, {33, 27}}},
    };
    // The three pets are shared by all cases, so each pass sets or clears bit 87 on every one of
    // them; otherwise riders of an earlier row would count in a later one.
    for (const Case& c : cases) {
        hero.SetProfession(static_cast<int>(c.dwProfession));
        SetStatusBit(87, c.nRidingPets > 0);
        for (int i = 0; i < 3; ++i) {
            if (i < c.nRidingPets)
                pPets[i]->AddStatus(StatusMask(87));
            else
                pPets[i]->ClearStatus(StatusMask(87));
        }
        // This call is what hands out the follow cells, so the profession and the riding bits have
        // to be in place before it.
        hero.SetCellPos(30, 30, FALSE);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pPets[i]->GetAnchor().x, c.pos[i].x) << c.dwProfession << "/" << c.nRidingPets << " pet " << i;
            EXPECT_EQ(pPets[i]->GetAnchor().y, c.pos[i].y) << c.dwProfession << "/" << c.nRidingPets << " pet " << i;
        }
    }
    SetStatusBit(87, false);
}

// Three ids are listed but one effect appears: the walking pet lacks bit 87 and the last id has no
// role in view. The interval is 10000 ms, so a call after 9999 ms adds nothing and one a
// millisecond later adds the second effect.
TEST_F(HeroLinksTest, RidingPetsGetALinkEffectEveryTenSeconds) {
    CHero& hero = g_objHero;
    CPet* pRiding = Place<CPet>(2000000021u, 12, 12);
    CPet* pWalking = Place<CPet>(2000000022u, 13, 12);
    pRiding->AddStatus(StatusMask(87));
    hero.m_vecActivePet = {pRiding->GetID(), pWalking->GetID(), 2000000099u};  // the last is not in view
    // Counts are taken relative to this value, and the new effect is expected at exactly this
    // index, the end of the old list.
    const int nBefore = m_map.GetDeferredCount();
    hero.ShowCompanionLinks();
    ASSERT_EQ(m_map.GetDeferredCount(), nBefore + 1);
    CMagicEffect* pEffect = m_map.GetDeferred(nBefore);
    EXPECT_EQ(pEffect->GetSenderId(), kHeroId);
    EXPECT_EQ(pEffect->GetTargetId(), pRiding->GetID());
    EXPECT_EQ(pEffect->GetMagicType(), 99999u);
    m_clock.Advance(9999);
    hero.ShowCompanionLinks();
    EXPECT_EQ(m_map.GetDeferredCount(), nBefore + 1);
    m_clock.Advance(1);
    hero.ShowCompanionLinks();
    EXPECT_EQ(m_map.GetDeferredCount(), nBefore + 2);
}

// A look set for source 0 goes to the hero and on to each linked role found in view, while a face
// set for source 2 stays away from them. Ids without a role in view are skipped, not dropped.
TEST_F(HeroLinksTest, OwnLookReachesTheLinkedRolesInView) {
    CHero& hero = g_objHero;
    CPlayer* pLinked = Place<CPlayer>(300001u, 14, 14);
    hero.AddLinkedRole(pLinked->GetID());
    hero.AddLinkedRole(300002u);  // not in view: skipped
    hero.SetLookFor(0, 1234);
    EXPECT_EQ(hero.GetLookFor(0), 1234u);
    EXPECT_EQ(pLinked->m_Info.usLook, 1234);
    hero.SetFaceFor(2, 77);  // the stored source never reaches the linked roles
    EXPECT_NE(pLinked->m_Info.usFace, 77);
    // The absent role still holds its place in the list; an index past the end or below zero
    // yields id 0.
    EXPECT_EQ(hero.GetLinkedRoleIdAt(1), 300002u);
    EXPECT_EQ(hero.GetLinkedRoleIdAt(2), 0u);
    EXPECT_EQ(hero.GetLinkedRoleIdAt(-1), 0u);
}

// Adds the table that prices a run. The file has to be written before ReloadDataLibraries, which
// reads it; the 25 in its value is the energy cost of one step used in the sums below.
class HeroAutoRunTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/roledata/73.tsv", "Group\tKind\tValue\n0\t1\t0;0;25\n");
        platform::data::ReloadDataLibraries();
    }
    // A type-34 run to (14, 10): four steps east.
    void StartRun() {
        CHero& hero = g_objHero;
        CommandInfo cmd{};
        cmd.iType = 34;
        cmd.iStatus = _CMDSTATUS_NEW;
        cmd.posTarget = CMyPos{14, 10};
        // The command is put directly into the hero's slot as a new one and processed at once, so
        // a test can look at the sent messages as soon as StartRun returns.
        hero.m_Info.cmdProc = cmd;
        hero.ProcessCommand();
    }
};

TEST_F(HeroAutoRunTest, AcceptedRunSendsThePathInOneMessage) {
    CHero& hero = g_objHero;
    hero.m_nEnergy = 1;  // 4 steps x 25 = 100 = 1 x 100: enough
    SentPackets();
    StartRun();
    const std::vector<std::string> sent = SentOfType(3007);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // After the 4 header bytes come the hero's id, the start cell (10, 10), the step count and a
    // zero byte, ending at offset 14. The directions take one byte per step from offset 20, so
    // four steps fill 20 to 23. Bytes 15 to 19 and the last three are not checked.
    ASSERT_EQ(sent[0].size(), 4u + 23u);
    r.Seek(4);
    EXPECT_EQ(r.U32(), kHeroId);
    EXPECT_EQ(r.U16(), 10);
    EXPECT_EQ(r.U16(), 10);
    EXPECT_EQ(r.U16(), 4);
    EXPECT_EQ(r.U8(), 0);
    r.Seek(20);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.U8(), 6) << i;  // direction 6 is (1, 0)
    EXPECT_TRUE(SentOfType(3005).empty());  // a run reports no single steps
}

// The same four steps cost 100 while an energy of 0 covers 0 x 100 = 0, so the run is refused
// before its path is reported.
TEST_F(HeroAutoRunTest, RunBeyondTheEnergyStopsWithoutAReport) {
    CHero& hero = g_objHero;
    hero.m_nEnergy = 0;
    SentPackets();
    StartRun();
    EXPECT_TRUE(SentOfType(3007).empty());
}

}  // namespace
