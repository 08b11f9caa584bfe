// The interface, account and social orders posted to the sample client as
// its windows post them: the level notices, the account protection pages
// (only http and https addresses, from the texts or the OEM file), the text
// left for a stranger, the rose ranking, a private chat by a handed name, the
// PK game's entry hours, the quiz contest joined, the confirm box's wait, the
// pet window's question and a ground item picked up after its question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "base/ServerClock.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/RoseRecord.h"
#include "ui/main/StatusIconValues.h"
#include "platform/core/Shell.h"
#include "shell/MyShellDlg.h"
#include "social/LeaveMsgManager.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/ShopKit.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/relations/DlgRoseRank.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/system/DlgConfirm.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

// The tests post a command and look at its effect on the message box, the chat line, a window, the
// sent packets or the addresses handed to the shell. The shell handler is replaced for the life of
// the fixture, so no browser is started. Values set on the hero, the server clock and the global
// flags outlast a test, and the tests that change them set them back.
class InterfaceSocialCommandsTest : public ::testing::Test {
protected:
    InterfaceSocialCommandsTest() {
        g_objChatMsgManager.ClearLines(1);
        // Records each address the client asks the shell to open; a null file is stored as an
        // empty string, because std::string cannot be built from null. The returned 42 reads as
        // success, since ShellExecute reports failure with values of 32 or less.
        platform::SetShellHandler([this](HWND, const char*, const char* pszFile, const char*, const char*, int) {
            m_vecOpened.push_back(pszFile ? pszFile : "");
            return 42;
        });
        kit.Sent();
    }
    // The handler holds a pointer to this fixture and writes to its vector, so it has to be
    // removed before the fixture is gone.
    ~InterfaceSocialCommandsTest() override {
        platform::SetShellHandler(nullptr);
        testkit::CloseBox();
        GetLeaveMsgManager()->SetPendingPair("", "");
    }
    std::string LastLine() {
        const auto lines = testkit::ChatLines();
        return lines.empty() ? "" : lines.back().strText;
    }
    std::vector<std::string> m_vecOpened;
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        // The phone page gets an https address and the password page a file address, so the two
        // account commands show one accepted and one rejected scheme.
        setup.strTexts = "160370\tlevel %d opens at %d\n146082\tthe top level\n160368\tno more levels\n"
                         "160512\thttps://phone.test/bind\n160511\tfile://password\n143401\tmake friends first\n"
                         "129319\tjoin the quiz?\n160406\task the creature?\n129406\ta %s hatches\n";
        return setup;
    }()};
};

// The notice is filled with the level plus ten and then the level itself, so 70 reads "level 80
// opens at 70". 132 and 9999 have texts of their own, and 90 stands for a level without a notice.
TEST_F(InterfaceSocialCommandsTest, TheLevelNoticesNameTheNextBandAndOtherLevelsSayNothing) {
    const struct {
        DWORD dwLevel;
        const char* pszBox;
    } kCases[] = {{70, "level 80 opens at 70"}, {80, "level 90 opens at 80"}, {100, "level 110 opens at 100"},
                  {132, "the top level"},       {9999, "no more levels"},     {90, nullptr}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwLevel);
        // Without this the box of the round before would still be up, and level 90 could not be
        // seen to show none.
        testkit::CloseBox();
        kit.Command(427, c.dwLevel);
        EXPECT_EQ(testkit::BoxShown() ? testkit::BoxMessage() : "", c.pszBox ? c.pszBox : "");
    }
}

TEST_F(InterfaceSocialCommandsTest, TheAccountPagesOpenOnlyWebAddressesFromTheTextsOrTheOemFile) {
    kit.Command(485, 0);
    kit.Command(486, 0);
    // Both commands have run by now, so the single entry shows that the phone page opened and the
    // password page did not.
    EXPECT_EQ(m_vecOpened, (std::vector<std::string>{"https://phone.test/bind"})) << "a file address stays shut";
    m_vecOpened.clear();

    // With this file in place its addresses count instead of the texts. The empty phone address
    // does not fall back to text 160512, which is why the first command opens nothing.
    kit.Shell().Folder().Write("ini/oem.dat", "[AccountSetup]\nType=2\n[AccoutProtect]\nPhoneBinderURL=\n"
                                      "PasswordProtectURL=http://oem.test/pwd\n");
    kit.Command(485, 0);
    EXPECT_TRUE(m_vecOpened.empty()) << "an empty address opens nothing";
    kit.Command(486, 0);
    EXPECT_EQ(m_vecOpened, (std::vector<std::string>{"http://oem.test/pwd"}));
    kit.Shell().Folder().Write("ini/oem.dat", "");
}

// Level 49 is the highest level still refused. The refusal is a chat line, and no 1004 message
// goes out although a name and a text are waiting.
TEST_F(InterfaceSocialCommandsTest, TheTextLeftForAStrangerBelowLevelFiftyIsRefusedAndOpensNothing) {
    CHero& hero = g_objHero;
    const int nLevel = hero.GetLevel();
    hero.SetLevel(49);
    GetLeaveMsgManager()->SetPendingPair("Wanderer", "see you");
    kit.Command(514, 0);
    EXPECT_EQ(LastLine(), "make friends first");
    EXPECT_TRUE(kit.Sent(1004).empty());
    hero.SetLevel(nLevel);
}

TEST_F(InterfaceSocialCommandsTest, TheRoseRankingOfAnotherKindClearsAndShowsTheWindowAndSendsNothing) {
    CHero& hero = g_objHero;
    // The two records are stored under kind 1000 while the command asks for 1500, so their removal
    // shows that the old list is dropped whatever kind was asked for.
    hero.AddRoseRecords(1000, std::vector<CRoseRecord>(2));
    CDlgRoseRank& rank = GetDlgRoseRank();
    rank.ShowWindow(SW_HIDE);
    kit.Command(551, 1500);
    EXPECT_EQ(hero.GetRoseRecordAmount(1000), 0);
    EXPECT_TRUE(rank.IsWindowVisible());
    EXPECT_TRUE(kit.Sent(1015).empty());
    // The white ranking asks for the page the status icon chose.
    g_nRoseRankPage = 4;
    // Data 2000 does send a request, unlike 1500 above. The page travels from the global into the
    // window's own page field and into the packet.
    kit.Command(551, 2000);
    EXPECT_EQ(rank.m_nPage, 4);
    const std::vector<std::string> sent = kit.Sent(1015);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader reader(sent[0]);
    reader.Seek(4);
    EXPECT_EQ(reader.U32(), 4u) << "the page";
    EXPECT_EQ(reader.U16(), 131u);
    g_nRoseRankPage = 0;
    rank.ShowWindow(SW_HIDE);
}

TEST_F(InterfaceSocialCommandsTest, APrivateChatTakesTheHandedNameAndFreesIt) {
    // The name is handed over by a handle that travels as the command's data. The frames that
    // follow let the posted command run and fetch the name.
    ASSERT_TRUE(PostCmdName(611, "Ferrin"));
    kit.RunFrames(2);
    CDlgChatBar& bar = GetDlgChatBar();
    EXPECT_EQ(bar.GetTarget(), "Ferrin");
    char szName[16] = "";
    // No name was handed over under 12345, so the lookup fails and the target set before stays.
    kit.Command(611, 12345);
    EXPECT_EQ(bar.GetTarget(), "Ferrin") << "an unknown handle changes nothing";
    EXPECT_FALSE(TakeCmdName(12345, szName, sizeof szName));
}

// Puts the server clock at hh:mm of its current day.
void SetServerHourMinute(int nHour, int nMinute) {
    // The clock is first set to a fixed moment to learn which time of day it shows, so the helper
    // works without knowing the time zone. If it shows 08:00:00, nNow is 28800, and 21:03 needs
    // 75600 + 180 + 30 - 28800 = 47010 seconds more. The extra 30 seconds put the clock in the
    // middle of the minute, away from its edges.
    SyncServerClock(1800000000u, 0);
    const std::tm* pTm = GetServerTm();
    ASSERT_NE(pTm, nullptr);
    const int nNow = pTm->tm_hour * 3600 + pTm->tm_min * 60 + pTm->tm_sec;
    SyncServerClock(static_cast<DWORD>(1800000000 + nHour * 3600 + nMinute * 60 + 30 - nNow), 0);
}

TEST_F(InterfaceSocialCommandsTest, ThePkGameTakesTheHeroInOnlyBefore2104) {
    // 21:03 is the last minute that lets the hero in and 21:04 the first that does not. 9:00 and
    // 23:59 show that the limit compares the whole time of day and not the minutes alone.
    const struct {
        int nHour, nMinute;
        bool bEntered;
    } kCases[] = {{21, 3, true}, {21, 4, false}, {9, 0, true}, {23, 59, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nHour * 100 + c.nMinute);
        SetServerHourMinute(c.nHour, c.nMinute);
        kit.ClearCommands();
        kit.Command(328, 0);
        EXPECT_EQ(kit.Sent(1031).size(), c.bEntered ? 1u : 0u);
        // A refused entry posts command 1197 with the text id as its data, so the two outcomes
        // exclude each other.
        EXPECT_EQ(kit.GotCommand(1197, 142413), !c.bEntered) << "the closed hours' message box";
    }
    // The clock is global, so the made-up time is taken back for the tests that follow.
    SyncServerClock(0, 0);
}

// Data 0 only asks, and data 1 joins. The join is then repeated with no window, a disabled window
// and an enabled one, as the handling of the window depends on that state.
TEST_F(InterfaceSocialCommandsTest, TheQuizIsAskedThenJoinedAndAnEnabledContestWindowCloses) {
    kit.Command(372, 0);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "join the quiz?");
    testkit::CloseBox();
    kit.ClearCommands();
    kit.Command(372, 1);
    EXPECT_TRUE(kit.GotCommand(1426, 1)) << "no contest window: the close is still posted";
    CDlgMindCompete* pContest = CreateDlgMindCompete();
    ASSERT_NE(pContest, nullptr);
    pContest->ShowWindow(SW_SHOW);
    pContest->EnableWindow(FALSE);
    kit.Command(372, 1);
    EXPECT_TRUE(pContest->IsWindowVisible()) << "a disabled window is left alone";
    pContest->EnableWindow(TRUE);
    kit.Command(372, 1);
    EXPECT_FALSE(pContest->IsWindowVisible());
    // Closing also disables the window, which is the state that the check above shows to be left
    // alone by a further join.
    EXPECT_FALSE(pContest->IsWindowEnabled());
    DeleteDlgMindCompete();
}

TEST_F(InterfaceSocialCommandsTest, TheConfirmBoxWaitsOnlyWhileTheClientDoes) {
    CDlgConfirm& box = GetDlgConfirm();
    box.SetWaiting(FALSE);
    kit.Command(488, 0);
    EXPECT_FALSE(box.IsWaiting());
    // The command copies no data of its own; this flag alone decides whether the box starts to
    // wait.
    g_ucConfirmWait = 1;
    kit.Command(488, 0);
    EXPECT_TRUE(box.IsWaiting());
    g_ucConfirmWait = 0;
    box.SetWaiting(FALSE);
}

TEST_F(InterfaceSocialCommandsTest, ThePetWindowsQuestionSendsTheKeptCreatureAndItem) {
    CHero& hero = g_objHero;
    hero.m_idPetAsk = 2000000011;
    hero.m_idPetAskItem = 7001;
    kit.Command(433, 0);
    EXPECT_EQ(testkit::BoxMessage(), "ask the creature?");
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 434);
    testkit::CloseBox();
    // Command 434 is what the box would post on OK, as its stored id shows. It is posted directly
    // here because the box was closed, and it takes the creature from the hero's field.
    kit.Command(434, 0);
    const auto sent = kit.Sent(1010);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 2000000011u);
    r.Seek(24);
    EXPECT_EQ(r.U16(), 9844);
    hero.m_idPetAsk = hero.m_idPetAskItem = 0;
}

TEST_F(InterfaceSocialCommandsTest, AnAgreedPickUpGoesForTheRememberedGroundItem) {
    CMyShellDlg& dlg = kit.Shell().Dlg();
    // The agreed pick-up carries no data in its command, so the cell and the item id must be
    // remembered here beforehand.
    dlg.m_objPendingPick = CMyShellDlg::CPendingPick{21, 20, 880001};
    kit.Command(411, 0);
    const CommandInfo& cmd = g_objHero.GetCommand();
    EXPECT_EQ(cmd.iType, _COMMAND_PICKUP);
    EXPECT_EQ(cmd.idTarget, 880001u);
    EXPECT_EQ(cmd.posTarget.x, 21);
    EXPECT_EQ(cmd.posTarget.y, 20);
    // Reset only after the checks, since cmd is a reference and may look at the hero's own
    // command.
    g_objHero.ResetCommandObject();
    dlg.m_objPendingPick = CMyShellDlg::CPendingPick{};
}

TEST_F(InterfaceSocialCommandsTest, AStoppedWalkEndsATutorialWalkStepOnlyForItsOwnData) {
    // A running task of the walk step's kind (7) is completed, or not.
    const struct {
        DWORD dwData;
        bool bEnded;
    } kCases[] = {{0, true}, {1, false}, {2, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwData);
        // A new task is started in each round, so a step ended by data 0 cannot affect the rounds
        // for 1 and 2. An Advanced result of -1 marks the ended step.
        const testkit::WaitingTask task = testkit::WaitingTask::OfKind(7);
        ASSERT_TRUE(task.Started());
        kit.Command(333, c.dwData);
        EXPECT_EQ(task.Advanced() == -1, c.bEnded);
    }
    GetBeginnerTaskManager().Reset();
}

TEST_F(InterfaceSocialCommandsTest, ACreatureItemIsPreviewedUnderItsNameAndItsOkPostsNothing) {
    // Only 7955001 is given a name. 7955002 still gets its box, with an empty name, so the message
    // becomes "a  hatches" with two spaces.
    testkit::EnsureItemType(7955001, "Ember egg", 10);
    const struct {
        DWORD idType;
        const char* pszName;
    } kCases[] = {{7955001, "Ember egg"}, {7955002, ""}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.idType);
        testkit::CloseBox();
        kit.Command(454, c.idType);
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxClass(), "CConfirmCreatureItemHandler");
        EXPECT_EQ(testkit::BoxMessage(), std::string("a ") + c.pszName + " hatches");
        EXPECT_EQ(testkit::BoxText("strItemNameCFM"), c.pszName);
        EXPECT_EQ(testkit::BoxText("strTitleCFM"), "PublicInfoBG03");
        EXPECT_EQ(testkit::BoxInt("targetIDCFM"), static_cast<int>(c.idType));
        // An OK command id of 0 means that the box has nothing to post when it is confirmed.
        EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 0);
    }
}

}  // namespace
