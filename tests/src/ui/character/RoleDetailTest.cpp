// The character window's details page as the player opens it with the
// attributes button: the PK line, the title's two places, the sect tip, the
// syndicate and spirit lines, the battle power digits and the buttons.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "tests/support/DialogKit.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgRoleDetailChild.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/main/DlgMain.h"

namespace {

using Posted = std::vector<std::pair<DWORD, DWORD>>;

class RoleDetailTest : public ::testing::Test {
protected:
    static testkit::GalleryKitSetup DetailSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "300384\t6\n129046\tNone\n300386\tLv. %d\n300348\tFlame sect\n"
                         "300363\t20\n300364\t30\n300365\t120\n300366\t18\n";
        // One cultivation level with its training limit.
        setup.prepare = [](testkit::ClientFolder& folder) {
            folder.Write("data/clientdata/xiuzhen.tsv",
                         "Profession\tLevel\tStage\tName\tTrainLimit\n20\t3\t0\tGolden\t180\n");
        };
        return setup;
    }
    RoleDetailTest() : kit(DetailSetup()) {}
    ~RoleDetailTest() override {
        g_objHero.SetXiuZhenLevel(0);
        g_objHero.SetXiuZhenStage(0);
        g_objHero.m_nPkValue = 0;
        g_objHero.m_strTitleText.clear();
        g_objHero.SetProfession(0);
    }
    CDlgRoleFrame& Frame() { return GetDlgRoleFrame(); }
    CDlgRoleDetail& Detail() { return Frame().m_dlgRoleDetail; }
    // The role button, then the attributes button, then a drawn frame.
    void Open() {
        kit.ClickCtrl(GetDlgMain(), 1005);
        kit.RunFrames(1);
        kit.ClickCtrl(Frame(), 1609);
        kit.RunFrames(2);
        Commands();
    }
    // The commands posted to the main window since the last call, with their data.
    Posted Commands() { return m_newCommands(); }
    std::string Text(int nId) { return Detail().Sta(nId)->GetWindowTextString(); }
    bool Shown(int nId) { return Detail().Sta(nId)->IsWindowVisible() != FALSE; }

    testkit::GalleryKit kit;
    testkit::NewCommands m_newCommands{kit};
};

TEST_F(RoleDetailTest, ThePkLineShowsOnlyAboveZero) {
    Open();
    ASSERT_TRUE(Detail().IsWindowVisible());
    EXPECT_FALSE(Shown(1566));
    EXPECT_FALSE(Shown(1571));
    g_objHero.m_nPkValue = 35;
    kit.RunFrames(1);
    EXPECT_TRUE(Shown(1566));
    EXPECT_TRUE(Shown(1571));
    EXPECT_EQ(Text(1566), "35");
    g_objHero.m_nPkValue = 0;
    kit.RunFrames(1);
    EXPECT_FALSE(Shown(1566));
    EXPECT_FALSE(Shown(1571));
}

TEST_F(RoleDetailTest, ATitleOfTheConfiguredLengthGoesToTheLongTitle) {
    const struct {
        const char* pszTitle;
        bool bLong;
    } kCases[] = {
        {"abcdef", true},       // exactly 6 bytes
        {"abcde", false},       // one byte less
        {"中文ab", true},       // two double-byte characters count 4
        {"中a", false},
        {"", false},
    };
    Open();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszTitle);
        g_objHero.m_strTitleText = c.pszTitle;
        Detail().Refresh();
        EXPECT_EQ(Detail().m_richLongTitle.GetWindowTextString(), c.bLong ? c.pszTitle : "");
        EXPECT_EQ(Text(1592), c.bLong ? "" : c.pszTitle);
    }
}

TEST_F(RoleDetailTest, TheSectTipFollowsTheProfessionGroup) {
    const struct {
        int nProfession;
        const char* pszTip;
    } kCases[] = {{20, "Flame sect"}, {50, ""}, {0, ""}};
    Open();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nProfession);
        g_objHero.SetProfession(c.nProfession);
        Detail().Refresh();
        EXPECT_EQ(Detail().Sta(3240)->GetTipText(), c.pszTip);
    }
}

TEST_F(RoleDetailTest, TheCultivationLevelsRecordGivesTheStageAndItsTrainingLimit) {
    g_objHero.SetProfession(20);
    g_objHero.SetXiuZhenLevel(3);
    g_objHero.SetXiuZhenStage(7);
    Open();
    EXPECT_EQ(Text(3480), "Golden");
    EXPECT_EQ(Text(3607), "7");
    EXPECT_EQ(Text(3609), "180");
    // A level without a record leaves the limit as it was.
    g_objHero.SetXiuZhenLevel(4);
    Detail().Refresh();
    EXPECT_EQ(Text(3480), "");
    EXPECT_EQ(Text(3609), "180");
}

TEST_F(RoleDetailTest, WithoutSyndicateOrSpiritTheLinesSayNone) {
    Open();
    EXPECT_EQ(Text(2422), "None");
    EXPECT_EQ(Text(3600), "None");
    EXPECT_EQ(Text(3483), "Lv. 0");
    EXPECT_EQ(Text(3604), "");
    g_objHero.SetLevel(33);
    Detail().Refresh();
    EXPECT_EQ(Text(1390), "Lv. 33");
}

TEST_F(RoleDetailTest, TheBattlePowerDigitsAreCentredInTheirBox) {
    Open();
    const int nPower = Detail().GetBattlePower();
    ASSERT_GT(nPower, 0);
    EXPECT_EQ(Text(1588), std::to_string(nPower));
    const std::string strDigits = std::to_string(nPower);
    const int nDigits = static_cast<int>(strDigits.size());
    testkit::AniPainterRecorder painter;
    Detail().DrawBattlePower();
    ASSERT_EQ(painter.Draws().size(), strDigits.size());
    RECT rc{};
    Detail().GetWindowRect(&rc);
    const int x = rc.left + 20 + (120 - nDigits * 18) / 2;
    for (int i = 0; i < nDigits; ++i) {
        EXPECT_EQ(painter.Draws()[static_cast<size_t>(i)].x, x + 18 * i);
        EXPECT_EQ(painter.Draws()[static_cast<size_t>(i)].y, rc.top + 30);
    }
}

TEST_F(RoleDetailTest, ButtonsAskTheMainWindowAndHidingReleasesTheRoleButton) {
    const struct {
        int nButton;
        Posted posted;
    } kCases[] = {{2155, {{903, 0}}}, {2158, {{709, 0}}}, {2157, {{515, 0}}}, {5493, {{831, 0}}}, {1504, {}}};
    Open();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nButton);
        // The window the last button opened lies over the detail: the player closes it first.
        testkit::CloseWindowsOver(Detail(), c.nButton);
        kit.ClickCtrl(Detail(), c.nButton);
        Posted posted;
        // 4031 and 38 are posted by the main window's answers (a panel that
        // opens puts the message record away), not by the buttons.
        for (const auto& cmd : Commands())
            if (cmd.first != 4031 && cmd.first != 38) posted.push_back(cmd);
        EXPECT_EQ(posted, c.posted);
    }
    testkit::CloseWindowsOver(Frame(), 1020);
    kit.ClickCtrl(Frame(), 1020);
    bool bReleased = false;
    for (const auto& cmd : Commands()) bReleased = bReleased || cmd == std::make_pair(191u, 192u);
    EXPECT_TRUE(bReleased);
}

TEST_F(RoleDetailTest, TheAscensionPromptsButtonHidesTheHostList) {
    CDlgRoleDetailChild& child = GetDlgRoleDetailChild();
    child.ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    Commands();
    kit.ClickCtrl(child, CDlgRoleDetailChild::IDC_BUTTON);
    bool bPosted = false;
    for (const auto& cmd : Commands()) bPosted = bPosted || cmd == std::make_pair(853u, 0u);
    EXPECT_TRUE(bPosted);
    child.ShowWindow(SW_HIDE);
}

}  // namespace
