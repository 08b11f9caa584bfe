// Commands of the second dispatcher for the tutor messages, the loading-screen
// flag, the script's interface switches and name display, the counter and
// the battle map's operation mode, sent to the sample client's main window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/gui/DiZarMgr.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/main/DlgCounterDisplay.h"

namespace {

constexpr OBJID kTutorMember = 2000000611u;

// A free function because the kit needs the setup in the constructor's initializer list, before
// the fixture has any state. The two letters before %s take up room that the length test counts
// on.
testkit::GalleryKitSetup TutorTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "290042\tXY%s\n3907\tNot here.\n";
    return setup;
}

// The kit is declared before dlg, which refers to the main window inside it; swapped, the
// reference would be bound before the kit existed.
class TutorInviteModeCommandsTest : public ::testing::Test {
protected:
    TutorInviteModeCommandsTest() : kit(TutorTexts()), dlg(kit.Shell().Dlg()) {}
    ~TutorInviteModeCommandsTest() override { testkit::CloseBox(); }
    std::vector<std::pair<DWORD, DWORD>> Send(DWORD dwCmd, DWORD dwData) { return kit.Shell().SendCommand(dwCmd, dwData); }
    testkit::GalleryKit kit;
    testkit::RecordingShellDlg& dlg;
};

// 16 bytes hold 15: a GBK character that would be cut goes whole.
TEST_F(TutorInviteModeCommandsTest, TheTutorMembersNameIsFormattedIntoSixteenBytes) {
    auto* pMember = new CRoleListInfo;
    pMember->idRole = kTutorMember;
    // Seven characters are 14 bytes in GBK, and with "XY" they make 16, one more than fits.
    // Cutting at 15 would halve the seventh, so it is dropped and 14 bytes remain: "XY" and six
    // characters.
    std::strcpy(pMember->szName, "中文名字测试吧");
    ASSERT_TRUE(GetTutor()->AddMember(pMember));
    Send(3917, kTutorMember);
    // The box's text is read after a frame has run, here and after the two ids that must bring no
    // box.
    kit.RunFrames(1);
    EXPECT_EQ(testkit::BoxText("strTextCFM"), std::string("XY中文名字测试"));
    testkit::CloseBox();
    kit.RunFrames(1);
    Send(3917, 0);
    Send(3917, kTutorMember + 1);
    kit.RunFrames(1);
    EXPECT_EQ(testkit::BoxText("strTextCFM"), "") << "no member, no box";
}

TEST_F(TutorInviteModeCommandsTest, TheCounterShowsForAnyDataButZeroAndTheLoadingFlagForOneAndZero) {
    CDlgCounterDisplay& counter = GetDlgCounterDisplay();
    const struct {
        // Each shown row is followed by a 0, so the next one has to open the window anew.
        DWORD dwData;
        bool bShown;
    } kCounter[] = {{2, true}, {0, false}, {1, true}, {0, false}};
    for (const auto& c : kCounter) {
        Send(3970, c.dwData);
        EXPECT_EQ(counter.IsWindowVisible() != FALSE, c.bShown) << c.dwData;
    }
    // Cleared first, so the flag seen afterwards was set by the command.
    g_objHero.DelFlag(20);
    Send(3952, 1);
    EXPECT_TRUE(g_objHero.TestFlag(20));
    Send(3952, 2);
    EXPECT_TRUE(g_objHero.TestFlag(20)) << "2 changes nothing";
    Send(3952, 0);
    EXPECT_FALSE(g_objHero.TestFlag(20));
}

TEST_F(TutorInviteModeCommandsTest, ScriptsHideTheInterfaceAndReachTheNameDisplay) {
    IDiZarMgr* pGui = dlg.GetGuiMgr();
    ASSERT_NE(pGui, nullptr);
    Send(4005, 0);
    EXPECT_TRUE(pGui->IsGuiHidden());
    Send(4006, 0);
    EXPECT_FALSE(pGui->IsGuiHidden());

    // Looks for command 114 with the given data among the posts of one Send.
    auto posted = [](const std::vector<std::pair<DWORD, DWORD>>& v, DWORD dwData) {
        for (const auto& p : v)
            if (p == std::make_pair(114u, dwData)) return true;
        return false;
    };
    // Both states of the system menu are set by hand: hidden, just the data 0 is passed on; shown,
    // 1 goes through as well.
    GetDlgSystemMenu().ShowWindow(SW_HIDE);
    EXPECT_TRUE(posted(Send(4040, 0), 0));
    EXPECT_FALSE(posted(Send(4040, 1), 1)) << "only 0 without the system menu in front";
    GetDlgSystemMenu().ShowWindow(SW_SHOW);
    EXPECT_TRUE(posted(Send(4040, 1), 1));
    GetDlgSystemMenu().ShowWindow(SW_HIDE);
}

TEST_F(TutorInviteModeCommandsTest, TheBattleMapModeIsClearedOnlyFromItself) {
    dlg.m_nOperateMode = 0;
    Send(4047, 0);
    EXPECT_EQ(dlg.m_nOperateMode, 50);
    Send(4048, 0);
    EXPECT_EQ(dlg.m_nOperateMode, 0);
    // 4048 takes away the 50 that 4047 sets and nothing else; clearing without a look at the
    // current mode would end this 42 too.
    dlg.m_nOperateMode = 42;
    Send(4048, 0);
    EXPECT_EQ(dlg.m_nOperateMode, 42) << "another mode stays";
    dlg.m_nOperateMode = 0;
}

}  // namespace
