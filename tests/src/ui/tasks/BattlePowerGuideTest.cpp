// The battle-power guide opened by its command: the overview, a source's
// pages of lines and the buttons that lead on; and the lesson notice's and
// tutor applicants' commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "social/RoleListInfo.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"
#include "tests/support/DialogKit.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/RelationPeople.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/tasks/BeginnerPrompts.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgBattlePowerGuide.h"
#include "ui/tasks/DlgIntroPro.h"

namespace {

// Drives the battle-power guide and two related commands through a gallery kit: a command or a
// click goes in, then the tests read the windows' state, the posted commands and the sent packets.
// The fixture starts each test with the hero in no syndicate, because the legion and family pages
// depend on it. Commands and packets are read as what is new since the last look, so a test
// discards the old ones before the step it wants to check. The second fixture builds on the first
// and adds a running lesson, a team and the tutor's invites. The windows and the hero are shared
// between tests, so both destructors put them back.
constexpr DWORD kNoRow = 0xFFFF0000;  // mode 0, row -1

// Packs the view as the command carries it: row in the high half, mode in the low half.
// GuideData(1, 6) gives 0x00060001, and GuideData(0, -1) gives kNoRow. The row is made unsigned
// before the shift, and the mask keeps a negative mode from overwriting the row's bits.
DWORD GuideData(int nMode, int nRow) {
    return (static_cast<DWORD>(nRow) << 16) | static_cast<DWORD>(nMode & 0xffff);
}

// Remembers the hero's syndicate id, type and info id, runs the test without a syndicate, and
// restores all three at the end. A test may therefore call SetSyndicate freely without affecting
// the next one.
class BattlePowerGuideTest : public ::testing::Test {
protected:
    BattlePowerGuideTest() {
        CSyndicateManager* pSyn = g_objHero.GetSynMgr();
        m_idSyn = pSyn->GetSynId();
        m_nSynType = pSyn->GetSynType();
        m_idSynInfo = g_objHero.GetSynInfo().idSyn;
        SetSyndicate(0, 0);
        // Whatever the start and the change of syndicate queued is run first and then thrown away,
        // so the first check in a test sees only what that test caused.
        kit.Shell().Pump();
        kit.Sent();
        m_commands();
    }
    ~BattlePowerGuideTest() override {
        CSyndicateManager* pSyn = g_objHero.GetSynMgr();
        pSyn->SetSynId(m_idSyn);
        pSyn->SetSynType(m_nSynType, FALSE);
        g_objHero.GetSynInfo().idSyn = m_idSynInfo;
        Guide().ShowWindow(SW_HIDE);
    }
    static CDlgBattlePowerGuide& Guide() { return GetDlgBattlePowerGuide(); }
    // The syndicate id is held in two places, the manager and the hero's info, and both are set
    // together so that they agree. An id and type of 0 mean no syndicate.
    static void SetSyndicate(DWORD idSyn, int nType) {
        CSyndicateManager* pSyn = g_objHero.GetSynMgr();
        pSyn->SetSynId(idSyn);
        pSyn->SetSynType(nType, FALSE);
        g_objHero.GetSynInfo().idSyn = idSyn;
    }
    // Uses EXPECT because gtest's ASSERT macros need a void function and this one returns the
    // guide. A guide that stays hidden is recorded as a failure, but the test runs on.
    CDlgBattlePowerGuide& Open(DWORD dwData) {
        kit.Command(653, dwData);
        kit.RunFrames(1);
        EXPECT_TRUE(Guide().IsWindowVisible());
        return Guide();
    }
    // Looking takes the new commands away, so a second call after the same click would no longer
    // find them. Check one command per click, or collect the list once.
    bool Posted(DWORD dwCmd, DWORD dwData) {
        bool bFound = false;
        for (const auto& c : m_commands()) bFound = bFound || (c.first == dwCmd && c.second == dwData);
        return bFound;
    }
    // The detail page's page controls: "U", "D" and the page text.
    void ExpectPaging(bool bUp, bool bDown, const std::string& strPage) {
        // An empty strPage goes with both buttons hidden, the state of a source with one page of
        // lines or none.
        EXPECT_EQ(Guide().m_btnPageUp.IsWindowVisible() != FALSE, bUp);
        EXPECT_EQ(Guide().m_btnPageDown.IsWindowVisible() != FALSE, bDown);
        EXPECT_EQ(Guide().m_staPageText.GetWindowTextString(), strPage);
    }
    testkit::GalleryKit kit;
    // Must stay declared after kit: members are built in order of declaration, and this one is
    // built from kit.
    testkit::NewCommands m_commands{kit};
    DWORD m_idSyn = 0;
    int m_nSynType = 0;
    OBJID m_idSynInfo = 0;
};

TEST_F(BattlePowerGuideTest, TheCommandOpensTheOverviewInThePanelSlot) {
    CDlgBattlePowerGuide& dlg = Open(kNoRow);
    // The slot is known by kind 652, not by 653, the command that opened it.
    EXPECT_EQ(GetDlgMain().GetPanelKind(0), 652);
    EXPECT_EQ(dlg.GetMode(), CDlgBattlePowerGuide::MODE_OVERVIEW);
    EXPECT_EQ(dlg.GetRow(), -1);
    for (int i = 0; i < CDlgBattlePowerGuide::ROWS; ++i) {
        EXPECT_TRUE(dlg.m_staRow[i].IsWindowVisible()) << i;
        EXPECT_TRUE(dlg.m_btnDetail[i].IsWindowVisible()) << i;
    }
    EXPECT_EQ(dlg.m_staRow[7].GetWindowTextString(), "A castle");
    EXPECT_EQ(dlg.m_staTitle.GetWindowTextString(), "Battle power guide");
    EXPECT_TRUE(dlg.m_staHeader[2].IsWindowVisible());
    EXPECT_FALSE(dlg.m_btnBack.IsWindowVisible());
    EXPECT_FALSE(dlg.m_staLines.IsWindowVisible());
    EXPECT_TRUE(dlg.m_btnRelated.IsWindowVisible());
    EXPECT_STREQ(dlg.m_btnRelated.GetBackGroundAni(), "bat_assessbtn");
    kit.ClickCtrl(dlg, CDlgBattlePowerGuide::IDC_RELATED);
    EXPECT_TRUE(Posted(205, 0x10001));
    EXPECT_TRUE(dlg.IsWindowVisible());
    kit.ClickCtrl(dlg, CDlgBattlePowerGuide::IDC_CLOSE);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(BattlePowerGuideTest, ASourcesLinesArePagedAndDrawnFromTheBar) {
    CDlgBattlePowerGuide& dlg = Open(kNoRow);
    // Stops the test if the page size differs, since the counts below rest on it: 8 lines at 6 a
    // page make 2 pages, with 6 lines on the first and 2 on the second.
    ASSERT_EQ(dlg.GetLinesPerPage(), 6) << "text 161331 of the sample";
    // 1528 is the detail button of row 0, as the mode and row checked next show.
    kit.ClickCtrl(dlg, 1528);
    EXPECT_EQ(dlg.GetMode(), CDlgBattlePowerGuide::MODE_DETAIL);
    EXPECT_EQ(dlg.GetRow(), 0);
    ASSERT_EQ(dlg.GetLines().size(), 8u);
    EXPECT_EQ(dlg.GetPageCount(), 2);
    EXPECT_FALSE(dlg.m_staRow[0].IsWindowVisible());
    EXPECT_TRUE(dlg.m_btnBack.IsWindowVisible());
    ExpectPaging(false, true, "1/2");
    // The drawn lines are filled while a frame is drawn, so a frame has to run between turning the
    // page and reading them.
    kit.RunFrames(1);
    ASSERT_EQ(dlg.GetDrawnLines().size(), 6u);
    EXPECT_EQ(dlg.GetDrawnLines()[0], "Each piece of equipment adds its own battle power.");
    kit.ClickCtrl(dlg, CDlgBattlePowerGuide::IDC_PAGE_DOWN);
    ExpectPaging(true, false, "2/2");
    kit.RunFrames(1);
    ASSERT_EQ(dlg.GetDrawnLines().size(), 2u);
    EXPECT_EQ(dlg.GetDrawnLines()[1], "Compare a new piece with the one you wear before you change.");
    // Called directly because the button is hidden on the last page and cannot be clicked. The
    // page index counts from 0, so it stays at 1.
    dlg.PageDown();
    EXPECT_EQ(dlg.GetPage(), 1) << "no page after the last";
    // The same source again keeps its page; another starts at page 0.
    dlg.SetView(1, 0);
    EXPECT_EQ(dlg.GetPage(), 1);
    kit.ClickCtrl(dlg, CDlgBattlePowerGuide::IDC_PAGE_UP);
    ExpectPaging(false, true, "1/2");
    // Goes to page 1 first, so that the reset to 0 by the change of source can be seen.
    dlg.PageDown();
    dlg.SetView(1, 9);
    EXPECT_EQ(dlg.GetPage(), 0);
    // A source whose lines fit one page shows no page controls.
    ExpectPaging(false, false, "");
    kit.ClickCtrl(dlg, CDlgBattlePowerGuide::IDC_BACK);
    EXPECT_EQ(dlg.GetMode(), CDlgBattlePowerGuide::MODE_OVERVIEW);
    EXPECT_EQ(dlg.GetRow(), -1);
    kit.RunFrames(1);
    EXPECT_TRUE(dlg.GetDrawnLines().empty()) << "the overview draws no lines";
    // Shown again, the guide starts at page 0 in its last view.
    dlg.SetView(1, 0);
    dlg.PageDown();
    dlg.ShowWindow(SW_HIDE);
    // Hiding and showing resets the page but keeps mode and row, so the guide returns to source 0
    // at its first lines.
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(dlg.GetPage(), 0);
    EXPECT_EQ(dlg.GetRow(), 0);
}

TEST_F(BattlePowerGuideTest, ViewsOutOfRangeAreIgnored) {
    CDlgBattlePowerGuide& dlg = Open(GuideData(1, 2));
    // Each pair breaks one limit: mode above 1, mode below 0, row above 9, row below -1. The guide
    // starts at mode 1, row 2, and a refused view must leave both as they were, never just one of
    // them.
    for (const auto& view : {std::pair<int, int>{2, 0}, {-1, 0}, {1, 10}, {0, -2}}) {
        dlg.SetView(view.first, view.second);
        EXPECT_EQ(dlg.GetMode(), 1);
        EXPECT_EQ(dlg.GetRow(), 2);
    }
    kit.Command(653, GuideData(3, 1));
    EXPECT_EQ(dlg.GetRow(), 2) << "a command with a bad mode changes nothing";
}

TEST_F(BattlePowerGuideTest, EachSourcesButtonOpensItsWindowOrExplains) {
    struct Case {
        int nRow;
        const char* pszSkin;  // null: the button is hidden
        DWORD dwCmd, dwData;
    };
    // These are the answers for a hero without a syndicate. Rows 5 and 6 then post 1197 with a
    // number instead of opening a window; the checks after the loop repeat both rows inside a
    // syndicate and expect 651 and 1834.
    const Case cases[] = {{0, "bat_armattributeBtn", 649, 0}, {1, "bat_leavepetbtn", 650, 0},
                          {2, "bat_counsellorpetbtn", 1467, 0}, {3, nullptr, 0, 0},
                          {4, "bat_chevaliBtn", 500, 0},          {5, "bat_familyinfoBtn", 1197, 161369},
                          {6, "bat_corpsinfobtn", 1197, 161332},  {7, nullptr, 0, 0},
                          {8, nullptr, 0, 0},                     {9, nullptr, 0, 0}};
    CDlgBattlePowerGuide& dlg = Open(kNoRow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nRow);
        dlg.SetView(1, c.nRow);
        EXPECT_EQ(dlg.m_btnRelated.IsWindowVisible() != FALSE, c.pszSkin != nullptr);
        if (!c.pszSkin) continue;
        EXPECT_STREQ(dlg.m_btnRelated.GetBackGroundAni(), c.pszSkin);
        // Drops the commands of the earlier rows, so a match can come only from this row's click.
        m_commands();
        // The window the last row opened lies over the guide: the player closes it first.
        testkit::CloseWindowsOver(dlg, CDlgBattlePowerGuide::IDC_RELATED);
        kit.ClickCtrl(dlg, CDlgBattlePowerGuide::IDC_RELATED);
        EXPECT_TRUE(Posted(c.dwCmd, c.dwData));
        EXPECT_TRUE(dlg.IsWindowVisible());
    }
    // In a syndicate: the family row opens its window, the legion row asks first.
    SetSyndicate(3301, 2);
    dlg.SetView(1, 5);
    m_commands();
    testkit::CloseWindowsOver(dlg, CDlgBattlePowerGuide::IDC_RELATED);
    kit.ClickCtrl(dlg, CDlgBattlePowerGuide::IDC_RELATED);
    EXPECT_TRUE(Posted(651, 0));
    dlg.SetView(1, 6);
    // Empties the packet list, so the single 1010 packet counted below is the one this click sent.
    kit.Sent();
    testkit::CloseWindowsOver(dlg, CDlgBattlePowerGuide::IDC_RELATED);
    kit.ClickCtrl(dlg, CDlgBattlePowerGuide::IDC_RELATED);
    EXPECT_TRUE(Posted(1834, 0));
    const std::vector<std::string> sent = kit.Sent(1010);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(8);
    EXPECT_EQ(r.U32(), 1u) << "the action's id";
}

TEST_F(BattlePowerGuideTest, TheLegionPageTakesTheSyndicateTypeAndOffersItsButtons) {
    // Without a syndicate the type is 0: the table's line of flag 0.
    CDlgBattlePowerGuide& dlg = Open(0x00060001);
    EXPECT_EQ(dlg.GetMode(), 1);
    EXPECT_EQ(dlg.GetRow(), CDlgBattlePowerGuide::ROW_LEGION);
    ASSERT_EQ(dlg.GetLines().size(), 1u);
    EXPECT_TRUE(dlg.m_btnTotem.IsWindowVisible());
    EXPECT_TRUE(dlg.m_btnLegionDetail.IsWindowVisible());
    EXPECT_FALSE(dlg.m_btnDonate.IsWindowVisible());
    // Without a syndicate both buttons only post 1197 and the guide stays open, which is why they
    // can be clicked one after the other here.
    kit.ClickCtrl(dlg, CDlgBattlePowerGuide::IDC_LEGION_DETAIL);
    EXPECT_TRUE(Posted(1197, 161333));
    kit.ClickCtrl(dlg, CDlgBattlePowerGuide::IDC_TOTEM);
    EXPECT_TRUE(Posted(1197, 161334));
    EXPECT_TRUE(dlg.IsWindowVisible());
    // A syndicate of type 5 has no lines of its own: the page keeps no lines.
    SetSyndicate(3301, 5);
    // Mode and row are the same as before, yet the lines must follow the new type: setting the
    // same view again is not a no-op.
    dlg.SetView(1, CDlgBattlePowerGuide::ROW_LEGION);
    EXPECT_TRUE(dlg.GetLines().empty());
    ExpectPaging(false, false, "");
    SetSyndicate(3301, 1);
    dlg.SetView(1, CDlgBattlePowerGuide::ROW_LEGION);
    EXPECT_EQ(dlg.GetLines().size(), 1u);
    kit.Sent();
    kit.ClickCtrl(dlg, CDlgBattlePowerGuide::IDC_LEGION_DETAIL);
    EXPECT_TRUE(Posted(460, 1));
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_FALSE(kit.Sent().empty()) << "the member list is asked for";
    // Within a syndicate the detail button closed the guide, so it is opened again before the
    // totem button can be clicked. 0x00060001 is row 6 in mode 1.
    Open(0x00060001);
    kit.ClickCtrl(dlg, CDlgBattlePowerGuide::IDC_TOTEM);
    EXPECT_TRUE(Posted(1421, 0));
    EXPECT_FALSE(dlg.IsWindowVisible());
    // The nobility page offers the donation on its first page.
    Open(GuideData(1, CDlgBattlePowerGuide::ROW_NOBILITY));
    EXPECT_TRUE(dlg.m_btnDonate.IsWindowVisible());
    EXPECT_FALSE(dlg.m_btnTotem.IsWindowVisible());
    kit.ClickCtrl(dlg, CDlgBattlePowerGuide::IDC_DONATE);
    EXPECT_TRUE(Posted(500, 0));
}

// --- the lesson notice's answer and the tutor applicants --------------------------------

class GuideLessonCommandsTest : public BattlePowerGuideTest {
protected:
    // Runs before the base destructor and before kit is destroyed, so the windows can still be
    // hidden here. The list names CJxDialog because the two dialogs are of different types and
    // need a common pointer type.
    ~GuideLessonCommandsTest() override {
        g_objHero.ClearTeam();
        GetBeginnerTaskManager().Reset();
        for (CJxDialog* pDlg : std::initializer_list<CJxDialog*>{&GetDlgNextCloseNotice(), &GetDlgIntroProStudy()})
            pDlg->ShowWindow(SW_HIDE);
        if (ITutor* pTutor = GetTutor()) pTutor->ClearInvites();
    }
    // A running lesson of four waiting steps held by the notice in a mode.
    static void ShowNotice(int nMode, unsigned idLesson) {
        testkit::WriteBeginnerTasks({{{"Task", std::to_string(idLesson)}, {"NoAutoStart", "1"}}},
                                    {{idLesson, {{"Type", "3"}}},
                                     {idLesson, {{"Type", "3"}}},
                                     {idLesson, {{"Type", "3"}}},
                                     {idLesson, {{"Type", "3"}}}});
        CBeginnerTaskManager& tasks = GetBeginnerTaskManager();
        // The cases reuse one lesson id, so the earlier run is dropped first and each case begins
        // at step 1.
        tasks.Reset();
        tasks.StartTask(idLesson, TRUE);
        tasks.SetTaskStep(idLesson, 1);
        CDlgNextCloseNotice& notice = GetDlgNextCloseNotice();
        notice.ShowWindow(SW_SHOW);
        notice.SetStepMode(nMode);
        notice.SetTaskId(idLesson);
    }
    static void MakeTeam(int nMembers) {
        // The hero is the first member and the others get ids from 1000001 up: a count of 2 gives
        // the hero and one mate, and 0 leaves no team.
        g_objHero.ClearTeam();
        for (int i = 0; i < nMembers; ++i)
            g_objHero.AddTeamMember(i == 0 ? testkit::MakeTeamMember(g_objHero.GetID(), g_objHero.GetName())
                                           : testkit::MakeTeamMember(1000000 + i, "Mate"));
    }
};

TEST_F(GuideLessonCommandsTest, TheNoticeAnswerFollowsItsModeAndTheTeam) {
    const unsigned idLesson = 9970;
    struct Case {
        int nMode, nMembers;
        int nStep;               // the lesson's step after the answer
        const char* pszStudy;    // null: the study introduction stays hidden
    };
    // Mode 0 moves the lesson on one step (a step of 0 is the next one).
    const Case cases[] = {{0, 0, 2, nullptr},
                          {1, 1, 2, "You are in a team now. Hunt together to see the benefits."},
                          {1, 0, 2, "You have no team yet. Open the team window to make one."},
                          {2, 0, 1, "You have no team yet. Open the team window to make one."},
                          {2, 2, 1, nullptr},
                          {3, 0, 1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.nMode << ", " << c.nMembers << " members");
        ShowNotice(c.nMode, idLesson);
        MakeTeam(c.nMembers);
        // Both windows are put in the opposite state first: the introduction hidden, so an earlier
        // case's window does not count, and the group window shown, so its closing can be seen.
        GetDlgIntroProStudy().ShowWindow(SW_HIDE);
        GetDlgGroup().ShowWindow(SW_SHOW);
        kit.Command(885, 0);
        EXPECT_FALSE(GetDlgNextCloseNotice().IsWindowVisible());
        EXPECT_FALSE(GetDlgGroup().IsWindowVisible());
        const CBeginnerTask* pTask = GetBeginnerTaskManager().FindTask(idLesson);
        ASSERT_NE(pTask, nullptr);
        EXPECT_EQ(pTask->m_nCurStep, c.nStep);
        EXPECT_EQ(GetDlgIntroProStudy().IsWindowVisible() != FALSE, c.pszStudy != nullptr);
        if (c.pszStudy) {
            EXPECT_EQ(GetDlgIntroProStudy().m_staText.GetWindowTextString(), c.pszStudy);
        }
    }
    // "下一步" starts the lesson again: a running lesson only says so.
    ShowNotice(3, idLesson);
    m_commands();
    kit.Command(885, 1);
    EXPECT_TRUE(Posted(1197, 220308));
    // A hidden notice answers nothing.
    ShowNotice(0, idLesson);
    // The notice still holds its mode and lesson; only its visibility differs, and that alone must
    // keep the answer from acting.
    GetDlgNextCloseNotice().ShowWindow(SW_HIDE);
    kit.Command(885, 1);
    EXPECT_EQ(GetBeginnerTaskManager().FindTask(idLesson)->m_nCurStep, 1);
}

TEST_F(GuideLessonCommandsTest, EveryApplicantIsAnsweredBeforeOneLine) {
    ITutor* pTutor = GetTutor();
    ASSERT_NE(pTutor, nullptr);
    pTutor->ClearInvites();
    GetDlgTutorBoard().ShowWindow(SW_SHOW);
    // Counted before the command, so the check proves that exactly one line was added when there
    // are no applicants.
    const size_t nLines = testkit::ChatLines().size();
    kit.Command(886, 0);
    EXPECT_FALSE(GetDlgTutorBoard().IsWindowVisible());
    ASSERT_EQ(testkit::ChatLines().size(), nLines + 1);
    EXPECT_EQ(testkit::ChatLines().back().strText, "Nobody has applied to be your student yet.");
    for (OBJID id : {1000101u, 1000102u, 1000103u}) {
        CRoleListInfo* pInfo = new CRoleListInfo;
        pInfo->idRole = id;
        pInfo->dwKind = CRoleListInfo::KIND_INVITE;
        pTutor->AddInvite(pInfo);
    }
    kit.Sent();
    kit.Command(886, 0);
    std::vector<OBJID> answered;
    // Each 1010 packet must carry the hero's id at offset 8 and 1 at offset 16, whatever its
    // action. Only those with action 9600 at offset 24 count as answers, and offset 20 holds the
    // applicant's id.
    for (const std::string& packet : kit.Sent(1010)) {
        testkit::PacketReader r(packet);
        r.Seek(8);
        EXPECT_EQ(r.U32(), g_objHero.GetID());
        r.Seek(16);
        EXPECT_EQ(r.U16(), 1u) << "direction 1";
        r.Seek(20);
        const DWORD dwData = r.U32();
        r.Seek(24);
        if (r.U16() == 9600) answered.push_back(dwData);
    }
    // Compares the whole list, so a missing, repeated or reordered answer fails: the applicants
    // are answered in the order they were added.
    EXPECT_EQ(answered, (std::vector<OBJID>{1000101u, 1000102u, 1000103u}));
    EXPECT_EQ(testkit::ChatLines().back().strText, "Your answer was sent to every applicant.");
}

}  // namespace
