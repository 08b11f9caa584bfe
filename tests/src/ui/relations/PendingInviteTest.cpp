// The pending invitations in the sample client: the list shows the first
// three, a click on a name selects it, go-to answers it and delete removes
// it; the last removal hides both windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "social/InvitationList.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgPendingInviteList.h"

namespace pending_invite_test {

using testkit::RelationRoad;

constexpr OBJID kFirstHost = 1005001;

void AddPendings(int n) {
    CInvitationList* pList = GetInvitationList();
    pList->ClearPending();
    for (int i = 0; i < n; ++i)
        pList->AddPending(kFirstHost + static_cast<OBJID>(i), ("Host" + std::to_string(i + 1)).c_str(), FALSE);
}

std::vector<std::string> Names(CDlgPendingInviteList& list) {
    std::vector<std::string> out;
    for (CKvStatic& sta : list.m_staName) out.push_back(sta.GetWindowTextString());
    return out;
}

CDlgPendingInviteList& OpenList(RelationRoad& road) {
    road.Post(852, 1);
    EXPECT_TRUE(GetDlgPendingInviteTip().IsWindowVisible());
    road.Click(GetDlgPendingInviteTip(), 3069);
    CDlgPendingInviteList& list = GetDlgPendingInviteList();
    EXPECT_TRUE(list.IsWindowVisible());
    return list;
}

TEST(PendingInvites, TheListShowsTheFirstThreeAndDeletingMovesTheRestUp) {
    RelationRoad road;
    AddPendings(5);
    CDlgPendingInviteList& list = OpenList(road);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Host1", "Host2", "Host3"}));
    // Nothing selected: delete asks for a choice and keeps the list.
    road.Click(list, 1115);
    EXPECT_EQ(GetInvitationList()->GetPendingAmount(), 5);
    road.Click(list, 1389);
    EXPECT_EQ(list.GetSelection(), 0);
    road.Click(list, 1115);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Host2", "Host3", "Host4"}));
    EXPECT_EQ(list.GetSelection(), -1);
    GetInvitationList()->ClearPending();
}

TEST(PendingInvites, GoToAnswersTheSelectedInvitationAndTheLastRemovalHidesBoth) {
    RelationRoad road;
    AddPendings(2);
    CDlgPendingInviteList& list = OpenList(road);
    road.Take();
    // Go to without a selection sends nothing.
    road.Click(list, 1114);
    EXPECT_TRUE(road.TakeSent(2231).empty());
    EXPECT_EQ(GetInvitationList()->GetPendingAmount(), 2);
    // An empty name field selects nothing.
    road.Click(list, 1478);
    EXPECT_EQ(list.GetSelection(), -1);
    road.Click(list, 1477);
    road.Click(list, 1114);
    std::vector<std::string> sent = road.TakeSent(2231);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(sent[0][4]), 122u);
    EXPECT_EQ(testkit::Dword(sent[0], 8), kFirstHost + 1);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Host1", "", ""}));
    // The last one: both windows go (command 4015).
    road.Click(list, 1389);
    road.Click(list, 1115);
    road.Frames();
    EXPECT_FALSE(list.IsWindowVisible());
    EXPECT_FALSE(GetDlgPendingInviteTip().IsWindowVisible());
}

}  // namespace pending_invite_test
