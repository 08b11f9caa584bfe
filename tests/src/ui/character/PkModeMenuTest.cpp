// The PK mode menu as the player uses it: the main bar's PK button opens it
// with the current mode checked, a choice asks the server for the mode and
// closes the menu; a busy hero has no spar button and no menu at all; the
// tutorial's hint shows its delay after the cursor first rests on it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgPkMode.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

constexpr uint16_t kMsgAction = 1010;
constexpr int kStatusBusy = 118;

class PkModeMenuTest : public ::testing::Test {
protected:
    PkModeMenuTest() { g_nPkMode = 1; }
    ~PkModeMenuTest() override {
        g_nPkMode = 1;
        g_objHero.SetStatus(0, 0, 0, 0);
        GetBeginnerTaskManager().Reset();
    }
    CDlgPkMode& Menu() { return GetDlgPkMode(); }
    void OpenMenu() {
        kit.ClickCtrl(GetDlgMain(), 3237);
        kit.RunFrames(1);
    }
    // The modes the client asked the server for since the last call.
    std::vector<uint32_t> AskedModes() {
        std::vector<uint32_t> out;
        for (const std::string& packet : kit.Sent(kMsgAction)) {
            uint16_t usAction = 0;
            uint32_t uMode = 0;
            if (packet.size() < 26) continue;
            std::memcpy(&uMode, packet.data() + 20, 4);
            std::memcpy(&usAction, packet.data() + 24, 2);
            if (usAction == 9556) out.push_back(uMode);
        }
        return out;
    }

    testkit::GalleryKit kit;
};

TEST_F(PkModeMenuTest, AChoiceAsksForTheModeClosesTheMenuAndTellsTheTutorial) {
    const struct {
        int nButton;
        std::vector<uint32_t> asked;
    } kChoices[] = {
        {CDlgPkMode::IDC_SAFE, {}},  // the current mode: nothing to ask
        {CDlgPkMode::IDC_FREE, {0}},   {CDlgPkMode::IDC_TEAM, {2}},   {CDlgPkMode::IDC_HUNT, {3}},
        {CDlgPkMode::IDC_LEGION, {4}},
    };
    for (const auto& c : kChoices) {
        SCOPED_TRACE(c.nButton);
        OpenMenu();
        ASSERT_TRUE(Menu().IsWindowVisible());
        EXPECT_TRUE(Menu().ModeButton(1).GetCheckValue()) << "safe mode is the hero's";
        EXPECT_FALSE(Menu().ModeButton(0).GetCheckValue());
        const testkit::WaitingTask task = testkit::WaitingTask::ForEvent(1302);
        kit.Sent();
        kit.ClickCtrl(Menu(), c.nButton);
        EXPECT_FALSE(Menu().IsWindowVisible());
        EXPECT_EQ(AskedModes(), c.asked);
        EXPECT_EQ(task.Advanced(), 1) << "the choice reached the task waiting for 1302";
    }
    // The spar button asks the main window for a spar and closes the menu too.
    OpenMenu();
    kit.ClearCommands();
    kit.ClickCtrl(Menu(), CDlgPkMode::IDC_SPAR);
    EXPECT_FALSE(Menu().IsWindowVisible());
    EXPECT_TRUE(kit.GotCommand(726, 0));
    // The button toggles the menu.
    OpenMenu();
    OpenMenu();
    EXPECT_FALSE(Menu().IsWindowVisible());
}

TEST_F(PkModeMenuTest, TheMarksFollowTheModeAndABusyHeroHasNoSparNorMenu) {
    g_nPkMode = 3;
    OpenMenu();
    for (int i = 0; i < CDlgPkMode::MODES; ++i) EXPECT_EQ(Menu().ModeButton(i).GetCheckValue() != 0, i == 3) << i;
    EXPECT_TRUE(Menu().SparButton().IsWindowVisible());
    kit.ClickCtrl(Menu(), CDlgPkMode::IDC_CLOSE);
    EXPECT_FALSE(Menu().IsWindowVisible());
    // A mode past the five checks nothing.
    g_nPkMode = 5;
    OpenMenu();
    for (int i = 0; i < CDlgPkMode::MODES; ++i) EXPECT_FALSE(Menu().ModeButton(i).GetCheckValue()) << i;
    Menu().ShowWindow(SW_HIDE);

    g_objHero.SetStatus(0, 0, 0, 1u << (kStatusBusy - 96));
    OpenMenu();
    EXPECT_FALSE(Menu().IsWindowVisible()) << "the busy hero's button opens nothing";
    Menu().ShowWindow(SW_SHOW);
    EXPECT_FALSE(Menu().SparButton().IsWindowVisible());
}

TEST_F(PkModeMenuTest, TheTutorialHintShowsItsDelayAfterTheCursorFirstRestsOnItsControl) {
    OpenMenu();
    Menu().SetTutorialHint(CDlgPkMode::IDC_TEAM, 190068, 2000);
    // Time passes before the cursor comes: it does not count.
    kit.Shell().RunFrames(150, 20);
    EXPECT_EQ(Menu().ModeButton(2).GetTipText(), "Team PK: attack anyone outside the team");
    kit.MoveToCtrl(Menu(), CDlgPkMode::IDC_TEAM);
    kit.Shell().RunFrames(1, 20);
    kit.MoveToCtrl(Menu(), CDlgPkMode::IDC_CLOSE);
    kit.Shell().RunFrames(98, 20);
    EXPECT_EQ(Menu().ModeButton(2).GetTipText(), "Team PK: attack anyone outside the team") << "1980 ms on";
    kit.Shell().RunFrames(3, 20);
    EXPECT_EQ(Menu().ModeButton(2).GetTipText(), "Legion PK: attack anyone outside the legion");
    // An id of no control keeps every tip.
    Menu().SetTutorialHint(4444, 190064, 10);
    kit.MoveToCtrl(Menu(), CDlgPkMode::IDC_FREE);
    kit.Shell().RunFrames(5, 20);
    EXPECT_EQ(Menu().ModeButton(0).GetTipText(), "Free PK: attack anyone");
}

}  // namespace
