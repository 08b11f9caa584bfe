// The sound, fusion-order, hot-key and chat pages of the system menu, each
// reached through its tab: what a click changes at once, and what it tells
// the chat manager, the role data, the hero and the settings files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "login/DlgLogin.h"
#include "platform/core/Profile.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Input.h"
#include "tests/src/ui/character/SystemMenuFixture.h"
#include "tests/support/ConfirmBox.h"
#include "views/GameUtilitySet.h"

namespace {

using Sound = CDlgSetupSound;

// Fixture for the four pages. It gives the menu a small text table, names the server and the
// character so that their settings file has a known path, and offers short accessors to the pages.
// The pages write to objects that outlive a test (hero, ignore list, hot-key table), so the
// destructor puts those back.
class SetupPagesTest : public testkit::SystemMenuFixture {
protected:
    // Each entry is an id, a tab and its text. The tests compare against these words, so changing
    // one changes expectations below: "Off %s" filled with "World" is the "Off World" that the
    // filter test counts.
    SetupPagesTest()
        : SystemMenuFixture("310209\tOn\n310210\tOff\n61137\tOn %s\n61138\tOff %s\n61141\tWorld\n61142\tPrivate\n"
                            "141252\tAutomatic\n141253\tManual\n230470\tSPACE\n230359\tnone\n") {
        // Server and character name together make the path Log/Spring/Ann/Setup.ini, and the
        // character's name also begins the section "AnnRecord". Change either and the paths
        // spelled out in the tests no longer match.
        SafeStrCopy(g_szServerName, sizeof g_szServerName, "Spring");
        g_objHero.SetName("Ann");
        kit.Folder().Write("Log/Spring/Ann/Setup.ini", "");
    }
    ~SetupPagesTest() override {
        platform::ui::ResetInput();
        GetChatMsgManager().ClearIgnoreList();
        GetGameUtilitySet()->GetHotKeyTable().Clear();
        g_objHero.m_bAutoAttach = FALSE;
    }
    void OpenPage(int nTab) {
        Open();
        kit.ClickCtrl(Menu(), nTab);
        Commands();
    }
    CDlgSetupSound& SoundPage() { return Menu().m_dlgSetupSound; }
    CDlgSetupAttach& Attach() { return Menu().m_dlgSetupAttach; }
    CDlgSetupHotkey& Hotkey() { return Menu().m_dlgSetupHotkey; }
    CDlgSetupChat& Chat() { return Menu().m_dlgSetupChat; }
    // Reads one key back from a settings file. A missing key gives "", so an expected "0" also
    // proves that the key was written. Values beyond 63 characters would be cut.
    std::string Profile(const char* pszFile, const char* pszSection, const char* pszKey) {
        char sz[64] = "";
        GetPrivateProfileStringA(pszSection, pszKey, "", sz, sizeof sz, pszFile);
        return sz;
    }
    // The hot keys of the defaults file, loaded for the character's file.
    void LoadHotKeys(const std::string& strEntries, int nAmount) {
        // In an entry the second number is the modifier and the third the key: 10742+2+192+3 is
        // modifier 2 with key 192. nAmount must cover the entries passed in strEntries.
        kit.Folder().Write("ini/GameSetUp.ini", "[HotKey]\nhotKeyAmount=" + std::to_string(nAmount) +
                                                    "\nHotKeyVersion=1\n" + strEntries);
        // The defaults have to be on disk before Load reads them. The path handed over is the
        // character's own file, which is also where SET stores its changes.
        GetGameUtilitySet()->GetHotKeyTable().Load("Log/Spring/Ann/Setup.ini");
    }
    // The index is the number in the entry's name, so Binding(0) is HotKey0.
    const HotKeyEntry* Binding(int i) { return GetGameUtilitySet()->GetHotKeyTable().GetEntry(i); }
};

// --- sound -------------------------------------------------------------------------

TEST_F(SetupPagesTest, SwitchingMusicOffStopsItAndTheBarKeepsTheRememberedVolume) {
    OpenPage(CDlgSystemMenu::IDC_TAB_SOUND);
    Sound::Channel& music = SoundPage().m_channel[Sound::CHANNEL_MUSIC];
    SoundPage().SetChannel(Sound::CHANNEL_MUSIC, 40, TRUE);
    // Control 1580 is a toggle: this click switches the music off and the same click further down
    // switches it on again. The volume of 40 set before has to survive in between.
    kit.ClickCtrl(SoundPage(), 1580);
    EXPECT_FALSE(g_objHero.m_objBgMusic.IsEnabled());
    EXPECT_EQ(g_objHero.m_objBgMusic.GetVolume(), 0);
    EXPECT_FALSE(music.sldVolume.IsWindowVisible());
    EXPECT_FALSE(music.btnLower.IsWindowVisible());
    // While the music is off, this bar stands in for the hidden slider and shows the remembered
    // 40, although the music's real volume is 0. Switched on again, the bar goes back to 0 and the
    // slider returns.
    EXPECT_EQ(music.prgOff.m_nValue, 40);
    EXPECT_EQ(music.staState.GetWindowTextString(), "Off");
    kit.ClickCtrl(SoundPage(), 1580);
    EXPECT_TRUE(g_objHero.m_objBgMusic.IsEnabled());
    EXPECT_EQ(g_objHero.m_objBgMusic.GetVolume(), 40);
    EXPECT_TRUE(music.sldVolume.IsWindowVisible());
    EXPECT_EQ(music.prgOff.m_nValue, 0);
    EXPECT_EQ(music.staState.GetWindowTextString(), "On");
}

TEST_F(SetupPagesTest, TheArrowsStepTheVolumeAndTheSwitchesReachTheRoleData) {
    OpenPage(CDlgSystemMenu::IDC_TAB_SOUND);
    IRoleData* pRoleData = RoleDataQuery();
    ASSERT_NE(pRoleData, nullptr);
    // Starting at 50 keeps both arrows clear of the ends of the range: one step down gives 49,
    // then two steps up give 51.
    SoundPage().SetChannel(Sound::CHANNEL_ENV, 50, TRUE);
    kit.ClickCtrl(SoundPage(), 1590);  // lower: one step
    EXPECT_EQ(SoundPage().GetVolume(Sound::CHANNEL_ENV), 49);
    EXPECT_EQ(pRoleData->GetEnvSoundVolume(), 49);
    kit.ClickCtrl(SoundPage(), 1591);  // raise: two steps
    EXPECT_EQ(SoundPage().GetVolume(Sound::CHANNEL_ENV), 51);
    EXPECT_EQ(SoundPage().m_channel[Sound::CHANNEL_ENV].staNumber.GetWindowTextString(), "51");
    SoundPage().SetChannel(Sound::CHANNEL_EFFECT, 60, TRUE);
    EXPECT_DOUBLE_EQ(pRoleData->GetSoundVolume(), 0.6) << "the slider's 0 to 100 is the setter's scale";
    kit.ClickCtrl(SoundPage(), 1579);  // effects off
    EXPECT_FALSE(pRoleData->IsEffectSoundOn());
    EXPECT_EQ(pRoleData->GetSoundVolume(), 0.0);
    kit.ClickCtrl(SoundPage(), 1581);  // environment off
    EXPECT_FALSE(pRoleData->IsEnvSoundOn());
    EXPECT_EQ(pRoleData->GetEnvSoundVolume(), 0);
    // The tone's starting state is not set here, so the checks compare the page, the role data and
    // the label with each other instead of with a fixed value.
    kit.ClickCtrl(SoundPage(), Sound::IDC_TONE);
    EXPECT_EQ(pRoleData->IsMessageToneOn() != 0, SoundPage().IsMessageToneOn() != 0);
    EXPECT_EQ(SoundPage().m_staToneState.GetWindowTextString(), SoundPage().IsMessageToneOn() ? "On" : "Off");
}

// --- fusion order ----------------------------------------------------------------------

TEST_F(SetupPagesTest, TheFusionOrderChecksStoreTheModeForTheCharacterAndTellTheHero) {
    OpenPage(CDlgSystemMenu::IDC_TAB_ATTACH);
    ClearChat();
    // Starting from manual makes the click on the automatic check a real change of mode.
    Attach().SetMode(CDlgSetupAttach::MODE_MANUAL);
    // A record is put in the list so that finding it empty after the click shows that the change
    // to automatic cleared it.
    g_objHero.m_vecAttach.push_back(CHero::CAttachRecord{});
    kit.ClickCtrl(Attach(), CDlgSetupAttach::IDC_AUTO);
    EXPECT_TRUE(Attach().m_chkAuto.GetCheckValue());
    EXPECT_FALSE(Attach().m_chkManual.GetCheckValue());
    EXPECT_EQ(Profile("Log/Spring/Ann/Setup.ini", "AnnRecord", "AutoAttach"), "1");
    EXPECT_TRUE(g_objHero.m_bAutoAttach);
    EXPECT_TRUE(g_objHero.m_vecAttach.empty());
    EXPECT_EQ(RedLines(141252), 1u);
    EXPECT_TRUE(Posted(CommandsWithData(), 1131, 1));
    // Unticking the automatic check is the manual mode.
    ClearChat();
    kit.ClickCtrl(Attach(), CDlgSetupAttach::IDC_AUTO);
    EXPECT_TRUE(Attach().m_chkManual.GetCheckValue());
    EXPECT_EQ(Profile("Log/Spring/Ann/Setup.ini", "AnnRecord", "AutoAttach"), "0");
    EXPECT_FALSE(g_objHero.m_bAutoAttach);
    EXPECT_EQ(RedLines(141253), 1u);
    // Command 1131 with data 1 was found after the first click, so this check relies on
    // CommandsWithData returning only what has come since its previous call.
    EXPECT_FALSE(Posted(CommandsWithData(), 1131, 1));
}

TEST_F(SetupPagesTest, TheProgramDefaultOfTheFusionOrderWritesAndSaysNothing) {
    struct Case {
        const char* pszFile;
        BOOL bAuto;
    };
    // The third case has no AutoAttach key at all and must end in manual mode, the same as an
    // explicit 0.
    const Case cases[] = {{"[BstMonsterSet]\nAutoAttach=1\n", TRUE}, {"[BstMonsterSet]\nAutoAttach=0\n", FALSE}, {"", FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszFile);
        kit.Folder().Write("ini/Gamesetup.ini", c.pszFile);
        // The character's file is emptied for each case so that the mode can only come from the
        // program's file. It also lets the later check for "" show that LoadMode stored nothing.
        kit.Folder().Write("Log/Spring/Ann/Setup.ini", "");
        ClearChat();
        Attach().LoadMode();
        EXPECT_EQ(Attach().IsAutoMode(), c.bAuto);
        EXPECT_EQ(g_objHero.m_bAutoAttach, c.bAuto);
        EXPECT_EQ(kit.Folder().Read("Log/Spring/Ann/Setup.ini"), "");
        EXPECT_EQ(RedLines(141252) + RedLines(141253), 0u);
    }
}

// --- hot keys --------------------------------------------------------------------------

TEST_F(SetupPagesTest, CtrlWithTheBackquoteIsCapturedAndSetTakesItFromItsFormerHolder) {
    // HotKey1 already holds modifier 2 with key 192, the very combination that row 0 is about to
    // capture.
    LoadHotKeys("HotKey0=10745+0+75+7\nHotKey1=10742+2+192+3\nHotKey2=10741+0+67+2\n", 3);
    OpenPage(CDlgSystemMenu::IDC_TAB_HOTKEY);
    Hotkey().SelectRow(0);
    // The modifier is read from the noted key state when the other key goes down, so it must be
    // noted before OnKeyDown. Releasing it afterwards does not alter the captured text.
    platform::ui::NoteKey(VK_CONTROL, true);
    Hotkey().OnKeyDown(192);
    platform::ui::NoteKey(VK_CONTROL, false);
    EXPECT_STREQ(Hotkey().GetEditedText(0), "CTRL+`");
    EXPECT_EQ(Hotkey().m_edtKey[0].GetWindowTextString(), "CTRL+`");
    kit.ClickCtrl(Hotkey(), CDlgSetupHotkey::IDC_SET);
    EXPECT_EQ(Binding(0)->ucModifier, 2);
    EXPECT_EQ(Binding(0)->ucKey, 192);
    EXPECT_EQ(Binding(1)->ucModifier, 0);
    // Modifier 0 with key 255 is how a binding without a key looks. The former holder keeps its
    // entry and loses only the key, and it is saved that way as 10742+0+255+3.
    EXPECT_EQ(Binding(1)->ucKey, 255);
    EXPECT_EQ(Profile("Log/Spring/Ann/Setup.ini", "HotKey", "HotKey0"), "10745+2+192+7");
    EXPECT_EQ(Profile("Log/Spring/Ann/Setup.ini", "HotKey", "HotKey1"), "10742+0+255+3");
    // The box can be read only after the pump. It is closed before RESET so that the text read
    // next belongs to the second message.
    kit.Pump();
    EXPECT_EQ(testkit::BoxText("strTextCFM"), GameText(200054));
    testkit::CloseBox();
    // RESET brings the defaults back and says so.
    kit.ClickCtrl(Hotkey(), CDlgSetupHotkey::IDC_RESET);
    EXPECT_EQ(Binding(0)->ucKey, 75);
    EXPECT_EQ(Binding(1)->ucKey, 192);
    EXPECT_STREQ(Hotkey().GetEditedText(0), "K");
    kit.Pump();
    EXPECT_EQ(testkit::BoxText("strTextCFM"), GameText(200051));
}

TEST_F(SetupPagesTest, KeysThatCannotBeBoundAndShiftAreLeftOut) {
    LoadHotKeys("HotKey0=10745+0+75+7\n", 1);
    OpenPage(CDlgSystemMenu::IDC_TAB_HOTKEY);
    // Without a selected row nothing is taken.
    Hotkey().OnKeyDown('Q');
    EXPECT_STREQ(Hotkey().GetEditedText(0), "K");
    Hotkey().SelectRow(0);
    // These are the virtual keys for the digits 1 to 4, F1, F8 and F12. Each must leave the row's
    // "K" as it was.
    for (int vk : {0x31, 0x32, 0x33, 0x34, 0x70, 0x77, 0x7B}) {
        Hotkey().OnKeyDown(vk);
        EXPECT_STREQ(Hotkey().GetEditedText(0), "K") << vk;
    }
    // Shift does not block the capture, it is just not recorded: Q with Shift held gives plain
    // "Q", whereas Alt below appears as "ALT+".
    platform::ui::NoteKey(VK_SHIFT, true);
    Hotkey().OnKeyDown('Q');
    EXPECT_STREQ(Hotkey().GetEditedText(0), "Q");
    platform::ui::NoteKey(VK_SHIFT, false);
    platform::ui::NoteKey(VK_MENU, true);
    Hotkey().OnKeyDown(0x7A);  // F11
    EXPECT_STREQ(Hotkey().GetEditedText(0), "ALT+F11");
    platform::ui::NoteKey(VK_MENU, false);
    Hotkey().OnKeyDown(' ');
    EXPECT_STREQ(Hotkey().GetEditedText(0), "SPACE");
    // Each capture replaced the one before it, so SET stores only the last: key 32, the space,
    // with no trace of the earlier Alt.
    kit.ClickCtrl(Hotkey(), CDlgSetupHotkey::IDC_SET);
    EXPECT_EQ(Binding(0)->ucKey, 32);
    EXPECT_EQ(Binding(0)->ucModifier, 0);
}

TEST_F(SetupPagesTest, DownNeverPassesTheLastBinding) {
    LoadHotKeys("HotKey0=10745+0+75+7\nHotKey1=10742+0+66+3\nHotKey2=10741+0+67+2\n", 3);
    OpenPage(CDlgSystemMenu::IDC_TAB_HOTKEY);
    // One click more than there are bindings. The first shown index goes 1, 2 and then stays at 2,
    // which leaves one row with "C" and an empty second field.
    for (int i = 0; i < 4; ++i) kit.ClickCtrl(Hotkey(), CDlgSetupHotkey::IDC_DOWN);
    EXPECT_EQ(Hotkey().GetFirst(), 2);
    EXPECT_EQ(Hotkey().m_lstName.GetCount(), 1);
    EXPECT_EQ(Hotkey().m_edtKey[0].GetWindowTextString(), "C");
    EXPECT_EQ(Hotkey().m_edtKey[1].GetWindowTextString(), "");
    // Again one click too many: 2 goes to 1, then 0, and stays there.
    for (int i = 0; i < 3; ++i) kit.ClickCtrl(Hotkey(), CDlgSetupHotkey::IDC_UP);
    EXPECT_EQ(Hotkey().GetFirst(), 0);
}

// --- chat ------------------------------------------------------------------------------

TEST_F(SetupPagesTest, AColourRecordFallsBackWholeOrByCharacter) {
    struct Case {
        const char* pszRecord;
        const char* pszApplied;
    };
    // A record that is missing or shorter than six characters is replaced whole by 034215. In a
    // long enough one each non-digit becomes 3, whatever its place, so 5a6b7c gives 536373.
    // Characters past the sixth are dropped, so 9876543 gives 987654.
    const Case cases[] = {{"1234", "034215"}, {nullptr, "034215"}, {"5a6b7c", "536373"}, {"9876543", "987654"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszRecord ? c.pszRecord : "(none)");
        Chat().ApplyColorRecord(c.pszRecord);
        char sz[CDlgSetupChat::CHANNELS + 1];
        Chat().GetColorRecord(sz);
        EXPECT_STREQ(sz, c.pszApplied);
    }
    // The channel's colour is the palette's entry: the world channel (2007) has colour 9.
    unsigned dwColor = 0;
    // This depends on the last case of the loop: the record left applied is 987654, whose first
    // digit is the world channel's 9. Reordering the cases would change the expected colour.
    GetChatMsgManager().GetChannelColor(2007, &dwColor);
    // The mask leaves the top byte out of the comparison.
    EXPECT_EQ(dwColor & 0xFFFFFF, 0xA080FFu);
}

TEST_F(SetupPagesTest, ASwatchColoursOnlyTheChosenChannel) {
    OpenPage(CDlgSystemMenu::IDC_TAB_CHAT);
    Chat().ApplyColorRecord("000000");
    kit.ClickCtrl(Chat(), 1596 + 0);  // the palette is closed: nothing happens
    EXPECT_FALSE(Chat().IsPaletteShown());
    kit.ClickCtrl(Chat(), 1598);  // the private channel's button
    EXPECT_TRUE(Chat().IsPaletteShown());
    // Choosing a colour closes the palette and changes one digit of the record, the fifth, which
    // belongs to the private channel: 000000 becomes 000030.
    kit.ClickCtrl(Chat(), 1602);  // colour 3
    EXPECT_FALSE(Chat().IsPaletteShown());
    char sz[CDlgSetupChat::CHANNELS + 1];
    Chat().GetColorRecord(sz);
    EXPECT_STREQ(sz, "000030");
    // The picture names count from one and the colours from zero, so colour 3 is drawn with
    // "Color4".
    EXPECT_STREQ(Chat().m_btnColor[CDlgSetupChat::POS_SEC].GetBackGroundAni(), "Color4");
}

TEST_F(SetupPagesTest, AFilterClickSaysSoAndShowingThePageAppliesEveryFilter) {
    OpenPage(CDlgSystemMenu::IDC_TAB_CHAT);
    ClearChat();
    CChatMsgManager& chat = GetChatMsgManager();
    kit.ClickCtrl(Chat(), 1611);  // world off
    EXPECT_EQ(RedLines("Off World"), 1u);
    EXPECT_EQ(chat.GetChannelShow(2007), 0);
    kit.ClickCtrl(Chat(), 1612);  // private off, through the private switch
    EXPECT_EQ(RedLines("Off Private"), 1u);
    EXPECT_FALSE(chat.IsPrivateShown("Stranger"));
    kit.ClickCtrl(Chat(), 1611);
    EXPECT_EQ(RedLines("On World"), 1u);
    // Something else switches the channel on behind the page: the next showing puts it back.
    chat.SetChannelShow(2007, 0);
    // Filters are applied when the page is shown, so it has to be closed and opened again. World
    // was last ticked on, so the manager's 0 returns to 1, while private stays off as the page has
    // it.
    kit.ClickCtrl(Menu(), CDlgSystemMenu::IDC_CLOSE);
    OpenPage(CDlgSystemMenu::IDC_TAB_CHAT);
    EXPECT_EQ(chat.GetChannelShow(2007), 1);
    EXPECT_FALSE(chat.IsPrivateShown("Stranger"));
}

TEST_F(SetupPagesTest, TheBlackListPagesByEightAndAddsAfterTheQuestion) {
    CChatMsgManager& chat = GetChatMsgManager();
    // Seventeen names make two full pages of eight and a third with one name, so pages start at 0,
    // 8 and 16. The third click on DOWN must stay at 16.
    for (int i = 0; i < 17; ++i) chat.AddIgnoreName(("Name" + std::to_string(i)).c_str(), 0);
    OpenPage(CDlgSystemMenu::IDC_TAB_CHAT);
    kit.ClickCtrl(Chat(), CDlgSetupChat::IDC_TAB_BLACK);
    EXPECT_EQ(Chat().GetSubPage(), CDlgSetupChat::SUB_BLACK);
    std::vector<int> firsts;
    for (int i = 0; i < 3; ++i) {
        kit.ClickCtrl(Chat(), CDlgSetupChat::IDC_DOWN);
        firsts.push_back(Chat().GetBlackFirst());
    }
    EXPECT_EQ(firsts, (std::vector<int>{8, 16, 16}));
    EXPECT_EQ(Chat().m_chkRow[0].GetWindowTextString(), "Name16");
    EXPECT_FALSE(Chat().m_chkRow[1].IsWindowVisible());
    kit.ClickCtrl(Chat(), CDlgSetupChat::IDC_UP);
    EXPECT_EQ(Chat().GetBlackFirst(), 8);
    kit.ClickCtrl(Chat(), CDlgSetupChat::IDC_UP);
    EXPECT_EQ(Chat().GetBlackFirst(), 0);

    // A name with "|" would split the saved list: refused.
    ClearChat();
    Chat().m_edtName.SetWindowTextA("Bad|Name");
    kit.ClickCtrl(Chat(), CDlgSetupChat::IDC_ADD);
    EXPECT_EQ(RedLines(100500), 1u);
    EXPECT_EQ(Chat().m_edtName.GetWindowTextString(), "");
    // A good name is asked about first, then added: the list shows its last page.
    Chat().m_edtName.SetWindowTextA("Newcomer");
    kit.ClickCtrl(Chat(), CDlgSetupChat::IDC_ADD);
    kit.Pump();
    // The box carries the command to run on OK. Until OnOk and the following pump the list still
    // has 17 names.
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 359);
    EXPECT_EQ(chat.GetIgnoreAmount(), 17);
    testkit::Box().OnOk();
    kit.Pump();
    EXPECT_EQ(chat.GetIgnoreAmount(), 18);
    EXPECT_STREQ(chat.GetIgnoreName(17), "Newcomer");
    // The new name has index 17, and the page that holds it starts at 16.
    EXPECT_EQ(Chat().GetBlackFirst(), 16);
    // A name on the list already is refused by the chat manager.
    ClearChat();
    Chat().m_edtName.SetWindowTextA("Newcomer");
    kit.ClickCtrl(Chat(), CDlgSetupChat::IDC_ADD);
    kit.Pump();
    // The duplicate is turned down only after the question is confirmed, so the box has to be
    // answered here too before the message and the unchanged count can be checked.
    testkit::Box().OnOk();
    kit.Pump();
    EXPECT_EQ(chat.GetIgnoreAmount(), 18);
    EXPECT_EQ(RedLines(20001), 1u);
}

TEST_F(SetupPagesTest, DeleteRemovesTheRowThePlayerSees) {
    CChatMsgManager& chat = GetChatMsgManager();
    for (int i = 0; i < 12; ++i) chat.AddIgnoreName(("Name" + std::to_string(i)).c_str(), 0);
    OpenPage(CDlgSystemMenu::IDC_TAB_CHAT);
    kit.ClickCtrl(Chat(), CDlgSetupChat::IDC_TAB_BLACK);
    kit.ClickCtrl(Chat(), CDlgSetupChat::IDC_DOWN);
    // After one page down the first row is Name8, so the second is Name9. The selection counts
    // rows of the page from one, hence 2.
    kit.ClickCtrl(Chat(), 1619);  // the second row: Name9
    EXPECT_EQ(Chat().GetBlackSelected(), 2);
    kit.ClickCtrl(Chat(), 1620);  // rows are radio buttons
    EXPECT_EQ(Chat().GetBlackSelected(), 3);
    EXPECT_FALSE(Chat().m_chkRow[1].GetCheckValue());
    kit.ClickCtrl(Chat(), CDlgSetupChat::IDC_DEL);
    kit.Pump();
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 889);
    // The command carries the index in the whole list, not the row: page start 8 plus row 3 minus
    // 1 is 10, which is Name10.
    EXPECT_EQ(testkit::BoxInt("PostCmdOkDataCFM"), 10);
    testkit::Box().OnOk();
    kit.Pump();
    EXPECT_EQ(chat.GetIgnoreAmount(), 11);
    for (int i = 0; i < chat.GetIgnoreAmount(); ++i) EXPECT_STRNE(chat.GetIgnoreName(i), "Name10");
}

// The font table of the data set: each entry a size and a name.
class FontTableTest : public testkit::SystemMenuFixture {
protected:
    // The texts are a parameter so that a derived fixture can give the menu another table before
    // the base class is constructed. The entries cover a size too large, a NULL name, a size too
    // small and a text without a size.
    explicit FontTableTest(const std::string& texts = "128000\t4\n128001\t12 Big\n128002\t7 NULL\n128003\t2 Small\n"
                                                      "128004\tnothing\n300383\t4 500\n")
        : SystemMenuFixture(texts) {}
    CDlgSetupChat& Chat() { return Menu().m_dlgSetupChat; }
};

TEST_F(FontTableTest, SizesAreClampedAndANullNameAddsASizeOnly) {
    // Sizes are held between 5 and 9: 12 becomes 9, 7 stays and 2 becomes 5. The entry "nothing"
    // adds neither a size nor a name.
    EXPECT_EQ(Chat().GetFontSizes(), (std::vector<WORD>{9, 7, 5}));
    EXPECT_EQ(Chat().GetFontNames(), (std::vector<std::string>{"Big", "Small"}));
    // The page shows twice the stored size, so 9 reads as 18.
    EXPECT_EQ(Chat().m_staFontSize.GetWindowTextString(), "18");
    EXPECT_EQ(Chat().m_staFontName.GetWindowTextString(), "Big");
    // The size buttons step through the sizes, wrapping, and the chat's window record follows.
    Open();
    kit.ClickCtrl(Menu(), CDlgSystemMenu::IDC_TAB_CHAT);
    kit.ClickCtrl(Chat(), CDlgSetupChat::IDC_TAB_FONT);
    Commands();
    // From the first size, 9, a step down wraps to the last, 5, which is 10 once doubled. The chat
    // window's record gets the doubled value.
    kit.ClickCtrl(Chat(), CDlgSetupChat::IDC_SIZE_DOWN);
    const CChatMsgManager::ChatLayout* pWindow = GetChatMsgManager().FindLayout(CChatMsgManager::LAYOUT_WINDOW);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->usFontSize, 10);
    // Left 4 and top 500 are the two numbers of text 300383.
    EXPECT_EQ(pWindow->nLeft, 4);
    EXPECT_EQ(pWindow->nTop, 500);
    EXPECT_EQ(pWindow->strFont, "Big");
    const CChatMsgManager::ChatLayout* pNotice = GetChatMsgManager().FindLayout(CChatMsgManager::LAYOUT_NOTICE);
    ASSERT_NE(pNotice, nullptr);
    // The notice's position follows the font size: with 10 it is 26 times 5, or 130.
    EXPECT_EQ(pNotice->nTop, (10 + 16) * 5);
    EXPECT_EQ(Chat().m_staFontSize.GetWindowTextString(), "10");
    EXPECT_TRUE(Posted(CommandsWithData(), 222, 9999));
    kit.ClickCtrl(Chat(), CDlgSetupChat::IDC_NAME_UP);
    EXPECT_EQ(Chat().m_staFontName.GetWindowTextString(), "Small");
}

class NoFontTableTest : public FontTableTest {
protected:
    // A table whose only entry is 128000 with 0 leaves the page without any font entry.
    NoFontTableTest() : FontTableTest("128000\t0\n") {}
};

TEST_F(NoFontTableTest, FallsBackToSizeSevenAndSaysSo) {
    // The fallback supplies a size only. The list of names stays empty, so code using it must cope
    // with that.
    EXPECT_EQ(Chat().GetFontSizes(), std::vector<WORD>{7});
    EXPECT_TRUE(Chat().GetFontNames().empty());
    EXPECT_NE(kit.Log().find("DlgSetup_Chat Font Type Not Define. Default Set To 7"), std::string::npos);
}

}  // namespace
