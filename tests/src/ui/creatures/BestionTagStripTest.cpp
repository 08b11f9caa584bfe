// The bestion row of the egg list: what it shows of a bestion, its tips'
// texts and the commands a click sends to the list that owns it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "tests/support/EggListKit.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/BestionStarTip.h"
#include "ui/creatures/CreatureDialogs.h"

namespace tag_strip_test {

// The hero package that Bestion() fills and the destructor empties. The row finds its bestion by
// looking in it, so all of them must name the same one.
constexpr int kBestions = 1;

// The egg list with its first row shown.
class TagStripTest : public ::testing::Test {
protected:
    TagStripTest() : kit(testkit::EggListSetup()) {
        // The row shows bestions of the creature bag.
        List().ShowWindow(SW_SHOW);
        Row().ShowWindow(SW_SHOW);
        // The index differs from the row's place in the list, which is 0. A command carrying 2
        // therefore proves that the row sends its index.
        Row().SetIndex(2);
        Row().SetSource(0);
    }
    // The list and its rows are shared by the whole test program, so source, index, visibility and
    // the hold flag go back to their resting values. The row lets go of its bestion before the bag
    // is emptied.
    ~TagStripTest() override {
        Row().SetBestion(nullptr);
        Row().SetSource(CDlgBestionEggList::SOURCE);
        Row().SetIndex(0);
        List().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        if (CItemPackage* pPackage = g_objHero.GetPackage(kBestions)) pPackage->Clear(TRUE);
    }
    static CDlgBestionEggList& List() { return GetDlgBestionEggList(); }
    static CDlgBestionTagStrip& Row() { return List().m_dlgRow[0]; }
    // Puts a bestion into the bag with life 100 in attribute 6, intimacy in 8 and the star score
    // in 25. The casts are needed because a braced list refuses to narrow an int to unsigned.
    CItem* Bestion(DWORD idItem, DWORD idType, int nStars, int nIntimacy) {
        return testkit::PutBestion(idItem, idType, "Tide Crab", kBestions,
                                   {{6, 100}, {8, static_cast<unsigned>(nIntimacy)}, {10, 12}, {25, static_cast<unsigned>(nStars)}});
    }
    bool Shown(int nCtrl) { return Row().GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }

    testkit::GalleryKit kit;
};

// The values sit on both sides of the four limits 50, 80, 100 and 120, so a comparison that is off
// by one fails here.
TEST_F(TagStripTest, IntimacyPicksTheMoodFrame) {
    const int kIntimacy[] = {49, 50, 79, 80, 99, 100, 119, 120};
    const int kFrame[] = {0, 1, 1, 2, 2, 3, 3, 4};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(kIntimacy[i]);
        // The earlier bestions stay in the bag during the loop, so each one gets an id of its own.
        // A return of 1 means the row accepted the bestion.
        ASSERT_EQ(Row().SetBestion(Bestion(100 + static_cast<DWORD>(i), 10700010, 0, kIntimacy[i])), 1);
        EXPECT_EQ(static_cast<CKvImage*>(Row().GetCtrl(CDlgBestionTagStrip::IDC_INTIMACY))->GetFrame(), kFrame[i]);
    }
}

TEST_F(TagStripTest, StarBestionsGetTheGoldBackgroundAndASplitStarTip) {
    Row().SetBestion(Bestion(201, 10700015, 999, 80));
    auto* pBack = static_cast<CKvImage*>(Row().GetCtrl(CDlgBestionTagStrip::IDC_BACKGROUND));
    EXPECT_STREQ(pBack->GetTitle(), "Pet_commonBG");
    // Same type and intimacy as before, with the score one higher: reaching 1000, one full star,
    // is what changes the background.
    Row().SetBestion(Bestion(202, 10700015, 1000, 80));
    EXPECT_STREQ(pBack->GetTitle(), "PetGoldBG");
    struct Case {
        int score;
        const char* high;
        const char* low;
    };
    // The score is cut into thousands and the last three digits, which keep their zeros: 1000
    // gives "1" and "000". Below 1000 the high part is empty and not "0".
    for (const Case& c : {Case{1000, "1", "000"}, Case{12345, "12", "345"}, Case{999, "", "999"}}) {
        char szHigh[16] = "", szLow[8] = "";
        bestion::SplitStarScore(c.score, szHigh, sizeof szHigh, szLow, sizeof szLow);
        EXPECT_STREQ(szHigh, c.high) << c.score;
        EXPECT_STREQ(szLow, c.low) << c.score;
    }
}

TEST_F(TagStripTest, TheRebirthTipNamesTheAttribute41Value) {
    CItem* pItem = Bestion(301, 10700011, 0, 80);
    pItem->SetBstAttr(20, 1);
    pItem->SetBstAttr(41, 2);
    Row().SetBestion(pItem);
    EXPECT_TRUE(Shown(CDlgBestionTagStrip::IDC_REBIRTH));
    char szTip[128] = "";
    Row().FormatRebirthTip(szTip, sizeof szTip);
    char szExpected[128] = "";
    // The first argument is the rebirth count from attribute 20, and the last one the 2 from
    // attribute 41.
    FormatGameText(szExpected, sizeof szExpected, GameText(160729), {1, 0, 2});
    EXPECT_STREQ(szTip, szExpected);
    pItem->SetBstAttr(20, 0);
    // The row does not follow attribute changes through this test's pointer by itself here;
    // setting the bestion again refreshes its controls.
    Row().SetBestion(pItem);
    EXPECT_FALSE(Shown(CDlgBestionTagStrip::IDC_REBIRTH));
}

// The class is the type divided by 100000, so 10800010 belongs to 108. The score of 5000 would
// earn stars on an ordinary bestion, which shows that the class wins.
TEST_F(TagStripTest, AnItemOfClass108ShowsOnlyNameTradeAndHead) {
    Row().SetBestion(Bestion(401, 10800010, 5000, 80));
    EXPECT_TRUE(Shown(CDlgBestionTagStrip::IDC_NAME));
    EXPECT_TRUE(Shown(CDlgBestionTagStrip::IDC_TRADE));
    EXPECT_TRUE(Shown(CDlgBestionTagStrip::IDC_HEAD));
    EXPECT_FALSE(Shown(CDlgBestionTagStrip::IDC_LEVEL));
    EXPECT_FALSE(Shown(CDlgBestionTagStrip::IDC_STARS));
    EXPECT_FALSE(Shown(CDlgBestionTagStrip::IDC_INTIMACY));
    EXPECT_EQ(static_cast<CKvImage*>(Row().GetCtrl(CDlgBestionTagStrip::IDC_HEAD))->GetIconData2(), 10800010u);
}

// Bits 2 and 8 light the locked and contract tags, and a nonzero dwTotem the totem tag. The
// identity was not set, so its static shows text 140028.
TEST_F(TagStripTest, TagsFollowTheBestionsState) {
    CItem* pItem = Bestion(501, 10700010, 0, 80);
    pItem->GetPetInfo()->usBits = 2 | 8;
    pItem->GetPetInfo()->dwTotem = 1;
    Row().SetBestion(pItem);
    EXPECT_TRUE(Shown(CDlgBestionTagStrip::IDC_TAG_LOCKED));
    EXPECT_TRUE(Shown(CDlgBestionTagStrip::IDC_TAG_CONTRACT));
    EXPECT_TRUE(Shown(CDlgBestionTagStrip::IDC_TAG_TOTEM));
    EXPECT_FALSE(Shown(CDlgBestionTagStrip::IDC_TAG_PERIOD));
    EXPECT_FALSE(Shown(CDlgBestionTagStrip::IDC_TAG_UNTRADABLE));
    EXPECT_EQ(Row().GetCtrl(CDlgBestionTagStrip::IDC_IDENTITY)->GetWindowTextString(), GameText(140028));
}

// The row remembers which bestion it shows, not the item's address. Emptying the bag makes the
// lookup return null, and putting id 601 back makes it succeed without another SetBestion. Drawing
// and tips have to cope with the null in between.
TEST_F(TagStripTest, TheRowLooksItsBestionUpAgainAfterARefill) {
    Row().SetBestion(Bestion(601, 10700010, 0, 80));
    ASSERT_NE(Row().GetBestion(), nullptr);
    g_objHero.GetPackage(kBestions)->Clear(TRUE);
    EXPECT_EQ(Row().GetBestion(), nullptr);
    kit.RunFrames(2);  // drawing and tips of a row whose bestion went
    Row().ShowTips();
    Bestion(601, 10700010, 0, 80);
    EXPECT_NE(Row().GetBestion(), nullptr);
}

TEST_F(TagStripTest, ClicksTellTheOwnerWithTheRowsIndex) {
    using Commands = std::vector<std::pair<WPARAM, LPARAM>>;
    // Collects the commands that reach the list's window. Take() hands them over and starts
    // afresh, so each expectation covers just the clicks since the last one.
    testkit::OwnerCommands owner(List().GetSafeHwnd());
    // An empty row keeps quiet.
    kit.ClickCtrl(Row(), CDlgBestionTagStrip::IDC_BACKGROUND);
    kit.RunFrames(1);
    EXPECT_EQ(owner.Take(), Commands{});
    Row().SetBestion(Bestion(701, 10700010, 0, 80));
    kit.ClickCtrl(Row(), CDlgBestionTagStrip::IDC_TRADE);
    kit.RunFrames(1);
    // 748 reports the click itself and 749 the trade button, both with the row's index.
    EXPECT_EQ(owner.Take(), (Commands{{748, 2}, {749, 2}}));
    // The head last: a click on it picks the bestion up.
    kit.ClickCtrl(Row(), CDlgBestionTagStrip::IDC_HEAD);
    kit.RunFrames(1);
    EXPECT_EQ(owner.Take(), (Commands{{748, 2}, {748, 2}, {746, 2}}));
    // With something on the mouse a click anywhere, and the right button, say
    // so (the list hands the drop to the main window, which ends the hold).
    g_bHoldingIcon = 1;
    kit.ClickCtrl(Row(), CDlgBestionTagStrip::IDC_HEAD);
    kit.RunFrames(1);
    EXPECT_EQ(owner.Take(), (Commands{{748, 2}, {747, 2}, {748, 2}, {747, 2}}));
    // Set again because the drop caused by the previous click has ended the hold.
    g_bHoldingIcon = 1;
    kit.RightClickCtrl(Row(), CDlgBestionTagStrip::IDC_LEVEL);
    kit.RunFrames(1);
    // The right button sends 747 alone, without the 748 that goes with a left click.
    EXPECT_EQ(owner.Take(), (Commands{{747, 2}}));
    g_bHoldingIcon = 0;
}

}  // namespace tag_strip_test
