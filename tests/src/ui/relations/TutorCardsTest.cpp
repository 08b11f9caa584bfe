// The tutor relation cards in the sample client: what the data command and
// the refresh fill, the layouts with their heights and looks, the grade
// titles, a leaving student, the fellow's basic card and the private chat
// of each card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "platform/gui/GuiLayout.h"
#include "social/RoleListInfo.h"
#include "tests/support/DialogControls.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgPlayerInfoCards.h"

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;

// Shared by the tests below, each of which registers the person under the relation kind it needs.
// The last number is the level the cards read back, here 92.
const RelationPerson kCardTutor{1000801, "Master Ilex", TRUE, 92};
const RelationPerson kCardStudent{1000802, "Perrin", TRUE, 33};

// The card opened as a chat line's name opens it: data command 839 with the
// name and the card's number.
void OpenByChat(RelationRoad& road, const char* pszName, int nCard) {
    // The keys number the command's two arguments from 0. Both carry INT in the name, yet the
    // first holds a string. In these tests card number 4 opens CDlgPlayerInfo744 and 5 opens
    // CDlgPlayerInfo745.
    CMyData data;
    data["0_MY_DATA_INT_INDEX"].SetString(pszName);
    data["1_MY_DATA_INT_INDEX"].SetInt(nCard);
    PostCmdData(839, data);
    // The command is only posted above, so frames must run before a caller reads the card.
    road.Frames();
}

// One card serves both relations: the name alone decides whether the tutor or the student layout
// is used, and the refresh works from the name the card remembers.
TEST(TutorCards, TheRelationCardShowsTheTutorOrAStudentAndARefreshShowsThemAgain) {
    RelationRoad road;
    testkit::AddTutorMember(kCardTutor, CRoleListInfo::KIND_TUTOR);
    CRoleListInfo* pStudent = testkit::AddTutorMember(kCardStudent, CRoleListInfo::KIND_APPRENTICE, 1450);
    // The date is a decimal number of the form yyyymmdd: 20240105 is shown further down as
    // 2024-01-05.
    pStudent->dwDate = 20240105;
    CDlgPlayerInfo744& card = GetDlgPlayerInfo744();

    OpenByChat(road, "Master Ilex", 4);
    ASSERT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(card.GetLayout(), CDlgPlayerInfo::LAYOUT_TUTOR);
    EXPECT_EQ(card.m_staTitle.GetWindowTextString(), "Tutor relation");
    EXPECT_EQ(card.m_staName.GetWindowTextString(), "Master Ilex");
    EXPECT_EQ(card.m_staLevel.GetWindowTextString(), "92");
    EXPECT_EQ(card.m_staSTutorLevelLabel.GetWindowTextString(), "Tutor rank");
    // No date is set on this record, so the text comes from what AddTutorMember fills in.
    EXPECT_EQ(card.m_staTJoined.GetWindowTextString(), "2023-11-01");
    EXPECT_FALSE(card.m_btnBetray.IsWindowVisible());
    EXPECT_FALSE(card.GetCtrl(1937)->IsWindowVisible());
    EXPECT_EQ(card.GetRoleId(), kCardTutor.id);

    // The card is still open with the tutor in it, so this also checks that the layout changes in
    // place without a hide in between.
    OpenByChat(road, "Perrin", 4);
    EXPECT_EQ(card.GetLayout(), CDlgPlayerInfo::LAYOUT_STUDENT);
    EXPECT_EQ(card.m_staSTutorLevelLabel.GetWindowTextString(), "Student rank");
    EXPECT_EQ(card.m_staSJoined.GetWindowTextString(), "2024-01-05");
    // 1450 is the last argument given to AddTutorMember above.
    EXPECT_EQ(card.m_staTPower.GetWindowTextString(), "1450");
    EXPECT_TRUE(card.m_btnExpel.IsWindowVisible());
    EXPECT_EQ(card.m_staTitle.GetWindowTextString(), "Tutor relation") << "the card keeps its own title";

    // Command 1881 shows the remembered student again with fresh data.
    pStudent->ucLevel = 34;
    // The level was changed in the listed record itself through pStudent. The command carries no
    // name, so the card has to look up the one it remembers.
    road.Post(1881);
    EXPECT_EQ(card.m_staLevel.GetWindowTextString(), "34");
    EXPECT_EQ(card.GetRememberedName(), "Perrin");

    // An unknown name fills nothing: the student layout over the cleared fields.
    card.ShowWindow(SW_HIDE);
    // The card last held Perrin, so an empty name and a role id of 0 prove that the old person was
    // cleared and not merely left unfilled.
    OpenByChat(road, "Nobody", 4);
    EXPECT_EQ(card.GetLayout(), CDlgPlayerInfo::LAYOUT_STUDENT);
    EXPECT_EQ(card.m_staName.GetWindowTextString(), "");
    EXPECT_EQ(card.GetRoleId(), 0u);
    // The getter hands out the same card object again, so each test hides it at its end to keep it
    // from standing open in the next one.
    card.ShowWindow(SW_HIDE);
}

// The label above the grade follows the relation kind, while the grade's title follows the layout.
// The last case tells them apart: its label is that of a grand-student, its title that of a
// student.
TEST(TutorCards, TheGradeTitleFollowsTheRelationKindAndAGradeOfNoneSaysSo) {
    const struct {
        DWORD dwKind;
        int nGrade;
        const char* pszLabel;
        const char* pszTitle;
    } kCases[] = {
        {CRoleListInfo::KIND_TUTOR, 1, "Tutor rank", "Tutor I"},
        {CRoleListInfo::KIND_APPRENTICE, 2, "Student rank", "Student II"},
        {CRoleListInfo::KIND_APPRENTICE, 0, "Student rank", "No rank"},
        // A grand-student is shown in the student layout, whose grade is a student's.
        {CRoleListInfo::KIND_INVITE, 1, "Grand-student rank", "Student I"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.dwKind) + " grade " + std::to_string(c.nGrade));
        // Each case registers the same person under another kind or grade, so each gets its own
        // road.
        RelationRoad road;
        // The record is made without being listed, so that the grade is in place before AddMember
        // takes it.
        CRoleListInfo* pMember = testkit::MakeTutorRecord(kCardStudent, c.dwKind);
        pMember->nRelationLevel = c.nGrade;
        ASSERT_TRUE(GetTutor()->AddMember(pMember));
        OpenByChat(road, "Perrin", 4);
        CDlgPlayerInfo744& card = GetDlgPlayerInfo744();
        EXPECT_EQ(card.m_staSTutorLevelLabel.GetWindowTextString(), c.pszLabel);
        EXPECT_EQ(card.m_staSTutorLevel.GetWindowTextString(), c.pszTitle);
        card.ShowWindow(SW_HIDE);
    }
}

// The record's ucLast decides between two views of the same area: above 0 it is the count in the
// note, at 0 the contributions and the button come back. Both directions are checked on one open
// card.
TEST(TutorCards, ALeavingStudentShowsTheNoteInPlaceOfTheContributionsAndTheExpelButton) {
    RelationRoad road;
    CRoleListInfo* pStudent = testkit::AddTutorMember(kCardStudent, CRoleListInfo::KIND_APPRENTICE);
    pStudent->ucLast = 3;
    OpenByChat(road, "Perrin", 4);
    CDlgPlayerInfo744& card = GetDlgPlayerInfo744();
    EXPECT_EQ(card.m_staSTipB.GetWindowTextString(), "Betrayed the tutor 3 times");
    // The controls are fetched by number, and the same four must be visible again once the count
    // is back at 0.
    for (int nId : {1940, 1941, 1942, 2507}) EXPECT_FALSE(card.GetCtrl(nId)->IsWindowVisible()) << nId;
    EXPECT_EQ(card.m_staSExp.GetWindowTextString(), "");

    pStudent->ucLast = 0;
    // The first value is shown with one decimal, 12 as "12.0 points", and the second as a whole
    // number. The third is not checked here.
    pStudent->SetTriple(12, 3, 4);
    road.Post(1881);
    EXPECT_EQ(card.m_staSTipB.GetWindowTextString(), "");
    EXPECT_EQ(card.m_staSExp.GetWindowTextString(), "12.0 points");
    EXPECT_EQ(card.m_staSBless.GetWindowTextString(), "3 points");
    for (int nId : {1940, 1941, 1942, 2507}) EXPECT_TRUE(card.GetCtrl(nId)->IsWindowVisible()) << nId;
    card.ShowWindow(SW_HIDE);
}

// The student layout is 40 taller than the tutor layout and moves the view button down by the same
// 40. The growth must be measured from the card's own size, or repeated calls would add up.
TEST(TutorCards, TheStudentLayoutGrowsOnceAndShowingAndHidingKeepTheCardsSizeAndViewButton) {
    RelationRoad road;
    testkit::AddTutorMember(kCardTutor, CRoleListInfo::KIND_TUTOR);
    testkit::AddTutorMember(kCardStudent, CRoleListInfo::KIND_APPRENTICE);
    CDlgPlayerInfo744& card = GetDlgPlayerInfo744();
    OpenByChat(road, "Master Ilex", 4);
    // Both measures are taken in the tutor layout, before the student layout has been shown; all
    // later heights and positions are compared with them.
    const int nBase = testkit::WindowHeight(card);
    const int nViewTop = testkit::TopInDialog(card, card.m_btnView);
    EXPECT_TRUE(card.m_btnView.IsWindowVisible());
    // The tutor layout takes the card's default background section.
    const platform::gui::CJxLayout* pLayout = card.CJxBaseWindow::GetLayout();
    // The call above names CJxBaseWindow because the card's own GetLayout returns the LAYOUT_
    // value instead. A missing layout or section counts as an empty name, as a std::string must
    // not be built from a null pointer.
    const std::string strDefault = pLayout && pLayout->GetAniSection() ? pLayout->GetAniSection() : "";
    EXPECT_EQ(card.GetBackGroundAni(), strDefault);

    card.ShowPlayer("Perrin");
    // The second call finds the card already grown; growing by 40 again would give nBase + 80.
    card.ShowPlayer("Perrin");
    EXPECT_EQ(testkit::WindowHeight(card), nBase + 40) << "twice in a row grows once";
    EXPECT_EQ(testkit::TopInDialog(card, card.m_btnView), nViewTop + 40);
    EXPECT_STREQ(card.GetBackGroundAni(), "PlayerCard_BackStudent");
    card.ShowPlayer("Master Ilex");
    EXPECT_EQ(testkit::WindowHeight(card), nBase);
    EXPECT_EQ(card.GetBackGroundAni(), strDefault);

    // Hidden in the student layout again and again: the card comes back at
    // its own size with the view button in its place.
    for (int i = 0; i < 10; ++i) {
        // Each round hides the card while it is tall. If hiding left the 40 behind, ten rounds
        // would add up to 400, so even a small drift per round shows in the checks below.
        card.ShowWindow(SW_SHOW);
        card.ShowPlayer("Perrin");
        card.ShowWindow(SW_HIDE);
    }
    // Hiding also forgets the layout, so the next ShowPlayer starts from the card's own size.
    EXPECT_EQ(card.GetLayout(), CDlgPlayerInfo::LAYOUT_NONE);
    EXPECT_EQ(testkit::WindowHeight(card), nBase);
    EXPECT_EQ(testkit::TopInDialog(card, card.m_btnView), nViewTop);
}

// Card number 5 reads the fellow students, listed as KIND_SECT, and has the basic layout only.
TEST(TutorCards, TheFellowCardFillsTheBasicLayoutFromTheSchool) {
    RelationRoad road;
    CRoleListInfo* pFellow = testkit::AddTutorMember(RelationPerson{1000803, "Sorrel", TRUE, 47},
                                                     CRoleListInfo::KIND_SECT, 990);
    pFellow->ucValue8 = 1;  // the god's blessing
    OpenByChat(road, "Sorrel", 5);
    CDlgPlayerInfo745& card = GetDlgPlayerInfo745();
    ASSERT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(card.GetLayout(), CDlgPlayerInfo::LAYOUT_GENERAL);
    EXPECT_STREQ(card.GetBackGroundAni(), "PlayerCard_BackBasic");
    EXPECT_EQ(card.m_staTitle.GetWindowTextString(), "Fellow student");
    EXPECT_EQ(card.m_staName.GetWindowTextString(), "Sorrel");
    EXPECT_EQ(card.m_staLevel.GetWindowTextString(), "47");
    EXPECT_TRUE(card.m_staProfession.IsWindowVisible());
    EXPECT_TRUE(card.m_staSeniorLabel.IsWindowVisible());
    EXPECT_TRUE(card.m_staSeniorPower.IsWindowVisible());
    EXPECT_EQ(card.m_staSeniorPower.GetWindowTextString(), "990");
    EXPECT_FALSE(card.m_btnTrace.IsWindowVisible());
    EXPECT_TRUE(card.m_btnPrivateChat.IsWindowVisible());
    EXPECT_TRUE(card.HasGodBless());
    EXPECT_EQ(card.GetRoleId(), 1000803u);
    // More frames pass first, so the picture would also be caught if it appeared only after the
    // card had been filled.
    road.Frames();
    EXPECT_FALSE(card.m_imgPartnerTime.IsWindowVisible());

    // A name the school does not hold leaves the card as it was cleared.
    card.ShowWindow(SW_HIDE);
    OpenByChat(road, "Nobody", 5);
    // Unlike card 4, which falls back to the student layout for an unknown name, this card keeps
    // its basic layout.
    EXPECT_EQ(card.GetLayout(), CDlgPlayerInfo::LAYOUT_GENERAL);
    EXPECT_EQ(card.m_staName.GetWindowTextString(), "");
    EXPECT_EQ(card.GetRoleId(), 0u);
    card.ShowWindow(SW_HIDE);
}

// The same button has two outcomes on the relation card, chosen by the record's ucOnline at the
// time of the click. The tutor's own card does not make that choice.
TEST(TutorCards, PrivateChatTalksToAnOnlinePersonAndOffersALeaveMessageOtherwise) {
    RelationRoad road;
    CRoleListInfo* pStudent = testkit::AddTutorMember(kCardStudent, CRoleListInfo::KIND_APPRENTICE);
    CRoleListInfo* pTutor = testkit::AddTutorMember(kCardTutor, CRoleListInfo::KIND_TUTOR);
    CDlgPlayerInfo744& card = GetDlgPlayerInfo744();
    OpenByChat(road, "Perrin", 4);
    // Opening the card posts commands of its own; they are dropped here so that the next check
    // sees just what the click caused.
    road.Take();
    road.Click(card, CDlgPlayerInfo::IDC_PRIVATE_CHAT);
    EXPECT_EQ(road.TakeDataCommandIds(), std::vector<DWORD>{4007});

    // The card is not refreshed after this change, so the click itself must read the record's
    // present state.
    pStudent->ucOnline = 0;
    road.Click(card, CDlgPlayerInfo::IDC_PRIVATE_CHAT);
    EXPECT_TRUE(road.TakeDataCommandIds().empty());
    // Offline, the click posts command 694 in place of data command 4007, and the question names
    // the person.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 694).size(), 1u);
    const std::vector<RelationRoad::Question> questions = road.TakeQuestions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].strText, "Leave Perrin a message?");
    card.ShowWindow(SW_HIDE);

    // The tutor's own card talks whenever the record has a chat code.
    pTutor->ucOnline = 0;
    CDlgPlayerInfo746& tutorCard = GetDlgPlayerInfo746();
    // This card is shown and filled by direct calls, not through the chat command, and the window
    // is shown before the player is set.
    tutorCard.ShowWindow(SW_SHOW);
    tutorCard.ShowPlayer("Master Ilex");
    road.Frames();
    road.Take();
    road.Click(tutorCard, CDlgPlayerInfo::IDC_PRIVATE_CHAT);
    // The tutor is offline here, yet the talk command goes out and no message is offered.
    EXPECT_EQ(road.TakeDataCommandIds(), std::vector<DWORD>{4007});
    EXPECT_TRUE(testkit::CommandData(road.TakeCommands(), 694).empty());
    EXPECT_EQ(tutorCard.m_staTitle.GetWindowTextString(), "My tutor");
    tutorCard.ShowWindow(SW_HIDE);
}

}  // namespace
