/*
 * Tests the grid path finder and the step list it fills. Search asks an IAStarCheck whether a cell
 * can be entered and returns the number of steps, or 0 when there is no path. FillPath then copies
 * the steps of the last search into an IPath as direction numbers, which DELTA_X and DELTA_Y turn
 * back into cells. Further tests cover the node budget, stopping from another thread and finders
 * running side by side.
 */
#include "platform/path/AStar.h"

#include <gtest/gtest.h>

#include <future>
#include <set>
#include <thread>
#include <string>
#include <utility>
#include <vector>

#include "platform/path/Path.h"

namespace {

using platform::path::DELTA_X;
using platform::path::DELTA_Y;

// A grid drawn as text: '#' is blocked. Counts the questions it is asked.
class GridCheck : public IAStarCheck {
public:
    explicit GridCheck(std::vector<std::string> rows) : m_rows(std::move(rows)) {}
    // Rows are indexed by y, then x, without a bounds check, so the drawing must cover each cell
    // the finder may ask about.
    BOOL CanStep(int /*fx*/, int /*fy*/, int tx, int ty) override {
        ++m_nAsked;
        return m_rows[static_cast<size_t>(ty)][static_cast<size_t>(tx)] != '#';
    }
    std::vector<std::string> m_rows;
    int m_nAsked = 0;
};

// Owns a finder and a path for one test and releases both. The size must be one that
// AStarCreateNew accepts, because the pointer is used unchecked.
struct Finder {
    explicit Finder(int w, int h) : pAStar(AStarCreateNew(w, h)), pPath(PathCreateNew()) {}
    ~Finder() {
        pAStar->Release();
        pPath->Release();
    }
    IAStar* pAStar;
    IPath* pPath;
};

// Walks the path's steps from a start and returns the cells passed.
std::vector<std::pair<int, int>> Walk(IPath* pPath, int x, int y) {
    std::vector<std::pair<int, int>> cells;
    // Puts the cursor back first, so a path can be walked again. A negative step marks the end.
    pPath->Reset();
    for (int d = pPath->GetNextStep(); d >= 0; d = pPath->GetNextStep()) {
        x += DELTA_X[d];
        y += DELTA_Y[d];
        cells.emplace_back(x, y);
    }
    return cells;
}

TEST(AStarTest, StepsFollowTheMapDirections) {
    GridCheck grid({"....", "....", "....", "...."});
    Finder f(4, 4);
    // (0,0) to (3,3): three diagonal steps of direction 7 (1, 1).
    ASSERT_EQ(f.pAStar->Search(&grid, 0, 0, 3, 3, 0), 3);
    // The finder keeps the result of its last search, so FillPath must come before the next Search
    // on it.
    f.pAStar->FillPath(f.pPath);
    ASSERT_EQ(f.pPath->GetStepCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.pPath->GetStep(i), 7);
    // Straight down +y is direction 0.
    ASSERT_EQ(f.pAStar->Search(&grid, 2, 0, 2, 3, 0), 3);
    f.pAStar->FillPath(f.pPath);
    EXPECT_EQ(f.pPath->GetStep(0), 0);
}

TEST(AStarTest, GoesRoundAWallAndNeverThroughIt) {
    GridCheck grid({
        ".....",
        ".###.",
        ".#...",
        ".#.#.",
        "...#.",
    });
    Finder f(5, 5);
    // The straight diagonal is blocked at (3,3). Three steps are enough only because a diagonal
    // move may pass a blocked corner, as (3,2) to (4,3) does here.
    const int n = f.pAStar->Search(&grid, 2, 2, 4, 4, 0);
    ASSERT_GT(n, 0);
    f.pAStar->FillPath(f.pPath);
    const auto cells = Walk(f.pPath, 2, 2);
    ASSERT_EQ(static_cast<int>(cells.size()), n);
    EXPECT_EQ(cells.back(), std::make_pair(4, 4));
    for (const auto& c : cells)
        EXPECT_NE(grid.m_rows[static_cast<size_t>(c.second)][static_cast<size_t>(c.first)], '#');
    EXPECT_EQ(n, 3);  // (3,2) then (4,3) then (4,4)
}

TEST(AStarTest, NoPathGivesZeroAndAnEmptyFill) {
    // Column 2 is blocked in every row, so the right side cannot be reached.
    GridCheck grid({"..#..", "..#..", "..#.."});
    Finder f(5, 3);
    EXPECT_EQ(f.pAStar->Search(&grid, 0, 0, 4, 2, 0), 0);
    // Filling after a failed search must leave an empty path, not an old one.
    f.pAStar->FillPath(f.pPath);
    EXPECT_EQ(f.pPath->GetStepCount(), 0);
    // Ends outside the grid, a null check and equal ends: no search.
    EXPECT_EQ(f.pAStar->Search(&grid, 0, 0, 5, 0, 0), 0);
    EXPECT_EQ(f.pAStar->Search(&grid, -1, 0, 1, 0, 0), 0);
    EXPECT_EQ(f.pAStar->Search(nullptr, 0, 0, 1, 0, 0), 0);
    EXPECT_EQ(f.pAStar->Search(&grid, 1, 1, 1, 1, 0), 0);
}

TEST(AStarTest, TheNodeBudgetEndsALongSearch) {
    // The wall in column 30 is open only at row 59, so the way from one top corner to the other
    // goes down to the bottom and back up.
    std::vector<std::string> rows(60, std::string(60, '.'));
    for (int y = 0; y < 59; ++y)
        rows[static_cast<size_t>(y)][30] = '#';
    GridCheck grid(rows);
    Finder f(60, 60);
    f.pAStar->SetNodeBudget(20);
    EXPECT_EQ(f.pAStar->Search(&grid, 0, 0, 59, 0, 0), 0);
    // 20 nodes with 8 neighbours each give at most 160 questions; the extra 8 leave room for one
    // more node.
    EXPECT_LT(grid.m_nAsked, 20 * 8 + 8);
    // One node for each of the 3600 cells is enough to find the way through the gap.
    f.pAStar->SetNodeBudget(60 * 60);
    EXPECT_GT(f.pAStar->Search(&grid, 0, 0, 59, 0, 0), 0);
}

TEST(AStarTest, FindersShareNothing) {
    GridCheck open({"......", "......", "......"});
    GridCheck walled({"..#...", "..#...", "..#..."});
    Finder a(6, 3), b(6, 3);
    EXPECT_EQ(a.pAStar->Search(&open, 0, 0, 5, 0, 0), 5);
    EXPECT_EQ(b.pAStar->Search(&walled, 0, 0, 5, 0, 0), 0);
    // Filled only after the other finder's failed search, to show that this one's result is still
    // there.
    a.pAStar->FillPath(a.pPath);
    EXPECT_EQ(a.pPath->GetStepCount(), 5);
    EXPECT_EQ(Walk(a.pPath, 0, 0).back(), std::make_pair(5, 0));
}

TEST(AStarTest, FindersSearchOnTwoThreadsAtOnce) {
    std::vector<std::string> rows(200, std::string(200, '.'));
    for (int y = 0; y < 199; ++y)
        rows[static_cast<size_t>(y)][100] = '#';
    int results[2] = {0, 0};
    // Each thread builds its own grid and finder. They share only rows, which nobody changes, and
    // write to separate result slots that are read after the joins.
    auto search = [&rows](int* pResult) {
        GridCheck grid(rows);
        Finder f(200, 200);
        for (int i = 0; i < 5; ++i)
            *pResult = f.pAStar->Search(&grid, 0, 0, 199, 0, 0);
    };
    std::thread a(search, &results[0]);
    std::thread b(search, &results[1]);
    a.join();
    b.join();
    EXPECT_GT(results[0], 0);
    EXPECT_EQ(results[0], results[1]);
}

// An open grid whose first question hands control to the test, then waits
// until the test has made its call.
class HandOverCheck : public IAStarCheck {
public:
    BOOL CanStep(int, int, int, int) override {
        // Only the first question waits. A promise can be set once, so a second set_value would
        // throw.
        if (++m_nAsked == 1) {
            m_asked.set_value();
            m_go.get_future().wait();
        }
        return TRUE;
    }
    std::promise<void> m_asked;
    std::promise<void> m_go;
    int m_nAsked = 0;
};

TEST(AStarTest, StopEndsASearchOnAnotherThreadUntilItIsLifted) {
    Finder f(1024, 1024);
    HandOverCheck check;
    std::future<void> asked = check.m_asked.get_future();
    // Starts at -1, so the 0 below must have come from the search.
    int nSteps = -1;
    std::thread worker([&] { nSteps = f.pAStar->Search(&check, 0, 0, 1023, 1023, 0); });
    // The order matters: wait until the worker is inside CanStep, stop the finder, then let the
    // worker go on. The stop therefore lands during the search, not before or after it.
    asked.wait();
    f.pAStar->Stop(TRUE);
    check.m_go.set_value();
    worker.join();
    EXPECT_EQ(nSteps, 0);
    // Read after the join, so the counter needs no lock. The first cell is allowed to finish its
    // neighbours.
    EXPECT_LT(check.m_nAsked, 16) << "the search ends at its next cell";

    // While stopped every search answers 0 without a question.
    GridCheck open({std::string(1024, '.')});
    EXPECT_EQ(f.pAStar->Search(&open, 0, 0, 3, 0, 0), 0);
    EXPECT_EQ(open.m_nAsked, 0);
    f.pAStar->Stop(FALSE);
    // One row was enough while no questions were asked. The real search needs the full grid.
    open.m_rows.assign(1024, std::string(1024, '.'));
    EXPECT_EQ(f.pAStar->Search(&open, 0, 0, 3, 3, 0), 3);
}

TEST(AStarTest, AGridTooLargeToNumberIsRefused) {
    // 65536 x 65536 cells do not fit the int that numbers them.
    EXPECT_EQ(AStarCreateNew(65536, 65536), nullptr);
    // 65536 * 32768 is 2147483648, one more than the largest 32-bit int.
    EXPECT_EQ(AStarCreateNew(65536, 32768), nullptr);
    EXPECT_EQ(AStarCreateNew(0, 10), nullptr);
    // Only the product counts: 65536 * 16 is 1048576, which fits.
    IAStar* p = AStarCreateNew(65536, 16);
    ASSERT_NE(p, nullptr);
    p->Release();
}

TEST(PathTest, CursorAndBounds) {
    IPath* p = PathCreateNew();
    p->SetStepCount(2);
    // A step that has been counted but not set reads as -1.
    EXPECT_EQ(p->GetStep(0), -1);
    p->SetStep(0, 4);
    p->SetStep(1, 5);
    p->SetStep(2, 6);  // ignored
    EXPECT_EQ(p->GetNextStep(), 4);
    EXPECT_EQ(p->GetNextStep(), 5);
    // The cursor answers -1 at the end until Reset puts it back to the first step.
    EXPECT_EQ(p->GetNextStep(), -1);
    p->Reset();
    EXPECT_EQ(p->GetNextStep(), 4);
    EXPECT_EQ(p->GetStep(-1), -1);
    // A negative count is taken as 0.
    p->SetStepCount(-3);
    EXPECT_EQ(p->GetStepCount(), 0);
    p->Release();
}

}  // namespace
