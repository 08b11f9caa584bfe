/*
 * Checks the order in which the interactive layer draws objects, which ones it leaves out, and how
 * it holds, finds and removes them. Objects enter through the map's AddShowObj for a single
 * drawing, or through AddMapObj to be held until DelObj. Show on the layer makes each test object
 * append itself to a vector of the fixture, so the drawing order can be read from the positions
 * there. Test objects live on the stack and ignore Release, while terrain parts come from the heap
 * and need an owner.
 */
#include "map/InteractiveLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "map/2DMapTerrainObj.h"
#include "map/GameMap.h"

namespace {

// A map object that records the order it is drawn in.
class DrawnObj : public C2DMapObj {
public:
    // pDrawn is borrowed and must outlive the object, since Show writes through it.
    DrawnObj(int nType, int x, int y, std::vector<DrawnObj*>* pDrawn) : m_pDrawn(pDrawn) {
        m_nObjType = nType;
        SetPos(x, y);
    }
    int GetObjType() override { return m_nObjType; }
    void Show(int /*nParam*/) override { m_pDrawn->push_back(this); }
    void Release() override {}  // owned by the test
    std::vector<DrawnObj*>* m_pDrawn;
};

class InteractiveLayerTest : public ::testing::Test {
protected:
    InteractiveLayerTest() {
        m_map.SetMapSize(40, 40);
        m_pLayer = m_map.GetInteractiveLayer();
    }
    // Does not empty m_drawn, so a second call in the same test would add to the entries of the
    // first.
    void Draw() { m_pLayer->Show(0, 0); }

    CGameMap m_map;
    CInteractiveLayer* m_pLayer = nullptr;
    std::vector<DrawnObj*> m_drawn;
};

TEST_F(InteractiveLayerTest, SameCellDrawsInRegistrationOrder) {
    DrawnObj a(7, 5, 5, &m_drawn), b(7, 5, 5, &m_drawn);
    m_map.AddShowObj(&a);
    m_map.AddShowObj(&b);
    Draw();
    ASSERT_EQ(m_drawn.size(), 2u);
    EXPECT_EQ(m_drawn[0], &a);
    EXPECT_EQ(m_drawn[1], &b);
    // Drawing uses up the show list, so an object has to be added again for each frame.
    EXPECT_TRUE(m_pLayer->GetShowList().empty());
}

TEST_F(InteractiveLayerTest, OverlapAndDepthDecideTheOrder) {
    // The sums x + y are 13, 8, 40 and 2 in this order. The expected drawing runs 2, 8, 13, 40,
    // whatever the order of adding.
    DrawnObj front(7, 5, 8, &m_drawn), behind(7, 5, 3, &m_drawn), far(7, 20, 20, &m_drawn), near(7, 1, 1, &m_drawn);
    m_map.AddShowObj(&front);
    m_map.AddShowObj(&behind);  // same column, smaller y: before it
    m_map.AddShowObj(&far);     // overlaps nothing: by depth
    m_map.AddShowObj(&near);
    Draw();
    ASSERT_EQ(m_drawn.size(), 4u);
    EXPECT_EQ(m_drawn[0], &near);
    EXPECT_EQ(m_drawn[1], &behind);
    EXPECT_EQ(m_drawn[2], &front);
    EXPECT_EQ(m_drawn[3], &far);
}

TEST_F(InteractiveLayerTest, ARoleOnATerrainPartIsDrawnByThePart) {
    auto* pPart = new C2DMapTerrainPart;
    pPart->SetPos(10, 10);
    // Base cells count back from the part's position, so a 3 by 3 base at (10, 10) covers 8 to 10
    // on both axes: (9, 9) lies on it and (12, 12) does not.
    pPart->SetBase(3, 3);
    DrawnObj role(7, 9, 9, &m_drawn), outside(7, 12, 12, &m_drawn);
    m_map.AddShowObj(pPart);
    m_map.AddShowObj(&role);
    m_map.AddShowObj(&outside);
    // The role is attached by AddShowObj already, before anything is drawn. It then has no entry
    // of its own in the show list, which holds just the part and the outside object.
    ASSERT_EQ(pPart->GetAttached().size(), 1u);
    EXPECT_EQ(pPart->GetAttached()[0], &role);
    EXPECT_EQ(m_pLayer->GetShowList().size(), 2u);
    Draw();
    ASSERT_EQ(m_drawn.size(), 2u);  // the part draws the role, then the other one
    EXPECT_EQ(m_drawn[0], &role);
    EXPECT_EQ(m_drawn[1], &outside);
    // The part was only shown, never given to the layer to hold, so the test releases it.
    pPart->Release();
}

TEST_F(InteractiveLayerTest, TypeSwitchesFilterOnlyTheSortedList) {
    DrawnObj item(5, 3, 3, &m_drawn), flagged(5, 4, 4, &m_drawn), other(0, 6, 6, &m_drawn);
    // The flag sends this object to the unsorted list, so it is drawn, and drawn first, although
    // its type 5 is switched off.
    flagged.SetFlags(1);
    m_pLayer->SetTypeShown(5, FALSE);
    m_map.AddShowObj(&item);
    m_map.AddShowObj(&flagged);
    m_map.AddShowObj(&other);
    Draw();
    ASSERT_EQ(m_drawn.size(), 2u);
    EXPECT_EQ(m_drawn[0], &flagged);  // the unsorted list is not filtered
    EXPECT_EQ(m_drawn[1], &other);
    EXPECT_EQ(item.GetARGB(), 0xFFFFFFFFu);

    m_pLayer->SetTypeShown(0, FALSE);  // only type 0
    EXPECT_FALSE(m_pLayer->IsTypeShown(0));
    // Type 5 is still off from the call near the top of the test.
    EXPECT_FALSE(m_pLayer->IsTypeShown(5));
    EXPECT_TRUE(m_pLayer->IsTypeShown(7));
    m_pLayer->SetTypeShown(0, TRUE);  // every type again
    EXPECT_TRUE(m_pLayer->IsTypeShown(5));
    EXPECT_TRUE(m_pLayer->IsTypeShown(99));  // out of range counts as shown
}

TEST_F(InteractiveLayerTest, RolesAreNotReleasedAndFindersScanInOrder) {
    DrawnObj role(7, 2, 2, &m_drawn), timed(21, 4, 4, &m_drawn), timed2(21, 4, 4, &m_drawn);
    m_pLayer->AddMapObj(&role);
    m_pLayer->AddMapObj(&timed);
    m_pLayer->AddMapObj(&timed2);
    // Both timed objects match the cell and the type; the one added first is found.
    EXPECT_EQ(m_pLayer->FindObjAt(CMyPos{4, 4}, 21), &timed);
    EXPECT_EQ(m_pLayer->FindObjAt(CMyPos{4, 5}, 21), nullptr);
    // Three objects have the indexes 0 to 2, so 3 is the first one past the end and gives null.
    EXPECT_EQ(m_pLayer->GetObjByIndex(3), nullptr);
    m_pLayer->DelObj(&role, TRUE);
    EXPECT_EQ(m_pLayer->GetObjAmount(), 2);
    DrawnObj stranger(21, 1, 1, &m_drawn);
    m_pLayer->DelObj(&stranger, TRUE);  // not held: left alone
    EXPECT_EQ(m_pLayer->GetObjAmount(), 2);
    m_pLayer->DelObj(&timed, TRUE);
    m_pLayer->DelObj(&timed2, TRUE);
    EXPECT_EQ(m_pLayer->GetObjAmount(), 0);
}

TEST_F(InteractiveLayerTest, TerrainObjectsStampTheirCells) {
    auto* pObj = new C2DMapTerrainObj;
    auto* pPart = new C2DMapTerrainPart;
    pPart->SetPos(10, 10);
    pPart->SetBase(2, 1);
    // Cell (1, 0) of a part at (10, 10) lands on map cell (10 - 1, 10 - 0) = (9, 10). Its height
    // of 20 is added to the map's own 5, which gives the 25 below.
    pPart->SetCell(1, 0, TerrainPartCell{7, 1, 20});
    pObj->AddPart(pPart);
    m_map.SetAltitudeRaw(9, 10, 5);
    m_pLayer->AddMapObj(pObj);
    EXPECT_EQ(m_map.GetMask(9, 10), 1);
    EXPECT_EQ(m_map.GetAltitude(9, 10), 25);
    EXPECT_EQ(m_map.GetTerrain(9, 10), 7);
    EXPECT_FALSE(m_map.HasCellOverride(10, 10));  // the part has no cell there
    // Removing the object takes its stamp off again: the mask returns to 0 and the height to the
    // raw 5. The test releases neither object nor part itself.
    m_pLayer->DelObj(pObj, TRUE);
    EXPECT_EQ(m_map.GetMask(9, 10), 0);
    EXPECT_EQ(m_map.GetAltitude(9, 10), 5);
}

}  // namespace
