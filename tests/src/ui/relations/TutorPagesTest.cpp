// The tutor system's pages in the sample client: the sect page's fellow
// students and their cards, the students page's order and the expel road,
// leaving the tutor from the sect page and from the tutor panel, and the
// tutor panel's list and its Alt frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/ui/Input.h"
#include "tests/support/ChatLines.h"
#include "tests/support/RelationKit.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/relations/DlgSectTab.h"
#include "ui/relations/DlgStudentTab.h"
#include "ui/relations/DlgTutorBlessing.h"
#include "ui/relations/DlgTutorCard.h"
#include "ui/relations/DlgTutorPanel.h"
#include "ui/relations/RelationRows.h"
#include "tests/support/HeroPurse.h"

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;
using testkit::RowOf;

// The third value is the online flag and the fourth the level, so the cards read "Lv 90" for Orla.
// Fenn is online and Ysolde offline, which gives the two fellows different rows, buttons and power
// texts.
const RelationPerson kTutor{1000801, "Orla", TRUE, 90, 40004};
const RelationPerson kFenn{1000802, "Fenn", TRUE, 48, 20002};
const RelationPerson kYsolde{1000803, "Ysolde", FALSE, 41, 30003};

// The sect page shown, and the server's answer with the fellow students.
void ShowSectPage(RelationRoad& road) {
    // The tutor goes in before the page is shown and the fellows after it, because a show asks for
    // the fellow list anew. Command 1889 then makes the page fill its rows from the members just
    // added.
    testkit::AddTutorMember(kTutor, CRoleListInfo::KIND_TUTOR, 3100);
    road.Post(836, 3);
    testkit::AddTutorMember(kFenn, CRoleListInfo::KIND_SECT, 1500);
    testkit::AddTutorMember(kYsolde, CRoleListInfo::KIND_SECT, 1300);
    road.Post(1889);
}

// Follows one click on an online fellow's message button through its results: two requests to the
// server, command 861 with the fellow's id, and the card that command opens. The second half
// checks that the card does not outlive its fellow in the list.
TEST(SectTab, AnOnlineFellowsButtonAsksForTheRoleAndItsRelationThenOpensItsCard) {
    RelationRoad road;
    ShowSectPage(road);
    CDlgSectTab& tab = GetDlgSectTab();
    const int nOnline = RowOf(tab, "Fenn");
    const int nOffline = RowOf(tab, "Ysolde");
    ASSERT_EQ(nOnline, 0);  // online first
    ASSERT_EQ(nOffline, 1);
    EXPECT_EQ(tab.m_staTutorName.GetWindowTextString(), "Orla");
    EXPECT_EQ(tab.m_staTutorPower.GetWindowTextString(), "Power 3100");
    EXPECT_TRUE(tab.m_btnBreak.IsWindowVisible());
    EXPECT_FALSE(tab.m_btnAskTutor.IsWindowVisible());
    EXPECT_FALSE(tab.m_rows.m_btnMessage[nOffline].IsWindowVisible());
    // Drops everything the setup posted and sent, so the counts below belong to the click alone.
    road.Take();

    road.Click(tab, kRelationRowMessage[nOnline]);
    // The 1015 request holds the fellow's id at byte 4 and the code 163 at byte 8, followed by its
    // strings.
    const std::vector<std::string> strings = road.TakeSent(1015);
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_EQ(testkit::Dword(strings[0], 4), kFenn.id);
    EXPECT_EQ(testkit::Word(strings[0], 8), 163);
    // The bytes are a count of 1, a length of 1 and the character '0'. The literal is split
    // because "\x010" would be read as the single byte 0x10, and the explicit 3 fixes the length
    // compared.
    EXPECT_EQ(strings[0].substr(10, 3), std::string("\x01\x01" "0", 3));  // one string, "0"
    const std::vector<std::string> castle = road.TakeSent(1032);
    ASSERT_EQ(castle.size(), 1u);
    EXPECT_EQ(castle[0].size(), 28u);
    EXPECT_EQ(testkit::Word(castle[0], 22), 120);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 861), std::vector<DWORD>{kFenn.id});
    CDlgSectCard& card = GetDlgSectCard();
    ASSERT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(card.GetPlayerId(), kFenn.id);
    EXPECT_EQ(card.m_fields.m_staName.GetWindowTextString(), "Fenn");

    // The list asked again on the next show loses the fellow: its card's refresh hides it.
    GetTutor()->ClearSect();
    // Clearing the list does not touch the card by itself. The broadcast makes the open windows
    // look their person up again, and the card hides when its id is no longer found.
    CKvDialog::BroadcastEvent(CDlgSectTab::GUI_EVENT_TUTOR);
    EXPECT_FALSE(card.IsWindowVisible());
    road.Post(861, 4242);  // an id the list never had
    EXPECT_FALSE(card.IsWindowVisible());
}

// The sect page's header buttons by the hero's tutor: none asks for one
// only; a tutor can be left and messaged, and online also shows the power
// and the grand-tutor button.
TEST(SectTab, TheHeaderShowsTheTutorButtonsByTheTutorsState) {
    const struct {
        const char* pszCase;
        bool bTutor, bOnline;
        const char* pszPower;
        bool bAsk, bBreak, bMessage, bGrandTutor;
    } kCases[] = {
        {"no tutor", false, false, "", true, false, false, false},
        {"online tutor", true, true, "Power 3100", false, true, true, true},
        {"offline tutor", true, false, "Offline", false, true, true, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        RelationRoad road;
        if (c.bTutor) {
            // Works on a copy, since kTutor is shared by the other tests and only the online flag
            // may differ between the cases.
            RelationPerson tutor = kTutor;
            tutor.bOnline = c.bOnline ? TRUE : FALSE;
            testkit::AddTutorMember(tutor, CRoleListInfo::KIND_TUTOR, 3100);
        }
        road.Post(836, 3);
        CDlgSectTab& tab = GetDlgSectTab();
        ASSERT_TRUE(tab.IsWindowVisible());
        EXPECT_EQ(tab.m_staTutorName.GetWindowTextString(), c.bTutor ? "Orla" : "");
        EXPECT_EQ(tab.m_staTutorPower.GetWindowTextString(), c.pszPower);
        // IsWindowVisible gives an integer BOOL, so the comparison with FALSE turns it into a bool
        // that can be matched with the table's value.
        EXPECT_EQ(tab.m_btnAskTutor.IsWindowVisible() != FALSE, c.bAsk);
        EXPECT_EQ(tab.m_btnBreak.IsWindowVisible() != FALSE, c.bBreak);
        EXPECT_EQ(tab.m_btnMessageTutor.IsWindowVisible() != FALSE, c.bMessage);
        EXPECT_EQ(tab.m_btnGrandTutor.IsWindowVisible() != FALSE, c.bGrandTutor);
        // Hides the page so that the next case's visibility check has to be met by its own 836 and
        // not by a window left open here.
        tab.ShowWindow(SW_HIDE);
    }
}

// The sect page's message-to-tutor button shows the tutor's card (862); a
// tutor of no nobility wears the first insignia with its tip; the card goes
// when the tutor leaves the list, and an unknown id never shows it.
TEST(TutorCard, TheSectPagesTutorButtonShowsTheCardWhichGoesWithTheTutor) {
    // Needs the whole sect page first, as the card is reached through a header button that is
    // visible only while there is a tutor. The power on the card is the bare number 3100, while
    // the page's header writes "Power 3100".
    RelationRoad road;
    ShowSectPage(road);
    CDlgSectTab& tab = GetDlgSectTab();
    road.Take();
    road.Click(tab, CDlgSectTab::IDC_MESSAGE_TUTOR);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 862), std::vector<DWORD>{kTutor.id});
    CDlgTutorCard& card = GetDlgTutorCard();
    ASSERT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(card.GetPlayerId(), kTutor.id);
    EXPECT_EQ(card.m_fields.m_staName.GetWindowTextString(), "Orla");
    EXPECT_EQ(card.m_fields.m_staLevel.GetWindowTextString(), "Lv 90");
    EXPECT_EQ(card.m_fields.m_staPower.GetWindowTextString(), "3100");
    EXPECT_STREQ(card.m_fields.m_imgInsignia.GetTitle(), "InsigniaNoble01");
    EXPECT_EQ(card.m_fields.m_imgInsignia.GetTipText(), "No nobility");

    GetTutor()->ClearMembers();
    CKvDialog::BroadcastEvent(CDlgTutorCard::GUI_EVENT_TUTOR);
    EXPECT_FALSE(card.IsWindowVisible());
    // The tutor's own id serves as the unknown one here, because the members were cleared just
    // above. The command finds nobody and leaves the card hidden.
    road.Post(862, kTutor.id);
    EXPECT_FALSE(card.IsWindowVisible());
}

// Command 229 docks the blessing window left of the friend panel (1) or of
// the character frame, 120 pixels lower (2), with its title and text; any
// other value and its close button hide it.
TEST(TutorBlessing, DocksLeftOfItsAnchorAndHidesOnAnyOtherValue) {
    RelationRoad road;  // the game's windows first: the anchors are theirs
    // The table takes the addresses of live windows, so it must be built after the road. nLower is
    // how far the blessing's top stands below the anchor's top.
    const struct {
        DWORD dwWhere;
        CJxBaseWindow* pAnchor;
        int nLower;
    } kCases[] = {{1, &GetDlgFriendPanel(), 0}, {2, &GetDlgRoleFrame(), 120}};
    CDlgTutorBlessing& dlg = GetDlgTutorBlessing();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwWhere);
        road.Post(229, c.dwWhere);
        ASSERT_TRUE(dlg.IsWindowVisible());
        RECT rcAnchor, rcDlg;
        c.pAnchor->GetWindowRect(&rcAnchor);
        dlg.GetWindowRect(&rcDlg);
        // Docked without a gap: the blessing's right edge is the anchor's left edge. Both
        // rectangles come from GetWindowRect, so they share one coordinate system and can be
        // compared directly.
        EXPECT_EQ(rcDlg.right, rcAnchor.left);
        EXPECT_EQ(rcDlg.top, rcAnchor.top + c.nLower);
        EXPECT_EQ(dlg.m_staTitle.GetWindowTextString(), "Tutor blessing");
        EXPECT_NE(dlg.m_staText.GetWindowTextString().find("share a blessing"), std::string::npos);
        // 3 stands for any value that names no anchor. Hiding inside the loop also makes the
        // second case show the window again instead of only moving it.
        road.Post(229, 3);
        EXPECT_FALSE(dlg.IsWindowVisible());
    }
    // Opens the window once more, since the loop left it hidden and the close button needs a
    // visible window to prove anything.
    road.Post(229, 1);
    road.Click(dlg, CDlgTutorBlessing::IDC_CLOSE);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

// The members are added out of order so that each sort rule is decisive. Cato at level 50 must
// pass Dane at 30 although Dane came first, and offline "b" at level 10 must stand before "a" at
// 70, which shows that level does not count among the offline.
TEST(StudentsTab, StudentsStandOnlineByLevelThenOfflineByNameDescending) {
    RelationRoad road;
    testkit::AddTutorMember(RelationPerson{1000811, "a", FALSE, 70}, CRoleListInfo::KIND_APPRENTICE);
    testkit::AddTutorMember(RelationPerson{1000812, "Dane", TRUE, 30}, CRoleListInfo::KIND_APPRENTICE);
    testkit::AddTutorMember(RelationPerson{1000813, "b", FALSE, 10}, CRoleListInfo::KIND_APPRENTICE);
    testkit::AddTutorMember(RelationPerson{1000814, "Cato", TRUE, 50}, CRoleListInfo::KIND_APPRENTICE);
    // A tutor and a grand-student are no students of the page.
    testkit::AddTutorMember(kTutor, CRoleListInfo::KIND_TUTOR);
    road.Post(836, 2);
    CDlgStudentTab& tab = GetDlgStudentTab();
    std::vector<std::string> rows;
    // GetRowName gives null for a row without a student, which becomes "" here because a
    // std::string cannot be built from null. The empty fifth row also proves that the tutor was
    // left out.
    for (int nRow = 0; nRow < 5; ++nRow) rows.push_back(tab.GetRowName(nRow) ? tab.GetRowName(nRow) : "");
    EXPECT_EQ(rows, (std::vector<std::string>{"Cato", "Dane", "b", "a", ""}));

    // An offline row reads "Offline" without its two buttons, and its message
    // button opens no card; an online row's opens the student card (859).
    EXPECT_EQ(tab.m_rows.m_staState[2].GetWindowTextString(), "Offline");
    EXPECT_FALSE(tab.m_rows.m_btnMessage[2].IsWindowVisible());
    EXPECT_FALSE(tab.m_btnGrandStudent[2].IsWindowVisible());
    EXPECT_TRUE(tab.m_rows.m_btnMessage[0].IsWindowVisible());
    EXPECT_TRUE(tab.m_btnGrandStudent[0].IsWindowVisible());
    road.Take();
    // The offline row's button is hidden and cannot be clicked, so its handler is called directly.
    // The frames after it give a posted command time to arrive before its absence is checked.
    tab.OnRowButton(2);
    road.Frames();
    EXPECT_TRUE(testkit::CommandData(road.TakeCommands(), 859).empty());
    road.Click(tab, kRelationRowMessage[0]);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 859), std::vector<DWORD>{1000814});
}

// Walks the expel button through its gates in order: the account lock, then the selection, then
// the question. Command 150 must stay unposted until both gates are passed.
TEST(StudentsTab, ExpellingNeedsTheUnlockASelectionAndTwoQuestions) {
    RelationRoad road;
    const RelationPerson kStudent{1000821, "Pell", TRUE, 35};
    testkit::AddTutorMember(kStudent, CRoleListInfo::KIND_APPRENTICE);
    road.Post(836, 2);
    CDlgStudentTab& tab = GetDlgStudentTab();
    road.Take();

    // With the lock set, the click posts 3204 and never reaches the expel road. The hero is
    // global, so the lock is cleared again below before the next step.
    g_objHero.m_nAccountLock = 1;
    road.Click(tab, CDlgStudentTab::IDC_EXPEL);
    std::vector<DWORD> ids = road.TakeCommandIds();
    EXPECT_EQ(testkit::CountOf(ids, 3204), 1);
    EXPECT_EQ(testkit::CountOf(ids, 150), 0);
    g_objHero.m_nAccountLock = 0;

    road.Click(tab, CDlgStudentTab::IDC_EXPEL);
    EXPECT_EQ(testkit::LastChatLine(), "Select a student first.");
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 150), 0);

    // A click on the row's frame selects the student. The questions gathered so far are then
    // dropped, so exactly one is expected from the next click.
    road.Click(tab, kRelationRowFrame[0]);
    road.TakeQuestions();
    road.Click(tab, CDlgStudentTab::IDC_EXPEL);
    // The data of 150 tells the two roads apart: 2 expels a student, 1 leaves the tutor. The
    // question carries the same 2 on to command 151.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 150), std::vector<DWORD>{2});
    const std::vector<RelationRoad::Question> asked = road.TakeQuestions();
    ASSERT_EQ(asked.size(), 1u);
    const RelationRoad::Question ask = asked[0];
    EXPECT_EQ(ask.dwKind, 100030u);
    EXPECT_EQ(ask.strText, "Expel Pell?");
    EXPECT_EQ(ask.nOkCmd, 151);
    EXPECT_EQ(ask.nOkData, 2);

    road.Take();
    road.AnswerOk();
    EXPECT_EQ(road.TakeSounds(), std::vector<DWORD>{10004});
    // The request is a 1010 message with action code 9603, and the student's id stands at byte 20.
    const std::vector<std::string> sent = road.TakeSent(1010);
    ASSERT_EQ(testkit::ActionCodes(sent), (std::vector<uint16_t>{9603}));
    EXPECT_EQ(testkit::Dword(sent[0], 20), kStudent.id);
}

// Leaving the tutor from either window: 150/1 asks; its OK, with the money
// the leave costs, posts 3913/1 and 151/1, which plays the leave sound and
// asks again; that OK posts 3913/1, which sends the leave.
class LeaveTutor : public ::testing::TestWithParam<bool> {};

TEST_P(LeaveTutor, GoesThroughTwoQuestionsToTheLeaveRequest) {
    const bool bFromPanel = GetParam();
    RelationRoad road;
    // 50000 is the smallest amount that passes: the gates test below is refused with 49999.
    testkit::SetHeroStones(50000);
    testkit::AddTutorMember(kTutor, CRoleListInfo::KIND_TUTOR);
    if (bFromPanel) {
        GetDlgTutorPanel().ShowWindow(SW_SHOW);
        road.Frames();
        ASSERT_EQ(GetDlgTutorPanel().GetRelationState(), CDlgTutorPanel::RELATION_TUTOR);
    } else {
        road.Post(836, 3);
    }
    road.Take();
    if (bFromPanel)
        road.Click(GetDlgTutorPanel(), CDlgTutorPanel::IDC_TEACHER);
    else
        road.Click(GetDlgSectTab(), CDlgSectTab::IDC_BREAK);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 150), std::vector<DWORD>{1});
    const std::vector<RelationRoad::Question> firstAsked = road.TakeQuestions();
    ASSERT_EQ(firstAsked.size(), 1u);
    EXPECT_EQ(firstAsked[0].dwKind, 100030u);
    EXPECT_EQ(firstAsked[0].strText, "Leave your tutor?");

    road.AnswerOk();
    // The commands are taken once and kept, because both 3913 and 151 have to be found in the same
    // batch.
    const std::vector<testkit::WindowMessage> commands = road.TakeCommands();
    EXPECT_EQ(testkit::CommandData(commands, 3913), std::vector<DWORD>{1});
    EXPECT_EQ(testkit::CommandData(commands, 151), std::vector<DWORD>{1});
    EXPECT_EQ(road.TakeSounds(), std::vector<DWORD>{10003});
    const std::vector<RelationRoad::Question> secondAsked = road.TakeQuestions();
    ASSERT_EQ(secondAsked.size(), 1u);
    const RelationRoad::Question second = secondAsked[0];
    EXPECT_EQ(second.dwKind, 100047u);
    EXPECT_EQ(second.strText, "Leaving Orla costs the blessing. Leave anyway?");
    EXPECT_EQ(second.nOkCmd, 3913);
    EXPECT_EQ(second.nOkData, 1);
    // Throws away the 1010 messages sent up to now, so the check for code 9604 sees only what the
    // second OK sends.
    road.TakeSent(1010);

    road.AnswerOk();
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 3913), std::vector<DWORD>{1});
    const std::vector<std::string> sent = road.TakeSent(1010);
    ASSERT_EQ(testkit::ActionCodes(sent), (std::vector<uint16_t>{9604}));
    EXPECT_EQ(testkit::Dword(sent[0], 20), kTutor.id);
    // The hero's money outlives the test, so it is put back to zero for the tests that follow.
    testkit::SetHeroStones(0);
}

INSTANTIATE_TEST_SUITE_P(FromSectPageAndPanel, LeaveTutor, ::testing::Values(false, true));

TEST(LeaveTutorGates, TheBusyHeroThePoorHeroAndAClosedWindowGetNoLeave) {
    RelationRoad road;
    testkit::AddTutorMember(kTutor, CRoleListInfo::KIND_TUTOR);
    // Less money than the leave costs: the OK only names the cost.
    testkit::SetHeroStones(49999);
    road.Post(836, 3);
    road.Take();
    road.Post(150, 1);
    road.AnswerOk();
    const std::vector<testkit::WindowMessage> commands = road.TakeCommands();
    EXPECT_EQ(testkit::CommandData(commands, 3911), std::vector<DWORD>{290027});
    EXPECT_TRUE(testkit::CommandData(commands, 151).empty());
    EXPECT_TRUE(road.TakeSent(1010).empty());
    testkit::SetHeroStones(0);
    GetDlgSectTab().ShowWindow(SW_HIDE);
    road.Frames();

    // This status stops the leave earlier than the lack of money does: 150 answers with a chat
    // line and no question is asked.
    g_objHero.AddStatus(StatusMask(65));
    road.Take();
    road.Post(150, 1);
    EXPECT_EQ(testkit::LastChatLine(), "You cannot leave the tutor now.");
    EXPECT_TRUE(road.TakeQuestions().empty());
    g_objHero.ClearStatus(StatusMask(65));

    // The leave's OK once both windows closed meanwhile.
    road.Take();
    road.Post(3913, 1);
    EXPECT_TRUE(road.TakeSent(1010).empty());
}

TEST(TutorPanel, ShowsTheTutorAndTheFellowsWithTheirPowerOrOffline) {
    RelationRoad road;
    testkit::AddTutorMember(kTutor, CRoleListInfo::KIND_TUTOR, 3100);
    CDlgTutorPanel& panel = GetDlgTutorPanel();
    panel.ShowWindow(SW_SHOW);
    road.Frames();
    EXPECT_EQ(panel.m_staTutorName.GetWindowTextString(), "Orla");
    EXPECT_EQ(panel.m_staTutorPower.GetWindowTextString(), "3100");
    EXPECT_EQ(panel.m_btnTeacher.GetWindowTextString(), "Leave tutor");
    // The tutor is shown although the fellow list is empty, so the two are filled separately. The
    // fellows therefore have to be added after the show.
    EXPECT_EQ(panel.GetListSize(), 0);  // the show asked for the list again

    testkit::AddTutorMember(kFenn, CRoleListInfo::KIND_SECT, 1500);
    testkit::AddTutorMember(kYsolde, CRoleListInfo::KIND_SECT, 1300);
    for (int i = 0; i < 9; ++i) {
        const std::string name = "Sect" + std::to_string(i);
        testkit::AddTutorMember(RelationPerson{static_cast<OBJID>(1000830 + i), name.c_str(), FALSE, 20},
                                CRoleListInfo::KIND_SECT);
    }
    road.Post(1889);
    // Two named fellows and nine numbered ones make 11. Pages count from 0 and hold nine rows, so
    // the last page is 1 and its rows 0 and 1 are filled while row 2 stays empty.
    ASSERT_EQ(panel.GetListSize(), 11);
    EXPECT_EQ(panel.GetLastPage(), 1);
    EXPECT_EQ(panel.m_staName[0].GetWindowTextString(), "Fenn");
    EXPECT_EQ(panel.m_staPower[0].GetWindowTextString(), "Power 1500");
    EXPECT_EQ(panel.m_staPower[1].GetWindowTextString(), "Offline");
    EXPECT_EQ(panel.m_staPage.GetWindowTextString(), "1/2");
    road.Click(panel, CDlgTutorPanel::IDC_NEXT);
    EXPECT_EQ(panel.GetPage(), 1);
    EXPECT_NE(panel.m_staName[1].GetWindowTextString(), "");
    EXPECT_EQ(panel.m_staName[2].GetWindowTextString(), "");
    road.Click(panel, CDlgTutorPanel::IDC_NEXT);  // no third page
    EXPECT_EQ(panel.GetPage(), 1);
    EXPECT_EQ(panel.m_staPage.GetWindowTextString(), "2/2");

    EXPECT_TRUE(panel.m_btnBook.IsWindowVisible());
    EXPECT_STREQ(panel.m_btnTeacher.GetBackGroundAni(), "Teac_panshi");

    // Without a tutor: the face frame and the hint, no tutor name, no
    // address book, and the button asks for one.
    GetTutor()->ClearMembers();
    panel.Refresh();
    EXPECT_EQ(panel.GetRelationState(), CDlgTutorPanel::RELATION_NONE);
    EXPECT_TRUE(panel.m_imgTutorFrame.IsWindowVisible());
    EXPECT_EQ(panel.m_staNoTutor.GetWindowTextString(), "You have no tutor yet.");
    EXPECT_EQ(panel.m_staTutorName.GetWindowTextString(), "");
    EXPECT_FALSE(panel.m_btnBook.IsWindowVisible());
    EXPECT_STREQ(panel.m_btnTeacher.GetBackGroundAni(), "Teac_baishi");
    road.Take();
    road.Click(panel, CDlgTutorPanel::IDC_TEACHER);
    const std::vector<DWORD> ids = road.TakeCommandIds();
    EXPECT_EQ(testkit::CountOf(ids, 146), 1);
    EXPECT_EQ(testkit::CountOf(ids, 150), 0);
}

// The expected colors fit a cycle of period + 1 steps, yellow up to half the period and blue
// beyond it. With a period of 10, counters 0 to 5 are yellow, 6 to 10 blue, and 11 starts over. A
// period of -1 would make that cycle zero steps long, so negative periods stay yellow.
TEST(TutorPanel, TheAltFrameBlinksByThePeriodTextAndAPeriodOfMinusOneStaysSteady) {
    const DWORD kYellow = 0xffffff00, kBlue = 0xff0000ff;
    const struct {
        unsigned nCounter;
        int nPeriod;
        DWORD dwColor;
    } kCases[] = {
        {0, 10, kYellow}, {5, 10, kYellow}, {6, 10, kBlue}, {10, 10, kBlue}, {11, 10, kYellow},
        {0, 0, kYellow},  {1, 1, kBlue},  {0, -1, kYellow}, {7, -1, kYellow}, {7, -5, kYellow},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(CDlgTutorPanel::BlinkColor(c.nCounter, c.nPeriod), c.dwColor) << c.nCounter << " " << c.nPeriod;
}

TEST(TutorPanel, APeriodTextOfMinusOneDrawsTheAltFrameWithoutFault) {
    RelationRoad road(testkit::WithTexts("160156\t-1\n"));
    // Confirms that the replaced text really reads as -1; otherwise the drawing below would run
    // with an ordinary period and prove nothing.
    ASSERT_EQ(GameTextNumber(160156), -1);
    testkit::AddTutorMember(kTutor, CRoleListInfo::KIND_TUTOR);
    CDlgTutorPanel& panel = GetDlgTutorPanel();
    panel.ShowWindow(SW_SHOW);
    road.Frames();
    testkit::AddTutorMember(kFenn, CRoleListInfo::KIND_SECT);
    road.Post(1889);
    road.MoveTo(panel, 1946);  // over the first name
    // Alt is held over several frames with the pointer on a filled row, so the frame is really
    // drawn with this period. The key is released afterwards, as its state is kept outside the
    // road.
    platform::ui::NoteKey(VK_MENU, true);
    road.Frames(3);
    platform::ui::NoteKey(VK_MENU, false);
    EXPECT_TRUE(panel.IsWindowVisible());
    EXPECT_EQ(panel.m_staName[0].GetWindowTextString(), "Fenn");
}

}  // namespace
