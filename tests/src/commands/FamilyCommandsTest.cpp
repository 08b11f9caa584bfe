// The family orders and the small interface commands between 200 and 310,
// posted to the sample client as the family window and the confirm box post
// them: leaving, expelling and breaking up ask first and then send the family
// message; a newcomer may not leave; the pick modes, the handbook button and
// the item held used on a target.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/PostCmd.h"
#include "gui/KvButton.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "chat/ChatMsgManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/FamilyRows.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "tests/support/HeroPurse.h"

namespace {

// The only member on the list, so kMember + 1 stands for somebody outside the family.
constexpr OBJID kMember = 1000321;

// The kit is new for each test, while the hero's member list, the rank and the family window are
// global and are reset in the destructor.
class FamilyCommandsTest : public ::testing::Test {
protected:
    // The single member makes row 0 of the family list Oriel. The last call empties the record of
    // sent messages, so the counts in the tests start at zero.
    FamilyCommandsTest() {
        CFamilyMemberInfo member{};
        member.idRole = kMember;
        std::strcpy(member.szName, "Oriel");
        g_objHero.AddFamilyMember(&member);
        kit.Sent();
    }
    ~FamilyCommandsTest() override {
        testkit::CloseBox();
        g_objHero.ClearFamilyMembers();
        g_objHero.GetSynInfo().nRank = 0;
        kit.Shell().Dlg().SetOperateMode(0);
        GetDlgCorpsFamily().ShowWindow(SW_HIDE);
        // Row -1 means that nobody is chosen, so no choice is carried into the next test.
        testkit::ChooseFamilyRow(-1);
    }
    // Answers the box shown with OK and carries out what it posts.
    void AnswerOk() {
        // A failure here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(testkit::BoxShown());
        // OK only posts the follow-up command. The frames run after it are what carry it out and
        // send the message.
        testkit::Box().OnOk();
        kit.RunFrames(2);
    }
    // The texts must be in the setup before the kit is built, so a lambda fills it in the member's
    // initializer. That runs before the constructor body, which already uses the kit.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "129255\tleave the family?\n129069\tbreak the family up?\n129068\texpel %s?\n"
                         "129202\tnewcomers stay a while\n100074\tjoin a family first\n100075\tnot enough money\n129209\tmake this member the keeper?\n";
        return setup;
    }()};
};

TEST_F(FamilyCommandsTest, LeavingAsksFirstAndANewcomerIsToldToStay) {
    g_objHero.GetSynInfo().nRank = 10;
    kit.Command(281, 0);
    EXPECT_EQ(testkit::BoxMessage(), "leave the family?");
    // Asking alone must send nothing; the message leaves only after OK.
    EXPECT_TRUE(kit.Sent(2051).empty());
    AnswerOk();
    EXPECT_EQ(kit.Sent(2051).size(), 1u);

    // Rank 10 may leave and rank 50 may not. The refusal shows as command 1086 with nothing sent.
    g_objHero.GetSynInfo().nRank = 50;
    testkit::CloseBox();
    kit.ClearCommands();
    kit.Command(281, 0);
    EXPECT_TRUE(kit.GotCommand(1086, 0));
    EXPECT_TRUE(kit.Sent(2051).empty());
}

TEST_F(FamilyCommandsTest, ExpellingNamesTheMemberAndBreakingUpClosesTheWindow) {
    kit.Command(283, kMember + 1);
    EXPECT_FALSE(testkit::BoxShown()) << "not a member";
    kit.Command(283, kMember);
    EXPECT_EQ(testkit::BoxMessage(), "expel Oriel?");
    // The row is chosen before OK because the order goes to the chosen member.
    testkit::ChooseFamilyRow(0);
    AnswerOk();
    EXPECT_EQ(kit.Sent(2051).size(), 1u) << "the chosen member is expelled";

    GetDlgCorpsFamily().ShowWindow(SW_SHOW);
    kit.Command(284, 1);
    EXPECT_EQ(testkit::BoxMessage(), "break the family up?");
    AnswerOk();
    // One message again and not two, because the earlier read took the expelling message out of
    // the record.
    EXPECT_EQ(kit.Sent(2051).size(), 1u);
    EXPECT_FALSE(GetDlgCorpsFamily().IsWindowVisible());
}

TEST_F(FamilyCommandsTest, TheFamilyMoneyIsAskedInTheMoneyBoxAndGivenWithinTheHerosMeans) {
    // With data 0 the command opens the money box. With an amount, as in the cases below, it gives
    // that amount directly.
    kit.Command(285, 0);
    kit.RunFrames(1);
    ASSERT_TRUE(testkit::BoxShown());
    CDlgConfirm& box = testkit::Box();
    RECT rc{0, 0, 0, 0};
    box.GetWindowRect(&rc);
    EXPECT_EQ(rc.right - rc.left, 209);
    EXPECT_EQ(rc.bottom - rc.top, 170);
    EXPECT_TRUE(box.AmountEdit().IsWindowVisible());
    EXPECT_TRUE(box.IconCell().IsWindowVisible());
    testkit::CloseBox();

    CHero& hero = g_objHero;
    // The destructor does not restore the gold or the family id, so both are kept here and put
    // back at the end.
    const DWORD dwMoney = hero.GetMoneyAmount();
    const OBJID idSyn = hero.GetSynInfo().idSyn;
    // The amount given is 500, so 499 is one short and 500 is just enough. The first row has
    // plenty of gold, which leaves the missing family as the only reason to refuse. A null line
    // marks the row that succeeds.
    const struct {
        const char* pszCase;
        OBJID idSyn;
        DWORD dwMoney;
        const char* pszLine;
    } kCases[] = {
        {"no family", 0, 100000, "join a family first"},
        {"short of money", 77, 499, "not enough money"},
        {"given", 77, 500, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // Old lines are cleared so that the last line belongs to this row, and so that the
        // successful row can expect none.
        g_objChatMsgManager.ClearLines(1);
        hero.GetSynInfo().idSyn = c.idSyn;
        testkit::SetHeroGold(c.dwMoney);
        kit.Command(285, 500);
        EXPECT_EQ(kit.Sent(2051).size(), c.pszLine ? 0u : 1u);
        const auto lines = testkit::ChatLines();
        if (c.pszLine) {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back().strText, c.pszLine);
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
    hero.GetSynInfo().idSyn = idSyn;
    testkit::SetHeroGold(dwMoney);
}

TEST_F(FamilyCommandsTest, TheSeventhActionAsksAndGoesOnlyToAChosenMemberStillListed) {
    // Data 1 asks the question and data 0 carries the order out. The order checks the choice
    // itself: OK with nobody chosen sends nothing, and the same step with row 0 sends one message.
    kit.Command(327, 1);
    EXPECT_EQ(testkit::BoxMessage(), "make this member the keeper?");
    EXPECT_TRUE(kit.Sent(2051).empty());
    testkit::ChooseFamilyRow(-1);
    AnswerOk();
    EXPECT_TRUE(kit.Sent(2051).empty()) << "nobody chosen";
    testkit::ChooseFamilyRow(0);
    kit.Command(327, 0);
    EXPECT_EQ(kit.Sent(2051).size(), 1u);
}

TEST_F(FamilyCommandsTest, ThePickModesPutTheFamilyWindowAway) {
    CMyShellDlg& dlg = kit.Shell().Dlg();
    const struct {
        DWORD dwCmd;
        int nMode;
    } kCases[] = {{279, 25}, {280, 26}, {253, 23}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwCmd);
        GetDlgCorpsFamily().ShowWindow(SW_SHOW);
        // A held item is set in advance, since a field that was already 0 could not show that 253
        // clears it.
        dlg.m_idUseItem = 5;
        kit.Command(c.dwCmd);
        EXPECT_EQ(dlg.GetOperateMode(), c.nMode);
        if (c.dwCmd != 253) {
            EXPECT_FALSE(GetDlgCorpsFamily().IsWindowVisible());
        } else {
            EXPECT_EQ(dlg.m_idUseItem, 0u) << "the target pick forgets the held item";
        }
        dlg.SetOperateMode(0);
    }
}

TEST_F(FamilyCommandsTest, TheHandbookButtonGoesDownForTheHandbookOnly) {
    CKvHoverButton* pButton = GetDlgMain().GetMainButton(1012);
    ASSERT_NE(pButton, nullptr);
    for (DWORD dwData : {5u, 117u, 123u}) {
        SCOPED_TRACE(dwData);
        // The button is raised before each post, so a pressed state can only come from the
        // command. Data 117 and 123 press it, and 5 leaves it up.
        pButton->SetChecked(FALSE);
        kit.Command(299, dwData);
        EXPECT_EQ(pButton->GetCheckValue() != 0, dwData != 5);
    }
    pButton->SetChecked(FALSE);
}

TEST_F(FamilyCommandsTest, TheHeldItemIsUsedOnTheTargetGiven) {
    // The held item has to be in the package as well as named in m_idUseItem. The command's data
    // is the target, not the item.
    testkit::PutInPackage(7501, 1000030);
    kit.Shell().Dlg().m_idUseItem = 7501;
    kit.Command(265, 1000999);
    EXPECT_EQ(kit.Sent(1009).size(), 1u);
    g_objHero.ClearPackages();
    kit.Shell().Dlg().m_idUseItem = 0;
}

}  // namespace
