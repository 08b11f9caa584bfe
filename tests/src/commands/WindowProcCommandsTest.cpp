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
#include "hero/Magic.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "items/MultiInfoManager.h"
#include "login/DlgLogin.h"
#include "map/GameMap.h"
#include "platform/core/Profile.h"
#include "platform/data/GameDataSet.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/partners/PartnerCalls.h"
#include "role/Player.h"
#include "shell/ClientState.h"
#include "social/CastleManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/PartnerChats.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/MagicTables.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/organisation/DlgCastlePlacement.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/trade/DlgDepot.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgTrade.h"
#include "ui/trade/DlgAuctionDepot.h"
#include "ui/trade/TradeDialogs.h"

namespace {

testkit::GalleryKitSetup WithTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "10109\tThe trade was cancelled.\n230269\tLeave %s a message?\n290050\tTake %s as a student?\n110083\tThe shop opens at level 40.\n"
        "143250\tThe card was wrong.\n143251\tThe card check ran out.\n";
    return setup;
}

class WindowProcCommandsTest : public ::testing::Test {
protected:
    // dlg refers to the main window inside kit, so kit has to be declared, and with that built,
    // before it.
    WindowProcCommandsTest() : kit(WithTexts()), dlg(kit.Shell().Dlg()) {}
    ~WindowProcCommandsTest() override {
        testkit::CloseBox();
        g_objHero.SetName(m_strHeroName.c_str());
    }
    // Posts through the queue and runs two frames, so what the command does in the frame after it
    // is also seen. Send below skips both.
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        PostCmd(dwCmd, dwData);
        kit.RunFrames(2);
    }
    // The command carried out at once, without running a frame.
    void Send(DWORD dwCmd, DWORD dwData = 0) { dlg.SendMessage(WM_MY_MESSAGE, dwCmd, dwData); }
    // The file is written first and the libraries reloaded after it, so that the reload finds the
    // new language.
    void SetLanguage(const char* pszLanguage) {
        kit.Shell().Folder().Write("data/gamedata.ini", std::string("[GameData]\nLanguage=") + pszLanguage + "\n");
        platform::data::ReloadDataLibraries();
    }

    testkit::GalleryKit kit;
    testkit::RecordingShellDlg& dlg;
    // Taken when the fixture is built, before a test can rename the global hero. The destructor
    // puts this name back.
    std::string m_strHeroName = g_objHero.GetName();
};

// The name travels outside the command, in the store of the multi info manager. An empty name
// shows no box, and a name of 40 characters is cut to its first 31 before it goes into the
// question.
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
    // Counted before the first question, so a name left behind by any case shows at the end,
    // including the empty one that never shows a box.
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
    // The OK of the last question posts 71 with the name: the chat for it opens.
    const int nLevel = g_objHero.GetLevel();
    g_objHero.SetLevel(60);  // old enough to leave anybody a message
    // The partner's record starts over here, so that the chat found below was opened by the click.
    platform::partners::ResetForTest();
    // This is still the box of the last case, 795 with Elm, because the loop closes a box only at
    // the start of a round.
    kit.ClickCtrl(testkit::Box(), testkit::Box().OkButton().GetID());
    kit.RunFrames(2);
    EXPECT_TRUE(testkit::ChatOpened("Elm"));
    // 71 carries the name in the same way, so it too must take its own out of the store.
    EXPECT_EQ(GetMultiInfoManager()->GetStoredAmount(), nStored);
    g_objHero.SetLevel(nLevel);
}

// 1017 resets the panels when it opens the talk window: panel 0 goes from 20 to -1. A second 1017
// that finds the window already open must leave both panels as they are.
TEST_F(WindowProcCommandsTest, NpcTalkLeavesThePanelsAloneWhileItShows) {
    CDlgMain& main = GetDlgMain();
    GetDlgNpcTalk().ShowWindow(SW_HIDE);
    main.SetPanelKind(0, 20);
    Post(1017, 1);
    EXPECT_TRUE(GetDlgNpcTalk().IsWindowVisible());
    EXPECT_EQ(main.GetPanelKind(0), -1);

    // The talk window is deliberately still open from the first step. Hiding it here would repeat
    // the first case.
    main.SetPanelKind(0, 20);
    main.SetPanelKind(1, 30);
    Post(1017, 0);
    EXPECT_EQ(main.GetPanelKind(0), 20);
    EXPECT_EQ(main.GetPanelKind(1), 30);
    GetDlgNpcTalk().ShowWindow(SW_HIDE);
}

// Only the English client has a level limit, with 40 the first level let in. The others open the
// shop even at level 1. Opening means role 1207 as the hero's partner and panel 139; a refusal
// changes neither and shows the box.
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
        // Role 55 and panel -1 are start values that differ from those of an open shop, so a
        // refused case can show that nothing moved and an earlier success can't be mistaken for a
        // new one.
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
    // The loop ends with Korean, so the language is set once more and later tests don't run with
    // it.
    SetLanguage("Chinese");
}

// The path is built from server and hero name. "[GM]" stays as it is in the folder but becomes
// "(GM)" in the section name, since square brackets delimit section headers in an ini file. A name
// with ".." must not lead out of the server's folder.
TEST_F(WindowProcCommandsTest, GameEntryReadsTheSettingsOfTheCharactersOwnFolder) {
    const struct {
        const char* pszHero;
        const char* pszFile;
        const char* pszSection;
    } kCases[] = {{"Ash", "Log/Sample/Ash/Setup.ini", "AshRecord"},
                  {"[GM]Ash", "Log/Sample/[GM]Ash/Setup.ini", "(GM)AshRecord"},
                  {"../x", "Log/Sample/", "(none)"}};
    // The server name is part of the path that 1025 builds, so it has to be set before the first
    // post.
    std::strcpy(g_szServerName, "Sample");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszHero);
        g_objHero.SetName(c.pszHero);
        kit.ClearCommands();
        Post(1025);
        const std::string strFile = dlg.m_szSetupIni;
        // Only the start of the path is compared. For "../x" the case gives just the server's
        // folder, and the check for ".." after it does the rest.
        EXPECT_EQ(strFile.rfind(c.pszFile, 0), 0u) << strFile;
        EXPECT_EQ(strFile.find(".."), std::string::npos) << strFile;
        EXPECT_EQ(dlg.m_nFacWord, -1);  // nothing stored yet
        EXPECT_TRUE(kit.GotCommand(1625, 0));
        // The hero named "../x" has no section to look in, so its case ends with the path checks.
        if (std::strcmp(c.pszSection, "(none)") == 0) continue;
        kit.Shell().Folder().Write(c.pszFile, "");  // the character's folder, as its logs make it
        // The PK mode goes into the same section, and the next entry reads it back.
        g_nPkMode = 3;
        Post(1024);
        // The default of -1 makes a missing key differ from the stored 3. The call returns an
        // unsigned number, hence 3u.
        EXPECT_EQ(GetPrivateProfileIntA(c.pszSection, "PkModeRecord", -1, dlg.m_szSetupIni), 3u);
        // The value is put into the file by hand, in the section the PK mode was just written to.
        // The second entry must replace the -1 of the first one with it.
        WritePrivateProfileStringA(c.pszSection, "FacWordRecord", "12", dlg.m_szSetupIni);
        Post(1025);
        EXPECT_EQ(dlg.m_nFacWord, 12);
    }
}

// Data 2 raises the count, data 3 sends it and then lowers it, and data 1 lowers it without
// sending. From 0, two raises give 2; data 3 sends 2 and leaves 1; data 1 leaves 0. At 0, data 3
// still sends, with 0 in the message, and the count stays at 0.
TEST_F(WindowProcCommandsTest, TheActionCounterSendsItsCountAndStopsAtZero) {
    // (data word, action code) of each action message sent.
    auto sent = [&] {
        std::vector<std::pair<uint32_t, uint16_t>> out;
        for (const std::string& p : kit.Sent(1010)) {
            testkit::PacketReader r(p);
            // The data word starts at byte 20 of the message and the 16-bit action code follows it
            // directly.
            r.Seek(20);
            // Read in a statement of its own because the order in which function arguments are
            // evaluated is not fixed; with both reads in one call the two fields could be swapped.
            const uint32_t dwData = r.U32();
            out.emplace_back(dwData, r.U16());
        }
        return out;
    };
    Post(1211, 1);
    // Takes away the messages recorded so far, so the first comparison sees just what the next
    // post sends. The later comparison relies on the same: it expects the second message alone.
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

// 1005 opens the trade, and both 1006 and 1007 end it. The partner list must come back only if it
// was open before, so each end is tried with the list open and closed.
TEST_F(WindowProcCommandsTest, ATradeTakesTheCastleButtonsAndThePartnerListAwayAndGivesThemBack) {
    const int kCastleButtons[] = {1619, 1620, 3232, 1193};
    GetGameMap()->SetFlag(0x400000, 0);  // a castle map
    // The buttons must be on before the trade; otherwise finding them off during it would prove
    // nothing.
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
            // The comparison with FALSE turns the BOOL into a bool, so any nonzero value counts as
            // shown.
            EXPECT_EQ(pChater->IsChaterShown() != FALSE, bListOpen);
            EXPECT_FALSE(GetDlgTrade().IsWindowVisible());
        }
    }
    // The map and the partner list are shared with other tests, so both go back to their plain
    // state.
    GetGameMap()->SetFlag(0, 0);
    platform::partners::SetChaterListOpen(false);
}

// With trade status 0 the cancel is silent; with 1 it adds one chat line.
TEST_F(WindowProcCommandsTest, ACancelledTradeSaysSoWhileTheHeroStillTrades) {
    for (int nStatus : {0, 1}) {
        g_objHero.SetTradeStatus(nStatus);
        // Counted before the opening, so the check also covers 1005: it must not write a chat line
        // of its own.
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

// The windows come back by frame count. After 1 frame the panel is 22 and the bag is gone, after 5
// the trade and creature windows are still hidden, and after 35 all three show.
TEST_F(WindowProcCommandsTest, ATradeShowsItsWindowThenTheCreaturePanelAndTheBagOnceTheirDelayRanOut) {
    GetDlgTrade().ShowWindow(SW_HIDE);
    GetDlgBestionMain().ShowWindow(SW_HIDE);
    // The bag is open at the start, unlike the other two windows, so its hiding and its return can
    // both be seen.
    GetDlgItemBag().ShowWindow(SW_SHOW);
    kit.AddPlayer(1000800, "Tam");
    g_objHero.OpenTrade(1000800);  // posts 1005, as the server's opening does
    kit.RunFrames(1);
    EXPECT_EQ(GetDlgMain().GetPanelKind(0), 22);
    // Every window went for the trade, and none is back before its delay.
    EXPECT_FALSE(GetDlgItemBag().IsWindowVisible());
    kit.RunFrames(4);
    EXPECT_FALSE(GetDlgTrade().IsWindowVisible());
    EXPECT_FALSE(GetDlgBestionMain().IsWindowVisible());
    kit.RunFrames(30);
    EXPECT_TRUE(GetDlgTrade().IsWindowVisible());
    EXPECT_TRUE(GetDlgBestionMain().IsWindowVisible());
    EXPECT_TRUE(GetDlgItemBag().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(0), 22);
    // The trade is ended and given as many frames as the opening had, so that nothing delayed is
    // left for the next test.
    Post(1007);
    kit.RunFrames(30);
}

// 1015 with data 0 redraws the one window that belongs to the kind of the open store, and the
// brood grid whenever that shows. The test blanks a text in each window, posts, and counts a
// window as refreshed when its text is back.
TEST_F(WindowProcCommandsTest, AStoreChangeRedrawsTheWindowOfItsKindAndTheBroodGrid) {
    CDlgBestionBrood& brood = GetDlgBestionMain().m_dlgBrood;
    // The brooding panel lists the brooding store's egg each time it refreshes.
    auto broodListed = [&brood] { return brood.GetBroodGrid().GetCellKey(0) == 9400003; };
    // The auction warehouse shows its one item's name each time it fills.
    g_objHero.AddStoreItem(new CItem(9400001, 1060011), 60);
    CJxCtrl* pAuctionName = GetDlgAuctionDepot().GetCtrl(CDlgAuctionDepot::FIRST_NAME);
    int nAuctionFills = 0;
    // The creature depot lists its one creature each time it refills.
    g_objHero.AddStoreItem(new CItem(9400002, 10700010), 50);
    GetDlgBestionData().ShowWindow(SW_SHOW);
    CJxCtrl* pDepotName = GetDlgBestionData().GetCtrl(CDlgBestionData::kRowId[CDlgBestionData::NAME][0]);
    int nDepotFills = 0;
    // The hosting view fills its slot from the one hosted creature.
    GetDlgBestionView().ShowWindow(SW_SHOW);
    CJxCtrl* pHostName = GetDlgBestionView().GetCtrl(1389);
    int nViewFills = 0;
    // The batch hatching window writes its page text each time it refreshes.
    CJxCtrl* pHatchPage = GetDlgBatchHatch().GetCtrl(CDlgBatchHatch::IDC_PAGE);
    int nHatchFills = 0;
    // The rebirth ranking preview writes its page text each time it refreshes.
    CJxCtrl* pRankPage = GetDlgBestionRankPreview().GetCtrl(CDlgBestionRankPreview::IDC_PAGE);
    int nRankFills = 0;
    // The keeper's store shows the open store's item once it has redrawn.
    auto* pCheckInGrid = static_cast<CKvGrid*>(GetDlgStoreCheckIn().GetCtrl(CDlgStoreCheckIn::IDC_GRID));
    pCheckInGrid->RemoveItem(0, 0, TRUE);
    // The refresh counts of the store windows, in the order of kNames.
    auto counts = [&] {
        // Five entries count refreshes over the whole loop, but the check-in entry is just 0 or 1
        // and stays 1 once the grid holds the item. That is why the table can have only one
        // CHECK_IN case: a second would expect 2.
        return std::vector<int>{nDepotFills,  pCheckInGrid->GetCellKey(0) == 9400001 ? 1 : 0,
                                nHatchFills,   nAuctionFills,
                                nViewFills,  nRankFills};
    };
    // The values are indexes into the vector of counts and must keep its order. NONE lies one past
    // its end and is compared but never used as an index.
    enum { DATA, CHECK_IN, HATCH, AUCTION, VIEW, RANK, NONE };
    // Kinds 50 and 110 share the creature depot. Kind 120 redraws the hatching window only while
    // that is shown, and kind 80 leaves it alone even then. With data 10 no store window redraws,
    // yet the brood grid still does.
    const struct {
        DWORD dwData;
        int nStoreKind;
        bool bHatchShown;
        int nRefreshed;
    } kCases[] = {{0, 50, false, DATA},    {0, 110, false, DATA},  {0, 40, false, CHECK_IN}, {0, 80, true, NONE},
                  {0, 120, true, HATCH},   {0, 120, false, NONE},  {0, 60, false, AUCTION},  {0, 90, false, VIEW},
                  {0, 131, false, RANK},   {0, 100, false, NONE},  {10, 50, false, NONE}};
    // The brood grid refreshes only while shown, and the loop expects it filled in every case, so
    // its window opens first.
    brood.ShowWindow(SW_SHOW);
    g_objHero.AddOwnStoreItem(new CItem(9400003, 10700010));
    GetDlgBestionRankPreview().ShowWindow(SW_SHOW);
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.dwData) + " in store " + std::to_string(c.nStoreKind));
        g_objHero.SetOpenStoreKind(c.nStoreKind);
        GetDlgBatchHatch().ShowWindow(c.bHatchShown ? SW_SHOW : SW_HIDE);
        // A copy of the counts before the post, with one raised for the expected window. Comparing
        // all six afterwards also catches a window that redrew without being asked.
        std::vector<int> expected = counts();
        if (c.nRefreshed != NONE) ++expected[static_cast<size_t>(c.nRefreshed)];
        // Emptied in each round, so the egg seen at the end of the round was listed again by this
        // post.
        brood.GetBroodGrid().RemoveItem(0, 0, TRUE);
        // Showing a store window may open the brooding store afresh.
        if (g_objHero.GetStorage2Amount() == 0) g_objHero.AddOwnStoreItem(new CItem(9400003, 10700010));
        // The texts are blanked after the windows are shown or hidden, as that could fill them
        // too. What is found after the post was then written by the post.
        pAuctionName->SetWindowTextA("");
        pDepotName->SetWindowTextA("");
        pHostName->SetWindowTextA("");
        pHatchPage->SetWindowTextA("");
        pRankPage->SetWindowTextA("");
        Post(1015, c.dwData);
        if (!pRankPage->GetWindowTextString().empty()) ++nRankFills;
        if (!pHatchPage->GetWindowTextString().empty()) ++nHatchFills;
        if (!pHostName->GetWindowTextString().empty()) ++nViewFills;
        if (pAuctionName->GetWindowTextString() == GetItemTypeData()->GetTypeName(1060011)) ++nAuctionFills;
        if (!pDepotName->GetWindowTextString().empty()) ++nDepotFills;
        EXPECT_EQ(counts(), expected);
        EXPECT_TRUE(broodListed());
    }
    // A hidden brood grid is left alone.
    brood.ShowWindow(SW_HIDE);
    brood.GetBroodGrid().RemoveItem(0, 0, TRUE);
    Post(1015, 0);
    EXPECT_FALSE(broodListed());
    // The hero's stores, the open store kind and the windows outlast the test, so each is put
    // back. 60 and 50 are the two store kinds that were given items above.
    g_objHero.ClearOwnStore();
    GetDlgBatchHatch().ShowWindow(SW_HIDE);
    GetDlgBestionRankPreview().ShowWindow(SW_HIDE);
    GetDlgBestionData().ShowWindow(SW_HIDE);
    GetDlgBestionView().ShowWindow(SW_HIDE);
    g_objHero.SetOpenStoreKind(0);
    g_objHero.ClearStorage(60);
    g_objHero.ClearStorage(50);
}

// The hero is level 30. A creature value of 50 is enough and 49 is not; a creature level of 39
// passes and 40 does not; a required level of 30 passes and 31 does not; required profession 0
// suits the hero and 77 does not.
TEST_F(WindowProcCommandsTest, EveryEggTheHeroCouldHatchAsksForItsHatchingInPackageOrder) {
    g_objHero.SetLevel(30);
    // Attribute 39 decides whether there is room for another creature: with 3 the fitting eggs
    // ask, and with 0 further down none does.
    g_objHero.SetUserAttrib(39, 3);
    // (item id, creature value, creature level, required level, required profession)
    const struct {
        DWORD id;
        DWORD dwValue;
        int nLevel;
        int nReqLevel;
        int nReqProfession;
    } kEggs[] = {{7003, 50, 5, 30, 0},       {7001, 49, 5, 1, 0},  {7002, 0x10032, 39, 1, 0},
                 {7004, 80, 40, 1, 0},        {7005, 80, 5, 31, 0}, {7006, 80, 5, 1, 77},
                 {7007, 80, 5, 1, 0}};
    // The type is added only if it is missing, so data already loaded for it is not overwritten.
    if (!GetItemTypeData()->GetItemType(10800000)) GetItemTypeData()->SetItemType(10800000, ItemTypeInfo{});
    for (const auto& e : kEggs) {
        auto* pNew = new CItem(e.id, 10800000);
        ASSERT_TRUE(pNew->Create(e.id, 10800000));  // a creature item carries creature data
        // The fields are set through the pointer that comes back from the package, so they belong
        // to the item the command will look at.
        CItem* pEgg = testkit::PutInPackage(pNew, 1);
        ASSERT_NE(pEgg->GetPetInfo(), nullptr);
        pEgg->GetPetInfo()->dwCreatureValue = e.dwValue;
        pEgg->m_nCreatureLevel = e.nLevel;
        pEgg->m_ucReqLevel = static_cast<BYTE>(e.nReqLevel);
        pEgg->m_ucReqProfession = static_cast<BYTE>(e.nReqProfession);
    }
    auto posted = [&] {
        std::vector<DWORD> out;
        // The window records each message it gets. Only command 173 counts here, and its lParam is
        // the id of the egg that asks.
        for (const auto& m : dlg.received)
            if (m.message == WM_MY_MESSAGE && m.wParam == 173) out.push_back(static_cast<DWORD>(m.lParam));
        return out;
    };
    kit.ClearCommands();
    Post(1165);
    // 7001 is too young, 7004 too far above the hero, 7005 and 7006 not for this hero.
    EXPECT_EQ(posted(), (std::vector<DWORD>{7003, 7002, 7007}));
    // No room for another creature: no egg asks.
    g_objHero.SetUserAttrib(39, 0);
    // Without this the three requests of the first post would still be in the record and the list
    // below could not be empty.
    kit.ClearCommands();
    Post(1165);
    EXPECT_TRUE(posted().empty());
    g_objHero.ClearPackages();
}

// Adds two skills and a restricted map to the fixture, so that a pending use can be retried with
// 1036. The cases differ in skill, target and map.
class PendingCastTest : public WindowProcCommandsTest {
protected:
    PendingCastTest() {
        MagicTypeRecord info{};
        info.idMagicType = kRoleSkill;
        g_objHero.InsertMagic(new CMagic(info), 0);
        info.idMagicType = kGroundSkill;
        // The same record serves both skills. The flag is set after the first one is made, so only
        // the second skill can be aimed at a cell.
        info.dwTargetFlags = 4;
        g_objHero.InsertMagic(new CMagic(info), 0);
        GetGameMap()->SetFlag(0x8000, 0);  // restricted spot A everywhere
        g_objHero.m_vecMagicRequest.clear();
    }
    // Runs before the base destructor and before kit goes, so dlg still refers to a living window.
    // The map, the hero and the pending use are cleared because they would carry over.
    ~PendingCastTest() override {
        g_objHero.ClearMagic();
        g_objHero.m_vecMagicRequest.clear();
        GetGameMap()->SetFlag(0, 0);
        dlg.m_objPendingCast = CMyShellDlg::CPendingCast{};
    }
    // The record is emptied before it is filled, so nothing stays from the case before. A dwFlag
    // other than 0 marks a use as pending; the cell gives the ground skill its place when no role
    // is there.
    void Pend(DWORD idMagic, OBJID idTarget) {
        CMyShellDlg::CPendingCast& cast = dlg.m_objPendingCast;
        cast = CMyShellDlg::CPendingCast{};
        cast.dwFlag = 1;
        cast.idMagicType = idMagic;
        cast.idTarget = idTarget;
        cast.nCellX = 31;
        cast.nCellY = 32;
        cast.dwData = 5;
    }
    static constexpr DWORD kRoleSkill = 7100;
    static constexpr DWORD kGroundSkill = 7101;
};

// A role skill needs a target that exists and is of kind 22: 1000701 is of kind 21 and 1000799 was
// never added, so both drop the use. The ground skill goes on to the cell even without the role.
// Leaving the spot or naming the unknown skill 7199 also ends it.
TEST_F(PendingCastTest, ThePendingUseStaysWhileItsTargetStandsAndGoesWithIt) {
    CPlayer* pRole = kit.AddPlayer(1000700, "Wren");
    pRole->m_Info.nRoleKind = 22;
    CPlayer* pOther = kit.AddPlayer(1000701, "Elm");
    pOther->m_Info.nRoleKind = 21;
    const struct {
        DWORD idMagic;
        OBJID idTarget;
        bool bSpotA;
        int nRequestKind;  // 1 at a role, 2 at a cell, 0 none
        bool bKept;
    } kCases[] = {{kRoleSkill, 1000700, true, 1, true},   {kRoleSkill, 1000701, true, 0, false},
                  {kRoleSkill, 1000799, true, 0, false},  {kGroundSkill, 1000799, true, 2, true},
                  {kRoleSkill, 1000700, false, 0, false}, {7199, 1000700, true, 0, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.idMagic) + " at " + std::to_string(c.idTarget) + (c.bSpotA ? "" : " off the spot"));
        GetGameMap()->SetFlag(c.bSpotA ? 0x8000 : 0, 0);
        Pend(c.idMagic, c.idTarget);
        // Each case starts with no requests, so the size checked below is the number made by this
        // one command.
        g_objHero.m_vecMagicRequest.clear();
        Send(1036);  // no frames: the hero would go on casting
        EXPECT_EQ(dlg.m_objPendingCast.dwFlag != 0, c.bKept);
        // Asserted, not just expected, because the lines below read the first request and an empty
        // vector has none.
        ASSERT_EQ(g_objHero.m_vecMagicRequest.size(), c.nRequestKind ? 1u : 0u);
        if (c.nRequestKind == 0) continue;
        const auto& request = g_objHero.m_vecMagicRequest[0];
        EXPECT_EQ(request.nKind, c.nRequestKind);
        EXPECT_EQ(request.idMagicType, c.idMagic);
    }
    // Nothing pending, nothing cast.
    dlg.m_objPendingCast.dwFlag = 0;
    g_objHero.m_vecMagicRequest.clear();
    Send(1036);
    EXPECT_TRUE(g_objHero.m_vecMagicRequest.empty());
}

// Data 0 and 2 show a box whose OK posts 381, with data 0 or 1. Data 1 moves to the login state
// without a box. Data 2 goes on to the password protection state only from the login state. Data 3
// changes nothing and leaves the input open.
TEST_F(WindowProcCommandsTest, TheCardAnswerAtLoginHidesTheInputAndAsksAgain) {
    const struct {
        DWORD dwData;
        int nStatusBefore;
        int nStatusAfter;
        const char* pszBox;
        int nOkData;
    } kCases[] = {{0, _STATUS_LOGIN, _STATUS_LOGIN, "The card was wrong.", 0},
                  {1, _STATUS_NONE, _STATUS_LOGIN, "", 0},
                  {2, _STATUS_LOGIN, _STATUS_CHECKPWDPROTECT, "The card check ran out.", 1},
                  {2, _STATUS_NONE, _STATUS_NONE, "The card check ran out.", 1},
                  {3, _STATUS_NONE, _STATUS_NONE, "", 0}};
    const int nStatus = g_nStatus;
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.dwData) + " in state " + std::to_string(c.nStatusBefore));
        testkit::CloseBox();
        dlg.m_dlgSecurityCardInput.ShowWindow(SW_SHOW);
        g_nStatus = c.nStatusBefore;
        // Sent directly, so that the state can be read before any frame runs with the changed
        // value.
        Send(1622, c.dwData);
        EXPECT_EQ(g_nStatus, c.nStatusAfter);
        // The real state goes back before the frames run, so that the client never draws or acts
        // in a login state it did not enter.
        g_nStatus = nStatus;
        kit.RunFrames(2);
        EXPECT_EQ(dlg.m_dlgSecurityCardInput.IsWindowVisible() != 0, c.dwData == 3);
        EXPECT_EQ(testkit::BoxShown(), c.pszBox[0] != 0);
        if (c.pszBox[0] == 0) continue;
        EXPECT_EQ(testkit::BoxText("strTextCFM"), c.pszBox);
        EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 381);
        EXPECT_EQ(testkit::BoxInt("PostCmdOkDataCFM"), c.nOkData);
    }
    // The last case, data 3, leaves the input open, so it has to be closed by hand.
    dlg.m_dlgSecurityCardInput.ShowWindow(SW_HIDE);
}

// 2200 with data 1 shows the place button only in castle states 0 and 1; in 2 and 3 it stays
// hidden. Data 0 hides the button and swaps the placement bar for the creature bar.
TEST_F(WindowProcCommandsTest, TheCastleSubBarShowsOnlyWithoutACastleOrInTheOwnOne) {
    CCastleManager* pCastle = GetCastleManager();
    for (int nState : {0, 1, 2, 3}) {
        SCOPED_TRACE(nState);
        pCastle->SetCastleState(nState);
        // Hidden before each post, so a button shown for state 0 or 1 can't carry over into states
        // 2 and 3.
        GetDlgMiniMap().ShowPlaceButton(FALSE);
        Post(2200, 1);
        EXPECT_EQ(GetDlgMiniMap().m_btnPlace.IsWindowVisible() != FALSE, nState <= 1);
    }
    // Data 0 puts the creature bar back in the placement bar's stead.
    GetDlgMiniMap().ShowPlaceButton(TRUE);
    // All three start as the opposite of what data 0 should leave: the button and the placement
    // bar shown, the creature bar hidden. Each check below then needs a real change.
    GetDlgBestionBar().ShowWindow(SW_HIDE);
    GetDlgCastlePlacement().ShowWindow(SW_SHOW);
    GetDlgMiniMap().SetPlaceButtonMode(FALSE);
    Post(2200, 0);
    EXPECT_FALSE(GetDlgMiniMap().m_btnPlace.IsWindowVisible());
    EXPECT_TRUE(GetDlgBestionBar().IsWindowVisible());
    EXPECT_FALSE(GetDlgCastlePlacement().IsWindowVisible());
    EXPECT_STREQ(GetDlgMiniMap().m_btnPlace.GetBackGroundAni(), "alc_thing");
    // The loop ended in state 3, and the castle manager is shared, so it goes back to having no
    // castle.
    pCastle->SetCastleState(0);
}

}  // namespace
