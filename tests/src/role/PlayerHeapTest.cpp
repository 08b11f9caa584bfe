/*
 * Tests the life of players made with new: the heap they share, the check whether a pointer is a
 * live role, and what a dying player leaves behind. The first new brings the heap, Release frees a
 * player, and the last Release destroys the heap. The later tests build on this: the hero, map
 * objects and player set hold ids or pointers of players and must cope when one is deleted without
 * their help. Each test has to release its players, because the next one refuses to start while
 * the heap exists.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>

#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

// The counts below are exact, so a player left over from elsewhere would spoil them. A failed
// ASSERT in SetUp keeps the test body from running and points at the real cause.
class PlayerHeapTest : public rolekit::RoleTest {
protected:
    void SetUp() override { ASSERT_FALSE(HasRoleHeap()) << "a player of another test is still alive"; }
};

TEST_F(PlayerHeapTest, DeletingTheOnlyPlayerDestroysTheHeap) {
    CPlayer* pPlayer = new CPlayer;
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_TRUE(HasRoleHeap());
    EXPECT_EQ(GetRoleHeapCount(), 1u);
    EXPECT_TRUE(IsValidRolePtr(pPlayer));
    // Kept only as an address. It is never followed after Release, just handed to IsValidRolePtr.
    const void* pOld = pPlayer;
    pPlayer->Release();
    EXPECT_FALSE(HasRoleHeap());
    EXPECT_EQ(GetRoleHeapCount(), 0u);
    EXPECT_FALSE(IsValidRolePtr(pOld));
    // The next player brings a new heap.
    CPlayer* pNext = new CPlayer;
    EXPECT_TRUE(IsValidRolePtr(pNext));
    pNext->Release();
    EXPECT_FALSE(HasRoleHeap());
}

// Releasing one of two players must neither destroy the heap nor make the other pointer invalid.
TEST_F(PlayerHeapTest, TheSurvivorStaysValid) {
    CPlayer* pFirst = new CPlayer;
    CPlayer* pSecond = new CPlayer;
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    const void* pGone = pFirst;
    pFirst->Release();
    EXPECT_TRUE(HasRoleHeap());
    EXPECT_FALSE(IsValidRolePtr(pGone));
    EXPECT_TRUE(IsValidRolePtr(pSecond));
    pSecond->Release();
}

// The check must answer false, and must not crash, for anything but the start of a live player.
// The values cover null, small numbers, a local, blocks from malloc, unmapped addresses and a live
// player's address plus 8.
TEST_F(PlayerHeapTest, PointersThatAreNoLiveRole) {
    CPlayer* pPlayer = new CPlayer;
    int nLocal = 0;
    void* pMalloc = std::malloc(64);
    void* pFreed = std::malloc(64);
    std::free(pFreed);
    EXPECT_FALSE(IsValidRolePtr(nullptr));
    EXPECT_FALSE(IsValidRolePtr(reinterpret_cast<void*>(0xffff)));
    EXPECT_FALSE(IsValidRolePtr(reinterpret_cast<void*>(0x7ffeffff)));
    // The hero is a real player but has static storage, so it is not in the role heap and does not
    // count as valid here.
    EXPECT_FALSE(IsValidRolePtr(&g_objHero));
    EXPECT_FALSE(IsValidRolePtr(&nLocal));
    EXPECT_FALSE(IsValidRolePtr(pMalloc));
    EXPECT_FALSE(IsValidRolePtr(pFreed));
    EXPECT_FALSE(IsValidRolePtr(reinterpret_cast<char*>(pPlayer) + 8));
    // Addresses that map to nothing at all.
    for (uintptr_t n : {uintptr_t{0x10000}, uintptr_t{0x123456789abcULL}, uintptr_t{0x7fffffffffffULL},
                        uintptr_t{0xffff800000000000ULL}, ~uintptr_t{0}})
        EXPECT_FALSE(IsValidRolePtr(reinterpret_cast<void*>(n))) << std::hex << n;
    std::free(pMalloc);
    pPlayer->Release();
}

// Half of 200 players are released in address order, every second one, which leaves holes all
// through the heap. The 100 survivors must still be valid, and the heap goes only with the last of
// them.
TEST_F(PlayerHeapTest, ManyPlayersComeAndGo) {
    std::set<CPlayer*> alive;
    for (int i = 0; i < 200; ++i)
        alive.insert(new CPlayer);
    EXPECT_EQ(GetRoleHeapCount(), 200u);
    int n = 0;
    for (auto it = alive.begin(); it != alive.end();) {
        if (n++ % 2 == 0) {
            const void* p = *it;
            (*it)->Release();
            EXPECT_FALSE(IsValidRolePtr(p));
            // The element is erased only after its player is released; erase returns the next
            // iterator, so the loop has no ++ of its own.
            it = alive.erase(it);
        } else {
            ++it;
        }
    }
    for (CPlayer* p : alive)
        EXPECT_TRUE(IsValidRolePtr(p));
    for (CPlayer* p : alive)
        p->Release();
    EXPECT_FALSE(HasRoleHeap());
}

// Pins the values a fresh player has before anybody sets an id, view or layer. First come the
// player's own fields, then those of the role beneath it.
TEST_F(PlayerHeapTest, NewPlayerStartsWithItsDefaults) {
    CPlayer* p = new CPlayer;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetObjType(), MAPOBJ_PLAYER);
    EXPECT_EQ(p->GetLevel(), 0);
    EXPECT_EQ(p->m_infoPlayer.dwAttr37, 100u);
    EXPECT_EQ(p->GetSynLink().pRecord, nullptr);
    EXPECT_EQ(p->GetSynLink().idSyn, 0u);
    EXPECT_EQ(p->GetSynLink().nRank, 0);
    EXPECT_EQ(p->GetFollower(), nullptr);
    EXPECT_EQ(p->m_idAttackTarget, 0u);
    EXPECT_TRUE(p->m_strBoothText.empty());
    EXPECT_TRUE(p->m_strSecondLine.empty());
    EXPECT_TRUE(p->GetCommandQueue().empty());
    EXPECT_NE(p->m_pTransform, nullptr);
    for (int i = 0; i < _PLAYER_EFFECT_AMOUNT; ++i)
        EXPECT_NE(p->GetPlayerEffect(i), nullptr) << i;
    for (int i = 0; i < _MAX_PLAYER_DATA; ++i)
        ASSERT_EQ(p->GetData(i), 0u) << i;
    // The offsets differ from player to player, so only their range of -2 to 1 can be checked.
    EXPECT_GE(p->GetNameOffsetX(), -2);
    EXPECT_LE(p->GetNameOffsetX(), 1);
    EXPECT_GE(p->GetNameOffsetY(), -2);
    EXPECT_LE(p->GetNameOffsetY(), 1);
    // The role level's reset.
    const CRoleInfo& info = p->m_Info;
    EXPECT_EQ(info.cmdProc.iType, _COMMAND_STAND);
    EXPECT_EQ(info.cmdProc.iStatus, _CMDSTATUS_NEW);
    EXPECT_EQ(info.nActionSpeed, 100);
    EXPECT_EQ(info.nBaseSpeed, 100);
    EXPECT_EQ(info.nSize, 1);
    EXPECT_EQ(info.ucSprite, _SPRITE_NONE);
    EXPECT_EQ(p->m_dwARGB, 0xFFFFFFFFu);
    EXPECT_EQ(info.nAppearanceSwitch, 1);
    // Only the sum of the three steps is fixed here, not which entry holds what.
    EXPECT_EQ(info.nWaterStep[0] + info.nWaterStep[1] + info.nWaterStep[2], 3);
    EXPECT_FLOAT_EQ(info.fDisplayFactor, 1.0f);
    EXPECT_EQ(p->m_pIRoleView, nullptr);
    EXPECT_EQ(p->GetLayer(), nullptr);
    p->Release();
}

// Each player is released before the next is made, so the heap is built anew in every round. The
// offsets must vary all the same; with forty tries and four possible values, a single value would
// mean they do not.
TEST_F(PlayerHeapTest, NameOffsetsVaryBetweenPlayers) {
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        CPlayer* p = new CPlayer;
        seen.insert(p->GetNameOffsetX());
        p->Release();
    }
    EXPECT_GT(seen.size(), 1u);
    for (int v : seen) {
        EXPECT_GE(v, -2);
        EXPECT_LE(v, 1);
    }
}

// Of the four map objects only the first matches on all counts: the player's id, no second owner
// and kind 99. Its target index goes to -1 and the others keep 5. The hero likewise loses the
// bound id of this player and keeps the other one.
TEST_F(PlayerHeapTest, DestructorLetsGoOfWhatFollowsThePlayer) {
    CPlayer* p = new CPlayer;
    p->SetID(1000777);
    p->SetLayer(&m_layer);
    m_map.AddMapObjEntry(CMapObjEntry{1000777, 0, 99, 5});  // follows the player
    m_map.AddMapObjEntry(CMapObjEntry{1000777, 0, 98, 5});  // another kind
    m_map.AddMapObjEntry(CMapObjEntry{1000777, 3, 99, 5});  // has a second owner
    m_map.AddMapObjEntry(CMapObjEntry{1000778, 0, 99, 5});  // another player's
    g_objHero.AddBoundRole(1000777);
    g_objHero.AddBoundRole(1000999);
    p->AddRegisteredId(1000777);
    p->Release();
    EXPECT_EQ(m_map.GetMapObjByIndex(0)->nTargetIndex, -1);
    EXPECT_EQ(m_map.GetMapObjByIndex(1)->nTargetIndex, 5);
    EXPECT_EQ(m_map.GetMapObjByIndex(2)->nTargetIndex, 5);
    EXPECT_EQ(m_map.GetMapObjByIndex(3)->nTargetIndex, 5);
    EXPECT_FALSE(g_objHero.IsBoundRole(1000777));
    EXPECT_TRUE(g_objHero.IsBoundRole(1000999));
    // The hero lives on after the test, so the id that was rightly kept is taken out by hand.
    g_objHero.ForgetBoundRole(1000999);
}

// The set takes a player once and never the hero. It holds bare pointers, so after pA is deleted
// elsewhere it has a dead entry until Process sweeps it out; pB must come through untouched.
TEST_F(PlayerHeapTest, PlayerSetDropsDeletedRoles) {
    CGamePlayerSet& set = *m_map.GetPlayerSet();
    CPlayer* pA = new CPlayer;
    CPlayer* pB = new CPlayer;
    pA->SetID(1000001);
    pB->SetID(1000002);
    EXPECT_TRUE(set.AddPlayer(pA, 0, 0));
    EXPECT_TRUE(set.AddPlayer(pB, 0, 0));
    EXPECT_FALSE(set.AddPlayer(pB, 0, 0));
    EXPECT_FALSE(set.AddPlayer(&g_objHero, 0, 0));
    EXPECT_EQ(set.GetPlayer(1000002, FALSE), pB);
    pA->Release();  // deleted behind the set's back
    set.Process(0, 0, FALSE);
    EXPECT_EQ(set.GetPlayerAmount(), 1);
    EXPECT_EQ(set.GetPlayer(1000001, FALSE), nullptr);
    EXPECT_EQ(set.GetPlayer(1000002, FALSE), pB);
    // With TRUE the set deletes the player as well as its entry, which is why the heap is gone two
    // lines later.
    EXPECT_TRUE(set.DelPlayer(1000002, TRUE, FALSE));
    EXPECT_EQ(set.GetPlayerAmount(), 0);
    EXPECT_FALSE(HasRoleHeap());
}

TEST_F(PlayerHeapTest, SweepsStillSkipARoleFreedAfterTheyFoundAllLive) {
    CGamePlayerSet& set = *m_map.GetPlayerSet();
    CPlayer* pA = new CPlayer;
    CPlayer* pB = new CPlayer;
    CPlayer* pC = new CPlayer;
    pA->SetID(1000001);
    pB->SetID(1000002);
    pC->SetID(1000003);
    for (CPlayer* p : {pA, pB, pC}) {
        p->SetLayer(&m_layer);
        p->SetCellPos(10, 10);
        ASSERT_TRUE(set.AddPlayer(p, 0, 0));
    }
    // Nobody is far: the sweep meets only live roles and trusts them after.
    set.UpdateAroundHero(10, 10);
    // The second sweep runs with whatever the first one remembered about live roles. Deleting pB
    // afterwards must make that knowledge stale.
    set.UpdateAroundHero(10, 10);
    EXPECT_EQ(set.GetPlayerAmount(), 3);
    pB->Release();  // deleted behind the set's back
    // From 40 cells off the sweep removes the live two and skips the dead entry.
    set.UpdateAroundHero(50, 10);
    // The entry left is the dead pB. The sweep deleted pA and pC, so no role is alive, and Process
    // then removes the last entry.
    EXPECT_EQ(set.GetPlayerAmount(), 1);
    EXPECT_EQ(GetRoleHeapCount(), 0u);
    set.Process(0, 0, FALSE);
    EXPECT_EQ(set.GetPlayerAmount(), 0);
    EXPECT_FALSE(HasRoleHeap());
}

// The hero is an object of static duration: a follower it still has when the
// program ends is checked and deleted while the statics are destroyed (a
// use of freed memory under the sanitizers when the heap's block set went
// first).
TEST_F(PlayerHeapTest, AFollowerTheHeroKeepsToTheEndIsDeletedAtExit) {
    // The block runs in a child process, so the follower and the exit do not touch this one.
    // std::exit destroys the statics, which is the point of the test, while std::_Exit(2) skips
    // that and reports that no follower was made.
    EXPECT_EXIT(
        {
            Place(g_objHero, 5, 5);
            g_objHero.CreateFollower(3);
            if (!g_objHero.GetFollower()) std::_Exit(2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
