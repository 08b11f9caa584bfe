// The ground-item message: the pick-up request, ground items placed, removed
// and picked up, drop sounds, terrain effect objects with the hero's marked
// places, and maps that are not loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "effects/ScreenLabel.h"
#include "map/2DMapItem.h"
#include "map/3DMapItem.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "map/InteractiveLayer.h"
#include "map/MapItemManager.h"
#include "messages/MsgMapItem.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/src/messages/ItemTestKit.h"

namespace {

using itemkit::ItemTest;

// The defaults describe a plain placement: action 1 and map id 0, with which the items below land
// on the current map. A test changes just the fields it is about.
struct GroundFields {
    OBJID id = 0;
    DWORD dwKind = 0;
    uint16_t usX = 0, usY = 0;
    uint8_t ucAction = 1;
    uint16_t usFlags = 0;
    DWORD dw20 = 0, dw24 = 0, idMap = 0;
    uint16_t usRecordKind = 0;
};

// The constants 36, 40, 44, 48 and 68 are the byte offsets at which they are written, so a field
// read from the wrong place shows up by its value. The text fills 52 to 67 and the whole packet
// has 72 bytes.
std::string GroundPacket(const GroundFields& f) {
    return testkit::PacketWriter(1101)
        .U32(f.id).U32(f.dwKind).U16(f.usX).U16(f.usY).U8(f.ucAction).U8(0).U16(f.usFlags).U32(f.dw20).U32(f.dw24)
        .U32(f.idMap).U16(f.usRecordKind).U16(0).U32(36).U32(40).U32(44).U32(48).Text("mark", 16).U32(68)
        .Build();
}

// A loaded map that records the terrain effect objects it is asked for.
class RecordingMap : public CGameMap {
public:
    // The effect id comes first in the pair and the key second. The cell is dropped, so these
    // tests don't check where an object is put.
    void AddTerrainEffectObj(OBJID idEffect, OBJID idKey, int, int) override { m_vecAdded.push_back({idEffect, idKey}); }
    void StartTerrainEffectObj(OBJID idKey) override { m_vecStarted.push_back(idKey); }
    void StopTerrainEffectObj(OBJID idKey) override { m_vecStopped.push_back(idKey); }
    std::vector<std::pair<OBJID, OBJID>> m_vecAdded;
    std::vector<OBJID> m_vecStarted, m_vecStopped;
};

// Adds a role data table with drop sounds and a camera near cell (11,12) to the item fixture. The
// map items are shared between tests and are cleared at the end.
class MsgMapItemTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        m_folder.Write("data/roledata/05.tsv",
                       "Type\tEffect\tDropSound\n1000005\tNULL\tsound/drop.wav\n1000006\t\tnUlL\n");
        // The file was written after the libraries may have been read, so they are read again to
        // bring in the two rows.
        platform::data::ReloadDataLibraries();
        EnterWorld();
        // The camera on the hero's neighbourhood.
        int x = 0, y = 0;
        // Drop sounds are played just for cells in view, so the view has to be set before a test
        // listens for one.
        GetGameMap()->Cell2World(11, 12, &x, &y);
        GetGameMap()->UpdateView(CMyPos{x, y}, FALSE, FALSE);
        // Drops what entering the world may have played, since the tests compare the whole list.
        m_sounds.clear();
    }
    void TearDown() override {
        // The handle is 0 unless a test added a map of its own. Such a map must leave the manager
        // here, or later tests would still find it under its id.
        if (m_nHandle) GetGameMapManager()->DelMap(m_nHandle);
        GetGameMap()->ClearMapItems();
        ItemTest::TearDown();
    }
    // The default cell (11,12) is the one the camera was set to, so an item placed without
    // coordinates is in view.
    GroundFields Ground(OBJID id, DWORD idType, uint16_t x = 11, uint16_t y = 12) {
        GroundFields f;
        f.id = id;
        f.dwKind = idType;
        f.usX = x;
        f.usY = y;
        return f;
    }
    CMapItemManager& Items() { return GetGameMap()->GetMapItemManager(); }
    int m_nHandle = 0;
};

TEST_F(MsgMapItemTest, PickUpRequest) {
    CMsgMapItem msg;
    // Item id 0 is refused before anything is sent.
    EXPECT_FALSE(msg.Create(0, 3, 4, 3));
    EXPECT_TRUE(Sent().empty());
    // Create() also sends the message; no separate call follows before the packet is looked for.
    EXPECT_TRUE(msg.Create(77, 3, 4, 3));
    std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Size(), 72);
    EXPECT_EQ(r.Type(), 1101);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 77u);
    // Skips the four bytes at 8. The cell follows at 12 and 14 and the action at 16, the same
    // places as in GroundPacket().
    r.Seek(12);
    EXPECT_EQ(r.U16(), 3);
    EXPECT_EQ(r.U16(), 4);
    EXPECT_EQ(r.U8(), 3);
}

TEST_F(MsgMapItemTest, PlacedRemovedAndTheSecondPlacement) {
    Run(GroundPacket(Ground(5, itemkit::kPotionType)));
    ASSERT_NE(Items().Find(5), nullptr);
    // The item has to be found in two places: in the manager by its id, and on its cell through
    // the map.
    EXPECT_EQ(GetGameMap()->GetMapItemAt(11, 12), 5u);
    EXPECT_EQ(GetGameMap()->GetItemIdAt(11, 12), 5u) << "the item is in the interactive layer";
    EXPECT_EQ(m_sounds, (std::vector<std::string>{"sound/drop.wav"}));
    // A second placement for the id keeps the first item.
    C2DMapItem* pFirst = Items().Find(5)->pItem;
    Run(GroundPacket(Ground(5, itemkit::kSwordType, 13, 13)));
    EXPECT_EQ(Items().GetAmount(), 1);
    // Comparing pointers shows that the item object itself was kept and not replaced by an equal
    // one.
    EXPECT_EQ(Items().Find(5)->pItem, pFirst);
    EXPECT_EQ(Items().Find(5)->idType, itemkit::kPotionType);
    // The removal carries type 0, so the item has to be found without its type.
    GroundFields f = Ground(5, 0);
    f.ucAction = 2;
    Run(GroundPacket(f));
    EXPECT_EQ(Items().Find(5), nullptr);
    EXPECT_EQ(GetGameMap()->GetItemIdAt(11, 12), 0u);
}

TEST_F(MsgMapItemTest, DropSounds) {
    // Type 1000006 has the sound name "nUlL", which counts as no sound whatever its case. Type
    // 4242 has no row at all.
    Run(GroundPacket(Ground(6, 1000006)));
    Run(GroundPacket(Ground(7, 4242)));
    EXPECT_TRUE(m_sounds.empty()) << "\"nUlL\" and a type without a record";
    // Rules out the camera as the reason for the silence above: the cell of both items is in view.
    ASSERT_TRUE(GetGameMap()->IsPosInView(CMyPos{11, 12}, 2));
    // A potion has a sound, as the placement test hears, so here the distance alone keeps it
    // quiet.
    Run(GroundPacket(Ground(10, itemkit::kPotionType, 11, 300)));
    EXPECT_TRUE(m_sounds.empty()) << "out of the camera's view";
    // The missing sound doesn't stop the placement.
    ASSERT_NE(Items().Find(6), nullptr);
}

TEST_F(MsgMapItemTest, PickUpByARole) {
    CPlayer* pRole = AddRole(itemkit::kOtherId, 11, 12);
    ASSERT_NE(pRole, nullptr);
    // For action 3 the id field names a role and not an item, and the cell is where that role ends
    // up: from (11,12) to (13,14).
    GroundFields f = Ground(itemkit::kOtherId, 0, 13, 14);
    f.ucAction = 3;
    Run(GroundPacket(f));
    CMyPos pos{0, 0};
    pRole->GetPos(&pos);
    EXPECT_EQ(pos.x, 13);
    EXPECT_EQ(pos.y, 14);
}

TEST_F(MsgMapItemTest, TerrainObjectsAndMarks) {
    RecordingMap* pMap = new RecordingMap;
    pMap->SetID(9001);
    // The map manager finds the map by the id 9001 set just before, which the packets carry in
    // idMap. The handle is kept so that TearDown() can take the map out.
    m_nHandle = GetGameMapManager()->AddMap(pMap);
    // The two halves of this value differ, so the two ways of reading it can be told apart: the
    // low 16 bits give 7, the whole gives 0x00050007.
    GroundFields f = Ground(31, 0x00050007);
    f.idMap = 9001;
    f.ucAction = 10;
    f.dw20 = 99;
    Run(GroundPacket(f));
    // Action 10 adds an effect object and also a mark under the packet's id, with the map id, the
    // kind and the value from offset 20.
    ASSERT_EQ(g_objHero.GetMapMarkAmount(), 1);
    EXPECT_EQ(g_objHero.FindMapMark(31)->dwKind, 0x00050007u);
    EXPECT_EQ(g_objHero.FindMapMark(31)->idMap, 9001u);
    EXPECT_EQ(g_objHero.FindMapMark(31)->dwValue, 99u);
    f.ucAction = 11;
    f.usRecordKind = 20;
    Run(GroundPacket(f));
    f.usRecordKind = 21;
    Run(GroundPacket(f));
    // Three messages add three objects, yet just two starts are recorded below. The key in these
    // calls is the packet's id, 31.
    ASSERT_EQ(pMap->m_vecAdded.size(), 3u);
    EXPECT_EQ(pMap->m_vecAdded[1].first, 7u) << "record kind 20 reads the low 16 bits";
    EXPECT_EQ(pMap->m_vecAdded[2].first, 0x00050007u);
    EXPECT_EQ(pMap->m_vecStarted, (std::vector<OBJID>{31, 31}));
    EXPECT_EQ(g_objHero.FindMapMark(31)->usRecordKind, 21);
    // Entry 3 of the record values comes from offset 36 + 3 * 4 = 48, and the value written there
    // is that offset.
    EXPECT_EQ(g_objHero.FindMapMark(31)->dwRecordValue[3], 48u);
    EXPECT_STREQ(g_objHero.FindMapMark(31)->szText, "mark");
    EXPECT_EQ(g_objHero.FindMapMark(31)->dwRecordValue68, 68u);
    f.ucAction = 12;
    Run(GroundPacket(f));
    // Action 12 stops the object by its key and removes the mark with it.
    EXPECT_EQ(pMap->m_vecStopped, (std::vector<OBJID>{31}));
    EXPECT_EQ(g_objHero.GetMapMarkAmount(), 0);
    f.ucAction = 13;
    f.usRecordKind = 4;
    Run(GroundPacket(f));
    // The packet's dwKind is still 0x00050007, so for action 13 the mark's kind comes from
    // usRecordKind.
    EXPECT_EQ(g_objHero.FindMapMark(31)->dwKind, 4u);
    f.ucAction = 14;
    Run(GroundPacket(f));
    EXPECT_EQ(g_objHero.GetMapMarkAmount(), 0);
    // The marks stay bounded.
    f.ucAction = 13;
    // Five more marks than fit, each with its own id from 1000 up. The amount stops at the limit
    // and the mark of the first id is gone.
    for (int i = 0; i < CHero::MAX_MAP_MARKS + 5; ++i) {
        f.id = 1000 + static_cast<OBJID>(i);
        Run(GroundPacket(f));
    }
    EXPECT_EQ(g_objHero.GetMapMarkAmount(), CHero::MAX_MAP_MARKS);
    EXPECT_EQ(g_objHero.FindMapMark(1000), nullptr);
}

TEST_F(MsgMapItemTest, AMapThatIsNotLoaded) {
    GroundFields f = Ground(8, itemkit::kPotionType);
    // No map with this id was added, so the item must not fall back onto the current map. The
    // message logs an assertion instead.
    f.idMap = 4243;
    Run(GroundPacket(f));
    EXPECT_EQ(Items().Find(8), nullptr);
    // The literal is split because a hex escape takes in as many hex digits as follow, and the A
    // of ASSERT is one.
    EXPECT_TRUE(Logged("\xa1\xef" "ASSERT(FALSE) in "));
    EXPECT_TRUE(Logged("3DROLE\\Network\\MsgMapItem"));
}

TEST_F(MsgMapItemTest, ShortPackets) {
    const std::string whole = GroundPacket(Ground(9, itemkit::kPotionType));
    // Cuts the 72 byte packet to each length from the bare four byte header up to 71 bytes.
    for (size_t n = 4; n < whole.size(); ++n) {
        std::string packet = whole.substr(0, n);
        // The size is the first word of the packet, low byte first. Lengths below 72 fit in that
        // byte, so the high byte can stay as it is.
        packet[0] = static_cast<char>(n);
        Run(packet);
    }
    // The prefixes carry id 9 or no id at all, and a repeated id keeps the first item, so more
    // than one item would mean that a wrong id was read.
    EXPECT_LE(Items().GetAmount(), 1);
}

// The manager itself: far items, detained items vanishing, picks.
class MapItemManagerTest : public MsgMapItemTest {
protected:
    // Loads the icons, centres the view on cell (11,12), turns item names on
    // and lays a potion (id 1) on that cell.
    CGameMap* LayPotionInView(const char* pszIcons) {
        m_folder.Write("ani/MapItemIcon.Ani", pszIcons);
        // The icon file has just been written, so the libraries have to be read again before the
        // item below looks for its icon.
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        CGameMap* pMap = GetGameMap();
        int wx = 0, wy = 0;
        pMap->Cell2World(11, 12, &wx, &wy);
        // Half the view's width and height is taken off, which puts the cell in the middle and not
        // in the corner.
        pMap->UpdateView(CMyPos{wx - 512, wy - 384}, FALSE, FALSE);
        // Stays on after the helper returns, so the tests that call it turn the names off again at
        // their end.
        pMap->SetShowItemName(TRUE);
        Items().Add(1, itemkit::kPotionType, 0, 11, 12, 0, 0);
        return pMap;
    }
};

TEST_F(MapItemManagerTest, DropFarAndDetained) {
    CMapItemManager& items = Items();
    items.Add(1, itemkit::kPotionType, 0, 10, 12, 0, 0);
    items.Add(2, itemkit::kPotionType, 0, 29, 12, 0, 0);
    items.Add(3, itemkit::kPotionType, 0, 28, 12, 0, 0);
    // The x coordinate is 0 here. Without this exception all three items would be far enough from
    // the hero to go.
    items.DropFar(CMyPos{0, 12});
    EXPECT_EQ(items.GetAmount(), 3) << "a hero cell with a coordinate 0 drops nothing";
    // From x = 10 the items stand 0, 19 and 18 cells away. A distance of 18 is still kept, 19 is
    // dropped.
    items.DropFar(CMyPos{10, 12});
    EXPECT_EQ(items.Find(2), nullptr) << "19 cells away";
    EXPECT_NE(items.Find(3), nullptr) << "18 cells away";
    items.Clear();
    // The third argument, 2, is what makes these items detained; the ones above have 0 and aren't
    // affected by time here.
    items.Add(4, itemkit::kPotionType, 2, 10, 12, 0, 0);
    items.Add(5, itemkit::kPotionType, 2, 10, 13, 0, 0);
    // Both items were added at the same moment and are both over three seconds old now, but a pass
    // of Process() takes just one of them.
    m_clock.Advance(3001);
    items.Process();
    EXPECT_EQ(items.Find(4), nullptr) << "the first vanishes after three seconds";
    EXPECT_NE(items.Find(5), nullptr);
    m_clock.Advance(500);
    items.Process();
    EXPECT_NE(items.Find(5), nullptr);
    // 500 + 501 = 1001 ms since the first one vanished, just past the second that separates two
    // removals.
    m_clock.Advance(501);
    items.Process();
    EXPECT_EQ(items.Find(5), nullptr) << "the second one second later";
}

TEST_F(MapItemManagerTest, FindToPickPrefersUnmarked) {
    CMapItemManager& items = Items();
    items.Add(1, itemkit::kPotionType, 0, 10, 12, 0, 0);
    items.Add(2, itemkit::kPotionType, 0, 12, 12, 0, 0);
    // The marked item lies on the asked cell itself and the other two cells away, so the mark
    // outweighs the distance.
    items.Mark(1);
    ASSERT_NE(items.FindToPick(10, 12), nullptr);
    EXPECT_EQ(items.FindToPick(10, 12)->idItem, 2u);
    items.Mark(2);
    EXPECT_EQ(items.FindToPick(10, 12)->idItem, 2u) << "all marked: the last in range";
    // Both items are out of range from (20,20), and marks don't matter there.
    EXPECT_EQ(items.FindToPick(20, 20), nullptr);
}

TEST_F(MapItemManagerTest, ANewItemIsHiddenForHalfASecond) {
    Items().Add(1, itemkit::kPotionType, 0, 11, 12, 0, 0);
    C2DMapItem* pItem = Items().Find(1)->pItem;
    // Looks for this very object in the map's list of objects to show, by pointer.
    auto shown = [pItem] {
        for (CMapObj* pObj : GetGameMap()->GetShowObjs())
            if (pObj == pItem) return true;
        return false;
    };
    BOOL bOver = FALSE;
    // Anything found later must come from the Process() calls below.
    GetGameMap()->ClearShowObjs();
    m_clock.Advance(499);
    pItem->Process(&bOver);
    EXPECT_FALSE(shown());
    // 499 + 1 makes exactly 500 ms since the item was added, so the limit itself already counts as
    // visible.
    m_clock.Advance(1);
    pItem->Process(&bOver);
    EXPECT_TRUE(shown());
}

// The icon at a quarter of its size up and left of the cell point, half size
// at the map's zoom 128, and the name above it in yellow; saved for a look.
TEST_F(MapItemManagerTest, AGroundItemDrawsItsIconAndItsName) {
    CGameMap* pMap =
        LayPotionInView("[Default]\nFrame0=#FFC8A03C 48x32\n[1000005]\nFrame0=#FFDC3C3C 48x32\n");
    Items().Add(2, itemkit::kSwordType, 0, 12, 13, 0, 0);
    ClearScreenLabels();
    ASSERT_TRUE(CMyBitmap::Begin3D());
    CMyBitmap::ClearBuffer(1, 1, 0xff203020);
    for (OBJID id : {1u, 2u}) {
        // The colour the interactive layer hands every object before drawing.
        Items().Find(id)->pItem->SetARGB(0xFFFFFFFF);
        Items().Find(id)->pItem->Show(0);
    }
    // A copy, so the checks below don't depend on what ShowScreenLabels() leaves in the list.
    const std::vector<CScreenLabel> labels = GetScreenLabels();
    ShowScreenLabels();
    CMyBitmap::End3D();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].strText, "type1000005");
    EXPECT_EQ(labels[0].dwARGB, 0x00FFFF00u);
    int sx = 0, sy = 0;
    pMap->Cell2Screen(11, 12, &sx, &sy);
    // A quarter of the 48x32 icon is 12 by 8, taken off before the map's scale is applied.
    int x = sx - 12, y = sy - 8;
    pMap->ScaleScreenPos(&x, &y);
    EXPECT_NEAR(labels[0].pos.y, y + 5, 2) << "five below the icon corner, moved by at most 2";
    const int s = pMap->GetScale();
    // "type1000005" has 11 characters, each reckoned as half the font size wide.
    const int nText = 11 * CMyBitmap::GetFontSize() / 2;
    // The name is centred over the icon as drawn. At a scale of 128 the icon is 48 * 128 / 256 =
    // 24 wide, and half the difference to the text's width is added to its left edge; a wider text
    // gives a negative shift.
    EXPECT_NEAR(labels[0].pos.x, x + (48 * s / 256 - nText) / 2, 2);
    // Writes the picture only when the environment variable names a file, so a normal run leaves
    // none behind.
    if (const char* pszPng = std::getenv("VARNEL_GROUND_ITEM_PNG")) platform::gfx::SavePng(platform::gfx::BackBuffer(), pszPng);
    pMap->SetShowItemName(FALSE);
}

// The icon's frames loop: frame after frame, past the icon's last frame,
// the item still draws its icon and queues its name.
TEST_F(MapItemManagerTest, AnItemKeepsItsIconAndNameFrameAfterFrame) {
    CGameMap* pMap = LayPotionInView("[Default]\nFrames=2\nFrame0=#FFC8A03C 48x32\nFrame1=#FFD8B04C 48x32\n");
    C2DMapItem* pItem = Items().Find(1)->pItem;
    pItem->SetARGB(0xFFFFFFFF);
    int sx = 0, sy = 0;
    pMap->Cell2Screen(11, 12, &sx, &sy);
    // Five draws of a two-frame icon run past its last frame more than once.
    for (int i = 0; i < 5; ++i) {
        ClearScreenLabels();
        ASSERT_TRUE(CMyBitmap::Begin3D());
        CMyBitmap::ClearBuffer(1, 1, 0xff203020);
        pItem->Show(0);
        CMyBitmap::End3D();
        EXPECT_EQ(GetScreenLabels().size(), 1u) << "frame " << i;
        const platform::gfx::Surface& s = platform::gfx::BackBuffer();
        // Pixels are stored row by row. At scale 128 the icon is 24x16 with its corner 12 left and
        // 8 up, so the cell's point lies in its middle and can't keep the clear colour.
        EXPECT_NE(s.pixels[static_cast<size_t>(sy) * s.width + sx], 0xff203020u) << "frame " << i;
    }
    pMap->SetShowItemName(FALSE);
}

TEST_F(MapItemManagerTest, ANamedItemShowsOnlyItsNameWhileNamesAreOn) {
    CGameMap* pMap = GetGameMap();
    pMap->AddNamedItem(9, itemkit::kPotionType, 11, 12);
    EXPECT_EQ(pMap->GetItemIdAt(11, 12), 9u);
    CMapObj* pFound = pMap->GetInteractiveLayer()->FindObjById(9, C3DMapItem::OBJ_TYPE);
    ASSERT_NE(pFound, nullptr);
    // The cast holds because the search asked for this object type as well as the id.
    auto* pItem = static_cast<C3DMapItem*>(pFound);
    int bx = 0, by = 0, wx = 0, wy = 0;
    pMap->Cell2World(11, 12, &wx, &wy);
    pMap->World2Bg(wx, wy, &bx, &by);
    EXPECT_EQ(pItem->GetBgPos().x, bx);
    EXPECT_EQ(pItem->GetBgPos().y, by);
    ClearScreenLabels();
    pItem->Show(0);
    EXPECT_TRUE(GetScreenLabels().empty()) << "names off, mouse elsewhere";
    pMap->SetShowItemName(TRUE);
    pItem->Show(0);
    ASSERT_EQ(GetScreenLabels().size(), 1u);
    EXPECT_EQ(GetScreenLabels()[0].strText, "type1000005");
    int sx = 0, sy = 0;
    pMap->Cell2Screen(11, 12, &sx, &sy);
    // Half of the text's width: 11 characters of half the font size, divided by two. This centres
    // the name on the cell.
    sx -= 11 * CMyBitmap::GetFontSize() / 4;
    pMap->ScaleScreenPos(&sx, &sy);
    EXPECT_EQ(GetScreenLabels()[0].pos.x, sx);
    EXPECT_EQ(GetScreenLabels()[0].pos.y, sy);
    ClearScreenLabels();
    pMap->SetShowItemName(FALSE);
    const int nFrame = pItem->GetFrame();
    BOOL bOver = FALSE;
    pItem->Process(&bOver);
    EXPECT_EQ(pItem->GetFrame(), nFrame + 1);
}

}  // namespace
