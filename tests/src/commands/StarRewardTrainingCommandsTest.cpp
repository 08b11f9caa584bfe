// Message-map commands of the star-progress reward, the training ground and
// its skill book, posted to the sample client's main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "items/SacrificeRequester.h"
#include "social/GuideManager.h"
#include "social/SyndicateManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/MagicTables.h"
#include "tests/support/Packet.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgStarProgressReward.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/system/DlgConfirm.h"
#include "tests/support/HeroPurse.h"

namespace {

// One line per text, number and text separated by a tab. The tests compare box messages with these
// formats filled in, so a changed wording here must be changed in the expected strings too.
testkit::GalleryKitSetup StarTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "127582\tPay %d for the rest?\n127535\t%d stars: %d to %d.\n127691\tPay %d for %d?\n"
        "160307\tOnly the leaders.\n";
    return setup;
}

// Fixture that runs the client in a test kit. A test sets hero, window or manager state, posts a
// command, lets frames run, then reads the confirm box, the command log or the windows. The hero,
// the dialogs and the managers are reached through global accessors and outlive a test, so changed
// values have to be put back.
class StarRewardTrainingCommandsTest : public ::testing::Test {
protected:
    StarRewardTrainingCommandsTest() : kit(StarTexts()) {}
    // A destructor body runs before the members are destroyed, so the kit still exists while the
    // box and the window are put away. The sacrifice values and the hero's level return to their
    // defaults for the next test.
    ~StarRewardTrainingCommandsTest() override {
        testkit::CloseBox();
        GetDlgStarProgressReward().ShowWindow(SW_HIDE);
        GetSacrificeMgr()->Clear();
        g_objHero.SetLevel(1);
    }
    // The 20-star progress the server told, loaded by the shown sacrifice window.
    static void SetBar(int nBar) {
        // The level and the progress value are set before the window is touched, because showing
        // or refreshing it is what loads them.
        g_objHero.SetLevel(100);
        GetSacrificeMgr()->SetSecond(static_cast<DWORD>(nBar));
        CDlgStarProgressReward& reward = GetDlgStarProgressReward();
        // A window that is already up is refreshed instead of shown, so a loop can call this with
        // a new value in every round.
        if (reward.IsWindowVisible())
            reward.Refresh();
        else
            reward.ShowWindow(SW_SHOW);
    }
    // Posts one command from a known start. The old box is closed and one frame run before the log
    // is cleared, so commands left over from earlier steps are not taken for results of this one.
    // The two frames afterwards let the command and what it posts in turn be handled.
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        testkit::CloseBox();
        kit.RunFrames(1);
        kit.ClearCommands();
        PostCmd(dwCmd, dwData);
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit;
};

// The fee is 15 for each point missing to 100: 99 gives (100 - 99) * 15 = 15, and 1 gives (100 -
// 1) * 15 = 1485. The values 0 and 100 lie just outside the accepted range and open no box.
TEST_F(StarRewardTrainingCommandsTest, TheFeeIsAskedOnlyForOneToNinetyNine) {
    const struct {
        int nData;
        const char* pszText;
    } kCases[] = {{99, "Pay 15 for the rest?"}, {1, "Pay 1485 for the rest?"}, {0, nullptr}, {100, nullptr}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nData);
        Post(658, static_cast<DWORD>(c.nData));
        EXPECT_EQ(testkit::BoxShown(), c.pszText != nullptr);
        if (!c.pszText) continue;
        EXPECT_EQ(testkit::BoxMessage(), c.pszText);
        // Accepting the fee posts the same command again, now with -1 as its data.
        kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
        kit.RunFrames(1);
        EXPECT_TRUE(kit.GotCommand(658, static_cast<DWORD>(-1)));
    }
}

// The top of the offered range is the bar plus the posted 20: 79 gives 99, and 80 gives exactly
// 100. The posted 20 is also kept in the box as its target id.
TEST_F(StarRewardTrainingCommandsTest, TheRewardQuestionsTopReachesAtMostAHundred) {
    const struct {
        int nBar;
        const char* pszText;
    } kCases[] = {{80, "0 stars: 80 to 100."}, {79, "0 stars: 79 to 99."}, {0, "0 stars: 0 to 20."}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nBar);
        SetBar(c.nBar);
        Post(657, 20);
        EXPECT_EQ(testkit::BoxMessage(), c.pszText);
        EXPECT_EQ(testkit::BoxInt("targetIDCFM"), 20);
    }
}

// With -1 the command reads the bar and posts a follow-up. At 85 it posts 659 again with 1000 + 85
// = 1085, and at 84 it posts the reward question 657 with 20, so the switch lies between these two
// values.
TEST_F(StarRewardTrainingCommandsTest, TheBarStepPostsByItsValueAndAsksForCodesOfOneToNinetyNine) {
    const struct {
        int nBar;
        DWORD dwCmd, dwData;
    } kSteps[] = {{85, 659, 1085}, {84, 657, 20}};
    for (const auto& c : kSteps) {
        SCOPED_TRACE(c.nBar);
        SetBar(c.nBar);
        Post(659, static_cast<DWORD>(-1));
        EXPECT_TRUE(kit.GotCommand(c.dwCmd, c.dwData));
    }
    // Other data is a code whose remainder by 1000 is the progress. 1100 leaves 100, where nothing
    // is left to pay. 2010 leaves 10, which costs (100 - 10) * 15 = 1350.
    Post(659, 1100);
    EXPECT_FALSE(testkit::BoxShown()) << "r = 100";
    Post(659, 2010);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Pay 1350 for 10?");
    // The box keeps the whole code 2010, not just the remainder 10 that its text shows.
    EXPECT_EQ(testkit::BoxInt("targetIDCFM"), 2010);
}

// The same command opens the window and, posted again, closes it.
TEST_F(StarRewardTrainingCommandsTest, TheSlotMachineTogglesInTheThirdSlot) {
    CDlgSlotMachine& slot = GetDlgSlotMachine();
    slot.ShowWindow(SW_HIDE);
    // Index 2 is the third slot. It gets another kind first, so the 227 read below must come from
    // the command.
    GetDlgMain().SetPanelKind(2, 5);
    Post(703);
    EXPECT_TRUE(slot.IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 227);
    Post(703);
    EXPECT_FALSE(slot.IsWindowVisible());
}

// 880 is the lowest rank let in and 879 the highest refused. Entering sets operate mode 29, hides
// the syndicate window and resets the page to -1; a refusal leaves the mode, window and page alone
// and writes one chat line.
TEST_F(StarRewardTrainingCommandsTest, OnlyRanksFromEightHundredEightyEnterTheSyndicateMode) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    ASSERT_NE(pSyn, nullptr);
    testkit::RecordingShellDlg& dlg = kit.Shell().Dlg();
    const struct {
        int nRank;
        bool bMode;
    } kCases[] = {{880, true}, {990, true}, {879, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nRank);
        pSyn->SetRank(c.nRank);
        kit.RunFrames(2);  // the rank change's own commands
        // Mode, slot, window and page are set again for each case, since an accepted rank changes
        // them and the next case would otherwise start from its result.
        dlg.m_nOperateMode = 0;
        GetDlgMain().SetPanelKind(2, 5);
        GetDlgSyndicate().ShowWindow(SW_SHOW);
        ASSERT_TRUE(GetDlgSyndicate().IsWindowVisible());
        GetDlgMain().m_nSynPage = 3;
        // Counted just before the command, so lines written by the rank change or by earlier cases
        // do not matter.
        const size_t nLines = testkit::ChatLineTexts().size();
        kit.Shell().SendCommand(882, 0);
        EXPECT_EQ(dlg.m_nOperateMode == 29, c.bMode);
        EXPECT_EQ(GetDlgSyndicate().IsWindowVisible() == FALSE, c.bMode);
        EXPECT_EQ(GetDlgMain().m_nSynPage, c.bMode ? -1 : 3);
        const std::vector<std::string> lines = testkit::ChatLineTexts();
        EXPECT_EQ(lines.size(), nLines + (c.bMode ? 0 : 1));
        if (!c.bMode && !lines.empty()) {
            EXPECT_EQ(lines.back(), "Only the leaders.");
        }
    }
    // The rank belongs to the global hero's syndicate manager, so it must not stay raised for
    // later tests.
    pSyn->SetRank(0);
    dlg.m_nOperateMode = 0;
    GetDlgSyndicate().ShowWindow(SW_HIDE);
}

// The skill book's question: the book's experience on top of the skill's
// own, spent level by level on the table's sizes; refused without the money
// or once the guide's digit reached 9; nothing for a skill the hero lacks or
// at its top level. OK uses the book on that skill.
TEST_F(StarRewardTrainingCommandsTest, TheSkillBookAsksWhereItsExperienceTakesTheSkill) {
    constexpr DWORD kBookSkill = 1911;  // 600, 800 and 0 (top) at levels 0 to 2
    // Kept so that the skill table can be written back at the end; the loop below adds the test
    // skill to it.
    const std::string strTable = kit.Shell().Folder().Read("ini/MagicType.ini");
    const DWORD kSizes[] = {600, 800, 0};
    for (DWORD dwLevel = 0; dwLevel < 3; ++dwLevel)
        testkit::AddPracticeSkillType(kit.Shell().Folder(), kBookSkill, dwLevel, kSizes[dwLevel], 1);
    // The expected texts fit a book worth 600 and a shown level one above the table's. From level
    // 1 with 0, 600 of 800 is 75.0%. From level 0 with 300, the sum 900 pays the 600 of that level
    // and leaves 300 of 800, 37.5%. From level 1 with 200, the sum 800 fills the level and reaches
    // the top.
    const struct {
        DWORD dwMoney;
        int nDigits;    // the guide's digit value
        DWORD dwLevel;  // 99: the hero lacks the skill
        DWORD dwExp;
        DWORD idRefusal;      // 0: none
        const char* pszBox;   // the question or the refusal's box; null: none
    } kCases[] = {
        {28, 0, 0, 0, 127801, "Not enough money for a skill book"},
        {29, 9000000, 0, 0, 127807, "No more skill books can be used now"},
        {29, 8999999, 0, 0, 0, "Use a skill book? The skill reaches level 2 and 0.0% of the next."},
        {100, 0, 1, 0, 0, "Use a skill book? The skill reaches level 2 and 75.0% of the next."},
        {100, 0, 0, 300, 0, "Use a skill book? The skill reaches level 2 and 37.5% of the next."},
        {100, 0, 1, 200, 0, "Use a skill book? The skill reaches its top level."},
        {100, 0, 2, 0, 0, nullptr},
        {100, 0, 99, 0, 0, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.dwMoney << " " << c.nDigits << " level " << c.dwLevel << " exp "
                                        << c.dwExp);
        // Money 28 is refused and 29 is enough. For the guide, 9000000 is refused and 8999999 is
        // not: the millions digit decides.
        testkit::SetHeroStones(c.dwMoney);
        GetGuideManager()->SetDigitValue(c.nDigits);
        // Cleared first, so the case with level 99 really has no skill and no level or experience
        // carries over from the case before.
        g_objHero.ClearMagic();
        if (c.dwLevel != 99) g_objHero.SetMagic(kBookSkill, c.dwLevel, c.dwExp);
        Post(700, kBookSkill);
        // Checked without data first, which proves that cases without a refusal post no 1197 at
        // all; the refusal's own id is compared after that.
        EXPECT_EQ(kit.GotCommand(1197), c.idRefusal != 0);
        if (c.idRefusal) {
            EXPECT_TRUE(kit.GotCommand(1197, c.idRefusal));
        }
        ASSERT_EQ(testkit::BoxShown(), c.pszBox != nullptr);
        if (c.pszBox) {
            EXPECT_EQ(testkit::BoxMessage(), c.pszBox);
        }
    }

    // OK uses the book on the skill: string action 248 with its type.
    g_objHero.SetMagic(kBookSkill, 0, 0);
    // The last case left the money at 100 and the guide's value at 0, so nothing refuses the
    // question here.
    Post(700, kBookSkill);
    ASSERT_TRUE(testkit::BoxShown());
    // Reading the sent packets also empties the record, so only what OK sends is examined below.
    kit.Sent();
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    kit.RunFrames(2);
    std::vector<DWORD> books;
    for (const std::string& p : kit.Sent(1015)) {
        testkit::PacketReader r(p);
        // The value is read at offset 4 and the action right behind it at offset 8. Packets of the
        // same type with another action are passed over.
        r.Seek(4);
        const DWORD dwData = r.U32();
        if (r.U16() == 248) books.push_back(dwData);
    }
    EXPECT_EQ(books, std::vector<DWORD>{kBookSkill});

    g_objHero.ClearMagic();
    testkit::SetHeroStones(0);
    GetGuideManager()->SetDigitValue(0);
    // The file has to be written back before the reload, or the loaded skill table would keep the
    // test skill.
    kit.Shell().Folder().Write("ini/MagicType.ini", strTable);
    g_objMagicData.Load();
}

}  // namespace
