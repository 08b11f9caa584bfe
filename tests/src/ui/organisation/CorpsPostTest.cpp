// The corps post window: the member rows the server's member pages fill,
// the pages, the post buttons each rank sees on each member, and what the
// post actions ask of the main window and the server.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "tests/support/DialogControls.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/src/ui/organisation/CorpsFixture.h"
#include "ui/organisation/DlgCorpsPost.h"
#include "ui/organisation/DlgSyndicate.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace corpsposttest {

using testkit::PacketReader;

// Checks the corps post page inside the syndicate window. OpenMembers joins a corps and opens the
// member tab, ReceivePage plays the server's member page, and the tests then click rows and
// buttons and look at the rows, the visible buttons, the commands and the packets sent. Every row
// keeps its member's id, and the buttons act on the selected row, so a row is clicked before its
// buttons are checked. The manager and the window are shared, so the member tables are reset
// between cases and after each test.
constexpr DWORD kSynId = 900002;
constexpr DWORD kFirstMember = 7001;

// One member record; the id is not part of it, because ReceivePage hands ids out in order.
struct Member {
    const char* pszName;
    int nRank;
    int nOnline;
    int nLevel;
};

class CorpsPostTest : public ::testing::Test {
protected:
    void TearDown() override {
        CSyndicateManager& syn = Syn();
        syn.ResetMemberTables();
        syn.SetMemberAmount(0);
        syn.SetSynId(0);
        syn.SetRank(0);
        Dlg().ShowWindow(SW_HIDE);
        // A lock left set would turn the expelling of a later test into an unlock question.
        g_objHero.m_nAccountLock = 0;
    }
    CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }
    CDlgSyndicate& Dlg() { return GetDlgSyndicate(); }
    CDlgCorpsPost& Post() { return Dlg().m_dlgCorpsPost; }
    // The hero in a corps of a member count, the syndicate window on its member tab.
    void OpenMembers(int nRank, int nMembers) {
        corpskit::JoinCorps(kSynId, nRank);
        Syn().SetMemberAmount(nMembers);
        kit.Command(4205);
        kit.RunFrames(1);
        ASSERT_TRUE(Dlg().IsWindowVisible());
        kit.ClickCtrl(Dlg(), 1624);
        kit.RunFrames(1);
    }
    // A member page of the own corps (string action 11); ids count up from kFirstMember.
    void ReceivePage(const std::vector<Member>& members, DWORD idFirst = kFirstMember) {
        std::vector<std::string> records;
        DWORD id = idFirst;
        for (const Member& m : members) {
            char sz[128];
            // Field order is corps id, name, rank, online, member id, level. With the default
            // first id, the members get 7001, 7002, 7003 in the order given, whatever row they end
            // up in.
            std::snprintf(sz, sizeof sz, "%u %s %d %d %u %d", kSynId, m.pszName, m.nRank, m.nOnline, id++, m.nLevel);
            records.emplace_back(sz);
        }
        kit.Receive(testkit::PacketWriter(1015).U32(1).U16(11).Strings(records).Build());
        kit.RunFrames(1);
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        CJxList* pList = dynamic_cast<CJxList*>(Post().GetCtrl(CDlgCorpsPost::IDC_LIST));
        for (int i = 0; pList && i < pList->GetCount(); ++i) out.emplace_back(pList->GetText(i));
        return out;
    }
    // The list's item data holds the member id, which ties a row to its member after sorting; 0
    // stands for no list.
    DWORD RowMember(int nRow) {
        CJxList* pList = dynamic_cast<CJxList*>(Post().GetCtrl(CDlgCorpsPost::IDC_LIST));
        return pList ? pList->GetItemData(nRow) : 0;
    }
    bool Shown(int nCtrl) { return testkit::CtrlShown(Post(), nCtrl); }
    std::string Text(int nCtrl) { return testkit::CtrlText(Post(), nCtrl); }
    // Clicks the middle of the row, so the selection goes through the list's own mouse handling.
    void ClickRow(int nRow) {
        CJxList* pList = dynamic_cast<CJxList*>(Post().GetCtrl(CDlgCorpsPost::IDC_LIST));
        RECT rc{0, 0, 0, 0};
        ASSERT_TRUE(pList && pList->GetItemRect(nRow, &rc)) << nRow;
        kit.ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
        kit.RunFrames(1);
    }
    // The row of a member id on the page (-1 when not shown).
    int RowOf(DWORD idMember) {
        for (int i = 0; i < static_cast<int>(Rows().size()); ++i)
            if (RowMember(i) == idMember) return i;
        return -1;
    }
    // Returns the first string of each sent packet with the given action; other actions are
    // skipped.
    std::vector<std::string> SentTexts(unsigned nAction) {
        std::vector<std::string> out;
        for (const std::string& p : kit.Sent(1015)) {
            const testkit::SentStringAction sent = testkit::ReadStringAction(p);
            if (sent.usAction == nAction) out.push_back(sent.First());
        }
        return out;
    }

    testkit::GalleryKit kit;
};

// Ashe is sent first but is offline, so she drops below Brand and Cole; the ids checked afterwards
// show that each row still points to its own member.
TEST_F(CorpsPostTest, AMemberPageFillsRowsOnlineFirstEachKeepingItsMember) {
    OpenMembers(1000, 3);
    ReceivePage({{"Ashe", 100, 0, 31}, {"Brand", 920, 1, 72}, {"Cole", 100, 1, 45}});
    ASSERT_TRUE(Post().IsWindowVisible());
    // A rank without a title shows "unknow".
    const char* pszOrdinary = QueryRankName(100, 0);
    ASSERT_NE(pszOrdinary, nullptr);
    // Makes sure the sample still covers both cases: rank 100 has a title and 920 has none, which
    // is what brings up the fallback text.
    ASSERT_EQ(QueryRankName(920, 0), nullptr);
    char szExpected[3][128];
    // Three left-aligned columns of 16 characters: name, level and post.
    std::snprintf(szExpected[0], 128, "%-16s%-16d%-16s", "Brand", 72, "unknow");
    std::snprintf(szExpected[1], 128, "%-16s%-16d%-16s", "Cole", 45, pszOrdinary);
    std::snprintf(szExpected[2], 128, "%-16s%-16d%-16s", "Ashe", 31, pszOrdinary);
    EXPECT_EQ(Rows(), (std::vector<std::string>{szExpected[0], szExpected[1], szExpected[2]}));
    EXPECT_EQ(RowMember(0), kFirstMember + 1);
    EXPECT_EQ(RowMember(2), kFirstMember);
    EXPECT_EQ("1/1", Text(CDlgCorpsPost::IDC_PAGE));
    EXPECT_EQ(GameText(160673), Text(CDlgCorpsPost::IDC_TITLE));
    // The row's fields come from its member, whatever the row shows.
    char szName[16] = "", szPost[32] = "";
    int nLevel = 0;
    ASSERT_TRUE(Post().GetRowFields(1, szName, &nLevel, szPost));
    EXPECT_STREQ("Cole", szName);
    EXPECT_EQ(45, nLevel);
    // Three members fill rows 0 to 2, so row 3 is past the end and is refused.
    EXPECT_FALSE(Post().GetRowFields(3, szName, &nLevel, szPost));
    ClickRow(1);
    EXPECT_EQ("Cole", Post().GetSelectedName());
}

// The page count is the member amount divided by ten, rounded up: 0 gives 0, 10 gives 1 and 11
// gives 2. The page shown still reads 1 when there are no members.
TEST_F(CorpsPostTest, PagesCountTenMembersAndAskForRowsNotYetLoaded) {
    const struct {
        int nMembers;
        const char* pszPage;
        bool bNext;
    } cases[] = {{0, "1/0", false}, {10, "1/1", false}, {11, "1/2", true}};
    for (const auto& c : cases) {
        OpenMembers(1000, c.nMembers);
        std::vector<Member> page;
        // Sends at most ten members, so with eleven the last one is known to the count but not
        // loaded.
        for (int i = 0; i < std::min(c.nMembers, 10); ++i) page.push_back({"Member", 100, i % 2, 20 + i});
        ReceivePage(page);
        EXPECT_EQ(c.pszPage, Text(CDlgCorpsPost::IDC_PAGE)) << c.nMembers;
        EXPECT_EQ(c.bNext, Shown(CDlgCorpsPost::IDC_NEXT)) << c.nMembers;
        EXPECT_FALSE(Shown(CDlgCorpsPost::IDC_PREV)) << c.nMembers;
        if (c.nMembers == 0) {
            EXPECT_TRUE(Rows().empty());
            for (int id : {CDlgCorpsPost::IDC_APPOINT, CDlgCorpsPost::IDC_EXPEL, CDlgCorpsPost::IDC_ABDICATE,
                           CDlgCorpsPost::IDC_EXTEND, CDlgCorpsPost::IDC_REMOVE_POST})
                EXPECT_FALSE(Shown(id)) << id;
        }
        // Leaves the window and the ten loaded members in place for the paging steps after the
        // loop.
        if (c.nMembers == 11) break;
        Dlg().ShowWindow(SW_HIDE);
        Syn().ResetMemberTables();
    }
    // Eleven members, ten loaded: the next page asks for the rest and keeps the shown rows.
    kit.Sent();
    kit.ClickCtrl(Post(), CDlgCorpsPost::IDC_NEXT);
    kit.RunFrames(1);
    EXPECT_EQ(Rows().size(), 10u);
    // The request text ends with the id of the hero's corps, 900002.
    EXPECT_EQ(SentTexts(11), (std::vector<std::string>{"0 900002"}));
    // The answer brings the eleventh, shown alone on the second page.
    ReceivePage({{"Last", 100, 1, 60}}, kFirstMember + 10);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ("2/2", Text(CDlgCorpsPost::IDC_PAGE));
    EXPECT_TRUE(Shown(CDlgCorpsPost::IDC_PREV));
    kit.ClickCtrl(Post(), CDlgCorpsPost::IDC_PREV);
    EXPECT_EQ(Rows().size(), 10u);
}

// Each case opens the window for one hero rank and one online member, so row 0 is that member and
// the buttons depend on the two ranks alone.
TEST_F(CorpsPostTest, EachRankSeesItsPostButtonsOnEachMember) {
    // The pairs mark the limits: rank 990 may act on 600 but not on 700, 850 may appoint on 500
    // but not on 510, and 920 and 950 may expel a 690 without appointing. The leader gets the
    // extend button for rank 980 but not for 100, and on a row of rank 1000 just the abdicate
    // button.
    const struct {
        int nHero, nMember;
        bool bAppoint, bExpel, bAbdicate, bExtend;
    } cases[] = {
        {1000, 100, true, true, true, false},   {1000, 980, true, true, true, true},
        {1000, 1000, false, false, true, false}, {990, 600, true, true, false, false},
        {990, 700, false, false, false, false},  {920, 690, false, true, false, false},
        {980, 100, true, false, false, false},   {850, 500, true, false, false, false},
        {850, 510, false, false, false, false},  {950, 690, false, true, false, false},
        {100, 100, false, false, false, false},
    };
    for (const auto& c : cases) {
        OpenMembers(c.nHero, 1);
        ReceivePage({{"Dara", c.nMember, 1, 50}});
        ClickRow(0);
        EXPECT_EQ(c.bAppoint, Shown(CDlgCorpsPost::IDC_APPOINT)) << c.nHero << " on " << c.nMember;
        EXPECT_EQ(c.bExpel, Shown(CDlgCorpsPost::IDC_EXPEL)) << c.nHero << " on " << c.nMember;
        EXPECT_EQ(c.bAbdicate, Shown(CDlgCorpsPost::IDC_ABDICATE)) << c.nHero << " on " << c.nMember;
        EXPECT_EQ(c.bExtend, Shown(CDlgCorpsPost::IDC_EXTEND)) << c.nHero << " on " << c.nMember;
        // Without hiding the window and emptying the tables, the next case would start with this
        // case's member.
        Dlg().ShowWindow(SW_HIDE);
        Syn().ResetMemberTables();
    }
}

// Walks the leader through the buttons on three members chosen for their differences: Ashe is
// offline, Brand holds rank 990 and Cole rank 980. Commands and packets are cleared before a click
// so that each check sees that click alone.
TEST_F(CorpsPostTest, TheLeadersActionsAskTheMainWindowOrTheServer) {
    OpenMembers(1000, 3);
    ReceivePage({{"Ashe", 100, 0, 31}, {"Brand", 990, 1, 72}, {"Cole", 980, 1, 45}});
    const int nAshe = RowOf(kFirstMember), nBrand = RowOf(kFirstMember + 1), nCole = RowOf(kFirstMember + 2);

    // The leadership goes only to a member on line.
    ClickRow(nAshe);
    kit.ClearCommands();
    kit.ClickCtrl(Post(), CDlgCorpsPost::IDC_ABDICATE);
    // The offline member brings a message through command 1197, and the handover command 2003 is
    // held back.
    EXPECT_TRUE(kit.GotCommand(1197, 110109));
    EXPECT_FALSE(kit.GotCommand(2003));
    ClickRow(nBrand);
    kit.ClearCommands();
    kit.ClickCtrl(Post(), CDlgCorpsPost::IDC_ABDICATE);
    EXPECT_TRUE(kit.GotCommand(2003, kFirstMember + 1));
    testkit::CloseBox();

    // The deputy's post is relieved after a question naming the member.
    ASSERT_TRUE(Shown(CDlgCorpsPost::IDC_REMOVE_POST));
    kit.ClearCommands();
    kit.ClickCtrl(Post(), CDlgCorpsPost::IDC_REMOVE_POST);
    // Rank 990 is relieved by a local question, and the post window keeps the name for it.
    EXPECT_TRUE(kit.GotCommand(399, 1));
    EXPECT_EQ("Brand", Post().GetMemberName());
    testkit::CloseBox();
    // A special post first asks for the member's details.
    ClickRow(nCole);
    kit.Sent();
    kit.ClickCtrl(Post(), CDlgCorpsPost::IDC_REMOVE_POST);
    // The window remembers what was asked and for whom until the details arrive; the extend click
    // below replaces the pending kind and sends a request of its own.
    EXPECT_EQ(Post().GetPendingKind(), CDlgCorpsPost::REQUEST_REMOVE);
    EXPECT_EQ(Post().GetPendingMemberId(), kFirstMember + 2);
    EXPECT_EQ(SentTexts(109).size(), 1u);
    kit.Sent();
    kit.ClickCtrl(Post(), CDlgCorpsPost::IDC_EXTEND);
    EXPECT_EQ(Post().GetPendingKind(), CDlgCorpsPost::REQUEST_EXTEND);
    EXPECT_EQ(SentTexts(109).size(), 1u);

    // A locked account asks for the unlock instead of expelling.
    g_objHero.m_nAccountLock = 1;
    kit.ClearCommands();
    // Cole is still the selected row here; the same click is made with the lock set and again
    // without it, so the lock alone makes the difference.
    kit.ClickCtrl(Post(), CDlgCorpsPost::IDC_EXPEL);
    EXPECT_TRUE(kit.GotCommand(3204, 1));
    EXPECT_FALSE(kit.GotCommand(55));
    testkit::CloseBox();
    g_objHero.m_nAccountLock = 0;
    kit.ClearCommands();
    kit.ClickCtrl(Post(), CDlgCorpsPost::IDC_EXPEL);
    EXPECT_TRUE(kit.GotCommand(55, 0));
    testkit::CloseBox();

    ClickRow(nBrand);
    // The leader's appointing opens the appointment window for the member and asks for the posts.
    kit.Sent();
    kit.ClearCommands();
    kit.ClickCtrl(Post(), CDlgCorpsPost::IDC_APPOINT);
    EXPECT_TRUE(kit.GotCommand(435, kFirstMember + 1));
    EXPECT_EQ(Post().GetPendingMemberId(), kFirstMember + 1);
    // One click on appoint sends five requests of action 230.
    EXPECT_EQ(SentTexts(230).size(), 5u);
}

}  // namespace corpsposttest
