// The map occupation pages, the occupation challenge with its gift notice,
// and the luck-area information, list and control windows, reached through
// the server's territory messages and the main window's commands.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "shell/MyShellApp.h"
#include "base/ServerClock.h"
#include "platform/core/Clock.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/LuckTerraMgr.h"
#include "tests/support/LuckAreaKit.h"
#include "platform/core/Shell.h"
#include "platform/data/DataLibraries.h"
#include "social/FamilyTerritoryManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/FamilyPacket.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/SampleMap.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgLuckAreaControl.h"
#include "ui/organisation/DlgLuckAreaInfo.h"
#include "ui/organisation/DlgLuckAreaList.h"
#include "ui/organisation/DlgMapFamilies.h"
#include "ui/organisation/DlgMapOccupy.h"
#include "ui/organisation/DlgMapOccupyInfo.h"
#include "ui/organisation/DlgOccupyChallenge.h"
#include "ui/organisation/DlgOccupyGiftNotice.h"
#include "ui/organisation/LuckAreaWindows.h"
#include "ui/system/SystemDialogs.h"
#include "views/LuckAreaManager.h"

namespace {

using testkit::PacketReader;

// Builds the expected text with the game's own formatter, so the tests depend on text ids and
// values and not on the wording. The result must fit the 512-byte buffer.
std::string Text(DWORD idText, std::initializer_list<GameTextArg> args) {
    char sz[512] = "";
    FormatGameText(sz, sizeof sz, GameText(idText), args);
    return sz;
}

// One 2051 packet as sent: the action is the 16-bit number at byte 4, the data word is at byte 8
// and the value at byte 12.
struct SentFamilyAction {
    unsigned nAction;
    unsigned dwData;
    unsigned dwValue;
};

// The 32 bytes of the hero's territory record.
struct OccupationBytes {
    // The defaults describe an empty record, so a test sets just what it is about. Territory
    // places the fields at bytes 0, 4, 8, 12, 16, 20, 24 and 28, in the order declared here.
    BYTE ucState = 0;
    DWORD dwGift = 0;
    BYTE ucBlock = 0;
    DWORD idMap = 0;
    DWORD dwContinuous = 0;
    BYTE ucReward = 0;
    int nDays = 0;
    BYTE ucCanEnter = 0;
};

void PutU32(BYTE* p, DWORD dw) {
    // Writes the low byte first whatever the host's byte order: 1001 is 0x3E9 and becomes E9 03 00
    // 00.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<BYTE>(dw >> (8 * i));
}

// The hero, the territory and luck-area managers and the server clock are global. Tests fill them
// directly or through server packets, open a window by command, and compare its controls and the
// packets sent. TearDown empties what they filled.
class TerritoryWindowsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // This flag keeps the next-day preview from being shown twice. Left set, it would silence
        // the preview in later tests.
        g_objHero.SetNextDayFlag(0);
        g_objHero.GetFamily().idFamilyMap = 0;
        GetFamilyTerritoryManager()->Clear();
        GetFamilyTerritoryManager()->SetFlag(false);
        GetLuckAreaManager()->Reset();
        GetLuckTerraMgr()->Reset();
        // The blank record is renewed before it is handed to the manager, so nothing written into
        // it during a test can come back as the hero's own area.
        for (LuckTerraInfo* p : {&m_empty}) *p = LuckTerraInfo();
        GetLuckTerraMgr()->SetOwn(m_empty);
        GetLuckTerraMgr()->SetOwnLink(m_empty);
        g_objHero.SetFamilyInfo(0, 0);
        g_objHero.SetFamilyBattleMap(0);
        g_objHero.SetChallengeFee(0);
        g_objHero.SetOccupierName("");
        g_objHero.SetOccupationNoticeValue(0);
        g_objHero.SetFamilyTerritory(CHero::CFamilyTerritory());
        // Takes back the time that the battle-hours test sets; the claim button of later tests
        // depends on the hour.
        SyncServerClock(0, 0);
    }

    // Sent hands out each packet once, so a second call returns just what was sent in between. For
    // the same reason tests call kit.Sent(2051) alone to drop what opening a window has sent.
    std::vector<SentFamilyAction> FamilyActions() {
        std::vector<SentFamilyAction> out;
        for (const std::string& p : kit.Sent(2051)) {
            PacketReader r(p);
            r.Seek(4);
            SentFamilyAction a{r.U16(), 0, 0};
            // Skips the two bytes after the 16-bit action, so the data word is read from byte 8.
            r.Seek(8);
            a.dwData = r.U32();
            a.dwValue = r.U32();
            out.push_back(a);
        }
        return out;
    }
    // The luck-area packets, number 2260, also carry their action at byte 4. The order is kept,
    // since the list test checks which request goes first.
    std::vector<unsigned> LuckActions() {
        std::vector<unsigned> out;
        for (const std::string& p : kit.Sent(2260)) {
            PacketReader r(p);
            r.Seek(4);
            out.push_back(r.U16());
        }
        return out;
    }
    // Packs the fields into the byte record the hero keeps, so the windows read the same layout
    // that a server record would fill. Bytes not named here stay as the default record has them.
    void Territory(const OccupationBytes& o) {
        CHero::CFamilyTerritory t;
        t.ucParam[0] = o.ucState;
        PutU32(t.ucParam + 4, o.dwGift);
        t.ucParam[8] = o.ucBlock;
        PutU32(t.ucParam + 12, o.idMap);
        PutU32(t.ucParam + 16, o.dwContinuous);
        t.ucParam[20] = o.ucReward;
        PutU32(t.ucParam + 24, static_cast<DWORD>(o.nDays));
        t.ucParam[28] = o.ucCanEnter;
        g_objHero.SetFamilyTerritory(t);
    }
    // The control has to exist: a wrong id ends in a null pointer and not in a failed comparison.
    std::string CtrlText(CJxDialog& dlg, int nId) { return dlg.GetCtrl(nId)->GetWindowTextString(); }
    bool Shown(CJxDialog& dlg, int nId) { return dlg.GetCtrl(nId)->IsWindowVisible() != 0; }

    testkit::GalleryKit kit;
    LuckTerraInfo m_empty;
};

// --- the occupation pages -------------------------------------------------

TEST_F(TerritoryWindowsTest, ATerritoryListOpensTheFirstPageWithTheFirstRowsOfEachLevel) {
    // Level 1 has two rows: its third map is not shown.
    kit.Receive(testkit::FamilyPacket(27, 1, 1, 0,
                       {"1001 1 Ember 0", "5002 1 Slate 1", "5003 1 Ash 0", "5004 2 Birch 1"}));
    // Each string is a map id, its level, the holding family and 1 if the map is challenged. The
    // third number of the packet, 1, is the enter flag.
    kit.RunFrames(2);
    CDlgMapFamilies& page = GetDlgMapFamilies();
    ASSERT_TRUE(page.IsWindowVisible());
    EXPECT_EQ(156, GetDlgMain().GetPanelKind(2));
    EXPECT_EQ(CMapOccupationPage::TAB_OCCUPATION, page.GetCheckedTab());
    EXPECT_EQ(GameText(160429), CtrlText(page, 2466));
    EXPECT_EQ("Sample", CtrlText(page, 2467));  // a map of the map table
    EXPECT_EQ("", CtrlText(page, 2470));        // a map without a record
    EXPECT_EQ(GameText(160435), CtrlText(page, 2468));
    EXPECT_EQ("Ember", CtrlText(page, 2469));
    EXPECT_EQ("Slate", CtrlText(page, 2472));
    // Level 2 starts at its own fixed row. Ash, the third map of level 1, is dropped and does not
    // push Birch down.
    EXPECT_EQ("Birch", CtrlText(page, 2480));
    // The message let the family in: a challenged map offers the battle.
    EXPECT_FALSE(Shown(page, 2510));
    // Row 2 is the challenged map 5002, so button 2511 stands in place of text 2502. Row 1's map
    // is not challenged, and its button 2510 stays hidden although the family may enter.
    EXPECT_TRUE(Shown(page, 2511));
    EXPECT_FALSE(Shown(page, 2502));
    EXPECT_TRUE(Shown(page, 2512));
    // Without the enter flag the challenged text stands instead.
    GetFamilyTerritoryManager()->Clear();
    // With the old list cleared, the single map 5002 moves up to row 1, so the controls to look at
    // are now 2510 and 2501.
    kit.Receive(testkit::FamilyPacket(27, 1, 0, 0, {"5002 1 Slate 1"}));
    kit.RunFrames(2);
    EXPECT_FALSE(Shown(page, 2510));
    EXPECT_TRUE(Shown(page, 2501));
}

TEST_F(TerritoryWindowsTest, EnterSendsTheRowsMapAndAHiddenButtonTakesNoClick) {
    kit.Receive(testkit::FamilyPacket(27, 1, 0, 0, {"5002 1 Slate 1"}));
    kit.RunFrames(2);
    CDlgMapFamilies& page = GetDlgMapFamilies();
    // Drops the packets sent so far, so that the empty list below speaks for the click alone.
    kit.Sent(2051);
    kit.ClickCtrl(page, 2510);  // hidden: where the button would be
    EXPECT_TRUE(FamilyActions().empty());
    EXPECT_TRUE(page.IsWindowVisible());
    // Gives the enter flag directly instead of through a new message. The Refresh after it is
    // needed because the button's state is worked out when the page is drawn up.
    GetFamilyTerritoryManager()->SetFlag(true);
    page.Refresh();
    kit.ClickCtrl(page, 2510);
    kit.RunFrames(1);
    const std::vector<SentFamilyAction> sent = FamilyActions();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(24u, sent[0].nAction);
    EXPECT_EQ(5002u, sent[0].dwData);
    // The client also notes the map it is entering, so later territory windows know which map they
    // are about.
    EXPECT_EQ(5002u, g_objHero.GetFamilyBattleMap());
    EXPECT_FALSE(page.IsWindowVisible());
}

// The occupation list comes in two parts. The first page asks for part 2 and hides, the answer
// opens the second page, and after that the held data is enough and no further request goes out.
TEST_F(TerritoryWindowsTest, NextPageAsksTheServerUntilTheHigherLevelsHaveCome) {
    kit.Receive(testkit::FamilyPacket(27, 1, 0, 0, {"5002 1 Slate 1"}));
    kit.RunFrames(2);
    CDlgMapFamilies& first = GetDlgMapFamilies();
    kit.Sent(2051);
    kit.ClickCtrl(first, CDlgMapFamilies::IDC_NEXT);
    kit.RunFrames(1);
    std::vector<SentFamilyAction> sent = FamilyActions();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(27u, sent[0].nAction);
    // The data word is the number of the page wanted.
    EXPECT_EQ(2u, sent[0].dwData);
    EXPECT_FALSE(first.IsWindowVisible());
    // Neither page is in view while the answer is awaited; the second opens with its data and not
    // before.
    EXPECT_FALSE(GetDlgMapOccupy().IsWindowVisible());
    // The answer for page 2 opens the second page; back, and next again opens it at once.
    kit.Receive(testkit::FamilyPacket(27, 2, 0, 0, {"5010 4 Moss 0", "5011 5 Fern 0"}));
    kit.RunFrames(2);
    CDlgMapOccupy& second = GetDlgMapOccupy();
    ASSERT_TRUE(second.IsWindowVisible());
    EXPECT_EQ(157, GetDlgMain().GetPanelKind(2));
    // Ids belong to their window: 2510 is a family name here and an enter button on the first
    // page.
    EXPECT_EQ("Moss", CtrlText(second, 2510));
    EXPECT_EQ("Fern", CtrlText(second, 2528));
    kit.ClickCtrl(second, CDlgMapOccupy::IDC_PREVIOUS);
    kit.RunFrames(2);
    EXPECT_FALSE(second.IsWindowVisible());
    ASSERT_TRUE(first.IsWindowVisible());
    // Must come before the click, so that an empty list proves the second page opened without
    // asking.
    kit.Sent(2051);
    kit.ClickCtrl(first, CDlgMapFamilies::IDC_NEXT);
    kit.RunFrames(2);
    EXPECT_TRUE(FamilyActions().empty());
    EXPECT_TRUE(second.IsWindowVisible());
}

TEST_F(TerritoryWindowsTest, TheRevenueTabShowsTheFiveEntriesAndLeadsBack) {
    // The command opens the page with no territory list received, so the tabs work without server
    // data.
    kit.Command(448);
    CDlgMapFamilies& first = GetDlgMapFamilies();
    ASSERT_TRUE(first.IsWindowVisible());
    kit.ClickCtrl(first, 2497);
    kit.RunFrames(2);
    CDlgMapOccupyInfo& info = GetDlgMapOccupyInfo();
    ASSERT_TRUE(info.IsWindowVisible());
    EXPECT_FALSE(first.IsWindowVisible());
    EXPECT_EQ(158, GetDlgMain().GetPanelKind(2));
    EXPECT_EQ(1, info.GetCheckedTab());
    EXPECT_EQ(GameText(160437), CtrlText(info, 2466));
    // The entries take the texts 160437 to 160441; this checks the last and the line above it the
    // first.
    EXPECT_EQ(GameText(160441), CtrlText(info, 2515));
    // The escapes of a description become line breaks.
    const std::string strDescription = CtrlText(info, 2475);
    // The search is for the two characters backslash and n, as they stand in the stored text, and
    // not for a line break.
    EXPECT_EQ(std::string::npos, strDescription.find("\\n"));
    EXPECT_NE(std::string::npos, strDescription.find('\n'));
    kit.ClickCtrl(info, 2501);
    kit.RunFrames(2);
    EXPECT_FALSE(info.IsWindowVisible());
    EXPECT_TRUE(first.IsWindowVisible());
}

TEST_F(TerritoryWindowsTest, HowToOpensTheRoleDataAddressOnlyWhenItIsAWebAddress) {
    std::vector<std::string> vecOpened;
    platform::SetShellHandler([&vecOpened](HWND, const char*, const char* pszFile, const char*, const char*, int) {
        vecOpened.push_back(pszFile ? pszFile : "");
        // Windows' ShellExecute reports success with a value above 32, so the caller sees an
        // address that opened. Nothing is really launched; the address is just recorded.
        return 42;
    });
    // The address comes from a data file, so only http and https may reach the shell. A file
    // address and an empty one must open nothing.
    struct Case {
        const char* pszAddress;
        bool bOpened;
    } aCase[] = {{"https://example.org/occupy", true}, {"http://example.org/occupy", true},
                 {"file:///etc/passwd", false}, {"", false}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.pszAddress);
        kit.Shell().Folder().Write("data/roledataex/code.tsv",
                                   std::string("Code\tValue\tText\n20003\t0\t") + c.pszAddress + "\n");
        // The libraries were read before this case's file was written; without reloading, each
        // case would see the earlier address.
        platform::data::ReloadDataLibraries();
        vecOpened.clear();
        kit.Command(448);
        kit.ClickCtrl(GetDlgMapFamilies(), 2498);
        kit.RunFrames(2);
        // The tab is marked in all cases, also when no address is opened.
        EXPECT_EQ(CMapOccupationPage::TAB_HOW_TO, GetDlgMapFamilies().GetCheckedTab());
        EXPECT_EQ(c.bOpened ? std::vector<std::string>{c.pszAddress} : std::vector<std::string>{}, vecOpened);
    }
    // The handler holds a reference to vecOpened, so it has to be removed before that vector goes
    // out of scope.
    platform::SetShellHandler(nullptr);
}

// --- the occupation challenge ----------------------------------------------

TEST_F(TerritoryWindowsTest, TheDaysToTheNextMarkAndTheReminders) {
    g_objHero.SetFamilyInfo(77, 100);
    // The battle map has to equal the record's map, or the window treats the record as another
    // map's and hides its data.
    g_objHero.SetFamilyBattleMap(1001);
    struct Case {
        // Marks fall on each seventh day, and the text gives 7 less the days past the last one: 0
        // gives 7, 6 gives 1, 8 gives 6 and 13 gives 1. On day 7 itself a text without a number
        // and the special claim picture are used.
        int nDays;
        BYTE ucBlock, ucReward;
        std::string strMark;
        const char* pszClaimBack;
        // 521 comes on the eve of a mark, 520 on the mark while the reward byte is 1, and 517 on
        // day 8 with that byte still 1. Day 7 without it brings none, and day 13 with both bytes
        // set brings 521.
        int nReminder;  // 0 none
    } aCase[] = {
        {0, 0, 0, Text(127234, {7}), "fam_gain", 0},
        {6, 0, 0, Text(127234, {1}), "fam_gain", 521},
        {7, 0, 0, GameText(127233), "fam_gain_special", 0},
        {7, 0, 1, GameText(127233), "fam_gain_special", 520},
        {8, 0, 1, Text(127234, {6}), "fam_gain", 517},
        {13, 0, 0, Text(127234, {1}), "fam_gain", 521},
        {13, 1, 1, Text(127234, {1}), "fam_gain", 521},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.nDays);
        OccupationBytes o;
        o.idMap = 1001;
        o.nDays = c.nDays;
        o.ucBlock = c.ucBlock;
        o.ucReward = c.ucReward;
        Territory(o);
        // Hidden first, so that each case is a fresh opening; the reminders are sent as the window
        // opens.
        GetDlgOccupyChallenge().ShowWindow(SW_HIDE);
        kit.ClearCommands();
        kit.Command(1617, 0);
        CDlgOccupyChallenge& dlg = GetDlgOccupyChallenge();
        ASSERT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(c.strMark, CtrlText(dlg, 2238));
        EXPECT_EQ(std::to_string(c.nDays), CtrlText(dlg, 2239));
        EXPECT_STREQ(c.pszClaimBack, dlg.GetCtrl(2460)->GetBackGroundAni());
        // Checks all three commands, so a case fails on a second reminder as well as on a missing
        // one.
        for (DWORD dwCmd : {517u, 520u, 521u})
            EXPECT_EQ(static_cast<int>(dwCmd) == c.nReminder, kit.GotCommand(dwCmd)) << dwCmd;
    }
    // A non-zero notice value keeps the eve reminder back.
    g_objHero.SetOccupationNoticeValue(1);
    // The last case's record is still in place. Its 13 days gave 521 in the loop, so its absence
    // now comes from the notice value.
    GetDlgOccupyChallenge().ShowWindow(SW_HIDE);
    kit.ClearCommands();
    kit.Command(1617, 0);
    EXPECT_FALSE(kit.GotCommand(521));
}

TEST_F(TerritoryWindowsTest, TheOccupierOpensWithItsCaptionButtonsAndAskedFamilyData) {
    g_objHero.SetFamilyInfo(77, 100);
    g_objHero.SetFamilyBattleMap(1001);
    OccupationBytes o;
    o.idMap = 1001;
    o.nDays = 3;
    Territory(o);
    // Dropped so that the first packet found below is one the opening itself sent.
    kit.Sent(2051);
    kit.Command(1617, 1);
    CDlgOccupyChallenge& dlg = GetDlgOccupyChallenge();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(150, GetDlgMain().GetPanelKind(2));
    const std::vector<SentFamilyAction> sent = FamilyActions();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(10u, sent[0].nAction);
    EXPECT_EQ("Sample", CtrlText(dlg, 2229));
    EXPECT_EQ(GameText(143222), CtrlText(dlg, 2231));
    // Compares the three colour bytes and leaves out the top byte of the colour value.
    EXPECT_EQ(0xFF0000u, dlg.GetCtrl(2231)->GetFontColor() & 0xFFFFFFu);
    EXPECT_TRUE(Shown(dlg, 2509));
    EXPECT_EQ(GameText(129353), CtrlText(dlg, 2237));
    // Claiming sends action 29 with the battle map.
    if (Shown(dlg, 2460)) {
        // The claim button is hidden during the battle hours and this test sets no server time, so
        // claiming is tried only when the button is there.
        kit.Sent(2051);
        kit.ClickCtrl(dlg, 2460);
        kit.RunFrames(1);
        const std::vector<SentFamilyAction> claim = FamilyActions();
        ASSERT_EQ(1u, claim.size());
        EXPECT_EQ(29u, claim[0].nAction);
        EXPECT_EQ(1001u, claim[0].dwData);
    }
}

TEST_F(TerritoryWindowsTest, DuringTheBattleHoursTheClaimStaysHiddenAndCancellingIsRefused) {
    // Rounds down to midnight: 1,700,000,000 leaves 80,000 seconds of its day, which gives
    // 1,699,920,000. The hours added below are then plain times of day.
    const DWORD dwDay = 1700000000u - 1700000000u % 86400u;
    SyncServerClock(dwDay + 20 * 3600 + 30 * 60, 0);
    // Confirms that half past eight in the evening counts as battle time before the windows are
    // judged by it.
    EXPECT_FALSE(IsOutsideFamilyBattleHours());
    g_objHero.SetFamilyInfo(77, 100);
    g_objHero.SetFamilyBattleMap(1001);
    OccupationBytes o;
    o.idMap = 1001;
    Territory(o);
    kit.Command(1617, 0);
    CDlgOccupyChallenge& dlg = GetDlgOccupyChallenge();
    EXPECT_FALSE(Shown(dlg, 2460));
    // The next command shows the same window as a challenger, so the occupier's view is closed
    // first.
    dlg.ShowWindow(SW_HIDE);
    // The challenger who has applied sees the cancel button.
    kit.Command(1618, 1);
    // 1618 opens the challenger's view, and its data 1 says that the family has applied, so cancel
    // takes the place of apply.
    ASSERT_TRUE(Shown(dlg, 2459));
    EXPECT_FALSE(Shown(dlg, 2458));
    // With the chat emptied, the last line read below must come from the refused click.
    g_objChatMsgManager.ClearLines(1);
    kit.ClearCommands();
    kit.ClickCtrl(dlg, 2459);
    kit.RunFrames(1);
    EXPECT_FALSE(kit.GotCommand(375));
    const std::vector<std::string> lines = testkit::ChatLineTexts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(GameText(143239), lines.back());
    // Outside the hours the same click asks twice, then the leader cancels (action 26 with 0).
    SyncServerClock(dwDay + 19 * 3600, 0);
    // Seven in the evening lies outside the hours, so the click now leads to the first question
    // and not to the refusal.
    EXPECT_TRUE(IsOutsideFamilyBattleHours());
    kit.Command(1618, 1);
    kit.ClickCtrl(dlg, 2459);
    kit.RunFrames(2);
    ASSERT_TRUE(testkit::BoxShown());
    // This is the first of the two questions; nothing has been cancelled at this point.
    EXPECT_EQ(GameText(143228), testkit::BoxMessage());
}

// The occupation data (2051 action 25): the id is the battle map, the value
// the challenge fee, strings 0 and 1 the occupying family's id and name. A
// family that does not hold the map gets the challenger's view with the fee,
// and applies for that map; a family that holds it gets the occupier's view.
TEST_F(TerritoryWindowsTest, TheOccupationDataShowsTheChallengerTheMapTheOccupierAndTheFee) {
    g_objHero.SetFamilyInfo(77, 100);
    OccupationBytes o;
    o.idMap = 1001;
    // The record names the same map as the message below. The battle map is left unset on purpose,
    // since the message has to fill it in.
    Territory(o);
    kit.Receive(testkit::FamilyPacket(25, 1001, 5000, 0, {"88", "Slate", "0"}));
    kit.RunFrames(2);
    CDlgOccupyChallenge& dlg = GetDlgOccupyChallenge();
    ASSERT_TRUE(dlg.IsWindowVisible());
    // Taken from the packet's id. Applying and entering later use this value, so a message for
    // another map must replace it.
    EXPECT_EQ(1001u, g_objHero.GetFamilyBattleMap());
    EXPECT_EQ("5000", CtrlText(dlg, 2233));
    EXPECT_EQ("Slate", CtrlText(dlg, 2232));
    EXPECT_EQ(GameText(143224), CtrlText(dlg, 2231));
    ASSERT_TRUE(Shown(dlg, 2458));
    kit.ClickCtrl(dlg, 2458);
    kit.RunFrames(2);
    ASSERT_TRUE(testkit::BoxShown());
    // The fee in the question is the one the server sent, not a figure held from before.
    EXPECT_EQ(Text(143232, {5000}), testkit::BoxMessage());
    kit.Sent(2051);
    // Stands for pressing OK in the box, which posts this command.
    kit.Command(374);
    const std::vector<SentFamilyAction> sent = FamilyActions();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(26u, sent[0].nAction);
    EXPECT_EQ(1001u, sent[0].dwData);

    // The family that has applied for the map sees the cancel button; closed
    // and sent again naming the family as the occupier, the occupier's view.
    g_objHero.GetFamily().idChallengedMap = 1001;
    // The packet is the same as before, and just the family's challenged map has changed, so the
    // cancel button comes from that.
    kit.Receive(testkit::FamilyPacket(25, 1001, 5000, 0, {"88", "Slate", "0"}));
    kit.RunFrames(2);
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_TRUE(Shown(dlg, 2459));
    EXPECT_FALSE(Shown(dlg, 2458));
    // Put back before the third message, so that its view depends on the family id alone. TearDown
    // does not reset this field.
    g_objHero.GetFamily().idChallengedMap = 0;
    kit.ClickCtrl(dlg, 1180);
    ASSERT_FALSE(dlg.IsWindowVisible());
    // The first string is now 77, the hero's own family, where 88 made him a challenger.
    kit.Receive(testkit::FamilyPacket(25, 1001, 5000, 0, {"77", "Ember", "0"}));
    kit.RunFrames(2);
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(GameText(143221), CtrlText(dlg, 2231)) << "the occupier's caption";
    EXPECT_FALSE(Shown(dlg, 2233)) << "no fee for the occupier";
    EXPECT_TRUE(Shown(dlg, 2509)) << "the leader may give the map up";
}

TEST_F(TerritoryWindowsTest, TheChallengerAppliesThroughTheConfirmBoxAndOthersAreRefused) {
    g_objHero.SetFamilyInfo(77, 100);
    g_objHero.SetFamilyBattleMap(1001);
    // Set by hand here, since no occupation message brings the fee in this test.
    g_objHero.SetChallengeFee(5000);
    OccupationBytes o;
    o.idMap = 1001;
    Territory(o);
    kit.Command(1618, 0);
    CDlgOccupyChallenge& dlg = GetDlgOccupyChallenge();
    ASSERT_TRUE(Shown(dlg, 2458));
    EXPECT_EQ("5000", CtrlText(dlg, 2233));
    EXPECT_EQ(GameText(143224), CtrlText(dlg, 2231));
    EXPECT_STREQ("Fam-dareon", dlg.GetCtrl(2458)->GetBackGroundAni());
    kit.ClickCtrl(dlg, 2458);
    kit.RunFrames(2);
    // The window makes way for the question, so the two are not open together.
    EXPECT_FALSE(dlg.IsWindowVisible());
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(Text(143232, {5000}), testkit::BoxMessage());
    kit.Sent(2051);
    kit.Command(374);
    const std::vector<SentFamilyAction> sent = FamilyActions();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(26u, sent[0].nAction);
    EXPECT_EQ(1001u, sent[0].dwData);
    // Action 26 serves both ways: the value 1 applies and 0 cancels.
    EXPECT_EQ(1u, sent[0].dwValue);
    // A member who is not the leader gets the refusal line and nothing is sent.
    g_objHero.SetFamilyInfo(77, 50);
    g_objChatMsgManager.ClearLines(1);
    kit.Command(374);
    // The rank is looked at again when the answer arrives, so an open box does not let a member
    // through who is not the leader.
    EXPECT_TRUE(FamilyActions().empty());
    ASSERT_FALSE(testkit::ChatLineTexts().empty());
    EXPECT_EQ(GameText(143225), testkit::ChatLineTexts().back());
}

// Command 512 plays two parts by its data: 0 puts the question and 1 is the OK answer, which goes
// on to command 373.
TEST_F(TerritoryWindowsTest, TheChallengeQuestionNamesTheFamilysMapAndItsAnswerApplies) {
    // The question names the family's own map, so this field is set and not the battle map.
    g_objHero.GetFamily().idFamilyMap = testkit::kSampleMapDoc;
    kit.Command(512, 0);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(Text(127275, {"Sample"}), testkit::BoxMessage());
    // The box remembers which command its OK button posts. Here it is the same 512 with data 1,
    // which the second half of the test sends by hand.
    EXPECT_EQ(512, testkit::BoxInt("PostCmdOkIdCFM"));
    EXPECT_EQ(1, testkit::BoxInt("PostCmdOkDataCFM"));
    testkit::CloseBox();
    kit.ClearCommands();
    kit.Command(512, 1);
    EXPECT_TRUE(kit.GotCommand(373, 0));
}

TEST_F(TerritoryWindowsTest, TheRewardQuestionsNameTheAmountAndTheirAnswerAsksTheServer) {
    OccupationBytes o;
    o.idMap = 1001;
    // Day 21 is a mark day, the third one, so command 520 has a reward to ask about.
    o.nDays = 21;
    Territory(o);
    kit.Command(520, 0);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(Text(127236, {21, 200}), testkit::BoxMessage());
    EXPECT_EQ(520, testkit::BoxInt("PostCmdOkIdCFM"));
    // Cancelling is not silent: it posts a command of its own.
    EXPECT_EQ(522, testkit::BoxInt("PostCmdCancelIdCFM"));
    EXPECT_EQ("PublicInfoBG02", testkit::BoxText("strTitleCFM"));
    testkit::CloseBox();
    kit.Command(517, 0);
    EXPECT_EQ(GameText(127220), testkit::BoxMessage());
    testkit::CloseBox();
    // Both records are emptied here, since the single request and the command expected below must
    // come from the answer.
    kit.Sent(2051);
    kit.ClearCommands();
    kit.Command(517, 1);
    // The answer does two things: it posts 521, the preview of the next reward, and asks the
    // server with action 30 for the record's map.
    EXPECT_TRUE(kit.GotCommand(521, 0));
    const std::vector<SentFamilyAction> sent = FamilyActions();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(30u, sent[0].nAction);
    EXPECT_EQ(1001u, sent[0].dwData);
}

// 13 and 20 are both the day before a mark, but the preview sets a flag when it is shown, so day
// 20 stays quiet. Day 12 is too early and leaves the flag alone.
TEST_F(TerritoryWindowsTest, TheNextDayPreviewShowsOnceOnTheEveOfASeventhDay) {
    struct Case {
        int nDays;
        bool bShown;
    } aCase[] = {{12, false}, {13, true}, {20, false}};  // once announced, the next eve stays quiet
    CDlgNextDayReward& dlg = GetDlgNextDayReward();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.nDays);
        OccupationBytes o;
        o.nDays = c.nDays;
        Territory(o);
        // Hidden before each command, so a window still open from the case before cannot pass for
        // a new one.
        dlg.ShowWindow(SW_HIDE);
        kit.Command(521);
        EXPECT_EQ(c.bShown, dlg.IsWindowVisible() != 0);
    }
    // 13 days held, the reward of day 14.
    char szText[512] = "";
    FormatGameText(szText, sizeof szText, GameText(127237), {13, "item", 100});
    // The window's text went through the same second step, so the expected text needs it as well
    // before they can be compared.
    FormatText(szText, 0);
    // The case of day 20 showed nothing, so the window still holds the text of day 13.
    EXPECT_EQ(std::string(szText), dlg.m_staText.GetWindowTextString());
    EXPECT_NE(std::string::npos, dlg.m_staText.GetWindowTextString().find("x 100"));
}

TEST_F(TerritoryWindowsTest, AnotherMapsRecordLeavesTheWindowWithoutRecordData) {
    g_objHero.SetFamilyInfo(77, 100);
    g_objHero.SetFamilyBattleMap(1001);
    OccupationBytes o;
    o.idMap = 2002;
    // Day 7 and the enter byte would fill the record's fields if the maps agreed, so their absence
    // below comes from the map id alone.
    o.nDays = 7;
    o.ucCanEnter = 1;
    Territory(o);
    kit.Command(1617, 0);
    CDlgOccupyChallenge& dlg = GetDlgOccupyChallenge();
    for (int nId : {2461, 2462, 2238, 2239, 2240, 2460}) EXPECT_FALSE(Shown(dlg, nId)) << nId;
    kit.Sent(2051);
    kit.ClickCtrl(dlg, 2509);  // give up: the record is another map's
    kit.RunFrames(1);
    // Giving up without a matching record must not even reach the first step of the question.
    EXPECT_FALSE(kit.GotCommand(536));
}

// Giving up is a chain: the button brings the first question, command 536 with 3 the second, and
// 536 with 4 sends the request and closes the window.
TEST_F(TerritoryWindowsTest, GivingTheMapUpAsksTwiceThenSendsAction32) {
    g_objHero.SetFamilyInfo(77, 100);
    g_objHero.SetFamilyBattleMap(1001);
    OccupationBytes o;
    o.idMap = 1001;
    o.nDays = 9;
    Territory(o);
    kit.Command(1617, 0);
    CDlgOccupyChallenge& dlg = GetDlgOccupyChallenge();
    kit.ClickCtrl(dlg, 2509);
    kit.RunFrames(2);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(Text(127263, {"Sample", "Sample"}), testkit::BoxMessage());
    testkit::CloseBox();
    kit.Command(536, 3);
    kit.RunFrames(1);
    // The second question also names the 9 days held, taken from the record.
    EXPECT_EQ(Text(127265, {"Sample", 9, "Sample"}), testkit::BoxMessage());
    testkit::CloseBox();
    kit.Sent(2051);
    kit.Command(536, 4);
    const std::vector<SentFamilyAction> sent = FamilyActions();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(32u, sent[0].nAction);
    EXPECT_EQ(1001u, sent[0].dwData);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

// --- the luck areas -----------------------------------------------------------

CLuckArea Area(DWORD idArea, const char* pszOwner, int nChallenged = 0) {
    CLuckArea area;
    area.idArea = idArea;
    area.idKind = 1;
    // An empty owner makes the area a free one, so the flag and the name cannot contradict each
    // other.
    area.bOccupied = pszOwner[0] ? TRUE : FALSE;
    area.nValue = nChallenged;
    // These fixed values come back in the expected texts below: 3 days, a bonus of 15, and the
    // place 40, 52.
    area.nDays = 3;
    area.nBonus = 15;
    area.nPosX = 40;
    area.nPosY = 52;
    area.strMapName = "Sample";
    area.strOwner = pszOwner;
    return area;
}

TEST_F(TerritoryWindowsTest, TheInformationCountsDownAndEmptiesThePastExpiry) {
    CLuckAreaManager* pAreas = GetLuckAreaManager();
    CLuckArea area = Area(70, "Ember");
    const DWORD dwNow = timeGetTime() / 1000;
    // 90,061 seconds are 86,400 + 3,600 + 60 + 1, one of each unit, so a mixed-up order or a wrong
    // divisor would show.
    area.dwExpiry = dwNow + 90061;
    pAreas->UpdateArea(area, 1);
    GetDlgLuckAreaInfo().Open(70);
    CDlgLuckAreaInfo& dlg = GetDlgLuckAreaInfo();
    ASSERT_TRUE(dlg.IsWindowVisible());
    kit.RunFrames(1);
    EXPECT_EQ(std::string(GameText(240320)) + "01:01:01:01", CtrlText(dlg, 5292));
    area.dwExpiry = dwNow - 5;
    pAreas->UpdateArea(area, 1);
    dlg.Refresh();
    kit.RunFrames(1);
    // Past its end the field is blank; it shows neither zeros nor a negative time.
    EXPECT_EQ("", CtrlText(dlg, 5292));
}

// The server's area record (2260 action 8) gives the seconds left; the
// information window counts them down on the client's own clock.
TEST_F(TerritoryWindowsTest, AnAreaTheServerSendsCountsDownFromItsSecondsLeft) {
    testkit::PacketWriter msg(2260);
    msg.U16(8).U16(0).U32(0).U16(1).U16(0);
    // One record for area 70 at 40, 52. Its last number, 90,061, is the seconds left, not a point
    // in time; the owner's name follows in a field of 16 bytes.
    msg.U32(70).U32(0).U32(1).U16(40).U16(52).U32(5001).U32(0).U32(3 * 86400).U32(90061).Text("Ember", 16);
    kit.Receive(msg.Build());
    kit.RunFrames(1);
    // Taken right after the frame that handled the packet, as the start from which the expected
    // time is counted.
    const DWORD dwReceived = timeGetTime() / 1000;
    ASSERT_NE(nullptr, GetLuckAreaManager()->FindArea(70));
    // What the window shows: the seconds left as days, hours, minutes, seconds.
    const auto expected = [dwReceived] {
        // Works from the clock at the moment of the call, so the test still holds if a second
        // passes between opening and checking.
        const int nLeft = 90061 - static_cast<int>(timeGetTime() / 1000 - dwReceived);
        char szLeft[32];
        // For 90,061 the hours are 25 % 24 = 1 and the minutes 1501 % 60 = 1; the days are not
        // limited.
        std::snprintf(szLeft, sizeof szLeft, "%02d:%02d:%02d:%02d", nLeft / 86400, nLeft / 3600 % 24, nLeft / 60 % 60,
                      nLeft % 60);
        return std::string(GameText(240320)) + szLeft;
    };
    GetDlgLuckAreaInfo().Open(70);
    CDlgLuckAreaInfo& dlg = GetDlgLuckAreaInfo();
    ASSERT_TRUE(dlg.IsWindowVisible());
    kit.RunFrames(1);
    EXPECT_EQ(expected(), CtrlText(dlg, 5292));
    EXPECT_NE(std::string::npos, CtrlText(dlg, 5292).find("01:01:0")) << "a day and an hour left";
    // Moves the clock on by 61 seconds without waiting. From 90,061 that leaves 90,000, shown as
    // 01:01:00:00.
    platform::clock::Advance(61000);
    kit.RunFrames(1);
    EXPECT_EQ(expected(), CtrlText(dlg, 5292));
    dlg.ShowWindow(SW_HIDE);
}

TEST(LuckAreaTimeLeft, TheSecondsLeftSurviveTheWrapOfTheMillisecondClock) {
    // The second count runs to 4,294,967 and starts again at 0.
    struct Case {
        // An expiry may lie past the highest second count, because it is the present count plus
        // the time left and is not wrapped itself.
        DWORD dwExpiry, dwNow;
        long long nLeft;
    } aCase[] = {
        {1090061, 1000000, 90061},
        {999995, 1000000, -5},
        {4294960, 5, -12},      // ended before the wrap, looked at after it
        {4294977, 4294960, 17},  // ends after the wrap, looked at before it
        {4294977, 3, 7},         // the same after the wrap
    };
    // Across the wrap, 4,294,967 is taken off the plain difference: 4294960 - 5 = 4294955 becomes
    // -12, and 4294977 - 3 = 4294974 becomes 7. Without this an ended area would seem to have
    // weeks left.
    for (const Case& c : aCase) EXPECT_EQ(c.nLeft, luckarea::SecondsLeft(c.dwExpiry, c.dwNow)) << c.dwExpiry;
}

TEST_F(TerritoryWindowsTest, TheOwnAreaInBattleShowsLookSevenEnterAndNoFee) {
    CLuckAreaManager* pAreas = GetLuckAreaManager();
    pAreas->UpdateArea(Area(70, "Ember"), 1);
    // Ownership is decided by this id and not by the owner's name, so area 70 counts as the hero's
    // own.
    pAreas->SetOccupiedArea(70);
    pAreas->SetChallenging(1);
    GetDlgLuckAreaInfo().Open(70);
    CDlgLuckAreaInfo& dlg = GetDlgLuckAreaInfo();
    EXPECT_EQ(CDlgLuckAreaInfo::LOOK_OWN_BATTLE, dlg.GetGuiLogic());
    EXPECT_TRUE(Shown(dlg, 5294));
    EXPECT_TRUE(Shown(dlg, 5296));
    // In his own area the hero has nothing to pay or apply for, so the fee and the apply button
    // are among the hidden controls.
    for (int nId : {5339, 5340, 5341, 5295, 5299}) EXPECT_FALSE(Shown(dlg, nId)) << nId;
    EXPECT_EQ(Text(240323, {3}), CtrlText(dlg, 5290));
    EXPECT_EQ(Text(240336, {"Sample", 40, 52}), CtrlText(dlg, 5336));
    // Another area while challenges are taken: look 2, the fee and the apply button.
    pAreas->UpdateArea(Area(71, "Slate"), 1);
    pAreas->SetChallenging(0);
    // The look depends on the two stages as well as on the owner: with challenging off and
    // occupying on, another family's area can be applied for.
    pAreas->SetOccupying(1);
    dlg.Open(71);
    EXPECT_EQ(CDlgLuckAreaInfo::LOOK_OTHER_APPLY, dlg.GetGuiLogic());
    EXPECT_TRUE(Shown(dlg, 5295));
    EXPECT_TRUE(Shown(dlg, 5341));
    // The days held are shown for the own area and left blank for this one.
    EXPECT_EQ("", CtrlText(dlg, 5290));
    // In the battle the enter button sends action 5.
    pAreas->SetChallenging(1);
    // Opened again because the look is chosen for the area being opened; the window was last
    // showing area 71.
    dlg.Open(70);
    kit.Sent(2260);
    kit.ClickCtrl(dlg, 5294);
    kit.RunFrames(1);
    EXPECT_EQ(std::vector<unsigned>{5}, LuckActions());
    // An area that is not known hides the window.
    dlg.Open(99);
    // Closing is better than leaving the former area's data in view under a new request.
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(TerritoryWindowsTest, TheListPagesFiveAreasWrappingAndAsksForItsLists) {
    CLuckAreaManager* pAreas = GetLuckAreaManager();
    CDlgLuckAreaList& dlg = GetDlgLuckAreaList();
    kit.Sent(2260);
    dlg.Open(0);
    kit.RunFrames(1);
    // Opening sends both requests, action 6 before action 4, and the comparison holds them to that
    // order.
    EXPECT_EQ((std::vector<unsigned>{6, 4}), LuckActions());
    // Without areas the list still counts one page, so it never reads 1/0, and Next has nowhere to
    // go and stays on page 0.
    EXPECT_EQ("1/1", CtrlText(dlg, 5305));
    for (int i = 0; i < 5; ++i) EXPECT_EQ("", CtrlText(dlg, 5309 + i));
    dlg.OnNext();
    EXPECT_EQ(0, dlg.GetPage());
    // Six areas, one more than a page holds. Area 81 has no owner and 82 is challenged, which
    // gives rows 2 and 3 of the first page their special states.
    for (DWORD id = 80; id < 86; ++id) pAreas->UpdateArea(Area(id, id == 81 ? "" : "Ember", id == 82), 0);
    dlg.Refresh();
    EXPECT_EQ("1/2", CtrlText(dlg, 5305));
    EXPECT_EQ(Text(240338, {"Sample", 40, 52}), CtrlText(dlg, 5309));
    EXPECT_EQ(Text(240333, {15}), CtrlText(dlg, 5314));
    EXPECT_EQ("Ember", CtrlText(dlg, 5319));
    // Each column has five ids in a row, one for each line of the page, so 5326 is the state of
    // the third line, area 82.
    EXPECT_EQ(GameText(240335), CtrlText(dlg, 5326));
    EXPECT_TRUE(Shown(dlg, 5334));   // an occupied area may be applied for
    EXPECT_FALSE(Shown(dlg, 5335));  // a free one may not
    dlg.OnPrevious();
    // Going back from the first page leads to the last one, and Next from there returns to the
    // first.
    EXPECT_EQ("2/2", CtrlText(dlg, 5305));
    // The second page holds area 85 alone, so its second line must be emptied of what the first
    // page had there.
    EXPECT_EQ("", CtrlText(dlg, 5310));
    dlg.OnNext();
    EXPECT_EQ("1/2", CtrlText(dlg, 5305));
    // Kind 2 is no list.
    dlg.ShowWindow(SW_HIDE);
    dlg.Open(2);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(TerritoryWindowsTest, TheControlWindowShowsTheControlledAndAppliedAreas) {
    CDlgLuckAreaControl& dlg = GetDlgLuckAreaControl();
    kit.Command(4249, 1);
    ASSERT_TRUE(dlg.IsWindowVisible());
    // Without a controlled or applied area the window still opens, but has neither an area text
    // nor the buttons that act on one.
    for (int nId : {5294, 5298, 5295, 5296, 1624, 3584}) EXPECT_FALSE(Shown(dlg, nId)) << nId;
    EXPECT_TRUE(Shown(dlg, 1615));
    testkit::ControlLuckArea();
    // The command is sent again so that the window takes in the area just given; it was drawn up
    // empty before.
    kit.Command(4249, 0);
    EXPECT_TRUE(Shown(dlg, 5294));
    EXPECT_TRUE(Shown(dlg, 5296));
    EXPECT_TRUE(Shown(dlg, 3584));
    EXPECT_EQ(Text(300296, {"Sample", 40, 52, 9, "Ember", 2, 5}), CtrlText(dlg, 5294));
    // Using the own area posts 4250; quitting is offered only with an applied area.
    kit.ClearCommands();
    kit.ClickCtrl(dlg, 5296);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(4250, 0));
    // The helper gave a controlled area and no applied one, so the quit button is still missing
    // although the other buttons have appeared.
    EXPECT_FALSE(Shown(dlg, 1624));
}

}  // namespace
