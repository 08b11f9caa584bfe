// The lost-items warehouse, opened by the main window's lost-and-found
// button and filled by the server's answer for store 130: its pages of five,
// the take-back requests with the package-room lines, the creature items'
// question and the end when the last item has left.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/trade/DlgLostItemDepot.h"
#include "ui/trade/DlgBindableEquipList.h"
#include "ui/trade/DlgEquipBindList.h"
#include "ui/trade/DlgUnbindingEquipList.h"
#include "ui/trade/TradeDialogs.h"

namespace {

using namespace goodskit;

constexpr int kLostFoundButton = 1724;
constexpr uint8_t kWarehouse = 130;

// The warehouse is opened by the main window's button, filled by store packets handed to the kit,
// and judged by which controls show and which store requests go out. The dialog and the hero's
// storage are globals, so teardown hides the one and empties the other for the next test.
class LostItemDepotTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        // Taking items back depends on room in the packages, so each test starts with them empty.
        g_objHero.ClearPackages();
    }
    void TearDown() override {
        Depot().ShowWindow(SW_HIDE);
        g_objHero.ClearStorage(130);
    }
    CDlgLostItemDepot& Depot() { return GetDlgLostItemDepot(); }
    CMyShellDlg& Shell() { return m_kit.Shell().Dlg(); }
    void PressButton() {
        Shell().SendMessage(WM_COMMAND, kLostFoundButton, 0);
        m_kit.RunFrames(1);
    }
    // Opens the warehouse and answers with n items of the type.
    void Open(int nItems, DWORD idType = 1050001) {
        PressButton();
        ASSERT_TRUE(Depot().IsWindowVisible());
        std::vector<std::pair<DWORD, DWORD>> items[2];
        for (int i = 0; i < nItems; ++i) items[i / 8].emplace_back(9100000 + static_cast<DWORD>(i), idType);
        m_kit.Receive(StoreList(kWarehouse, items[0]));
        if (!items[1].empty()) m_kit.Receive(StoreList(kWarehouse, items[1], 3));
        m_kit.RunFrames(1);
        // Taking out what has been sent so far drops the opening request, so later checks see only
        // what the test's own clicks send.
        m_kit.Sent();
    }
    std::vector<StoreRequest> SentRequests() { return StoreRequests(SentSoon(m_kit, kMsgPackage)); }
    bool Shows(int nCtrl) { return Depot().GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }
    // The row buttons have consecutive ids from 3240, so the number of visible ones is the number
    // of filled rows on the page.
    int TakeButtons() {
        int n = 0;
        for (int i = 0; i < CDlgLostItemDepot::ROWS; ++i) n += Shows(3240 + i) ? 1 : 0;
        return n;
    }

    testkit::GalleryKit m_kit;
};

// The request is checked before any answer arrives; then 11, 5 and 6 items try a part-filled last
// page, one exactly full page and a single item left over.
TEST_F(LostItemDepotTest, TheButtonAsksForTheStoreAndItsItemsFillPagesOfFive) {
    PressButton();
    const std::vector<StoreRequest> sent = SentRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ucAction, 0);
    EXPECT_EQ(sent[0].ucKind, 130);
    EXPECT_EQ(g_objHero.GetStoreKind(), 130);
    const struct {
        int nItems;
        std::vector<int> vecRows;  // take-back buttons shown by page
    } kCases[] = {{11, {5, 5, 1}}, {5, {5}}, {6, {5, 1}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nItems);
        // Hiding first makes the next press a new showing, which must start at page 0 although the
        // case before ended elsewhere.
        Depot().ShowWindow(SW_HIDE);
        Open(c.nItems);
        const int nPages = static_cast<int>(c.vecRows.size());
        for (int nPage = 0; nPage < nPages; ++nPage) {
            SCOPED_TRACE(nPage);
            EXPECT_EQ(Depot().GetPage(), nPage);
            EXPECT_EQ(TakeButtons(), c.vecRows[static_cast<size_t>(nPage)]);
            EXPECT_EQ(Shows(1477), nPage > 0);
            EXPECT_EQ(Shows(1478), nPage + 1 < nPages);
            // This is pressed on the last page too, where it must do nothing. With 11 items the
            // three presses lead to pages 1, 2 and again 2.
            m_kit.ClickCtrl(Depot(), 1478);
        }
        EXPECT_EQ(Depot().GetPage(), nPages - 1) << "no page past the last";
        // An item made from the type alone supplies the expected name, so the test does not depend
        // on the wording in the item data.
        const CItem probe(1, 1050001);
        EXPECT_EQ(Depot().GetCtrl(2303)->GetWindowTextString(), probe.GetName());
        m_kit.ClickCtrl(Depot(), 1477);
        // One step back from the last page: 11 items go from page 2 to 1, while 5 items have one
        // page and stay at 0.
        EXPECT_EQ(Depot().GetPage(), nPages > 1 ? nPages - 2 : 0);
    }
}

TEST_F(LostItemDepotTest, TakingBackTheOnlyItemEndsTheWarehouse) {
    Open(1);
    m_kit.ClickCtrl(Depot(), 3240);
    const std::vector<StoreRequest> sent = SentRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ucAction, 2);
    EXPECT_EQ(sent[0].ucKind, 130);
    EXPECT_EQ(sent[0].idItem, 9100000u);
    // The click only asks. The item stays, and the window with it, until the server reports the
    // removal.
    EXPECT_TRUE(Depot().IsWindowVisible());
    m_kit.Receive(StoreRemoved(kWarehouse, 9100000));
    m_kit.RunFrames(1);
    EXPECT_FALSE(Depot().IsWindowVisible());
    EXPECT_FALSE(Shell().GetCtrlButton(kLostFoundButton)->IsWindowEnabled());
    // The button is off once the warehouse is empty, and this command with parameter 1 turns it on
    // again.
    m_kit.Command(1900, 1);
    EXPECT_TRUE(Shell().GetCtrlButton(kLostFoundButton)->IsWindowEnabled());
}

// The full package brings a chat line but does not hold the request back. Each case fills the
// package its item type belongs to: 6 items in package 2, 12 in package 1, or package 0 up to its
// capacity.
TEST_F(LostItemDepotTest, AFullPackageIsToldAndTheItemStillAskedFor) {
    const struct {
        DWORD idType;
        int nPackage;
        int nHeld;
        const char* pszLine;
    } kCases[] = {{10800001, 2, 6, "Your spirit package is full."},
                  {10710420, 1, 12, "Your creature package is full."},
                  {1050001, 0, CHero::GetPackageCapacity(0), "Your package is full."}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.idType);
        g_objHero.ClearPackages();
        for (int i = 0; i < c.nHeld; ++i) testkit::PutInPackage(8200000 + static_cast<DWORD>(i), c.idType, c.nPackage);
        Depot().ShowWindow(SW_HIDE);
        Open(2, c.idType);
        // Lines from filling and opening are removed, so the line checked next must come from the
        // click.
        GetChatMsgManager().ClearLines(1);
        // Button 3241 belongs to the second row, hence the id 9100001 in the request.
        m_kit.ClickCtrl(Depot(), 3241);
        EXPECT_EQ(LastLine(), c.pszLine);
        const std::vector<StoreRequest> sent = SentRequests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].idItem, 9100001u);
    }
}

TEST_F(LostItemDepotTest, CreatureItemsAreAskedAboutWhenShown) {
    // An empty opening comes first because Open throws away what was sent; the question about the
    // creature item would be lost with it.
    Open(0);
    m_kit.Receive(StoreList(kWarehouse, {{9100000, 10710420}, {9100001, 1050001}}));
    m_kit.RunFrames(1);
    const std::vector<std::string> sent = m_kit.Sent(kMsgStringAction);
    // Two items arrive but one question goes out, for the creature item; the ordinary one of type
    // 1050001 is not asked about.
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 9100000u);
    r.Seek(8);
    EXPECT_EQ(r.U16(), 227);
}

TEST_F(LostItemDepotTest, ABlockingListKeepsTheWarehouseShut) {
    GetDlgBindableEquipList().ShowWindow(SW_SHOW);
    PressButton();
    // The list is hidden here because teardown hides only the warehouse, and a list left open
    // would block the tests that follow.
    GetDlgBindableEquipList().ShowWindow(SW_HIDE);
    EXPECT_FALSE(Depot().IsWindowVisible());
    EXPECT_TRUE(m_kit.Sent(kMsgPackage).empty());
    EXPECT_EQ(LastLine(), "Close the open window first.");
}

}  // namespace
