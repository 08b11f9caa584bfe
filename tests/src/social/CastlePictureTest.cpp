// A castle drawn: two buildings of the building values, a tower, a bench, a
// statue and a wanderer on the castle map around the hero, written as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/FunctionHideMgr.h"
#include "creatures/WanderRole.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/MapPlacement.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/scene3d/Game3DEffect.h"
#include "role/GamePlayerSet.h"
#include "social/CastleManager.h"
#include "tests/src/social/CastleTestKit.h"
#include "tests/support/MapFiles.h"
#include "tests/support/VirtualClock.h"

namespace {

using castlekit::CastleTest;

// One picture part of a file of the castle's pictures.
std::string PartFile(const char* pszTitle, int nBaseW, int nBaseH) {
    testkit::TerrainPartRecord part;
    part.strAniFile = "ani/castle.ani";
    part.strAniTitle = pszTitle;
    part.nBaseW = nBaseW;
    part.nBaseH = nBaseH;
    return testkit::TerrainPartFile({part});
}

// Builds a small castle world for each test: picture, part and type tables go into the test
// folder, the libraries reload from them, and the map gets a 40 by 40 grid. The map and the hide
// setting are reached through global getters and outlive the fixture, so TearDown has to put them
// back.
class CastlePictureTest : public CastleTest {
protected:
    void SetUp() override {
        CastleTest::SetUp();
        // The section names must equal the titles given to PartFile below, since the title ties a
        // part to its frame. The mill's colour, 9A6430, is the one the test later looks for on the
        // screen.
        m_folder.Write("ani/castle.ani", "[Mill]\nFrame0=#FF9A6430 160x120\n[Well]\nFrame0=#FF3C78C8 64x56\n"
                                         "[Tower]\nFrame0=#FFA0A0A8 72x150\n[Bench]\nFrame0=#FF50B040 80x28\n");
        m_folder.Write("map/mill.part", PartFile("Mill", 3, 3));
        m_folder.Write("map/well.part", PartFile("Well", 1, 1));
        m_folder.Write("map/tower.part", PartFile("Tower", 2, 2));
        m_folder.Write("map/bench.part", PartFile("Bench", 2, 1));
        // The mill's PosX and PosY of 14, 14 decide the cell where the test searches for its
        // picture. The tower has 0, 0 here because the test names its cell when placing it.
        m_folder.Write("data/clientdata/17.tsv", "Type\tKind\tName\tHalfX\tHalfY\tModel\tPosX\tPosY\n"
                                                 "110213\t6\tMill\t1\t1\tmap/mill.part\t14\t14\n"
                                                 "110231\t6\tWell\t0\t0\tmap/well.part\t25\t15\n"
                                                 "20011\t2\tTower\t1\t1\tmap/tower.part\t0\t0\n");
        m_folder.Write("data/clientdata/19.tsv", "Type\tName\tHalfX\tHalfY\tModel\n1001\tBench\t1\t0\tmap/bench.part\n");
        m_folder.Write("data/clientdata/21.tsv", "Type\tLook\tName\tHalfX\tHalfY\tForbidden\tWalkWidth\tWalkHeight\n"
                                                 "1\t3\tGardener\t0\t0\t\t3\t3\n2\t6\tStatue\t0\t0\t\t0\t0\n");
        // The reload has to follow the writes, or the libraries would not hold these rows.
        platform::data::ReloadDataLibraries();
        LoadAdjustConfig();
        m_pMap = GetGameMap();
        m_pMap->ResetGrid(40, 40);
        // A layer is added only where the map has none, so repeated set-ups do not stack them.
        if (!m_pMap->GetInteractiveLayer()) m_pMap->AddLayer(new CInteractiveLayer, -1);
        m_castle.Reset();
        // Other roles show while the hero stands.
        GetFunctionHideMgr()->SetHideOthers(0);
    }
    void TearDown() override {
        GetFunctionHideMgr()->SetHideOthers(1);
        // The castle is emptied while the map still has its grid; the grid is cut to 0 by 0 only
        // after that.
        m_castle.Reset();
        m_pMap->GetPlayerSet()->ProcessDelPlayer();
        m_pMap->SetShowCell(0);
        m_pMap->ResetGrid(0, 0);
        CastleTest::TearDown();
    }
    // One frame of the map: every layer's step (the roles' included), then
    // its drawing.
    void DrawFrame() {
        CMyBitmap::Begin3D();
        CMyBitmap::ClearBuffer(1, 1, 0xff283828);
        // The steps run before Show, so the frame shows the positions just reached. Both follow
        // the clear, which would otherwise wipe the drawing.
        m_pMap->Process(0);
        g_objHero.Process(0);
        m_pMap->Show(FALSE);
        CMyBitmap::End3D();
        CMyBitmap::Flip(nullptr, nullptr, nullptr);
    }

    testkit::VirtualClock m_clock{100000};
    CGameMap* m_pMap = nullptr;
    CCastleManager m_castle;
};

TEST_F(CastlePictureTest, PictureOfACastleWithBuildingsAndAWanderer) {
    platform::gfx::ResetForTest();
    ASSERT_EQ(CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1), 1);
    // The digits of 103 match the last two figures of the building types: 3 in the first place
    // gives 110213, 1 in the third gives 110231. The 0 between them places nothing.
    m_castle.PlaceBuildingsByDigits(2, 103);  // the mill and the well
    const OBJID idTower = m_castle.PlaceObject(81, 20011, 25, 22);
    const OBJID idBench = m_castle.PlaceObject(82, 1001, 17, 24);
    const OBJID idStatue = m_castle.PlaceObject(83, 30022, 21, 17);
    const OBJID idGardener = m_castle.PlaceObject(84, 40014, 19, 21);
    ASSERT_NE(idTower, 0u);
    ASSERT_NE(idBench, 0u);
    ASSERT_NE(idStatue, 0u);
    ASSERT_NE(idGardener, 0u);
    EXPECT_EQ(m_castle.GetBuildingAmount(), 3) << "the mill, the well and the tower";
    // Three buildings plus the bench, the statue and the gardener make six.
    EXPECT_EQ(m_pMap->GetPlacement().GetAmount(), 6) << "every object stands in the map's store";

    CHero& hero = g_objHero;
    hero.CreateRoleView(1, 1);
    hero.SetLayer(m_pMap->GetInteractiveLayer());
    // The qualified call runs CRole's own version, whatever CHero may override.
    hero.CRole::SetCellPos(21, 20);
    m_pMap->SetShowCell(1);
    CMyPos posFocus{0, 0};
    m_pMap->Cell2World(20, 19, &posFocus.x, &posFocus.y);
    // Half of the 1024 by 768 screen is taken off, so cell 20, 19 lands in the middle of the view.
    m_pMap->UpdateView(CMyPos{posFocus.x - 512, posFocus.y - 384}, FALSE, FALSE);

    // The gardener rests, then walks off its home cell.
    auto* pGardener = dynamic_cast<CWanderRole*>(m_pMap->GetPlayerSet()->GetPlayer(idGardener, FALSE));
    ASSERT_NE(pGardener, nullptr);
    // One jump of 11 seconds passes the rest without drawing it; the loop then gives the walk 40
    // frames of 40 ms, 1600 ms in all.
    m_clock.Advance(11000);
    for (int i = 0; i < 40; ++i) {
        DrawFrame();
        m_clock.Advance(40);
    }
    // Either coordinate may change alone, so one difference is enough.
    EXPECT_TRUE(pGardener->GetPosX() != 19 || pGardener->GetPosY() != 21) << "it walked after its rest";

    const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
    // The mill's picture stands over its cell.
    int sx = 0, sy = 0;
    m_pMap->Cell2Screen(14, 14, &sx, &sy);
    m_pMap->ScaleScreenPos(&sx, &sy);
    bool bMill = false;
    // The scan covers the frame's 160 by 120 pixels, from the cell's point upwards and to both
    // sides, at every fourth pixel. The mask drops the alpha byte, and one matching pixel is
    // enough, so other objects may cover part of the mill.
    for (int dy = -120; dy <= 0 && !bMill; dy += 4)
        for (int dx = -80; dx <= 80 && !bMill; dx += 4)
            bMill = (screen.At(sx + dx, sy + dy) & 0x00FFFFFF) == 0x009A6430u;
    EXPECT_TRUE(bMill);
    ASSERT_TRUE(platform::gfx::SavePng(screen, m_folder.HostPath("castle.png")));
    EXPECT_GT(m_folder.Read("castle.png").size(), 1000u);
    // With the variable set, a second copy goes to the path it holds; without it the picture stays
    // in the test folder.
    if (const char* out = std::getenv("VARNEL_CASTLE_PNG")) {
        EXPECT_TRUE(platform::gfx::SavePng(screen, out));
    }
}

}  // namespace
