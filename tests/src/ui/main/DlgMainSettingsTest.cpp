// The character's settings file as the game entry reads it and the way out
// writes it: the sound switches and volumes, the chat colours, the black
// list, the section of a hero name with brackets, the default section of a
// first entry, one save a stay, the once-a-day reminder, the folder of
// cleaned names and the partner lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "login/DlgLogin.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "tests/src/ui/main/MainPanelFixture.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/system/SystemDialogs.h"

// The tests run the settings file through its round trip: text goes into the kit's folder, command
// 1025 makes the panel read it, and the dialogs, the hero and the chat manager are asked what they
// took over. The way back is SaveChatRecord, whose result is read again as plain text. A save sets
// a flag that blocks further saves until ClearChatRecordSaved, so the order of entry, change, save
// and clearing matters. The hero, the chat manager, the server name and the shadow mode are
// globals that outlive a test, which is why state is set at the start and put back at the end.
extern int g_nShadowMode;

namespace {

// The folders are the server name and the hero name, so both paths hold just as long as the
// constructor sets Spring and Ann.
constexpr const char* kRecordFile = "Log/Spring/Ann/Setup.ini";
constexpr const char* kPartnerFile = "Log/Spring/Ann/ChatFriend.ini";

class SettingsFileTest : public testkit::MainPanelFixture {
protected:
    // The two names decide the record's folder and must be set before the game is entered. The
    // saved flag is cleared because a save left over from an earlier stay would make
    // SaveChatRecord write nothing.
    SettingsFileTest() {
        SafeStrCopy(g_szServerName, sizeof g_szServerName, "Spring");
        g_objHero.SetName("Ann");
        kit.Folder().Write("Log/readme.txt", "");
        Panel().ClearChatRecordSaved();
    }
    // An entry loads names into these global lists; left there, they would show up in the counts
    // and comparisons of the next test.
    ~SettingsFileTest() override {
        GetChatMsgManager().ClearIgnoreList();
        g_objHero.ClearChatFriends();
        g_objHero.ClearRecentPartners();
    }
    // The game entered: the main window's command reads the file.
    void EnterGame() {
        // PostCmd queues the command and the pump carries it out, so the file has to be in place
        // before this call and results are valid after it.
        PostCmd(1025, 0);
        kit.Pump();
    }
    // RecordAmount=1 is the mark of a complete section. Without it the entry would replace the
    // given keys with the default section.
    void WriteRecord(const std::string& strKeys, const std::string& strSection = "AnnRecord") {
        kit.Folder().Write(kRecordFile, "[" + strSection + "]\nRecordAmount=1\n" + strKeys);
    }
    CDlgSetupSound& Sound() { return M().m_dlgSystemMenu.m_dlgSetupSound; }
    std::string Colors() {
        // One digit per colour channel, plus the closing zero.
        char sz[CDlgSetupChat::COLOR_CHANNELS + 1];
        M().m_dlgSystemMenu.m_dlgSetupChat.GetColorRecord(sz);
        return sz;
    }
    // The names keep the manager's order, so a comparison with the result also checks the order.
    std::vector<std::string> BlackList() {
        std::vector<std::string> out;
        for (int i = 0; i < GetChatMsgManager().GetIgnoreAmount(); ++i) out.push_back(GetChatMsgManager().GetIgnoreName(i));
        return out;
    }
};

TEST_F(SettingsFileTest, TheSoundRecordsGiveVolumeAndSwitchAndAnEmptyValueTheDefault) {
    struct Case {
        const char* pszKeys;
        int nMusic;
        BOOL bMusicOn;
        int nEffect;
        int nEnv;
    };
    // The last digit of a record is the switch and the digits before it are the volume: 251 is
    // volume 25 and on, 250 is volume 25 and off, 701 is volume 70 and on. An empty value and a
    // missing key both give 30, 90 and 80, switched on.
    const Case cases[] = {
        {"MusicRecord=251\nEffectRecord=701\nEnvEffectRecord=601\n", 25, TRUE, 70, 60},
        {"MusicRecord=250\nEffectRecord=701\nEnvEffectRecord=601\n", 25, FALSE, 70, 60},
        {"MusicRecord=\nEffectRecord=\nEnvEffectRecord=\n", 30, TRUE, 90, 80},
        {"", 30, TRUE, 90, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszKeys);
        WriteRecord(c.pszKeys);
        EnterGame();
        EXPECT_EQ(Panel().GetRecordPath(), std::string(kRecordFile));
        EXPECT_EQ(Sound().GetVolume(CDlgSetupSound::CHANNEL_MUSIC), c.nMusic);
        EXPECT_EQ(Sound().IsChannelOn(CDlgSetupSound::CHANNEL_MUSIC), c.bMusicOn);
        CDlgSetupSound::Channel& music = Sound().m_channel[CDlgSetupSound::CHANNEL_MUSIC];
        // With the music off, its slider and both buttons are hidden too, which the 250 case
        // checks.
        for (CJxCtrl* pCtrl : {static_cast<CJxCtrl*>(&music.sldVolume), static_cast<CJxCtrl*>(&music.btnLower),
                               static_cast<CJxCtrl*>(&music.btnRaise)}) {
            EXPECT_EQ(pCtrl->IsWindowVisible(), c.bMusicOn);
        }
        EXPECT_EQ(g_objHero.m_objBgMusic.IsEnabled() != 0, c.bMusicOn != FALSE);
        EXPECT_EQ(Sound().GetVolume(CDlgSetupSound::CHANNEL_EFFECT), c.nEffect);
        EXPECT_EQ(Sound().IsChannelOn(CDlgSetupSound::CHANNEL_EFFECT), TRUE);
        EXPECT_EQ(Sound().GetVolume(CDlgSetupSound::CHANNEL_ENV), c.nEnv);
        EXPECT_EQ(Sound().IsChannelOn(CDlgSetupSound::CHANNEL_ENV), TRUE);
    }
}

TEST_F(SettingsFileTest, ColoursAndTheBlackListComeBackAsFarAsTheyAreWhole) {
    struct Case {
        const char* pszColors;
        const char* pszColorsRead;
        const char* pszBlack;
        std::vector<std::string> black;
    };
    // A short colour text is filled up from the default 034215, so 03421 gains the 5. A letter
    // becomes 3 wherever it stands, not the default digit of its place: 12a4x6 reads as 123436. In
    // the black list the leading number may exceed the names present, a name of 17 letters is cut
    // to 15, and a text without the number gives no names.
    const Case cases[] = {
        {"123456", "123456", "2|Bob|Cid|", {"Bob", "Cid"}},
        {"03421", "034215", "3|Bob|", {"Bob"}},
        {"12a4x6", "123436", "1|ABCDEFGHIJKLMNOPQ|", {"ABCDEFGHIJKLMNO"}},
        {"", "034215", "Bob|Cid", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszColors);
        // Emptied before the entry, so that the names compared below come from this case's text
        // and not from the one before.
        GetChatMsgManager().ClearIgnoreList();
        WriteRecord(std::string("ChatColorRecord=") + c.pszColors + "\nBlackNameRecord=" + c.pszBlack + "\n");
        EnterGame();
        EXPECT_EQ(Colors(), c.pszColorsRead);
        EXPECT_EQ(BlackList(), c.black);
    }
}

TEST_F(SettingsFileTest, AHeroNameWithBracketsUsesRoundOnesInItsSection) {
    g_objHero.SetName("a[b]c");
    // The folder keeps the square brackets while the section has round ones, because a section
    // header in an ini file ends at the first closing bracket.
    kit.Folder().Write("Log/Spring/a[b]c/Setup.ini", "[a(b)cRecord]\nRecordAmount=1\nMusicRecord=121\n");
    EnterGame();
    EXPECT_EQ(Sound().GetVolume(CDlgSetupSound::CHANNEL_MUSIC), 12);
    Panel().SaveChatRecord();
    const std::string strFile = kit.Folder().Read("Log/Spring/a[b]c/Setup.ini");
    EXPECT_NE(strFile.find("[a(b)cRecord]"), std::string::npos);
    // The save must find the section it read from and not add a second one under the raw name.
    EXPECT_EQ(strFile.find("[a[b]cRecord]"), std::string::npos);
}

TEST_F(SettingsFileTest, ASectionWithoutItsMarkBecomesTheDefaultSection) {
    // The hero's section has values but no RecordAmount. The 251 must therefore be lost, and the
    // music comes up at 30 instead of 25.
    kit.Folder().Write(kRecordFile, "[Other]\nKey=1\n[AnnRecord]\nMusicRecord=251\nShadowRecord=2\n");
    EnterGame();
    const std::string strFile = kit.Folder().Read(kRecordFile);
    EXPECT_NE(strFile.find("[Other]\nKey=1\n"), std::string::npos);
    const size_t nAt = strFile.find("[AnnRecord]");
    ASSERT_NE(nAt, std::string::npos);
    std::vector<std::string> lines;
    // Collecting starts after the header line and runs to the end of the file, so the count below
    // relies on the hero's section being the last one.
    size_t nStart = strFile.find('\n', nAt) + 1;
    for (size_t nEnd; (nEnd = strFile.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1)
        lines.push_back(strFile.substr(nStart, nEnd - nStart));
    // The default section, then the automatic fusion order of a character
    // without a stored one.
    ASSERT_EQ(lines.size(), 34u);
    // Lines of the default section begin with a space, while AutoAttach, stored separately, does
    // not.
    EXPECT_EQ(lines[0], " RecordAmount=1");
    EXPECT_EQ(lines[1], " MusicRecord=");
    EXPECT_EQ(lines[7], " QItem1Record=");
    EXPECT_EQ(lines[16], " QItem10Record=");
    EXPECT_EQ(lines[17], " SkillHotKeyF1=");
    EXPECT_EQ(lines[32], " ChatChannelRecord=");
    EXPECT_EQ(lines[33], "AutoAttach=1");
    // The defaults are on: music 30, effects 90, environment 80.
    EXPECT_EQ(Sound().GetVolume(CDlgSetupSound::CHANNEL_MUSIC), 30);
    EXPECT_EQ(Sound().GetVolume(CDlgSetupSound::CHANNEL_EFFECT), 90);
    EXPECT_EQ(Sound().GetVolume(CDlgSetupSound::CHANNEL_ENV), 80);
    // The next entry reads the empty values as missing ones: the defaults again.
    EnterGame();
    EXPECT_EQ(Sound().GetVolume(CDlgSetupSound::CHANNEL_MUSIC), 30);
    EXPECT_EQ(Sound().IsChannelOn(CDlgSetupSound::CHANNEL_MUSIC), TRUE);
}

TEST_F(SettingsFileTest, TheChoicesAreSavedOnceAStay) {
    WriteRecord("MusicRecord=251\nChatColorRecord=123456\nBlackNameRecord=1|Bob|\n");
    // The count says 3 but Friend1 is absent. Dee and Cid are loaded, and the save below writes
    // the corrected count of 2.
    kit.Folder().Write(kPartnerFile, "[AnnRecord]\nFriendAcount=3\nFriend2=Cid\nFriend0=Dee\nCurAcount=1\nCur0=Eve\n");
    EnterGame();
    // A name missing from the count is left out.
    ASSERT_EQ(g_objHero.GetChatFriendAmount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_STRNE(g_objHero.GetChatFriend(i), "NULL");
    Panel().SaveChatRecord();
    std::string strFile = kit.Folder().Read(kRecordFile);
    // The news keys were not in the file that was read: the save writes the current settings, not
    // just the keys it found.
    for (const char* pszLine : {"MusicRecord=251\n", "ChatColorRecord=123456\n", "BlackNameRecord=1|Bob|\n",
                                "NewsChannel1=1\n", "NewsChannel30=0\n", "ShowNews=1\n"})
        EXPECT_NE(strFile.find(pszLine), std::string::npos) << pszLine;
    const std::string strPartners = kit.Folder().Read(kPartnerFile);
    EXPECT_NE(strPartners.find("FriendAcount=2\n"), std::string::npos);
    EXPECT_NE(strPartners.find("CurAcount=1\n"), std::string::npos);
    EXPECT_EQ(strPartners.find("NULL"), std::string::npos);

    // A second way out of the same stay writes nothing.
    Sound().SetChannel(CDlgSetupSound::CHANNEL_MUSIC, 40, TRUE);
    Panel().SaveChatRecord();
    EXPECT_EQ(kit.Folder().Read(kRecordFile), strFile);
    // The next stay writes again.
    Panel().ClearChatRecordSaved();
    Panel().SaveChatRecord();
    EXPECT_NE(kit.Folder().Read(kRecordFile).find("MusicRecord=401\n"), std::string::npos);
}

TEST_F(SettingsFileTest, TheReminderSwitchedOffStaysOffForTheDay) {
    WriteRecord("");
    EnterGame();
    CDlgServiceHelp& help = GetDlgServiceHelp();
    // The chat bar's offer (3940) shows the help; the help's check box (3943)
    // switches it off for today.
    auto offered = [&] {
        // Hidden first, so that a visible dialog afterwards can only come from this offer.
        help.ShowWindow(SW_HIDE);
        PostCmd(3940, 0);
        kit.Pump();
        return help.IsWindowVisible() != FALSE;
    };
    EXPECT_TRUE(offered());
    PostCmd(3943, 1);
    kit.Pump();
    // The switch reaches the file at once, without SaveChatRecord.
    EXPECT_NE(kit.Folder().Read(kRecordFile).find("NotPopToday=1\n"), std::string::npos);
    EXPECT_FALSE(offered());
    kit.Clock().Advance(3600 * 1000);
    EXPECT_FALSE(Panel().ShouldPopToday());
    // Together with the hour before, this is 25 hours, which lands on another day whatever time
    // the clock started at.
    kit.Clock().Advance(24 * 3600 * 1000);
    EXPECT_TRUE(offered());
    // Both commands wait in the queue and are handled in order, so the later one, which switches
    // the reminder on again, decides.
    PostCmd(3943, 1);
    PostCmd(3943, 0);
    kit.Pump();
    EXPECT_TRUE(offered());
    help.ShowWindow(SW_HIDE);
}

TEST_F(SettingsFileTest, TheFolderIsMadeOfCleanedNames) {
    SafeStrCopy(g_szServerName, sizeof g_szServerName, "a/b");
    g_objHero.SetName("..\\x");
    EnterGame();
    // The slash and the backslash become underscores and so add no folder level. Of the two
    // leading dots the first is replaced and the second stays.
    EXPECT_EQ(Panel().GetRecordPath(), std::string("Log/a_b/_._x/Setup.ini"));
    // The test wrote no settings file here; the entry made it.
    EXPECT_TRUE(kit.Folder().Exists("Log/a_b/_._x/Setup.ini"));
}

}  // namespace

namespace {

// What the player changed on the system menu's pages comes back at the next
// entry: each record is written on the way out and read at the entry.
TEST_F(SettingsFileTest, EveryPageSettingSurvivesASaveAndTheNextEntry) {
    WriteRecord("");
    EnterGame();
    CDlgSystemMenu& menu = M().m_dlgSystemMenu;
    menu.m_dlgSetupGraph.m_chkLightReal.SetChecked(0);
    g_nShadowMode = 1;
    menu.m_dlgSetupGraph.m_chkNamesOn.SetChecked(0);
    Sound().SetChannel(CDlgSetupSound::CHANNEL_MUSIC, 25, FALSE);
    Sound().SetChannel(CDlgSetupSound::CHANNEL_EFFECT, 70, TRUE);
    Sound().SetChannel(CDlgSetupSound::CHANNEL_ENV, 55, FALSE);
    Sound().SetMessageTone(FALSE);
    CDlgSetupChat& chatPage = menu.m_dlgSetupChat;
    chatPage.ApplyColorRecord("918273");
    chatPage.SetFilter(CDlgSetupChat::POS_BAN, FALSE);
    chatPage.SetFilter(CDlgSetupChat::POS_SEC, FALSE);
    GetChatMsgManager().ClearIgnoreList();
    GetChatMsgManager().AddIgnoreName("Bob", 0);
    // Bob is added with 0 and Passing with 1. The entry added with 1 is not saved, so the record
    // counts one name.
    GetChatMsgManager().AddIgnoreName("Passing", 1);
    Panel().SaveChatRecord();
    const std::string strFile = kit.Folder().Read(kRecordFile);
    // The switched-off channels keep their volumes, as in 250 and 550. The two zeros in the talk
    // record are the two filters switched off above.
    for (const char* pszLine : {"ShadowRecord=1\n", "ShiftRecord=0\n", "MusicRecord=250\n", "EffectRecord=701\n",
                                "EnvEffectRecord=550\n", "MessageSoundRecord=0\n", "ChatColorRecord=918273\n",
                                "TalkChannelRecord=0|1|1|0|1\n", "BlackNameRecord=1|Bob|\n"})
        EXPECT_NE(strFile.find(pszLine), std::string::npos) << pszLine;

    // Everything changed back, then the next entry reads the file.
    g_nShadowMode = 2;
    // These values differ from the saved ones, so the checks after the entry pass only if the file
    // was really read.
    Sound().SetChannel(CDlgSetupSound::CHANNEL_MUSIC, 30, TRUE);
    chatPage.ApplyColorRecord("");
    chatPage.SetFilter(CDlgSetupChat::POS_BAN, TRUE);
    GetChatMsgManager().ClearIgnoreList();
    Panel().ClearChatRecordSaved();
    EnterGame();
    EXPECT_EQ(g_nShadowMode, 1);
    // The box for names on was cleared before the save; it comes back as its counterpart being
    // checked.
    EXPECT_EQ(menu.m_dlgSetupGraph.m_chkNamesOff.GetCheckValue(), 1);
    EXPECT_EQ(Sound().GetVolume(CDlgSetupSound::CHANNEL_MUSIC), 25);
    EXPECT_FALSE(Sound().IsChannelOn(CDlgSetupSound::CHANNEL_MUSIC));
    EXPECT_EQ(Sound().GetVolume(CDlgSetupSound::CHANNEL_EFFECT), 70);
    EXPECT_TRUE(Sound().IsChannelOn(CDlgSetupSound::CHANNEL_EFFECT));
    EXPECT_EQ(Sound().GetVolume(CDlgSetupSound::CHANNEL_ENV), 55);
    EXPECT_FALSE(Sound().IsMessageToneOn());
    EXPECT_EQ(Colors(), "918273");
    EXPECT_FALSE(chatPage.IsFilterOn(CDlgSetupChat::POS_BAN));
    EXPECT_FALSE(chatPage.IsFilterOn(CDlgSetupChat::POS_SEC));
    EXPECT_TRUE(chatPage.IsFilterOn(CDlgSetupChat::POS_PUB));
    // The filters must also reach the chat manager, not just the boxes on the page.
    EXPECT_EQ(GetChatMsgManager().GetChannelShow(2004), 0);
    EXPECT_FALSE(GetChatMsgManager().IsPrivateShown("Stranger"));
    EXPECT_EQ(BlackList(), std::vector<std::string>{"Bob"});
    // The fixture's destructor does not touch these two switches, so they are put back here for
    // the tests that follow.
    GetChatMsgManager().SetPrivateShow(1);
    GetChatMsgManager().SetChannelShow(2004, 1);
}

TEST_F(SettingsFileTest, ACharacterWithoutAStoredFusionOrderEntersInTheAutomaticOne) {
    struct Case {
        const char* pszKeys;
        BOOL bAuto;
    };
    const Case cases[] = {{"", TRUE}, {"AutoAttach=1\n", TRUE}, {"AutoAttach=0\n", FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszKeys);
        kit.Folder().Write("ini/Gamesetup.ini", "");
        WriteRecord(c.pszKeys);
        // Starting from FALSE, a TRUE after the entry must have been set by the entry itself.
        g_objHero.m_bAutoAttach = FALSE;
        EnterGame();
        EXPECT_EQ(M().m_dlgSystemMenu.m_dlgSetupAttach.IsAutoMode(), c.bAuto);
        EXPECT_EQ(g_objHero.m_bAutoAttach, c.bAuto);
        char sz[8] = "";
        // In the first case the key was absent, yet it reads 1 here: the entry stores the
        // automatic order it fell back to.
        GetPrivateProfileStringA("AnnRecord", "AutoAttach", "", sz, sizeof sz, kRecordFile);
        EXPECT_STREQ(sz, c.bAuto ? "1" : "0");
    }
    g_objHero.m_bAutoAttach = FALSE;
}

}  // namespace
