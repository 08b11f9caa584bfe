#include "role/RoleIdIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

namespace {

// The index against a plain map through a long run of the player set's own
// moves: roles join at the end, leave from anywhere (the later ones moving
// down), and ids crowd into a few slots so that removals close up long runs.
TEST(RoleIdIndexTest, AnswersLikeAMapThroughJoinsAndRemovals) {
    struct Run {
        OBJID idFirst;
        OBJID idStep;  // ids this far apart
        int nRoles;
    };
    const Run runs[] = {
        {1200000, 1, 3000},          // consecutive players
        {0, 1u << 26, 64},           // id 0 and ids that share their low bits
        {2000000000u, 7919, 1500},   // creatures
        {4294967295u - 500, 1, 400}, // the top of the range
    };
    for (const Run& run : runs) {
        std::mt19937 rng(run.idStep);
        CRoleIdIndex index;
        std::vector<OBJID> queue;  // the set's order: position -> id
        std::unordered_map<OBJID, int> ref;
        auto check = [&](const char* pszWhen) {
            ASSERT_EQ(index.Size(), ref.size()) << pszWhen;
            for (const auto& entry : ref) ASSERT_EQ(index.Find(entry.first), entry.second) << pszWhen << " " << entry.first;
        };
        for (int i = 0; i < run.nRoles; ++i) {
            const OBJID id = run.idFirst + static_cast<OBJID>(i) * run.idStep;
            queue.push_back(id);
            index.Set(id, static_cast<int>(queue.size()) - 1);
            ref[id] = static_cast<int>(queue.size()) - 1;
        }
        check("after the joins");
        // Half leave, by id or by position, each closing the gap.
        for (int n = 0; n < run.nRoles / 2; ++n) {
            const int nAt = static_cast<int>(rng() % queue.size());
            const OBJID id = queue[static_cast<size_t>(nAt)];
            if (n % 2)
                index.Erase(id);
            else
                index.EraseIndex(nAt);
            index.CloseGap(nAt);
            ref.erase(id);
            queue.erase(queue.begin() + nAt);
            for (auto& entry : ref)
                if (entry.second > nAt) --entry.second;
            EXPECT_EQ(index.Find(id), -1);
        }
        check("after the removals");
        // Those that left come back; one already held moves.
        for (int i = 0; i < run.nRoles; ++i) {
            const OBJID id = run.idFirst + static_cast<OBJID>(i) * run.idStep;
            if (ref.count(id)) continue;
            queue.push_back(id);
            index.Set(id, static_cast<int>(queue.size()) - 1);
            ref[id] = static_cast<int>(queue.size()) - 1;
        }
        index.Set(queue.front(), 7);
        ref[queue.front()] = 7;
        check("after the returns");
        EXPECT_EQ(index.Find(run.idFirst + 1), ref.count(run.idFirst + 1) ? ref[run.idFirst + 1] : -1);
    }
}

TEST(RoleIdIndexTest, ForgettingAnAbsentIdOrPositionChangesNothing) {
    CRoleIdIndex index;
    index.Set(5, 0);
    index.Set(6, 1);
    index.Erase(7);
    index.EraseIndex(9);
    EXPECT_EQ(index.Size(), 2u);
    EXPECT_EQ(index.Find(5), 0);
    EXPECT_EQ(index.Find(6), 1);
    EXPECT_EQ(index.Find(7), -1);
}

}  // namespace
