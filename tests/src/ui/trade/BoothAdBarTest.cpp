// The booth advertisement bar: the slide in steps of 4 reported with
// command 371, pages of six, the next-page request within five seconds of
// the last one, the own booth's take-back and the stolen-goods warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/BoothAssets.h"
#include "items/BoothBusiness.h"
#include "items/Item.h"
#include "messages/MsgItem.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "tests/support/HeroPurse.h"

namespace {

using namespace goodskit;

constexpr DWORD kAdWareType = 1050001;
constexpr DWORD kAdBoothId = 730001;

class BoothAdBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_objHero.m_dwNoticeValue = (kAdBoothId & 0xffff0000u) | 12;
        g_objHero.m_strNoticeText = "Marlo";
        GetRemoteBoothAssets()->SetId(kAdBoothId);
    }
    void TearDown() override {
        Bar().ShowWindow(SW_HIDE);
        GetRemoteBoothAssets()->Clear();
        GetBoothBusiness()->DeleteAll();
        g_objHero.m_dwNoticeValue = 0;
        g_objHero.m_strNoticeText.clear();
        g_objHero.ClearPackages();
        testkit::CloseBox();
    }
    CDlgBoothAdBar& Bar() { return GetDlgBoothAdBar(); }
    void Wares(int nCount, BYTE ucProperty = 0) {
        for (int i = 0; i < nCount; ++i) {
            CItem* pItem = new CItem(9600 + static_cast<DWORD>(i), kAdWareType);
            pItem->SetBoothPrice(100 + static_cast<DWORD>(i));
            pItem->SetProperty(ucProperty);
            GetRemoteBoothAssets()->AddItem(pItem);
        }
    }
    std::string Text(int nCtrl) { return Bar().GetCtrl(nCtrl)->GetWindowTextString(); }
    // Opens the bar and lets it slide to its full height.
    void OpenFully() {
        Bar().Open(FALSE);
        Bar().Fill();
        for (int i = 0; i < 40 && Bar().GetHeight() < CDlgBoothAdBar::FULL_HEIGHT; ++i) m_kit.RunFrames(1);
        ASSERT_EQ(Bar().GetHeight(), CDlgBoothAdBar::FULL_HEIGHT);
        m_kit.Sent(kMsgItem);
    }
    std::vector<WORD> SentActions() {
        std::vector<WORD> out;
        for (const ItemRequest& r : ItemRequests(SentSoon(m_kit, kMsgItem))) out.push_back(r.usAction);
        return out;
    }

    testkit::GalleryKit m_kit;
};

TEST_F(BoothAdBarTest, OpeningGrowsByFourUpToItsHeightReportingEachStep) {
    testkit::NewCommands commands(m_kit);
    m_kit.Sent(kMsgItem);
    m_kit.Command(893);
    ASSERT_TRUE(Bar().IsWindowVisible());
    EXPECT_EQ(SentActions(), std::vector<WORD>{115}) << "the bar asks for the next booth";
    for (int i = 0; i < 60; ++i) m_kit.RunFrames(1);
    std::vector<DWORD> heights;
    for (const auto& c : commands())
        if (c.first == CDlgBoothAdBar::CMD_HEIGHT) heights.push_back(c.second);
    // The steps from the bar's first height on (the main window may report 0 first).
    while (!heights.empty() && heights.front() == 0) heights.erase(heights.begin());
    ASSERT_EQ(heights.size(), 27u);
    for (size_t i = 0; i < heights.size(); ++i) EXPECT_EQ(heights[i], 4 * (i + 1));
    RECT rc{};
    Bar().GetWindowRect(&rc);
    EXPECT_EQ(rc.top, 0);
    EXPECT_EQ(rc.bottom - rc.top, CDlgBoothAdBar::FULL_HEIGHT);
    // Closing slides it back and hides it.
    m_kit.ClickCtrl(Bar(), CDlgBoothAdBar::IDC_CLOSE);
    for (int i = 0; i < 60; ++i) m_kit.RunFrames(1);
    EXPECT_FALSE(Bar().IsWindowVisible());
}

TEST_F(BoothAdBarTest, ThirteenWaresMakeThreePagesAndPagingSoonAfterARequestAsksAgain) {
    Wares(13);
    OpenFully();
    EXPECT_EQ(Text(CDlgBoothAdBar::IDC_PAGE), "1/3");
    EXPECT_EQ(Text(CDlgBoothAdBar::IDC_OWNER), "Owner: Marlo");
    m_kit.ClickCtrl(Bar(), CDlgBoothAdBar::IDC_NEXT);
    EXPECT_EQ(SentActions(), std::vector<WORD>{118});
    m_kit.ClickCtrl(Bar(), CDlgBoothAdBar::IDC_NEXT);
    EXPECT_EQ(SentActions(), std::vector<WORD>{118});
    Bar().Fill();
    EXPECT_EQ(Text(CDlgBoothAdBar::IDC_PAGE), "3/3");
    EXPECT_EQ(Text(2509), "112") << "the third page's one ware";
    EXPECT_EQ(Text(2513), "");
    EXPECT_TRUE(Bar().GetCtrl(2514)->IsWindowVisible()) << "empty slots keep their buttons";
    m_kit.ClickCtrl(Bar(), CDlgBoothAdBar::IDC_NEXT);
    EXPECT_TRUE(SentActions().empty()) << "no page beyond the last";
    // More than five seconds after the last request a page only redraws.
    m_kit.ClickCtrl(Bar(), CDlgBoothAdBar::IDC_PREVIOUS);
    SentActions();
    m_kit.RunFrames(260);
    m_kit.ClickCtrl(Bar(), CDlgBoothAdBar::IDC_PREVIOUS);
    EXPECT_TRUE(SentActions().empty());
    EXPECT_EQ(Text(CDlgBoothAdBar::IDC_PAGE), "1/3");
}

TEST_F(BoothAdBarTest, OnTheOwnBoothTheButtonTakesTheWareBackAndElsewhereAStolenWareWarnsFirst) {
    testkit::PutInPackage(8500001, kAdWareType);
    CBoothBusiness& own = *GetBoothBusiness();
    own.Open(kAdBoothId);
    own.AddItem(8500001, 300, FALSE, FALSE);
    g_objHero.m_dwNoticeValue = kAdBoothId;
    Wares(1);
    OpenFully();
    m_kit.ClickCtrl(Bar(), 2510);
    const std::vector<ItemRequest> sent = ItemRequests(SentSoon(m_kit, kMsgItem));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, ITEMACT_BOOTH_DEL_REMOTE);
    EXPECT_EQ(sent[0].dwId, 8500001u);
    own.Close();
    // Another booth: a stolen ware is bought on the second press.
    g_objHero.m_dwNoticeValue = 12;
    testkit::SetHeroGold(100000);
    GetRemoteBoothAssets()->Clear();
    Wares(1, 64);
    Bar().Fill();
    m_kit.ClickCtrl(Bar(), 2510);
    EXPECT_TRUE(SentActions().empty());
    testkit::CloseBox();
    m_kit.ClickCtrl(Bar(), 2510);
    EXPECT_EQ(SentActions(), std::vector<WORD>{ITEMACT_BOOTH_BUY_REMOTE});
}

}  // namespace

namespace {

// The quiz contest shares the bar's place: each command brings one of them
// to the front, and a closed bar lets the contest show its pending advertisement.
TEST_F(BoothAdBarTest, TheBarAndTheQuizContestTakeTurnsAtTheFront) {
    m_kit.Command(534, 1);
    EXPECT_FALSE(Bar().IsWindowVisible()) << "no contest window: nothing";
    CDlgMindCompete* pContest = CreateDlgMindCompete();
    m_kit.AtEnd([] { DeleteDlgMindCompete(); });
    Wares(3);
    OpenFully();
    pContest->SetCurHeight(5);
    m_kit.Command(535, 0);
    EXPECT_TRUE(Bar().IsWindowVisible());
    EXPECT_FALSE(pContest->IsWindowVisible());
    EXPECT_FALSE(pContest->IsWindowEnabled());

    m_kit.Command(534, 0);
    EXPECT_TRUE(pContest->IsWindowVisible());
    EXPECT_TRUE(pContest->IsWindowEnabled());
    EXPECT_TRUE(pContest->IsBrowserEnabled());
    EXPECT_FALSE(Bar().IsWindowVisible());

    Bar().ShowWindow(SW_SHOW);
    m_kit.Command(534, 1);
    EXPECT_FALSE(pContest->IsBrowserEnabled()) << "no input while the bar slides shut";
    // 655 shows the contest's pending advertisement, once.
    m_kit.Command(655, 0);
    EXPECT_FALSE(pContest->IsAdvertPending());
}

// A letter quiz item (1481) taken while the contest runs marks the bar as
// opened beside it: the bar then shows its second close button and its
// close hands the place straight back to the contest; without a contest the
// bar slides shut as usual.
TEST_F(BoothAdBarTest, ALetterQuizItemDuringTheContestGivesTheBarItsSecondClose) {
    CDlgMindCompete* pContest = CreateDlgMindCompete();
    m_kit.AtEnd([] { DeleteDlgMindCompete(); });
    for (const int nContestHeight : {5, 0}) {
        SCOPED_TRACE(nContestHeight);
        const bool bOpened = nContestHeight > 0;
        Bar().ShowWindow(SW_HIDE);
        pContest->SetCurHeight(nContestHeight);
        m_kit.Command(1481, 7);
        EXPECT_EQ(SentActions(), std::vector<WORD>{114});
        Wares(2);
        OpenFully();
        EXPECT_EQ(Bar().GetCtrl(CDlgBoothAdBar::IDC_SECOND_CLOSE)->IsWindowVisible() != FALSE, bOpened);
        m_kit.ClickCtrl(Bar(), CDlgBoothAdBar::IDC_CLOSE);
        EXPECT_EQ(Bar().IsWindowVisible() == FALSE, bOpened) << "closing beside the contest is immediate";
    }
}

}  // namespace
