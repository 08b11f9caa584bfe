// The affinity reshaping window opened by the confirmed reshaping item
// (command 228): the present affinity's button hidden, a choice sent as
// action 9634, and nothing sent without an item.
#include <gtest/gtest.h>

#include <string>

#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"

namespace affinity_reshape_test {

constexpr DWORD kRole = 2000000311u;

class AffinityReshapeTest : public ::testing::Test {
protected:
    ~AffinityReshapeTest() override { Window().ShowWindow(SW_HIDE); }
    static CDlgBestionAffinityReshape& Window() { return GetDlgBestionAffinityReshape(); }
    void Open(DWORD idItem, int nAffinity) {
        // The target is set before the command because command 228 is sent with 0 and names
        // neither item nor role; the window takes both, and the present affinity, from SetTarget.
        Window().SetTarget(idItem, kRole, nAffinity);
        kit.Command(228, 0);
        ASSERT_TRUE(Window().IsWindowVisible());
        // Throws away the packets sent while opening, so that a later Sent(1010) holds just what
        // the choice sent.
        kit.Sent();
    }
    testkit::GalleryKit kit;
};

TEST_F(AffinityReshapeTest, EveryAffinityButThePresentOneCanBeChosen) {
    const struct {
        int nAffinity;
        // The hidden ids do not run in step with the affinities: 2 hides 1930 and 3 hides 1929,
        // while 0 hides 1927 just as 4 does.
        int nHidden;
    } kCases[] = {{1, 1928}, {2, 1930}, {3, 1929}, {4, 1927}, {0, 1927}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nAffinity);
        Window().ShowWindow(SW_HIDE);
        Open(311, c.nAffinity);
        for (int nId : {1927, 1928, 1929, 1930})
            EXPECT_EQ(Window().GetCtrl(nId)->IsWindowVisible() == FALSE, nId == c.nHidden) << nId;
        EXPECT_EQ(GetDlgMain().GetPanelKind(1), 107);
    }
}

TEST_F(AffinityReshapeTest, AChoiceSendsTheAffinityInTheDirectionFieldAndTheItemAsData) {
    Open(311, 2);
    kit.ClickCtrl(Window(), CDlgBestionAffinityReshape::IDC_AFFINITY3);
    EXPECT_FALSE(Window().IsWindowVisible());
    const auto sent = kit.Sent(1010);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // Offsets are absolute and each read moves on: the role is at 4 and the hero at 8, the
    // affinity at 16, the item at 20, and the action at 24 follows the item without a seek.
    r.Seek(4);
    EXPECT_EQ(r.U32(), kRole);
    EXPECT_EQ(r.U32(), testkit::GalleryKit::HERO_ID);
    r.Seek(16);
    EXPECT_EQ(r.U16(), 3);
    r.Seek(20);
    EXPECT_EQ(r.U32(), 311u);
    EXPECT_EQ(r.U16(), 9634);
    // Without an item nothing goes out, and the window still closes.
    Open(0, 2);
    kit.ClickCtrl(Window(), CDlgBestionAffinityReshape::IDC_AFFINITY1);
    EXPECT_FALSE(Window().IsWindowVisible());
    EXPECT_TRUE(kit.Sent(1010).empty());
}

}  // namespace affinity_reshape_test
