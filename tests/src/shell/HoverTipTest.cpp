// The hover tip dispatch: hidden windows and empty cells, the hint wait after
// a change of kind, the missing hint 7, creature items of the trade window and
// link records with their detail flag.
#include <gtest/gtest.h>

#include <string>

#include "items/Item.h"
#include "items/ItemLinkTable.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "shell/HoverTipSource.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

class GridSource : public IHoverTipSource {
public:
    BOOL IsShown() override { return shown; }
    CItem* GetHoveredItem() override { return item; }
    const CItemLinkRecord* GetHoveredLink() override { return link; }
    BOOL shown = TRUE;
    CItem* item = nullptr;
    const CItemLinkRecord* link = nullptr;
};

class HoverTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("data/text/hover.txt", "61029\tHint zero\n61036\tHint six\n190036\tValue %d\n190037\tName %s\n");
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        m_dlg.m_bShowInfoTip = TRUE;
    }
    void TearDown() override {
        for (int id : {23, 25, 231}) SetHoverTipSource(id, nullptr);
    }
    void Request(int kind, DWORD id) {
        m_dlg.m_nInfoTipKind = kind;
        m_dlg.m_dwInfoTipData = id;
        m_dlg.m_nInfoTipX = 400;
        m_dlg.m_nInfoTipY = 300;
    }
    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{10000};
    CMyShellDlg m_dlg;
    GridSource m_source;
    CItem m_item{7, 1010000};
};

TEST_F(HoverTipTest, AHiddenWindowOrAnEmptyCellDrawsNothing) {
    SetHoverTipSource(25, &m_source);
    Request(11, 25);
    m_source.shown = FALSE;
    m_source.item = &m_item;
    m_dlg.ShowHoverTip();
    EXPECT_EQ(0, m_dlg.m_nHoverTipsDrawn);
    m_source.shown = TRUE;
    m_source.item = nullptr;
    m_dlg.ShowHoverTip();
    EXPECT_EQ(0, m_dlg.m_nHoverTipsDrawn);
    m_source.item = &m_item;
    m_dlg.ShowHoverTip();
    EXPECT_EQ(1, m_dlg.m_nHoverTipsDrawn);
    EXPECT_GT(m_dlg.m_nTipWidth, 0);
    Request(11, 26);  // a window without a source is not shown
    m_dlg.ShowHoverTip();
    EXPECT_EQ(1, m_dlg.m_nHoverTipsDrawn);
}

TEST_F(HoverTipTest, SwitchingFromAGridToAButtonHintRestartsTheWait) {
    SetHoverTipSource(25, &m_source);
    m_source.item = &m_item;
    Request(11, 25);
    m_dlg.ShowHoverTip();
    ASSERT_EQ(1, m_dlg.m_nHoverTipsDrawn);
    Request(14, 0);
    m_dlg.m_ucHintIndex = 0;
    m_dlg.ShowHoverTip();  // records the time
    m_clock.Advance(499);
    m_dlg.ShowHoverTip();
    EXPECT_EQ(1, m_dlg.m_nHoverTipsDrawn);
    m_clock.Advance(1);
    m_dlg.ShowHoverTip();
    EXPECT_EQ(2, m_dlg.m_nHoverTipsDrawn);
    EXPECT_STREQ("Hint zero", m_dlg.m_szLastHint);
    EXPECT_EQ(255, m_dlg.m_ucHintIndex);  // the cursor is not over the bottom-left bar
}

TEST_F(HoverTipTest, HintSevenDrawsNothing) {
    Request(14, 0);
    m_dlg.m_ucHintIndex = 7;
    for (int i = 0; i < 5; ++i) {
        m_dlg.ShowHoverTip();
        m_clock.Advance(300);
    }
    EXPECT_EQ(0, m_dlg.m_nHoverTipsDrawn);
    m_dlg.m_ucHintIndex = 6;
    for (int i = 0; i < 4; ++i) {
        m_dlg.ShowHoverTip();
        m_clock.Advance(300);
    }
    EXPECT_EQ(1, m_dlg.m_nHoverTipsDrawn);
    EXPECT_STREQ("Hint six", m_dlg.m_szLastHint);
}

TEST_F(HoverTipTest, ACreatureItemInTheTradeWindowShowsTheCreatureTip) {
    CItem creature(8, 10700001);
    creature.SetBestionAttr(CItemBestionAttr());
    m_source.item = &creature;
    SetHoverTipSource(23, &m_source);
    Request(11, 23);
    m_dlg.ShowHoverTip();
    ASSERT_NE(nullptr, m_dlg.m_pBestionTip);
    EXPECT_EQ(305, m_dlg.m_nTipWidth);
    // an item of another kind in the same window gets the item tooltip
    m_source.item = &m_item;
    m_dlg.ShowHoverTip();
    EXPECT_NE(305, m_dlg.m_nTipWidth);
}

TEST_F(HoverTipTest, ALinkRecordWithItsDetailFlagShowsTheSmallLinkTip) {
    CItemLinkRecord link;
    link.nKind = 2;
    link.pItem = &m_item;
    link.strName = "Sword";
    link.dwValue = 50;
    link.bDetail = TRUE;
    m_source.link = &link;
    SetHoverTipSource(231, &m_source);
    Request(11, 231);
    m_dlg.ShowHoverTip();
    EXPECT_EQ(1, m_dlg.m_nLinkTipsDrawn);
    EXPECT_EQ(0, m_dlg.m_nHoverTipsDrawn);
    link.bDetail = FALSE;
    m_dlg.ShowHoverTip();
    EXPECT_EQ(1, m_dlg.m_nLinkTipsDrawn);
    EXPECT_EQ(1, m_dlg.m_nHoverTipsDrawn);
    link.nKind = 3;
    link.bDetail = TRUE;
    m_dlg.ShowHoverTip();  // other kinds: nothing
    EXPECT_EQ(1, m_dlg.m_nLinkTipsDrawn);
}

TEST_F(HoverTipTest, KindSeventeenIsStoredAndDrawsNothing) {
    Request(17, 3);
    m_dlg.ShowHoverTip();
    EXPECT_EQ(0, m_dlg.m_nHoverTipsDrawn);
    EXPECT_EQ(0, m_dlg.m_nLinkTipsDrawn);
}

}  // namespace
