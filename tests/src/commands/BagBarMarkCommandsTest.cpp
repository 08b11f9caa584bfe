// Message-map commands of the bag, the bars and the compose window posted to
// the sample client: the two bag markers from a registered {item key, flag}
// pair, the compose question and its answer, a held icon let go over the
// main bar and the XP bar put back in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/MyData.h"
#include "hero/Hero.h"
#include "items/MultiInfoManager.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/character/DlgXpBar.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"
#include "ui/trade/DlgItemBag.h"

namespace {

testkit::GalleryKitSetup ComposeTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "140804\tsmelt it?\n140805\tsmelt them?\n160039\tsmelt the soul?\n";
    return setup;
}

class BagBarMarkCommandsTest : public ::testing::Test {
protected:
    BagBarMarkCommandsTest() : kit(ComposeTexts()) {}
    ~BagBarMarkCommandsTest() override {
        testkit::CloseBox();
        GetDlgItemBag().SelectItem1(0, FALSE);
        GetDlgItemBag().SelectItem2(0, FALSE);
        g_bHoldingIcon = 0;
    }
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        kit.Command(dwCmd, dwData);
        kit.RunFrames(2);
    }
    static DWORD RegisterPair(int nKey, int nFlag) {
        CMyData data;
        data["0_MY_DATA_INT_INDEX"].SetInt(nKey);
        data["1_MY_DATA_INT_INDEX"].SetInt(nFlag);
        return GetMultiInfoManager()->AddMyData(data);
    }
    testkit::GalleryKit kit;
};

// Each marker puts its item's cell of the shown bag in use (the cell shows
// the put-in picture and cannot be picked up) and takes the mark off the
// cell it marked before; the key is remembered while the flag is set.
TEST_F(BagBarMarkCommandsTest, EachMarkerPutsItsItemsCellInUseWhileItsFlagIsSet) {
    for (DWORD idItem : {601u, 602u, 603u, 604u}) testkit::PutInPackage(idItem, 1050001);
    CDlgItemBag& bag = GetDlgItemBag();
    bag.ShowWindow(SW_SHOW);
    bag.Refresh();
    kit.AtEnd([&bag] {
        bag.ShowWindow(SW_HIDE);
        g_objHero.ClearPackages();
    });
    auto inUse = [&bag](DWORD idItem) {
        for (int i = 0; i < CDlgItemBag::CELLS; ++i)
            if (bag.Grid().GetCellKey(i) == idItem) return bag.Grid().GetCellRecord(i).ucLock != 0;
        ADD_FAILURE() << "no cell holds " << idItem;
        return false;
    };
    const struct {
        DWORD dwCmd;
        int nKey, nFlag;
        DWORD idFirst, idSecond;  // the keys remembered afterwards
        std::vector<DWORD> vecInUse;
    } kCases[] = {
        {787, 601, 1, 601, 0, {601}},
        {788, 603, 1, 601, 603, {601, 603}},
        {787, 602, 1, 602, 603, {602, 603}},  // the first marker leaves 601
        {787, 602, 0x100, 0, 603, {603}},     // only the flag's low byte counts
        {788, 603, 0, 0, 0, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.dwCmd << " " << c.nKey << " " << c.nFlag);
        const size_t nStored = GetMultiInfoManager()->GetStoredAmount();
        Post(c.dwCmd, RegisterPair(c.nKey, c.nFlag));
        EXPECT_EQ(GetMultiInfoManager()->GetStoredAmount(), nStored) << "the pair is freed";
        EXPECT_EQ(bag.GetSelection(0), c.idFirst);
        EXPECT_EQ(bag.GetSelection(1), c.idSecond);
        for (DWORD idItem : {601u, 602u, 603u, 604u}) {
            const bool bExpected = std::find(c.vecInUse.begin(), c.vecInUse.end(), idItem) != c.vecInUse.end();
            EXPECT_EQ(inUse(idItem), bExpected) << idItem;
        }
    }
    Post(787, RegisterPair(604, 1));
    Post(787, 0xFFFFFFF0u);  // no such pair: nothing
    EXPECT_EQ(bag.GetSelection(0), 604u);
    EXPECT_TRUE(inUse(604));
    // The bag rebuilt keeps the marked cell in use.
    bag.Refresh();
    EXPECT_TRUE(inUse(604));
}

TEST_F(BagBarMarkCommandsTest, TheComposeQuestionAsksFirstAndItsOkAnswersWithTheNegatedStep) {
    const struct {
        int nStep;
        const char* pszBox;  // null: no question
    } kCases[] = {{1, "smelt it?"}, {2, "smelt them?"}, {3, "smelt the soul?"}, {0, nullptr}, {4, nullptr}, {-4, nullptr}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nStep);
        testkit::CloseBox();
        kit.ClearCommands();
        Post(840, static_cast<DWORD>(c.nStep));
        ASSERT_EQ(testkit::BoxShown(), c.pszBox != nullptr);
        if (!c.pszBox) continue;
        EXPECT_EQ(testkit::BoxMessage(), c.pszBox);
        kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
        kit.RunFrames(2);
        EXPECT_TRUE(kit.GotCommand(840, static_cast<DWORD>(-c.nStep)));
    }
}

TEST_F(BagBarMarkCommandsTest, AnIconLetGoOverTheMainBarIsDroppedThereElseLetGo) {
    CKvGrid& bar = GetDlgMain().m_gridQuick;
    RECT rc{};
    bar.GetWindowRect(&rc);
    ASSERT_LT(rc.left, rc.right);
    // Over an empty cell of the bar: the held icon is dropped into it (19 with the bar's code).
    bar.RemoveItem(0, 0, TRUE);
    const POINT ptCell{rc.left + 2, rc.top + 2};
    SetCursorPos(ptCell.x, ptCell.y);
    g_bHoldingIcon = 1;
    kit.ClearCommands();
    Post(904, (static_cast<DWORD>(ptCell.y) << 16) | static_cast<DWORD>(ptCell.x));
    EXPECT_TRUE(kit.GotCommand(19, static_cast<DWORD>(bar.GetGridCode())));
    // Elsewhere the mouse only lets go.
    SetCursorPos(rc.left - 5, rc.top - 5);
    g_bHoldingIcon = 1;
    kit.ClearCommands();
    Post(904, (static_cast<DWORD>(ptCell.y) << 16) | static_cast<DWORD>(ptCell.x));
    EXPECT_EQ(g_bHoldingIcon, 0);
    EXPECT_FALSE(kit.GotCommand(19));
}

TEST_F(BagBarMarkCommandsTest, TheXpBarGoesBackAboveTheLowerEdgeOnlyWhileShown) {
    CDlgXpBar& bar = GetDlgXpBar();
    bar.ShowWindow(SW_HIDE);
    bar.MoveWindow(300, 40, 50, 100, TRUE);
    Post(909);
    RECT rc{};
    bar.GetWindowRect(&rc);
    EXPECT_EQ(rc.top, 40) << "hidden: it stays";
    bar.ShowWindow(SW_SHOW);
    Post(909);
    bar.GetWindowRect(&rc);
    EXPECT_EQ(rc.left, 300);
    EXPECT_EQ(rc.top, CMyBitmap::GetScreenHeight() - 165 + bar.GetYOffset());
    EXPECT_EQ(rc.right - rc.left, 50);
    EXPECT_EQ(rc.bottom - rc.top, 100);
    bar.ShowWindow(SW_HIDE);
}

}  // namespace
