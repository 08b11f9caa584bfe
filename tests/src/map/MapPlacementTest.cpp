// The castle placement grid: records and their drawn objects, cell masks,
// turning, the preview's conflicts and its overlay, and the animated
// picture objects that show castle items.
#include "map/MapPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "hero/Hero.h"
#include "map/2DMapAniObj.h"
#include "map/2DMapTerrainObj.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

// Kinds 0 and 1: building 30001 (3 x 3). Kind 2: landscape family 20, with
// digit 0 5 x 5 and digit 7 7 x 7. Kind 3: castle item family 50 (one cell,
// an area of 5 x 5, forbidden on cell kind 7). Kinds 4 and 5: look record 1.
void WritePlacementTables(testkit::ClientFolder& folder) {
    // A half size of 1 means one cell on each side of the middle, so 2 x 1 + 1 = 3 cells across.
    // The area columns of the castle items work alike: 2 gives 5.
    folder.Write("data/clientdata/17.tsv", "Type\tKind\tName\tHalfX\tHalfY\tModel\tForbidden\n30001\t0\tHall\t1\t1\t\t99\n");
    // A record number is the family times ten plus the digit, so family 50 has records for digits
    // 1 and 2 alone. Both have the same sizes, which lets a test place two different items that
    // behave alike.
    folder.Write("data/clientdata/18.tsv",
                 "Type\tName\tPicWidth\tPicHeight\tHalfX\tHalfY\tAreaX\tAreaY\tTitle\tForbidden\n"
                 "501\tLamp\t32\t48\t0\t0\t2\t2\tLamp\t7\n502\tLamp\t32\t48\t0\t0\t2\t2\tLamp\t7\n");
    folder.Write("data/clientdata/19.tsv", "Type\tName\tHalfX\tHalfY\tModel\tForbidden\n"
                                           "200\tGarden\t2\t2\t\t99\n207\tGarden\t3\t3\t\t99\n");
    folder.Write("data/clientdata/21.tsv", "Type\tLook\tName\tHalfX\tHalfY\tForbidden\n1\t1001\tGuard\t1\t1\t99\n");
}

class MapPlacementTest : public ::testing::Test {
protected:
    MapPlacementTest() {
        // The tables and the picture file must be in the folder before the reload, or the records
        // would be missing when the tests ask for them.
        WritePlacementTables(m_folder);
        m_folder.Write("ani/CastleItem.ani", "[Lamp]\nFrame0=#FFE0C040 32x48\n");
        platform::data::ReloadDataLibraries();
        m_map.SetMapSize(60, 60);
        // The hero is a global and has to be tied to this fixture's map by hand.
        g_objHero.SetLayer(m_map.GetInteractiveLayer());
        // Far from the cells most tests use, so that the hero adds no conflict unless a test moves
        // him.
        g_objHero.SetPos(40, 40);
    }
    ~MapPlacementTest() override {
        // Runs while the map and its interactive layer still exist, since the members are
        // destroyed after this body.
        m_map.ClearPlacement();
        // The hero outlives the map and would keep a pointer to a destroyed layer.
        g_objHero.SetLayer(nullptr);
        platform::data::ReloadDataLibraries();
    }
    CMapPlacement& Grid() { return m_map.GetPlacement(); }
    bool HasConflictCell(int x, int y) {
        for (const PlaceRect& rc : Grid().GetConflicts())
            if (rc.HoldsCell(x, y)) return true;
        return false;
    }
    // Both ends are included, so 0 to 59 covers the whole 60 x 60 map, and a sum of zero means
    // that no cell is blocked.
    int MaskSum(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += m_map.GetMask(x, y);
        return n;
    }
    CPlayer* NewRole(OBJID id, int x, int y) {
        CPlayer* pRole = new CPlayer;
        // The ID is set before the role joins the set, because the set finds its players by ID.
        pRole->SetID(id);
        m_map.GetPlayerSet()->AddPlayer(pRole, x, y);
        return pRole;
    }

    testkit::VirtualClock m_clock{10000};
    testkit::ClientFolder m_folder;
    CGameMap m_map;
};

TEST_F(MapPlacementTest, RecordsNeedTheirDataRecordAndAKindUpToThree) {
    // The arguments are the type, the digit, the record's ID, the cell and the kind. For kind 0
    // the type is the full record number; for kinds 2 and 3 it is a family that the digit
    // completes.
    EXPECT_FALSE(m_map.AddPlacedObj(30002, 0, 7, 10, 10, 0)) << "no building record";
    EXPECT_FALSE(m_map.AddPlacedObj(20, 3, 7, 10, 10, 2)) << "no landscape record of digit 3";
    // Kinds above 3 belong to roles and go through AddPlacedRole, which in turn refuses a null
    // role.
    EXPECT_FALSE(m_map.AddPlacedObj(30001, 0, 7, 10, 10, 4));
    EXPECT_FALSE(m_map.AddPlacedRole(nullptr, 7, 10, 10, 10, 4));
    // A refused call leaves no half-made record behind.
    EXPECT_EQ(Grid().GetAmount(), 0);
    ASSERT_TRUE(m_map.AddPlacedObj(20, 0, 7, 10, 10, 2));
    const PlaceObjInfo* pInfo = Grid().Find(7);
    ASSERT_NE(pInfo, nullptr);
    // Family 20 with digit 0 gives 20 x 10 + 0 = 200.
    EXPECT_EQ(pInfo->idType, 200);
    EXPECT_EQ(pInfo->nHalfCx, 2);
    ASSERT_NE(pInfo->pObj, nullptr);
    EXPECT_EQ(pInfo->pObj->GetObjType(), MAP_TERRAIN);
    // Adding a record also builds its drawn object and puts it into the interactive layer, so the
    // two have to be kept in step.
    EXPECT_TRUE(m_map.GetInteractiveLayer()->HoldsObj(pInfo->pObj));
    int aCell[2] = {-1, -1};
    m_map.GetPlacedObjPos(7, aCell);
    EXPECT_EQ(aCell[0], 10);
    EXPECT_EQ(aCell[1], 10);
    int aNone[2] = {-5, -5};
    m_map.GetPlacedObjPos(8, aNone);
    EXPECT_EQ(aNone[0], -5) << "no record: left unchanged";
    EXPECT_TRUE(m_map.DelPlacedObj(7));
    EXPECT_EQ(Grid().GetAmount(), 0);
}

TEST_F(MapPlacementTest, ABuildingPreviewOverTheHerosCellReportsIt) {
    g_objHero.SetPos(10, 10);
    // The building is 3 x 3 around (11, 11) and covers 10 to 12 both ways, so the hero stands on
    // its corner cell.
    ASSERT_TRUE(m_map.AddPlacedObj(30001, 0, ID_PLACE_PREVIEW, 11, 11, 0));
    Grid().UpdateConflicts();
    EXPECT_TRUE(HasConflictCell(10, 10));
    EXPECT_FALSE(m_map.IsPlacementFree());
    // The preview is known by one fixed ID, so the old one has to go before a role can take that
    // ID.
    m_map.DelPlacedObj(ID_PLACE_PREVIEW);

    CPlayer* pRole = NewRole(ID_PLACE_PREVIEW, 10, 10);
    ASSERT_TRUE(m_map.AddPlacedRole(pRole, ID_PLACE_PREVIEW, 15, 10, 10, 5));
    Grid().UpdateConflicts();
    EXPECT_FALSE(HasConflictCell(10, 10)) << "a kind-5 preview does not test the hero's cell";
    EXPECT_TRUE(m_map.IsPlacementFree());
    m_map.DelPlacedObj(ID_PLACE_PREVIEW);
    // Deleting a preview role also takes it out of the player set, so pRole must not be used from
    // here on.
    EXPECT_EQ(m_map.GetPlayerSet()->GetPlayer(ID_PLACE_PREVIEW, FALSE), nullptr) << "the role left the set";
}

TEST_F(MapPlacementTest, ACastleItemInsideALandscapePieceSkipsBlockedCellsButNotForbiddenKinds) {
    // The piece is 5 x 5 around (20, 20) and covers 18 to 22 both ways.
    ASSERT_TRUE(m_map.AddPlacedObj(20, 0, 31, 20, 20, 2));
    m_map.SetMask(20, 21, 1);      // blocked, in the ring
    m_map.SetTerrain(21, 20, 7);   // forbidden kind, in the ring
    // The item has one cell, but the ring of cells around it, 19 to 21 both ways, is tested as
    // well. Both cells prepared above lie in that ring.
    ASSERT_TRUE(m_map.AddPlacedObj(50, 1, ID_PLACE_PREVIEW, 20, 20, 3));
    Grid().UpdateConflicts();
    EXPECT_FALSE(HasConflictCell(20, 21));
    EXPECT_TRUE(HasConflictCell(21, 20));
    // Exactly one conflict: neither the blocked cell nor the overlap with the piece is reported
    // while the item stands inside it.
    EXPECT_EQ(Grid().GetConflicts().size(), 1u);

    // Outside the piece the blocked cell counts, and the piece's overlap too.
    m_map.MovePlacedObj(ID_PLACE_PREVIEW, 30, 30);
    m_map.SetMask(30, 31, 1);
    Grid().UpdateConflicts();
    EXPECT_TRUE(HasConflictCell(30, 31));
    // The piece ends at column 22, so the item's own cell is one past it. The check is about that
    // cell and says nothing of the ring.
    m_map.MovePlacedObj(ID_PLACE_PREVIEW, 23, 20);  // overlaps the piece's edge column 22? no: at 23 it is outside
    Grid().UpdateConflicts();
    EXPECT_FALSE(HasConflictCell(23, 20));
    m_map.MovePlacedObj(ID_PLACE_PREVIEW, 22, 22);  // on the piece's corner cell: inside
    Grid().UpdateConflicts();
    EXPECT_FALSE(HasConflictCell(22, 22));
}

TEST_F(MapPlacementTest, CastleItemsWithAreasConflictWhereTheAreasMeet) {
    ASSERT_TRUE(m_map.AddPlacedObj(50, 1, 41, 10, 10, 3));
    // It is one cell that gets blocked, not the area of 5 x 5.
    EXPECT_EQ(m_map.GetMask(10, 10), 1) << "a placed castle item blocks its cell";
    ASSERT_TRUE(m_map.AddPlacedObj(50, 1, ID_PLACE_PREVIEW, 13, 10, 3));
    Grid().UpdateConflicts();
    // Areas 8..12 and 11..15 meet in columns 11 and 12.
    ASSERT_FALSE(Grid().GetConflicts().empty());
    // The rectangle is left, top, right and bottom, with the last two left out: columns 11 and 12,
    // rows 8 to 12.
    EXPECT_TRUE(Grid().GetConflicts()[0] == (PlaceRect{11, 8, 13, 13}));
}

TEST_F(MapPlacementTest, MovingThePreviewKeepsMasksMovingAPlacedItemMovesThem) {
    ASSERT_TRUE(m_map.AddPlacedObj(50, 1, ID_PLACE_PREVIEW, 10, 10, 3));
    // A preview blocks nothing, so that it can be dragged about without leaving marks on the map.
    EXPECT_EQ(MaskSum(0, 0, 59, 59), 0);
    m_map.MovePlacedObj(ID_PLACE_PREVIEW, 12, 12);
    EXPECT_EQ(MaskSum(0, 0, 59, 59), 0);
    CMyPos pos{0, 0};
    // The drawn object has to follow the record, or the picture would stay on the old cell.
    Grid().Find(ID_PLACE_PREVIEW)->pObj->GetPos(&pos);
    EXPECT_EQ(pos.x, 12);

    ASSERT_TRUE(m_map.AddPlacedObj(50, 1, 42, 20, 20, 3));
    EXPECT_EQ(m_map.GetMask(20, 20), 1);
    m_map.MovePlacedObj(42, 25, 26);
    // The old cell is freed and the new one blocked in the same move; a mask left behind would
    // shut a cell that looks empty.
    EXPECT_EQ(m_map.GetMask(20, 20), 0);
    EXPECT_EQ(m_map.GetMask(25, 26), 1);
    m_map.DelPlacedObj(42);
    EXPECT_EQ(m_map.GetMask(25, 26), 0);
}

TEST_F(MapPlacementTest, TurningWithTheSameDigitChangesNothingNegativeDigitsCountAsSeven) {
    ASSERT_TRUE(m_map.AddPlacedObj(20, 0, 51, 10, 10, 2));
    CMapObj* pFirst = Grid().Find(51)->pObj;
    // The return value is the digit in force after the call, which need not be the one asked for.
    EXPECT_EQ(m_map.SetPlacedObjDir(51, 0), 0);
    // Comparing the pointers shows that the drawn object was kept and not replaced by an equal
    // one.
    EXPECT_EQ(Grid().Find(51)->pObj, pFirst) << "nothing rebuilt";
    EXPECT_EQ(m_map.SetPlacedObjDir(51, -1), 7);
    // The turn picks another data record, 20 x 10 + 7 = 207, and takes its sizes with it: the
    // piece grows from 5 x 5 to 7 x 7.
    EXPECT_EQ(Grid().Find(51)->idType, 207);
    EXPECT_EQ(Grid().Find(51)->nHalfCx, 3) << "the record of digit 7";
    EXPECT_EQ(m_map.GetPlacedObjDir(51), 7);
    // The object is fetched through the record again, because a turn to another digit may have
    // replaced it and pFirst may no longer be valid.
    EXPECT_TRUE(m_map.GetInteractiveLayer()->HoldsObj(Grid().Find(51)->pObj));
    EXPECT_EQ(m_map.SetPlacedObjDir(51, 4), 7) << "no record of digit 4: as it was";

    CPlayer* pRole = NewRole(61, 30, 30);
    ASSERT_TRUE(m_map.AddPlacedRole(pRole, 61, 15, 30, 30, 4));
    // Role directions wrap around eight: -3 becomes 5, and the 10 below becomes 2. The role itself
    // is turned along with its record.
    EXPECT_EQ(m_map.SetPlacedObjDir(61, -3), 5);
    EXPECT_EQ(pRole->GetDir(), 5);
    EXPECT_EQ(m_map.SetPlacedObjDir(61, 10), 2);
    EXPECT_EQ(m_map.GetPlacedObjDir(61), 2);
}

TEST_F(MapPlacementTest, WithoutAPreviewTheConflictsStayAsTheyWere) {
    g_objHero.SetPos(10, 10);
    // Placed on the hero's own cell, so that there is a conflict to begin with.
    ASSERT_TRUE(m_map.AddPlacedObj(30001, 0, ID_PLACE_PREVIEW, 10, 10, 0));
    Grid().UpdateConflicts();
    const size_t nConflicts = Grid().GetConflicts().size();
    ASSERT_GT(nConflicts, 0u);
    // An ordinary record is there to show that the update looks for the preview and not for just
    // anything placed.
    ASSERT_TRUE(m_map.AddPlacedObj(30001, 0, 71, 30, 30, 0));
    m_map.DelPlacedObj(ID_PLACE_PREVIEW);
    Grid().UpdateConflicts();
    // The list is kept and not emptied, so without a preview it tells of the last one and not of
    // the present state.
    EXPECT_EQ(Grid().GetConflicts().size(), nConflicts);
}

TEST_F(MapPlacementTest, RolesOnThePreviewsCellConflict) {
    CPlayer* pGuard = NewRole(81, 20, 20);
    ASSERT_TRUE(m_map.AddPlacedRole(pGuard, 81, 15, 20, 20, 4));
    // A placed role does not block its cell, so the conflict below has to come from the role and
    // not from the mask.
    EXPECT_EQ(m_map.GetMask(20, 20), 0);
    CPlayer* pPreview = NewRole(ID_PLACE_PREVIEW, 20, 20);
    ASSERT_TRUE(m_map.AddPlacedRole(pPreview, ID_PLACE_PREVIEW, 15, 20, 20, 4));
    Grid().UpdateConflicts();
    EXPECT_TRUE(HasConflictCell(20, 20));
    m_map.MovePlacedObj(ID_PLACE_PREVIEW, 25, 20);
    int wx = 0, wy = 0;
    m_map.Cell2World(25, 20, &wx, &wy);
    CMyPos posWorld{0, 0};
    pPreview->GetCurPos(posWorld);
    EXPECT_EQ(posWorld.x, wx) << "a preview role follows with its world position";
    Grid().UpdateConflicts();
    // Both roles are 3 x 3, so the guard holds columns 19 to 21 and the preview 24 to 26, and they
    // no longer touch.
    EXPECT_TRUE(m_map.IsPlacementFree());
}

// The overlay of a castle item preview: its area in yellow, its footprint
// and ring in green, the conflicts in red; saved for a look.
TEST_F(MapPlacementTest, TheOverlayDrawsAreaFootprintAndConflicts) {
    platform::gfx::ResetForTest();
    int wx = 0, wy = 0;
    m_map.Cell2World(30, 30, &wx, &wy);
    // Puts the preview's cell in the middle of the screen, so that each cell read below is
    // visible.
    m_map.UpdateView(CMyPos{wx - CMyBitmap::GetScreenWidth() / 2, wy - CMyBitmap::GetScreenHeight() / 2}, FALSE, FALSE);
    // Its area spans columns 31 to 35 and the preview's 28 to 32, so they share columns 31 and 32.
    ASSERT_TRUE(m_map.AddPlacedObj(50, 1, 91, 33, 30, 3));
    ASSERT_TRUE(m_map.AddPlacedObj(50, 2, ID_PLACE_PREVIEW, 30, 30, 3));
    // In the preview's ring, which spans 29 to 31 both ways, and of the kind that the item's
    // record forbids.
    m_map.SetTerrain(29, 31, 7);
    Grid().UpdateConflicts();
    ASSERT_FALSE(m_map.IsPlacementFree());
    ASSERT_TRUE(CMyBitmap::Begin3D());
    // The background is none of the three overlay colours, so a cell left undrawn fails its check.
    CMyBitmap::ClearBuffer(1, 1, 0xff203040);
    m_map.ShowPlacementOverlay();
    CMyBitmap::End3D();
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    // Reads the middle of a cell without its alpha. Cell2Screen comes first, and ScaleScreenPos
    // then applies the zoom.
    auto pixelAt = [&](int x, int y) {
        int sx = 0, sy = 0;
        m_map.Cell2Screen(x, y, &sx, &sy);
        m_map.ScaleScreenPos(&sx, &sy);
        return s.At(sx, sy) & 0x00FFFFFF;
    };
    EXPECT_EQ(pixelAt(28, 28), 0x00FFFF00u) << "area only";
    // This cell is in the area as well, so green wins over yellow; the two checks after it show
    // that red wins over green.
    EXPECT_EQ(pixelAt(30, 29), 0x0000FF00u) << "ring";
    EXPECT_EQ(pixelAt(29, 31), 0x00FF0000u) << "forbidden kind";
    EXPECT_EQ(pixelAt(31, 30), 0x00FF0000u) << "where the two areas meet";
    // The previewed picture is tinted too, not just the cells under it.
    EXPECT_EQ(Grid().Find(ID_PLACE_PREVIEW)->pObj->GetARGB(), 0xffff0000u);
    // Saved just when the variable is set, so an ordinary run writes no picture.
    if (const char* pszPng = std::getenv("VARNEL_PLACEMENT_PNG")) platform::gfx::SavePng(s, pszPng);
}

class MapAniObjTest : public MapPlacementTest {};

TEST_F(MapAniObjTest, AFrameIntervalOfZeroAdvancesOneFramePerMillisecond) {
    m_folder.Write("ani/test.ani", "[Run]\nFrames=4\nFrame0=#FF0000FF 8x8\nFrame1=#FF00FF00 8x8\n"
                                   "Frame2=#FFFF0000 8x8\nFrame3=#FFFFFFFF 8x8\n");
    // Needed again because the file was written after the fixture's own reload.
    platform::data::ReloadDataLibraries();
    C2DMapAniObj* pObj = new C2DMapAniObj;
    ASSERT_TRUE(pObj->SetAni("ani/test.ani", "Run"));
    // A null file name is refused without losing the frames already loaded, as the counts below
    // show.
    EXPECT_FALSE(pObj->SetAni(nullptr, "Run"));
    pObj->SetFrameInterval(0);
    pObj->SetPos(10, 10);
    m_map.AddInteractiveObj(pObj);
    ASSERT_TRUE(CMyBitmap::Begin3D());
    pObj->Show(0);
    EXPECT_EQ(pObj->GetCurFrame(), 0);
    m_clock.Advance(1);
    pObj->Show(0);
    // An interval of zero acts as 1 ms and so cannot end in a division by zero.
    EXPECT_EQ(pObj->GetCurFrame(), 1);
    m_clock.Advance(6);
    pObj->Show(0);
    // Seven milliseconds have passed since the first Show, and 7 mod 4 frames = 3.
    EXPECT_EQ(pObj->GetCurFrame(), 3);
    CMyBitmap::End3D();
}

TEST_F(MapAniObjTest, AtScaleSixtyFourItIsDrawnAtHalfSize) {
    m_folder.Write("ani/test.ani", "[Box]\nFrame0=#FFFF00FF 40x20\n");
    platform::data::ReloadDataLibraries();
    platform::gfx::ResetForTest();
    for (int nScale : {128, 64}) {
        // A map of its own for each scale, so that neither the zoom nor the object of the first
        // round reaches the second.
        CGameMap map;
        map.SetMapSize(40, 40);
        map.SetScale(nScale, 0);
        C2DMapAniObj* pObj = new C2DMapAniObj;
        pObj->SetAni("ani/test.ani", "Box");
        pObj->SetPos(5, 5);
        map.AddInteractiveObj(pObj);
        int wx = 0, wy = 0;
        map.Cell2World(5, 5, &wx, &wy);
        map.UpdateView(CMyPos{wx - CMyBitmap::GetScreenWidth() / 2, wy - CMyBitmap::GetScreenHeight() / 2}, FALSE,
                       FALSE);
        ASSERT_TRUE(CMyBitmap::Begin3D());
        // Black wipes out the first round's picture, which would otherwise be counted with the
        // second.
        CMyBitmap::ClearBuffer(1, 1, 0xff000000);
        pObj->Show(0);
        CMyBitmap::End3D();
        const platform::gfx::Surface& s = platform::gfx::BackBuffer();
        int n = 0;
        for (uint32_t px : s.pixels) n += (px & 0x00FFFFFF) == 0x00FF00FF;
        // At 128, the normal scale, the picture covers 40 x 20 = 800 pixels; at 64 both sides are
        // halved and 20 x 10 = 200 remain.
        EXPECT_EQ(n, nScale == 128 ? 800 : 200) << nScale;
    }
}

TEST_F(MapAniObjTest, ItKeepsItsColourInTheLayerAndSortsWithItsFootprint) {
    C2DMapAniObj* pObj = new C2DMapAniObj;
    EXPECT_EQ(pObj->GetObjType(), 20);
    EXPECT_EQ(pObj->GetARGB(), 0xFFFFFFFFu);
    pObj->SetBase(3, 2);
    CMySize size{0, 0};
    pObj->GetBase(&size);
    EXPECT_EQ(size.iWidth, 3);
    EXPECT_EQ(size.iHeight, 2);
    // The map's colour differs from the object's, so that recolouring by the layer would show in
    // the last check.
    m_map.SetARGB(0xff808080);
    pObj->SetARGB(0xff102030);
    pObj->SetPos(10, 10);
    m_map.AddInteractiveObj(pObj);
    // The object goes into the list of things to show by hand, since the layer is drawn here
    // without the map's own frame step.
    m_map.GetInteractiveLayer()->AddShowObj(pObj);
    ASSERT_TRUE(CMyBitmap::Begin3D());
    m_map.GetInteractiveLayer()->Show(0, 0);
    CMyBitmap::End3D();
    EXPECT_EQ(pObj->GetARGB(), 0xff102030u) << "type 20 is not recoloured";
}

}  // namespace
