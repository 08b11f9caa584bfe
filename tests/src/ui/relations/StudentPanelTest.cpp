// The student panel in the sample client: the hero's students page by page,
// the free places by level, accepting students by the tutor-level table, the
// row clicks that open a student's card and sub-list, expelling under the
// account lock, the tabs, the close button and the main window's refreshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/ui/Input.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgPlayerInfoCards.h"
#include "ui/relations/DlgRelationListChild.h"
#include "ui/relations/DlgStudentPanel.h"

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;

const RelationPerson kPanelTutor{2000701, "Master Ilex", TRUE, 92, 80006};

// The hero, a tutor of tutor level 0 and of a level to take students, with n
// students: every third one offline.
class StudentPanelTest : public ::testing::Test {
protected:
    explicit StudentPanelTest(const testkit::GalleryKitSetup& setup = testkit::GalleryKitSetup{}) : road(setup) {
        m_nLevel = g_objHero.GetLevel();
        m_nRank = g_objHero.GetNobilityRank();
        g_objHero.SetLevel(60);
        g_objHero.SetNobilityRank(0);
    }
    ~StudentPanelTest() override {
        GetDlgStudentPanel().ShowWindow(SW_HIDE);
        GetDlgRelationListChild().ShowWindow(SW_HIDE);
        GetDlgPlayerInfo744().ShowWindow(SW_HIDE);
        g_objHero.SetLevel(m_nLevel);
        g_objHero.SetNobilityRank(m_nRank);
        g_objHero.m_nAccountLock = 0;
    }

    static void AddStudents(int nCount) {
        static const char* const kNames[] = {"Lark", "Tansy", "Hollis", "Bramble", "Quill", "Moss",
                                             "Fennel", "Rue", "Yarrow", "Sedge", "Teasel", "Sorrel"};
        for (int i = 0; i < nCount; ++i) {
            CRoleListInfo* pInfo =
                testkit::AddTutorMember(RelationPerson{static_cast<OBJID>(2000800 + i), kNames[i % 12], i % 3 != 1,
                                                       30 - i, 20002},
                                        CRoleListInfo::KIND_APPRENTICE, 500 + i);
            pInfo->nRelationLevel = i % 2;
        }
    }

    CDlgStudentPanel& Open() {
        CDlgStudentPanel& panel = GetDlgStudentPanel();
        panel.ShowWindow(SW_SHOW);
        road.Frames();
        return panel;
    }

    int RowOf(CDlgStudentPanel& panel, const char* pszName) {
        for (int i = 0; i < CDlgStudentPanel::ROWS; ++i)
            if (panel.GetRow(i).strName == pszName) return i;
        return -1;
    }

    RelationRoad road;
    int m_nLevel = 0;
    int m_nRank = 0;
};

TEST_F(StudentPanelTest, StudentsStandNineAPageOnlineWithTheirGradeAndOfflineInRed) {
    const struct {
        int nStudents;
        const char* pszPages;
        int nRowsOnLastPage;
    } kCases[] = {{0, "1/1", 0}, {9, "1/1", 9}, {10, "1/2", 1}, {12, "1/2", 3}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nStudents);
        GetTutor()->ClearMembers();
        AddStudents(c.nStudents);
        CDlgStudentPanel& panel = Open();
        EXPECT_EQ(panel.m_staPage.GetWindowTextString(), c.pszPages);
        EXPECT_EQ(panel.GetListSize(), c.nStudents);
        // Previous on the first page does nothing.
        road.Click(panel, CDlgStudentPanel::IDC_PREV2);
        EXPECT_EQ(panel.GetPage(), 0);
        road.Click(panel, CDlgStudentPanel::IDC_NEXT2);
        road.Click(panel, CDlgStudentPanel::IDC_NEXT2);
        EXPECT_EQ(panel.GetPage(), panel.GetLastPage());
        int nShown = 0;
        for (int i = 0; i < CDlgStudentPanel::ROWS; ++i) nShown += !panel.GetRow(i).strName.empty();
        EXPECT_EQ(nShown, c.nRowsOnLastPage);
        panel.ShowWindow(SW_HIDE);
    }

    GetTutor()->ClearMembers();
    AddStudents(3);
    CDlgStudentPanel& panel = Open();
    EXPECT_EQ(panel.m_staTitle.GetWindowTextString(), "My students");
    EXPECT_EQ(panel.m_chkSect.GetCheckValue(), 1);
    const int nOnline = RowOf(panel, "Lark");  // grade 0
    const int nGraded = RowOf(panel, "Hollis");  // grade 0, online
    const int nOffline = RowOf(panel, "Tansy");  // grade 1, offline
    ASSERT_GE(nOnline, 0);
    ASSERT_GE(nOffline, 0);
    ASSERT_GE(nGraded, 0);
    EXPECT_EQ(panel.m_staGrade[nOnline].GetWindowTextString(), GameText(230123));
    EXPECT_TRUE(panel.m_imgPortrait[nOnline].HasIcon());
    EXPECT_EQ(panel.m_staGrade[nOffline].GetWindowTextString(), GameText(230149));
    EXPECT_EQ(panel.m_staGrade[nOffline].GetFontColor(), 0xff0000u);
    EXPECT_EQ(panel.m_staName[nOffline].GetFontColor(), 0xff0000u);
    EXPECT_EQ(panel.m_staName[nOnline].GetFontColor(), 0xffffffu);
    EXPECT_FALSE(panel.m_imgPortrait[nOffline].HasIcon());
    GetTutor()->GetMemberByName("Hollis")->nRelationLevel = 2;
    road.Post(1093);
    EXPECT_EQ(panel.m_staGrade[RowOf(panel, "Hollis")].GetWindowTextString(), GameText(230081));
}

// The free places follow the hero's level and the tutor-level table (three
// students at tutor level 0); the collect button waits for level 50.
TEST_F(StudentPanelTest, TheQuotaAndTheCollectButtonFollowTheHerosLevel) {
    char szText[256];
    const struct {
        int nLevel;
        int nStudents;
        std::string strQuota;
        bool bCollect;
        bool bAccept;
    } kCases[] = {
        {49, 1, GameText(230120), false, true},
        {50, 1, (FormatGameText(szText, sizeof szText, GameText(230121), {2}), szText), true, true},
        {60, 3, (FormatGameText(szText, sizeof szText, GameText(230122), {3}), szText), true, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nLevel);
        GetTutor()->ClearMembers();
        AddStudents(c.nStudents);
        g_objHero.SetLevel(c.nLevel);
        CDlgStudentPanel& panel = Open();
        EXPECT_EQ(panel.m_staQuota.GetWindowTextString(), c.strQuota);
        EXPECT_EQ(panel.m_btnCollect.IsWindowVisible() != FALSE, c.bCollect);
        EXPECT_EQ(panel.m_btnAccept.IsWindowVisible() != FALSE, c.bAccept);
        panel.ShowWindow(SW_HIDE);
    }
}

TEST_F(StudentPanelTest, AcceptingStudentsIsRefusedByLevelByTheTutorLevelsLimitAndInStateTwo) {
    const struct {
        int nLevel;
        int nTutorLevel;
        int nStudents;
        bool bTutor;
        DWORD idChat;
        bool bPosts147;
    } kCases[] = {
        {49, 0, 0, false, 10771, false},   // below the minimum level of 50 (text 161244 holds 0)
        {50, 0, 2, false, 10773, true},    // one place left at tutor level 0
        {60, 0, 3, false, 110120, false},  // tutor level 0 takes three
        {60, 0, 2, true, 10773, true},     // the hero's own tutor does not count
        {70, 4, 7, false, 110124, false},  // tutor level 4 takes seven
        {70, 4, 6, false, 10773, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nLevel << " " << c.nTutorLevel << " " << c.nStudents);
        GetTutor()->ClearMembers();
        AddStudents(c.nStudents);
        if (c.bTutor) testkit::AddTutorMember(kPanelTutor, CRoleListInfo::KIND_TUTOR);
        g_objHero.SetLevel(c.nLevel);
        g_objHero.SetNobilityRank(c.nTutorLevel);
        CDlgStudentPanel& panel = Open();
        road.Take();
        g_objChatMsgManager.ClearLines(1);
        // The button hides once the places are taken; the command still reaches it.
        panel.PostMessageA(WM_COMMAND, CDlgStudentPanel::IDC_ACCEPT, 0);
        road.Frames();
        const std::vector<std::string> chat = testkit::ChatLineTexts();
        EXPECT_NE(std::find(chat.begin(), chat.end(), GameText(c.idChat)), chat.end());
        EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 147), c.bPosts147 ? 1 : 0);
        panel.ShowWindow(SW_HIDE);
    }

    // With the tutor's face clicked (state 2) accepting does nothing.
    GetTutor()->ClearMembers();
    testkit::AddTutorMember(kPanelTutor, CRoleListInfo::KIND_TUTOR);
    g_objHero.SetLevel(60);
    g_objHero.SetNobilityRank(0);
    CDlgStudentPanel& panel = Open();
    EXPECT_EQ(panel.GetActionState(), CDlgStudentPanel::STATE_TUTOR);
    road.Take();
    road.Click(panel, CDlgStudentPanel::IDC_TUTOR_AREA);
    EXPECT_EQ(panel.GetActionState(), CDlgStudentPanel::STATE_TUTOR_CLICKED);
    EXPECT_EQ(road.TakeSent(1015).size(), 1u);  // string action 163 for the online tutor
    const std::string strChat = testkit::LastChatLine();
    road.Click(panel, CDlgStudentPanel::IDC_ACCEPT);
    EXPECT_EQ(testkit::LastChatLine(), strChat);
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 147), 0);

    // An offline tutor with the pending mark: the chat says so, state 5.
    GetTutor()->GetKind4Member()->ucOnline = 0;
    GetTutor()->GetKind4Member()->ucValue8 = 1;
    road.Click(panel, CDlgStudentPanel::IDC_TUTOR_AREA);
    EXPECT_EQ(testkit::LastChatLine(), GameText(161079));
    EXPECT_EQ(panel.GetActionState(), CDlgStudentPanel::STATE_TUTOR_PENDING);
    EXPECT_TRUE(road.TakeSent(1015).empty());
}

// A click on an online student opens the student's card and asks about the
// student; a click on an offline one says so. The relation button then opens
// the student's sub-list, and a second press closes it.
TEST_F(StudentPanelTest, ClickingAStudentShowsItsCardAndTheRelationButtonItsSubList) {
    AddStudents(3);
    CDlgStudentPanel& panel = Open();
    const int nLark = RowOf(panel, "Lark");
    const int nTansy = RowOf(panel, "Tansy");
    road.Take();
    road.Click(panel, CDlgStudentPanel::kNameIds[nLark]);
    EXPECT_EQ(panel.GetSelectedRow(), nLark);
    EXPECT_EQ(panel.GetActionState(), CDlgStudentPanel::STATE_ONLINE_STUDENT);
    CDlgPlayerInfo744& card = GetDlgPlayerInfo744();
    EXPECT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(road.TakeSent(1015).size(), 1u);
    const std::vector<std::string> castle = road.TakeSent(1032);
    ASSERT_EQ(castle.size(), 1u);
    EXPECT_TRUE(panel.m_btnAction.IsWindowVisible());
    EXPECT_TRUE(panel.m_btnExpel.IsWindowVisible());
    EXPECT_TRUE(panel.m_btnView[nLark].IsWindowVisible());

    CDlgRelationListChild& child = GetDlgRelationListChild();
    road.Click(panel, CDlgStudentPanel::IDC_ACTION);
    EXPECT_TRUE(child.IsWindowVisible());
    EXPECT_FALSE(card.IsWindowVisible());
    EXPECT_EQ(child.GetShownPlayer(), 2000800u);
    EXPECT_EQ(testkit::ActionCodes(road.TakeSent(1010)), std::vector<uint16_t>{9621});
    road.Click(panel, CDlgStudentPanel::IDC_ACTION);
    EXPECT_FALSE(child.IsWindowVisible());

    // The student button of the hovered row opens the sub-list too.
    road.MoveTo(panel, CDlgStudentPanel::IDC_ROW_FRAME + nLark);
    road.Frames();
    EXPECT_EQ(panel.GetHoveredRow(), nLark);
    ASSERT_TRUE(panel.m_btnStudent[nLark].IsWindowVisible());
    road.Click(panel, CDlgStudentPanel::IDC_ROW_STUDENT + nLark);
    EXPECT_TRUE(child.IsWindowVisible());
    child.ShowWindow(SW_HIDE);

    // An offline student: the card hides and the chat says the student is away.
    road.Click(panel, CDlgStudentPanel::kNameIds[nTansy]);
    EXPECT_EQ(panel.GetActionState(), CDlgStudentPanel::STATE_OFFLINE_STUDENT);
    EXPECT_FALSE(card.IsWindowVisible());
    EXPECT_EQ(testkit::LastChatLine(), GameText(161078));
    // Offline, the relation button asks for nothing.
    road.Take();
    road.Click(panel, CDlgStudentPanel::IDC_ACTION);
    EXPECT_FALSE(child.IsWindowVisible());
    EXPECT_TRUE(road.TakeSent(1010).empty());

    // A student with the pending mark: the relation button alone.
    GetTutor()->GetMemberByName("Lark")->ucValue8 = 1;
    road.Click(panel, CDlgStudentPanel::kNameIds[nLark]);
    EXPECT_EQ(panel.GetActionState(), CDlgStudentPanel::STATE_STUDENT_PENDING);
    EXPECT_TRUE(panel.m_btnAction.IsWindowVisible());
    EXPECT_FALSE(panel.m_btnExpel.IsWindowVisible());
}

TEST_F(StudentPanelTest, ExpellingAsksForTheAccountLockWhileItIsOn) {
    AddStudents(2);
    CDlgStudentPanel& panel = Open();
    for (int nLock : {1, 0}) {
        SCOPED_TRACE(nLock);
        g_objHero.m_nAccountLock = nLock;
        road.Click(panel, CDlgStudentPanel::kNameIds[RowOf(panel, "Lark")]);
        road.Take();
        road.Click(panel, CDlgStudentPanel::IDC_EXPEL);
        const std::vector<testkit::WindowMessage> commands = road.TakeCommands();
        if (nLock) {
            EXPECT_EQ(testkit::CommandData(commands, 3204), std::vector<DWORD>{1});
            EXPECT_TRUE(testkit::CommandData(commands, 150).empty());
        } else {
            EXPECT_EQ(testkit::CommandData(commands, 150), std::vector<DWORD>{2});
        }
        EXPECT_FALSE(GetDlgPlayerInfo744().IsWindowVisible());
    }
}

// Double clicks chat with an online student or leave a message for an
// offline one; Alt and a click names the student for command 837.
TEST_F(StudentPanelTest, DoubleClicksChatOrLeaveAMessageAndAltClickNamesTheStudent) {
    AddStudents(2);
    CDlgStudentPanel& panel = Open();
    road.Take();
    road.DoubleClick(panel, CDlgStudentPanel::kNameIds[RowOf(panel, "Lark")]);
    std::vector<DWORD> ids = road.TakeCommandIds();
    EXPECT_EQ(testkit::CountOf(ids, 70), 1);
    EXPECT_EQ(testkit::CountOf(ids, 795), 0);
    EXPECT_EQ(testkit::CountOf(road.TakeDataCommandIds(), 4007), 1);

    road.DoubleClick(panel, CDlgStudentPanel::kNameIds[RowOf(panel, "Tansy")]);
    ids = road.TakeCommandIds();
    EXPECT_EQ(testkit::CountOf(ids, 795), 1);
    EXPECT_EQ(testkit::CountOf(ids, 70), 0);
    EXPECT_TRUE(road.TakeDataCommandIds().empty());

    platform::ui::NoteKey(VK_MENU, true);
    road.Click(panel, CDlgStudentPanel::kNameIds[RowOf(panel, "Lark")]);
    platform::ui::NoteKey(VK_MENU, false);
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 837), 1);
}

TEST_F(StudentPanelTest, TheTabsCloseAndTheOtherButtonsPostTheirCommands) {
    AddStudents(1);
    const struct {
        int nCtrl;
        DWORD dwCmd;
        DWORD dwData;
        bool bStays;
    } kCases[] = {
        {CDlgStudentPanel::IDC_CLOSE2, 191, 197, false},     {CDlgStudentPanel::IDC_CONTACTS, 834, 0, true},
        {CDlgStudentPanel::IDC_COLLECT, 622, 0, true},       {CDlgStudentPanel::IDC_TAB_FRIENDS, 836, 1, false},
        {CDlgStudentPanel::IDC_TAB_ENEMIES, 836, 6, false},  {CDlgStudentPanel::IDC_TAB_SENIORS, 836, 3, false},
        {CDlgStudentPanel::IDC_TAB_CONTACTS, 836, 5, false}, {CDlgStudentPanel::IDC_TAB_PARTNERS, 836, 4, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nCtrl);
        CDlgStudentPanel& panel = Open();
        road.Take();
        road.Click(panel, c.nCtrl);
        const std::vector<testkit::WindowMessage> commands = road.TakeCommands();
        EXPECT_EQ(testkit::CommandData(commands, c.dwCmd), std::vector<DWORD>{c.dwData});
        EXPECT_EQ(panel.IsWindowVisible() != FALSE, c.bStays);
        if (c.nCtrl == CDlgStudentPanel::IDC_CLOSE2) {
            EXPECT_EQ(testkit::CommandData(commands, 229), std::vector<DWORD>{3});
            EXPECT_EQ(testkit::CommandData(commands, 443), std::vector<DWORD>{0});
        }
        panel.ShowWindow(SW_HIDE);
    }
}

TEST_F(StudentPanelTest, TheMainWindowRefreshesTheBlessingsAndTheTutorsFigures) {
    testkit::AddTutorMember(kPanelTutor, CRoleListInfo::KIND_TUTOR, 4200);
    AddStudents(1);
    CDlgStudentPanel& panel = Open();
    GetTutor()->SetTutorExpInfo(0, 0, 0);
    road.Post(1892);
    EXPECT_FALSE(panel.m_staBless.IsWindowVisible());
    EXPECT_FALSE(panel.m_btnBlessing.IsWindowVisible());
    GetTutor()->SetTutorExpInfo(0, 4, 0);
    road.Post(1892);
    char szText[128];
    FormatGameText(szText, sizeof szText, GameText(110041), {4});
    EXPECT_EQ(panel.m_staBless.GetWindowTextString(), szText);
    EXPECT_TRUE(panel.m_btnBlessing.IsWindowVisible());

    road.Post(1897);
    EXPECT_EQ(panel.m_staTutorLevel.GetWindowTextString(), "92");
    EXPECT_EQ(panel.m_staTutorPower.GetWindowTextString(), "4200");
    // Hidden, the panel forgets its mode and the student's card goes with it.
    panel.ShowWindow(SW_HIDE);
    EXPECT_EQ(panel.GetMode(), CDlgStudentPanel::MODE_HIDDEN);
    EXPECT_FALSE(GetDlgPlayerInfo744().IsWindowVisible());
}

}  // namespace
