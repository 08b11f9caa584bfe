// The hover tip dispatch: hidden windows and empty cells, the hint wait after
// a change of kind, the missing hint 7, creature items of the trade window and
// link records with their detail flag.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "items/Item.h"
#include "items/ItemLinkTable.h"
#include "items/ItemTypeData.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "shell/HoverTipSource.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"
#include "tests/support/HeroPackages.h"
#include "gui/KvGrid.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "hero/MagicData.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/ItemTip.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/main/DlgMain.h"

namespace {

class GridSource : public IHoverTipSource {
public:
    BOOL IsShown() override { return shown; }
    CItem* GetHoveredItem() override { return item; }
    const CItemLinkRecord* GetHoveredLink() override { return link; }
    BOOL GetHoveredItemType(DWORD& idHovered, DWORD& dwAmount) override {
        idHovered = idType;
        dwAmount = 1;
        return idType != 0;
    }
    BOOL GetTipPoint(POINT& pt) override {
        pt = point;
        return point.x != -1;
    }
    BOOL shown = TRUE;
    POINT point{-1, -1};
    DWORD idType = 0;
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
        for (int id : {20, 23, 25, 231, 234}) SetHoverTipSource(id, nullptr);
        g_objHero.ClearMagic();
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

TEST_F(HoverTipTest, ACellShowingAnItemTypeTipsATemporaryItemOfIt) {
    ItemTypeInfo record{};
    record.SetName("Reward");
    GetItemTypeData()->SetItemType(1060099, record);
    SetHoverTipSource(234, &m_source);
    Request(11, 234);
    m_dlg.ShowHoverTip();
    EXPECT_EQ(0, m_dlg.m_nHoverTipsDrawn) << "no item and no type";
    m_source.idType = 1060099;
    m_dlg.ShowHoverTip();
    EXPECT_EQ(1, m_dlg.m_nHoverTipsDrawn);
    m_source.idType = 1060098;  // not in the type table
    m_dlg.ShowHoverTip();
    EXPECT_EQ(1, m_dlg.m_nHoverTipsDrawn);
}

TEST_F(HoverTipTest, TheShopsGoodsTipStandsBesideTheShopWithTheTypesPrice) {
    ItemTypeInfo record{};
    record.SetName("Lantern");
    record.dwPrice = 55;
    GetItemTypeData()->SetItemType(1060098, record);
    CItem goods;
    ASSERT_TRUE(goods.Create(8, 1060098));
    EXPECT_EQ(55u, goods.m_objTip.dwBuyPrice);
    // The shop's grid (20) places its tip by its window's point, whatever
    // the cursor's tip position.
    m_source.item = &goods;
    m_source.point = POINT{300, 200};
    SetHoverTipSource(20, &m_source);
    Request(11, 20);
    m_dlg.ShowHoverTip();
    ASSERT_EQ(1, m_dlg.m_nHoverTipsDrawn);
    EXPECT_EQ(198, m_dlg.m_ptLastTip.y);
    EXPECT_EQ(349, m_dlg.m_ptLastTip.x - 5 + m_dlg.m_nTipWidth) << "the box reaches 49 pixels past its anchor";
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

// A window whose hovered cell names a creature's skill record.
class RecordSource : public GridSource {
public:
    BOOL GetHoveredRecord(DWORD& idItem, DWORD& dwValue) override {
        idItem = recordItem;
        dwValue = recordValue;
        return hasRecord;
    }
    BOOL hasRecord = TRUE;
    DWORD recordItem = 0;
    DWORD recordValue = 0;
};

TEST_F(HoverTipTest, SkillRecordRowsShowTheRecordOrTheNoteOfAnEmptyOrClosedCell) {
    m_folder.Write("data/roledata/56.tsv",
                   "Type\tKind\tPower\tCoolDown\tName\tLevel\tRange\tExtra\tDesc\n200\t1\t0\t0\tBite\t3\t5\t0\t\n");
    platform::data::ReloadDataLibraries();
    RecordSource source;
    const struct {
        int nId;
        DWORD dwValue;
        int nRecordTips;  // record tips drawn
        int nDrawn;       // tips of any kind drawn
    } kCases[] = {
        {65, 0, 0, 1},   {65, 255, 0, 1}, {65, 200, 1, 1},  {130, 200, 1, 1}, {252, 255, 0, 1},
        {108, 200, 1, 1}, {266, 0, 0, 0}, {266, 200, 1, 1}, {266, 255, 0, 0},
    };
    for (const auto& c : kCases) {
        SetHoverTipSource(c.nId, &source);
        source.recordValue = c.dwValue;
        m_dlg.m_nSkillTipShown = 0;
        m_dlg.m_nHoverTipsDrawn = 0;
        Request(11, static_cast<DWORD>(c.nId));
        m_dlg.ShowHoverTip();
        EXPECT_EQ(m_dlg.m_nSkillTipShown, c.nRecordTips) << c.nId << " " << c.dwValue;
        EXPECT_EQ(m_dlg.m_nHoverTipsDrawn, c.nDrawn) << c.nId << " " << c.dwValue;
        SetHoverTipSource(c.nId, nullptr);
    }
    // A hidden window or a cell without a record draws nothing.
    SetHoverTipSource(65, &source);
    Request(11, 65);
    m_dlg.m_nHoverTipsDrawn = 0;
    source.shown = FALSE;
    m_dlg.ShowHoverTip();
    source.shown = TRUE;
    source.hasRecord = FALSE;
    m_dlg.ShowHoverTip();
    EXPECT_EQ(m_dlg.m_nHoverTipsDrawn, 0);
    SetHoverTipSource(65, nullptr);
}

TEST_F(HoverTipTest, TheMainPanelsQuickBarsShowTheHoveredItemAndCreatureCommand) {
    m_folder.Write("data/roledata/56.tsv",
                   "Type\tKind\tPower\tCoolDown\tName\tLevel\tRange\tExtra\tDesc\n200\t1\t0\t0\tBite\t3\t5\t0\t\n");
    platform::data::ReloadDataLibraries();
    CDlgMain& dlgMain = GetDlgMain();
    CKvGrid& items = dlgMain.m_gridQuick2;
    items.PreSetParam(9, 1, 3);
    items.MoveWindow(100, 650, 378, 42, TRUE);
    CKvGrid& skills = dlgMain.m_gridQuick;
    skills.PreSetParam(9, 1, 84);
    skills.MoveWindow(100, 600, 378, 42, TRUE);
    items.ShowWindow(SW_SHOW);
    skills.ShowWindow(SW_SHOW);
    auto hover = [](CKvGrid& grid, int nCell) {
        POINT pt{};
        grid.GetCellCenter(nCell, &pt);
        grid.OnMouseMove(0, pt);
    };
    // The item bar: the hero's item of the hovered cell, an empty cell nothing.
    testkit::PutInPackage(555, 1010000);
    items.SetCell(1, 0, 555, 0, 8);
    hover(items, 1);
    Request(11, 3);
    m_dlg.ShowHoverTip();
    EXPECT_EQ(m_dlg.m_nHoverTipsDrawn, 1);
    EXPECT_GT(m_dlg.m_nTipWidth, 0);
    hover(items, 2);
    m_dlg.ShowHoverTip();
    EXPECT_EQ(m_dlg.m_nHoverTipsDrawn, 1);

    // The skill bar: a creature command entry shows its record; a magic entry not here.
    skills.SetCell(2, 0, 200, 0, 5);
    HotkeyInfo entry;
    entry.nSlot = 2;
    entry.nType = 5;
    entry.idObject = 200;
    entry.nKey = 3;
    dlgMain.m_vecQuickSlot.assign(1, entry);
    hover(skills, 2);
    Request(11, 84);
    m_dlg.ShowHoverTip();
    EXPECT_EQ(m_dlg.m_nSkillTipShown, 1);
    dlgMain.m_vecQuickSlot[0].nType = 2;
    m_dlg.ShowHoverTip();
    EXPECT_EQ(m_dlg.m_nSkillTipShown, 1);

    // A hidden bar shows nothing.
    skills.ShowWindow(SW_HIDE);
    dlgMain.m_vecQuickSlot[0].nType = 5;
    m_dlg.ShowHoverTip();
    EXPECT_EQ(m_dlg.m_nSkillTipShown, 1);
    dlgMain.m_vecQuickSlot.clear();
    items.ShowWindow(SW_HIDE);
    items.PreSetParam(9, 1, 3);
    skills.PreSetParam(9, 1, 84);
    g_objHero.ClearPackages();
}

TEST_F(HoverTipTest, ASkillTipListsItsLevelEntriesAndTheCoolDown) {
    m_folder.Write("data/text/skill.txt",
                   "290365\tLevel %d\n290363\tNow: %s\n290364\tNext: %s\n290359\tReady in %d s\n290355\tff8000\n"
                   "290360\t00ff00\n");
    m_folder.Write("data/clientdata/76.tsv", "Magic\tLevel\tEntry\n7100\t3\tBurns;Spreads\n");
    platform::data::ReloadDataLibraries();
    MagicTypeRecord info{};
    info.idMagicType = 7100;
    info.dwLevel = 2;
    std::snprintf(info.szName, sizeof info.szName, "Flame");
    const CMagic magic(info);
    using Text = std::tuple<std::string, DWORD, int, bool>;
    auto texts = [&magic](bool bOnXpBar, bool bCooling) {
        std::vector<SkillTipText> built;
        BuildSkillTipTexts(magic, bOnXpBar, bCooling, 4, built);
        std::vector<Text> out;
        for (const auto& t : built) out.emplace_back(t.strText, t.dwColor, t.nSize, t.bRich);
        return out;
    };
    const std::vector<Text> plain = {
        {"Flame", 0xffffffff, 14, false},
        {"Level 3", 0xffffffff, 14, false},
        {"Now: Burns", 0xffff8000, 12, true},
        {"Next: Spreads", 0xffff8000, 12, true},
    };
    EXPECT_EQ(texts(false, false), plain);
    const std::vector<Text> onXpBar = {
        {"Flame", 0xffffffff, 14, false},       {"Level 3", 0xffffffff, 14, false},
        {"Now: ", 0xffff8000, 12, true},        {"Next: Burns", 0xffff8000, 12, true},
        {"Next: Spreads", 0xffff8000, 12, true}, {"Ready in 4 s", 0xff00ff00, 12, false},
    };
    EXPECT_EQ(texts(true, true), onXpBar);

    // The hero's magic: a box left of the point, n (4) lines above it.
    g_objHero.InsertMagic(new CMagic(info), 0);
    CMySize font{6, 12};
    CMyBitmap::GetFontSize(font);
    Request(15, 7100);
    m_dlg.ShowHoverTip();
    EXPECT_EQ(m_dlg.m_nHoverTipsDrawn, 1);
    EXPECT_LT(m_dlg.m_ptLastTip.x, 400 - 155);
    EXPECT_EQ(m_dlg.m_ptLastTip.y, 300 - 4 * font.iHeight - 51);
    if (const char* out = std::getenv("VARNEL_SKILLTIP_PNG")) {
        CMyBitmap::Flip(nullptr, nullptr, nullptr);
        EXPECT_TRUE(platform::gfx::SavePng(platform::gfx::ScreenImage(), out));
    }
    // Too near the left edge: 35 to the right of the point.
    m_dlg.m_nInfoTipX = 100;
    m_dlg.ShowHoverTip();
    EXPECT_EQ(m_dlg.m_ptLastTip.x, 135);
    // Near the bottom it moves up to stay 15 pixels above it.
    m_dlg.m_nInfoTipY = CMyBitmap::GetScreenHeight() + 100;
    m_dlg.ShowHoverTip();
    EXPECT_LT(m_dlg.m_ptLastTip.y, CMyBitmap::GetScreenHeight() - 15 - 4 * font.iHeight);

    // Without the hero's magic: the hovered entry of kind 7 hands over to the action panel.
    g_objHero.ClearMagic();
    CDlgMain& dlgMain = GetDlgMain();
    dlgMain.m_gridQuick.PreSetParam(9, 1, 84);
    dlgMain.m_gridQuick.MoveWindow(100, 600, 378, 42, TRUE);
    dlgMain.m_gridQuick.ShowWindow(SW_SHOW);
    dlgMain.m_gridQuick.SetCell(4, 0, 9, 0, 7);
    POINT pt{};
    dlgMain.m_gridQuick.GetCellCenter(4, &pt);
    dlgMain.m_gridQuick.OnMouseMove(0, pt);
    HotkeyInfo entry;
    entry.nSlot = 4;
    entry.nType = 7;
    dlgMain.m_vecQuickSlot.assign(1, entry);
    m_folder.Write("data/roledata/53.tsv", "Action\tNameFlag\tName\n62\t1\tWave\n");
    platform::data::ReloadDataLibraries();
    m_dlg.m_nHoverTipsDrawn = 0;
    Request(15, 62);
    m_dlg.ShowHoverTip();
    // The action's tip stands left of the point and below it.
    const RECT rcTip = GetDlgEmoteSelect().m_dlgActionPanel.GetTipRect();
    EXPECT_EQ(rcTip.right, 400);
    EXPECT_LT(rcTip.left, 400 - 54);
    EXPECT_EQ(rcTip.top, 300);
    // A creature entry whose creature is not out shows nothing.
    dlgMain.m_vecQuickSlot[0].nType = 3;
    m_dlg.ShowHoverTip();
    EXPECT_EQ(m_dlg.m_nHoverTipsDrawn, 0);
    dlgMain.m_vecQuickSlot.clear();
    dlgMain.m_gridQuick.ShowWindow(SW_HIDE);
    dlgMain.m_gridQuick.PreSetParam(9, 1, 84);
}

}  // namespace
