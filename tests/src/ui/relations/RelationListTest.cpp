// The paged person lists of the relation window as a player meets them in
// the sample client: pages and arrows of every tab, the row actions of a
// double click and a right press, what a hidden page posts and the one place
// all the pages share.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "map/LeaveMsg.h"
#include "platform/partners/PartnerCalls.h"
#include "social/LeaveMsgManager.h"
#include "tests/support/PartnerChats.h"
#include "tests/support/RelationKit.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/relations/DlgContactTab.h"
#include "ui/relations/DlgEnemyTab.h"
#include "ui/relations/DlgFriendList.h"
#include "ui/relations/DlgFriendTab.h"
#include "ui/relations/DlgPartnerTab.h"
#include "ui/relations/DlgSectTab.h"
#include "ui/relations/DlgStudentTab.h"
#include "ui/relations/RelationRows.h"

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;
using testkit::RowOf;
using testkit::WindowMessage;

// Drives seven person lists through posted commands and simulated mouse input, then checks rows,
// page labels, shared globals and the commands that come out. Small adapters give every list the
// same add and dialog signatures, so one table can run the two paging tests over all of them.
// Records normally go in before a tab opens; a list filled by the server's answer gets them after
// it. Tests of a single action first take the commands left over from opening the page, so that
// only the action's own commands are counted.
void AddFriend0(const RelationPerson& p) { testkit::AddFriend(p, 0); }
// Partners go through the same helper as friends; only the second argument, 1 instead of 0, sets
// them apart.
void AddPartner(const RelationPerson& p) { testkit::AddFriend(p, 1); }
void AddContact(const RelationPerson& p) { testkit::AddContact(p); }
void AddEnemy(const RelationPerson& p) { testkit::AddEnemy(p); }
void AddSect(const RelationPerson& p) { testkit::AddTutorMember(p, CRoleListInfo::KIND_SECT); }
void AddStudent(const RelationPerson& p) { testkit::AddTutorMember(p, CRoleListInfo::KIND_APPRENTICE); }
void AddChatFriend(const RelationPerson& p) { testkit::AddChatFriend(p); }

// These return the base class by reference so that dialogs of different classes fit the one
// function pointer type in TabCase.
CDlgRelationListBase& FriendTab() { return GetDlgFriendTab(); }
CDlgRelationListBase& PartnerTab() { return GetDlgPartnerTab(); }
CDlgRelationListBase& ContactTab() { return GetDlgContactTab(); }
CDlgRelationListBase& EnemyTab() { return GetDlgEnemyTab(); }
CDlgRelationListBase& SectTab() { return GetDlgSectTab(); }
CDlgRelationListBase& StudentTab() { return GetDlgStudentTab(); }
CDlgRelationListBase& ChatFriendList() { return GetDlgFriendList(); }

// A tab, the command that opens it and the pages of 0, 10, 11 and 20 records.
struct TabCase {
    const char* pszTab;
    DWORD dwCmd;
    DWORD dwData;
    CDlgRelationListBase& (*pfnDlg)();
    void (*pfnAdd)(const RelationPerson&);
    // Runs parallel to kCounts, so entry i is the page count for kCounts[i] records. An empty list
    // still has one page. With nine rows, 10 records need 2 pages and 20 need 3; with ten rows
    // they need 1 and 2.
    int anPages[4];
    // The page empties its list on show and the server's answer fills it.
    bool bFilledByAnswer = false;
};

// The sect page has nine rows, every other ten; the sect page asks for its
// list whenever it is shown.
const TabCase kTabs[] = {
    {"friends", 836, 1, FriendTab, AddFriend0, {1, 1, 2, 2}},
    {"students", 836, 2, StudentTab, AddStudent, {1, 1, 2, 2}},
    {"sect", 836, 3, SectTab, AddSect, {1, 2, 2, 3}, true},
    {"partners", 836, 4, PartnerTab, AddPartner, {1, 1, 2, 2}},
    {"contacts", 836, 5, ContactTab, AddContact, {1, 1, 2, 2}},
    {"enemies", 836, 6, EnemyTab, AddEnemy, {1, 1, 2, 2}},
    {"chat friends", 914, 0, ChatFriendList, AddChatFriend, {1, 1, 2, 2}},
};
// Keep this order in step with anPages. For a page of ten rows, 10 fills it exactly and 11 is the
// first count that spills onto a second page.
const int kCounts[] = {0, 10, 11, 20};

// Declared early because AddPeople and ShowTab both call it before its definition.
void AddPeopleNow(const TabCase& tab, int nCount);

void AddPeople(const TabCase& tab, int nCount) {
    // Records added now would be lost when such a page empties its list on show, so ShowTab adds
    // them afterwards. A test must therefore call both functions with the same count.
    if (tab.bFilledByAnswer) return;
    AddPeopleNow(tab, nCount);
}

// The tab shown, and its list filled when the answer does that.
void ShowTab(RelationRoad& road, const TabCase& tab, int nCount) {
    road.Post(tab.dwCmd, tab.dwData);
    if (!tab.bFilledByAnswer) return;
    AddPeopleNow(tab, nCount);
    road.Post(1889);  // the tutor list answer's command
}

void AddPeopleNow(const TabCase& tab, int nCount) {
    for (int i = 0; i < nCount; ++i) {
        const std::string name = "Person" + std::to_string(i);
        // Ids rise by one from 1000100, so no two people share one, and people with an even index
        // are online. The name pointer is good only until the end of this pass, because the string
        // is built anew for each person.
        tab.pfnAdd(RelationPerson{static_cast<OBJID>(1000100 + i), name.c_str(), i % 2 == 0, 30 + i});
    }
}

bool Shown(CJxDialog& dlg, int nCtrlId) {
    CJxCtrl* pCtrl = dlg.GetCtrl(nCtrlId);
    // A missing control counts as hidden, so a check that expects false cannot tell the two apart.
    return pCtrl && pCtrl->IsWindowVisible();
}

std::string Text(CJxDialog& dlg, int nCtrlId) {
    CJxCtrl* pCtrl = dlg.GetCtrl(nCtrlId);
    // The marker text makes a comparison fail readably when the control is missing, instead of
    // going through a null pointer.
    return pCtrl ? pCtrl->GetWindowTextString() : std::string("<no control>");
}

// The commands among ids, with their data, in the order posted.
std::vector<std::pair<DWORD, DWORD>> CommandsAmong(RelationRoad& road, std::initializer_list<DWORD> ids) {
    std::vector<std::pair<DWORD, DWORD>> out;
    // Messages form the outer loop, so the order of ids has no effect on the result. A command
    // posted twice appears twice, which the friends page check below relies on.
    for (const WindowMessage& m : road.TakeCommands())
        for (DWORD id : ids)
            if (m.wParam == id) out.emplace_back(id, static_cast<DWORD>(m.lParam));
    return out;
}

TEST(RelationLists, EveryTabPagesItsRecordsAndShowsArrowsOnlyWithMoreThanOnePage) {
    for (const TabCase& tab : kTabs) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::string(tab.pszTab) + ", " + std::to_string(kCounts[i]) + " records");
            // Created inside the loop because nothing here removes the records that the previous
            // count added.
            RelationRoad road;
            AddPeople(tab, kCounts[i]);
            ShowTab(road, tab, kCounts[i]);
            CDlgRelationListBase& dlg = tab.pfnDlg();
            ASSERT_TRUE(dlg.IsWindowVisible());
            const int nPages = tab.anPages[i];
            // GetMaxPage gives the index of the last page, counted from zero, while the label
            // counts from one: 11 friends give index 1 and the text "1/2".
            EXPECT_EQ(dlg.GetMaxPage() + 1, nPages);
            EXPECT_EQ(Text(dlg, 1621), "1/" + std::to_string(nPages));
            EXPECT_EQ(Shown(dlg, 1623), nPages > 1);
            EXPECT_EQ(Shown(dlg, 1624), nPages > 1);
            // The first page holds the first records, the rest of its rows are empty.
            const int nOnPage = std::min(kCounts[i], dlg.GetRowsPerPage());
            for (int nRow = 0; nRow < dlg.GetRowsPerPage(); ++nRow) {
                const char* pszName = dlg.GetRowName(nRow);
                // A row counts as empty whether its name is null or an empty string, so both must
                // be tested before comparing.
                EXPECT_EQ(pszName && *pszName, nRow < nOnPage) << "row " << nRow;
            }
        }
    }
}

TEST(RelationLists, AListShrinkingUnderItsLastPageMovesToTheNewLastPage) {
    for (const TabCase& tab : kTabs) {
        SCOPED_TRACE(tab.pszTab);
        RelationRoad road;
        AddPeople(tab, 20);
        ShowTab(road, tab, 20);
        CDlgRelationListBase& dlg = tab.pfnDlg();
        // Index of the last page for 20 records: 1 with ten rows a page, 2 on the sect page.
        const int nLast = tab.anPages[3] - 1;
        for (int i = 0; i < nLast + 1; ++i) road.Click(dlg, 1624);  // one click too many does nothing
        ASSERT_EQ(dlg.GetCurPage(), nLast);
        // Ten rows leave 20 - 1 * 10 = 10 records on the last page; the sect page leaves 20 - 2 *
        // 9 = 2.
        const int nOnLast = 20 - nLast * dlg.GetRowsPerPage();
        EXPECT_TRUE(dlg.GetRowName(nOnLast - 1) && *dlg.GetRowName(nOnLast - 1));
        // The row after the last record. On the sect page this is row 2, an empty row; on a full
        // page of ten it is row 10, just outside the page, where no name may come back either.
        EXPECT_FALSE(dlg.GetRowName(nOnLast) && *dlg.GetRowName(nOnLast));

        testkit::ClearRelations();
        // Calls AddPeopleNow because AddPeople would skip the sect page. The tab is refreshed
        // without being opened again, so it still stands on its old last page when the list
        // shrinks to five.
        AddPeopleNow(tab, 5);
        dlg.RefreshList();
        EXPECT_EQ(dlg.GetCurPage(), 0);
        EXPECT_EQ(dlg.GetMaxPage(), 0);
        EXPECT_EQ(Text(dlg, 1621), "1/1");
        for (int nRow = 0; nRow < dlg.GetRowsPerPage(); ++nRow)
            EXPECT_EQ(dlg.GetRowName(nRow) && *dlg.GetRowName(nRow), nRow < 5) << "row " << nRow;
        road.Click(dlg, 1623);  // no page before the first
        EXPECT_EQ(dlg.GetCurPage(), 0);
    }
}

TEST(RelationLists, ADoubleClickChatsWithTheOnlineAndWhoLeftMessagesAndLeavesTheOfflineAMessage) {
    RelationRoad road;
    testkit::AddFriend(RelationPerson{1000201, "Alder", TRUE});
    testkit::AddFriend(RelationPerson{1000202, "Bryony", FALSE});
    testkit::AddFriend(RelationPerson{1000203, "Corin", FALSE});
    CLeaveMsg* pMsg = CreateLeaveMsg();
    pMsg->SetSender("Corin");
    // Corin is offline like Bryony; this waiting message alone makes his double click open a chat.
    GetLeaveMsgManager()->Add(pMsg);
    road.Post(836, 1);
    CDlgFriendTab& tab = GetDlgFriendTab();
    const struct {
        const char* pszName;
        DWORD dwCmd;
    } kCases[] = {{"Alder", 71}, {"Bryony", 694}, {"Corin", 71}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        // Looked up by name, so the test does not depend on the order in which the tab sorts its
        // friends.
        const int nRow = RowOf(tab, c.pszName);
        ASSERT_GE(nRow, 0);
        // Drops what opening the tab or the previous case left behind, so the counts below belong
        // to this double click.
        road.Take();
        platform::partners::ResetForTest();
        road.DoubleClick(tab, kRelationRowFrame[nRow]);
        const std::vector<WindowMessage> commands = road.TakeCommands();
        const auto posted = [&](DWORD dwCmd) {
            return std::count_if(commands.begin(), commands.end(),
                                 [dwCmd](const WindowMessage& m) { return m.wParam == dwCmd; });
        };
        EXPECT_EQ(posted(c.dwCmd), 1);
        // The other command must stay away too: a row either chats or offers to leave a message,
        // not both.
        EXPECT_EQ(posted(c.dwCmd == 71 ? 694 : 71), 0);
        if (c.dwCmd == 71) {
            // 71 takes its name out of the command and opens the chat for it.
            EXPECT_TRUE(testkit::ChatOpened(c.pszName));
        } else {
            // 694 takes its name out of the command and asks whether to leave
            // the offline player a message.
            const std::vector<RelationRoad::Question> questions = road.TakeQuestions();
            ASSERT_EQ(questions.size(), 1u);
            EXPECT_EQ(testkit::BoxText("szNameCFM"), c.pszName);
        }
        // Holds for both commands, so the shared name has to be set whichever way the double click
        // goes.
        EXPECT_STREQ(g_szRelationChatName, c.pszName);
        EXPECT_EQ(tab.GetSelectedRow(), nRow);  // the press of the double click selected it
    }
    // The manager is reached through a global accessor and not owned by the road, so Corin's
    // message is removed here.
    GetLeaveMsgManager()->Clear();
}

TEST(RelationLists, ARightPressMakesTheRowThePrivateChatTarget) {
    RelationRoad road;
    testkit::AddContact(RelationPerson{1000301, "Dara", FALSE});
    road.Post(836, 5);
    CDlgContactTab& tab = GetDlgContactTab();
    road.Take();
    road.RightClick(tab, kRelationRowFrame[0]);
    const std::vector<DWORD> ids = road.TakeCommandIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 837u), 1);
    EXPECT_EQ(GetDlgChatBar().GetTarget(), "Dara");
    EXPECT_EQ(GetDlgChatBar().GetChannel(), 5002);

    // An empty row is nobody's.
    road.RightClick(tab, kRelationRowFrame[3]);
    // Dara is the only contact and sits in row 0, which leaves row 3 within the page but empty.
    road.DoubleClick(tab, kRelationRowFrame[3]);
    const std::vector<DWORD> none = road.TakeCommandIds();
    EXPECT_EQ(std::count(none.begin(), none.end(), 837u), 0);
    EXPECT_EQ(std::count(none.begin(), none.end(), 71u) + std::count(none.begin(), none.end(), 694u), 0);
    // -1 means no selected row. A double click on a filled row selects it, but one on an empty row
    // must not.
    EXPECT_EQ(tab.GetSelectedRow(), -1);
}

TEST(RelationLists, AHiddenPageHidesTheBlessingDisablesTheShareRankAndUnchecksTheMainButtonInOrder) {
    RelationRoad road;
    road.Post(836, 5);
    road.Take();
    road.Click(GetDlgContactTab(), CDlgContactTab::IDC_CLOSE);
    EXPECT_FALSE(GetDlgContactTab().IsWindowVisible());
    using Cmd = std::pair<DWORD, DWORD>;
    // Compares whole vectors, so the order, the data and the number of these commands must all
    // match.
    EXPECT_EQ(CommandsAmong(road, {229, 443, 191}), (std::vector<Cmd>{{229, 3}, {443, 0}, {191, 197}}));

    // The friends page unchecks the button once of its own first.
    road.Post(836, 1);
    road.Take();
    road.Click(GetDlgFriendTab(), CDlgFriendTab::IDC_CLOSE);
    EXPECT_EQ(CommandsAmong(road, {229, 443, 191}),
              (std::vector<Cmd>{{191, 197}, {229, 3}, {443, 0}, {191, 197}}));
}

TEST(RelationLists, APageMovedByThePlayerIsWhereTheNextTabOpens) {
    RelationRoad road;
    road.Post(836, 1);
    CDlgFriendTab& friends = GetDlgFriendTab();
    RECT rc;
    friends.GetWindowRect(&rc);
    // The player drags the page by its background.
    testkit::ShellKit& shell = road.Kit().Shell();
    // The grab point is measured from the page's corner and has to lie on bare background, since a
    // press on a control would not drag the page.
    const int x0 = rc.left + 150, y0 = rc.top + 3;
    shell.MouseAsApplication(WM_LBUTTONDOWN, MK_LBUTTON, x0, y0);
    // The pointer moves by the distance the corner still has to go. With the left edge at 40, it
    // travels 160 to the right, which puts the edge at 200.
    shell.MouseAsApplication(WM_MOUSEMOVE, MK_LBUTTON, x0 + 200 - rc.left, y0 + 150 - rc.top);
    // Still uses the rectangle read before the drag; reading it again before this release would
    // change the end point.
    shell.MouseAsApplication(WM_LBUTTONUP, 0, x0 + 200 - rc.left, y0 + 150 - rc.top);
    road.Frames();
    friends.GetWindowRect(&rc);
    ASSERT_EQ(rc.left, 200);
    ASSERT_EQ(rc.top, 150);
    EXPECT_EQ(g_nRelationWndX, 200);
    EXPECT_EQ(g_nRelationWndY, 150);

    road.Take();
    road.Click(friends, 1605);  // the enemies tab
    // Clicking the tab check goes through the same command that opens a tab directly, 836 with
    // data 6 for enemies.
    const std::vector<std::pair<DWORD, DWORD>> tabs = CommandsAmong(road, {836});
    EXPECT_EQ(tabs, (std::vector<std::pair<DWORD, DWORD>>{{836, 6}}));
    EXPECT_FALSE(friends.IsWindowVisible());
    CDlgEnemyTab& enemies = GetDlgEnemyTab();
    ASSERT_TRUE(enemies.IsWindowVisible());
    RECT rcEnemies;
    enemies.GetWindowRect(&rcEnemies);
    EXPECT_EQ(rcEnemies.left, 200);
    EXPECT_EQ(rcEnemies.top, 150);
    EXPECT_EQ(rcEnemies.right - rcEnemies.left, 300);  // its size kept
}

TEST(RelationLists, EveryTabCheckCarriesItsPagesTip) {
    RelationRoad road;
    const struct {
        CDlgRelationListBase& (*pfnDlg)();
        int nCtrlId;
        const char* pszTip;
    } kCases[] = {
        {FriendTab, 1605, "Enemies"},          {FriendTab, 1488, "Chat friends"},   {ContactTab, 3595, "Contacts"},
        {ContactTab, 3592, "Tutor sect"},      {EnemyTab, 1486, "Friends"},         {StudentTab, 3593, "Business partners"},
        {ChatFriendList, 1439, "Tutor sect"},  {ChatFriendList, 1435, "Students"},  {ChatFriendList, 1433, ""},
    };
    for (const auto& c : kCases) {
        // No tab is opened first, so the controls and their tips must be there before a page is
        // ever shown.
        CJxCtrl* pCheck = c.pfnDlg().GetCtrl(c.nCtrlId);
        ASSERT_NE(pCheck, nullptr) << c.nCtrlId;
        EXPECT_EQ(pCheck->GetTipText(), c.pszTip) << c.nCtrlId;
    }
}

TEST(RelationLists, RowsOutsideThePageAndEmptyRowsDoNothing) {
    RelationRoad road;
    testkit::AddEnemy(RelationPerson{1000401, "Ebon", TRUE});
    road.Post(836, 6);
    CDlgEnemyTab& tab = GetDlgEnemyTab();
    road.Take();
    // One enemy fills row 0 only. Rows 1 and 9 are empty rows of the page, while -1, 10 and 1000
    // lie outside its ten rows.
    for (int nRow : {-1, 1, 9, 10, 1000}) {
        // The handlers are called directly because a mouse press cannot reach a row that the page
        // does not have.
        tab.OnRowClick(nRow);
        tab.OnRowRightClick(nRow);
        tab.OnRowDoubleClick(nRow);
        tab.OnRowButton(nRow);
    }
    // Runs frames first, so that anything the handlers might have set going has a chance to show
    // up in the checks.
    road.Frames();
    EXPECT_EQ(tab.GetSelectedRow(), -1);
    const std::vector<DWORD> ids = road.TakeCommandIds();
    for (DWORD id : {71u, 694u, 837u}) EXPECT_EQ(testkit::CountOf(ids, id), 0) << id;
    EXPECT_TRUE(road.TakeSent(1010).empty());
    EXPECT_EQ(tab.GetRowName(-1), nullptr);
    // Rows run from 0 to 9, so 10 is the first index past the end and gives null, as -1 does.
    EXPECT_EQ(tab.GetRowName(10), nullptr);
}

}  // namespace
