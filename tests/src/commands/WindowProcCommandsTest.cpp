// Commands that the main window's own procedure carries out, posted to the
// sample client as the game posts them: the name questions, the NPC talk and
// shop, the per-character settings of the game entry and the PK mode, and the
// retry of a pending skill use.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/MultiInfoManager.h"
#include "login/DlgLogin.h"
#include "map/GameMap.h"
#include "platform/core/Profile.h"
#include "platform/data/GameDataSet.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/partners/PartnerCalls.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/trade/DlgTrade.h"

namespace {

testkit::GalleryKitSetup WithTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "10109\tThe trade was cancelled.\n230269\tLeave %s a message?\n290050\tTake %s as a student?\n110083\tThe shop opens at level 40.\n";
    return setup;
}

class WindowProcCommandsTest : public ::testing::Test {
protected:
    WindowProcCommandsTest() : kit(WithTexts()), dlg(kit.Shell().Dlg()) {}
    ~WindowProcCommandsTest() override {
        testkit::CloseBox();
        g_objHero.SetName(m_strHeroName.c_str());
    }
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        PostCmd(dwCmd, dwData);
        kit.RunFrames(2);
    }
    void SetLanguage(const char* pszLanguage) {
        kit.Shell().Folder().Write("data/gamedata.ini", std::string("[GameData]\nLanguage=") + pszLanguage + "\n");
        platform::data::ReloadDataLibraries();
    }

    testkit::GalleryKit kit;
    testkit::RecordingShellDlg& dlg;
    std::string m_strHeroName = g_objHero.GetName();
};

TEST_F(WindowProcCommandsTest, NameQuestionsAskAboutAtMostThirtyOneCharacters) {
    const std::string strLong(40, 'n');
    const struct {
        DWORD dwCmd;
        std::string strName;
        std::string strText;
    } kCases[] = {{694, "", ""},
                  {694, "Ash", "Leave Ash a message?"},
                  {694, strLong, "Leave " + strLong.substr(0, 31) + " a message?"},
                  {795, "Elm", "Take Elm as a student?"}};
    const size_t nStored = GetMultiInfoManager()->GetStoredAmount();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.strName);
        testkit::CloseBox();
        ASSERT_TRUE(PostCmdName(c.dwCmd, c.strName.c_str()));
        kit.RunFrames(2);
        EXPECT_EQ(testkit::BoxShown(), !c.strText.empty());
        if (c.strText.empty()) continue;
        EXPECT_EQ(testkit::BoxText("strTextCFM"), c.strText);
    }
    // Every question took its name out of its command.
    EXPECT_EQ(GetMultiInfoManager()->GetStoredAmount(), nStored);
    // The OK of the last question posts 71 with the name in a tree of its own.
    kit.ClearCommands();
    kit.ClickCtrl(testkit::Box(), testkit::Box().OkButton().GetID());
    kit.RunFrames(2);
    DWORD dwTree = 0;
    for (const auto& m : dlg.received)
        if (m.message == WM_MY_MESSAGE && m.wParam == 71) dwTree = static_cast<DWORD>(m.lParam);
    char szName[64] = "";
    EXPECT_TRUE(TakeCmdName(dwTree, szName, sizeof szName));
    EXPECT_STREQ(szName, "Elm");
}

TEST_F(WindowProcCommandsTest, NpcTalkLeavesThePanelsAloneWhileItShows) {
    CDlgMain& main = GetDlgMain();
    GetDlgNpcTalk().ShowWindow(SW_HIDE);
    main.SetPanelKind(0, 20);
    Post(1017, 1);
    EXPECT_TRUE(GetDlgNpcTalk().IsWindowVisible());
    EXPECT_EQ(main.GetPanelKind(0), -1);

    main.SetPanelKind(0, 20);
    main.SetPanelKind(1, 30);
    Post(1017, 0);
    EXPECT_EQ(main.GetPanelKind(0), 20);
    EXPECT_EQ(main.GetPanelKind(1), 30);
    GetDlgNpcTalk().ShowWindow(SW_HIDE);
}

TEST_F(WindowProcCommandsTest, TheLevelFortyShopWaitsOnlyInAnEnglishClient) {
    const struct {
        const char* pszLanguage;
        int nLevel;
        bool bShop;
    } kCases[] = {{"English", 39, false}, {"English", 40, true}, {"Chinese", 1, true}, {"Chinese", 39, true},
                  {"Korean", 39, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.pszLanguage) + " " + std::to_string(c.nLevel));
        SetLanguage(c.pszLanguage);
        g_objHero.SetLevel(c.nLevel);
        g_objHero.SetInteractRoleId(55, 0);
        GetDlgMain().SetPanelKind(0, -1);
        testkit::CloseBox();
        Post(1101, 1);
        EXPECT_EQ(g_objHero.GetInteractRoleId(), c.bShop ? 1207u : 55u);
        EXPECT_EQ(GetDlgMain().GetPanelKind(0), c.bShop ? 139 : -1);  // the mall's panel
        EXPECT_EQ(testkit::BoxShown(), !c.bShop);
        if (!c.bShop) {
            EXPECT_EQ(testkit::BoxMessage(), "The shop opens at level 40.");
        }
    }
    SetLanguage("Chinese");
}

TEST_F(WindowProcCommandsTest, GameEntryReadsTheSettingsOfTheCharactersOwnFolder) {
    const struct {
        const char* pszHero;
        const char* pszFile;
        const char* pszSection;
    } kCases[] = {{"Ash", "Log/Sample/Ash/Setup.ini", "AshRecord"},
                  {"[GM]Ash", "Log/Sample/[GM]Ash/Setup.ini", "(GM)AshRecord"},
                  {"../x", "Log/Sample/", "(none)"}};
    std::strcpy(g_szServerName, "Sample");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszHero);
        g_objHero.SetName(c.pszHero);
        kit.ClearCommands();
        Post(1025);
        const std::string strFile = dlg.m_szSetupIni;
        EXPECT_EQ(strFile.rfind(c.pszFile, 0), 0u) << strFile;
        EXPECT_EQ(strFile.find(".."), std::string::npos) << strFile;
        EXPECT_EQ(dlg.m_nFacWord, -1);  // nothing stored yet
        EXPECT_TRUE(kit.GotCommand(1625, 0));
        if (std::strcmp(c.pszSection, "(none)") == 0) continue;
        kit.Shell().Folder().Write(c.pszFile, "");  // the character's folder, as its logs make it
        // The PK mode goes into the same section, and the next entry reads it back.
        g_nPkMode = 3;
        Post(1024);
        EXPECT_EQ(GetPrivateProfileIntA(c.pszSection, "PkModeRecord", -1, dlg.m_szSetupIni), 3u);
        WritePrivateProfileStringA(c.pszSection, "FacWordRecord", "12", dlg.m_szSetupIni);
        Post(1025);
        EXPECT_EQ(dlg.m_nFacWord, 12);
    }
}

TEST_F(WindowProcCommandsTest, TheActionCounterSendsItsCountAndStopsAtZero) {
    // (data word, action code) of each action message sent.
    auto sent = [&] {
        std::vector<std::pair<uint32_t, uint16_t>> out;
        for (const std::string& p : kit.Sent(1010)) {
            testkit::PacketReader r(p);
            r.Seek(20);
            const uint32_t dwData = r.U32();
            out.emplace_back(dwData, r.U16());
        }
        return out;
    };
    Post(1211, 1);
    kit.Sent();
    Post(1211, 3);
    EXPECT_EQ(sent(), (std::vector<std::pair<uint32_t, uint16_t>>{{0, 9678}}));
    EXPECT_EQ(dlg.m_nActionCount, 0);
    Post(1211, 2);
    Post(1211, 2);
    Post(1211, 3);
    EXPECT_EQ(sent(), (std::vector<std::pair<uint32_t, uint16_t>>{{2, 9678}}));
    EXPECT_EQ(dlg.m_nActionCount, 1);
    Post(1211, 1);
    EXPECT_EQ(dlg.m_nActionCount, 0);
}

TEST_F(WindowProcCommandsTest, ATradeTakesTheCastleButtonsAndThePartnerListAwayAndGivesThemBack) {
    const int kCastleButtons[] = {1619, 1620, 3232, 1193};
    GetGameMap()->SetFlag(0x400000, 0);  // a castle map
    for (int nId : kCastleButtons) dlg.GetDlgItem(nId)->EnableWindow(TRUE);
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    ASSERT_NE(pChater, nullptr);
    for (DWORD dwEnd : {1006u, 1007u}) {
        for (bool bListOpen : {true, false}) {
            SCOPED_TRACE(std::to_string(dwEnd) + (bListOpen ? " with the list open" : " with the list closed"));
            platform::partners::SetChaterListOpen(bListOpen);
            Post(1005);
            for (int nId : kCastleButtons) EXPECT_FALSE(dlg.GetDlgItem(nId)->IsWindowEnabled()) << nId;
            EXPECT_FALSE(pChater->IsChaterShown());
            EXPECT_EQ(GetDlgMain().GetPanelKind(0), 22);
            Post(dwEnd);
            for (int nId : kCastleButtons) EXPECT_TRUE(dlg.GetDlgItem(nId)->IsWindowEnabled()) << nId;
            EXPECT_EQ(pChater->IsChaterShown() != FALSE, bListOpen);
            EXPECT_FALSE(GetDlgTrade().IsWindowVisible());
        }
    }
    GetGameMap()->SetFlag(0, 0);
    platform::partners::SetChaterListOpen(false);
}

TEST_F(WindowProcCommandsTest, ACancelledTradeSaysSoWhileTheHeroStillTrades) {
    for (int nStatus : {0, 1}) {
        g_objHero.SetTradeStatus(nStatus);
        const size_t nBefore = testkit::ChatLines().size();
        Post(1005);
        Post(1007);
        const testkit::ChatLineView lines = testkit::ChatLines();
        EXPECT_EQ(lines.size(), nBefore + (nStatus ? 1 : 0));
        if (nStatus) {
            EXPECT_EQ(lines.back().strText, "The trade was cancelled.");
        }
    }
    g_objHero.SetTradeStatus(0);
}

}  // namespace
