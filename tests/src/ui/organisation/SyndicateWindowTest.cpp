// The syndicate window and its information page: the tabs and what each
// asks the server, the figures and rows of the page, and the refusals of its
// recruit and leave buttons.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "base/GameTextFormat.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"
#include "base/PostCmd.h"
#include "social/CorpsManager.h"
#include "social/SyndicateManager.h"
#include "tests/support/DialogControls.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/src/ui/organisation/CorpsFixture.h"
#include "ui/creatures/DlgTotemHall.h"
#include "ui/organisation/DlgSynJobInfo.h"
#include "ui/organisation/DlgSyndicate.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace {

using testkit::PacketReader;

// Id that corpskit::JoinCorps gives the hero's syndicate. Tests look for it in request texts such
// as "0 900001" and as the whole data word of a rank request, so it must differ from the visited
// syndicate's 900077.
constexpr DWORD kSynId = 900001;

// A string action the client sent: its data word, action, two 16-bit halves
// of the data and first text.
struct SynSentAction {
    unsigned nAction = 0;
    // Kept unsplit because its meaning depends on the action. Actions 106 and 11 pack two 16-bit
    // halves, so low 0 and high 1 is 0x10000, while action 129 carries a whole syndicate id.
    unsigned dwData = 0;
    std::string strText;
};

// The syndicate manager, the window, the map and the chat are reached through globals and outlive
// a test, so TearDown puts back what the tests change there. Most tests follow one pattern: set up
// the manager, Open, Forget, click, then read what was sent with Actions.
class SyndicateWindowTest : public ::testing::Test {
protected:
    void SetUp() override { g_objChatMsgManager.ClearLines(1); }
    void TearDown() override {
        CSyndicateManager& syn = Syn();
        syn.SetSynId(0);
        syn.SetRank(0);
        syn.SetFund(0);
        syn.SetSynLevel(0);
        // Clears the whole table, because SetFigures overwrites just as many slots as it is given
        // and would leave a former test's later figures standing.
        std::memset(syn.m_dwKindValue, 0, sizeof syn.m_dwKindValue);
        syn.SetSynNotice("");
        Dlg().ShowWindow(SW_HIDE);
        // The recruit test sets a map flag that refuses recruiting. It has to go even when that
        // test stops early, and the check allows for there being no map.
        if (CGameMap* pMap = GetGameMap()) pMap->SetFlag(0, 0);
        g_objChatMsgManager.ClearLines(1);
    }
    CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }
    CDlgSyndicate& Dlg() { return GetDlgSyndicate(); }
    CDlgSynInfo& Info() { return Dlg().m_dlgSynInfo; }
    void JoinCorps(int nRank) {
        corpskit::JoinCorps(kSynId, nRank);
    }
    // Figures 1 to 7 of the hero's contribution.
    void SetFigures(std::initializer_list<DWORD> figures) {
        // Figure 1 lives in slot 2 of row 0, so figure k goes to slot k + 1 and seven figures fill
        // slots 2 to 8. A shorter list leaves the later slots as they were.
        int n = 2;
        for (DWORD dw : figures) Syn().m_dwKindValue[0][n++] = dw;
    }
    void Open() {
        kit.Command(4205);
        kit.RunFrames(1);
        // A failed ASSERT returns from this helper alone. The calling test runs on, so its later
        // failures may just follow from this one.
        ASSERT_TRUE(Dlg().IsWindowVisible());
    }
    // What was sent since the last Forget.
    void Forget() {
        // Taking the packets empties the kit's queue, and the result is dropped on purpose. The
        // stored copies must go too, or Actions would report old requests again.
        kit.Sent();
        m_vecSent.clear();
    }
    std::vector<SynSentAction> Actions(unsigned nAction) {
        // Sent hands out each packet once, so they are moved into m_vecSent before filtering. That
        // lets a test ask for action 11 and then for action 114 about the same click; without the
        // store the second call would find nothing.
        for (std::string& p : kit.Sent(1015)) m_vecSent.push_back(std::move(p));
        std::vector<SynSentAction> out;
        for (const std::string& p : m_vecSent) {
            const testkit::SentStringAction sent = testkit::ReadStringAction(p);
            SynSentAction a;
            a.dwData = sent.dwData;
            a.nAction = sent.usAction;
            a.strText = sent.First();
            // Packets of other actions stay in m_vecSent for a later call. The matching ones come
            // out in the order they were sent.
            if (a.nAction == nAction) out.push_back(a);
        }
        return out;
    }
    std::string Text(int nCtrl) { return testkit::CtrlText(Info(), nCtrl); }
    bool Shown(int nCtrl) { return testkit::CtrlShown(Info(), nCtrl); }
    bool ChatHas(DWORD idText) {
        // Compares whole lines, so this finds fixed texts. A line with figures formatted into it
        // would not equal its raw game text.
        for (const std::string& s : testkit::ChatLineTexts())
            if (s == GameText(idText)) return true;
        return false;
    }

    // GoogleTest builds a new fixture for each test and destroys its members after TearDown, so
    // the kit still exists while TearDown hides the window.
    testkit::GalleryKit kit;
    std::vector<std::string> m_vecSent;
};

// Changing to the ranking takes two steps. The click sends the request and stores the kind on the
// information page; command 1615, which carries no kind here, then switches the tab and hands the
// stored kind to the ranking page.
TEST_F(SyndicateWindowTest, TheWindowOpensOnTheInformationTabAndTheRankingTabWaitsForItsAnswer) {
    JoinCorps(200);
    Open();
    EXPECT_EQ(CDlgSyndicate::TAB_INFO, Dlg().GetCurTab());
    EXPECT_TRUE(Dlg().IsTabChecked(CDlgSyndicate::TAB_INFO));
    EXPECT_TRUE(Info().IsWindowVisible());
    Forget();

    // The current tab's button: nothing sent, the tab stays.
    kit.ClickCtrl(Dlg(), 1622);
    EXPECT_TRUE(Dlg().IsTabChecked(CDlgSyndicate::TAB_INFO));
    EXPECT_TRUE(Actions(106).empty());

    // The ranking tab asks for ranking kind 1, page 0, and switches nothing yet.
    kit.ClickCtrl(Dlg(), 1625);
    const std::vector<SynSentAction> asked = Actions(106);
    ASSERT_EQ(1u, asked.size());
    // The ranking kind is in the low half and the page in the high half, so kind 1 on page 0 makes
    // the data word 1.
    EXPECT_EQ(1u, asked[0].dwData & 0xFFFF);
    EXPECT_EQ(0u, asked[0].dwData >> 16);
    EXPECT_EQ(1, Info().m_nRankKind);
    EXPECT_EQ(CDlgSyndicate::TAB_INFO, Dlg().GetCurTab());
    EXPECT_TRUE(Info().IsWindowVisible());
    // Until the answer comes the old page must stay in view, otherwise the player would face a
    // ranking without rows.
    EXPECT_FALSE(Dlg().m_dlgCorpsMemberInfo.IsWindowVisible());

    // The answer's command switches to the ranking with the kind asked for.
    kit.Command(1615);
    kit.RunFrames(1);
    EXPECT_EQ(CDlgSyndicate::TAB_RANKING, Dlg().GetCurTab());
    EXPECT_TRUE(Dlg().IsTabChecked(CDlgSyndicate::TAB_RANKING));
    EXPECT_FALSE(Info().IsWindowVisible());
    EXPECT_TRUE(Dlg().m_dlgCorpsMemberInfo.IsWindowVisible());
    EXPECT_EQ(1, Dlg().m_dlgCorpsMemberInfo.GetKind());

    // The totem tab leaves the client area empty.
    kit.ClickCtrl(Dlg(), 2456);
    EXPECT_EQ(CDlgSyndicate::TAB_TOTEM, Dlg().GetCurTab());
    EXPECT_FALSE(Dlg().m_dlgCorpsMemberInfo.IsWindowVisible());
    EXPECT_FALSE(Dlg().IsTabChecked(CDlgSyndicate::TAB_RANKING));

    // Closed and opened again: back on the information tab.
    kit.ClickCtrl(Dlg(), CDlgSyndicate::IDC_CLOSE);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    // The window was closed on the totem tab, so finding the information tab here proves that
    // opening resets the tab instead of keeping the last one.
    Open();
    EXPECT_EQ(CDlgSyndicate::TAB_INFO, Dlg().GetCurTab());
    EXPECT_TRUE(Info().IsWindowVisible());
}

// A ranking answer can arrive after the player has closed the window. It must neither bring the
// window back nor change the tab.
TEST_F(SyndicateWindowTest, TheRankingCommandDoesNothingWhileTheWindowIsHidden) {
    JoinCorps(200);
    kit.Command(1615);
    kit.RunFrames(1);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    EXPECT_EQ(CDlgSyndicate::TAB_INFO, Dlg().GetCurTab());
}

TEST_F(SyndicateWindowTest, TheMembersTabAsksForTheFirstMemberPageAtEveryShow) {
    // Rank 1000 sends a further request, action 114, when the tab is shown; rank 200 sends the
    // member page request without it.
    struct Case {
        int nRank;
        bool bInfoRequest;
    } cases[] = {{200, false}, {1000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nRank);
        JoinCorps(c.nRank);
        Open();
        // The second round shows that the list is asked for again and not taken from the first
        // answer.
        for (int nShow = 0; nShow < 2; ++nShow) {
            Forget();
            // Any value other than -1 would do. It stands for a page loaded earlier, so the -1
            // expected below can come from the click alone.
            Syn().m_nMemberPage = 4;
            kit.ClickCtrl(Dlg(), 1624);
            EXPECT_EQ(CDlgSyndicate::TAB_MEMBERS, Dlg().GetCurTab());
            const std::vector<SynSentAction> pages = Actions(11);
            ASSERT_EQ(1u, pages.size());
            // The text is a leading 0, a space and the syndicate id. The newbies button of the
            // rank chart sends the same action with a leading 1.
            EXPECT_EQ("0 " + std::to_string(kSynId), pages[0].strText);
            EXPECT_EQ(0u, pages[0].dwData & 0xFFFF);
            // Together with the low half of 0 this makes the data word 65536.
            EXPECT_EQ(1u, pages[0].dwData >> 16);
            EXPECT_EQ(-1, Syn().m_nMemberPage);
            EXPECT_EQ(c.bInfoRequest, !Actions(114).empty());
            // Back to the information tab, so that the next click on the members tab is a change
            // of tab again.
            kit.ClickCtrl(Dlg(), 1622);
        }
        Dlg().ShowWindow(SW_HIDE);
    }
}

// The seven figures add up to 2,147,501,234, which is 17,587 more than a signed 32-bit number can
// hold, so the total stops at 2,147,483,647. The single rows still show their own figures.
TEST_F(SyndicateWindowTest, TheTotalIsCappedAndRowsWithoutAFigureDisappear) {
    JoinCorps(200);
    SetFigures({2000000000u, 100000000u, 40000000u, 7000000u, 500000u, 0u, 1234u});
    // More than 32 bits can hold, so the expected text also proves that the fund is neither cut
    // off nor capped as the total is.
    Syn().SetFund(12345678901ULL);
    Open();
    EXPECT_EQ("2,147,483,647", Text(2515));
    EXPECT_EQ("2,000,000,000", Text(2516));
    EXPECT_EQ("40,000,000", Text(2517));
    EXPECT_EQ("7,000,000", Text(2519));
    EXPECT_EQ("500,000", Text(2530));
    EXPECT_EQ("12,345,678,901", Text(3495));
    // Row 7's figure 6 is 0: its label, value and button go.
    for (int nCtrl : {3507, 2526, 2528}) EXPECT_FALSE(Shown(nCtrl)) << nCtrl;
    // The neighbouring row with figure 7 keeps its place, so a zero figure takes away its own row
    // and nothing after it.
    for (int nCtrl : {3511, 2527, 2529}) EXPECT_TRUE(Shown(nCtrl)) << nCtrl;
    EXPECT_EQ("1,234", Text(2527));

    // All figures 0: the total row stays, rows 2 to 8 go.
    SetFigures({0, 0, 0, 0, 0, 0, 0});
    // Refreshes the open page in place, so rows that were visible a moment ago have to be hidden
    // again.
    Info().Refresh(0);
    EXPECT_EQ("0", Text(2515));
    EXPECT_TRUE(Shown(2510));
    // Index 0 is the total row, which stays even at 0, so the loop starts at 1. Index n is row n +
    // 1.
    for (int n = 1; n < CDlgSynInfo::ROWS; ++n) {
        EXPECT_FALSE(Shown(CDlgSynInfo::s_aRowLabel[n])) << n;
        EXPECT_FALSE(Shown(CDlgSynInfo::s_aRowButton[n])) << n;
    }
}

// In each case the value is the level less one: level 6 gives 5. Level 1 gives 0, which is still
// written out and not left blank.
TEST_F(SyndicateWindowTest, TheGuideValueCountsTheInstructionsOfTheSyndicatesLevel) {
    JoinCorps(200);
    for (const auto& c : {std::pair<int, int>{1, 0}, {6, 5}, {10, 9}}) {
        SCOPED_TRACE(c.first);
        Syn().SetSynLevel(static_cast<BYTE>(c.first));
        Open();
        EXPECT_EQ(corpskit::FormatText(160947, {c.second}), Text(3493));
        // The level is set while the window is hidden, so each value checked is the one filled in
        // by a fresh opening.
        Dlg().ShowWindow(SW_HIDE);
    }
}

TEST_F(SyndicateWindowTest, ARowButtonAsksForItsRankingKind) {
    JoinCorps(200);
    // Each figure is above 0 because a row without a figure loses its button and could not be
    // clicked below.
    SetFigures({1, 2, 3, 4, 5, 6, 7});
    Open();
    for (int n = 0; n < CDlgSynInfo::ROWS; ++n) {
        SCOPED_TRACE(n);
        // Drops the previous row's request, so that exactly one is found for this row.
        Forget();
        kit.ClickCtrl(Info(), CDlgSynInfo::s_aRowButton[n]);
        const std::vector<SynSentAction> asked = Actions(106);
        ASSERT_EQ(1u, asked.size());
        EXPECT_EQ(static_cast<unsigned>(CDlgSynInfo::s_aRowKind[n]), asked[0].dwData & 0xFFFF);
        // The page also remembers the kind, since the command that later shows the ranking reads
        // it from there.
        EXPECT_EQ(CDlgSynInfo::s_aRowKind[n], Info().m_nRankKind);
    }
}

// The cases sit on both sides of the two limits: 879 and 880 for recruiting, 999 and 1000 for
// publishing. The notice itself is shown at all four ranks.
TEST_F(SyndicateWindowTest, RankDecidesTheButtonsAndTheNoticeEditor) {
    struct Case {
        int nRank;
        bool bRecruit;
        bool bPublish;
    } cases[] = {{879, false, false}, {880, true, false}, {999, true, false}, {1000, true, true}};
    Syn().SetSynNotice("Gather at the gate at eight.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nRank);
        JoinCorps(c.nRank);
        Open();
        EXPECT_EQ(c.bRecruit, Shown(CDlgSynInfo::IDC_RECRUIT));
        EXPECT_EQ(c.bPublish, Shown(CDlgSynInfo::IDC_PUBLISH));
        EXPECT_EQ("Gather at the gate at eight.", Text(CDlgSynInfo::IDC_NOTICE));
        Dlg().ShowWindow(SW_HIDE);
    }
    // Without a syndicate: no notice, no publish button.
    Syn().SetSynId(0);
    // The last case left rank 1000 and the notice text in the manager, so the empty fields and the
    // missing button come from the syndicate id 0 alone.
    Open();
    EXPECT_EQ("", Text(CDlgSynInfo::IDC_NOTICE));
    EXPECT_EQ("", Text(CDlgSynInfo::IDC_NOTICE_TITLE));
    EXPECT_FALSE(Shown(CDlgSynInfo::IDC_PUBLISH));
}

// One button does both steps. The first click opens the editor; the second sends the text and
// locks the editor again.
TEST_F(SyndicateWindowTest, TheLeaderEditsAndPublishesTheNotice) {
    JoinCorps(1000);
    Open();
    CJxCtrl* pEdit = Info().GetCtrl(CDlgSynInfo::IDC_NOTICE);
    ASSERT_NE(nullptr, pEdit);
    // Even the leader starts with a locked field, so nothing can be typed before the first click.
    EXPECT_FALSE(pEdit->IsWindowEnabled());
    kit.ClickCtrl(Info(), CDlgSynInfo::IDC_PUBLISH);
    EXPECT_TRUE(Info().IsEditing());
    EXPECT_TRUE(pEdit->IsWindowEnabled());
    kit.TypeInto(Info(), CDlgSynInfo::IDC_NOTICE, "War at nine");
    Forget();
    kit.ClickCtrl(Info(), CDlgSynInfo::IDC_PUBLISH);
    EXPECT_FALSE(Info().IsEditing());
    EXPECT_FALSE(pEdit->IsWindowEnabled());
    // The notice leaves as a 1004 packet, not as a 1015 string action, so it is taken from the kit
    // directly and its text searched for in the raw bytes.
    const std::vector<std::string> talks = kit.Sent(1004);
    ASSERT_EQ(1u, talks.size());
    EXPECT_NE(std::string::npos, talks[0].find("War at nine"));
}

TEST_F(SyndicateWindowTest, RecruitAndLeaveAreRefusedWhereTheyMayNotAct) {
    JoinCorps(880);
    Open();
    // Rank 880 may recruit, so the refusal below comes from this map flag. After the flag is
    // cleared the same click goes through.
    GetGameMap()->SetFlag(0x80, 0);
    kit.ClearCommands();
    kit.ClickCtrl(Info(), CDlgSynInfo::IDC_RECRUIT);
    EXPECT_TRUE(ChatHas(161342));
    EXPECT_FALSE(kit.GotCommand(882));
    GetGameMap()->SetFlag(0, 0);
    kit.ClickCtrl(Info(), CDlgSynInfo::IDC_RECRUIT);
    EXPECT_TRUE(kit.GotCommand(882));
    // The recruit procedure closes the window: open it again.
    Open();

    struct Case {
        int nRank;
        DWORD dwTotal;
        // The leader gets 883 whatever the total, and rank 100 may leave with nothing. Above that
        // a total of 10 is needed: rank 101 is refused at 9 and passes at 10, and rank 880 is
        // refused at 9 as well.
        DWORD dwCommand;  // 0: refused in the chat
    } cases[] = {{1000, 0, 883}, {100, 0, 59}, {101, 9, 0}, {101, 10, 59}, {880, 9, 0}};
    for (const Case& c : cases) {
        // Rank and total in one number, so that a failure names its case: rank 101 with 9 reads
        // 10109.
        SCOPED_TRACE(c.nRank * 100 + static_cast<int>(c.dwTotal));
        g_objChatMsgManager.ClearLines(1);
        kit.ClearCommands();
        // Rank and figure change while the page is open and without a Refresh, so the click has to
        // judge by the manager's present values.
        Syn().SetRank(c.nRank);
        // Sets figure 1 alone. It equals the total as long as the other figures are 0.
        SetFigures({c.dwTotal});
        kit.ClickCtrl(Info(), CDlgSynInfo::IDC_LEAVE);
        if (c.dwCommand) {
            EXPECT_TRUE(kit.GotCommand(c.dwCommand));
            EXPECT_FALSE(ChatHas(10851));
        } else {
            EXPECT_TRUE(ChatHas(10851));
            EXPECT_FALSE(kit.GotCommand(59));
        }
        kit.Command(406);
    }
}


TEST_F(SyndicateWindowTest, TheRankChartAsksForTheMembersOfARankThatHasThem) {
    JoinCorps(200);
    CCorpsManager* pCorps = GetCorpsManager();
    pCorps->ClearOwnRanks();
    // Rank 890 has a record whose last number is above 0 and its button asks. Rank 840's last
    // number is 0, and no button below asks for it.
    pCorps->AddOwnRank(CCorpsManager::CRankRecord{890, 2, 4});
    pCorps->AddOwnRank(CCorpsManager::CRankRecord{840, 1, 0});
    Open();
    kit.ClickCtrl(Dlg(), 1624);
    // This chart is part of the syndicate window and appears with the members tab. The standalone
    // one is a separate window with its own accessor.
    CDlgCorpsRankList& chart = Dlg().m_dlgCorpsRankList;
    ASSERT_TRUE(chart.IsWindowVisible());
    EXPECT_EQ("Ranks of the Syndicate", chart.GetCtrl(CDlgCorpsRankList::IDC_TITLE)->GetWindowTextString());
    EXPECT_EQ("Leader", chart.GetCtrl(2523)->GetWindowTextString());

    struct Case {
        int nButton;
        const char* pszRank;  // null: nothing is asked
        // Command 547 carries the rank as a number while the request carries it as text; both must
        // name the same rank.
        DWORD dwFilter;
    } cases[] = {{2531, "1000", 1000}, {2532, nullptr, 0}, {2533, "890", 890}, {2535, "850", 850},
                 {2534, nullptr, 0}, {2536, nullptr, 0}, {2537, nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nButton);
        Forget();
        kit.ClearCommands();
        // A button that asks for nothing explains itself with tip 160672, so tip and silence have
        // to go together in each case.
        const bool bTipped = chart.GetCtrl(c.nButton)->GetTipText() == GameText(160672);
        EXPECT_EQ(c.pszRank == nullptr, bTipped);
        kit.ClickCtrl(chart, c.nButton);
        const std::vector<SynSentAction> asked = Actions(129);
        if (!c.pszRank) {
            EXPECT_TRUE(asked.empty());
            EXPECT_FALSE(kit.GotCommand(547));
            continue;
        }
        ASSERT_EQ(1u, asked.size());
        EXPECT_EQ(c.pszRank, asked[0].strText);
        // Here the data word is the whole syndicate id and is not split into halves.
        EXPECT_EQ(kSynId, asked[0].dwData);
        EXPECT_TRUE(kit.GotCommand(547, c.dwFilter));
    }
    // The newbies always ask, for the first page of the new members.
    Forget();
    kit.ClickCtrl(chart, 2538);
    const std::vector<SynSentAction> pages = Actions(11);
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ("1 " + std::to_string(kSynId), pages[0].strText);
    // The own ranks belong to the corps manager, which this fixture's TearDown does not touch.
    pCorps->ClearOwnRanks();
}

// In mode 1 the chart works for the visited syndicate: the title follows the viewed type and
// requests carry 900077, though the hero belongs to 900001.
TEST_F(SyndicateWindowTest, TheStandaloneChartShowsTheVisitedSyndicate) {
    JoinCorps(200);
    Syn().SetViewId(900077);
    Syn().SetViewedSynType(1);
    kit.Command(548, 1);
    CDlgCorpsRankList& chart = GetDlgCorpsRankList();
    ASSERT_TRUE(chart.IsWindowVisible());
    EXPECT_EQ(1, chart.GetMode());
    EXPECT_EQ("Ranks of the Allied syndicate", chart.GetCtrl(CDlgCorpsRankList::IDC_TITLE)->GetWindowTextString());
    Forget();
    kit.ClickCtrl(chart, 2531);
    const std::vector<SynSentAction> asked = Actions(129);
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(900077u, asked[0].dwData);
    // The same command closes the chart when it is already open.
    kit.Command(548, 1);
    EXPECT_FALSE(chart.IsWindowVisible());
    // TearDown does not reset the visited syndicate, so it is done here; otherwise later charts
    // would still point at 900077.
    Syn().SetViewId(0);
    Syn().SetViewedSynType(0);
}

}  // namespace

namespace {

class SynJobInfoTest : public ::testing::Test {
protected:
    // The notice window, the corps manager and the hero's rank are shared, so a queued notice left
    // behind could open the window in the next test.
    void TearDown() override {
        GetDlgSynJobInfo().ShowWindow(SW_HIDE);
        GetCorpsManager()->ClearNotices();
        GetCorpsManager()->ClearTextRecords();
        g_objHero.GetSynMgr()->SetRank(0);
    }
    CDlgSynJobInfo& Job() { return GetDlgSynJobInfo(); }
    // A control that does not exist counts as not shown, so a kind may lack a button altogether.
    // Text has no such check and needs the control to be there.
    bool Shown(int nId) { return Job().GetCtrl(nId) && Job().GetCtrl(nId)->IsWindowVisible(); }
    // Control ids run by kind: the text of kind 4 is IDC_TEXT + 4, and the buttons are counted the
    // same way.
    std::string Text(int nKind) { return Job().GetCtrl(CDlgSynJobInfo::IDC_TEXT + nKind)->GetWindowTextString(); }
    testkit::GalleryKit kit;
};

TEST_F(SynJobInfoTest, ANoticeShowsItsKindsTextAndButtons) {
    g_objHero.GetSynMgr()->SetRank(1000);
    CCorpsManager::CTextRecord record;
    // The three texts and the number are fitted into one sentence, which is checked below as a
    // whole.
    record.strText[0] = "Hunt";
    record.strText[1] = "the marsh";
    record.strText[2] = "wolves";
    record.nNumber = 300;
    GetCorpsManager()->AddTextRecord(record);
    // The manager's queue posts the notice to the main window, which shows it.
    kit.Shell().Dlg().PostMessage(WM_MY_SYNJOB, 4, 0);
    // A posted message waits in the queue, so nothing is shown until a frame has run.
    kit.RunFrames(1);
    ASSERT_TRUE(Job().IsWindowVisible());
    EXPECT_EQ(4, Job().GetKind());
    EXPECT_EQ("Hunt the marsh wolves, reward 300 for the Syndicate.", Text(4));
    EXPECT_TRUE(Shown(CDlgSynJobInfo::IDC_CLOSE + 4));
    EXPECT_TRUE(Shown(CDlgSynJobInfo::IDC_WEB + 4));
    EXPECT_FALSE(Shown(CDlgSynJobInfo::IDC_NEXT + 4));
    EXPECT_FALSE(Shown(CDlgSynJobInfo::IDC_ACTION + 4));

    // A kind outside 0..8 changes nothing.
    Job().ShowJob(9, 0);
    // 9 is the first value past the range. The window keeps kind 4 and does not go blank.
    EXPECT_EQ(4, Job().GetKind());
    // The leader's hall notice offers the hall; its web button asks for the kind's page.
    Job().ShowJob(0, 0);
    EXPECT_EQ("", Text(4));
    EXPECT_TRUE(Shown(CDlgSynJobInfo::IDC_ACTION));
    kit.ClearCommands();
    kit.ClickCtrl(Job(), CDlgSynJobInfo::IDC_ACTION);
    EXPECT_TRUE(kit.GotCommand(1835));
    // The totem hall it opened covers the screen; put it away before the next click.
    GetDlgTotemHall().ShowWindow(SW_HIDE);
    Job().ShowWindow(SW_SHOW);
    Job().ShowJob(6, 0);
    kit.ClearCommands();
    kit.ClickCtrl(Job(), CDlgSynJobInfo::IDC_WEB + 6);
    EXPECT_TRUE(kit.GotCommand(504, 160586));
}

// A notice can outlive the thing it tells of. The window then moves on to the next queued notice,
// or hides when there is none, and never shows an empty page.
TEST_F(SynJobInfoTest, ANoticeWithoutItsRecordIsPassedOver) {
    CCorpsManager* pCorps = GetCorpsManager();
    pCorps->Reset();
    g_objHero.GetSynMgr()->SetRank(1000);
    CCorpsManager::CPromotion nameless;
    nameless.usRank = 650;
    nameless.strTitle = "apply";
    pCorps->AddPromotion(nameless);
    CCorpsManager::CTextRecord record;
    record.strText[0] = "Hunt";
    record.nNumber = 3;
    // Unlike AddTextRecord in the test above, this also queues the notice that the window falls
    // back on.
    pCorps->AddTextRecordWithNotice(record);
    // A promotion naming no post gives way to the queued text notice.
    kit.Shell().Dlg().PostMessage(WM_MY_SYNJOB, 1, 0);
    // One frame more than a notice that can be shown at once gets, because the first notice is
    // passed over before the second appears.
    kit.RunFrames(2);
    ASSERT_TRUE(Job().IsWindowVisible());
    EXPECT_EQ(4, Job().GetKind());
    EXPECT_EQ("", Text(1));
    EXPECT_FALSE(Shown(CDlgSynJobInfo::IDC_TEXT + 1));
    EXPECT_FALSE(Shown(CDlgSynJobInfo::IDC_CLOSE + 1));
    // A job whose item the hero no longer holds, or a text record that is gone,
    // with nothing queued behind: the window goes.
    for (int nKind : {2, 3, 4}) {
        // Shown by hand before each kind, so the hidden window below is this notice's doing and
        // not left over from the kind before.
        Job().ShowWindow(SW_SHOW);
        kit.Shell().Dlg().PostMessage(WM_MY_SYNJOB, static_cast<WPARAM>(nKind), 7);
        kit.RunFrames(1);
        EXPECT_FALSE(Job().IsWindowVisible()) << nKind;
    }
    // Shown directly, such a notice changes nothing either.
    Job().ShowWindow(SW_SHOW);
    Job().ShowJob(0, 0);
    Job().ShowJob(1, 0);
    // Kind 0 was accepted first; the promotion of kind 1 still names no post, so the window stays
    // with 0.
    EXPECT_EQ(0, Job().GetKind());
    pCorps->Reset();
}

}  // namespace
