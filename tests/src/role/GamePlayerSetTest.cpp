/*
 * Exercises the set that holds a map's roles: who gets in, how roles are found by id, name, owner,
 * cell or pointer, and when they leave. The fixture puts an interactive layer into the map, and
 * its helper places each new role both on that layer and in the set. The tests then change a role,
 * the test clock or the mouse and run Process, UpdateAroundHero or a deletion to see the effect.
 * Hero, mission and pair state is reached through globals outside the map, so several tests put it
 * back themselves.
 */
#include "role/GamePlayerSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/SharedHelpers.h"
#include "creatures/Pet.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "platform/gfx/Screen.h"
#include "platform/scene3d/RoleView.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"
#include "views/MissionManager.h"

namespace {

class GamePlayerSetTest : public rolekit::RoleTest {
protected:
    GamePlayerSetTest() {
        m_pLayer = new CInteractiveLayer;
        m_map.AddLayer(m_pLayer, -1);
        // The sweep's minute is not tied to one set object, so it is restarted here; time left
        // over from an earlier test could otherwise set off a removal.
        CGamePlayerSet::ResetSweepClock();
    }
    ~GamePlayerSetTest() override {
        Set().DelAllPlayer(0);
        Set().ClearSynInfo();
    }
    CGamePlayerSet& Set() { return *m_map.GetPlayerSet(); }

    // A player of the set at a cell.
    CPlayer* Add(OBJID id, int x, int y, int nKind = 0) {
        CPlayer* p = new CPlayer;
        p->SetID(id);
        p->m_Info.nRoleKind = nKind;
        p->SetLayer(m_pLayer);
        p->SetCellPos(x, y);
        // Adding an id the set still holds fails the test here, so a loop that reuses ids has to
        // empty the set first.
        EXPECT_TRUE(Set().AddPlayer(p, x, y));
        return p;
    }
    // Draws the role's view at one screen spot, so that the mouse there is
    // over every role drawn this way.
    void DrawUnderMouse(CPlayer* p) {
        p->CreateRoleView(1, 1);
        const CMyPos world = WorldOf(5, 5);
        m_map.SetViewPos(world.x - 512, world.y - 384);
        platform::gfx::ResetForTest();
        // The spot ignores the role's cell. Roles on different cells thus overlap on screen, and
        // aiming at one aims at all of them.
        p->m_pIRoleView->SetPos(400, 300, 0, -45, 1.0f);
        p->m_pIRoleView->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
        p->m_pIRoleView->Draw(0, 0);
        p->m_Info.bShown = TRUE;
    }
    // Puts the mouse on a point where the role's hit test holds.
    bool AimAt(CPlayer* p) {
        // Tries every fourth pixel of 1024 by 768 and leaves the mouse on the first hit, which the
        // callers rely on.
        for (int y = 0; y < 768; y += 4)
            for (int x = 0; x < 1024; x += 4) {
                SetMousePos(x, y, FALSE);
                if (p->HitTest(0))
                    return true;
            }
        return false;
    }

    CInteractiveLayer* m_pLayer;
};

TEST_F(GamePlayerSetTest, AddRefusesDeadPointersAndHeldIds) {
    CPlayer* p = Add(1000001, 5, 5);
    CPlayer* pTwin = new CPlayer;
    pTwin->SetID(1000001);
    EXPECT_FALSE(Set().AddPlayer(pTwin, 0, 0));
    CPlayer* pGone = new CPlayer;
    pGone->Release();
    EXPECT_FALSE(Set().AddPlayer(pGone, 0, 0));
    EXPECT_FALSE(Set().AddPlayer(&g_objHero, 0, 0));
    EXPECT_EQ(Set().GetPlayerAmount(), 1);
    EXPECT_EQ(Set().GetPlayer(1000001, FALSE), p);
    // A refused role does not pass to the set, so the test releases it.
    pTwin->Release();
}

TEST_F(GamePlayerSetTest, LookupsByIdHeroAndIndex) {
    g_objHero.SetID(1009999);
    CPlayer* a = Add(1000001, 1, 1);
    CPlayer* b = Add(1000002, 2, 2);
    CPlayer* c = Add(1000003, 3, 3);
    // The hero is no member of the set; its id is answered only when the second argument is TRUE.
    EXPECT_EQ(Set().GetPlayer(1009999, TRUE), &g_objHero);
    EXPECT_EQ(Set().GetPlayer(1009999, FALSE), nullptr);
    EXPECT_EQ(Set().GetPlayer(0, TRUE), nullptr);
    EXPECT_EQ(Set().GetPlayerByIndex(-1), nullptr);
    EXPECT_EQ(Set().GetPlayerByIndex(3), nullptr);
    Set().DelPlayerByIndex(0);
    EXPECT_EQ(Set().GetPlayer(1000001, FALSE), nullptr);
    EXPECT_EQ(Set().GetPlayer(1000002, FALSE), b);
    EXPECT_EQ(Set().GetPlayer(1000003, FALSE), c);
    EXPECT_EQ(Set().GetPlayerAtCell(3, 3, 0), c);
    EXPECT_EQ(Set().GetPlayerAtCell(3, 3, 7), nullptr);
    // Removal by index left the role alive and on the layer, so it is taken off there before its
    // release.
    m_map.DelInteractiveObj(a);
    a->Release();
    g_objHero.SetID(0);
}

// Two things make a role an owner's creature: a matching idOwner and an id in the creature range.
// 1000002 has the owner but an ordinary id, and 2000000002 belongs to 1000009, so neither is
// listed for 1000001.
TEST_F(GamePlayerSetTest, CreaturesOfAnOwnerAreItsLiveCreatureIdsInJoinOrder) {
    constexpr OBJID kOwner = 1000001;
    Add(kOwner, 1, 1);
    CPlayer* pFirst = Add(2000000001, 2, 2);
    CPlayer* pOther = Add(2000000002, 2, 3);
    CPlayer* pSecond = Add(2000000003, 2, 4);
    CPlayer* pNotCreature = Add(1000002, 3, 3);
    CPlayer* pGone = Add(2000000004, 2, 5);
    for (CPlayer* p : {pFirst, pSecond, pNotCreature, pGone}) p->m_Info.idOwner = kOwner;
    pOther->m_Info.idOwner = 1000009;
    std::vector<CPlayer*> vecOwned;
    Set().GetCreaturesOf(kOwner, vecOwned);
    EXPECT_EQ(vecOwned, (std::vector<CPlayer*>{pFirst, pSecond, pGone}));

    // A creature freed while in the set and one removed from it are left out.
    m_map.DelInteractiveObj(pGone);
    pGone->Release();
    EXPECT_TRUE(Set().DelPlayer(2000000001, TRUE, TRUE));
    vecOwned.clear();
    Set().GetCreaturesOf(kOwner, vecOwned);
    EXPECT_EQ(vecOwned, (std::vector<CPlayer*>{pSecond}));
    vecOwned.clear();
    Set().GetCreaturesOf(1000009, vecOwned);
    EXPECT_EQ(vecOwned, (std::vector<CPlayer*>{pOther}));
}

// Text 100021 is the placeholder name. A role that bears it cannot be found by name, and neither
// can a role with an owner, such as Beta.
TEST_F(GamePlayerSetTest, NameLookupSkipsPlaceholderEmptyAndOwnedRoles) {
    WriteData("data/text/set.txt", "100021\tNONE\n");
    CPlayer* a = Add(1000001, 1, 1);
    a->SetName("Alpha");
    CPlayer* b = Add(1000002, 2, 2);
    b->SetName("Beta");
    b->m_Info.idOwner = 1000001;
    EXPECT_EQ(Set().GetPlayerByName("Alpha"), a);
    EXPECT_EQ(Set().GetPlayerByName("Beta"), nullptr);
    EXPECT_EQ(Set().GetPlayerByName(""), nullptr);
    EXPECT_EQ(Set().GetPlayerByName(nullptr), nullptr);
    a->SetName("NONE");
    EXPECT_EQ(Set().GetPlayerByName("NONE"), nullptr);
}

// Kind 14 facing direction 4 on (10, 10) blocks x 9 to 11 on row 10 and leaves rows 9 and 11 free.
// AddPlayer does the marking and DelPlayer undoes it.
TEST_F(GamePlayerSetTest, BoothBlocksItsFootprintAndLeavesAnEffect) {
    CPlayer* p = new CPlayer;
    p->SetID(1000050);
    p->m_Info.nRoleKind = 14;
    p->SetDir(4);
    p->SetLayer(m_pLayer);
    p->SetCellPos(10, 10);
    p->SetBoothText("wares", -1);
    ASSERT_TRUE(Set().AddPlayer(p, 10, 10));
    for (int x : {9, 10, 11})
        EXPECT_EQ(m_map.GetCellBlock(x, 10), 1) << x;
    EXPECT_EQ(m_map.GetCellBlock(10, 9), 0);
    EXPECT_EQ(m_map.GetCellBlock(10, 11), 0);
    const int nObjects = m_pLayer->GetObjAmount();
    // With FALSE as the second argument the role stays on the layer, so the effect makes the count
    // one larger; had the role left too, the count would be unchanged.
    EXPECT_TRUE(Set().DelPlayer(1000050, FALSE, FALSE));
    for (int x : {9, 10, 11})
        EXPECT_EQ(m_map.GetCellBlock(x, 10), 0) << x;
    EXPECT_EQ(m_pLayer->GetObjAmount(), nObjects + 1);  // the booth effect joined the layer
    m_map.DelInteractiveObj(p);
    p->Release();
}

// The FALSE result only says that the set held no such role. The hero's note for that id is
// dropped all the same.
TEST_F(GamePlayerSetTest, DelPlayerOfAnUnknownIdStillEndsPairingAndDropsNote) {
    CPairActionManager* pPetSide = GetPairActionManager();
    *pPetSide->GetPairBlock() = CPairActionManager::CPairBlock{1000001, 1000777, 3, 1, 2};
    g_objHero.AddNotedRole(1000777);
    EXPECT_FALSE(Set().DelPlayer(1000777, TRUE, FALSE));
    // The end is asked for; it needs both roles in the scene, so the pair stays.
    EXPECT_EQ(pPetSide->GetSide(), 1);
    pPetSide->Reset();
    EXPECT_FALSE(g_objHero.IsNotedRole(1000777));
}

// A presentation flag makes an ordinary deletion fail; TRUE as the third argument overrides it.
TEST_F(GamePlayerSetTest, PresentationFlagsHoldARoleUntilForced) {
    CPlayer* p = Add(1000001, 1, 1);
    p->AddPresentationFlags(8);
    EXPECT_FALSE(Set().DelPlayer(1000001, TRUE, FALSE));
    EXPECT_EQ(Set().GetPlayerAmount(), 1);
    EXPECT_TRUE(Set().DelPlayer(1000001, TRUE, TRUE));
    EXPECT_EQ(Set().GetPlayerAmount(), 0);
}

// Type 0 keeps kind 36 alone. Type 1 also keeps kind 500 and the hero's pet, type 2 adds the role
// with status 23, and type 3 keeps the plain player 1000009 instead of that one.
TEST_F(GamePlayerSetTest, BulkRemovalKeepsItsKinds) {
    struct Case {
        int nType;
        std::vector<OBJID> kept;
    };
    const Case cases[] = {
        {0, {1000036}},
        {1, {1000036, 1000500, 2000000001}},
        {2, {1000036, 1000500, 2000000001, 1000023}},
        {3, {1000036, 1000500, 2000000001, 1000009}},
    };
    for (const Case& c : cases) {
        Add(1000036, 1, 1, 36);
        Add(1000500, 2, 2, 500);
        CPlayer* pPet = Add(2000000001, 3, 3);
        g_objHero.AddPetRole(pPet, 0);
        Add(1000023, 4, 4)->AddStatus(StatusMask(23));
        Add(1000009, 5, 5);
        Set().DelAllPlayer(c.nType);
        EXPECT_EQ(Set().GetPlayerAmount(), static_cast<int>(c.kept.size())) << c.nType;
        for (OBJID id : c.kept)
            EXPECT_NE(Set().GetPlayer(id, FALSE), nullptr) << c.nType << " " << id;
        g_objHero.RemovePetRole(2000000001);
        // What was kept is forced out, because the next case adds the same five ids.
        for (OBJID id : c.kept)
            Set().DelPlayer(id, TRUE, TRUE);
    }
}

// Asking for an unknown name stores an empty entry, so the amount goes to 1 and asking again adds
// nothing.
TEST_F(GamePlayerSetTest, SyndicateNameIsAskedOnce) {
    WriteData("data/text/set.txt", "100021\tNOBODY\n");
    EXPECT_STREQ(Set().GetSynName(0), "NOBODY");
    EXPECT_STREQ(Set().GetSynName(5), "");
    EXPECT_EQ(Set().GetSynInfoAmount(), 1);
    EXPECT_STREQ(Set().GetSynName(5), "");
    EXPECT_EQ(Set().GetSynInfoAmount(), 1);
    EXPECT_EQ(Set().GetSynState(5), _SYNSTATE_NONE);
    EXPECT_EQ(Set().GetSynState(6), _SYNSTATE_NONE);
    // Id 5 already has its empty entry and id 0 is refused, so both adds fail; SetSynNames fills
    // an entry that exists.
    EXPECT_FALSE(Set().AddSynInfo(5, 1, "x", "y", 2));
    EXPECT_FALSE(Set().AddSynInfo(0, 1, "x", "y", 2));
    Set().SetSynNames(5, "Wolves", "Pack");
    EXPECT_STREQ(Set().GetSynName(5), "Wolves");
    EXPECT_STREQ(Set().GetSynSecondName(5), "Pack");
    EXPECT_STREQ(Set().GetSynSecondName(9), "");
    // The 19 letters are cut to the first 15.
    EXPECT_TRUE(Set().AddSynInfo(7, 1, "ABCDEFGHIJKLMNOPQRS", "", 4));
    EXPECT_STREQ(Set().GetSynName(7), "ABCDEFGHIJKLMNO");
    Set().ResetSynStates();
    EXPECT_EQ(Set().GetSynState(7), _SYNSTATE_NONE);
    Set().DelSyndicate(7);
    // Entry 5 is what remains, so asking for the state of 6 and the second name of 9 stored
    // nothing.
    EXPECT_EQ(Set().GetSynInfoAmount(), 1);
}

// The marks exist before the role, so AddPlayer itself has to attach the effects. Some marks go by
// id and one by name, which is why both are set before the add. The last effect is text 240067
// with the level 3 appended.
TEST_F(GamePlayerSetTest, MissionMarksJoinPlayersOnAdd) {
    WriteData("data/text/set.txt", "240067\tmission_no\n");
    CMissionManager* pMission = GetMissionManager();
    pMission->SetMarkRole(1000001, 0, 0, nullptr);
    pMission->SetState(4);
    pMission->AddRecordHolder("Holder");
    pMission->SetKillLevel(1000001, 25);  // level 3
    CPlayer* p = new CPlayer;
    p->SetID(1000001);
    p->SetName("Holder");
    ASSERT_TRUE(Set().AddPlayer(p, 0, 0));
    EXPECT_TRUE(p->m_objEffect.Test("interstellarsign"));
    EXPECT_TRUE(p->m_objEffect.Test("record_holder"));
    EXPECT_TRUE(p->m_objEffect.Test("mission_no3"));
    ReleaseMissionManager();
}

// On either axis a role 18 cells from the hero stays and one 19 cells away goes. The first Process
// starts the minute: 59000 ms later nothing happens, at 60001 ms the sweep runs.
TEST_F(GamePlayerSetTest, FarSweepRunsEveryMinuteWhileTheHeroStands) {
    Add(1000001, 20 + 19, 20);
    Add(1000002, 20 + 18, 20);
    Add(1000003, 20, 20 - 19);
    Set().Process(20, 20, FALSE);
    m_clock.Advance(59000);
    Set().Process(20, 20, FALSE);
    EXPECT_EQ(Set().GetPlayerAmount(), 3);
    m_clock.Advance(1001);
    Set().Process(20, 20, FALSE);
    EXPECT_EQ(Set().GetPlayerAmount(), 1);
    EXPECT_NE(Set().GetPlayer(1000002, FALSE), nullptr);
}

// Leaving a map starts the minute again: a new session or map whose hero
// first stands on the cell the last one ended on keeps the roles around it.
TEST_F(GamePlayerSetTest, LeavingTheMapStartsTheSweepMinuteAgain) {
    // Builds up 59 seconds on one cell. Without a restart, the 2000 ms in the loop would make 61
    // seconds and the role 19 cells away would be gone too early.
    Set().Process(20, 20, FALSE);
    m_clock.Advance(59000);
    Set().Process(20, 20, FALSE);
    for (int nType : {1, 0}) {
        Set().DelAllPlayer(nType);
        Add(1000001, 20 + 19, 20);
        Add(1000002, 20 + 18, 20);
        m_clock.Advance(2000);
        Set().Process(20, 20, FALSE);
        EXPECT_EQ(Set().GetPlayerAmount(), 2) << nType;
        m_clock.Advance(60001);
        Set().Process(20, 20, FALSE);
        EXPECT_EQ(Set().GetPlayerAmount(), 1) << nType;
        m_clock.Advance(59000);
    }
}

// The sweep of the hero's view finds a role however it left the view: the
// set's bounds of its roles' cells follow every way a cell changes.
TEST_F(GamePlayerSetTest, TheViewSweepFindsARoleHoweverItLeftTheView) {
    const struct {
        const char* how;
        void (*move)(CPlayer* p, CPlayer* pThere);
    } cases[] = {
        {"cell", [](CPlayer* p, CPlayer*) { p->SetCellPos(30, 5); }},
        {"cell only", [](CPlayer* p, CPlayer*) { p->SetCellPosEx(30, 5); }},
        {"world point",
         [](CPlayer* p, CPlayer*) {
             CMyPos world{0, 0};
             GetGameMap()->Cell2World(30, 5, &world.x, &world.y);
             p->SetWorldPos(world.x, world.y);
         }},
        {"copied", [](CPlayer* p, CPlayer* pThere) { p->CopyPos(pThere); }},
        {"announced", [](CPlayer* p, CPlayer*) { p->SetAnnouncedCell(30, 5); }},
    };
    CPlayer* pThere = new CPlayer;  // outside the set
    pThere->SetLayer(m_pLayer);
    pThere->SetCellPos(30, 5);
    for (const auto& c : cases) {
        CPlayer* pMover = Add(1000001, 6, 6);
        Add(1000002, 7, 7);
        // Nobody may leave here. The sweep runs once on the old cells, so that bounds kept from it
        // would be stale after the move.
        Set().UpdateAroundHero(5, 5);
        ASSERT_EQ(Set().GetPlayerAmount(), 2) << c.how;
        c.move(pMover, pThere);
        Set().UpdateAroundHero(5, 5);
        EXPECT_EQ(Set().GetPlayer(1000001, FALSE), nullptr) << c.how;
        EXPECT_NE(Set().GetPlayer(1000002, FALSE), nullptr) << c.how;
        // The role that stayed has to go, since each round adds both ids again.
        Set().DelAllPlayer(0);
    }
    pThere->Release();
}

// The bounds never outlive what they describe: a role freed behind the set's
// back, a role two sets hold, a set that goes before its role.
TEST_F(GamePlayerSetTest, TheViewBoundsFollowRolesAndSetsThatGo) {
    CPlayer* pFreed = Add(1000001, 6, 6);
    CPlayer* pShared = Add(1000002, 7, 7);
    pFreed->SetCellPos(30, 30);
    pFreed->Release();  // the set still holds the dead entry
    Set().UpdateAroundHero(5, 5);
    EXPECT_EQ(Set().GetPlayerAmount(), 2);
    // A second map's set holds the shared role too: its sweep walks them all.
    auto pOther = std::make_unique<CGameMap>();
    ASSERT_TRUE(pOther->GetPlayerSet()->AddPlayer(pShared, 7, 7));
    pShared->SetCellPos(7, 30);
    pOther->GetPlayerSet()->UpdateAroundHero(5, 5);
    EXPECT_EQ(pOther->GetPlayerSet()->GetPlayerAmount(), 0);  // and deleted
    Set().UpdateAroundHero(5, 5);
    EXPECT_EQ(Set().GetPlayerAmount(), 2);  // two dead entries, skipped
    // Process clears dead entries out of the set, while the view sweep above only steps over them.
    Set().Process(0, 0, FALSE);
    EXPECT_EQ(Set().GetPlayerAmount(), 0);
    // A kept kind outlives its set.
    CPlayer* pKept = new CPlayer;
    pKept->SetID(1000003);
    pKept->m_Info.nRoleKind = 35;
    pKept->SetLayer(m_pLayer);
    ASSERT_TRUE(pOther->GetPlayerSet()->AddPlayer(pKept, 0, 0));
    pOther.reset();
    // Both moves come after the set is gone, so the role must no longer report its cell to it.
    pKept->SetCellPos(8, 8);
    pKept->SetAnnouncedCell(9, 9);
    pKept->Release();
}

// For 70 seconds, longer than the sweep's minute, the hero steps between x 1 and x 2 with a role
// 37 or 38 cells away. Each step changes the cell and so starts the wait again, and the role
// stays.
TEST_F(GamePlayerSetTest, MovingHeroHoldsTheSweep) {
    Add(1000001, 39, 1);
    for (int i = 0; i < 70; ++i) {
        m_clock.Advance(1000);
        Set().Process(1 + i % 2, 1, FALSE);
    }
    EXPECT_EQ(Set().GetPlayerAmount(), 1);
}

TEST_F(GamePlayerSetTest, NonPlayerFootprintIsMarkedAndCleared) {
    WriteData("data/roledata/17.tsv", "Type\tName\tExtent0\tExtent1\tExtent2\tExtent3\n900\tGate\t1\t1\t2\t0\n");
    CPlayer* p = new CPlayer;
    p->SetID(700);
    p->m_Info.idType = 900;
    p->SetDir(0);  // facing +y
    p->SetLayer(m_pLayer);
    p->SetCellPos(10, 10);
    // The footprint follows the role's own cell (10, 10), not the 0, 0 passed here.
    ASSERT_TRUE(Set().AddPlayer(p, 0, 0));
    // Extents 1, 1, 2, 0 run front, back, left, right and give the block x 10 to 12, y 9 to 11.
    // Right is 0, so (9, 10) stays open.
    Set().MarkRoleCells(p, 1);
    // Front (0, 1), back (0, -1), left: direction 6 (1, 0) twice.
    for (int y = 9; y <= 11; ++y)
        for (int x = 10; x <= 12; ++x)
            EXPECT_EQ(m_map.GetCellBlock(x, y), 1) << x << "," << y;
    EXPECT_EQ(m_map.GetCellBlock(9, 10), 0);
    EXPECT_TRUE(Set().DelPlayer(700, TRUE, FALSE));
    EXPECT_EQ(m_map.GetCellBlock(11, 10), 0);
}

// Queued ids are not merged: three adds less one removal leave two entries. Processing them copes
// with the unknown 1000009 and also removes 1000002, which was never queued but carries flag 12.
TEST_F(GamePlayerSetTest, DeferredDeletionsRunAfterThePump) {
    Add(1000001, 1, 1);
    Add(1000002, 2, 2)->AddFlag(12);
    Set().AddDelPlayer(1000001);
    Set().AddDelPlayer(1000009);
    Set().AddDelPlayer(1000001);
    Set().RemoveDelPlayer(1000001);
    EXPECT_EQ(Set().GetDelPlayerAmount(), 2);
    Set().ProcessDelPlayer();
    EXPECT_EQ(Set().GetPlayerAmount(), 0);
    EXPECT_EQ(Set().GetDelPlayerAmount(), 0);
}

// Under the mouse the larger x + y wins: a has 10, b and c have 12, and b was added before c.
// After a change to a role, Process runs again before the focus is read.
TEST_F(GamePlayerSetTest, FocusGoesToTheRoleNearerTheViewer) {
    CPlayer* a = Add(1000001, 5, 5);
    CPlayer* b = Add(1000002, 6, 6);
    CPlayer* c = Add(1000003, 4, 8);
    for (CPlayer* p : {a, b, c})
        DrawUnderMouse(p);
    ASSERT_TRUE(AimAt(a));
    Set().Process(0, 0, FALSE);
    EXPECT_EQ(Set().GetFocusPlayer(0), b);
    // Status 65 hides b from the query with 0, while the query with 32 still returns it.
    b->AddStatus(StatusMask(65));
    Set().Process(0, 0, FALSE);
    EXPECT_EQ(Set().GetFocusPlayer(0), c);  // 12 beats 10, equal sums go to the lower index
    EXPECT_EQ(Set().GetFocusPlayer(32), b);
    a->m_Info.nRoleKind = 140;  // always takes the focus
    Set().Process(0, 0, FALSE);
    EXPECT_EQ(Set().GetFocusPlayer(0), a);
}

// A press that comes with the pointer's move finds the role under the press,
// not the one under the pointer when the frame ran; a pointer that has not
// moved keeps the frame's focus.
TEST_F(GamePlayerSetTest, APressWithThePointersMoveFocusesTheRoleUnderIt) {
    CPlayer* a = Add(1000001, 5, 5);
    DrawUnderMouse(a);
    ASSERT_TRUE(AimAt(a));
    int nX = 0, nY = 0;
    GetMousePos(&nX, &nY);
    SetMousePos(1023, 0, FALSE);
    Set().Process(0, 0, FALSE);
    EXPECT_EQ(Set().GetFocusPlayer(0), nullptr);
    // The pointer is still where Process saw it, so the focus stays as it was.
    Set().RefreshFocusForMouse();
    EXPECT_EQ(Set().GetFocusPlayer(0), nullptr);
    SetMousePos(nX, nY, FALSE);
    Set().RefreshFocusForMouse();
    EXPECT_EQ(Set().GetFocusPlayer(0), a);
    Set().Process(0, 0, FALSE);
    EXPECT_EQ(Set().GetFocusPlayer(0), a);
    SetMousePos(1023, 0, FALSE);
    Set().RefreshFocusForMouse();
    EXPECT_EQ(Set().GetFocusPlayer(0), nullptr);
}

// The deletion is given no extents, so those of BlockCells must have been kept for the cell in
// front, (9, 10), to come free again.
TEST_F(GamePlayerSetTest, BlockCellsRemembersItsExtents) {
    CPlayer* p = Add(1000001, 10, 10, 141);
    p->SetDir(2);  // facing -x
    p->BlockCells(1, 1, 0, 0, 0);
    EXPECT_EQ(m_map.GetCellBlock(9, 10), 1);
    EXPECT_EQ(m_map.GetCellBlock(10, 10), 1);
    EXPECT_TRUE(Set().DelPlayer(1000001, TRUE, FALSE));
    EXPECT_EQ(m_map.GetCellBlock(9, 10), 0);
}

// Levels 30 and 12 give a maximum of 30. Status 70 alone turns selection off for a role that could
// be selected before.
TEST_F(GamePlayerSetTest, SelectionBlockAndMaxMonsterLevel) {
    CPlayer* m = Add(400100, 1, 1);
    m->SetLevel(30);
    Add(400200, 2, 2)->SetLevel(12);
    EXPECT_EQ(Set().GetMaxMonsterLevel(), 30);
    EXPECT_FALSE(m->IsSelectionBlocked());
    m->AddStatus(StatusMask(70));
    EXPECT_TRUE(m->IsSelectionBlocked());
}

}  // namespace
