// The students' sub-list in the sample client: opening and closing it for a
// player with its request and title, the rows of the server's answer page by
// page, an offline row, and the row clicks and view buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "social/RoleListInfo.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgRelationListChild.h"

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;

const RelationPerson kChildStudent{1000901, "Perrin", TRUE, 33};

// The server's answer to the list request: n students of the student, every
// third one offline.
void AnswerWith(RelationRoad& road, int nCount) {
    GetTutor()->ClearInvites();
    static const char* const kNames[] = {"Lark", "Tansy", "Hollis", "Bramble", "Quill", "Moss",
                                         "Fennel", "Rue", "Yarrow", "Sedge", "Teasel", "Sorrel"};
    for (int i = 0; i < nCount; ++i)
        testkit::AddTutorMember(RelationPerson{static_cast<OBJID>(1000950 + i), kNames[i % 12], i % 3 != 1, 20 + i},
                                CRoleListInfo::KIND_INVITE, 400 + i);
    road.Post(1881);  // broadcasts the tutor event the list refreshes on
}

CDlgRelationListChild& OpenForStudent(RelationRoad& road) {
    testkit::AddTutorMember(kChildStudent, CRoleListInfo::KIND_APPRENTICE);
    road.Post(860, kChildStudent.id);
    return GetDlgRelationListChild();
}

TEST(RelationListChild, OpeningAsksForThePlayersStudentsAndASecondOpeningCloses) {
    RelationRoad road;
    testkit::AddTutorMember(RelationPerson{1000902, "Wren", TRUE, 29}, CRoleListInfo::KIND_APPRENTICE);
    CDlgRelationListChild& list = OpenForStudent(road);
    ASSERT_TRUE(list.IsWindowVisible());
    EXPECT_EQ(list.GetShownPlayer(), kChildStudent.id);
    EXPECT_EQ(list.m_staTitle.GetWindowTextString(), "Students of Perrin");
    std::vector<std::string> sent = road.TakeSent(1010);
    ASSERT_EQ(testkit::ActionCodes(sent), std::vector<uint16_t>{9621});
    EXPECT_EQ(testkit::Dword(sent[0], 20), kChildStudent.id);

    // Another student: the list stays open with a new title and request.
    road.Post(860, 1000902);
    EXPECT_TRUE(list.IsWindowVisible());
    EXPECT_EQ(list.m_staTitle.GetWindowTextString(), "Students of Wren");
    EXPECT_EQ(testkit::ActionCodes(road.TakeSent(1010)), std::vector<uint16_t>{9621});

    // The same student again closes it, and the next opening shows it again.
    road.Post(860, 1000902);
    EXPECT_FALSE(list.IsWindowVisible());
    EXPECT_EQ(list.GetShownPlayer(), 0u);
    road.Post(860, 1000902);
    EXPECT_TRUE(list.IsWindowVisible());

    // An id the tutor does not know, or none, opens nothing.
    list.ShowWindow(SW_HIDE);
    road.Take();
    road.Post(860, 1000999);
    list.OpenFor(0, "Nobody");
    list.OpenFor(1000902, nullptr);
    EXPECT_FALSE(list.IsWindowVisible());
    EXPECT_TRUE(road.TakeSent(1010).empty());
}

TEST(RelationListChild, TheAnswerFillsTenRowsAPage) {
    const struct {
        int nCount;
        const char* pszFirstPage;
        int nRowsOnLastPage;
        const char* pszLastPage;
    } kCases[] = {{0, "1/1", 0, "1/1"}, {10, "1/1", 10, "1/1"}, {11, "1/2", 1, "2/2"}, {12, "1/2", 2, "2/2"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nCount);
        RelationRoad road;
        CDlgRelationListChild& list = OpenForStudent(road);
        AnswerWith(road, c.nCount);
        EXPECT_EQ(list.m_staPage.GetWindowTextString(), c.pszFirstPage);
        road.Click(list, CDlgRelationListChild::IDC_NEXT_PAGE);
        EXPECT_EQ(list.m_staPage.GetWindowTextString(), c.pszLastPage);
        int nRows = 0;
        for (int nRow = 0; nRow < CDlgRelationListChild::ROWS_PER_PAGE; ++nRow)
            if (list.GetRowId(nRow) != 0) ++nRows;
        EXPECT_EQ(nRows, c.nRowsOnLastPage);
        road.Click(list, CDlgRelationListChild::IDC_PREV_PAGE);
        EXPECT_EQ(list.m_staPage.GetWindowTextString(), c.pszFirstPage);
        list.ShowWindow(SW_HIDE);
    }
}

TEST(RelationListChild, AnOnlineRowShowsItsPowerAndPortraitAndAnOfflineRowSaysSo) {
    RelationRoad road;
    CDlgRelationListChild& list = OpenForStudent(road);
    AnswerWith(road, 3);
    CRelationRows& rows = list.m_rows;
    EXPECT_EQ(rows.m_staName[0].GetWindowTextString(), "Lark");
    EXPECT_EQ(rows.m_staState[0].GetWindowTextString(), "Power 400");
    EXPECT_TRUE(rows.m_imgPortrait[0].HasIcon());
    EXPECT_TRUE(rows.m_btnMessage[0].IsWindowVisible());
    EXPECT_EQ(rows.m_staName[1].GetWindowTextString(), "Tansy");
    EXPECT_EQ(rows.m_staState[1].GetWindowTextString(), "Offline");
    EXPECT_FALSE(rows.m_imgPortrait[1].HasIcon());
    EXPECT_TRUE(rows.m_btnMessage[1].IsWindowVisible());
    EXPECT_FALSE(rows.m_btnMessage[3].IsWindowVisible());
    EXPECT_EQ(rows.m_staName[3].GetWindowTextString(), "");
    list.ShowWindow(SW_HIDE);
}

TEST(RelationListChild, RowClicksSelectOpenTheCardAndTheViewButtonTalksOrLeavesAMessage) {
    RelationRoad road;
    CDlgRelationListChild& list = OpenForStudent(road);
    AnswerWith(road, 3);
    road.Take();

    road.Click(list, kRelationRowFrame[2]);
    EXPECT_EQ(list.GetSelectedRow(), 2);
    EXPECT_EQ(list.m_rows.m_staFrame[2].GetCheckValue(), 1);
    road.Click(list, kRelationRowFrame[0]);
    EXPECT_EQ(list.m_rows.m_staFrame[2].GetCheckValue(), 0);

    // A double click on an online row opens that player's card; an offline one does nothing.
    road.DoubleClick(list, kRelationRowFrame[0]);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 863), std::vector<DWORD>{1000950});
    road.DoubleClick(list, kRelationRowFrame[1]);
    EXPECT_TRUE(testkit::CommandData(road.TakeCommands(), 863).empty());

    // The view button: a talk to an online player (71), a leave message to an offline one (694).
    road.Click(list, 3484);
    std::vector<testkit::WindowMessage> commands = road.TakeCommands();
    EXPECT_EQ(testkit::CommandData(commands, 71).size(), 1u);
    road.Click(list, 3485);
    commands = road.TakeCommands();
    EXPECT_EQ(testkit::CommandData(commands, 694).size(), 1u);
    EXPECT_TRUE(testkit::CommandData(commands, 71).empty());
    list.ShowWindow(SW_HIDE);
}

}  // namespace
