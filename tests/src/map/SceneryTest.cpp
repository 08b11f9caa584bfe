// Scenery of the map's layers: terrain objects and their manager, lotuses,
// sound sources and scene animations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/2DMapLotus.h"
#include "map/2DMapSceneAni.h"
#include "map/2DMapSound.h"
#include "map/2DMapTerrainObj.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/SceneLayer.h"
#include "platform/data/DataAni.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/RoleData.h"
#include "platform/sound/SoundManager.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/MapFiles.h"
#include "tests/support/VirtualClock.h"

namespace {

// A map object at a cell with a footprint, for the attached order.
class FootObj : public C2DMapObj {
public:
    FootObj(int nType, int x, int y, int w, int h) : m_size{w, h} {
        m_nObjType = nType;
        SetPos(x, y);
    }
    int GetObjType() override { return m_nObjType; }
    void GetBase(CMySize* pSize) override { *pSize = m_size; }
    // The tests keep these objects on the stack, so releasing one must not delete it.
    void Release() override {}

private:
    CMySize m_size;
};

// Counts the frames handed to the graphics library.
class CountingPainter : public platform::data::IAniPainter {
public:
    void DrawFrame(const platform::data::CAniFrame&, const platform::data::CFrameDraw&) override { ++nDraws; }
    int nDraws = 0;
};

// Gives the tests a small client folder with one animation file, one part file and a role data
// table, plus a 60 x 60 map and a virtual clock. Tests that need map objects write a data map into
// the same folder and load it into m_map.
class SceneryTest : public ::testing::Test {
protected:
    SceneryTest() {
        m_folder.Write("ani/scene.ani", "[Bird]\nFrames=4\nFrame0=#FFFFFFFF 32x32\nFrame1=#FFFFFFFF 32x32\n"
                                        "Frame2=#FFFFFFFF 32x32\nFrame3=#FFFFFFFF 32x32\n"
                                        "[House]\nFrame0=#FF806040 128x96\n");
        testkit::TerrainPartRecord part;
        part.strAniFile = "ani/scene.ani";
        part.strAniTitle = "House";
        part.nBaseW = 2;
        part.nBaseH = 2;
        part.nCellOffsetX = 1;
        // The triples are mask, terrain and altitude. They start at the part's own cell and run
        // toward lower x, then lower y: for a part at (21, 20) they fall on (21, 20), (20, 20),
        // (21, 19) and (20, 19).
        part.vecCells = {{1, 9, 30}, {1, 9, 30}, {0, 0, 0}, {1, 9, 10}};
        m_folder.Write("map/house.part", testkit::TerrainPartFile({part}));
        // Type 3 lists six part files, one for each direction from 0 to 5.
        m_folder.Write("data/roledata/27.tsv", "Type\tPartFile\n3\tmap/house.part;map/house.part;map/house.part;"
                                               "map/house.part;map/house.part;map/house.part\n");
        // The libraries are reloaded only after the files are written, so that they pick up this
        // folder's contents.
        platform::data::ReloadDataLibraries();
        m_map.SetMapSize(60, 60);
        m_map.UpdateView(CMyPos{1920, 500}, FALSE, FALSE);
        QuerySoundManagerInstance()->ClearPlayed();
    }
    ~SceneryTest() override {
        platform::data::ReloadDataLibraries();
        // The sound switch and the listener's position are global, and the sound test changes
        // both, so they are put back for the next test.
        RoleDataQuery()->SetInfo115(TRUE);
        RoleDataQuery()->SetSoundListener(0, 0);
    }
    CMyPos WorldOf(int x, int y) {
        CMyPos pos{0, 0};
        m_map.Cell2World(x, y, &pos.x, &pos.y);
        return pos;
    }

    testkit::VirtualClock m_clock{1000};
    testkit::ClientFolder m_folder;
    CGameMap m_map;
};

TEST_F(SceneryTest, PartFilesPlaceAndStampTheirParts) {
    auto* pObj = new C2DMapTerrainObj;
    C2DMapObj* pBase = pObj;
    pBase->SetPos(20, 20);
    ASSERT_TRUE(pObj->LoadParts("map/house.part"));
    ASSERT_EQ(pObj->GetPartCount(), 1);
    CMyPos cell{0, 0};
    pObj->GetPart(0)->GetPos(&cell);
    EXPECT_EQ(cell.x, 21);  // the part's cell offset
    EXPECT_EQ(cell.y, 20);
    // Set before the object is added, to show that the part's altitude is added to the ground and
    // does not replace it: 4 + 10 = 14.
    m_map.SetAltitudeRaw(20, 19, 4);
    // Adding the object is what stamps its cells into the map; loading the parts alone does not.
    m_map.AddInteractiveObj(pObj);
    EXPECT_EQ(m_map.GetTerrain(21, 20), 9);
    EXPECT_EQ(m_map.GetAltitude(21, 20), 30);
    EXPECT_EQ(m_map.GetMask(20, 20), 1);
    EXPECT_EQ(m_map.GetMask(21, 19), 0);
    EXPECT_EQ(m_map.GetAltitude(20, 19), 14);
    EXPECT_FALSE(pObj->LoadParts("map/none.part"));
    EXPECT_EQ(pObj->GetPartCount(), 1);  // a file that does not open changes nothing
    // Cut to 100 bytes, the file opens but cannot be read to its end. The old parts are gone by
    // then, so the count falls to 0, unlike with the missing file above.
    m_folder.Write("map/cut.part", testkit::TerrainPartFile({testkit::TerrainPartRecord{}}).substr(0, 100));
    EXPECT_FALSE(pObj->LoadParts("map/cut.part"));
    EXPECT_EQ(pObj->GetPartCount(), 0);
    m_map.DelInteractiveObj(pObj);
}

TEST_F(SceneryTest, AttachedObjectsKeepDrawingOrder) {
    C2DMapTerrainPart part;
    // Overlapping in x: by y alone.
    FootObj a(5, 10, 12, 1, 1), b(5, 10, 8, 1, 1);
    part.InsertAttached(&a);
    part.InsertAttached(&b);
    ASSERT_EQ(part.GetAttached().size(), 2u);
    // Both stand in column 10, so b at y = 8 comes before a at y = 12, though it was inserted
    // later.
    EXPECT_EQ(part.GetAttached()[0], &b);
    // Disjoint on both axes: by x + y.
    part.ClearAttached();
    FootObj c(5, 14, 2, 1, 1), d(5, 4, 6, 1, 1);
    part.InsertAttached(&c);
    part.InsertAttached(&d);
    // The sums are 14 + 2 = 16 and 4 + 6 = 10, so d comes first; y alone would have put c first.
    EXPECT_EQ(part.GetAttached()[0], &d);
    // Disjoint in x only: by x.
    part.ClearAttached();
    FootObj e(5, 9, 5, 1, 3), f(5, 7, 6, 1, 3);
    part.InsertAttached(&e);
    part.InsertAttached(&f);
    // The rows overlap, 5 to 7 against 6 to 8 or the like, so x decides: 7 before 9. Both y and
    // the sum (14 against 13) would have put e first.
    EXPECT_EQ(part.GetAttached()[0], &f);
}

TEST_F(SceneryTest, TheManagerPlacesTurnsAndDropsObjects) {
    m_map.AddTerrainObj(3, 5, 77, 20, 20);
    // Type and direction share one number, type * 10 + direction: 3 * 10 + 5 = 35. An unknown key
    // gives 0.
    EXPECT_EQ(m_map.GetTerrainObjTypeDir(77), 35);
    m_map.AddTerrainObj(3, -1, 78, 20, 20);  // no file for a negative direction
    m_map.AddTerrainObj(3, 7, 79, 20, 20);   // nor beyond the type's list
    m_map.AddTerrainObj(4, 0, 80, 20, 20);   // no such type
    EXPECT_EQ(m_map.GetTerrainObjTypeDir(78), 0);
    EXPECT_EQ(m_map.GetTerrainObjTypeDir(79), 0);
    EXPECT_EQ(m_map.GetTerrainObjTypeDir(80), 0);
    EXPECT_EQ(m_map.SetTerrainObjDir(77, 2), 2);
    EXPECT_EQ(m_map.GetTerrainObjDir(77), 2);
    // The three refused objects left nothing in the layer, and turning object 77 did not add a
    // second one.
    EXPECT_EQ(m_map.GetInteractiveLayer()->GetObjAmount(), 1);

    m_map.AddTerrainObj(3, 0, TERRAIN_PREVIEW_KEY, 20, 20);
    EXPECT_EQ(m_map.GetMask(20, 20), 1);  // the preview stamps nothing over the house
    // Object 77 is 30 cells away on both axes and is dropped. The preview stands on the same cell
    // and stays, since its key is exempt.
    m_map.ClearDistantObjects(CMyPos{50, 50});
    EXPECT_EQ(m_map.GetTerrainObjTypeDir(77), 0);
    EXPECT_EQ(m_map.GetTerrainObjTypeDir(TERRAIN_PREVIEW_KEY), 30);
    // The house's stamp went with it. The preview still covers this cell, so a mask of 0 also
    // shows that the preview stamps nothing.
    EXPECT_EQ(m_map.GetMask(20, 20), 0);
    m_map.MoveTerrainObj(TERRAIN_PREVIEW_KEY, 5, 6);
    CMyPos pos{0, 0};
    EXPECT_TRUE(m_map.GetTerrainObjPos(TERRAIN_PREVIEW_KEY, &pos));
    EXPECT_EQ(pos.x, 5);
    m_map.RemoveTerrainObj(TERRAIN_PREVIEW_KEY);
    EXPECT_EQ(m_map.GetInteractiveLayer()->GetObjAmount(), 0);
}

TEST_F(SceneryTest, LotusRecordsConfigAndBump) {
    const LotusConfig& config = GetLotusConfig();  // no "./ini/Lotus.ini" here
    EXPECT_EQ(config.nNeedTime, 2000);
    EXPECT_EQ(config.nRandTime, 4000);
    EXPECT_EQ(config.nSelfMove, -5);
    EXPECT_EQ(config.nOtherMove, 10);

    testkit::DataMapWriter w(30, 30);
    w.strBackground = "none";
    // Two lotuses on adjoining cells and one far off. The last argument also differs: with 1 the
    // lotus is touchable and in state 3, with 2 it is not touchable and in state 2.
    w.vecObjects = {testkit::MapLotusRecord("ani/scene.ani", "Bird", 10, 10, 1, 1, 16, 16, 100, 0, 1),
                    testkit::MapLotusRecord("ani/scene.ani", "Bird", 10, 11, 1, 1, 16, 16, 100, 0, 1),
                    testkit::MapLotusRecord("ani/scene.ani", "Bird", 20, 20, 1, 1, 16, 16, 100, 0, 2)};
    m_folder.Write("map/lotus.DMap", w.Build());
    ASSERT_TRUE(m_map.LoadDataMap("map/lotus.DMap"));
    CInteractiveLayer* pLayer = m_map.GetInteractiveLayer();
    ASSERT_EQ(pLayer->GetObjAmount(), 3);
    auto* pA = static_cast<C2DMapLotus*>(pLayer->GetObjByIndex(0));
    auto* pB = static_cast<C2DMapLotus*>(pLayer->GetObjByIndex(1));
    auto* pC = static_cast<C2DMapLotus*>(pLayer->GetObjByIndex(2));
    EXPECT_TRUE(pA->IsTouchable());
    EXPECT_TRUE(pA->IsState(3));
    EXPECT_FALSE(pC->IsTouchable());
    EXPECT_TRUE(pC->IsState(2));
    // A lotus does not count itself, so the pair have one neighbour each and the lone one has
    // none.
    EXPECT_EQ(pA->GetNeighbourAmount(), 1);
    EXPECT_EQ(pC->GetNeighbourAmount(), 0);

    // A role steps onto the first lotus: it bumps, and its neighbour too.
    m_map.UpdateView(WorldOf(10, 10), FALSE, FALSE);
    // The mark only records the step; the bumps start in the Process call that follows.
    m_map.AddStepMark(WorldOf(10, 10), 3);
    m_map.Process(0);
    ASSERT_TRUE(pA->IsBumping());
    EXPECT_TRUE(pB->IsBumping());
    const DWORD dwTime = pA->GetMoveTime();
    // The bump's time is the fixed 2000 plus a random part below 4000, so it lies from 2000 up to
    // but not including 6000.
    EXPECT_GE(dwTime, 2000u);
    EXPECT_LT(dwTime, 6000u);
    m_clock.Advance(dwTime / 2);
    pA->StepBump();
    const CMyPos peak = pA->GetMoveNow();
    EXPECT_EQ(std::abs(peak.x) + std::abs(peak.y) > 0, true);
    // The shift is largest halfway through and stays within the 5 of nSelfMove, whatever its sign.
    EXPECT_LE(std::abs(peak.x), 5);
    m_clock.Advance(dwTime / 4);
    pA->StepBump();
    EXPECT_LE(std::abs(pA->GetMoveNow().x), std::abs(peak.x));
    // Halves and quarters round down, so the rest is found by subtraction. For 2003 the parts are
    // 1001, 500 and 502, which add up exactly.
    m_clock.Advance(dwTime - dwTime / 2 - dwTime / 4);  // exactly the bump's time
    pA->StepBump();
    EXPECT_TRUE(pA->IsBumping());  // not yet past the time
    // The bump ends only once more than its time has passed, so one more millisecond is needed,
    // and the shift then returns to 0.
    m_clock.Advance(1);
    pA->StepBump();
    EXPECT_FALSE(pA->IsBumping());
    EXPECT_EQ(pA->GetMoveNow().x, 0);
}

TEST_F(SceneryTest, SoundSourcesPlayWhenHeard) {
    testkit::DataMapWriter w(30, 30, 1004);
    w.strBackground = "none";
    // The sources and the listener share this one world position, so distance takes nothing off
    // the volume.
    const CMyPos near = WorldOf(10, 10);
    w.vecObjects = {testkit::MapSoundRecord("sound/brook.wav", near.x, near.y, 300, 50, 2000, 1004),
                    testkit::MapSoundRecord("sound/silent.wav", near.x, near.y, 0, 50, 0, 1004)};
    m_folder.Write("map/sound.DMap", w.Build());
    ASSERT_TRUE(m_map.LoadDataMap("map/sound.DMap"));
    CInteractiveLayer* pLayer = m_map.GetInteractiveLayer();
    ASSERT_EQ(pLayer->GetObjAmount(), 2);
    auto* pBrook = static_cast<C2DMapSound*>(pLayer->GetObjByIndex(0));
    EXPECT_EQ(pBrook->GetInterval(), 2000u);
    RoleDataQuery()->SetSoundListener(near.x, near.y);
    m_map.Process(0);  // the interval's wait starts
    EXPECT_TRUE(QuerySoundManagerInstance()->GetPlayed().empty());
    // Exactly the interval is enough for the sound to play; the first Process only began the wait.
    m_clock.Advance(2000);
    m_map.Process(0);
    std::vector<SoundPlayRecord> played = QuerySoundManagerInstance()->GetPlayed();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].strFile, "sound/brook.wav");
    EXPECT_EQ(played[0].nVolume, 100);
    EXPECT_EQ(played[0].dwLength, 0u);  // no such file: it lasts 0
    // The silent source has no interval, so it gets a chance at each of these calls and must still
    // leave no record.
    for (int i = 0; i < 5; ++i) {
        m_clock.Advance(1000);
        m_map.Process(0);
    }
    for (const SoundPlayRecord& r : QuerySoundManagerInstance()->GetPlayed())
        EXPECT_NE(r.strFile, "sound/silent.wav");  // range 0: volume 0
    // Switched off: nothing more plays.
    RoleDataQuery()->SetInfo115(FALSE);
    QuerySoundManagerInstance()->ClearPlayed();
    // Two rounds of 5000, each well past the 2000 interval, so a source that only restarted its
    // wait in the first would play in the second.
    m_clock.Advance(5000);
    m_map.Process(0);
    m_clock.Advance(5000);
    m_map.Process(0);
    EXPECT_TRUE(QuerySoundManagerInstance()->GetPlayed().empty());
}

TEST_F(SceneryTest, SceneAnimationsDrawOnceAFrame) {
    testkit::DataMapWriter w(30, 30);
    w.strBackground = "none";
    testkit::MapExtraLayer front;
    front.nIndex = -1;  // after the sky: in front of everything
    front.vecObjects = {testkit::MapSceneAniRecord("ani/scene.ani", "Bird", 10, 10, 0, 0, 100)};
    w.vecLayers = {front};
    m_folder.Write("map/scene.DMap", w.Build());
    ASSERT_TRUE(m_map.LoadDataMap("map/scene.DMap"));
    m_map.UpdateView(WorldOf(10, 10), FALSE, FALSE);
    CountingPainter painter;
    platform::data::IAniPainter* pOld = platform::data::GetAniPainter();
    platform::data::SetAniPainter(&painter);
    m_map.Process(0);
    m_map.Show(FALSE);
    // One Process and one Show hand over a single frame, so the layer draws its animation once and
    // no other layer draws one.
    EXPECT_EQ(painter.nDraws, 1);
    auto* pScene = dynamic_cast<CSceneLayer*>(m_map.GetLayer(LAYER_SCENE));
    ASSERT_NE(pScene, nullptr);
    auto* pAni = static_cast<C2DMapSceneAni*>(pScene->GetObjByIndex(0));
    EXPECT_EQ(pAni->GetFrame(), 0);
    // At 100 ms a frame, 250 ms is two whole frames. A single Process call goes straight to frame
    // 2, so the frame follows elapsed time and not the number of calls.
    m_clock.Advance(250);
    m_map.Process(0);
    EXPECT_EQ(pAni->GetFrame(), 2);
    // The counting painter lives on this test's stack, so the global pointer goes back to the old
    // one before the test ends.
    platform::data::SetAniPainter(pOld);
}

}  // namespace
