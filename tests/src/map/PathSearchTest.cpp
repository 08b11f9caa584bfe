/*
 * Checks which map cells count as walkable and how path searches follow that rule. The tests set
 * masks and altitudes cell by cell, run a search and compare the step count with one worked out by
 * hand. A search may rewrite the target it was given, so tests read the target back afterwards and
 * set it again before reusing it. Side effects are read where they land: in chat lines, a posted
 * window message and the debug log. The last test repeats random searches through a second finder
 * that asks the usability rule about a step directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "map/GameMap.h"
#include "platform/path/AStar.h"
#include "platform/path/Path.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"
#include "tests/src/map/MapTestKit.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/ChatLines.h"

namespace {

class PathSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_map.SetMapSize(40, 40);
        m_pPath = PathCreateNew();
        // The chat manager is reached through a global getter, so lines left by an earlier test
        // could upset a test that counts them.
        GetChatMsgManager().ClearLines(1);
    }
    void TearDown() override { m_pPath->Release(); }

    // Passes no finder of its own, so the map has to use the one it holds. The target goes by
    // reference because the search can move it; the result is the number of steps, 0 when there is
    // no path.
    int Find(CMyPos from, CMyPos& to, BOOL bClimb, BOOL bSameLevel, int nLimit = 0) {
        return m_map.FindPath(m_pPath, from, to, 0, nullptr, bClimb, bSameLevel, nLimit);
    }

    CGameMap m_map;
    IPath* m_pPath = nullptr;
};

struct UsableCase {
    int nAltitude, nMask, nFrom;
    BOOL bClimb, bSameLevel;
    BOOL bUsable;
};

TEST_F(PathSearchTest, CellUsableTable) {
    // The columns are the cell's altitude, its mask, the altitude stepped from, the two switches
    // and the answer. The last two rows pin altitude 1000 as refused even where the altitudes
    // match and no climb is needed.
    const UsableCase cases[] = {
        {35, 0, 10, TRUE, FALSE, TRUE},     // a climb of 25
        {36, 0, 10, TRUE, FALSE, FALSE},    // a climb of 26
        {-15, 0, 10, TRUE, FALSE, TRUE},    // down 25
        {10, 1, 10, TRUE, FALSE, FALSE},    // masked
        {10, 2, 10, FALSE, TRUE, TRUE},     // same level through mask 2
        {10, 0, 10, FALSE, TRUE, FALSE},    // same level needs mask 2
        {11, 2, 10, FALSE, TRUE, FALSE},    // and the same altitude
        {500, 1, 0, FALSE, FALSE, TRUE},    // neither switch: any cell
        {1000, 0, 1000, FALSE, FALSE, FALSE},
        {1000, 2, 1000, FALSE, TRUE, FALSE},
    };
    for (const UsableCase& c : cases) {
        m_map.SetAltitudeRaw(5, 5, c.nAltitude);
        m_map.SetMaskRaw(5, 5, c.nMask);
        EXPECT_EQ(m_map.IsCellUsable(CMyPos{5, 5}, c.nFrom, c.bClimb, c.bSameLevel), c.bUsable)
            << c.nAltitude << " " << c.nMask << " " << c.nFrom;
    }
    // Columns run from 0 to 39, so 40 is the first one off the map; it is refused even with both
    // switches off, when the table lets a masked cell through.
    EXPECT_FALSE(m_map.IsCellUsable(CMyPos{40, 5}, 0, FALSE, FALSE));  // no cell
}

TEST_F(PathSearchTest, ClimbLimitOnAWalk) {
    m_map.SetAltitudeRaw(0, 0, 10);
    m_map.SetAltitudeRaw(1, 0, 35);
    CMyPos to{1, 0};
    // 35 - 10 = 25 is the largest climb allowed, so the single step is taken.
    EXPECT_EQ(Find(CMyPos{0, 0}, to, TRUE, FALSE), 1);
    m_map.SetAltitudeRaw(1, 0, 36);
    // Every neighbour of (0, 0) but (1, 0) is at 0, a drop of 10: the walker
    // goes round, never through (1, 0).
    m_map.SetAltitudeRaw(0, 0, 36 - 26);
    // A straight walk to (2, 0) would cross (1, 0), which is now 26 above the start and 36 above
    // the cells at 0.
    to = CMyPos{2, 0};
    const int n = Find(CMyPos{0, 0}, to, TRUE, FALSE);
    ASSERT_GT(n, 0);
    int x = 0, y = 0;
    // The path hands out directions, not cells, so the walk is replayed from (0, 0) by adding up
    // the deltas, which lets each cell on the way be checked.
    for (int i = 0; i < n; ++i) {
        const int d = m_pPath->GetNextStep();
        x += platform::path::DELTA_X[d];
        y += platform::path::DELTA_Y[d];
        EXPECT_FALSE(x == 1 && y == 0);
    }
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0);
}

TEST_F(PathSearchTest, BlockedTargetMovesInRingOrder) {
    m_map.SetMaskRaw(10, 10, 1);
    CMyPos to{10, 10};
    ASSERT_TRUE(m_map.FindNearestUsableCell(CMyPos{0, 0}, to, TRUE, FALSE));
    EXPECT_EQ(to.x, 10);  // direction 0 first: +y
    EXPECT_EQ(to.y, 11);
    m_map.SetMaskRaw(10, 11, 1);
    // The call above moved the target to (10, 11), so it must be put back before the ring is
    // searched again.
    to = CMyPos{10, 10};
    ASSERT_TRUE(m_map.FindNearestUsableCell(CMyPos{0, 0}, to, TRUE, FALSE));
    EXPECT_EQ(to.x, 9);  // then direction 1: (-1, +1)
    EXPECT_EQ(to.y, 11);
    // Altitude 1000 is never chosen.
    m_map.SetAltitudeRaw(9, 11, 1000);
    // With mask 0 the cell can be refused for its altitude alone.
    m_map.SetMaskRaw(9, 11, 0);
    to = CMyPos{10, 10};
    ASSERT_TRUE(m_map.FindNearestUsableCell(CMyPos{0, 0}, to, TRUE, FALSE));
    EXPECT_FALSE(to.x == 9 && to.y == 11);
}

TEST_F(PathSearchTest, NoUsableCellWithinFifteenRings) {
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            m_map.SetMaskRaw(x, y, 1);
    // The whole map is masked, so no ring around the target offers a cell. The search then gives 0
    // and must leave the target as it was, not at some half-tried cell.
    CMyPos to{20, 20};
    EXPECT_EQ(Find(CMyPos{0, 0}, to, TRUE, FALSE), 0);
    EXPECT_EQ(to.x, 20);
    EXPECT_EQ(to.y, 20);
}

TEST_F(PathSearchTest, TargetMovedOntoTheStartPostsACommand) {
    platform::ui::Reset();
    std::vector<std::pair<WPARAM, LPARAM>> posted;
    HWND hwnd = platform::ui::CreateWindowHandle([&posted](HWND, UINT message, WPARAM w, LPARAM l) {
        if (message == WM_MY_MESSAGE)
            posted.emplace_back(w, l);
        return static_cast<LRESULT>(0);
    });
    // The map posts to this global handle, so it has to be set before the search.
    g_hwnd = hwnd;
    m_map.SetMaskRaw(5, 4, 1);  // the target; its first ring cell is the start (5, 5)
    CMyPos to{5, 4};
    Find(CMyPos{5, 5}, to, TRUE, FALSE);
    EXPECT_EQ(to.x, 5);
    EXPECT_EQ(to.y, 5);
    // The posted message waits in the queue until it is pumped; the handler has recorded nothing
    // before this.
    platform::ui::Pump();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].first, 1607u);
    EXPECT_EQ(posted[0].second, 5);
    // The handler writes to a local vector, so the handle is cleared before that vector goes away.
    g_hwnd = nullptr;
    platform::ui::Reset();
}

TEST_F(PathSearchTest, SameCellIsOneStep) {
    CMyPos to{3, 3};
    // Start and target being equal counts as one step, which keeps it apart from the 0 of a failed
    // search.
    EXPECT_EQ(Find(CMyPos{3, 3}, to, TRUE, FALSE), 1);
    EXPECT_EQ(m_pPath->GetStepCount(), 1);
}

TEST_F(PathSearchTest, SearchRectBoundsTheSearch) {
    const RECT rect{10, 10, 20, 20};
    m_map.SetSearchRect(&rect);
    // The right edge belongs to the search rectangle: column 20 is usable and 21 is not.
    EXPECT_FALSE(m_map.IsCellUsable(CMyPos{21, 15}, 0, TRUE, FALSE));
    EXPECT_TRUE(m_map.IsCellUsable(CMyPos{20, 15}, 0, TRUE, FALSE));
    CMyPos to{25, 15};
    // From (25, 15) the first ring to touch column 20 is the fifth. Direction 0 gives (25, 20),
    // still outside; direction 1 gives (20, 20), which is 5 diagonal steps from (15, 15).
    EXPECT_EQ(Find(CMyPos{15, 15}, to, TRUE, FALSE), 5);  // the target moves back inside
    EXPECT_EQ(to.x, 20);  // ring 5, direction 1
    EXPECT_EQ(to.y, 20);
    m_map.SetSearchRect(nullptr);
    EXPECT_TRUE(m_map.IsCellUsable(CMyPos{21, 15}, 0, TRUE, FALSE));
    to = CMyPos{25, 15};
    // Without the rectangle the target stays put, 10 columns away in the same row.
    EXPECT_EQ(Find(CMyPos{15, 15}, to, TRUE, FALSE), 10);
    EXPECT_EQ(m_map.GetPathLength(CMyPos{15, 15}, CMyPos{25, 15}, 0), 10);
}

TEST_F(PathSearchTest, ARefusedClimbIsToldOncePerSearch) {
    // The wall fills column 10 in all 40 rows, so there is no way round it to x = 20.
    for (int y = 0; y < 40; ++y)
        m_map.SetMaskRaw(10, y, 1);
    for (int y = 0; y < 40; ++y)
        m_map.SetAltitudeRaw(10, y, 50);
    CMyPos to{20, 5};
    // With both switches off the usability rule would let the wall through, so this search also
    // passes a limit, 40, against a wall 50 high.
    EXPECT_EQ(Find(CMyPos{5, 5}, to, FALSE, FALSE, 40), 0);
    // The search can meet the wall in many rows, yet only one line may reach the chat.
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines()[0].dwChannel, 2005u);
    EXPECT_EQ(testkit::ChatLines()[0].dwColor, 0xff0000u);
}

TEST_F(PathSearchTest, LinePassable) {
    EXPECT_TRUE(m_map.IsLinePassable(0, 0, 5, 0));
    m_map.SetMaskRaw(5, 0, 1);
    EXPECT_TRUE(m_map.IsLinePassable(0, 0, 5, 0));  // the far end is not tested
    m_map.SetMaskRaw(0, 0, 1);
    // The near end is tested, unlike the far end.
    EXPECT_FALSE(m_map.IsLinePassable(0, 0, 5, 0));
    EXPECT_TRUE(m_map.IsLinePassable(3, 3, 3, 3));
    m_map.SetMaskRaw(2, 6, 1);
    EXPECT_FALSE(m_map.IsLinePassable(2, 9, 2, 4));  // steep, ordered by y
}

// Without its own finder the map needs the caller's; only when both are
// missing is the fault logged.
TEST(PathSearchFinder, TheMissingFinderIsLoggedOnlyWhenTheCallerHasNone) {
    testkit::ClientFolder folder;
    CGameMap map;
    map.SetMapSize(10, 10);
    // Destroy drops the map's own finder and the second SetMapSize does not bring it back, which
    // leaves a map with cells but no finder.
    map.Destroy();
    map.SetMapSize(10, 10);
    IPath* pPath = PathCreateNew();
    IAStar* pOwn = AStarCreateNew(16, 16);
    CMyPos to{5, 5};
    EXPECT_EQ(map.FindPath(pPath, CMyPos{0, 0}, to, 0, pOwn, FALSE, FALSE, 0), 5);
    // This must be read before the next search, which does write the assertion to the log.
    EXPECT_EQ(mapkit::ReadDebugLog(folder).find("ASSERT(m_pAStar)"), std::string::npos);
    to = CMyPos{5, 5};
    EXPECT_EQ(map.FindPath(pPath, CMyPos{0, 0}, to, 0, nullptr, FALSE, FALSE, 0), 0);
    EXPECT_NE(mapkit::ReadDebugLog(folder).find("ASSERT(m_pAStar)"), std::string::npos);
    pOwn->Release();
    pPath->Release();
}

// The map's step test reads each cell once; it must answer as IsCellUsable
// does, overrides and the search rectangle included.
TEST_F(PathSearchTest, TheStepTestAgreesWithTheUsabilityRule) {
    // Answers a step straight from the usability rule, with the altitude of the cell being left as
    // the starting height. This makes it the yardstick for the map's own step test.
    class UsableCheck : public IAStarCheck {
    public:
        UsableCheck(CGameMap& map, BOOL bClimb, BOOL bSameLevel) : m_map(map), m_bClimb(bClimb), m_bSameLevel(bSameLevel) {}
        BOOL CanStep(int x0, int y0, int x1, int y1) override {
            return m_map.IsCellUsable(CMyPos{x1, y1}, static_cast<SHORT>(m_map.GetAltitude(x0, y0)), m_bClimb,
                                      m_bSameLevel);
        }

    private:
        CGameMap& m_map;
        BOOL m_bClimb, m_bSameLevel;
    };
    std::mt19937 rng(5);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            m_map.SetMaskRaw(x, y, rng() % 5 == 0 ? static_cast<int>(rng() % 3) : 0);
            // Altitudes are 0, 20 or 40, so a climb of 20 passes the limit of 25 and one of 40
            // fails.
            m_map.SetAltitudeRaw(x, y, static_cast<int>(rng() % 3) * 20);
            if (rng() % 30 == 0)
                m_map.AddCellOverride(x, y, 0, static_cast<int>(rng() % 3), static_cast<int>(rng() % 2) * 1000);
        }
    }
    const RECT rect{2, 1, 37, 38};
    m_map.SetSearchRect(&rect);
    IAStar* pReference = AStarCreateNew(40, 40);
    IPath* pReferencePath = PathCreateNew();
    int nFound = 0;
    for (BOOL bClimb : {TRUE, FALSE}) {
        for (BOOL bSameLevel : {FALSE, TRUE}) {
            for (int i = 0; i < 20; ++i) {
                const CMyPos from{static_cast<int>(rng() % 40), static_cast<int>(rng() % 40)};
                CMyPos to{static_cast<int>(rng() % 40), static_cast<int>(rng() % 40)};
                const int n = Find(from, to, bClimb, bSameLevel);
                UsableCheck check(m_map, bClimb, bSameLevel);
                // Find may have moved the target, so the reference searches for the moved one. If
                // it landed on the start there is nothing to compare, and n stands in for the
                // reference.
                const int nReference =
                    from.x == to.x && from.y == to.y ? n : pReference->Search(&check, from.x, from.y, to.x, to.y, 0);
                EXPECT_EQ(n, nReference) << bClimb << bSameLevel << " " << from.x << "," << from.y;
                // Agreement on failed searches proves little, so more than 10 of the 80 must find
                // a path longer than one step.
                nFound += n > 1;
            }
        }
    }
    EXPECT_GT(nFound, 10);
    pReferencePath->Release();
    pReference->Release();
}

}  // namespace
