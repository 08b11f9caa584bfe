#include "role/CommandQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <vector>

namespace {

std::vector<int> Types(const CCommandQueue& queue) {
    std::vector<int> types;
    for (const CommandInfo& cmd : queue) types.push_back(cmd.iType);
    return types;
}

// The queue against a double-ended queue through the roles' own uses: steps
// added and worked off from the front (the room of those worked off used
// again), commands dropped from the middle by kind, emptied at times.
TEST(CommandQueueTest, KeepsFirstInFirstOutThroughReuseAndRemovals) {
    std::mt19937 rng(76);
    CCommandQueue queue;
    std::deque<int> ref;
    int nNext = 1;
    for (int n = 0; n < 20000; ++n) {
        const unsigned uOp = rng() % 16;
        if (uOp < 8) {
            queue.push_back(MakeCommand(nNext));
            ref.push_back(nNext++);
        } else if (uOp < 13) {
            if (ref.empty()) continue;
            ASSERT_EQ(queue.front().iType, ref.front());
            queue.pop_front();
            ref.pop_front();
        } else if (uOp == 13 && !ref.empty()) {
            // The walk's drop of queued kinds, from the back.
            const int nOdd = 1;
            for (auto it = queue.end(); it != queue.begin();) {
                --it;
                if (it->iType % 2 == nOdd) it = queue.erase(it);
            }
            ref.erase(std::remove_if(ref.begin(), ref.end(), [&](int t) { return t % 2 == nOdd; }), ref.end());
        } else if (uOp == 14) {
            queue.erase(std::remove_if(queue.begin(), queue.end(), [](const CommandInfo& c) { return c.iType % 3 == 0; }),
                        queue.end());
            ref.erase(std::remove_if(ref.begin(), ref.end(), [](int t) { return t % 3 == 0; }), ref.end());
        } else if (rng() % 8 == 0) {
            queue.clear();
            ref.clear();
        }
        ASSERT_EQ(queue.size(), ref.size()) << n;
        ASSERT_EQ(queue.empty(), ref.empty());
        if (!ref.empty()) {
            ASSERT_EQ(queue.back().iType, ref.back());
            ASSERT_EQ(queue[ref.size() / 2].iType, ref[ref.size() / 2]);
        }
    }
    EXPECT_EQ(Types(queue), std::vector<int>(ref.begin(), ref.end()));
}

// A queued record given back to the queue (a role that repeats its front
// command) is copied whole, even when the queue makes room at that moment.
TEST(CommandQueueTest, ARecordOfTheQueueQueuesAgainIntact) {
    for (int nQueued = 1; nQueued <= 9; ++nQueued) {
        CCommandQueue queue;
        for (int i = 0; i < nQueued; ++i) {
            CommandInfo cmd = MakeCommand(i + 1);
            cmd.szText[0] = static_cast<char>('a' + i);
            queue.push_back(cmd);
        }
        queue.pop_front();
        if (queue.empty()) continue;
        queue.push_back(queue.front());
        queue.push_back(queue.back());
        EXPECT_EQ(queue.back().iType, 2) << nQueued;
        EXPECT_EQ(queue.back().szText[0], 'b') << nQueued;
        EXPECT_EQ(queue.size(), static_cast<size_t>(nQueued + 1));
    }
}

}  // namespace
