// The detained-items windows driven by the server's detained message (1142):
// the redeem window's pages, rims and redeem steps, the claim window's pages
// and right-click claim, and the detained view beside the bag with its tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/DetainedManager.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/ShopKit.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgDetainedRedeem.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgSeizedClaim.h"
#include "ui/trade/DlgSeizedRedeem.h"
#include "tests/support/HeroPurse.h"

namespace {

using namespace goodskit;

// The same number serves both directions here: the answers built below carry it, and the client's
// own requests are picked out of the sent packets by it.
constexpr uint16_t kMsgDetained = 1142;

// Tests fill this by position as id, grade, price, kind. Only the id has no default, so {5} alone
// is a grade 0 row priced 10 that is not currency.
struct Record {
    uint32_t idRecord;
    uint32_t dwGrade = 0;
    uint32_t dwPrice = 10;
    int32_t nKind = 0;  // -10: currency
};

// A page of a list as the server sends it.
std::string DetainedList(uint16_t usKind, const std::vector<Record>& records) {
    testkit::PacketWriter w(kMsgDetained);
    // The count comes from the vector, so it cannot disagree with the rows written after it.
    // usKind tells whose page this is: the tests send 1 to the claim window, 2 to the redeem
    // window and 4 to the view beside the bag.
    w.U32(0).U16(usKind).U16(0).U32(0).U16(static_cast<uint16_t>(records.size())).U16(0);
    // Each row takes 116 bytes: three U32, 92 zero bytes, then grade, price and kind. The second
    // U32 is derived from the record id, so record 77 carries 8400077. The third is the item type
    // that SetUp registers.
    for (const Record& r : records)
        w.U32(r.idRecord).U32(8400000 + r.idRecord).U32(1050001).Zeros(76).Zeros(16).U32(r.dwGrade).U32(r.dwPrice)
            .U32(static_cast<uint32_t>(r.nKind));
    return w.Build();
}

// The totals answer: redeemable, claimable and the mode of the question.
std::string DetainedTotals(uint32_t dwRedeem, uint32_t dwClaim, uint32_t dwMode) {
    testkit::PacketWriter w(kMsgDetained);
    // Kind 5 marks the totals. The redeemable count sits in the first U32, which a list leaves at
    // 0, so the order of these fields matters.
    w.U32(dwRedeem).U16(5).U16(0).U32(dwClaim).U32(dwMode);
    return w.Build();
}

// The two numbers are named after their byte offsets in the packet, because their meaning depends
// on the action.
struct DetainedRequest {
    uint16_t usAction;
    uint32_t dw12;
    uint32_t dw16;
};

// Keeps the order of sending, which the tests rely on when they expect one request before another.
std::vector<DetainedRequest> Requests(const std::vector<std::string>& packets) {
    std::vector<DetainedRequest> out;
    for (const std::string& packet : packets) {
        testkit::PacketReader r(packet);
        r.Seek(8);
        DetainedRequest req{};
        req.usAction = r.U16();
        // Two bytes after the action are skipped: reading it ends at offset 10 and the next field
        // starts at 12.
        r.Seek(12);
        req.dw12 = r.U32();
        req.dw16 = r.U32();
        out.push_back(req);
    }
    return out;
}

// Gives consecutive ids with default grade and price: Records(8, 100) holds 100 to 107.
std::vector<Record> Records(int n, uint32_t dwFirst = 1) {
    std::vector<Record> out;
    for (int i = 0; i < n; ++i) out.push_back({dwFirst + static_cast<uint32_t>(i)});
    return out;
}

class DetainedItemsTest : public ::testing::Test {
protected:
    // The chat, the hero and the detained manager are global and outlive a test, so each test
    // starts by emptying them. The item type must exist before a list or a bag filler refers to
    // it.
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        g_objHero.ClearPackages();
        GetDetainedManager()->Reset();
        testkit::EnsureItemType(1050001, "Iron sword", 100);
    }
    void TearDown() override {
        // The list is spelled out with the base pointer type because the four windows have
        // different classes.
        for (CKvDialog* pDlg : std::initializer_list<CKvDialog*>{&GetDlgSeizedRedeem(), &GetDlgSeizedClaim(),
                                                                &GetDlgDetainedRedeem(), &GetDlgItemBag()})
            pDlg->ShowWindow(SW_HIDE);
        GetDetainedManager()->Reset();
    }
    // The frame after the packet lets the windows take in what arrived before a test looks at
    // them.
    void Receive(const std::string& packet) {
        m_kit.Receive(packet);
        m_kit.RunFrames(1);
    }
    bool Shows(CKvDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }
    std::string Text(CKvDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->GetWindowTextString(); }

    testkit::GalleryKit m_kit;
};

TEST_F(DetainedItemsTest, TheRedeemWindowOpensWithAPageAndShowsRedeemableRows) {
    Receive(DetainedTotals(5, 0, 2));
    // Only three of the five records arrive, so the \"1/2\" below must come from the totals: 5 at
    // four a page makes two pages. The third row is currency of grade 0, which would otherwise
    // pass as a low grade.
    Receive(DetainedList(2, {{1, 7, 300}, {2, 8, 40}, {3, 0, 9, -10}}));
    CDlgSeizedRedeem& dlg = GetDlgSeizedRedeem();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(Text(dlg, 3281), "1/2") << "five to redeem, four a page";
    const struct {
        int nPrice, nButton;
        const char* pszPrice;
        bool bButton;
    } kRows[] = {{3276, 3261, "300", true}, {3277, 3265, "40", false}, {3278, 3266, "9", false}};
    // The button ids do not run on evenly, so each row names its own price and button control.
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.nPrice);
        EXPECT_EQ(Text(dlg, row.nPrice), row.pszPrice);
        EXPECT_EQ(Shows(dlg, row.nButton), row.bButton) << "grade 7 redeems, grade 8 and currency do not";
    }
    EXPECT_FALSE(Shows(dlg, 3264)) << "a row without a record";
    EXPECT_FALSE(Shows(dlg, 3267));
    // Reading the sent packets also empties them, so the next read holds only what the click
    // caused.
    m_kit.Sent();
    m_kit.ClickCtrl(dlg, 3280);
    const std::vector<DetainedRequest> sent = Requests(SentSoon(m_kit, kMsgDetained));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 2);
    EXPECT_EQ(Text(dlg, 3281), "2/2");
    m_kit.ClickCtrl(dlg, 3280);
    EXPECT_TRUE(m_kit.Sent(kMsgDetained).empty()) << "no page past the last";
}

// The refusals are tried in the order the window checks them: stones first, then room in the bag,
// and only then the question.
TEST_F(DetainedItemsTest, RedeemingChecksStonesAndRoomThenAsksAndSends) {
    Receive(DetainedTotals(1, 0, 2));
    Receive(DetainedList(2, {{77, 3, 300}}));
    CDlgSeizedRedeem& dlg = GetDlgSeizedRedeem();
    // One stone short of the price of 300. The exact 300 further down must be enough, which pins
    // the limit.
    testkit::SetHeroStones(299);
    m_kit.ClearCommands();
    m_kit.ClickCtrl(dlg, 3261);
    EXPECT_EQ(LastLine(), "You do not have enough magic stones to redeem it.");
    EXPECT_FALSE(m_kit.GotCommand(717));
    testkit::SetHeroStones(300);
    // Fills the first package to its capacity, so the stones now suffice and only the missing room
    // can refuse.
    for (int i = 0; i < CHero::GetPackageCapacity(0); ++i) testkit::PutInPackage(8500000 + static_cast<DWORD>(i), 1050001);
    m_kit.ClickCtrl(dlg, 3261);
    EXPECT_TRUE(m_kit.GotCommand(1197, 190030));
    EXPECT_FALSE(m_kit.GotCommand(717));
    g_objHero.ClearPackages();
    m_kit.ClickCtrl(dlg, 3261);
    EXPECT_TRUE(m_kit.GotCommand(717, 0));
    m_kit.Sent();
    // Command 718 with the record id plays the player's yes to the question that 717 opened.
    m_kit.Command(718, 77);
    const std::vector<DetainedRequest> sent = Requests(SentSoon(m_kit, kMsgDetained));
    // More packets may follow; only the first two and their order are fixed, the redeem before the
    // fresh page.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0].usAction, 6);
    EXPECT_EQ(sent[0].dw12, 77u);
    EXPECT_EQ(sent[1].usAction, 2) << "the page is asked again";
}

TEST_F(DetainedItemsTest, TheClaimWindowCountsTwelveAPageAndClaimsByRightClick) {
    // 12 and 13 lie on either side of a full page, so a count rounded the wrong way fails one of
    // them.
    const struct {
        uint32_t dwTotal;
        const char* pszPage;
    } kTotals[] = {{12, "1/1"}, {13, "1/2"}};
    for (const auto& t : kTotals) {
        SCOPED_TRACE(t.dwTotal);
        Receive(DetainedTotals(0, t.dwTotal, 1));
        Receive(DetainedList(1, Records(8, 100)));  // a message holds at most eight
        ASSERT_TRUE(GetDlgSeizedClaim().IsWindowVisible());
        EXPECT_EQ(Text(GetDlgSeizedClaim(), 3252), t.pszPage);
    }
    CKvGrid* pGrid = dynamic_cast<CKvGrid*>(GetDlgSeizedClaim().GetCtrl(3250));
    ASSERT_NE(pGrid, nullptr);
    POINT pt{};
    // Cells count from zero and the ids start at 100, so cell 5 holds record 105, the id expected
    // in the claim.
    ASSERT_TRUE(pGrid->GetCellCenter(5, &pt));
    m_kit.Sent();
    m_kit.Shell().MouseAsApplication(WM_RBUTTONDOWN, MK_RBUTTON, pt.x, pt.y);
    m_kit.Shell().MouseAsApplication(WM_RBUTTONUP, 0, pt.x, pt.y);
    m_kit.RunFrames(1);
    std::vector<DetainedRequest> sent = Requests(SentSoon(m_kit, kMsgDetained));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 7);
    EXPECT_EQ(sent[0].dw12, 105u);
    // With the bag full the same right click must send no claim and raise the same notice as the
    // redeem window does.
    for (int i = 0; i < CHero::GetPackageCapacity(0); ++i) testkit::PutInPackage(8500000 + static_cast<DWORD>(i), 1050001);
    m_kit.ClearCommands();
    m_kit.Shell().MouseAsApplication(WM_RBUTTONDOWN, MK_RBUTTON, pt.x, pt.y);
    m_kit.Shell().MouseAsApplication(WM_RBUTTONUP, 0, pt.x, pt.y);
    m_kit.RunFrames(1);
    EXPECT_TRUE(m_kit.Sent(kMsgDetained).empty());
    EXPECT_TRUE(m_kit.GotCommand(1197, 190030));
}

TEST_F(DetainedItemsTest, TheBagOpensTheDetainedViewWithItsTabs) {
    m_kit.Sent();
    // One click opens the bag and makes it ask for the totals first and then for the page of the
    // detained view.
    m_kit.ClickCtrl(GetDlgMain(), 1007);
    ASSERT_TRUE(GetDlgItemBag().IsWindowVisible());
    std::vector<DetainedRequest> sent = Requests(SentSoon(m_kit, kMsgDetained));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].usAction, 5);
    EXPECT_EQ(sent[0].dw12, 1u) << "both totals asked";
    EXPECT_EQ(sent[1].usAction, 4);
    Receive(DetainedTotals(4, 2, 1));
    // Grade 2 shows its redeem button and grade 9 does not, as the checks on 3251 and 3254 tell.
    Receive(DetainedList(4, {{1, 2, 120}, {2, 9, 80}}));
    CDlgDetainedRedeem& dlg = GetDlgDetainedRedeem();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetView(), CDlgDetainedRedeem::VIEW_EQUIPMENT);
    EXPECT_EQ(Text(dlg, 3256), "1/2") << "four to redeem, three a page";
    EXPECT_EQ(Text(dlg, 3248), "120");
    EXPECT_TRUE(Shows(dlg, 3251));
    EXPECT_FALSE(Shows(dlg, 3254));
    m_kit.Sent();
    m_kit.ClickCtrl(dlg, 3259);
    sent = Requests(SentSoon(m_kit, kMsgDetained));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 3);
    // The view changes on the click itself, before any answer to the request has come.
    EXPECT_EQ(dlg.GetView(), CDlgDetainedRedeem::VIEW_REWARDS);
    EXPECT_FALSE(Shows(dlg, 3248)) << "the price rows belong to the equipment";
    // The page count now follows the second total, 2 to claim, instead of the 4 to redeem.
    EXPECT_EQ(Text(dlg, 3256), "1/1");
    m_kit.ClickCtrl(dlg, 3260);
    m_kit.Sent();
    // The list fills the view again after the return to the equipment tab. The reads around it
    // drop the tab's own request, leaving just the one that hiding causes.
    Receive(DetainedList(4, {{1, 2, 120}}));
    m_kit.Sent();
    dlg.ShowWindow(SW_HIDE);
    sent = Requests(SentSoon(m_kit, kMsgDetained));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 8) << "closing after a fill tells the server";
}

TEST_F(DetainedItemsTest, NothingLeftIsToldOnlyWhileItsWindowIsClosed) {
    // Mode 2 asks about redeeming, so the three claimable items do not keep the line away.
    Receive(DetainedTotals(0, 3, 2));
    EXPECT_EQ(LastLine(), "There is nothing left here.");
    GetChatMsgManager().ClearLines(1);
    // The claim window is open before the totals report nothing to claim, and this alone keeps the
    // chat empty.
    GetDlgSeizedClaim().ShowWindow(SW_SHOW);
    Receive(DetainedTotals(3, 0, 3));
    EXPECT_EQ(LastLine(), "");
}

}  // namespace
