// The booth sales record: pages of six sold or nine for-sale items, the
// totals split by currency and place, quality prefixes and colours, the
// record of a closed booth shown once, and rows of unknown item types.
#include <gtest/gtest.h>

#include <string>

#include "items/BoothBusiness.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/ShopKit.h"
#include "ui/trade/DlgBoothSalesRecord.h"
#include "views/BoothSaleRecords.h"

namespace {

// The sword's type is expected to show a quality prefix and its own colour, the plain one neither.
constexpr DWORD kPlainType = 700001, kSuperbSword = 111004;

// Tests fill the store directly with Add and Settle, show the panel by command and then read its
// rows and totals. A change made while the panel is open shows after the next frame, with no need
// to reopen it.
class BoothSalesRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Rows of an unregistered item type stay empty, so both types must exist before any record
        // is shown.
        testkit::EnsureItemType(kPlainType, "Healing herb", 10);
        testkit::EnsureItemType(kSuperbSword, "Sword", 10);
        Store().Clear();
    }
    void TearDown() override {
        Record().ShowWindow(SW_HIDE);
        Store().Clear();
        // Matches the one GetBoothSaleRecords call that initialises the member. It comes last
        // because Store() uses the pointer until then.
        m_pStore->Release();
    }
    CBoothSaleRecords& Store() { return *m_pStore; }
    CDlgBoothSalesRecord& Record() { return GetDlgBoothSalesRecord(); }
    std::string Text(int nCtrl) { return Record().GetCtrl(nCtrl)->GetWindowTextString(); }
    // An item put on sale and then sold at the booth (place 1) or from afar.
    void Sold(DWORD id, DWORD idType, DWORD dwPrice, bool bGold, bool bLocal) {
        // Settle finds the entry by id, so the item must be added first and each sale needs an id
        // of its own. The last argument of Add is 1 for gold and 0 for magic stones.
        Store().Add(id, idType, dwPrice, 0, bGold ? 1 : 0);
        Store().Settle(id, bLocal ? 1 : 0);
    }
    int ShownRows() {
        int n = 0;
        // Goes over every row up to MAX_ROWS, because the two tabs fill a different number of
        // them.
        for (int i = 0; i < CDlgBoothSalesRecord::MAX_ROWS; ++i) n += Record().GetRow(i).bShown ? 1 : 0;
        return n;
    }

    testkit::GalleryKit m_kit;
    CBoothSaleRecords* m_pStore = GetBoothSaleRecords();
};

TEST_F(BoothSalesRecordTest, SevenSoldItemsMakeTwoPagesOfSixAndOne) {
    // The price grows by one per item, so it tells which item a row holds: 1,000 is the first and
    // 1,006 the seventh, alone on page 2.
    for (DWORD i = 0; i < 7; ++i) Sold(100 + i, kPlainType, 1000 + i, true, true);
    m_kit.Command(513, 1);
    ASSERT_TRUE(Record().IsWindowVisible());
    EXPECT_EQ(Text(CDlgBoothSalesRecord::IDC_PAGE), "1/2");
    EXPECT_EQ(ShownRows(), 6);
    EXPECT_EQ(Record().GetPriceText(0, 1), "1,000");
    m_kit.ClickCtrl(Record(), CDlgBoothSalesRecord::IDC_NEXT);
    EXPECT_EQ(Text(CDlgBoothSalesRecord::IDC_PAGE), "2/2");
    EXPECT_EQ(ShownRows(), 1);
    EXPECT_EQ(Record().GetPriceText(0, 1), "1,006");
    // On the last page the next button must change nothing.
    m_kit.ClickCtrl(Record(), CDlgBoothSalesRecord::IDC_NEXT);
    EXPECT_EQ(Text(CDlgBoothSalesRecord::IDC_PAGE), "2/2");
    // The for-sale tab holds nine a page; nothing is for sale.
    for (DWORD i = 0; i < 10; ++i) Store().Add(200 + i, kPlainType, 5, 0, 1);
    // Ten unsold items make a page of nine and one of one. The seven settled ones no longer count
    // here, and the tab starts on page 1 although the sold tab stood on page 2.
    m_kit.ClickCtrl(Record(), CDlgBoothSalesRecord::IDC_SELLING_TAB);
    EXPECT_EQ(Record().GetMode(), 0);
    EXPECT_EQ(Text(CDlgBoothSalesRecord::IDC_PAGE), "1/2");
    EXPECT_EQ(ShownRows(), 9);
    EXPECT_FALSE(Record().GetCtrl(CDlgBoothSalesRecord::IDC_GOLD)->IsWindowVisible()) << "no summary for sale";
}

TEST_F(BoothSalesRecordTest, TheTotalsSplitGoldAndStonesSoldAtTheBoothAndFromAfar) {
    // Each price fits in 32 bits, whose limit is 4,294,967,295, but the sum of 5,000,000,000 does
    // not. The total has to be kept in a wider type.
    Sold(1, kPlainType, 2500000000u, true, true);
    Sold(2, kPlainType, 2500000000u, true, true);
    Sold(3, kPlainType, 700, true, false);
    Sold(4, kPlainType, 30, false, true);
    Sold(5, kPlainType, 9, false, false);
    // TRUE counts a viewer at the booth and FALSE one from afar, hence 1 and 2 below.
    Store().IncCounter(TRUE);
    Store().IncCounter(FALSE);
    Store().IncCounter(FALSE);
    m_kit.Command(513, 1);
    EXPECT_EQ(Text(CDlgBoothSalesRecord::IDC_GOLD), "5,000,000,000");
    EXPECT_EQ(Text(CDlgBoothSalesRecord::IDC_REMOTE_GOLD), "700");
    EXPECT_EQ(Text(CDlgBoothSalesRecord::IDC_STONES), "30");
    EXPECT_EQ(Text(CDlgBoothSalesRecord::IDC_REMOTE_STONES), "9");
    EXPECT_EQ(Text(CDlgBoothSalesRecord::IDC_LOCAL_VIEWERS), "1");
    EXPECT_EQ(Text(CDlgBoothSalesRecord::IDC_REMOTE_VIEWERS), "2");
    // A remote gold sale adds to the remote total only.
    Sold(6, kPlainType, 1, true, false);
    m_kit.RunFrames(1);
    EXPECT_EQ(Text(CDlgBoothSalesRecord::IDC_GOLD), "5,000,000,000");
    EXPECT_EQ(Text(CDlgBoothSalesRecord::IDC_REMOTE_GOLD), "701");
    // Row 3 is the fourth sale, the one of 30 stones. Cell 0 of a row holds the stone price and
    // cell 1 the gold price.
    EXPECT_EQ(Record().GetPriceText(3, 0), "30") << "stones go to the magic-stone cell";
    EXPECT_EQ(Record().GetPriceText(3, 1), "");
}

TEST_F(BoothSalesRecordTest, QualityEquipmentIsPrefixedAndColouredAndUnknownTypesLeaveTheirRowEmpty) {
    // The fourth argument, 3, is what appears as the suffix "(+3)".
    Store().Add(1, kSuperbSword, 10, 3, 1);
    Store().Add(2, kPlainType, 10, 0, 1);
    m_kit.Command(513, 1);
    m_kit.ClickCtrl(Record(), CDlgBoothSalesRecord::IDC_SELLING_TAB);
    EXPECT_EQ(Record().GetRow(0).strName, "[Superb] Sword");
    EXPECT_EQ(Record().GetRow(0).dwColour, 0xff0000u);
    EXPECT_EQ(Record().GetRow(0).strSuffix, "(+3)");
    EXPECT_EQ(Record().GetRow(1).strName, "Healing herb");
    EXPECT_EQ(Record().GetRow(1).dwColour, 0xffffffu);
    // The second row's item type is gone: the row is emptied, not kept.
    Store().Remove(2);
    Store().Add(3, 999999999, 10, 0, 1);
    // Without entry 2, the item of unknown type falls into row 1. Its name and price must not stay
    // behind from the herb shown there a frame ago.
    m_kit.RunFrames(1);
    EXPECT_FALSE(Record().GetRow(1).bShown);
    EXPECT_EQ(Record().GetPriceText(1, 1), "");
}

TEST_F(BoothSalesRecordTest, AClosedBoothsRecordShowsOnceAndIsForgottenOnClosing) {
    Sold(1, kPlainType, 50, true, true);
    // This command opens the panel in mode 2, the view of a closed booth, which has a caption in
    // place of the tabs.
    m_kit.Command(89);
    ASSERT_TRUE(Record().IsWindowVisible());
    EXPECT_EQ(Record().GetMode(), 2);
    EXPECT_TRUE(Record().GetCtrl(CDlgBoothSalesRecord::IDC_CLOSED_CAPTION)->IsWindowVisible());
    EXPECT_FALSE(Record().GetCtrl(CDlgBoothSalesRecord::IDC_SOLD_TAB)->IsWindowVisible());
    EXPECT_EQ(ShownRows(), 1);
    // Closing the panel in this mode also empties the store, so the sold count is 0 right
    // afterwards.
    m_kit.ClickCtrl(Record(), 1180);
    EXPECT_FALSE(Record().IsWindowVisible());
    EXPECT_EQ(Store().GetAmount(TRUE), 0);
    // Opened again in the ordinary way, the panel has nothing to show: no rows and no page text,
    // but a gold total of 0.
    m_kit.Command(513, 1);
    EXPECT_EQ(ShownRows(), 0);
    EXPECT_FALSE(Record().GetCtrl(CDlgBoothSalesRecord::IDC_PAGE)->IsWindowVisible());
    EXPECT_EQ(Text(CDlgBoothSalesRecord::IDC_GOLD), "0");
}

}  // namespace
