// The XP skill the player chooses, posted to the sample client as the XP bar
// posts it: the pending skill, the bar's skill, the gauge's eruption and cell
// 8 of the skill bar, and the drop that gives the cell its old skill back.
#include <gtest/gtest.h>

#include <string>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgXpBar.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

// Posts command 78 to the sample client, with a skill type or with zero, and checks what the
// shell, the hero, the XP bar and the main dialog hold afterwards. The dialogs and the hero are
// globals shared by the tests, so the fixture sets a known state before each test and clears it
// after. A test first gives the hero a magic, then fills cell 8, then posts. The zero post relies
// on the slot saved by the post before it, so the order of posts matters.
constexpr DWORD kXpType = 9000;
constexpr DWORD kOldSkill = 5000;
constexpr int kXpCell = 8;

class XpSkillCommandsTest : public ::testing::Test {
protected:
    XpSkillCommandsTest() {
        CDlgMain& dlgMain = GetDlgMain();
        dlgMain.m_vecQuickSlot.clear();
        dlgMain.m_saveSlot = HotkeyInfo{};
        dlgMain.m_bXpBarShown = TRUE;
        dlgMain.m_bXpBarBusy = FALSE;
        dlgMain.SetXpGaugeMode(0, 0);
        g_objChatMsgManager.ClearLines(1);
    }
    ~XpSkillCommandsTest() override {
        CDlgMain& dlgMain = GetDlgMain();
        dlgMain.m_vecQuickSlot.clear();
        dlgMain.m_gridQuick.RemoveItem(0, 0, TRUE);
        dlgMain.m_saveSlot = HotkeyInfo{};
        dlgMain.m_bXpBarShown = FALSE;
        dlgMain.m_bXpBarBusy = FALSE;
        dlgMain.ResetXpGauge();
        g_objHero.ClearMagic();
        g_objHero.SetStatus(0, 0, 0, 0);
        g_objHero.SetXpSkill(0);
        GetDlgXpBar().SetCurrentSkill(0);
        kit.Shell().Dlg().m_nXpPending = 0;
    }
    // An XP magic (list kind 1) of the hero.
    CMagic* XpMagic(DWORD idType, DWORD dwTargetFlags = 0, DWORD dwUseFlags = 0) {
        // The record alone decides how the skill behaves: dwKind 1 puts it in the hero's XP list,
        // and dwUseFlags is what a test varies to keep it out of the quick bar.
        MagicTypeRecord info{};
        info.idMagicType = idType;
        info.dwSort = 10;
        info.dwTargetFlags = dwTargetFlags;
        info.dwUseFlags = dwUseFlags;
        info.dwLevel = 1;
        info.dwKind = 1;
        info.dwDistance = 1000;
        auto* pMagic = new CMagic(info);
        g_objHero.InsertMagic(pMagic, 0);
        return pMagic;
    }
    // Cell 8 of the skill bar holds a skill of the player's own.
    void OldSkillInXpCell() {
        CMyShellDlg& dlg = kit.Shell().Dlg();
        dlg.GetHeld().idHeld = kOldSkill;
        dlg.GetHeld().dwGridCode = GRID_SKILL_PICTURE;
        // The shown flag is down only while the old skill is placed and goes up again at once, so
        // the posts that follow meet a bar that is shown.
        GetDlgMain().m_bXpBarShown = FALSE;
        // The slot number counts from one and the grid cell from zero: kXpCell + 1 is 9, and the
        // skill is then read back from cell 8.
        dlg.UpdateQuickSlot(0, kXpCell + 1);
        GetDlgMain().m_bXpBarShown = TRUE;
    }
    DWORD XpCell() { return GetDlgMain().m_gridQuick.GetCellId(kXpCell); }
    void Post(DWORD dwData) {
        PostCmd(78, dwData);
        // PostCmd only queues the command; frames must run before its effects can be read.
        kit.RunFrames(2);
    }
    std::string LastLine() const {
        const testkit::ChatLineView lines = testkit::ChatLines();
        // An empty list gives an empty string, so a case that expects no red line can compare with
        // "" directly.
        return lines.empty() ? std::string() : lines.back().strText;
    }
    // As a member, the kit is built before the constructor's body and destroyed after the
    // destructor's body, so both can use the shell and the global dialogs. The texts are the
    // refusal lines the status cases look for.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "290217\tfrozen\n300327\tsilenced\n290448\tbound\n121026\tin the air\n";
        return setup;
    }()};
};

TEST_F(XpSkillCommandsTest, TheChosenSkillTakesTheBarAndTheCellAndDataZeroGivesTheCellBack) {
    XpMagic(kXpType);
    OldSkillInXpCell();
    ASSERT_EQ(XpCell(), kOldSkill);
    CMyShellDlg& dlg = kit.Shell().Dlg();
    CDlgMain& dlgMain = GetDlgMain();

    Post(kXpType);
    EXPECT_EQ(dlg.m_nXpPending, kXpType);
    EXPECT_EQ(g_objHero.GetXpSkill(), kXpType);
    EXPECT_EQ(GetDlgXpBar().GetCurrentSkill(), kXpType);
    EXPECT_EQ(dlgMain.m_nXpGaugeMode, 2);
    // The effect is placed from the bottom right corner: on a 1024 by 768 screen it would be at
    // (964, 548).
    EXPECT_EQ(dlg.m_ptClickEffect.x, CMyBitmap::GetScreenWidth() - 60);
    EXPECT_EQ(dlg.m_ptClickEffect.y, CMyBitmap::GetScreenHeight() - 220);
    EXPECT_EQ(XpCell(), kXpType);
    // The displaced skill is kept in m_saveSlot; this is what the zero post below puts back and
    // then empties.
    EXPECT_EQ(dlgMain.m_saveSlot.idObject, kOldSkill);

    Post(0);
    EXPECT_EQ(dlg.m_nXpPending, 0u);
    EXPECT_EQ(XpCell(), kOldSkill);
    EXPECT_EQ(dlgMain.m_saveSlot.idObject, 0u);
    EXPECT_EQ(GetDlgXpBar().m_idPicture, 0u);
}

TEST_F(XpSkillCommandsTest, ASkillKeptOutOfTheQuickBarLeavesTheCellAlone) {
    // Use flag 4 keeps the skill out of the quick bar, while the pending skill and the bar's own
    // skill are still set.
    XpMagic(kXpType, 0, 4);
    OldSkillInXpCell();
    Post(kXpType);
    EXPECT_EQ(kit.Shell().Dlg().m_nXpPending, kXpType);
    EXPECT_EQ(GetDlgXpBar().GetCurrentSkill(), kXpType);
    EXPECT_EQ(XpCell(), kOldSkill);
    // Its drop puts nothing back either.
    Post(0);
    EXPECT_EQ(XpCell(), kOldSkill);
}

TEST_F(XpSkillCommandsTest, ABusyBarOrAStatusStopsTheSkill) {
    XpMagic(kXpType);
    // The status is four words of 32 bits: bit 40 is bit 8 of the second word (40 - 32), and bit
    // 120 is bit 24 of the fourth (120 - 96).
    const struct {
        const char* pszCase;
        DWORD dwStatus[4];
        BOOL bBusy;
        const char* pszLine;  // the red line, empty for none
        bool bPending;
    } kCases[] = {
        {"status bit 31", {0x80000000u, 0, 0, 0}, FALSE, "frozen", false},
        {"status bit 40", {0, 1u << 8, 0, 0}, FALSE, "silenced", false},
        {"status bit 120", {0, 0, 0, 1u << 24}, FALSE, "bound", false},
        {"a busy bar", {0, 0, 0, 0}, TRUE, "", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // Each case starts from nothing pending and no skill, or the result of the case before
        // could pass for its own.
        kit.Shell().Dlg().m_nXpPending = 0;
        g_objHero.SetXpSkill(0);
        GetDlgMain().m_bXpBarBusy = c.bBusy;
        g_objHero.SetStatus(c.dwStatus[0], c.dwStatus[1], c.dwStatus[2], c.dwStatus[3]);
        g_objChatMsgManager.ClearLines(1);
        Post(kXpType);
        EXPECT_EQ(LastLine(), c.pszLine);
        // A status refuses before the skill becomes pending; a busy bar leaves it pending and only
        // keeps it from the hero.
        EXPECT_EQ(kit.Shell().Dlg().m_nXpPending, c.bPending ? kXpType : 0u);
        EXPECT_EQ(g_objHero.GetXpSkill(), 0u);
    }
}

TEST_F(XpSkillCommandsTest, DataZeroWithNothingPendingAndAnUnknownTypeChangeNoCell) {
    // No magic is inserted here, so the old skill in the cell is the only thing that a wrong
    // restore could disturb.
    OldSkillInXpCell();
    Post(0);
    EXPECT_EQ(XpCell(), kOldSkill);
    Post(4321);  // no magic of that type: pending, nothing shown
    EXPECT_EQ(kit.Shell().Dlg().m_nXpPending, 4321u);
    EXPECT_EQ(XpCell(), kOldSkill);
    EXPECT_EQ(GetDlgXpBar().GetCurrentSkill(), 0u);
}

}  // namespace
