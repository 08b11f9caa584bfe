// The rebirth window's card strip and candidate list: pages, the reasons
// and marks of refused creatures, and the presses that pick one up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "creatures/RebornBestionItem.h"
#include "hero/BestionRebornSelect.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RebornCreatures.h"
#include "ui/creatures/CreatureDialogs.h"

namespace reborn_candidates_test {

using testkit::RebornCreature;

bool Has(const std::vector<std::pair<DWORD, DWORD>>& got, DWORD dwCmd, DWORD dwData) {
    return std::find(got.begin(), got.end(), std::make_pair(dwCmd, dwData)) != got.end();
}

class RebornCandidatesTest : public ::testing::Test {
protected:
    RebornCandidatesTest() : commands(kit) { g_objHero.SetLevel(50); }
    ~RebornCandidatesTest() override {
        Main().ShowWindow(SW_HIDE);
        GetBestionRebornSelect()->Reset();
        kit.Shell().Dlg().GetDragMgr().CancelDrag();
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    static CDlgBestionRebornMain& Main() { return GetDlgBestionRebornMain(); }
    static CDlgRebornEchelon& Strip() { return Main().m_dlgEchelon; }
    static CDlgRebornList& List() { return Main().m_dlgList; }
    void PutCreatures(DWORD idFirst, int nAmount) {
        for (int i = 0; i < nAmount; ++i) testkit::PutRebornCreature(RebornCreature{idFirst + static_cast<DWORD>(i)});
    }
    void Open() {
        kit.Command(1199, 0);
        kit.RunFrames(1);
    }
    testkit::GalleryKit kit;
    testkit::NewCommands commands;
};

TEST_F(RebornCandidatesTest, PagesHoldFiveCardsAndTwentyCells) {
    const struct {
        int nCreatures;
        int nStripPages, nListPages;
    } kCases[] = {{0, 1, 1}, {5, 1, 1}, {6, 2, 1}, {20, 4, 1}, {21, 5, 2}};
    DWORD idNext = 2000;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nCreatures);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
        PutCreatures(idNext, c.nCreatures);
        idNext += 100;
        Main().ShowWindow(SW_HIDE);
        Open();
        EXPECT_EQ(Strip().GetPageAmount(), c.nStripPages);
        char szPages[16];
        std::snprintf(szPages, sizeof szPages, "1/%d", c.nStripPages);
        EXPECT_EQ(Strip().PageText().GetWindowTextString(), std::string(szPages));
        EXPECT_FALSE(Strip().PrevButton().IsWindowEnabled());
        EXPECT_EQ(Strip().NextButton().IsWindowEnabled() != FALSE, c.nStripPages > 1);
        kit.ClickCtrl(Strip(), CDlgRebornEchelon::IDC_ALL);
        ASSERT_TRUE(List().IsWindowVisible());
        EXPECT_EQ(List().GetPageAmount(), c.nListPages);
        std::snprintf(szPages, sizeof szPages, "1/%d", c.nListPages);
        EXPECT_EQ(List().PageText().GetWindowTextString(), std::string(szPages));
        EXPECT_FALSE(List().PrevButton().IsWindowEnabled());
        EXPECT_EQ(List().NextButton().IsWindowEnabled() != FALSE, c.nListPages > 1);
        EXPECT_EQ(List().Cell(0).IsShown() != FALSE, c.nCreatures > 0);
        if (c.nListPages < 2) continue;
        kit.ClickCtrl(List(), CDlgRebornList::IDC_NEXT);
        EXPECT_TRUE(List().Cell(0).IsShown());
        EXPECT_FALSE(List().Cell(1).IsShown()) << "the second page holds one cell";
        kit.ClickCtrl(List(), CDlgRebornList::IDC_BACK);
        EXPECT_EQ(Main().GetMode(), 0);
    }
}

TEST_F(RebornCandidatesTest, RefusedCreaturesShowTheirReasonAndMark) {
    RebornCreature low{2101};
    low.dwRebirth = 25;  // below the main's 30
    testkit::PutRebornCreature(low);
    Open();
    CRebornCard& card = Strip().Card(0);
    ASSERT_EQ(card.GetItemId(), 2101u);
    EXPECT_EQ(card.GetFlags(), static_cast<DWORD>(CRebornBestionItem::CHECK_MAIN_LEVEL));
    EXPECT_EQ(card.Reason().GetWindowTextString(), std::string("Needs Lv 30"));
    EXPECT_TRUE(card.Mark().IsWindowVisible()) << "the level shortcut in main mode";
    EXPECT_STREQ(card.Mark().GetBackGroundAni(), "AttributeM_PetCrystalPic");

    // As deputies: one below the deputy level, one locked by flag 8.
    testkit::PutRebornCreature(RebornCreature{2102});
    RebornCreature young{2103};
    young.dwRebirth = 12;
    testkit::PutRebornCreature(young);
    CItem* pLocked = testkit::PutRebornCreature(RebornCreature{2104});
    pLocked->GetPetInfo()->usBits = 8;
    Main().Refresh();
    Main().SelectMain(2102);
    ASSERT_EQ(Strip().GetMode(), 1);
    bool bSawYoung = false, bSawLocked = false;
    for (int i = 0; i < CDlgRebornEchelon::CARDS; ++i) {
        CRebornCard& c = Strip().Card(i);
        if (c.GetItemId() == 2103) {
            bSawYoung = true;
            EXPECT_EQ(c.Reason().GetWindowTextString(), std::string("Needs Lv 20"));
            EXPECT_STREQ(c.Mark().GetBackGroundAni(), "AttributeM_PetCrystalPic") << "flag 2 in deputy mode";
        }
        if (c.GetItemId() == 2104) {
            bSawLocked = true;
            EXPECT_EQ(c.Reason().GetWindowTextString(), std::string(GameText(170160)));
            EXPECT_STREQ(c.Mark().GetBackGroundAni(), "PetAnimalocked");
        }
    }
    EXPECT_TRUE(bSawYoung);
    EXPECT_TRUE(bSawLocked);
}

TEST_F(RebornCandidatesTest, APressOnAnAllowedCardPicksItUpAndADoubleClickTakesIt) {
    PutCreatures(2201, 2);
    Open();
    CRebornCard& card = Strip().Card(0);
    ASSERT_TRUE(card.IsPickable());
    const DWORD idItem = card.GetItemId();
    kit.MoveToCtrl(Strip(), CDlgRebornEchelon::kCardIds[0].nBack);
    kit.RunFrames(1);
    commands();
    kit.PressCtrl(Strip(), CDlgRebornEchelon::kCardIds[0].nBack);
    EXPECT_TRUE(Has(commands(), 18, 236));
    EXPECT_TRUE(kit.Shell().Dlg().GetDragMgr().IsDragging()) << "command 18 starts the drag";
    EXPECT_EQ(kit.Shell().Dlg().GetDragMgr().GetItemId(), idItem);
    kit.ReleaseCtrl(Main().m_dlgMainSlot, CDlgRebornMainSlot::IDC_FIGURE);
    EXPECT_EQ(Main().m_dlgMainSlot.GetMainId(), idItem) << "released over the main figure";

    Main().SelectMain(0);
    kit.ClickCtrl(Strip(), CDlgRebornEchelon::IDC_ALL);
    kit.MoveToCtrl(List(), CDlgRebornList::kCellIds[1].nBack);
    kit.RunFrames(1);
    commands();
    kit.PressCtrl(List(), CDlgRebornList::kCellIds[1].nBack);
    EXPECT_TRUE(Has(commands(), 18, 237));
    kit.Shell().Dlg().GetDragMgr().CancelDrag();
    const DWORD idCell = List().Cell(1).GetItemId();
    RECT rc{};
    List().Cell(1).Back().GetWindowRect(&rc);
    kit.Shell().DoubleClickAsApplication((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    kit.RunFrames(1);
    EXPECT_EQ(Main().m_dlgMainSlot.GetMainId(), idCell);
    EXPECT_EQ(List().GetMode(), 1) << "the list goes on with deputies";
}

}  // namespace reborn_candidates_test

namespace reborn_settle_test {

using testkit::RebornCreature;

class RebornSettleTest : public ::testing::Test {
protected:
    RebornSettleTest() { g_objHero.SetLevel(50); }
    ~RebornSettleTest() override {
        Main().ShowWindow(SW_HIDE);
        GetBestionRebornSelect()->Reset();
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
        g_objHero.DelFlag(26);
    }
    static CDlgBestionRebornMain& Main() { return GetDlgBestionRebornMain(); }
    static CDlgRebornSettle& Settle() { return Main().m_dlgSettle; }
    // The settlement of a creature whose after record has the given stored score.
    void ShowSettlement(int nBefore, int nAfter) {
        testkit::PutRebornCreature(RebornCreature{2301});
        kit.Command(1199, 0);
        Main().SetMode(CDlgBestionRebornMain::MODE_SETTLE);
        CRebornRecord before, after;
        before.SetItemId(2301);
        after.SetItemId(2301);
        g_objHero.FindItem(2301, 1)->GetPetInfo()->nGrade = nBefore;
        before.CopyFrom(*GetRebornBestionItem()->GetRecord(2301));
        g_objHero.FindItem(2301, 1)->GetPetInfo()->nGrade = nAfter;
        after.CopyFrom(*GetRebornBestionItem()->GetRecord(2301));
        Settle().SetRecords(&before, &after);
        Settle().SetScores(static_cast<DWORD>(nBefore), static_cast<DWORD>(nAfter));
    }
    testkit::GalleryKit kit;
};

TEST_F(RebornSettleTest, ScoresShowAsStarsAndNumbersAndTenStarsMarkTheHero) {
    const struct {
        int nBefore, nAfter;
        bool bFlag;
    } kCases[] = {{4500, 5200, false}, {9000, 9999, false}, {9000, 10000, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nAfter);
        g_objHero.DelFlag(26);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
        ShowSettlement(c.nBefore, c.nAfter);
        ASSERT_TRUE(Settle().IsWindowVisible());
        EXPECT_EQ(Settle().GetOldScore(), static_cast<DWORD>(c.nBefore));
        EXPECT_EQ(g_objHero.TestFlag(26) != FALSE, c.bFlag);
    }
}

TEST_F(RebornSettleTest, WithoutAStarRiseTheScoreGlowsAndHidingForgetsTheSkills) {
    GetMagicData()->GetRebornGainSkills().push_back(CRebornSkillInfo{4101, "Flame", 0, 0, 1, 5, "Burns"});
    // Both records score the same stars (the sample has no score tables).
    ShowSettlement(5100, 5600);
    EXPECT_FALSE(Settle().IsStarRise());
    EXPECT_TRUE(Settle().Scores().TestFgEffect("graclew"));
    EXPECT_TRUE(Settle().Scores().TestFgEffect("balintgra"));
    EXPECT_FALSE(Settle().Stars().TestFgEffect("starinsist"));
    EXPECT_FALSE(Settle().TestFgEffect("updinslet"));
    EXPECT_TRUE(Settle().GainSkill(0).IsWindowVisible());
    EXPECT_FALSE(Settle().GainSkill(1).IsWindowVisible());
    EXPECT_FALSE(Settle().StarSkill(0).IsWindowVisible()) << "no skills for the new stars";

    Main().SetMode(CDlgBestionRebornMain::MODE_SLOTS);
    EXPECT_FALSE(Settle().IsWindowVisible());
    EXPECT_TRUE(GetMagicData()->GetRebornGainSkills().empty());
}

TEST_F(RebornSettleTest, OkReturnsToTheSlotsWithoutAMain) {
    ShowSettlement(4500, 5200);
    kit.ClickCtrl(Settle(), CDlgRebornSettle::IDC_OK);
    EXPECT_EQ(Main().GetMode(), 0);
    EXPECT_EQ(Main().m_dlgMainSlot.GetMainId(), 0u);
    EXPECT_FALSE(Settle().IsWindowVisible());
}

}  // namespace reborn_settle_test
