// The probation partner list as the main panel opens it with the binding
// lists: ten partners a page, online ones first with their heads, offline
// ones marked; revoke hands the partner to the main window and a double click
// on an online name asks for the details the information window then shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/EquipBindManager.h"
#include "tests/support/RelationKit.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgProbationPartnerList.h"

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;

class ProbationPartnerListTest : public ::testing::Test {
protected:
    ~ProbationPartnerListTest() override {
        List().ShowWindow(SW_HIDE);
        GetEquipBindManager()->Reset();
    }
    CDlgProbationPartnerList& List() { return GetDlgProbationPartnerList(); }
    // Partners on probation, every third one offline, and one past its probation.
    void AddPartners(int nAmount) {
        for (int i = 0; i < nAmount; ++i) {
            m_names.push_back("Partner" + std::to_string(i));
            CFriendInfo* pInfo = testkit::AddFriend(RelationPerson{5000u + i, m_names.back().c_str(), i % 3 != 2}, 1);
            ASSERT_NE(pInfo, nullptr);
            pInfo->partnerGrade = 1;
        }
        testkit::AddFriend(RelationPerson{4999, "Settled", TRUE}, 1);
    }
    // The main panel's opener, as command 1912 runs it with the partner bit set.
    void Open() {
        GetEquipBindManager()->SetReminder(4);
        GetDlgMain().OpenBindingLists();
        road.Frames();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (CKvStatic& name : List().m_staName)
            if (name.IsWindowVisible()) out.push_back(name.GetWindowTextString());
        return out;
    }

    RelationRoad road;
    std::vector<std::string> m_names;
};

TEST_F(ProbationPartnerListTest, TenPartnersAPageOnlineFirstAndShowingReturnsToTheFirstPage) {
    struct Case {
        int nPartners;
        const char* pszPage;
        bool bNext;
    };
    const Case cases[] = {{0, "", false}, {10, "1/1", false}, {11, "1/2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nPartners);
        testkit::ClearRelations();
        m_names.clear();
        AddPartners(c.nPartners);
        List().ShowWindow(SW_HIDE);
        Open();
        ASSERT_TRUE(List().IsWindowVisible());
        EXPECT_EQ(List().m_staPage.GetWindowTextString(), c.pszPage);
        EXPECT_EQ(List().m_btnNext.IsWindowVisible(), c.bNext);
        EXPECT_FALSE(List().m_btnPrev.IsWindowVisible());
        EXPECT_EQ(static_cast<int>(Names().size()), c.nPartners < 10 ? c.nPartners : 10);
    }
    // Online partners come first; an offline row says so and has no head.
    const std::vector<std::string> first = Names();
    const int nOnline = 8;  // 0, 1, 3, 4, 6, 7, 9, 10 of the eleven
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(first[static_cast<size_t>(i)]);
        const bool bOnline = i < nOnline;
        const int nIndex = std::stoi(first[static_cast<size_t>(i)].substr(7));
        EXPECT_EQ(nIndex % 3 != 2, bOnline);
        EXPECT_EQ(List().m_imgHead[i].HasIcon() != 0, bOnline);
        EXPECT_EQ(List().m_staStatus[i].GetWindowTextString(), bOnline ? "" : "Offline");
        EXPECT_TRUE(List().m_btnRevoke[i].IsWindowVisible());
    }
    road.Click(List(), CDlgProbationPartnerList::IDC_NEXT);
    EXPECT_EQ(List().m_staPage.GetWindowTextString(), "2/2");
    EXPECT_EQ(Names().size(), 1u);
    EXPECT_FALSE(List().m_btnRevoke[1].IsWindowVisible());
    EXPECT_TRUE(List().m_btnPrev.IsWindowVisible());
    EXPECT_FALSE(List().m_btnNext.IsWindowVisible());
    // Shown again: the manager's list is rebuilt and the first page comes back.
    List().ShowWindow(SW_HIDE);
    Open();
    EXPECT_EQ(List().GetPage(), 0);
    EXPECT_EQ(List().m_staPage.GetWindowTextString(), "1/2");
}

TEST_F(ProbationPartnerListTest, RevokeHandsThePartnerOnAndADoubleClickAsksOnlyForAnOnlinePartner) {
    AddPartners(3);  // Partner2 is offline, listed last
    Open();
    road.Take();
    road.Click(List(), CDlgProbationPartnerList::IDC_FIRST_REVOKE + 1);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 681), (std::vector<DWORD>{5001}));
    EXPECT_EQ(List().GetRevokedName(), "Partner1");

    road.DoubleClick(List(), CDlgProbationPartnerList::IDC_FIRST_NAME + 2);
    EXPECT_EQ(testkit::LastChatLine(), "That partner is offline.");
    EXPECT_TRUE(road.TakeSent(2059).empty());
    EXPECT_EQ(List().GetQueriedId(), 0u);

    road.DoubleClick(List(), CDlgProbationPartnerList::IDC_FIRST_NAME);
    const std::vector<std::string> sent = road.TakeSent(2059);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::Word(sent[0], 4), 6);
    EXPECT_EQ(List().GetQueriedId(), 5000u);
    // The details arrive: the information window shows the partner in mode 3.
    road.Post(1040);
    EXPECT_TRUE(List().m_dlgPlayerInfo.IsWindowVisible());
    EXPECT_EQ(List().m_dlgPlayerInfo.GetShownName(), "Partner0");
    EXPECT_EQ(List().m_dlgPlayerInfo.GetKind(), 3);
    List().m_dlgPlayerInfo.ShowWindow(SW_HIDE);
}

// The revoke asks with the partner's name; OK asks the server to end that
// partnership.
TEST(ProbationPartnerRevoke, TheMainWindowAsksWithTheNameAndOkEndsThePartnership) {
    RelationRoad road(testkit::WithTexts("161437\tEnd the probation of %s?\n"));
    for (OBJID id : {5000u, 5001u}) {
        const std::string strName = "Partner" + std::to_string(id - 5000);
        CFriendInfo* pInfo = testkit::AddFriend(RelationPerson{id, strName.c_str(), TRUE}, 1);
        ASSERT_NE(pInfo, nullptr);
        pInfo->partnerGrade = 1;
    }
    GetEquipBindManager()->SetReminder(4);
    GetDlgMain().OpenBindingLists();
    road.Take();
    road.TakeQuestions();
    road.Click(GetDlgProbationPartnerList(), CDlgProbationPartnerList::IDC_FIRST_REVOKE + 1);
    road.Frames();
    const auto questions = road.TakeQuestions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].strText, "End the probation of Partner1?");
    EXPECT_EQ(questions[0].nOkCmd, 682);
    EXPECT_EQ(questions[0].nOkData, 5001);
    EXPECT_TRUE(road.TakeSent(2059).empty()) << "nothing goes out before the answer";
    road.AnswerOk();
    road.Frames();
    const std::vector<std::string> sent = road.TakeSent(2059);
    ASSERT_EQ(sent.size(), 1u) << "the partnership's end is asked for";
    EXPECT_EQ(testkit::Word(sent[0], 4), 4);
    GetDlgProbationPartnerList().ShowWindow(SW_HIDE);
    GetEquipBindManager()->Reset();
}

}  // namespace
