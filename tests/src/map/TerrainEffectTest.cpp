// Terrain effects: the unit read from its file, its timing and offsets, the
// map's manager, AddTmeEffect, terrain effect objects and the skill-effect
// list.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "effects/MagicEffect.h"
#include "map/3DMapEffect.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/MapMotion.h"
#include "map/TerrainEffectObj.h"
#include "map/TerrainEffectUnit.h"
#include "map/TmeEffect.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "role/Player.h"
#include "tests/src/map/MapTestKit.h"
#include "tests/support/VirtualClock.h"

namespace {

// The offsets are held here as the file stores them. The loader turns the sign of x, so 40 in a
// record becomes -40 in the unit.
struct TmeRecord {
    std::string strEffect;
    DWORD dwDelay;
    DWORD dwRandDelay;
    int nOffsetX;
    int nOffsetY;
};

// Appends the value low byte first whatever the host's own order: 0x12345678 goes out as 78 56 34
// 12. Negative offsets arrive cast to unsigned, so -8 becomes F8 FF FF FF.
void PutDword(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A terrain effect file: the count (the records' unless given), then the
// 144-byte records.
std::string TmeFile(const std::vector<TmeRecord>& records, int nCount = -1) {
    std::string s;
    // A given count may disagree with the records that follow, which lets a test claim 1000000
    // records and write two.
    PutDword(s, static_cast<uint32_t>(nCount < 0 ? static_cast<int>(records.size()) : nCount));
    for (const TmeRecord& r : records) {
        std::string name = r.strEffect;
        // Short names are padded with zeros to 128 bytes, and a name of exactly 128 fills the
        // field with no terminator. With four 4-byte values behind it a record takes 128 + 16 =
        // 144 bytes.
        name.resize(128, '\0');
        s += name;
        PutDword(s, r.dwDelay);
        PutDword(s, r.dwRandDelay);
        PutDword(s, static_cast<uint32_t>(r.nOffsetX));
        PutDword(s, static_cast<uint32_t>(r.nOffsetY));
    }
    return s;
}

// Gives each test a map of 40 by 40 cells, a folder for its files and a clock it moves itself. The
// data libraries are shared between tests, so they are reloaded before and after each one.
class TerrainEffectTest : public ::testing::Test {
protected:
    TerrainEffectTest() {
        m_map.SetMapSize(40, 40);
        platform::data::ReloadDataLibraries();
    }
    ~TerrainEffectTest() override { platform::data::ReloadDataLibraries(); }

    // Each call overwrites the same file, which works because a unit has its records in memory
    // once it is created. The caller deletes the unit unless it hands it to the map.
    CTerrainEffectUnit* Unit(const std::vector<TmeRecord>& records) {
        m_folder.Write("ini/tme/test.tme", TmeFile(records));
        return CTerrainEffectUnit::CreateNew("ini/tme/test.tme", &m_map);
    }
    // The 3D map effects of the interactive layer, in layer order.
    std::vector<C3DMapEffect*> Effects() {
        // The layer owns these effects and deletes them while it is processed, so the list is good
        // only until the next frame and tests ask for it again.
        std::vector<C3DMapEffect*> v;
        CInteractiveLayer* pLayer = m_map.GetInteractiveLayer();
        for (int i = 0; i < pLayer->GetObjAmount(); ++i) {
            if (auto* p = dynamic_cast<C3DMapEffect*>(pLayer->GetObjByIndex(i))) v.push_back(p);
        }
        return v;
    }
    // An effect's part holds a background position. It is turned back into world coordinates here
    // so that it can be compared with what Cell2World gives.
    CMyPos WorldOf(C3DMapEffect* p) {
        CMyPos bg{0, 0}, world{0, 0};
        p->GetEffectPart()->GetPos(&bg);
        m_map.Bg2World(bg.x, bg.y, &world.x, &world.y);
        return world;
    }
    CMyPos CellWorld(int x, int y) {
        CMyPos w{0, 0};
        m_map.Cell2World(x, y, &w.x, &w.y);
        return w;
    }

    testkit::VirtualClock m_clock{10000};
    testkit::ClientFolder m_folder;
    CGameMap m_map;
};

// Only x changes its sign on loading: 40 becomes -40 and -3 becomes 3, while y and the delays stay
// as written. An index past the last record gives null.
TEST_F(TerrainEffectTest, TheLoaderReadsRecordsAndNegatesX) {
    CTerrainEffectUnit* pUnit = Unit({{"glow", 10, 0, 40, -8}, {"spark", 200, 7, -3, 5}});
    ASSERT_NE(pUnit, nullptr);
    EXPECT_EQ(pUnit->GetMap(), &m_map);
    ASSERT_EQ(pUnit->GetPendingAmount(), 2);
    EXPECT_STREQ(pUnit->GetPending(0)->szEffect, "glow");
    EXPECT_EQ(pUnit->GetPending(0)->dwDelay, 10u);
    EXPECT_EQ(pUnit->GetPending(0)->nOffsetX, -40);
    EXPECT_EQ(pUnit->GetPending(0)->nOffsetY, -8);
    EXPECT_EQ(pUnit->GetPending(1)->dwRandDelay, 7u);
    EXPECT_EQ(pUnit->GetPending(1)->nOffsetX, 3);
    EXPECT_EQ(pUnit->GetPending(2), nullptr);
    delete pUnit;
}

TEST_F(TerrainEffectTest, BadFilesGiveNoUnitOrOnlyTheWholeRecords) {
    EXPECT_EQ(CTerrainEffectUnit::CreateNew("ini/tme/none.tme", &m_map), nullptr);
    EXPECT_EQ(CTerrainEffectUnit::CreateNew(nullptr, &m_map), nullptr);

    // A count beyond the records, a cut record and a name without its end.
    std::string bytes = TmeFile({{"glow", 0, 0, 0, 0}, {std::string(128, 'n'), 0, 0, 0, 0}}, 1000000);
    // These 100 bytes fall short of a third 144-byte record, so loading stops after two in spite
    // of the count of 1000000.
    bytes += std::string(100, 'x');
    m_folder.Write("ini/tme/cut.tme", bytes);
    CTerrainEffectUnit* pUnit = CTerrainEffectUnit::CreateNew("ini/tme/cut.tme", &m_map);
    ASSERT_NE(pUnit, nullptr);
    ASSERT_EQ(pUnit->GetPendingAmount(), 2);
    // The stored name filled all 128 bytes. The last one is given up for the terminator, which
    // leaves 127 letters.
    EXPECT_EQ(std::string(pUnit->GetPending(1)->szEffect), std::string(127, 'n'));
    delete pUnit;

    // A file that exists but is too short even for its count still gives a unit, one with nothing
    // pending. Null is the answer for a missing file or name.
    m_folder.Write("ini/tme/empty.tme", "");
    pUnit = CTerrainEffectUnit::CreateNew("ini/tme/empty.tme", &m_map);
    ASSERT_NE(pUnit, nullptr);
    EXPECT_EQ(pUnit->GetPendingAmount(), 0);
    delete pUnit;
}

TEST_F(TerrainEffectTest, ACountOfZeroEndsAtTheFirstUpdateAndNoMapAlwaysEnds) {
    CTerrainEffectUnit* pUnit = Unit({});
    ASSERT_NE(pUnit, nullptr);
    // Update returns true once the unit is over, and with no records that is already so at the
    // first call.
    EXPECT_TRUE(pUnit->Update());
    delete pUnit;

    pUnit = Unit({{"glow", 0, 0, 0, 0}});
    pUnit->SetMap(nullptr);
    // Without a map there is nowhere to put an effect, so the unit reports its end and leaves the
    // record pending.
    EXPECT_TRUE(pUnit->Update());
    EXPECT_EQ(pUnit->GetPendingAmount(), 1);
    delete pUnit;
}

// A record moves from the pending to the started ones when its delay is up. The unit is over only
// when nothing is pending and the started effects have ended too, so an empty pending list alone
// does not finish it.
TEST_F(TerrainEffectTest, RecordsStartAtTheirDelayAtOriginPlusOffsetAndTheUnitEndsWithThem) {
    CTerrainEffectUnit* pUnit = Unit({{"first", 0, 0, -20, 10}, {"second", 100, 0, 0, 0}});
    const CMyPos origin = CellWorld(10, 10);
    pUnit->m_nOriginX = origin.x;
    pUnit->m_nOriginY = origin.y;
    EXPECT_FALSE(pUnit->Update());
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_STREQ(Effects()[0]->GetName(), "first");
    // The file's x of -20 was negated on loading, so the effect stands 20 to the right of the
    // origin, while y is added as written.
    EXPECT_EQ(WorldOf(Effects()[0]).x, origin.x + 20);
    EXPECT_EQ(WorldOf(Effects()[0]).y, origin.y + 10);
    EXPECT_EQ(Effects()[0]->GetYaw(), 0.0f);  // no direction: not turned

    // At 99 the second record must still wait, and one more step reaches its delay of 100 exactly.
    m_clock.Advance(99);
    EXPECT_FALSE(pUnit->Update());
    EXPECT_EQ(Effects().size(), 1u);
    m_clock.Advance(1);  // a random delay of 0 starts exactly at the delay
    EXPECT_FALSE(pUnit->Update());
    EXPECT_EQ(Effects().size(), 2u);
    EXPECT_EQ(pUnit->GetPendingAmount(), 0);
    EXPECT_EQ(pUnit->GetStartedAmount(), 2);

    // The effects play out, are ended by the unit and leave the layer.
    BOOL bOver = FALSE;
    int nFrames = 0;
    // Unit and layer are stepped in turn, as the effects advance in the layer and the unit watches
    // for their end. The limit of 100 frames keeps a unit that does not finish from hanging the
    // test.
    while (!(bOver = pUnit->Update()) && nFrames < 100) {
        m_map.GetInteractiveLayer()->Process(0);
        ++nFrames;
    }
    EXPECT_TRUE(bOver);
    // The unit's end does not empty the layer at once: the layer drops the ended effects while it
    // is processed, so it gets some more frames.
    for (int i = 0; i < 20; ++i) m_map.GetInteractiveLayer()->Process(0);
    EXPECT_TRUE(Effects().empty());
    delete pUnit;
}

TEST_F(TerrainEffectTest, ADirectionTurnsEveryEffect) {
    CTerrainEffectUnit* pUnit = Unit({{"glow", 0, 0, 0, 0}});
    pUnit->m_nDir = 2;
    pUnit->Update();
    ASSERT_EQ(Effects().size(), 1u);
    // The factor is 3.14 / 180, degrees to radians. Direction 2 gives -225 degrees, and the 3
    // passed to AddTmeEffect further down gives -270, one step of 45 more.
    EXPECT_FLOAT_EQ(Effects()[0]->GetYaw(), -225.0f * 0.017444444f);
    delete pUnit;
}

TEST_F(TerrainEffectTest, AnEffectTheLayerDeletedIsForgottenNotRead) {
    CTerrainEffectUnit* pUnit = Unit({{"glow", 0, 0, 0, 0}});
    pUnit->Update();
    m_map.DelAllMapEffects();
    // The layer owns the effects and may delete them first. The unit must notice that its effect
    // is gone without touching it, and with nothing left to wait for it is over.
    EXPECT_TRUE(pUnit->Update());
    delete pUnit;
}

TEST_F(TerrainEffectTest, AUnitDeletedEarlyEndsItsEffects) {
    CTerrainEffectUnit* pUnit = Unit({{"glow", 0, 0, 0, 0}});
    pUnit->Update();
    delete pUnit;
    // Twelve frames are fewer than the 16 that a start effect plays in the object test below, so
    // an empty layer shows that the unit's destructor ended the effect.
    for (int i = 0; i < 12; ++i) m_map.GetInteractiveLayer()->Process(0);
    EXPECT_TRUE(Effects().empty());
}

// The result points along the line (dx, dy), and only the size of the incoming x scales it. For
// (10, 0) and x = 64 that is 32 x 64 / 32 = 64 along x. For INT_MIN the same sum gives 2147483648,
// one more than an int holds, so it is held at INT_MAX.
TEST(OrientOffsetTest, TurnsTheOffsetAlongTheLine) {
    struct Case {
        int dx, dy, x, wantX, wantY;
    } const cases[] = {
        {0, 10, 64, 0, 32},      // along y: length 16, times 64 / 32
        {0, -10, 64, 0, -32},
        {10, 0, 64, 64, 0},      // along x: length 32
        {-10, 0, -32, -32, 0},   // |x| gives the scale
        {0, 0, 64, 0, 0},        // no line: no offset
        {-30, -40, -64, -26, -34},
        {100, 10, 16, 15, 1},    // the ratio stops at 2
        {10, 0, INT_MIN, INT_MAX, 0},  // stays in the int range
    };
    for (const Case& c : cases) {
        // The odd y shows that the incoming value is replaced and not added to.
        CMyPos offset{c.x, 12345};
        OrientOffset(c.dx, c.dy, &offset);
        EXPECT_EQ(offset.x, c.wantX) << c.dx << "," << c.dy << " x " << c.x;
        EXPECT_EQ(offset.y, c.wantY) << c.dx << "," << c.dy << " x " << c.x;
    }
    OrientOffset(1, 1, nullptr);
}

TEST_F(TerrainEffectTest, OrientOffsetsTurnsEveryPendingRecord) {
    CTerrainEffectUnit* pUnit = Unit({{"a", 0, 0, -64, 0}, {"b", 0, 0, -32, 9}});
    // The line runs from (100, 100) to (110, 100), straight along x. The loaded x values 64 and 32
    // keep their size, and the second record's y of 9 is dropped.
    pUnit->OrientOffsets(100, 100, 110, 100);
    EXPECT_EQ(pUnit->GetPending(0)->nOffsetX, 64);
    EXPECT_EQ(pUnit->GetPending(0)->nOffsetY, 0);
    EXPECT_EQ(pUnit->GetPending(1)->nOffsetX, 32);
    EXPECT_EQ(pUnit->GetPending(1)->nOffsetY, 0);
    delete pUnit;
}

// The map takes over the units it accepts, so the test deletes neither. The empty one is gone
// after one Process, the one waiting for 5000 stays until Reset, and a null unit is refused with
// 0.
TEST_F(TerrainEffectTest, TheMapRunsItsUnitsUntilTheyFinish) {
    EXPECT_EQ(m_map.AddTerrainEffect(nullptr), 0);
    EXPECT_EQ(m_map.AddTerrainEffect(Unit({})), 1);
    EXPECT_EQ(m_map.AddTerrainEffect(Unit({{"glow", 5000, 0, 0, 0}})), 1);
    m_map.Process(0);
    EXPECT_EQ(m_map.GetTerrainEffectMgr().GetAmount(), 1);
    m_map.Reset();
    EXPECT_EQ(m_map.GetTerrainEffectMgr().GetAmount(), 0);
}

TEST_F(TerrainEffectTest, AddTmeEffectStartsAFileAtTheRole) {
    m_folder.Write("ini/tme/skill.tme", TmeFile({{"swing", 0, 0, 64, 32}}));
    CPlayer role;
    role.SetID(1000007);
    role.SetLayer(m_map.GetInteractiveLayer());
    role.SetCellPos(6, 8);

    EXPECT_EQ(AddTmeEffect(&role, "skill.tme", 3, 1), 1);
    // AddTmeEffect only hands the unit to the map. Its effect appears when the map is next
    // processed.
    m_map.Process(0);
    ASSERT_EQ(Effects().size(), 1u);
    // Standing on its cell, the role's offsets turn along no line at all.
    EXPECT_EQ(WorldOf(Effects()[0]).x, CellWorld(6, 8).x);
    // The file's offsets of 64 and 32 both vanish, as in the row of OrientOffsetTest that has no
    // line.
    EXPECT_EQ(WorldOf(Effects()[0]).y, CellWorld(6, 8).y);
    EXPECT_FLOAT_EQ(Effects()[0]->GetYaw(), -270.0f * 0.017444444f);

    EXPECT_EQ(AddTmeEffect(&role, "none.tme", 0, 0), 0);
    EXPECT_EQ(AddTmeEffect(&role, nullptr, 0, 0), 0);
    EXPECT_EQ(AddTmeEffect(nullptr, "skill.tme", 0, 0), 0);
    CPlayer loose;
    EXPECT_EQ(AddTmeEffect(&loose, "skill.tme", 0, 0), 0);  // in no layer
    role.SetLayer(nullptr);
}

TEST_F(TerrainEffectTest, AddTmeEffectRefusesNamesOutsideItsFolder) {
    // Real files lie where "../skill.tme" and "sub/skill.tme" would lead, so a refusal comes from
    // the form of the name and not from a missing file.
    m_folder.Write("ini/skill.tme", TmeFile({{"swing", 0, 0, 0, 0}}));
    m_folder.Write("ini/tme/sub/skill.tme", TmeFile({{"swing", 0, 0, 0, 0}}));
    CPlayer role;
    role.SetLayer(m_map.GetInteractiveLayer());
    role.SetCellPos(6, 8);
    for (const char* pszName : {"../skill.tme", "sub/skill.tme", "sub\\skill.tme", "..", ""}) {
        EXPECT_EQ(AddTmeEffect(&role, pszName, 0, 0), 0) << pszName;
        EXPECT_FALSE(IsTmeFileName(pszName)) << pszName;
    }
    EXPECT_EQ(m_map.GetTerrainEffectMgr().GetAmount(), 0);
    // A refused name is also written to the debug log, which tells it apart from a file that is
    // merely absent.
    EXPECT_NE(mapkit::ReadDebugLog(m_folder).find("terrain effect name refused: ../skill.tme"), std::string::npos);
    EXPECT_TRUE(IsTmeFileName("skill.tme"));
    role.SetLayer(nullptr);
}

// Terrain effect objects: three files of a role data record, in turn.
class TerrainEffectObjTest : public TerrainEffectTest {
protected:
    TerrainEffectObjTest() {
        // The base class has already reloaded the libraries by now, so the table needs another
        // reload to be seen. The effect files do not, as they are read when a unit is created.
        m_folder.Write("data/roledata/18.tsv",
                       "Kind\tRadius\tFile0\tFile1\tFile2\n"
                       "1427\t0\tstart.tme\tmiddle.tme\tend.tme\n"
                       "50\t0\tnone.tme\tnone.tme\tend.tme\n"
                       "60\t0\t../start.tme\tmiddle.tme\tend.tme\n");
        platform::data::ReloadDataLibraries();
        m_folder.Write("ini/tme/start.tme", TmeFile({{"begin", 0, 0, 0, 0}}));
        m_folder.Write("ini/tme/middle.tme", TmeFile({{"hold", 0, 0, 0, 0}}));
        m_folder.Write("ini/tme/end.tme", TmeFile({}));
    }
    // Gives null once the layer has deleted the object, and also after a stop, which sets the
    // object's id to 0.
    CTerrainEffectObj* Find(OBJID idKey) {
        return dynamic_cast<CTerrainEffectObj*>(m_map.GetInteractiveLayer()->FindObjById(idKey, MAP_TERRAIN_EFFECT));
    }
    // The names of the map effects started so far, oldest first.
    std::vector<std::string> Names() {
        std::vector<std::string> v;
        for (C3DMapEffect* p : Effects()) v.emplace_back(p->GetName());
        return v;
    }
    // Steps only the interactive layer, which is enough here because a terrain effect object runs
    // its own unit from its Process.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_map.GetInteractiveLayer()->Process(0);
    }
};

TEST_F(TerrainEffectObjTest, TheRecordNamesThreeFilesUnderTheFolder) {
    CTerrainEffectObj* pObj = CTerrainEffectObj::CreateNew(1427, 77);
    ASSERT_NE(pObj, nullptr);
    EXPECT_STREQ(pObj->GetFile(0), "ini/tme/start.tme");
    EXPECT_STREQ(pObj->GetFile(1), "ini/tme/middle.tme");
    EXPECT_STREQ(pObj->GetFile(2), "ini/tme/end.tme");
    EXPECT_EQ(pObj->GetID(), 77u);
    EXPECT_EQ(pObj->GetObjType(), 17);
    delete pObj;
    EXPECT_EQ(CTerrainEffectObj::CreateNew(999, 1), nullptr);

    pObj = CTerrainEffectObj::CreateNew(60, 1);  // a name leaving the folder plays nothing
    // The object is still made for kind 60. Only the slot with the refused name is left empty.
    ASSERT_NE(pObj, nullptr);
    EXPECT_STREQ(pObj->GetFile(0), "");
    delete pObj;
}

TEST_F(TerrainEffectObjTest, PlaysStartMiddleAndEndThenLeavesTheLayer) {
    m_map.AddTerrainEffectObj(1427, 77, 10, 12);
    m_map.AddTerrainEffectObj(1427, 77, 3, 3);  // one of that id is there
    ASSERT_NE(Find(77), nullptr);
    // The second call with id 77 adds nothing, and the cell checked below is still the first
    // call's (10, 12).
    EXPECT_EQ(m_map.GetInteractiveLayer()->GetObjAmount(), 1);
    CMyPos cell{0, 0};
    Find(77)->GetPos(&cell);
    EXPECT_EQ(cell.x, 10);
    EXPECT_EQ(cell.y, 12);

    Frames(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"begin"}));
    EXPECT_EQ(WorldOf(Effects()[0]).x, CellWorld(10, 12).x);
    EXPECT_EQ(WorldOf(Effects()[0]).y, CellWorld(10, 12).y);
    // The start effect plays out (16 frames), then the middle begins.
    int nFrames = 1;
    // The object is looked up anew each time because the layer deletes it when it is over, and a
    // kept pointer would then be stale.
    while (Find(77) && Find(77)->GetPhase() == 0 && nFrames < 100) {
        Frames(1);
        ++nFrames;
    }
    EXPECT_GE(nFrames, 16);
    ASSERT_NE(Find(77), nullptr);
    EXPECT_EQ(Find(77)->GetPhase(), 1);
    // The phase changes one step ahead of the effects: the middle file's effect is sure to be
    // there only after another frame.
    Frames(1);
    EXPECT_EQ(Names().back(), "hold");
    while (Find(77) && nFrames < 200) {
        Frames(1);
        ++nFrames;
    }
    EXPECT_EQ(Find(77), nullptr);  // the end file has no records: over at once
}

TEST_F(TerrainEffectObjTest, StopInTheStartPhasePlaysTheEndNeverTheMiddle) {
    m_map.AddTerrainEffectObj(1427, 77, 10, 12);
    Frames(1);
    // The pointer has to be fetched before the stop, because afterwards the id is 0 and Find(77)
    // no longer finds the object.
    CTerrainEffectObj* pObj = Find(77);
    m_map.StopTerrainEffectObj(77);
    EXPECT_EQ(pObj->GetPhase(), 2);
    EXPECT_EQ(pObj->GetID(), 0u);
    EXPECT_EQ(pObj->GetUnit(), nullptr);
    // The end file can still be replaced here: the object holds no unit after the stop and reads
    // the file when the next frame starts the phase.
    m_folder.Write("ini/tme/end.tme", TmeFile({{"finish", 0, 0, 0, 0}}));
    Frames(1);
    std::vector<std::string> names = Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "hold"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "finish"), 1);
}

TEST_F(TerrainEffectObjTest, StartSkipsToTheMiddleAndMissingFilesArePassedOver) {
    m_map.AddTerrainEffectObj(1427, 5, 4, 4);
    // The jump comes before the first frame, so the start file's effect is not begun at all.
    m_map.StartTerrainEffectObj(5);
    EXPECT_EQ(Find(5)->GetPhase(), 1);
    Frames(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"hold"}));

    m_map.AddTerrainEffectObj(50, 6, 4, 4);  // no start or middle file
    // Both missing files and the empty end file are passed over within this single frame, so the
    // object leaves the layer without having shown anything.
    Frames(1);
    EXPECT_EQ(Find(6), nullptr);
    m_map.AddTerrainEffectObj(999, 7, 4, 4);  // no record
    EXPECT_EQ(Find(7), nullptr);
}

// A skill effect that counts its deletions.
class CountedMagicEffect : public CMagicEffect {
public:
    explicit CountedMagicEffect(int* pDeleted) : m_pDeleted(pDeleted) {}
    ~CountedMagicEffect() override { ++*m_pDeleted; }

private:
    int* m_pDeleted;
};

TEST(MagicEffectListTest, FinishedEffectsAreDeletedAndReportedWithCommand4244) {
    platform::ui::Reset();
    std::vector<std::pair<WPARAM, LPARAM>> posted;
    // Stands in for the client's main window and notes the parameters of each WM_MY_MESSAGE it
    // receives.
    HWND hwnd = platform::ui::CreateWindowHandle([&posted](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_MY_MESSAGE) posted.emplace_back(wParam, lParam);
        return LRESULT{0};
    });
    g_hwnd = hwnd;

    CGameMap map;
    int nDeleted = 0;
    // A null effect is ignored, so the count below is 2 and not 3.
    map.AddDeferred(nullptr);
    map.AddDeferred(new CountedMagicEffect(&nDeleted));
    map.AddDeferred(new CountedMagicEffect(&nDeleted));
    EXPECT_EQ(map.GetDeferredCount(), 2);
    EXPECT_NE(map.GetDeferred(1), nullptr);
    EXPECT_EQ(map.GetDeferred(2), nullptr);
    EXPECT_EQ(map.GetDeferred(-1), nullptr);
    // An effect with nothing set up counts as finished, so one pass deletes both.
    map.Process(0);
    EXPECT_EQ(nDeleted, 2);
    EXPECT_EQ(map.GetDeferredCount(), 0);
    // The reports are posted and not sent, so they reach the window only when the queue is pumped.
    platform::ui::Pump();
    EXPECT_EQ(posted, (std::vector<std::pair<WPARAM, LPARAM>>{{4244, 0}, {4244, 0}}));

    map.AddDeferred(new CountedMagicEffect(&nDeleted));
    // Reset deletes effects that are still waiting. It has to happen before the test ends, because
    // nDeleted is declared after the map and is gone by the time the map is destroyed, while the
    // effect's destructor writes to it.
    map.Reset();
    EXPECT_EQ(nDeleted, 3);
    platform::ui::Pump();
    EXPECT_EQ(posted.size(), 2u);  // clearing reports nothing
    // The handle is global, so it is cleared before the window goes, or later tests would post to
    // a window that no longer exists.
    g_hwnd = nullptr;
    platform::ui::Reset();
}

}  // namespace

namespace {

// A bundle of five rings along a line, drawn on the map's screen.
TEST_F(TerrainEffectTest, ABundleDrawsItsEffectsAlongItsOffsets) {
    platform::gfx::ResetForTest();
    CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0);
    const CMyPos origin = CellWorld(20, 20);
    // Half of the 1024 by 768 screen is taken off the origin, which puts the middle ring at the
    // centre of the view.
    m_map.UpdateView(CMyPos{origin.x - 512, origin.y - 384}, FALSE, FALSE);
    std::vector<TmeRecord> records;
    // With x negated on loading, ring 0 stands at (-192, -48) from the origin, ring 2 on it and
    // ring 4 at (192, 48).
    for (int i = 0; i < 5; ++i) records.push_back({"ring" + std::to_string(i), 0, 0, -96 * (i - 2), 24 * (i - 2)});
    CTerrainEffectUnit* pUnit = Unit(records);
    pUnit->m_nOriginX = origin.x;
    pUnit->m_nOriginY = origin.y;
    pUnit->Update();
    ASSERT_EQ(Effects().size(), 5u);
    // The unit was not given to the map, so these frames advance only the effects. Six are few
    // enough that the effects are still playing when they are drawn.
    for (int i = 0; i < 6; ++i) m_map.Process(0);
    ASSERT_TRUE(CMyBitmap::Begin3D());
    CMyBitmap::ClearBuffer(TRUE, TRUE, 0xFF102018);
    m_map.Show(FALSE);
    CMyBitmap::End3D();
    const platform::gfx::Surface& buffer = platform::gfx::BackBuffer();
    // Every effect's screen point has drawn pixels around it.
    for (C3DMapEffect* p : Effects()) {
        const CMyPos w = WorldOf(p);
        int sx = 0, sy = 0;
        m_map.World2Screen(w.x, w.y, &sx, &sy);
        // Counts the pixels in an 81 by 81 box that differ from the background, so the colour here
        // must stay the same as the one given to ClearBuffer.
        int nDrawn = 0;
        for (int y = sy - 40; y <= sy + 40; ++y)
            for (int x = sx - 40; x <= sx + 40; ++x) nDrawn += buffer.At(x, y) != 0xFF102018u;
        EXPECT_GT(nDrawn, 20) << p->GetName() << " at " << sx << "," << sy;
    }
    // Saves the picture for a look by eye when the variable names a file. The test's result does
    // not depend on it.
    if (const char* pszPng = std::getenv("VARNEL_TERRAIN_EFFECT_PNG")) platform::gfx::SavePng(buffer, pszPng);
    delete pUnit;
    platform::gfx::ResetForTest();
}

}  // namespace
