// The attack-status icon bar: it follows a role of the player set, turns the
// changes of the role's status bits into table entries by its forty masks and
// keeps one icon per entry that has an icon record.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "map/GameMap.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/RoleStatus.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/PostedCommands.h"
#include "tests/support/VirtualClock.h"
#include "ui/main/StatusIconBar.h"
#include "ui/main/StatusIcons.h"

namespace {

// The two roles SetUp places in the player set. Most tests follow this one; the other serves for
// switching roles.
constexpr OBJID kTargetId = 1000123;
constexpr OBJID kOtherId = 1000124;

// The forty masks as (status bit, key).
struct MaskCase {
    // Bits run up to 120 in the table, so a status set is wider than a 64-bit number.
    int nBit;
    // In each row exactly one of the two keys is non-zero, and a lookup takes both. Bit 24 is
    // found as (66, 0), bit 3 as (0, 0x02000000).
    int nKey1;
    int nKey2;
};
// The cast on bit 25's key is needed because 0x80000000 does not fit a signed int, and a braced
// initialiser refuses such a narrowing.
const MaskCase kMasks[] = {
    {3, 0, 0x02000000},  {4, 0, 0x04000000},   {27, 151, 0},  {29, 152, 0},  {28, 150, 0},  {26, 65, 0},
    {25, 0, static_cast<int>(0x80000000)},      {24, 66, 0},   {23, 0, 0x20000000},          {16, 0, 0x10000000},
    {20, 130, 0},        {8, 0, 0x08000000},   {18, 131, 0},  {35, 259, 0},  {31, 257, 0},  {41, 154, 0},
    {22, 153, 0},        {42, 155, 0},         {43, 156, 0},  {32, 158, 0},  {38, 159, 0},  {30, 157, 0},
    {36, 262, 0},        {50, 68, 0},          {53, 69, 0},   {40, 71, 0},   {45, 260, 0},  {47, 261, 0},
    {56, 264, 0},        {51, 134, 0},         {49, 133, 0},  {44, 132, 0},  {34, 135, 0},  {11, 72, 0},
    {97, 160, 0},        {57, 138, 0},         {58, 265, 0},  {60, 161, 0},  {61, 162, 0},  {120, 266, 0},
};

class AttackStatusIconBarTest : public ::testing::Test {
protected:
    // The order matters: the records are written before the libraries are reloaded, and the old
    // bar is destroyed so that the next Bar() call starts from a new one and carries no entries
    // over from another test.
    void SetUp() override {
        // Icon records of three keys: 130 (order 9), 66 (order 2) and 257 (order 5).
        m_folder.Write("data/roledata/88.tsv", "Picture\tKind\tTitle\tValueFormat\tOrder\tKey1\tKey2\tDescription\n"
                                               "Icon_Test\t1\tFrozen\t%d:%02d\t9\t130\t0\tline\n"
                                               "Icon_Test\t1\tSlowed\t%d:%02d\t2\t66\t0\tdescribed\n"
                                               "Icon_Test\t0\tMarked\t\t5\t257\t0\tmore\n");
        platform::data::ReloadDataLibraries();
        DestroyAttackStatusIconBar();
        m_pSet = GetGameMap()->GetPlayerSet();
        for (OBJID id : {kTargetId, kOtherId}) {
            // The fixture keeps no pointer to the role and never deletes it itself; TearDown
            // removes it through the player set by id.
            CPlayer* pRole = new CPlayer;
            pRole->SetID(id);
            m_pSet->AddPlayer(pRole, 10, 10);
        }
    }
    // The bar goes first, while the role it may still follow is in the player set.
    void TearDown() override {
        DestroyAttackStatusIconBar();
        m_pSet->DelPlayer(kTargetId, TRUE, TRUE);
        m_pSet->DelPlayer(kOtherId, TRUE, TRUE);
    }
    CAttackStatusIconBar& Bar() { return *GetAttackStatusIconBar(); }
    CPlayer* Role(OBJID id) { return m_pSet->GetPlayer(id, FALSE); }
    // Reads the icons from left to right, not the entries, so a status without an icon record is
    // missing here. The first key is enough, since the three test records differ in it.
    std::vector<int> Keys() {
        std::vector<int> out;
        for (int i = 0; i < Bar().GetItemAmount(); ++i) out.push_back(Bar().GetItem(i)->m_info.nKey1);
        return out;
    }

    // These members are built before SetUp and destroyed after TearDown, so the folder and the
    // clock are there for the whole life of the bar.
    testkit::VirtualClock m_clock{100000};
    testkit::ClientFolder m_folder;
    testkit::PostedCommands m_main;
    CGamePlayerSet* m_pSet = nullptr;
};

TEST_F(AttackStatusIconBarTest, EachWatchedBitHasItsKey) {
    Bar().ShowForRole(kTargetId);
    for (const MaskCase& c : kMasks) {
        CStatusSet set{};
        set = set | StatusMask(c.nBit);
        // Handed straight to the bar, without a role's change or a frame: the entry table follows
        // at once, and only the icons wait for Show().
        Bar().SetStatus(set);
        EXPECT_NE(Bar().FindEntry(c.nKey1, c.nKey2), nullptr) << "bit " << c.nBit;
        EXPECT_EQ(Bar().GetEntryAmount(), 1) << "bit " << c.nBit;
        // Emptied after each bit, so the count of 1 above proves that one bit makes one entry and
        // not that entries pile up.
        Bar().SetStatus(CStatusSet{});
        EXPECT_EQ(Bar().GetEntryAmount(), 0);
    }
    // A bit that is not watched changes nothing.
    Bar().SetStatus(StatusMask(64));
    EXPECT_EQ(Bar().GetEntryAmount(), 0);
}

TEST_F(AttackStatusIconBarTest, IconsFollowTheRolesStatusesOneFrameAfterTheirChange) {
    EXPECT_EQ(Bar().GetCtrlId(), 5);
    Bar().ShowForRole(kTargetId);
    ASSERT_TRUE(Bar().IsActive());
    // On and off between two frames: no icon.
    Role(kTargetId)->AddStatus(StatusMask(24));
    Role(kTargetId)->ClearStatus(StatusMask(24));
    Bar().Show();
    EXPECT_EQ(Bar().GetItemAmount(), 0);
    // Two statuses at once: two icons, by their records' order.
    Role(kTargetId)->AddStatus(StatusMask(20));
    Role(kTargetId)->AddStatus(StatusMask(24));
    // The first Show() takes in the changed entries, the second brings the icons: the one frame of
    // delay in the test's name.
    Bar().Show();
    Bar().Show();
    // Bit 20 (key 130) was set first, yet 66 leads, because its record has order 2 and the other
    // 9.
    EXPECT_EQ(Keys(), (std::vector<int>{66, 130}));
    EXPECT_EQ(Bar().GetItem(1)->m_nOwner, 1);
    EXPECT_NE(dynamic_cast<CStatusIconLo82*>(Bar().GetItem(1)), nullptr) << "key 130 counts down the role's status";
    // A status without an icon record keeps its entry and never shows.
    Role(kTargetId)->AddStatus(StatusMask(27));
    Bar().Show();
    Bar().Show();
    // Bit 27 stands for key 151, which none of the three records has. The entry is there, while
    // the icon count stays at two.
    EXPECT_NE(Bar().FindEntry(151, 0), nullptr);
    EXPECT_EQ(Bar().GetItemAmount(), 2);
    Role(kTargetId)->ClearStatus(StatusMask(24));
    Bar().Show();
    Bar().Show();
    EXPECT_EQ(Keys(), (std::vector<int>{130}));
}

TEST_F(AttackStatusIconBarTest, UnknownRoleKeepsTheFollowedOneAndHideEmptiesTheTable) {
    // Set before the bar follows the role, so this also covers statuses that are already on when
    // following begins.
    Role(kTargetId)->AddStatus(StatusMask(31));
    Bar().ShowForRole(kTargetId);
    Bar().ShowForRole(999);  // not in the player set
    EXPECT_EQ(Bar().GetRoleId(), kTargetId);
    Bar().Show();
    Bar().Show();
    EXPECT_EQ(Keys(), (std::vector<int>{257}));
    // Another role: its bits are all new; icons both roles have stay.
    Role(kOtherId)->AddStatus(StatusMask(31));
    Role(kOtherId)->AddStatus(StatusMask(24));
    // Kept to compare the object itself, not just its key. Key 257 moves from place 0 to place 1
    // when 66 (order 2) comes in before it (order 5), and it must still be the same icon.
    CIconBarItem* pKept = Bar().GetItem(0);
    Bar().ShowForRole(kOtherId);
    Bar().Show();
    Bar().Show();
    EXPECT_EQ(Keys(), (std::vector<int>{66, 257}));
    EXPECT_EQ(Bar().GetItem(1), pKept);
    // Called with entries for both of the role's bits in the table, so the zero below shows that
    // hiding empties it.
    Bar().Hide();
    EXPECT_FALSE(Bar().IsActive());
    EXPECT_EQ(Bar().GetRoleId(), 0u);
    EXPECT_EQ(Bar().GetEntryAmount(), 0);
}

TEST_F(AttackStatusIconBarTest, AnOrdinaryIconsTipIsItsTitleOnly) {
    Role(kTargetId)->AddStatus(StatusMask(24));
    Role(kTargetId)->AddStatus(StatusMask(31));
    Bar().ShowForRole(kTargetId);
    Bar().Show();
    Bar().Show();
    // An assertion that stops the test, because the loop dereferences both items.
    ASSERT_EQ(Bar().GetItemAmount(), 2);
    for (int i = 0; i < 2; ++i) {
        CIconBarItem* pItem = Bar().GetItem(i);
        // Cleared first, so that the comparison sees just what this BuildTip() call puts in.
        pItem->m_vecTip.clear();
        pItem->BuildTip();
        // One line is expected, "Slowed" or "Marked". The records also carry descriptions,
        // "described" and "more", which must not turn up in the tip.
        EXPECT_EQ(pItem->m_vecTip, std::vector<std::string>{pItem->m_info.strTitle});
    }
}

}  // namespace
