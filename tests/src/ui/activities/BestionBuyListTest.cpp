// The creature purchase-request list as the server fills it: each list
// message (1133) sets the page and opens the list in the layout of its mode,
// the page buttons ask the server for the next or the previous page, and a
// detail button opens the request editor on its entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgBuyRequestEdit.h"

namespace bestion_buy_list_test {

// Kinds and goods of the sample's purchase-request table: 501 "Fire Fox",
// 502 "Frost Wolf"; goods 1 "Strength" (whole units), 9 "Growth" (decimal).
struct Entry {
    uint32_t id, kind, goods, price;
};

std::string RequestList(uint16_t usMode, uint32_t dwPage, const std::vector<Entry>& entries) {
    testkit::PacketWriter w(1133);
    w.U16(usMode).Zeros(2).U32(dwPage).Zeros(4).U16(static_cast<uint16_t>(entries.size())).Zeros(6);
    for (const Entry& e : entries) w.U32(e.id).Zeros(4).U32(e.kind * 100 + e.goods).U32(e.price).U32(0).U32(0).Zeros(4);
    return w.Build();
}

class BestionBuyListTest : public ::testing::Test {
protected:
    BestionBuyListTest() { kit.DeclineStartOffer(); }
    ~BestionBuyListTest() override {
        List().ShowWindow(SW_HIDE);
        GetDlgBuyRequestEdit().ShowWindow(SW_HIDE);
        g_objHero.ClearPurchaseRequests();
    }
    static CDlgBestionBuyList& List() { return GetDlgBestionBuyList(); }
    // A list message whose first entry's code gives the mode: usMode + 10 × code.
    void Receive(uint16_t usMode, uint32_t dwPage, const std::vector<Entry>& entries) {
        kit.Receive(RequestList(usMode, dwPage, entries));
        kit.RunFrames(1);
    }
    static std::string Text(int nId) { return List().GetCtrl(nId)->GetWindowTextString(); }
    std::string Line(int nRow) { return Text(CDlgBestionBuyList::IDC_FIRST_LINE + nRow); }
    bool RowShown(int nRow) {
        CJxCtrl* pLine = List().GetCtrl(CDlgBestionBuyList::IDC_FIRST_LINE + nRow);
        CJxCtrl* pButton = List().GetCtrl(CDlgBestionBuyList::IDC_FIRST_DETAIL + nRow);
        EXPECT_EQ(pLine->IsWindowVisible(), pButton->IsWindowVisible()) << "a line shows with its button";
        return pButton->IsWindowVisible();
    }
    std::string Subtitle() { return Text(CDlgBestionBuyList::IDC_SUBTITLE); }
    testkit::GalleryKit kit;
};

TEST_F(BestionBuyListTest, ThePricedLayoutKeepsTheFirstRowFreeAndFormatsThePriceByTheGoodsUnit) {
    // Mode 20 + 10 × 50101: not 1 modulo 10, priced, sub-mode mode / 10.
    Receive(20, 1, {{7, 501, 1, 1500}, {8, 502, 9, 1500}});
    ASSERT_TRUE(List().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 131);
    EXPECT_EQ(List().GetMode(), 20 + 10 * 50101);
    EXPECT_EQ(List().GetRowOffset(), 1);
    EXPECT_FALSE(RowShown(0));
    // Right-aligned in 14 columns after the name.
    EXPECT_EQ(Line(1), std::string(6, ' ') + "Fire Fox" + std::string(13, ' ') + "1");
    EXPECT_EQ(Line(2), std::string(6, ' ') + "Frost Wolf" + std::string(9, ' ') + "1.500");
    EXPECT_TRUE(RowShown(2));
    EXPECT_FALSE(RowShown(3));
    EXPECT_EQ(Subtitle(), "Wanted creature\tPrice") << "the escapes turned into characters";
    // The headers keep the last entry's names.
    EXPECT_EQ(Text(CDlgBestionBuyList::IDC_HEADER_KIND), "Frost Wolf");
    EXPECT_EQ(Text(CDlgBestionBuyList::IDC_HEADER_GOODS), "Growth");

    // The detail button of row 2 is entry 1: the editor opens on it with the list's mode.
    kit.ClickCtrl(List(), CDlgBestionBuyList::IDC_FIRST_DETAIL + 2);
    EXPECT_TRUE(kit.GotCommand(302, 1));
    kit.RunFrames(1);
    EXPECT_TRUE(GetDlgBuyRequestEdit().IsWindowVisible());
}

TEST_F(BestionBuyListTest, TheNumberedLayoutCountsFromThePageStart) {
    // Mode 1 + 10 × 50101 is 1 modulo 10; page 1 starts at 6: its first entry is number 1.
    Receive(1, 1, {{7, 501, 1, 0}, {8, 502, 77, 0}});
    EXPECT_EQ(List().GetRowOffset(), 0);
    EXPECT_EQ(Subtitle(), "Requests you published:");
    EXPECT_EQ(Line(0), "1. Fire Fox Strength");
    EXPECT_EQ(Line(1), "2. Frost Wolf ") << "goods without a record add nothing";
    EXPECT_FALSE(List().GetCtrl(CDlgBestionBuyList::IDC_HEADER_KIND)->IsWindowVisible());
    // Page 3 numbers from 13.
    Receive(1, 3, {{7, 501, 1, 0}});
    EXPECT_EQ(Line(0), "13. Fire Fox Strength");
}

TEST_F(BestionBuyListTest, AnEmptyListSaysSoOnlyOnTheFirstPage) {
    struct Case {
        uint32_t dwPage;
        const char* pszSubtitle;
    } cases[] = {{0, "There are no purchase requests yet."}, {1, "There are no purchase requests yet."}, {2, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dwPage);
        Receive(1, c.dwPage, {});
        ASSERT_TRUE(List().IsWindowVisible());
        EXPECT_EQ(Subtitle(), c.pszSubtitle);
        for (int k = 0; k < CDlgBestionBuyList::ROWS; ++k) EXPECT_FALSE(RowShown(k));
    }
}

TEST_F(BestionBuyListTest, ThePageButtonsAskTheServerForTheNeighbouringPage) {
    const auto Asked = [this]() {
        std::vector<std::vector<int>> out;
        for (const std::string& packet : kit.Sent(1010)) {
            testkit::PacketReader r(packet);
            r.Seek(12);
            const int nTitle = r.U16();
            const int nPage = r.U16();
            r.Seek(20);
            const int nSubMode = static_cast<int>(r.U32());
            if (r.U16() == 9783) out.push_back({nTitle, nSubMode, nPage});
        }
        return out;
    };
    // Page 2 of a full numbered page: both ways, sub-mode 0.
    const std::vector<Entry> six(6, Entry{7, 501, 1, 0});
    Receive(1, 2, six);
    kit.Sent(1010);
    kit.ClickCtrl(List(), CDlgBestionBuyList::IDC_NEXT);
    kit.ClickCtrl(List(), CDlgBestionBuyList::IDC_PREV);
    kit.RunFrames(1);
    EXPECT_EQ(Asked(), (std::vector<std::vector<int>>{{1, 0, 3}, {1, 0, 1}}));
    // The first page has nothing before it; five priced entries fill the page (one row free).
    Receive(20, 1, std::vector<Entry>(5, Entry{7, 501, 1, 0}));
    kit.Sent(1010);
    kit.ClickCtrl(List(), CDlgBestionBuyList::IDC_PREV);
    kit.ClickCtrl(List(), CDlgBestionBuyList::IDC_NEXT);
    kit.RunFrames(1);
    EXPECT_EQ(Asked(), (std::vector<std::vector<int>>{{1, 2 + 50101, 2}})) << "sub-mode: mode / 10";
    // Four numbered entries are the last page.
    Receive(1, 1, std::vector<Entry>(4, Entry{7, 501, 1, 0}));
    kit.Sent(1010);
    kit.ClickCtrl(List(), CDlgBestionBuyList::IDC_NEXT);
    kit.RunFrames(1);
    EXPECT_TRUE(Asked().empty());
    // OK hides the list.
    kit.ClickCtrl(List(), CDlgBestionBuyList::IDC_OK);
    EXPECT_FALSE(List().IsWindowVisible());
}

}  // namespace bestion_buy_list_test
