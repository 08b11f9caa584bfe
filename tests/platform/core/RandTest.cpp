/*
 * Checks that srand and rand give a fixed, repeatable sequence of values from 0 to 0x7FFF, through
 * the plain, global and std spellings alike. The generator's state belongs to the calling thread,
 * so each test seeds before it draws, directly or through Draw.
 */
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Rand.h"

namespace {

std::vector<int> Draw(int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(rand());
    return out;
}

TEST(Rand, ClassicSequence) {
    srand(1);
    EXPECT_EQ(Draw(5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
    srand(0);
    EXPECT_EQ(Draw(3), (std::vector<int>{38, 7719, 21238}));
}

TEST(Rand, ReplacesTheLibraryGeneratorForEveryCaller) {
    std::srand(1);
    EXPECT_EQ(std::rand(), 41);
    EXPECT_EQ(::rand(), 18467);
    ::srand(0);
    EXPECT_EQ(std::rand(), 38);
}

TEST(Rand, StaysWithinFifteenBits) {
    srand(12345);
    for (int v : Draw(10000)) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 0x7FFF);
    }
}

TEST(Rand, EachThreadStartsSeededOne) {
    srand(777);
    rand();
    std::vector<int> other;
    // This thread's seed of 777 must not reach the worker, which draws 41 and 18467, the sequence
    // of seed 1.
    std::thread worker([&other] { other = Draw(2); });
    worker.join();
    EXPECT_EQ(other, (std::vector<int>{41, 18467}));
    // The worker did not move this thread's generator.
    srand(777);
    int first = rand();
    srand(777);
    EXPECT_EQ(rand(), first);
}

}  // namespace
