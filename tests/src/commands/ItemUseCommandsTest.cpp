// The item uses that ask first or check the hero, posted to the sample client
// as its windows post them: the team summon item's refusals in their order
// and its question, the smelting and sparring questions and their answers,
// the gem inlay's fee, the time purchase question and the flowers given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/HeroStatus.h"
#include "tests/support/Packet.h"
#include "tests/support/RelationPeople.h"
#include "ui/trade/DlgEquipSmelt.h"
#include "ui/trade/DlgGemInlay.h"
#include "ui/trade/DlgEcoTimeBuy.h"
#include "ui/trade/TradeDialogs.h"
#include "tests/support/HeroPurse.h"

namespace {

constexpr DWORD kSummonItem = 7201;

// The tests put the hero into the state a command checks, post it, and compare the refusal line or
// the question. Where a question has an answer, AnswerOk presses the box's OK and runs the frames
// that carry it out, and only then may the request packet appear. Packages, team, chat log and
// status bits are shared by the whole client, so they are cleared around each test.
class ItemUseCommandsTest : public ::testing::Test {
protected:
    ItemUseCommandsTest() {
        g_objHero.ClearPackages();
        g_objChatMsgManager.ClearLines(1);
        kit.Sent();
    }
    ~ItemUseCommandsTest() override {
        testkit::CloseBox();
        CHero& hero = g_objHero;
        hero.ClearPackages();
        hero.ClearTeam();
        hero.m_ucSummonCount = 0;
        // Bits 65 and 102 are the flying and busy states that the summon test switches on.
        for (int nBit : {65, 102}) testkit::SetHeroStatusBit(nBit, false);
    }
    std::string LastLine() {
        const auto lines = testkit::ChatLines();
        return lines.empty() ? "" : lines.back().strText;
    }
    // The item messages (1009) sent since the last call: (item id, action).
    std::vector<std::pair<DWORD, int>> ItemRequests() {
        // Reading the packets also takes them out of the kit, so a second call returns only what
        // was sent in between. The tests use this to show that nothing went out before an answer.
        std::vector<std::pair<DWORD, int>> out;
        for (const std::string& p : kit.Sent(1009)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            const DWORD idItem = r.U32();
            r.Seek(14);
            out.emplace_back(idItem, r.U16());
        }
        return out;
    }
    // OK only posts the follow-up command, so two frames are run to let it be carried out before
    // the caller looks at the result.
    void AnswerOk() {
        ASSERT_TRUE(testkit::BoxShown());
        testkit::Box().OnOk();
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts =
            "120170\tnot while flying\n120171\tyou have no team\n120132\tno summon item\n120133\tnot now\n"
            "120131\tsummon them again?\n140804\tsmelt it?\n140805\tsmelt them?\n160039\tsmelt the soul?\n"
            "120149\tthe inlay needs more money\n141130\tbuy %d minutes %d seconds?\n142250\tspar?\n";
        return setup;
    }()};
};

// Several cases have more than one thing wrong, and the line shown tells which check came first.
// The flying hero also has no team and no item and is busy, yet only flying is reported; the hero
// without the item is busy too, yet hears of the item.
TEST_F(ItemUseCommandsTest, TheTeamSummonRefusesInItsOrderThenAsksWhileSummonsAreAnswerable) {
    CHero& hero = g_objHero;
    const struct {
        const char* pszCase;
        bool bFlying, bTeam, bItem, bBusy;
        const char* pszLine;
    } kCases[] = {
        {"flying beats everything", true, false, false, true, "not while flying"},
        {"no team", false, false, true, false, "you have no team"},
        {"no item", false, true, false, true, "no summon item"},
        {"busy", false, true, true, true, "not now"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        hero.ClearPackages();
        hero.ClearTeam();
        testkit::SetHeroStatusBit(65, c.bFlying);
        testkit::SetHeroStatusBit(102, c.bBusy);
        if (c.bTeam) hero.AddTeamMember(testkit::MakeTeamMember(hero.GetID(), hero.GetName()));
        if (c.bItem) testkit::PutInPackage(kSummonItem, 810011);
        kit.Command(217, 0);
        EXPECT_EQ(LastLine(), c.pszLine);
        EXPECT_TRUE(ItemRequests().empty());
    }

    // The last round left the hero with a team and the item, so clearing the two bits is enough to
    // get past the refusals.
    testkit::SetHeroStatusBit(65, false);
    testkit::SetHeroStatusBit(102, false);
    hero.m_ucSummonCount = 1;
    // 3 is bits 1 and 2 together. The answer must leave 1, so bit 2 is the summon request and the
    // other bit has to survive.
    hero.m_dwRequestFlags = 3;
    kit.Command(217, 0);
    EXPECT_EQ(testkit::BoxMessage(), "summon them again?");
    EXPECT_TRUE(ItemRequests().empty()) << "not before the answer";
    AnswerOk();
    EXPECT_EQ(ItemRequests(), (std::vector<std::pair<DWORD, int>>{{kSummonItem, 58}}));
    EXPECT_EQ(hero.m_dwRequestFlags, 1u) << "the summon flag cleared, the others kept";
}

TEST_F(ItemUseCommandsTest, TheSmeltingAndSparringQuestionsAskAndTheirOkActs) {
    // The smelting window in gem mode holds a gem and no equipment: the
    // request the answer sends names the missing slot.
    CDlgEquipSmelt& smelt = GetDlgEquipSmelt();
    smelt.m_nMode = CDlgEquipSmelt::MODE_GEM;
    smelt.ShowWindow(SW_SHOW);
    testkit::PutInPackage(7301, 738001);
    smelt.SetHeldItem(7301);
    // This message to the window moves the held item into its slot, which the gem id checked next
    // confirms.
    smelt.SendMessageA(WM_MY_MESSAGE, 513, 2);
    ASSERT_EQ(smelt.GetGemId(), 7301u);
    // The expected line is looked up by its id because the kit's own texts do not spell it out.
    const std::string strMissing = GameText(120103);
    auto lastLine = [] {
        const std::vector<std::string> lines = testkit::ChatLineTexts();
        return lines.empty() ? std::string() : lines.back();
    };
    const struct {
        DWORD dwData;
        const char* pszAsked;
    } kSmelt[] = {{1, "smelt it?"}, {2, "smelt them?"}, {3, "smelt the soul?"}};
    for (const auto& c : kSmelt) {
        SCOPED_TRACE(c.dwData);
        g_objChatMsgManager.ClearLines(1);
        kit.Command(208, c.dwData);
        EXPECT_EQ(testkit::BoxMessage(), c.pszAsked);
        // The log was cleared at the start of the round, so an empty last line shows that the
        // request waits for the OK.
        EXPECT_EQ(lastLine(), "") << "nothing before the answer";
        AnswerOk();
        EXPECT_EQ(lastLine(), strMissing);
    }
    testkit::CloseBox();
    g_objChatMsgManager.ClearLines(1);
    // 0 and 4 lie just outside the range 1 to 3 that has questions, and must bring up neither a
    // box nor a line.
    for (DWORD dwData : {0u, 4u}) kit.Command(208, dwData);
    EXPECT_FALSE(testkit::BoxShown());
    EXPECT_EQ(lastLine(), "");
    smelt.Close();

    // The sparring question carries no data, so the challenger is kept in the hero until the
    // answer puts it into the packet.
    g_objHero.SetCombatChallenger(1000777);
    kit.Command(267, 0);
    EXPECT_EQ(testkit::BoxMessage(), "spar?");
    EXPECT_TRUE(kit.Sent(1030).empty());
    AnswerOk();
    const std::vector<std::string> combat = kit.Sent(1030);
    ASSERT_EQ(combat.size(), 1u);
    testkit::PacketReader r(combat[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), g_objHero.GetID());
    EXPECT_EQ(r.U32(), 1000777u) << "the challenger";
    EXPECT_EQ(r.U16(), 5);
}

TEST_F(ItemUseCommandsTest, TheGemInlayNeedsItsFeeAndTheTimePurchaseAsksInMinutes) {
    CHero& hero = g_objHero;
    const DWORD dwMoney = hero.GetMoneyAmount();
    // The fee is 100000 and owning exactly that is enough. One less brings up the refusal box, and
    // the absence of a box is taken as the sign that the inlay went through.
    const struct {
        DWORD dwMoney;
        bool bSubmitted;
    } kCases[] = {{99999, false}, {100000, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwMoney);
        testkit::CloseBox();
        testkit::SetHeroGold(c.dwMoney);
        kit.Command(219);
        kit.RunFrames(1);
        EXPECT_EQ(testkit::BoxShown(), !c.bSubmitted);
        if (!c.bSubmitted) {
            EXPECT_EQ(testkit::BoxMessage(), "the inlay needs more money");
        }
    }
    testkit::SetHeroGold(dwMoney);

    testkit::CloseBox();
    // 3725 seconds are 62 * 60 + 5, so the question counts past an hour in minutes. The window is
    // hidden before the command, which still finds the time it was opened with.
    GetDlgEcoTimeBuy().Open(0, 3725);
    GetDlgEcoTimeBuy().ShowWindow(SW_HIDE);
    kit.Command(224);
    EXPECT_EQ(testkit::BoxMessage(), "buy 62 minutes 5 seconds?");
}

TEST_F(ItemUseCommandsTest, TheFlowersBloomByTheirKindAndTheCharmRankingIsAskedFor) {
    CHero& hero = g_objHero;
    // Kinds 1 and 2 have effects of their own, and kind 0 shows "flower3".
    const struct {
        int nKind;
        const char* pszEffect;
    } kCases[] = {{1, "flower-red"}, {2, "flower-white"}, {0, "flower3"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nKind);
        // Effects stay on the body, so without clearing them one round's flower would still be
        // there in the next.
        hero.GetBodyEffect().Clear();
        hero.m_bFlowerPending = TRUE;
        hero.SetLastFlowerKind(c.nKind);
        kit.Command(251);
        EXPECT_FALSE(hero.m_bFlowerPending);
        EXPECT_TRUE(hero.GetBodyEffect().Test(c.pszEffect));
        // Other 1010 messages may go out with the flowers, so the whole batch is searched for
        // action 9635 instead of expecting a single packet.
        bool bAsked = false;
        for (const std::string& p : kit.Sent(1010)) {
            testkit::PacketReader r(p);
            r.Seek(24);
            bAsked = bAsked || r.U16() == 9635;
        }
        EXPECT_TRUE(bAsked);
    }
    hero.GetBodyEffect().Clear();
}

}  // namespace
