// The game masters' chat commands as the chat line hands them over: which
// lines are taken and which go on as chat, the word's letter case, the access
// marks, the posted commands and the coordinate files in the client folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/PostCmd.h"
#include "commands/SlashCommands.h"
#include "hero/Hero.h"
#include "social/InvitationList.h"
#include "social/NobilityManager.h"
#include "tests/support/GalleryKit.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/trade/DlgItemBag.h"

namespace {

// Feeds chat lines to the sample client's ProcessSlashCmd and checks both the answer and what the
// line left behind in the hero, the windows, the client folder and the log. A true answer means
// the line was taken; a false one means it goes on as chat, which many words do even after they
// have run. Commands posted to the main window reach the received list once the shell is pumped,
// so tests that look there clear the list first. The hero is global and outlives a test, so the
// fixture puts the name back and several tests undo their own changes.
class SlashCommandsTest : public ::testing::Test {
protected:
    // The reference comes out of the kit, so the kit must stay declared before it: members are
    // initialised in declaration order.
    SlashCommandsTest() : dlg(kit.Shell().Dlg()) {}
    ~SlashCommandsTest() override { g_objHero.SetName(m_strName.c_str()); }
    BOOL Run(const char* pszLine) { return dlg.ProcessSlashCmd(pszLine); }
    std::string Read(const char* pszName) { return kit.Shell().Folder().Read(pszName); }

    testkit::GalleryKit kit;
    testkit::RecordingShellDlg& dlg;
    // Read while the fixture is built, before a test renames the hero, and written back by the
    // destructor.
    std::string m_strName = g_objHero.GetName();
};

TEST_F(SlashCommandsTest, LinesAreTakenOrPassedByTheirWordInAnyLetterCase) {
    const struct {
        const char* pszLine;
        bool bTaken;
    } kCases[] = {
        {"fps", false},            // no "/": not a command
        {"/", false},              // no word
        {"/   ", false},
        {"/nosuchword 1", false},
        {"/fps", true},
        {"/FPS", true},
        {"/look 5", false},  // runs and goes on as chat
        {"/chgdismode", true},     // taken whatever its arguments
        {"/Action", false},        // taken only with its number
        {"/Action 3", true},
        {"/DisplayTitle", true},
        {"/undisplaytitle", true},
    };
    // The two spellings of the word each flip this flag, so after the table it must be back at the
    // value read here. The title words likewise depend on their order: the one that hides comes
    // last.
    const BOOL bFps = GetDlgMiniMap().IsDebugInfo();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszLine);
        // BOOL is an integer type, so it is turned into a bool before the comparison; otherwise a
        // nonzero answer other than 1 would not match true.
        EXPECT_EQ(Run(c.pszLine) != FALSE, c.bTaken);
    }
    EXPECT_EQ(GetDlgMiniMap().IsDebugInfo(), bFps) << "two toggles";
    EXPECT_FALSE(g_bTitleDisplay);
}

TEST_F(SlashCommandsTest, LookChangesTheHeroAndPostedWordsReachTheMainWindow) {
    EXPECT_FALSE(Run("/LOOK 5"));
    EXPECT_EQ(g_objHero.GetLook(), 5u);
    dlg.received.clear();
    EXPECT_TRUE(Run("/chgdismode 1"));
    EXPECT_FALSE(Run("/todolistmain"));
    EXPECT_FALSE(Run("/synCastle"));
    EXPECT_FALSE(Run("/hideallui"));
    kit.Shell().Pump();
    std::vector<std::pair<DWORD, DWORD>> posted;
    // Other messages may arrive in the same pump, so the four expected commands are picked out.
    // Their order is kept, and the final comparison therefore also checks that they arrive as
    // typed. The argument of the first word travels as the lParam, 1 here; the others carry 0.
    for (const auto& m : dlg.received)
        if (m.message == WM_MY_MESSAGE && (m.wParam == 3707 || m.wParam == 1861 || m.wParam == 1834 || m.wParam == 3749))
            posted.emplace_back(static_cast<DWORD>(m.wParam), static_cast<DWORD>(m.lParam));
    EXPECT_EQ(posted, (std::vector<std::pair<DWORD, DWORD>>{{3707, 1}, {1861, 0}, {1834, 0}, {3749, 0}}));
}

TEST_F(SlashCommandsTest, AutoTestIsTakenOnlyFromANameEndingInThePmMark) {
    const struct {
        const char* pszName;
        // The mark counts in either letter case, but just at the end: the same mark in front
        // fails, and so does a name shorter than the mark itself.
        bool bTaken;
    } kCases[] = {{"Ann[PM]", true}, {"Ann[pm]", true}, {"[PM]Ann", false}, {"Ann[GM]", false}, {"PM]", false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        g_objHero.SetName(c.pszName);
        // Cleared for each case, so a flag set by an earlier name cannot pass for the result of
        // this one.
        GetNobilityManager()->m_bAutoTest = FALSE;
        EXPECT_EQ(Run("/AutoTest 1") != FALSE, c.bTaken);
        EXPECT_EQ(GetNobilityManager()->GetAutoTest() != FALSE, c.bTaken);
    }
    GetNobilityManager()->m_bAutoTest = FALSE;
}

TEST_F(SlashCommandsTest, TheMountWordsNeedThePmMark) {
    const struct {
        const char* pszName;
        // Here the mark may stand anywhere in the name, unlike for the auto test word. The line
        // passes on in each case, so the speed going from 50 to 100 is what shows that the word
        // ran.
        int nSpeed;
    } kCases[] = {{"Ann", 50}, {"Ann[GM]", 50}, {"A[PM]nn", 100}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        g_objHero.SetName(c.pszName);
        g_objHero.m_Info.nActionSpeed = 50;
        EXPECT_FALSE(Run("/unmount"));
        EXPECT_EQ(g_objHero.m_Info.nActionSpeed, c.nSpeed);
    }
    // The hero still bears the marked name of the last case, so a missing mark is not what stops
    // this word.
    EXPECT_FALSE(Run("/setmount 1 1")) << "no such mount: nothing, the line goes on";
}

TEST_F(SlashCommandsTest, ChatterAddsAtMostTwentyTestFriendsEachAnnounced) {
    // The test friends all share id 123, so the records have to be counted; looking one up would
    // not tell 3 from 23.
    auto count = [] {
        int n = 0;
        for (int i = 0; i < g_objHero.GetRelationRecordAmount(); ++i)
            if (g_objHero.GetRelationRecordByIndex(i)->id == 123) ++n;
        return n;
    };
    const int nBefore = count();
    dlg.received.clear();
    EXPECT_FALSE(Run("/chatter 3"));
    kit.Shell().Pump();
    int nPosted = 0;
    for (const auto& m : dlg.received)
        if (m.message == WM_MY_MESSAGE && m.wParam == 4234 && m.lParam == 123) ++nPosted;
    EXPECT_EQ(count(), nBefore + 3);
    EXPECT_EQ(nPosted, 3);
    EXPECT_FALSE(Run("/chatter 2000000000"));
    // The limit of twenty holds for one command, not for the list: 3 from the first line and 20
    // from the second make 23.
    EXPECT_EQ(count(), nBefore + 23);
    // Repeated until no record with the id is left, since the hero's list would carry them into
    // later tests.
    while (g_objHero.DelRelationRecord(123)) {
    }
}

TEST_F(SlashCommandsTest, ChangeCellWritesBesideItsInputWithEveryDotMarked) {
    EXPECT_EQ(CellOutputName("a.b.txt"), "a_output.b_output.txt");
    EXPECT_EQ(CellOutputName("ini/pos.txt"), "ini/pos_output.txt");
    EXPECT_EQ(CellOutputName("plain"), "");

    kit.Shell().Folder().Write("a.b.txt", "3 4\n10 20\n");
    EXPECT_FALSE(Run("/changecell 1 a.b.txt"));
    const std::string strOut = Read("a_output.b_output.txt");
    EXPECT_NE(strOut.find("3 4 ==> "), std::string::npos) << strOut;
    EXPECT_NE(strOut.find("10 20 ==> "), std::string::npos) << strOut;

    // A bad line ends the conversion after the lines before it.
    kit.Shell().Folder().Write("c.txt", "1 2\nbad\n5 6\n");
    Run("/changecell 2 c.txt");
    // The whole file is compared, which shows that "5 6" after the bad line was not converted.
    // Mode 2 leaves this pair as it was.
    EXPECT_EQ(Read("c_output.txt"), "1 2 ==> 1 2\n");
    EXPECT_NE(kit.Shell().Log().find("invalid line found in c.txt."), std::string::npos);

    // The input exists, so the failure comes from its name: without a dot there is no output name.
    kit.Shell().Folder().Write("plain", "1 2\n");
    Run("/changecell 1 plain");
    EXPECT_NE(kit.Shell().Log().find("error on path  plain."), std::string::npos);
}

TEST_F(SlashCommandsTest, ConversionFilesStayInsideTheClientFolder) {
    for (const char* pszLine : {"/changecell 1 ../x.txt", "/changecell 1 /etc/hosts", "/changecell 1 ini/../../x.txt",
                                "/changecell 1 c:\\x.txt", "/changecell 1 missing.txt"}) {
        SCOPED_TRACE(pszLine);
        EXPECT_FALSE(Run(pszLine));
    }
    EXPECT_NE(kit.Shell().Log().find("error on open ../x.txt."), std::string::npos);
    EXPECT_NE(kit.Shell().Log().find("error on open /etc/hosts."), std::string::npos);

    // The fixed pair of "coordinate": taken while its input is missing.
    EXPECT_TRUE(Run("/coordinate"));
    // With the input in place the same word converts it and the line passes on, the reverse of the
    // answer before.
    kit.Shell().Folder().Write("ini/CoordinateInput.txt", "7 8\n");
    EXPECT_FALSE(Run("/coordinate"));
    EXPECT_EQ(Read("ini/CoordinateOutput.txt"), "7 8 ==> 7 8\n");
}

TEST_F(SlashCommandsTest, LongWordsAreCutByTheirFieldWidths) {
    const std::string strLong = "/addeffect " + std::string(600, 'e');
    EXPECT_FALSE(Run(strLong.c_str()));
    const std::string strWord = "/" + std::string(400, 'w');
    EXPECT_FALSE(Run(strWord.c_str()));
    const std::string strNpc = "/npcsay 1 " + std::string(500, 's');
    EXPECT_FALSE(Run(strNpc.c_str()));
}

}  // namespace

namespace {

TEST_F(SlashCommandsTest, ShowHeroPlacesItsShadowsNearTheHeroAndRefusesCountsNoViewShows) {
    const CMyPos posHero = g_objHero.m_Info.posCell;
    const struct {
        const char* pszLine;
        // The cases build on each other: the last three expect the 3 shadows left by the third
        // line.
        size_t nShadows;
    } kCases[] = {
        {"/ShowHero 6", 6},
        {"/ShowHero 0", 0},
        {"/ShowHero 3", 3},
        {"/ShowHero 2000000000", 3},  // refused: the shadows stay
        {"/ShowHero -1", 3},
        {"/ShowHero", 3},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszLine);
        EXPECT_TRUE(Run(c.pszLine));
        ASSERT_EQ(g_objHero.m_vecShadowPos.size(), c.nShadows);
        for (const CMyPos& pos : g_objHero.m_vecShadowPos) {
            EXPECT_LE(std::abs(pos.x - posHero.x), 10);
            EXPECT_LE(std::abs(pos.y - posHero.y), 10);
        }
    }
    g_objHero.SetShadowCount(0);
}

TEST_F(SlashCommandsTest, RollMechineShowsTheSlotMachineWithItsThreeReels) {
    CDlgSlotMachine& machine = GetDlgSlotMachine();
    // Hidden first, so that its showing later can come from the command alone.
    machine.ShowWindow(SW_HIDE);
    EXPECT_FALSE(Run("/RollMechine 1 2"));
    EXPECT_FALSE(machine.IsWindowVisible()) << "three values are needed";
    EXPECT_FALSE(Run("/rollmechine 1 9 4294967295"));
    EXPECT_TRUE(machine.IsWindowVisible());
    EXPECT_EQ(machine.GetReel(0).nTarget, 1);
    EXPECT_EQ(machine.GetReel(1).nTarget, 2);
    // Each value is reduced modulo 7: 9 gives 2, and 4294967295 gives 3 when read as unsigned.
    // Read as a signed number it would be -1 and miss the reel's symbols.
    EXPECT_EQ(machine.GetReel(2).nTarget, static_cast<int>(4294967295u % 7u));
    EXPECT_EQ(machine.GetCoinsBet(), 1) << "a test spin bets one coin";
    machine.ShowWindow(SW_HIDE);
}

TEST_F(SlashCommandsTest, HelmetSuitAndGuideEmotionWordsChangeTheHeroAndPassTheLine) {
    g_objHero.ResetCommandObject();
    // A marker value, so the later match with the role data shows that the guide word replaced it.
    g_objHero.m_Info.cmdProc.nData = -12345;
    EXPECT_FALSE(Run("/armet 7"));
    EXPECT_FALSE(Run("/SUIT 31"));
    EXPECT_FALSE(Run("/guideAction"));
    EXPECT_FALSE(Run("/armet"));  // no number: nothing changes
    EXPECT_EQ(g_objHero.m_Info.usGarmentType, 31);
    EXPECT_EQ(g_objHero.GetCommand().nData, g_objHero.GetRoleData(94));
    EXPECT_EQ(g_objHero.GetViewInfo(_VAR_ARMET), 7);
}

TEST_F(SlashCommandsTest, LeftTimeMakesTheHeroTheInvitationListsCurrentId) {
    CInvitationList* pList = GetInvitationList();
    ASSERT_NE(pList, nullptr);
    // Zeroed so that the hero's id found afterwards must come from the command.
    pList->SetCurrentId(0);
    const int nRefreshes = pList->m_nLeftTimeRefreshes;
    EXPECT_FALSE(Run("/lefttime"));
    EXPECT_EQ(pList->GetHost(), g_objHero.GetID());
    EXPECT_EQ(pList->m_nLeftTimeRefreshes, nRefreshes + 1);
    pList->ClearCurrent();
}

TEST_F(SlashCommandsTest, AbleItemWordsLockAndFreeOneBagCell) {
    CKvGrid& grid = GetDlgItemBag().Grid();
    const struct {
        const char* pszLine;
        // The bag is ten cells wide, so index 12 is column 2, row 1. Flag 0 locks and a nonzero
        // flag frees, 5 as well as 1. The locks add up from case to case: the third line frees the
        // move lock while the use lock of the second remains.
        int nColumn, nRow;
        bool bMoveLocked, bUseLocked;
    } kCases[] = {
        {"/AbleItemMove 12 0", 2, 1, true, false},
        {"/AbleItemUse 12 0", 2, 1, true, true},
        {"/ableitemmove 12 1", 2, 1, false, true},
        {"/AbleItemUse 12 5", 2, 1, false, false},
        {"/AbleItemMove 0 0", 0, 0, true, false},
        {"/AbleItemMove 0 1", 0, 0, false, false},
        {"/AbleItemMove 40 0", 0, 4, false, false},   // past the bag's forty cells
        {"/AbleItemMove -1 0", 0, 0, false, false},
        {"/AbleItemUse 3", 3, 0, false, false},       // no flag: nothing
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszLine);
        EXPECT_FALSE(Run(c.pszLine));
        EXPECT_EQ(grid.IsLeftLocked(c.nColumn, c.nRow) != FALSE, c.bMoveLocked);
        EXPECT_EQ(grid.IsRightLocked(c.nColumn, c.nRow) != FALSE, c.bUseLocked);
    }
}

}  // namespace
