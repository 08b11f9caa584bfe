// The hero's side of a trade: the requests it sends, the money offers with
// their refusal, the best-item confirmation (asked whatever the partner's
// name), the partner's updates and the end of a trade in both outcomes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/Item.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/HeroPurse.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

// The id under which Partner enters the map and the friend records are made, so both lookups meet
// the same player.
constexpr OBJID kTradePartnerId = 1000888;
constexpr DWORD kTradeSwordType = 110000;  // equipment of sort 101

// Forgets the table's items (the fixture owns them) and empties the trade.
void ForgetTrade() {
    CTrade& trade = g_objHero.GetTrade();
    // Both lists are emptied before Clear, so Clear meets no item that belongs to someone else.
    // The requester, names and requests are reset by hand below.
    trade.vecOwnItem.clear();
    trade.vecOtherItem.clear();
    trade.Clear();
    trade.idRequester = 0;
    trade.strPartnerName.clear();
    trade.strRequesterName.clear();
    trade.vecRequest.clear();
}

// Reads a trade from outside: the packets sent, the commands posted and the hero's money and
// items. Commands are read through a moving mark and packets are dropped after each look, so every
// check covers only what happened since the last one.
class HeroTradeTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The refusal text that the money test counts in the chat. The libraries are reloaded
        // after writing, so that they read this file.
        m_folder.Write("data/text/trade.txt", "100039\tnot enough money\n");
        platform::data::ReloadDataLibraries();
        ForgetTrade();
        Forget();
    }
    void TearDown() override {
        // The trade goes first, then packages, friends and money, since all of them live in the
        // global hero and would reach the next test.
        ForgetTrade();
        g_objHero.ClearPackages();
        g_objHero.ClearFriendLists();
        testkit::SetHeroGold(0);
        testkit::SetHeroStones(0);
        HeroTest::TearDown();
    }
    // Starts a fresh look, usually after the set-up of a case. Commands are not erased; only the
    // mark moves to their end.
    void Forget() {
        SentPackets();
        m_received.clear();
        m_nSeen = Commands().size();
        g_objChatMsgManager.ClearLines(1);
    }
    // Puts the player into the map's player set, where the hero can find its name. A test that
    // calls this also deletes the player again, as the id is the same each time.
    CPlayer* Partner(const char* pszName) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(kTradePartnerId);
        pRole->SetName(pszName);
        m_map.GetPlayerSet()->AddPlayer(pRole, 12, 10);
        return pRole;
    }
    // The trade messages sent since the last look: (data, action).
    std::vector<std::pair<uint32_t, uint32_t>> Trades() {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const std::string& p : SentOfType(1056)) {
            testkit::PacketReader r(p);
            // The 32-bit data is at offset 4 and the 16-bit action follows at offset 8.
            r.Seek(4);
            const uint32_t data = r.U32();
            out.emplace_back(data, r.U16());
        }
        // Without this the next call would return the same messages again.
        m_received.clear();
        return out;
    }
    // Returns the commands from the mark on and moves the mark, so a second call without new
    // commands is empty.
    std::vector<std::pair<DWORD, DWORD>> NewCommands() {
        std::vector<std::pair<DWORD, DWORD>> out;
        const auto& all = Commands();
        for (size_t i = m_nSeen; i < all.size(); ++i) out.emplace_back(all[i].dwCmd, all[i].dwData);
        m_nSeen = all.size();
        return out;
    }
    // The compare value is what makes one item better than another of its type in the best-item
    // test.
    CItem* BagItem(DWORD id, DWORD idType, DWORD dwCompare) {
        CItem* pItem = testkit::PutInPackage(id, idType);
        pItem->SetCompareValue(dwCompare);
        return pItem;
    }
    // Index in Commands() of the first command not yet looked at.
    size_t m_nSeen = 0;
};

using TradesSent = std::vector<std::pair<uint32_t, uint32_t>>;
using TradeCmds = std::vector<std::pair<DWORD, DWORD>>;

TEST_F(HeroTradeTest, RequestsCarryTheirIds) {
    CHero& hero = g_objHero;
    CPlayer* pPartner = Partner("Trader");
    // A null player sends nothing, which is why the list below starts with the real application.
    hero.ApplyTrade(nullptr);
    hero.ApplyTrade(pPartner);
    hero.AddTradeRequester(kTradePartnerId);
    hero.AcceptTrade();
    hero.ConfirmTrade();
    hero.CancelTrade();
    // Applying and accepting both send action 1 with the other player's id. Confirming (10) and
    // cancelling (2) carry the hero's own id.
    EXPECT_EQ(Trades(), (TradesSent{{kTradePartnerId, 1}, {kTradePartnerId, 1}, {kHeroId, 10}, {kHeroId, 2}}));
    EXPECT_TRUE(hero.GetTrade().bAgreed);
    EXPECT_STREQ(hero.GetRequesterName(), "Trader");
    m_map.GetPlayerSet()->DelPlayer(kTradePartnerId, TRUE, TRUE);
}

TEST_F(HeroTradeTest, MoneyOffersUpToAllTheHeroHas) {
    CHero& hero = g_objHero;
    testkit::SetHeroGold(500);
    // One more than the hero has: a chat line, but no packet and no command. The two looks below
    // also leave the lists empty for the valid offer.
    hero.AddTradeMoney(501);
    EXPECT_EQ(CountChat("not enough money"), 1u);
    EXPECT_TRUE(Trades().empty());
    EXPECT_TRUE(NewCommands().empty());
    // The whole amount is allowed. It leaves the hero at once and waits in the trade, so the end
    // of a trade has to pay it back or give it away.
    hero.AddTradeMoney(500);
    EXPECT_EQ(Trades(), (TradesSent{{500, 7}}));
    EXPECT_EQ(hero.GetMoneyAmount(), 0u);
    EXPECT_EQ(hero.GetTrade().dwMoney, 500u);
    EXPECT_EQ(NewCommands(), (TradeCmds{{1009, 0}, {1004, 0}}));
    testkit::SetHeroStones(30);
    // The same rule for the second currency: all 30 may go, with action 13 instead of 7.
    hero.AddTradeEMoney(30);
    EXPECT_EQ(Trades(), (TradesSent{{30, 13}}));
    EXPECT_EQ(hero.GetMagicStone(), 0u);
    EXPECT_EQ(hero.GetTrade().dwEMoney, 30u);
}

TEST_F(HeroTradeTest, TheBestItemIsConfirmedWithEveryPartner) {
    CHero& hero = g_objHero;
    // A weaker item of the same type, so that 902 with 20 against 10 is the best one.
    BagItem(901, kTradeSwordType, 10);
    CItem* pBest = BagItem(902, kTradeSwordType, 20);
    struct Case {
        const char* name;
        bool friendRecord;
        int friendState;
        DWORD confirm;  // 0: offered at once
    };
    // The first two cases differ only in the name and must ask the same question. With a friend
    // record the state decides: 1 asks with another command, 0 lets the item go. That case comes
    // last, because it takes the item out of the package.
    const Case cases[] = {
        {"[GM]Trader", false, 0, 3500},
        {"Trader", false, 0, 3500},
        {"Trader", true, 1, 1197},
        {"Trader", true, 0, 0},
    };
    for (const Case& c : cases) {
        Partner(c.name);
        hero.GetTrade().idPartner = kTradePartnerId;
        // Drops the record of the round before, or state 1 would still be found in the case with
        // state 0.
        hero.ClearFriendLists();
        if (c.friendRecord) {
            CFriendInfo* pInfo = CFriendInfo::Create(kTradePartnerId, "Trader", 0, 0);
            pInfo->partnerGrade = c.friendState;
            hero.AddFriendRecord(pInfo, 0);
        }
        // Entering the map and the friend lists may leave traces; only the offer itself is to be
        // counted.
        Forget();
        hero.AddTradeItem(pBest);
        if (c.confirm != 0) {
            EXPECT_TRUE(Trades().empty()) << c.name;
            // The question is only posted: no packet has gone and the item is not yet on the
            // table.
            EXPECT_EQ(NewCommands(), (TradeCmds{{1003, 0}, {1012, 0}, {c.confirm, 127635}})) << c.name;
            EXPECT_EQ(hero.GetMyTradeItemAmount(), 0) << c.name;
        } else {
            // Offered at once: the packet carries the item id with action 6, and the item moves
            // from the package to the table.
            EXPECT_EQ(Trades(), (TradesSent{{902, 6}})) << c.name;
            EXPECT_EQ(hero.GetMyTradeItem(0), pBest) << c.name;
            EXPECT_EQ(hero.FindItem(902, 1), nullptr) << c.name << ": out of the package";
        }
        m_map.GetPlayerSet()->DelPlayer(kTradePartnerId, TRUE, TRUE);
    }
    // Without the partner in view the item goes at once.
    hero.GetTrade().vecOwnItem.clear();
    hero.AddPackageItem(pBest, false, false);
    Forget();
    hero.AddTradeItem(pBest);
    EXPECT_EQ(Trades(), (TradesSent{{902, 6}}));
}

TEST_F(HeroTradeTest, AnOfferedItemGoesBackToThePackageByItsId) {
    CHero& hero = g_objHero;
    CItem* pItem = BagItem(904, kTradeSwordType, 0);
    hero.AddTradeItem(pItem);
    ASSERT_EQ(hero.GetMyTradeItemAmount(), 1);
    // An id that is not on the table returns false and changes nothing.
    EXPECT_FALSE(hero.GetTrade().RemoveMyItem(905));
    EXPECT_EQ(hero.GetMyTradeItemAmount(), 1);
    EXPECT_TRUE(hero.GetTrade().RemoveMyItem(904));
    EXPECT_EQ(hero.GetMyTradeItemAmount(), 0);
    // The same object comes back, not a new item with the same id.
    EXPECT_EQ(hero.FindItem(904, 1), pItem);
}

TEST_F(HeroTradeTest, LockedAndDistilledItemsAreNotOffered) {
    CHero& hero = g_objHero;
    CItem* pItem = BagItem(903, kTradeSwordType, 0);
    // The same item is tried with each lock value and then with 0, so the lock alone makes the
    // difference.
    for (DWORD dwLock : {2u, 3u}) {
        pItem->m_dwLock = dwLock;
        hero.AddTradeItem(pItem);
        EXPECT_TRUE(Trades().empty()) << dwLock;
    }
    pItem->m_dwLock = 0;
    hero.AddTradeItem(pItem);
    EXPECT_EQ(Trades(), (TradesSent{{903, 6}}));
}

TEST_F(HeroTradeTest, PartnerUpdatesPostOnlyOnChange) {
    CHero& hero = g_objHero;
    hero.SetPartnerMoney(80);
    // The value is already 80, so this call posts nothing.
    hero.SetPartnerMoney(80);
    hero.SetPartnerEMoney(4);
    hero.SetTradeMoney(9);
    hero.SetTradeMoney(9);
    hero.OnPartnerConfirm();
    // Each partner amount posts 1010 and then 1008, whose data is 0 for money and 1 for emoney.
    // The hero's own amount posts 1009 once for its two calls, and the confirmation posts 1013.
    EXPECT_EQ(NewCommands(), (TradeCmds{{1010, 0}, {1008, 0}, {1010, 0}, {1008, 1}, {1009, 0}, {1013, 0}}));
    EXPECT_EQ(hero.GetPartnerMoney(), 80u);
    EXPECT_EQ(hero.GetPartnerEMoney(), 4u);
    EXPECT_TRUE(hero.GetTrade().bOtherAgreed);
}

TEST_F(HeroTradeTest, TheEndMovesOneSideToTheHero) {
    CHero& hero = g_objHero;
    // The same table is ended both ways. Success gives the hero the partner's side, failure
    // returns his own.
    for (BOOL bSuccess : {TRUE, FALSE}) {
        CItem* pMine = new CItem(910, kTradeSwordType);  // the hero's own, as offered items are
        hero.AdoptItem(pMine);
        CItem* pTheirs = new CItem(911, kTradeSwordType);
        CTrade& trade = hero.GetTrade();
        // Opened by hand, since no OpenTrade runs here.
        trade.bOpen = TRUE;
        trade.vecOwnItem.push_back(pMine);
        hero.AddOtherTradeItem(pTheirs);
        trade.dwMoney = 100;
        trade.dwOtherMoney = 300;
        trade.dwEMoney = 1;
        trade.dwOtherEMoney = 3;
        testkit::SetHeroGold(1000);
        testkit::SetHeroStones(10);
        Forget();
        hero.EndTrade(bSuccess);
        const TradeCmds cmds = NewCommands();
        // Stops here if nothing was posted, as back() of an empty list is undefined.
        ASSERT_FALSE(cmds.empty());
        // Only the last command is checked: 1006 for success, 1007 for failure. Others may come
        // before it.
        EXPECT_EQ(cmds.back(), TradeCmds::value_type(bSuccess ? 1006u : 1007u, 0)) << bSuccess;
        // 1000 in the purse plus the partner's 300, or plus the hero's own 100.
        EXPECT_EQ(hero.GetMoneyAmount(), bSuccess ? 1300u : 1100u) << bSuccess;
        // 10 + 3 on success, 10 + 1 on failure.
        EXPECT_EQ(hero.GetMagicStone(), bSuccess ? 13u : 11u) << bSuccess;
        EXPECT_NE(hero.FindItem(bSuccess ? 911 : 910, 1), nullptr) << bSuccess;
        EXPECT_EQ(hero.GetOtherTradeItemAmount(), 0) << bSuccess;
        EXPECT_EQ(hero.GetMyTradeItemAmount(), 0) << bSuccess;
        EXPECT_FALSE(hero.GetTrade().bOpen) << bSuccess;
        // Both rounds use the ids 910 and 911, so the item kept in the first must be gone before
        // the second.
        hero.ClearPackages();
    }
}

TEST_F(HeroTradeTest, AReceivedItemWithAHelpTipShowsIt) {
    // One tip for the sword's type, with 0 as the second key. The reload makes it known to the
    // hero.
    m_folder.Write("data/roledata/helptip.tsv",
                   "KeyA\tKeyB\tText\n" + std::to_string(kTradeSwordType) + "\t0\tsword tip\n");
    platform::data::ReloadDataLibraries();
    CHero& hero = g_objHero;
    // Tips off, a failed trade, and tips on with a success: only the last shows the tip.
    struct Case {
        BOOL bTipsOn, bSuccess;
        int nTips;
    } cases[] = {{FALSE, TRUE, 0}, {TRUE, FALSE, 0}, {TRUE, TRUE, 1}};
    OBJID id = 920;
    for (const Case& c : cases) {
        // Tips add up, so each case starts from none.
        hero.ResetHelpTips();
        hero.m_bHelpTipsOn = c.bTipsOn;
        hero.GetTrade().bOpen = TRUE;
        // Each case gets an item id of its own: 920, 921 and 922.
        hero.AddOtherTradeItem(new CItem(id++, kTradeSwordType));
        hero.EndTrade(c.bSuccess);
        EXPECT_EQ(c.nTips, hero.GetTipAmount()) << c.bTipsOn << c.bSuccess;
        EXPECT_EQ(c.nTips, hero.GetHelpTipState()) << c.bTipsOn << c.bSuccess;
        hero.ClearPackages();
    }
    // The tip of the last case is still there, so its text can be checked at index 0.
    ASSERT_EQ(1, hero.GetTipAmount());
    EXPECT_STREQ("sword tip", hero.GetTipText(0, 0));
    // The switch is kept in the global hero and has to be off again for the tests that follow.
    hero.m_bHelpTipsOn = FALSE;
    hero.ResetHelpTips();
}

TEST_F(HeroTradeTest, OpeningAgainEndsTheOpenTradeAsAFailureFirst) {
    CHero& hero = g_objHero;
    Partner("Trader");
    hero.OpenTrade(kTradePartnerId);
    ASSERT_TRUE(hero.GetTrade().bOpen);
    EXPECT_STREQ(hero.GetPartnerName(), "Trader");
    CItem* pMine = BagItem(920, kTradeSwordType, 0);
    hero.AddTradeItem(pMine);
    testkit::SetHeroGold(100);
    testkit::SetHeroStones(10);
    hero.AddTradeMoney(40);
    hero.AddTradeEMoney(4);
    CItem* pTheirs = new CItem(921, kTradeSwordType);
    hero.AddOtherTradeItem(pTheirs);
    EXPECT_EQ(hero.GetTrade().GetOtherItem(0), pTheirs);
    // An index below the first or past the last item gives null.
    EXPECT_EQ(hero.GetTrade().GetOtherItem(-1), nullptr);
    EXPECT_EQ(hero.GetTrade().GetOtherItem(1), nullptr);
    // 100 less the 40 offered. The second OpenTrade has to bring it back to 100.
    ASSERT_EQ(hero.GetMoneyAmount(), 60u);
    // Drops the traces of the first trade, so the commands below come from the second OpenTrade
    // alone.
    Forget();
    hero.OpenTrade(kTradePartnerId);
    EXPECT_EQ(hero.GetMoneyAmount(), 100u) << "money back";
    EXPECT_EQ(hero.GetMagicStone(), 10u) << "emoney back";
    EXPECT_EQ(hero.FindItem(920, 1), pMine) << "the offered item is back in the package";
    EXPECT_EQ(hero.GetMyTradeItemAmount(), 0);
    EXPECT_EQ(hero.GetOtherTradeItemAmount(), 0);
    EXPECT_TRUE(hero.GetTrade().bOpen);
    EXPECT_EQ(hero.GetTrade().dwMoney, 0u);
    // The returned item is filed (3119 for its type), then the trade window opens.
    EXPECT_EQ(NewCommands(), (TradeCmds{{3119, kTradeSwordType}, {1005, 0}}));
    // A requester out of view keeps the applicant id and loses the name.
    hero.GetTrade().SetApplicant(kTradePartnerId, FALSE);
    EXPECT_EQ(NewCommands(), (TradeCmds{{1014, 0}}));
    // No player has this id. The former applicant stays, but the name is emptied and nothing is
    // posted.
    hero.GetTrade().SetApplicant(4242, FALSE);
    EXPECT_EQ(hero.GetTrade().idRequester, kTradePartnerId);
    EXPECT_STREQ(hero.GetRequesterName(), "");
    EXPECT_TRUE(NewCommands().empty());
    hero.ForgetItem(pMine);
    m_map.GetPlayerSet()->DelPlayer(kTradePartnerId, TRUE, TRUE);
}

}  // namespace
