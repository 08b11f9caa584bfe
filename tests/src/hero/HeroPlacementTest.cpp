// The hero's placement preview: model and castle previews, turning, the
// castle's limits, the refusal tip and the placement requests.
#include <gtest/gtest.h>

#include <string>

#include "base/SharedHelpers.h"
#include "map/GameMap.h"
#include "map/MapPlacement.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "role/GamePlayerSet.h"
#include "social/SocialManagers.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/src/social/CastleSent.h"
#include "tests/support/VirtualClock.h"

namespace {

using herokit::HeroTest;

// Type code 400011 (building type 40001, direction 1) is of building kind 4:
// a role preview of table 21's look record 1. Type code 100022 (building type
// 10002) is of kind 1: the castle item record 100022 of table 18.
class HeroPlacementTest : public HeroTest {
protected:
    // The tables and texts go into the test folder first, because ReloadDataLibraries is what
    // makes them readable to the code under test. The grid and the castle are then emptied before
    // the two records are placed. Key 71 (id 9071) is a moved landscape record at cell 20, 20, and
    // key 72 (id 9072) a planned one at 30, 30. The tests below reach them by these keys.
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/clientdata/21.tsv", "Type\tLook\tName\tHalfX\tHalfY\tForbidden\n1\t1001\tGuard\t1\t1\t99\n");
        m_folder.Write("data/clientdata/18.tsv",
                       "Type\tName\tPicWidth\tPicHeight\tHalfX\tHalfY\tAreaX\tAreaY\tTitle\tForbidden\n"
                       "100022\tLamp\t32\t48\t0\t0\t0\t0\tLamp\t99\n");
        m_folder.Write("data/roledata/17.tsv", "Type\tName\tAlpha\tHeightPercent\tExtent0\tExtent1\tExtent2\tExtent3\t"
                                               "Look\tEffect\tSize\tValue0\tValue1\tValue2\n"
                                               "1001\tStatue\t0\t100\t1\t1\t1\t1\t1001\tglow\t100\t0\t0\t0\n");
        m_folder.Write("data/clientdata/17.tsv", "Type\tKind\tName\tPosX\tPosY\n100022\t6\tHall\t33\t34\n");
        m_folder.Write("data/text/place.txt", "145570\tblocked by %d\n145571\ttoo many\n145572\tcannot place here\n");
        platform::data::ReloadDataLibraries();
        GetGameMap()->ResetGrid(64, 64);
        CCastleManager* pCastle = GetCastleManager();
        pCastle->Reset();
        const CMyPos posLandscape{20, 20}, posBuilding{30, 30};
        pCastle->PlaceLandscapeAtCell(400011, 71, CastlePlacement::KIND_MOVED, 9071, &posLandscape);
        pCastle->PlaceLandscapeAtCell(100022, 72, CastlePlacement::KIND_PLANNED, 9072, &posBuilding);
    }
    // The hero, the map and the castle manager are globals, so a preview or record left behind
    // would reach the next test. They are emptied before the base fixture takes down what it set
    // up.
    void TearDown() override {
        g_objHero.EndPlacement();
        GetGameMap()->ClearPlacement();
        GetCastleManager()->Reset();
        HeroTest::TearDown();
    }
    // Counts the players of the map's set that carry the preview id, passing over null entries. A
    // count shows what HasPreviewRole cannot: whether an earlier preview stayed behind next to the
    // new one.
    static int PreviewRoles() {
        CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
        int n = 0;
        for (int i = 0; i < pSet->GetPlayerAmount(); ++i)
            if (CPlayer* p = pSet->GetPlayerByIndex(i); p && p->GetID() == ID_PLACE_PREVIEW) ++n;
        return n;
    }
    // Hides the clock of the same name in HeroTest, so Advance in these tests moves this one. It
    // starts at 50000, which keeps a running tip's time apart from the 0 that PlacementDone
    // leaves.
    testkit::VirtualClock m_clock{50000};
};

// The last decimal digit of the model's type code is the starting direction: 10013 gives 3 and
// 10015 gives 5. The second start comes without an EndPlacement in between, so it has to remove
// the first preview role itself.
TEST_F(HeroPlacementTest, ASecondStartRemovesTheFirstPreview) {
    g_objHero.StartModelPlacement(10013, FALSE);
    ASSERT_TRUE(g_objHero.HasPreviewRole());
    EXPECT_EQ(g_objHero.GetPlacementDir(), 3);
    EXPECT_EQ(CountCommands(1069), 1u);
    g_objHero.StartModelPlacement(10015, FALSE);
    EXPECT_EQ(PreviewRoles(), 1);
    EXPECT_EQ(g_objHero.GetPlacementDir(), 5);
    g_objHero.EndPlacement();
    EXPECT_FALSE(g_objHero.HasPreviewRole());
    EXPECT_TRUE(g_objHero.m_bPlaceIdle);
}

// Negative values are not wrapped: -1, -5 and -8 all end at 7, where a modulo would turn -8 into
// 0. Values above 7 are taken modulo 8, so 10 becomes 2.
TEST_F(HeroPlacementTest, APreviewRoleTurnedToANegativeDirectionFacesSeven) {
    g_objHero.StartModelPlacement(10010, FALSE);
    for (int nDir : {-1, -5, -8}) {
        g_objHero.SetPlacementDir(nDir);
        EXPECT_EQ(g_objHero.GetPlacementDir(), 7) << nDir;
    }
    g_objHero.SetPlacementDir(10);
    EXPECT_EQ(g_objHero.GetPlacementDir(), 2);
}

// For kind 4 CanPlace holds although the cell is in conflict and the type has a restriction, and
// no refusal reaches the chat. Kind 1 under the same conditions is refused in the next test.
TEST_F(HeroPlacementTest, ALandscapeRecordOfBuildingKindFourPassesTheRestrictionCheck) {
    GetCastleManager()->SetPlaceRestriction(400011, 3);
    g_objHero.StartCastlePlacement(GetCastleManager()->GetPlacement(71));
    ASSERT_TRUE(g_objHero.HasPreviewRole());
    EXPECT_EQ(g_objHero.m_nPlaceKind, 4);
    // The hero stands on the preview's cell: a conflict.
    g_objHero.CRole::SetCellPos(20, 20);
    // Moving the hero does not by itself bring the conflict state up to date for this check, so it
    // is worked out again before it is read. The assertion after it proves that there is a
    // conflict, without which CanPlace would show nothing about the kind.
    GetGameMap()->GetPlacement().UpdateConflicts();
    ASSERT_FALSE(GetGameMap()->IsPlacementFree());
    EXPECT_TRUE(g_objHero.CanPlace());
    EXPECT_EQ(CountChat("blocked by 3"), 0u);
}

// The restriction value 4 fills the %d of text 145570, giving "blocked by 4" in the chat. The same
// refusal starts the timed tip that ShowPlaceTip draws.
TEST_F(HeroPlacementTest, AConflictWithARestrictionRefusesAndShowsTheTipForThreeSeconds) {
    GetCastleManager()->SetPlaceRestriction(100022, 4);
    g_objHero.StartCastlePlacement(GetCastleManager()->GetPlacement(72));
    ASSERT_NE(GetGameMap()->GetPlacement().GetPreview(), nullptr);
    EXPECT_TRUE(g_objHero.m_bPlaceByMap);
    g_objHero.CRole::SetCellPos(30, 30);
    GetGameMap()->GetPlacement().UpdateConflicts();
    EXPECT_FALSE(g_objHero.CanPlace());
    EXPECT_EQ(CountChat("blocked by 4"), 1u);
    // The tip stands under the mouse: the view and the mouse centred on the
    // preview's cell.
    int wx = 0, wy = 0;
    GetGameMap()->Cell2World(30, 30, &wx, &wy);
    GetGameMap()->UpdateView(CMyPos{wx - CMyBitmap::GetScreenWidth() / 2, wy - CMyBitmap::GetScreenHeight() / 2},
                             FALSE, FALSE);
    SetMousePos(CMyBitmap::GetScreenWidth() / 2, CMyBitmap::GetScreenHeight() / 2, FALSE);
    // Draws only the tip on a fresh black frame and reports whether some pixel got a colour. The
    // mask drops the alpha byte, since the cleared pixels are 0xff000000 and would otherwise count
    // as drawn.
    auto tipDrawn = [] {
        platform::gfx::ResetForTest();
        EXPECT_TRUE(CMyBitmap::Begin3D());
        CMyBitmap::ClearBuffer(1, 1, 0xff000000);
        g_objHero.ShowPlaceTip();
        CMyBitmap::End3D();
        for (uint32_t px : platform::gfx::BackBuffer().pixels)
            if ((px & 0x00FFFFFF) != 0) return true;
        return false;
    };
    // The tip's time runs from the refused CanPlace call: at 2999 ms it is still drawn, at 3000 ms
    // it is gone.
    m_clock.Advance(2999);
    EXPECT_TRUE(tipDrawn());
    m_clock.Advance(1);
    EXPECT_FALSE(tipDrawn());
    EXPECT_EQ(g_objHero.PlacementDone(), 1);
    EXPECT_EQ(g_objHero.m_dwPlaceTipTime, 0u);
}

// The capacity is checked apart from the cell: the cell is free here, and the refusal comes with
// its own text, 145571. With 50 objects standing, level 1 is full, while level 2 takes up to 80.
TEST_F(HeroPlacementTest, ABuildingBeyondTheCastlesCapacityIsRefused) {
    // Fifty standing objects fill a castle of level 1.
    CCastleManager* pCastle = GetCastleManager();
    // The objects all stand on cell 50, 50, away from the preview at 30, 30, so they use up
    // capacity without causing a conflict there.
    for (DWORD dwKey = 1; dwKey <= 50; ++dwKey) ASSERT_NE(pCastle->PlaceObject(dwKey, 30012, 50, 50), 0u);
    pCastle->SetCastleData(3, 1);
    g_objHero.StartCastlePlacement(GetCastleManager()->GetPlacement(72));
    g_objHero.CRole::SetCellPos(5, 5);
    GetGameMap()->GetPlacement().UpdateConflicts();
    ASSERT_TRUE(GetGameMap()->IsPlacementFree());
    EXPECT_FALSE(g_objHero.CanPlace());
    EXPECT_EQ(CountChat("too many"), 1u);
    pCastle->SetCastleData(3, 2);
    EXPECT_TRUE(g_objHero.CanPlace()) << "level 2 holds 80";
}

TEST_F(HeroPlacementTest, ConfirmingSendsThePlacementOfTheRecordsKind) {
    g_objHero.StartCastlePlacement(GetCastleManager()->GetPlacement(72));
    // The preview moves from the record's cell 30, 30 to 33, 34. The packet below must carry the
    // new cell, not the one the record was placed with.
    GetGameMap()->MovePlacedObj(ID_PLACE_PREVIEW, 33, 34);
    g_objHero.ConfirmPlacement();
    // A planned building goes out as castle action 20: its key, the cell, the
    // direction as its level and the role id.
    const std::vector<std::string> sent = SentOfType(1032);
    ASSERT_EQ(sent.size(), 1u);
    const castlekit::SentCastle c = castlekit::ReadCastle(sent[0]);
    EXPECT_EQ(c.id, 9072u);
    EXPECT_EQ(c.x, 33u);
    EXPECT_EQ(c.y, 34u);
    // The direction is the last digit of the type code 100022, hence 2.
    EXPECT_EQ(c.value16, 2u);
    EXPECT_EQ(c.action, 20u);
    EXPECT_EQ(c.value, 72u);
    // Confirming marks the record as sent, removes the map's preview and clears the hero's
    // placement id, so the same placement is no longer being carried.
    EXPECT_EQ(GetCastleManager()->GetPlacement(72)->nState, CastlePlacement::STATE_SENT);
    EXPECT_EQ(GetGameMap()->GetPlacement().GetPreview(), nullptr);
    EXPECT_EQ(g_objHero.m_idPlacement, 0u);

    // Record 71 is of the moved kind: its placement is hidden while the hero carries it, and
    // IsPlacing then answers for its key. Key 99 has no record, so the last call returns false.
    EXPECT_TRUE(g_objHero.PlaceCastleRecordAt(71));
    EXPECT_EQ(GetCastleManager()->GetPlacement(71)->nState, CastlePlacement::STATE_HIDDEN)
        << "the carried record's placement is hidden";
    EXPECT_TRUE(g_objHero.m_bPlaceIdle);
    EXPECT_TRUE(g_objHero.IsPlacing(71));
    EXPECT_FALSE(g_objHero.PlaceCastleRecordAt(99));
}

}  // namespace
