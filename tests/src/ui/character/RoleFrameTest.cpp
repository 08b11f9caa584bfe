// The character window as the player reaches it: the main bar's role and
// skill buttons, its own page buttons and close button, the commands that
// open it, and the window manager's hide-all and restore.
#include <utility>
#include <vector>

#include "platform/ui/MessageBox.h"
#include "base/PostCmd.h"
#include "platform/data/RoleData.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "views/GameUtilitySet.h"

namespace {

using Posted = std::vector<std::pair<DWORD, DWORD>>;

class RoleFrameTest : public ::testing::Test {
protected:
    RoleFrameTest() : kit(FrameSetup()) {
        platform::data::SetSoundPlayer([this](const platform::data::CSoundRequest& r) { m_vecSound.push_back(r.file); });
        CommandsWithData();
    }
    ~RoleFrameTest() override {
        platform::data::SetSoundPlayer(nullptr);
        GetBeginnerTaskManager().Reset();
    }
    static testkit::GalleryKitSetup FrameSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "310222\tCharacter\n10741\tDetails\n10745\tSkills\n10738\tStatistics\n";
        return setup;
    }
    CDlgMain& Panel() { return GetDlgMain(); }
    // The commands posted to the main window since the last call, with their data.
    Posted CommandsWithData() { return m_newCommands(); }
    const std::vector<std::string>& Sounds() const { return m_vecSound; }
    void ClearSounds() { m_vecSound.clear(); }

    testkit::GalleryKit kit;
    testkit::NewCommands m_newCommands{kit};
    std::vector<std::string> m_vecSound;

    CDlgRoleFrame& Frame() { return GetDlgRoleFrame(); }
    // Opens the window with the main bar's role button and draws a frame.
    void Open() {
        kit.ClickCtrl(Panel(), 1005);
        kit.RunFrames(1);
        CommandsWithData();
    }
    // Switches to a page as the player does: its page button, or command 144 for page 3.
    void GoTo(int nPage) {
        static const int kButton[] = {1020, 1609, 1611, 0, 0};
        if (nPage == 3) {
            PostCmd(144, 0);
        } else if (nPage == 4) {
            // The statistics page follows the server's answer (command 1209):
            // here the owner switches as that command does.
            Frame().HidePage(Frame().m_ucPage);
            Frame().UncheckPageButton();
            Frame().m_ucPage = 4;
            Frame().ShowPage(4);
            Frame().m_chkStatistics.SetChecked(1);
        } else {
            kit.ClickCtrl(Frame(), kButton[nPage]);
        }
        kit.RunFrames(1);
        CommandsWithData();
    }
    std::vector<int> CheckedButtons() {
        std::vector<int> out;
        for (int nId : {1020, 1609, 1611, 1612})
            if (Frame().GetCtrl(nId)->GetCheckValue()) out.push_back(nId);
        return out;
    }
    // Which child is shown: 0 equipment, 1 details, 2 skill tabs, 4 statistics, -1 none.
    std::vector<int> ShownChildren() {
        std::vector<int> out;
        if (Frame().m_dlgRoleEquip.IsWindowVisible()) out.push_back(0);
        if (Frame().m_dlgRoleDetail.IsWindowVisible()) out.push_back(1);
        if (Frame().m_dlgSkillTabs.IsWindowVisible()) out.push_back(2);
        if (Frame().m_dlgKillStatistics.IsWindowVisible()) out.push_back(4);
        return out;
    }
};

TEST_F(RoleFrameTest, TheRoleButtonOpensTheEquipmentPageWithItsTitle) {
    kit.ClickCtrl(Panel(), 1005);
    ASSERT_TRUE(Frame().IsWindowVisible());
    EXPECT_EQ(Frame().m_ucPage, 0);
    EXPECT_EQ(CheckedButtons(), std::vector<int>{1020});
    // The children wait for the first drawn frame.
    EXPECT_TRUE(ShownChildren().empty());
    kit.RunFrames(1);
    EXPECT_EQ(ShownChildren(), std::vector<int>{0});
    EXPECT_STREQ(Frame().m_staTitle.GetBackGroundAni(), "RoleInfo_EquipTitle");
    EXPECT_EQ(Frame().m_chkStatistics.GetTipText(), "Statistics");
}

TEST_F(RoleFrameTest, PageButtonsSwitchPagesAndTellTheMainWindowForAttributesAndSkills) {
    const struct {
        int nFrom, nButton, nPage;
        std::vector<int> children;
        Posted posted;
    } kCases[] = {
        // The button of the page shown stays pressed; only 1609 and 1611 tell
        // the main window; the skill tabs release the skill button as they go.
        {2, 1611, 2, {2}, {{28, 4}}},
        {1, 1609, 1, {1}, {{28, 4}}},
        {0, 1020, 0, {0}, {}},
        {0, 1609, 1, {1}, {{28, 4}}},
        {0, 1611, 2, {2}, {{28, 4}}},
        {2, 1020, 0, {0}, {{191, 829}}},
        {4, 1609, 1, {1}, {{28, 4}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "page " << c.nFrom << ", button " << c.nButton);
        Open();
        GoTo(c.nFrom);
        kit.ClickCtrl(Frame(), c.nButton);
        EXPECT_EQ(CommandsWithData(), c.posted);
        kit.RunFrames(1);
        EXPECT_EQ(Frame().m_ucPage, c.nPage);
        EXPECT_EQ(CheckedButtons(), std::vector<int>{c.nButton});
        EXPECT_EQ(ShownChildren(), c.children);
        Frame().ShowWindow(SW_HIDE);
    }
}

TEST_F(RoleFrameTest, TheStatisticsButtonAsksTheServerAndKeepsThePage) {
    Open();
    kit.Sent();
    kit.ClickCtrl(Frame(), 1612);
    const std::vector<std::string> sent = kit.Sent(1028);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(8);
    EXPECT_EQ(r.U8(), 1) << "the action";
    r.Seek(10);
    EXPECT_EQ(r.U16(), 1) << "the data";
    kit.RunFrames(1);
    EXPECT_EQ(Frame().m_ucPage, 0);
    EXPECT_EQ(CheckedButtons(), std::vector<int>{1612});
    EXPECT_EQ(ShownChildren(), std::vector<int>{0});
    for (const auto& cmd : CommandsWithData()) EXPECT_NE(cmd.first, 28u) << "the statistics button tells nothing";
    // Released again, it is pressed back and nothing is asked.
    kit.ClickCtrl(Frame(), 1612);
    EXPECT_TRUE(kit.Sent(1028).empty());
    EXPECT_EQ(CheckedButtons(), std::vector<int>{1612});
}

TEST_F(RoleFrameTest, ClosingPlaysThePagesSoundAndTellsTheMainWindowAndTheTutorial) {
    const struct {
        int nPage;
        const char* pszSound;
    } kCases[] = {{0, "sound/10104.wav"}, {1, "sound/10106.wav"}, {2, "sound/10117.wav"}, {3, nullptr}, {4, nullptr}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nPage);
        Open();
        GoTo(c.nPage);
        ClearSounds();
        const testkit::WaitingTask task = testkit::WaitingTask::OfKind(20);
        kit.Shell().Pump();
        CommandsWithData();
        kit.ClickCtrl(Frame(), 1027);
        EXPECT_FALSE(Frame().IsWindowVisible());
        // Page 3 has no child of its own: the skill tabs wait for the next opening to go.
        if (c.nPage != 3) {
            EXPECT_TRUE(ShownChildren().empty());
        }
        if (c.pszSound)
            EXPECT_EQ(Sounds(), std::vector<std::string>{c.pszSound});
        else
            EXPECT_TRUE(Sounds().empty());
        // 28/4 and 287/0 by the close, 229/3 by the hide (the docked tutor
        // blessing goes); the details page releases the role button as it
        // goes, the skill tabs the skill button.
        const Posted kClose = c.nPage == 1   ? Posted{{28, 4}, {287, 0}, {191, 192}, {229, 3}}
                              : c.nPage == 2 ? Posted{{28, 4}, {287, 0}, {191, 829}, {229, 3}}
                                             : Posted{{28, 4}, {287, 0}, {229, 3}};
        EXPECT_EQ(CommandsWithData(), kClose);
        EXPECT_EQ(task.Advanced(), 1) << "the close reported kind 20";
    }
    // Esc's cancel closes it the same way; OK is swallowed.
    Open();
    Frame().WindowProc(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(Frame().IsWindowVisible());
    Frame().WindowProc(WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(Frame().IsWindowVisible());
}

// The close button reports kinds 20 and 13, which end a task of that kind
// that aborts on its kind, and counts kind 11, which only moves it on.
TEST_F(RoleFrameTest, TheCloseButtonReportsItsKindsToTheRunningTask) {
    const struct {
        int nKind;
        int nAdvanced;
    } rows[] = {{20, -1}, {13, -1}, {11, 1}, {12, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nKind);
        Open();
        const testkit::WaitingTask task = testkit::WaitingTask::OfKind(row.nKind, true);
        kit.ClickCtrl(Frame(), 1027);
        EXPECT_EQ(task.Advanced(), row.nAdvanced);
    }
}

TEST_F(RoleFrameTest, HidingReportsTheTutorialOnlyWhenAsked) {
    Open();
    testkit::WaitingTask task = testkit::WaitingTask::OfKind(20);
    Frame().ShowWindow(SW_HIDE);
    EXPECT_EQ(task.Advanced(), 0);
    Open();
    task = testkit::WaitingTask::OfKind(20);
    Frame().SetGuideNotify(TRUE);
    Frame().ShowWindow(SW_HIDE);
    EXPECT_EQ(task.Advanced(), 1);
    EXPECT_FALSE(Frame().m_bGuideNotify);
}

TEST_F(RoleFrameTest, HideAllAndRestoreReopenOnlyTheEquipmentAndSkillPages) {
    const struct {
        int nPage;
        Posted restore;
        bool bShown;
        std::vector<int> children, checked;
    } kCases[] = {
        {0, {{307, 0}}, true, {0}, {1020}},
        {1, {}, false, {}, {}},
        {2, {{308, 0}}, true, {2}, {1611}},
        {3, {}, false, {}, {}},
        {4, {}, false, {}, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nPage);
        Open();
        GoTo(c.nPage);
        CKvDialog::HideAllWindow();
        EXPECT_FALSE(Frame().IsWindowVisible());
        CommandsWithData();
        CKvDialog::RestoreAllWindow();
        // The window manager shows them again after its delays.
        kit.RunFrames(40);
        Posted posted;
        for (const auto& cmd : CommandsWithData())
            if (cmd.first == 307 || cmd.first == 308) posted.push_back(cmd);
        EXPECT_EQ(posted, c.restore);
        // The restored window is open on its page, with its main bar button pressed.
        EXPECT_EQ(Frame().IsWindowVisible(), c.bShown);
        if (c.bShown) {
            EXPECT_EQ(Frame().m_ucPage, c.nPage);
            EXPECT_EQ(ShownChildren(), c.children);
            EXPECT_EQ(CheckedButtons(), c.checked);
            EXPECT_TRUE(Panel().GetCtrl(c.nPage == 0 ? 1005 : 1022)->GetCheckValue());
        }
        Frame().ShowWindow(SW_HIDE);
    }
}

TEST_F(RoleFrameTest, CommandsOpenTheRoleSkillAndThirdPages) {
    PostCmd(307, 0);
    kit.RunFrames(1);
    ASSERT_TRUE(Frame().IsWindowVisible());
    EXPECT_EQ(Frame().m_ucPage, 0);
    EXPECT_EQ(ShownChildren(), std::vector<int>{0});
    PostCmd(308, 0);
    kit.RunFrames(1);
    EXPECT_EQ(Frame().m_ucPage, 2);
    EXPECT_EQ(ShownChildren(), std::vector<int>{2});
    EXPECT_EQ(CheckedButtons(), std::vector<int>{1611});
    // 144: page 3 shows the skill tabs through the frame's own rule only.
    PostCmd(144, 0);
    kit.RunFrames(1);
    EXPECT_EQ(Frame().m_ucPage, 3);
    EXPECT_EQ(CheckedButtons(), std::vector<int>{1612});
    EXPECT_EQ(ShownChildren(), std::vector<int>{2});
    PostCmd(144, 0);
    kit.RunFrames(1);
    EXPECT_FALSE(Frame().IsWindowVisible());
    // From hidden it takes the second panel slot.
    PostCmd(144, 0);
    kit.RunFrames(1);
    EXPECT_TRUE(Frame().IsWindowVisible());
    EXPECT_EQ(Panel().GetPanelKind(1), 4);
    EXPECT_EQ(ShownChildren(), std::vector<int>{2});
}

TEST_F(RoleFrameTest, PageTipsNameTheHotKeyOnlyWhenOneIsBound) {
    // The skill page on K; the role page and the attributes without a key.
    testkit::ClientFolder& folder = kit.Shell().Folder();
    folder.Write("ini/GameSetUp.ini",
                 folder.Read("ini/GameSetUp.ini") + "\n[HotKey]\nhotKeyAmount=1\nHotKeyVersion=1\nHotKey0=10745+0+75+7\n");
    GetGameUtilitySet()->GetHotKeyTable().LoadDefault();
    Open();
    EXPECT_EQ(Frame().m_chkSkill.GetTipText(), "Skills(K)");
    EXPECT_EQ(Frame().m_chkEquip.GetTipText(), "Character");
    EXPECT_EQ(Frame().m_chkAttribute.GetTipText(), "Details");
    // Hidden and shown again, the tips start empty until the next drawn frame.
    Frame().ShowWindow(SW_HIDE);
    Frame().ShowWindow(SW_SHOW);
    EXPECT_EQ(Frame().m_chkSkill.GetTipText(), "");
    kit.RunFrames(1);
    EXPECT_EQ(Frame().m_chkSkill.GetTipText(), "Skills(K)");
}

TEST_F(RoleFrameTest, PagesCommandsReachTheMainWindowButTheHoldDrop) {
    Open();
    Frame().WindowProc(WM_MY_MESSAGE, 653, 1);
    Frame().WindowProc(WM_MY_MESSAGE, 19, 60);
    EXPECT_EQ(CommandsWithData(), (Posted{{653, 1}}));
}

TEST_F(RoleFrameTest, TheAttributePageOpensFromTheTutorial) {
    Open();
    Frame().OpenAttributePage();
    EXPECT_EQ(CommandsWithData(), (Posted{{28, 4}}));
    EXPECT_EQ(Frame().m_ucPage, 1);
    EXPECT_EQ(CheckedButtons(), std::vector<int>{1609});
    EXPECT_EQ(ShownChildren(), std::vector<int>{1});
    EXPECT_FALSE(Frame().IsSkillPageShown());
    GoTo(2);
    EXPECT_TRUE(Frame().IsSkillPageShown());
}

}  // namespace
