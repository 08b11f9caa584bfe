// The stall sites under the booths: the site record a message brings and
// the type it derives, the investment choice and the takeover with their
// questions, the revenue and deposit window, the deposit amount with its two
// ways to pay and the magic-stone payment, each sending its site request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "social/SyndicateManager.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgDepotPayChoice.h"
#include "ui/trade/DlgInvestDeposit.h"
#include "ui/trade/DlgMagicStoneDeduct.h"
#include "ui/trade/DlgStallInvest.h"
#include "ui/trade/DlgStallOccupy.h"
#include "tests/support/HeroPurse.h"

namespace {

using namespace goodskit;

// The role the invest session is opened with in SetUp; the requests must carry it as dwId.
constexpr OBJID kSiteRole = 720040;
// The hero's syndicate in each test; 99 stands for another one in the tables below.
constexpr DWORD kOwnSyndicate = 88;
// Values of usAction in the action requests. In the same requests usX is the side, 0 for a
// personal site and 1 for the syndicate's, and usY the currency, 0 for gold and 1 for magic
// stones.
constexpr WORD kActTakeover = 9708, kActAbandon = 9709, kActRevenue = 9710, kActAddDeposit = 9711,
               kActDrawDeposit = 9712, kActExpel = 9713, kActInvestInfo = 9714;

// The defaults describe a free site, as the owner kind is 0. A test changes just the fields it is
// about, and u64Fourth is the amount the investment window shows as the site's worth.
struct Site {
    DWORD dwFee = 500;
    DWORD dwAbandon = 1200;
    uint64_t u64Takeover = 3000;
    uint64_t u64Fourth = 45000;
    DWORD idOwner = 0;
    WORD usOwnerKind = 0;
    WORD usBooth = 7;
    std::string strOwner;
};

class StallSiteTest : public ::testing::Test {
protected:
    // Each test starts as a syndicate leader (rank 1000; the tests use 50 for a plain member) with
    // 100000 gold and no stones. The closing Sent() drops what opening the session sent, so the
    // first Requests() of a test sees its own actions only.
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        Syn().SetSynId(kOwnSyndicate);
        Syn().SetRank(1000);
        testkit::SetHeroGold(100000);
        testkit::SetHeroStones(0);
        // The hero deals with the booth; the site requests go to it.
        g_objHero.OpenInvestSessionWith(kSiteRole);
        m_kit.RunFrames(1);
        m_kit.Sent();
    }
    // Dialogs, hero and syndicate manager are global, so windows, lock, purse, invest amounts and
    // an open box are all reset, and a last frame lets the closing work through.
    void TearDown() override {
        for (CKvDialog* pDlg : std::initializer_list<CKvDialog*>{&GetDlgStallInvest(), &GetDlgStallOccupy(),
                                                                &GetDlgInvestDeposit(), &GetDlgDepotPayChoice(),
                                                                &GetDlgMagicStoneDeduct()})
            pDlg->ShowWindow(SW_HIDE);
        Syn().SetSynId(0);
        Syn().SetRank(0);
        g_objHero.m_nAccountLock = 0;
        testkit::SetHeroGold(0);
        testkit::SetHeroStones(0);
        g_objHero.SetInvestInfo(0, 0, 0, 0);
        testkit::CloseBox();
        m_kit.RunFrames(1);
    }
    CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }
    // Message 1129 with the site, as the server sends it for the booth in view.
    void Receive(const Site& site) {
        // The order of the writes is the layout of the message. Each 64-bit amount goes as two
        // words, low word first: a takeover price of 3001 is written as 3001 and then 0.
        testkit::PacketWriter w(1129);
        w.U32(site.dwFee).U32(site.dwAbandon);
        w.U32(static_cast<uint32_t>(site.u64Takeover)).U32(static_cast<uint32_t>(site.u64Takeover >> 32));
        w.U32(static_cast<uint32_t>(site.u64Fourth)).U32(static_cast<uint32_t>(site.u64Fourth >> 32));
        w.U32(site.idOwner).U16(site.usOwnerKind).U16(site.usBooth).Strings({site.strOwner});
        m_kit.Receive(w.Build());
        m_kit.RunFrames(1);
        testkit::CloseBox();  // the site notice of a site seen without a booth panel
        m_kit.RunFrames(1);
    }
    // Kind 1 marks a site owned by a player, so the owner id is a role id; 1000778 is someone
    // other than the hero.
    Site Personal(bool bOwn) {
        Site site;
        site.usOwnerKind = 1;
        site.idOwner = bOwn ? g_objHero.GetID() : 1000778;
        site.strOwner = bOwn ? "Varn" : "Marlo";
        return site;
    }
    // Reading empties the list, so tests also call this without using the result, to drop the
    // request that opening a window sends by itself.
    std::vector<ActionRequest> Requests() { return ActionRequests(SentSoon(m_kit, kMsgAction)); }
    std::string Text(CKvDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->GetWindowTextString(); }
    bool Shown(CKvDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }
    // The box comes up a frame after the click or command that asks for it, hence the frame before
    // the check. The frame after OK lets the answer take effect.
    void ConfirmBox() {
        m_kit.RunFrames(1);
        ASSERT_TRUE(testkit::BoxShown());
        m_kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
        m_kit.RunFrames(1);
    }

    testkit::GalleryKit m_kit;
};

// Kind and owner id decide the type together: 0 own, 1 another player's, 2 own syndicate's, 3
// another syndicate's, 4 free, 5 for a kind not known. The rank leaves the type alone and changes
// the flag only: leader and member both get type 2, but the flag is 1 for the leader and 0 for the
// member.
TEST_F(StallSiteTest, TheSiteTypeFollowsTheOwnerKindAndWhoseSiteItIs) {
    struct Case {
        const char* pszName;
        WORD usKind;
        bool bOwnId;
        int nRank;
        WORD usType;
        DWORD dwFlag;
    } kCases[] = {
        {"free", 0, false, 1000, 4, 0},
        {"the hero's own", 1, true, 1000, 0, 1},
        {"another player's", 1, false, 1000, 1, 0},
        {"the hero's syndicate's, led by him", 2, true, 1000, 2, 1},
        {"the hero's syndicate's, as a member", 2, true, 50, 2, 0},
        {"another syndicate's", 2, false, 1000, 3, 0},
        {"an unknown kind", 9, true, 1000, 5, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        Syn().SetRank(c.nRank);
        Site site;
        site.usOwnerKind = c.usKind;
        // For kind 2 the id names a syndicate, otherwise a role. The row of kind 9 therefore
        // carries the hero's own id and must still come out as type 5 with flag 0.
        site.idOwner = c.usKind == 2 ? (c.bOwnId ? kOwnSyndicate : 99) : (c.bOwnId ? g_objHero.GetID() : 1000778);
        site.strOwner = "Owner";
        Receive(site);
        EXPECT_EQ(g_objHero.m_stallSite.usSiteType, c.usType);
        EXPECT_EQ(g_objHero.m_stallSite.dwOwnerFlag, c.dwFlag);
    }
}

TEST_F(StallSiteTest, TheInvestmentChoiceShowsTheSiteAndGivesItUpOnlyForItsOwner) {
    Site site = Personal(false);
    // Seven digits, so that the price needs two thousands commas.
    site.u64Takeover = 1234567;
    Receive(site);
    m_kit.Command(243);
    CDlgStallInvest& dlg = GetDlgStallInvest();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(Text(dlg, 2283), "Owner: Marlo");
    EXPECT_EQ(Text(dlg, 2284), "Site worth: 45,000 gold");
    EXPECT_EQ(Text(dlg, 2285), "Takeover price: 1,234,567 gold");
    m_kit.ClickCtrl(dlg, CDlgStallInvest::BTN_ABANDON);
    EXPECT_TRUE(dlg.IsWindowVisible()) << "not the hero's site";
    EXPECT_EQ(LastLine(), "This plot is not yours to give up.");
    EXPECT_TRUE(Requests().empty());

    // A new message replaces the site record. From here on the hero owns the site, and the same
    // button leads to a question instead of a refusal.
    Receive(Personal(true));
    m_kit.Command(243);
    m_kit.ClickCtrl(dlg, CDlgStallInvest::BTN_ABANDON);
    EXPECT_FALSE(dlg.IsWindowVisible());
    m_kit.RunFrames(1);
    // The amount is dwAbandon of the site, 1200 by default.
    EXPECT_EQ(testkit::BoxMessage(), "Give up this site? 1,200 gold comes back to you.");
    ConfirmBox();
    const std::vector<ActionRequest> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, kActAbandon);
    EXPECT_EQ(sent[0].dwId, kSiteRole);
    EXPECT_EQ(sent[0].usX, 0) << "a personal site";
    EXPECT_EQ(sent[0].uSize, 28u);

    // A locked account asks for the depot password instead.
    g_objHero.m_nAccountLock = 1;
    // Commands noted so far are forgotten, so that 2002 can only come from this attempt to open
    // the window.
    m_kit.ClearCommands();
    m_kit.Command(243);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(m_kit.GotCommand(2002));
}

TEST_F(StallSiteTest, TheTakeoverAsksTheStonesItNamesAndSendsSideAndCurrency) {
    Site site = Personal(false);
    // One stone covers 3,000 gold and the count is rounded up, so a single gold piece above the
    // default price makes it two stones.
    site.u64Takeover = 3001;
    Receive(site);
    m_kit.Command(242);
    CDlgStallOccupy& dlg = GetDlgStallOccupy();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(Text(dlg, 2283), "Owner: Marlo");
    EXPECT_EQ(Text(dlg, 2285), "Price: 3,001 gold");

    // Personal: how to pay; 3,001 gold is two stones, and one stone is refused.
    m_kit.ClickCtrl(dlg, CDlgStallOccupy::BTN_PERSONAL);
    EXPECT_FALSE(dlg.IsWindowVisible());
    m_kit.RunFrames(1);
    EXPECT_EQ(testkit::BoxMessage(), "Take the site over for 3,001 gold or 2 magic stones?");
    // OK in this box means paying with stones. The stones are counted after the answer, so the
    // question still appears with too few, and the refusal sends nothing.
    testkit::SetHeroStones(1);
    ConfirmBox();
    EXPECT_EQ(LastLine(), "You have too few magic stones for this takeover.");
    EXPECT_FALSE(testkit::BoxShown());
    testkit::SetHeroStones(2);
    // Command 247 with side 0 goes back to the stone payment. Now that two stones are there it
    // asks a second time, and only that answer sends the request, the first of the three read
    // below.
    m_kit.Command(247, 0);
    m_kit.RunFrames(1);
    EXPECT_EQ(testkit::BoxMessage(), "Pay the 3,001 gold price with 2 magic stones?");
    ConfirmBox();

    // Gold through the box's other button, and the corps takeover.
    m_kit.Command(245);
    m_kit.Command(248, 1);
    m_kit.RunFrames(1);
    EXPECT_EQ(testkit::BoxMessage(), "Take the site over for your corps for 3,001 gold from Marlo?");
    ConfirmBox();
    const std::vector<ActionRequest> sent = Requests();
    ASSERT_EQ(sent.size(), 3u);
    // In the order sent: personal with stones, personal with gold, corps with gold. The requests
    // are read once after all three, so the order is checked too.
    const struct {
        uint16_t usSide, usCurrency;
    } kExpected[] = {{0, 1}, {0, 0}, {1, 0}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].usAction, kActTakeover);
        EXPECT_EQ(sent[i].dwId, kSiteRole);
        EXPECT_EQ(sent[i].usX, kExpected[i].usSide);
        EXPECT_EQ(sent[i].usY, kExpected[i].usCurrency);
    }

    // Only the leader takes a site over for the corps; the hero's own site is refused.
    Syn().SetRank(50);
    m_kit.Command(242);
    m_kit.ClickCtrl(dlg, CDlgStallOccupy::BTN_CORPS);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(LastLine(), "Only the syndicate leader can take a site over for the corps.");
    // With the site now the hero's own, even the direct gold command must send nothing.
    Receive(Personal(true));
    m_kit.Command(245);
    EXPECT_TRUE(Requests().empty());
}

// Data 2 of command 250 asks for a personal site and 1 for a syndicate's. With the site's owner
// this gives modes 2 and 1 for the hero's side and 3 and 4 for someone else's, where the deposit
// line and its button are hidden.
TEST_F(StallSiteTest, RevenueAndDepositFollowTheInvestmentMode) {
    struct Case {
        DWORD dwInvest;  // 250's data
        WORD usOwnerKind;
        bool bOwn;
        unsigned uMode;
        bool bDeposit;
        uint16_t usSide;
    } kCases[] = {
        {2, 1, true, 2, true, 0},
        {2, 1, false, 3, false, 0},
        {1, 2, true, 1, true, 1},
        {1, 2, false, 4, false, 1},
    };
    CDlgInvestDeposit& dlg = GetDlgInvestDeposit();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.uMode);
        Site site;
        site.usOwnerKind = c.usOwnerKind;
        // As in the type test, the id is a syndicate's for kind 2 and a role's otherwise.
        site.idOwner = c.usOwnerKind == 2 ? (c.bOwn ? kOwnSyndicate : 99) : (c.bOwn ? g_objHero.GetID() : 1000778);
        Receive(site);
        m_kit.Command(250, c.dwInvest);
        ASSERT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(dlg.GetMode(), c.uMode);
        EXPECT_EQ(Shown(dlg, CDlgInvestDeposit::BTN_ADD_DEPOSIT), c.bDeposit);
        EXPECT_EQ(Shown(dlg, 2283), c.bDeposit);
        // Opening the window asks the server for the amounts by itself: one request, with the side
        // in usX.
        const std::vector<ActionRequest> sent = Requests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].usAction, kActInvestInfo);
        EXPECT_EQ(sent[0].usX, c.usSide);
        // Nothing to draw while the revenue is 0.
        m_kit.ClickCtrl(dlg, CDlgInvestDeposit::BTN_DRAW_REVENUE);
        EXPECT_TRUE(dlg.IsWindowVisible());
        dlg.ShowWindow(SW_HIDE);
    }

    // The server's amounts, low word first; then the revenue is drawn.
    Receive(Personal(true));
    m_kit.Command(250, 2);
    // Drops the request for the amounts that opening has just sent, so that the draw is counted
    // alone later.
    Requests();
    testkit::PacketWriter w(2036);
    // The revenue is 5 plus 1 times 4,294,967,296, which gives 4,294,967,301 and proves that the
    // high word is used. The deposit is 4999 with a high word of 0.
    w.U8(80).U8(4).Zeros(2).U32(5).U32(1).U32(4999).U32(0);
    m_kit.Receive(w.Build());
    m_kit.RunFrames(2);
    EXPECT_EQ(Text(dlg, 2282), "4,294,967,301");
    EXPECT_EQ(Text(dlg, 2283), "4,999");
    m_kit.ClickCtrl(dlg, CDlgInvestDeposit::BTN_DRAW_REVENUE);
    EXPECT_FALSE(dlg.IsWindowVisible());
    m_kit.RunFrames(1);
    std::vector<ActionRequest> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, kActRevenue);
    EXPECT_EQ(sent[0].usX, 0);

    // A member of the syndicate may not act for its site.
    Syn().SetRank(50);
    Site syndicate;
    syndicate.usOwnerKind = 2;
    syndicate.idOwner = kOwnSyndicate;
    Receive(syndicate);
    m_kit.Command(250, 1);
    Requests();
    // The refusal comes as a box, not a chat line, and leaves the window open behind it.
    m_kit.ClickCtrl(dlg, CDlgInvestDeposit::BTN_DRAW_DEPOSIT);
    EXPECT_TRUE(dlg.IsWindowVisible());
    m_kit.RunFrames(1);
    EXPECT_EQ(testkit::BoxMessage(), "Only the syndicate leader can draw from the deposit.");
}

TEST_F(StallSiteTest, TheDepositAmountIsCappedAndADrawNeedsTheDeposit) {
    // The third argument is the deposit's low word, so 4999 is the largest sum that can be drawn.
    g_objHero.SetInvestInfo(0, 0, 4999, 0);
    m_kit.Command(240, 2);
    CDlgDepotPayChoice& dlg = GetDlgDepotPayChoice();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetMode(), 302u);
    EXPECT_EQ(Text(dlg, CDlgDepotPayChoice::AMOUNT_EDIT), "0");
    // Eleven digits do not fit in 32 bits; the edit falls back to the largest signed 32-bit
    // number, 2^31 - 1.
    m_kit.TypeInto(dlg, CDlgDepotPayChoice::AMOUNT_EDIT, "99999999999");
    EXPECT_EQ(Text(dlg, CDlgDepotPayChoice::AMOUNT_EDIT), "2,147,483,647");

    // The edit still holds the capped number and has to be emptied before new digits are typed.
    dlg.GetCtrl(CDlgDepotPayChoice::AMOUNT_EDIT)->SetWindowTextA("");
    m_kit.TypeInto(dlg, CDlgDepotPayChoice::AMOUNT_EDIT, "5000");
    m_kit.ClickCtrl(dlg, CDlgDepotPayChoice::BTN_OK);
    // OK closes the window even when the sum is refused, which is why command 240 is needed again
    // before the next try.
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(LastLine(), "The deposit holds less than that.");
    EXPECT_TRUE(Requests().empty());

    m_kit.Command(240, 2);
    m_kit.TypeInto(dlg, CDlgDepotPayChoice::AMOUNT_EDIT, "4999");
    m_kit.ClickCtrl(dlg, CDlgDepotPayChoice::BTN_OK);
    const std::vector<ActionRequest> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, kActDrawDeposit);
    EXPECT_EQ(sent[0].usX, 0);
    EXPECT_EQ(sent[0].dwData, 4999u);
}

// Command 241 adds to the deposit where 240 draws from it: the same window with the same data 2,
// but mode 202 in place of 302 and a third button for the depot.
TEST_F(StallSiteTest, AddingToTheOwnSitePaysFromTheDepotOrWithMagicStones) {
    m_kit.Command(241, 2);
    CDlgDepotPayChoice& dlg = GetDlgDepotPayChoice();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetMode(), 202u);
    // Three buttons in one row, 16 pixels in from both ends.
    ASSERT_TRUE(Shown(dlg, CDlgDepotPayChoice::BTN_DEPOT));
    RECT rcDlg{}, rcDepot{}, rcOk{}, rcCancel{};
    dlg.GetWindowRect(&rcDlg);
    dlg.GetCtrl(CDlgDepotPayChoice::BTN_DEPOT)->GetWindowRect(&rcDepot);
    dlg.GetCtrl(CDlgDepotPayChoice::BTN_OK)->GetWindowRect(&rcOk);
    dlg.GetCtrl(CDlgDepotPayChoice::BTN_CANCEL)->GetWindowRect(&rcCancel);
    EXPECT_EQ(rcDepot.left - rcDlg.left, 16);
    // A pixel of slack is allowed here and for the gaps, as dividing the row among three buttons
    // may leave a remainder.
    EXPECT_NEAR(rcDlg.right - rcCancel.right, 16, 1);
    EXPECT_EQ(rcOk.top, rcDepot.top);
    EXPECT_NEAR(rcOk.left - rcDepot.right, rcCancel.left - rcOk.right, 1);

    m_kit.TypeInto(dlg, CDlgDepotPayChoice::AMOUNT_EDIT, "8000");
    // The depot button sends the typed gold straight away, without a further window.
    m_kit.ClickCtrl(dlg, CDlgDepotPayChoice::BTN_DEPOT);
    std::vector<ActionRequest> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, kActAddDeposit);
    EXPECT_EQ(sent[0].usX, 0);
    EXPECT_EQ(sent[0].usY, 0) << "gold from the depot";
    EXPECT_EQ(sent[0].dwData, 8000u);

    // OK pays with magic stones: the stone window, capped by the hero's stones.
    testkit::SetHeroStones(2000000);
    m_kit.Command(241, 2);
    m_kit.ClickCtrl(dlg, CDlgDepotPayChoice::BTN_OK);
    m_kit.RunFrames(1);
    CDlgMagicStoneDeduct& stones = GetDlgMagicStoneDeduct();
    ASSERT_TRUE(stones.IsWindowVisible());
    EXPECT_EQ(stones.GetMode(), 202);
    m_kit.TypeInto(stones, CDlgMagicStoneDeduct::STONE_EDIT, "9999999");
    // The cap is the number of stones the hero holds at the time of typing. At 3,000 gold a stone,
    // 2,000,000 stones cover 6,000,000,000 gold, more than the 4,294,967,295 an unsigned 32-bit
    // number can hold.
    EXPECT_EQ(Text(stones, CDlgMagicStoneDeduct::STONE_EDIT), "2,000,000");
    EXPECT_EQ(Text(stones, CDlgMagicStoneDeduct::COVERED_GOLD), "6,000,000,000") << "no 32-bit wrap";
    // The stones shrink after the amount was typed, so the cap in the edit no longer helps and OK
    // has to compare again. Unlike the gold window, this one stays open after a refusal.
    testkit::SetHeroStones(10);
    m_kit.ClickCtrl(stones, CDlgMagicStoneDeduct::BTN_OK);
    EXPECT_TRUE(stones.IsWindowVisible());
    EXPECT_EQ(LastLine(), "You have too few magic stones.");
    stones.GetCtrl(CDlgMagicStoneDeduct::STONE_EDIT)->SetWindowTextA("");
    m_kit.TypeInto(stones, CDlgMagicStoneDeduct::STONE_EDIT, "7");
    EXPECT_EQ(Text(stones, CDlgMagicStoneDeduct::COVERED_GOLD), "21,000");
    m_kit.ClickCtrl(stones, CDlgMagicStoneDeduct::BTN_OK);
    EXPECT_FALSE(stones.IsWindowVisible());
    sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, kActAddDeposit);
    EXPECT_EQ(sent[0].usY, 1) << "magic stones";
    // The request carries the number of stones, 7, and not the 21,000 gold they cover.
    EXPECT_EQ(sent[0].dwData, 7u);
}

TEST_F(StallSiteTest, ExpellingABoothNeedsTheFee) {
    Site site = Personal(true);
    site.dwFee = 2500;
    Receive(site);
    // One gold short of the fee. The question is asked all the same; the gold is compared after
    // the answer.
    testkit::SetHeroGold(2499);
    m_kit.Command(249, 0);
    m_kit.RunFrames(1);
    EXPECT_EQ(testkit::BoxMessage(), "Expel this booth from your site? The fee is 2,500 gold.");
    ConfirmBox();
    EXPECT_EQ(LastLine(), "You have too little gold for the fee.");
    EXPECT_TRUE(Requests().empty());
    testkit::SetHeroGold(2500);
    // With -1 as its data the command skips the question and sends at once, while 0 asks first.
    // Gold equal to the fee is enough.
    m_kit.Command(249, static_cast<DWORD>(-1));
    const std::vector<ActionRequest> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, kActExpel);
    EXPECT_EQ(sent[0].dwId, kSiteRole);
}

}  // namespace
