// The small choices: the add-friend choice adds a friend only while the
// player is in view and a business partner in any case, the portrait and
// hairstyle buttons open their sellers' shops, the plain notice closes on OK,
// the award tip shows a prize of the hero's draw and closes itself, the family
// prompt calls the hero to the family's battle map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "hero/Hero.h"
#include "tests/support/Packet.h"
#include "tests/support/ChatLines.h"
#include "tests/support/FamilyPacket.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgSmallChoices.h"

namespace {

class SmallChoicesTest : public ::testing::Test {
protected:
    SmallChoicesTest() { kit.ClearCommands(); }
    testkit::GalleryKit kit;
};

TEST_F(SmallChoicesTest, AFriendOutOfViewIsRefusedAndAPartnerIsAskedForInAnyCase) {
    CDlgAddFriendChoice& choice = GetDlgAddFriendChoice();
    choice.SetTarget(4242);
    choice.ShowWindow(SW_SHOW);
    kit.Sent();
    kit.ClickCtrl(choice, CDlgAddFriendChoice::IDC_FRIEND);
    EXPECT_FALSE(choice.IsWindowVisible());
    EXPECT_EQ(testkit::ChatLines().back().strText, "That player is not near you.");
    kit.RunFrames(1);
    EXPECT_TRUE(kit.Sent().empty()) << "nothing goes to the server";
    // The partner request needs no view: the partner message goes out.
    choice.SetTarget(4242);
    choice.ShowWindow(SW_SHOW);
    kit.ClickCtrl(choice, CDlgAddFriendChoice::IDC_PARTNER);
    bool bSent = false;
    for (int i = 0; i < 20 && !bSent; ++i) bSent = !kit.Sent(2059).empty();
    EXPECT_TRUE(bSent);
    // In view: the hero goes on with the request (without a chat-friend record it asks for one first).
    kit.AddPlayer(4243, "Near", 22, 20);
    choice.SetTarget(4243);
    choice.ShowWindow(SW_SHOW);
    kit.ClearCommands();
    kit.ClickCtrl(choice, CDlgAddFriendChoice::IDC_FRIEND);
    kit.Shell().Pump();
    EXPECT_TRUE(kit.GotCommand(3935, 4243));
}

TEST_F(SmallChoicesTest, ThePortraitAndHairButtonsOpenTheirSellersShops) {
    CDlgBuyFaceHair& chooser = GetDlgBuyFaceHair();
    const struct {
        int nCtrl;
        OBJID idSeller;
    } cases[] = {{CDlgBuyFaceHair::IDC_HEAD, 1998}, {CDlgBuyFaceHair::IDC_HAIR, 1997}};
    for (const auto& c : cases) {
        chooser.ShowWindow(SW_SHOW);
        kit.ClearCommands();
        kit.ClickCtrl(chooser, c.nCtrl);
        EXPECT_EQ(g_objHero.GetInteractRoleId(), c.idSeller);
        EXPECT_TRUE(kit.GotCommand(1101, 0));
        EXPECT_FALSE(chooser.IsWindowVisible());
    }
}

TEST_F(SmallChoicesTest, ThePlainNoticeShowsItsTextAndClosesOnOk) {
    CDlgPlainNotice& notice = GetDlgPlainNotice();
    notice.ShowWindow(SW_SHOW);
    EXPECT_EQ(notice.m_staText.GetText(), "The server has a notice for you.");
    kit.ClickCtrl(notice, CDlgPlainNotice::IDC_OK);
    EXPECT_FALSE(notice.IsWindowVisible());
}

// The prizes of draw 1 in the sample's table 86: 1 plain, 2 flagged.
TEST_F(SmallChoicesTest, TheAwardTipShowsThePrizeAndClosesThreeSecondsAfterItsShow) {
    CDlgAwardTip& tip = GetDlgAwardTip();
    g_objHero.m_server.dwLuckyTurn = 1;
    testkit::NewCommands commands(kit);
    kit.Command(920, 1);
    ASSERT_TRUE(tip.IsWindowVisible());
    EXPECT_EQ(tip.m_staText.GetWindowTextString(), "You won 500 gold!");
    EXPECT_EQ(tip.GetBackgroundSection(), 0);
    commands();
    // A second prize while shown changes the text, not the time.
    kit.Shell().RunFrames(100, 20);
    kit.Command(920, 2);
    EXPECT_EQ(tip.m_staText.GetWindowTextString(), "The grand prize: a golden mount!");
    EXPECT_EQ(tip.GetBackgroundSection(), 2);
    kit.Command(920, 9);
    EXPECT_EQ(tip.m_staText.GetWindowTextString(), "The grand prize: a golden mount!") << "no such prize";
    kit.Shell().RunFrames(49, 20);
    EXPECT_TRUE(tip.IsWindowVisible());
    kit.Shell().RunFrames(3, 20);
    EXPECT_FALSE(tip.IsWindowVisible());
    const auto closed = commands();
    EXPECT_EQ(std::count(closed.begin(), closed.end(), std::make_pair(DWORD{921}, DWORD{0})), 1);

    // OK closes it at once; a close of the hidden tip tells nobody.
    kit.Command(920, 1);
    EXPECT_EQ(tip.GetBackgroundSection(), 2) << "a flagged prize keeps its background";
    kit.ClickCtrl(tip, CDlgAwardTip::IDC_OK);
    EXPECT_FALSE(tip.IsWindowVisible());
    tip.Close();
    const auto ok = commands();
    EXPECT_EQ(std::count(ok.begin(), ok.end(), std::make_pair(DWORD{921}, DWORD{0})), 1);
    // Another draw has no prize 1 here.
    g_objHero.m_server.dwLuckyTurn = 7;
    tip.m_staText.SetWindowTextA("");
    kit.Command(920, 1);
    EXPECT_EQ(tip.m_staText.GetWindowTextString(), "");
    tip.ShowWindow(SW_HIDE);
    g_objHero.m_server.dwLuckyTurn = 0;
}

// The server's family word (action 24) opens the prompt through command 1623;
// OK answers with the battle map entry (action 24), unless the map is barred.
TEST_F(SmallChoicesTest, TheFamilyPromptCallsTheHeroToTheBattleMapAndOkGoes) {
    CDlgOkCancelPrompt& prompt = GetDlgOkCancelPrompt();
    auto entries = [this] {
        std::vector<uint32_t> maps;
        for (const std::string& p : kit.Sent(2051)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            if (r.U16() != 24) continue;
            r.Seek(8);
            maps.push_back(r.U32());
        }
        return maps;
    };
    g_objHero.GetFamily() = CHero::CFamilyRecord{};
    g_objHero.SetFamilyBattleMap(3001);
    kit.Sent();

    // Without a family nothing opens.
    kit.Receive(testkit::FamilyPacket(24, 0, 0));
    kit.RunFrames(1);
    EXPECT_FALSE(prompt.IsWindowVisible());

    const struct {
        DWORD dwWord;
        const char* pszText;
    } texts[] = {{0, "Your family calls you to its battle map. Go there now?"},
                 {7, "Your family is fighting on its battle map. Join the battle now?"}};
    g_objHero.GetFamily().idFamily = 88;
    for (const auto& t : texts) {
        kit.Receive(testkit::FamilyPacket(24, t.dwWord, 0));
        kit.RunFrames(1);
        ASSERT_TRUE(prompt.IsWindowVisible());
        EXPECT_TRUE(g_objHero.m_bPromptPending);
        EXPECT_EQ(prompt.m_staText.GetWindowTextString(), t.pszText);
        kit.ClickCtrl(prompt, CDlgOkCancelPrompt::IDC_CANCEL);
        EXPECT_FALSE(prompt.IsWindowVisible());
    }
    kit.RunFrames(1);
    EXPECT_TRUE(entries().empty()) << "cancel only hides";

    // Barred: the chat line, nothing sent, still pending.
    g_objHero.SetFamilyBattleBarred(TRUE);
    kit.Command(1623, 0);
    kit.ClickCtrl(prompt, CDlgOkCancelPrompt::IDC_OK);
    EXPECT_FALSE(prompt.IsWindowVisible());
    EXPECT_EQ(testkit::ChatLines().back().strText, "You cannot enter the battle map now.");
    EXPECT_TRUE(g_objHero.m_bPromptPending);
    kit.RunFrames(1);
    EXPECT_TRUE(entries().empty());

    g_objHero.SetFamilyBattleBarred(FALSE);
    kit.Command(1623, 0);
    kit.ClickCtrl(prompt, CDlgOkCancelPrompt::IDC_OK);
    EXPECT_FALSE(g_objHero.m_bPromptPending);
    bool bSent = false;
    for (int i = 0; i < 20 && !bSent; ++i) {
        const std::vector<uint32_t> maps = entries();
        bSent = !maps.empty();
        if (bSent) {
            EXPECT_EQ(maps, std::vector<uint32_t>{3001});
        }
        kit.RunFrames(1);
    }
    EXPECT_TRUE(bSent);
    g_objHero.GetFamily() = CHero::CFamilyRecord{};
    g_objHero.SetFamilyBattleMap(0);
    g_objHero.m_dwFamilyWord = 0;
}

}  // namespace
