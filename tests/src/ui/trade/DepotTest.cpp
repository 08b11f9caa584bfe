// The depot at a keeper (window number 3, command 1104) and the date picker
// (window number 77, command 4009): money stored and drawn within their
// limits, the store's pages, the safety notice and the date's checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgDatePicker.h"
#include "ui/trade/DlgDepot.h"
#include "tests/support/HeroPurse.h"

namespace {

using namespace goodskit;

// Also the base of the date picker's tests, which use its kit, its text helper and its cleared
// chat lines.
class DepotTest : public ::testing::Test {
protected:
    // The keeper is set as the role the hero deals with; his id is what the store message names as
    // its target.
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        g_objHero.SetInteractRoleId(kKeeper);
        testkit::SetHeroGold(3000000000u);
    }
    CDlgDepot& Depot() { return GetDlgDepot(); }
    void OpenDepot() {
        m_kit.Command(1104);
        ASSERT_TRUE(Depot().IsWindowVisible());
        // Takes out the item messages of the opening, so the checks below count just those of the
        // button presses.
        m_kit.Sent(kMsgItem);
    }
    // This member hides the function of the same name in goodskit, so the call inside needs the
    // full name. It reads what was sent so far without running frames.
    std::vector<ItemRequest> ItemRequests() { return goodskit::ItemRequests(m_kit.Sent(kMsgItem)); }
    std::string Text(CJxDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->GetWindowTextString(); }

    testkit::GalleryKit m_kit;
};

// The limit for one deposit is checked before the purse: 3,999,999,999 is far more than the 5,000
// in hand, yet the answer names the limit. 5,001 is one too many for the purse and 5,000 stores it
// to the last coin.
TEST_F(DepotTest, StoringIsCheckedByLengthValueAndMoney) {
    OpenDepot();
    m_kit.ClickCtrl(Depot(), 1029);
    ASSERT_TRUE(Depot().IsMoneyPage());
    testkit::SetHeroGold(5000);
    const struct {
        const char* pszAmount;
        const char* pszLine;
    } kCases[] = {
        {"3999999999", "You cannot store more than 2,000,000,000 at once."},
        {"4000000000", "You cannot store more than 2,000,000,000 at once."},
        {"0", "That amount is not valid."},
        {"5001", "You do not have that much money."},
    };
    for (const auto& c : kCases) {
        // Cleared for each amount, because two rows expect the same line and an old one would pass
        // for the new.
        GetChatMsgManager().ClearLines(1);
        Depot().GetCtrl(1093)->SetWindowTextA(c.pszAmount);
        m_kit.ClickCtrl(Depot(), 1154);
        EXPECT_EQ(LastLine(), c.pszLine) << c.pszAmount;
        EXPECT_TRUE(ItemRequests().empty()) << c.pszAmount;
        EXPECT_EQ(Text(Depot(), 1093), "") << "the edit is emptied after " << c.pszAmount;
    }
    Depot().GetCtrl(1093)->SetWindowTextA("5000");
    m_kit.ClickCtrl(Depot(), 1154);
    const std::vector<ItemRequest> sent = ItemRequests();
    ASSERT_EQ(sent.size(), 1u) << "the store alone: the server sends the new depot money";
    EXPECT_EQ(sent[0].usAction, 10);
    EXPECT_EQ(sent[0].dwId, kKeeper);
    EXPECT_EQ(sent[0].dwValue, 5000u);
}

// The limit for one draw comes first: 2,000,000,001 would also break the limit on what the hero
// holds, but the answer names the draw. With 3,000,000,000 in hand, 1,000,000,001 ends at
// 4,000,000,001, one past what he may hold.
TEST_F(DepotTest, DrawingIsCheckedAgainstTheLimitsAndTheDepot) {
    OpenDepot();
    m_kit.ClickCtrl(Depot(), 1029);
    // The depot is filled to the largest 32-bit amount, so its own content cannot refuse the
    // amounts in the table.
    g_objHero.GetDepotMoney().SetMoney(0xFFFFFFFFu, 0);
    testkit::SetHeroGold(3000000000u);
    const struct {
        const char* pszAmount;
        const char* pszLine;
    } kCases[] = {
        {"2000000001", "You cannot draw more than 2,000,000,000 at once."},
        {"1000000001", "You cannot hold more than 4,000,000,000."},
        {"0", "That amount is not valid."},
    };
    for (const auto& c : kCases) {
        GetChatMsgManager().ClearLines(1);
        Depot().GetCtrl(1093)->SetWindowTextA(c.pszAmount);
        m_kit.ClickCtrl(Depot(), 1028);
        EXPECT_EQ(LastLine(), c.pszLine) << c.pszAmount;
        EXPECT_TRUE(ItemRequests().empty()) << c.pszAmount;
    }
    // With 100 in the depot, 101 is refused and 100 empties it. Asking for too much gives the same
    // line as an amount of 0.
    g_objHero.GetDepotMoney().SetMoney(100, 0);
    Depot().GetCtrl(1093)->SetWindowTextA("101");
    m_kit.ClickCtrl(Depot(), 1028);
    EXPECT_EQ(LastLine(), "That amount is not valid.");
    Depot().GetCtrl(1093)->SetWindowTextA("100");
    m_kit.ClickCtrl(Depot(), 1028);
    const std::vector<ItemRequest> sent = ItemRequests();
    ASSERT_EQ(sent.size(), 1u) << "the draw alone: the server sends the new depot money";
    EXPECT_EQ(sent[0].usAction, 11);
    EXPECT_EQ(sent[0].dwValue, 100u);
}

TEST_F(DepotTest, TheSafetyNoticeShowsFromFiftyMillion) {
    m_kit.Shell().Folder().Write("data/roledataex/code.tsv", "Code\tValue\tText\n10001\t1\t\n");
    // The table just written takes effect through this reload, so both come before the depot
    // opens.
    platform::data::ReloadDataLibraries();
    g_objHero.m_nAdviceRole = 0;
    OpenDepot();
    m_kit.ClickCtrl(Depot(), 1029);
    g_objHero.GetDepotMoney().SetMoney(49999999, 0);
    // The notice and the amount follow the depot's money when a frame runs. One coin below
    // 50,000,000 hides the notice and the exact sum shows it.
    m_kit.RunFrames(1);
    EXPECT_FALSE(Depot().GetCtrl(1162)->IsWindowVisible());
    g_objHero.GetDepotMoney().SetMoney(50000000, 0);
    m_kit.RunFrames(1);
    EXPECT_TRUE(Depot().GetCtrl(1162)->IsWindowVisible());
    EXPECT_EQ(Text(Depot(), 1156), "50,000,000");
    // With password protection there is nothing to advise.
    g_objHero.m_dwPwdState = 1;
    m_kit.Command(1016);
    EXPECT_FALSE(Depot().GetCtrl(1162)->IsWindowVisible());
    // The password state belongs to the global hero, so it is set back for the tests that follow.
    g_objHero.m_dwPwdState = 0;
}

TEST_F(DepotTest, AHundredItemsFillFivePages) {
    OpenDepot();
    // The capacity of the keeper's store is set before its hundred items go in.
    g_objHero.SetStoreCapacity(10, 100);
    for (int i = 0; i < 100; ++i) g_objHero.AddStoreItem(new CItem(7000000 + static_cast<DWORD>(i), 1050001), 10);
    m_kit.Command(1015, 10);
    // Four presses reach the fifth page; the two extra ones show that the pages stop there and do
    // not wrap to the first.
    for (int i = 0; i < 6; ++i) m_kit.ClickCtrl(Depot(), 1161);
    m_kit.RunFrames(1);
    EXPECT_EQ(Depot().GetPage(), 4);
    EXPECT_EQ(Text(Depot(), 1705), "5/5");
    CKvGrid* pGrid = static_cast<CKvGrid*>(Depot().GetCtrl(1158));
    // The page index counts from 0 and a page holds 20 cells, so page 4 starts at item 4 * 20 = 80
    // and its last cell holds item 99.
    EXPECT_EQ(pGrid->GetCellKey(0), 7000080u);
    EXPECT_EQ(pGrid->GetCellKey(19), 7000099u);
}

class DatePickerTest : public DepotTest {
protected:
    // Fills the fields for year, month and day and presses the button that confirms. The year goes
    // in as it is given, without a leading zero.
    void Pick(int nYear, int nMonth, int nDay) {
        CDlgDatePicker& picker = GetDlgDatePicker();
        for (const auto& field : {std::make_pair(1093, nYear), std::make_pair(1094, nMonth), std::make_pair(1095, nDay)})
            picker.GetCtrl(field.first)->SetWindowTextA(std::to_string(field.second).c_str());
        m_kit.ClickCtrl(picker, 1114);
    }
    // Keeps the data of the packets whose action is 434. The data is a 32-bit number at offset 4
    // and the action a 16-bit one at offset 8.
    std::vector<uint32_t> SentDates() {
        std::vector<uint32_t> out;
        for (const std::string& packet : m_kit.Sent(kMsgStringAction)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            const uint32_t dwData = r.U32();
            r.Seek(8);
            if (r.U16() == 434) out.push_back(dwData);
        }
        return out;
    }
};

// February 30 is refused as no date whether today lies before or after it, so the date is checked
// for being real before it is compared with today. A refused date leaves the picker open and sends
// nothing.
TEST_F(DatePickerTest, OnlyADayAfterTodayIsSent) {
    m_kit.Command(4009);
    ASSERT_TRUE(GetDlgDatePicker().IsWindowVisible());
    const std::tm today = platform::clock::LocalNow();
    // tm_year counts from 1900, so the remainder gives the two digits the field takes: 125 becomes
    // 25. tm_mon counts from 0, hence the 1 added.
    const int nYear = today.tm_year % 100, nMonth = today.tm_mon + 1, nDay = today.tm_mday;
    const struct {
        int y, m, d;
        const char* pszLine;
    } kCases[] = {
        {nYear, nMonth, nDay, "Choose a day after today."},
        {nYear - 1, 12, 31, "That date has passed."},
        {nYear, 2, 30, "That is not a date."},
    };
    for (const auto& c : kCases) {
        GetChatMsgManager().ClearLines(1);
        Pick(c.y, c.m, c.d);
        EXPECT_EQ(LastLine(), c.pszLine) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_TRUE(SentDates().empty());
        EXPECT_TRUE(GetDlgDatePicker().IsWindowVisible());
    }
    Pick(99, 12, 31);
    // The date is packed as year * 10000 + month * 100 + day: 990000 + 1200 + 31 = 991231.
    EXPECT_EQ(SentDates(), std::vector<uint32_t>{991231});
    EXPECT_FALSE(GetDlgDatePicker().IsWindowVisible());
    // Shown again, its fields are empty.
    m_kit.Command(4009);
    EXPECT_EQ(Text(GetDlgDatePicker(), 1093), "");
}

}  // namespace
