// The attribute change panel as the conversion window drives it: command
// 912 with the placed bestion shows what the conversion changes, the
// changed values filling the rows from the top with their arrows, and 912
// with 0 hides it.
#include <gtest/gtest.h>

#include <string>

#include "base/GameTextFormat.h"
#include "creatures/RebornBestionItem.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RebornCreatures.h"
#include "ui/character/DlgAttribChange.h"

namespace attrib_change_test {

constexpr DWORD kBestionType = 10700011;
constexpr DWORD kBestion = 860001;

testkit::GalleryKitSetup KitSetup() {
    testkit::GalleryKitSetup setup;
    // Both types share their ranges: a converted value is the bestion's own
    // initial value and growth at its level.
    setup.prepare = [](testkit::ClientFolder& folder) {
        folder.Write("ini/BestionScoreInfo.ini", "[10700011]\ninfo=\n[10710011]\ninfo=\n");
    };
    return setup;
}

class AttribChangeTest : public ::testing::Test {
protected:
    AttribChangeTest() { GetRebornBestionItem()->UnloadScoreTables(); }
    ~AttribChangeTest() override {
        Panel().ShowWindow(SW_HIDE);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
        GetRebornBestionItem()->UnloadScoreTables();
    }
    static CDlgAttribChange& Panel() { return GetDlgAttribChange(); }
    static std::string Row(int i) { return Panel().GetCtrl(CDlgAttribChange::IDC_FIRST_ROW + 3 * i)->GetWindowTextString(); }
    static CKvImage* Arrow(int i) { return static_cast<CKvImage*>(Panel().GetCtrl(CDlgAttribChange::IDC_FIRST_ARROW + i)); }
    static std::string Formatted(DWORD idText, int nBefore, int nAfter) {
        char sz[256] = "";
        FormatGameText(sz, sizeof sz, GameText(idText), {nBefore, nAfter});
        return sz;
    }

    // A bestion at level 11 whose current values all equal what the
    // conversion gives: life 400, attack 12/34, defence 10, magic attack
    // 56/78, magic defence 20 and agility 30, with no growth.
    CItem* Bestion() {
        CItem* pItem = testkit::PutBestion(kBestion, kBestionType, "Reed Heron");
        testkit::SetConversionValues(*pItem, {{7, 400}, {1, 12}, {0, 34}, {4, 10}, {3, 56}, {2, 78}, {5, 20}, {48, 30}});
        return pItem;
    }

    testkit::GalleryKit kit{KitSetup()};
};

TEST_F(AttribChangeTest, OnlyChangedValuesFillTheRowsFromTheTop) {
    CItem* pItem = Bestion();
    kit.Command(912, kBestion);
    ASSERT_TRUE(Panel().IsWindowVisible());
    for (int i = 0; i < CDlgAttribChange::ROWS; ++i) {
        EXPECT_EQ(Row(i), "") << "nothing changes: row " << i;
        EXPECT_FALSE(Arrow(i)->IsWindowVisible());
    }

    // The defence is -5 now and 10 after: a rise, compared signed.
    pItem->SetBstAttr(4, static_cast<unsigned short>(-5));
    kit.Command(912, kBestion);
    EXPECT_EQ(Row(0), Formatted(300414, -5, 10));
    EXPECT_TRUE(Arrow(0)->IsWindowVisible());
    EXPECT_STREQ(Arrow(0)->GetTitle(), "AttributeChange_UpPic");
    EXPECT_TRUE(Panel().GetCtrl(CDlgAttribChange::IDC_FIRST_ROW)->IsWindowVisible());
    for (int i = 1; i < CDlgAttribChange::ROWS; ++i) {
        EXPECT_EQ(Row(i), "") << i;
        EXPECT_FALSE(Panel().GetCtrl(CDlgAttribChange::IDC_FIRST_ROW + 3 * i)->IsWindowVisible()) << i;
        EXPECT_FALSE(Arrow(i)->IsWindowVisible()) << i;
    }

    // Life and magic defence fall: the rows keep the values' order.
    pItem->SetBstAttr(7, 500);
    pItem->SetBstAttr(5, 25);
    kit.Command(912, kBestion);
    EXPECT_EQ(Row(0), Formatted(300411, 500, 400));
    EXPECT_STREQ(Arrow(0)->GetTitle(), "AttributeChange_DownPic");
    EXPECT_EQ(Row(1), Formatted(300414, -5, 10));
    EXPECT_EQ(Row(2), Formatted(300417, 25, 20));
    EXPECT_STREQ(Arrow(2)->GetTitle(), "AttributeChange_DownPic");
    EXPECT_EQ(Row(3), "");
}

// The counterpart's life range twice as wide: the converted life is the
// bestion's own moved into it (400 of 300..500 becomes 500 of 300..700).
TEST_F(AttribChangeTest, AWiderRangeOfTheCounterpartMovesTheConvertedValue) {
    kit.Shell().Folder().Write("ini/BestionScoreInfo.ini", "[10700011]\n" + testkit::InfoLine({{300, 500, 1}}, 0) +
                                                                 "[10710011]\n" + testkit::InfoLine({{300, 700, 1}}, 0));
    GetRebornBestionItem()->UnloadScoreTables();
    Bestion();
    kit.Command(912, kBestion);
    EXPECT_EQ(Row(0), Formatted(300411, 400, 500));
    EXPECT_STREQ(Arrow(0)->GetTitle(), "AttributeChange_UpPic");
    EXPECT_EQ(Row(1), "");

    kit.Command(912, 0);
    EXPECT_FALSE(Panel().IsWindowVisible());
}

TEST_F(AttribChangeTest, AnItemTheHeroLacksLeavesEveryRowEmpty) {
    CItem* pItem = Bestion();
    pItem->SetBstAttr(7, 500);
    kit.Command(912, kBestion);
    ASSERT_NE(Row(0), "");
    kit.Command(912, kBestion + 1);
    EXPECT_TRUE(Panel().IsWindowVisible());
    for (int i = 0; i < CDlgAttribChange::ROWS; ++i) {
        EXPECT_EQ(Row(i), "") << i;
        EXPECT_FALSE(Arrow(i)->IsWindowVisible()) << i;
    }
}

}  // namespace attrib_change_test
