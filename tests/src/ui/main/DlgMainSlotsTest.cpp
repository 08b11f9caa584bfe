// The main panel's three exclusive slots and the main-bar toggles: every
// kind of the slots' closing tables, the close requests' own steps, and the
// main-bar buttons clicked in the game with their three guards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/Input.h"
#include "tests/src/ui/main/MainPanelFixture.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"

namespace {

using testkit::MainPanelFixture;

// Checks the panel's slot bookkeeping by putting windows and slot kinds into a known state,
// sending a close request or a button click, and reading back visibility, slot kinds, commands,
// chat lines and packets. A slot holds the kind number of the window that occupies it, or -1 when
// empty, and closing a slot uses that number to pick the windows to close. The argument of
// ClosePanel is a request code rather than a slot index: 0 empties slot 0, 1 empties slot 2, and 2
// or 10 empties slot 1. Several steps build on the slots left by the step before, so the order of
// statements within a test matters.
class MainPanelSlotsTest : public MainPanelFixture {};

// What closing a slot does to the windows its kind names: each is hidden,
// and the kinds marked so are disabled (closed) instead.
struct CloseRow {
    // The argument given to ClosePanel, not the index of the slot. The two differ for 1 and 2.
    int nWhich;
    // The number stored in the slot before the close. The same kind may appear under several
    // requests: 154, 203 and 205 appear under all three, 94 under 0 and 1. A row is therefore
    // identified by the pair, not by the kind alone.
    int nKind;
    // Every window that must go when this one kind is closed. Most rows have one, but kind 63
    // under request 2 takes three down together.
    std::vector<CJxBaseWindow*> windows;
    // True if the close must leave the windows disabled as well as hidden. False also demands
    // something: the windows must still be enabled afterwards.
    bool bDisable;
};

// Each row is a full round trip: open the windows, record the kind in the slot, send the request,
// then check that the slot is empty and the windows are in the expected state. No button is
// clicked, so only the closing side is exercised here.
TEST_F(MainPanelSlotsTest, EachKindOfTheThreeClosingTablesClosesItsWindows) {
    // The rows hold addresses of the panel's own member windows, reached through the fixture, so
    // the table is built inside the test body. A new kind needs a row for each request whose table
    // handles it.
    const CloseRow rows[] = {
        {0, 20, {&M().m_dlgSellItems}, false},
        {0, 31, {&M().m_dlgChangeFace}, false},
        {0, 39, {&M().m_dlgShopOwnership}, false},
        {0, 40, {&M().m_dlgShopPurchase}, false},
        {0, 48, {&M().m_dlgViewEquip}, false},
        {0, 58, {&M().m_dlgTutorBoardMine}, false},
        {0, 69, {&M().m_dlgStoreCheckIn}, false},
        {0, 70, {&M().m_dlgBestionData}, false},
        {0, 71, {&M().m_dlgBestionRevive}, false},
        {0, 73, {&M().m_dlgBestionEvolve}, false},
        {0, 87, {&M().m_dlgChangeHair}, false},
        {0, 94, {&M().m_dlgBestionFusion, &M().m_dlgBestionRebornMain}, false},
        {0, 95, {&M().m_dlgBestionFusionSuccess}, false},
        {0, 99, {&M().m_dlgExpBallUse}, false},
        {0, 100, {&M().m_dlgExpCrystal}, false},
        {0, 102, {&M().m_dlgLuckComposeConfirm}, false},
        {0, 110, {&M().m_dlgBestionObjectTip}, false},
        {0, 118, {&M().m_dlgAwardClaim}, false},
        {0, 121, {&M().m_dlgPigeonQueue[1], &M().m_dlgPigeonQueue[2]}, true},
        {0, 127, {&M().m_dlgBestionBuyPlatform}, false},
        {0, 133, {&M().m_dlgBestionBuyPublish}, true},
        {0, 139, {&M().m_dlgItemMall}, false},
        {0, 144, {&M().m_dlgBatchHatch}, false},
        {0, 145, {&M().m_dlgBestionView}, false},
        {0, 146, {&M().m_dlgBestionTransform}, false},
        {0, 147, {&M().m_dlgBestionStarRank}, false},
        {0, 148, {&M().m_dlgBestionSelect}, false},
        {0, 154, {&M().m_dlgCorpsMemberInfo}, false},
        {0, 161, {&M().m_dlgChangeCoat}, false},
        {0, 165, {&M().m_dlgCorpsContribution}, false},
        {0, 203, {&M().m_dlgRecommendPage}, false},
        {0, 205, {&M().m_dlgCorpsWarStatus}, false},
        {0, 208, {&M().m_dlgTutorExp[0]}, false},
        {0, 210, {&M().m_dlgGuideEffectTip}, true},
        {0, 212, {&M().m_dlgBestionSkillBook}, true},
        {0, 213, {&M().m_dlgCandidate}, true},
        {0, 219, {&M().m_dlgBestionRankPreview}, true},
        {0, 222, {&M().m_dlgStarProgressReward}, false},
        {0, 227, {&M().m_dlgSlotMachine}, true},
        {0, 228, {&M().m_dlgCardList}, false},
        {0, 233, {&M().m_dlgVipShop}, false},
        {0, 234, {&M().m_dlgVipAward}, false},
        {0, 240, {&M().m_dlgTaskJournal}, false},
        {0, 270, {&M().m_dlgPinnedInfo}, false},
        {0, 652, {&M().m_dlgBattlePowerGuide}, true},
        {2, 4, {&M().m_dlgRoleFrame}, false},
        {2, 5, {&M().m_dlgFriendPanel}, false},
        {2, 7, {&M().m_dlgPlayerTaskList}, false},
        {2, 8, {&M().m_dlgPlayerTaskSet}, false},
        {2, 9, {&M().m_dlgPlayerTaskDetail}, false},
        {2, 11, {&M().m_dlgCorpsFamily}, false},
        {2, 25, {&M().m_dlgDepot}, false},
        {2, 44, {&M().m_dlgFriendShareRank}, false},
        {2, 57, {&M().m_dlgTutorBoard}, false},
        {2, 59, {&M().m_dlgTutorBoardPublish}, false},
        {2, 63, {&M().m_dlgBestionMain, &M().m_dlgBestionDiscard, &M().m_dlgStarBestionDiscard[0]}, false},
        {2, 88, {&M().m_dlgChatContacts}, true},
        {2, 89, {&M().m_dlgTeamInfo}, true},
        {2, 154, {&M().m_dlgCorpsMemberInfo}, false},
        {2, 170, {&M().m_dlgPostHolderList}, false},
        {2, 180, {&M().m_dlgNamePageList}, true},
        {2, 192, {&M().m_dlgSynAnnouncement}, false},
        {2, 193, {&M().m_dlgBestionDeathChoice}, false},
        {2, 203, {&M().m_dlgRecommendPage}, false},
        {2, 205, {&M().m_dlgCorpsWarStatus}, false},
        {2, 213, {&M().m_dlgCandidate}, true},
        {2, 221, {&M().m_dlgBestionEggExchange}, false},
        {2, 261, {&M().m_dlgTowerFund}, false},
        {2, 262, {&M().m_dlgSyndicate}, false},
        {2, 605, {&M().m_dlgTopPositions}, true},
        {1, 19, {&M().m_dlgBattlePowerDetail}, false},
        {1, 27, {&M().m_dlgSystemMenu}, false},
        {1, 30, {&M().m_dlgEquipSmelt}, true},
        {1, 32, {&M().m_dlgSoulStoneInlay}, false},
        {1, 34, {&M().m_dlgBuyMaterial}, true},
        {1, 35, {&M().m_dlgSoulFormPreview}, false},
        {1, 36, {&M().m_dlgHelpTips}, false},
        {1, 55, {&M().m_dlgItemConfirm}, false},
        {1, 62, {&M().m_dlgTaskItemPick}, false},
        {1, 74, {&M().m_dlgAuctionDepot}, false},
        {1, 75, {&M().m_dlgAuctionBid}, false},
        {1, 76, {&M().m_dlgItemAmount}, false},
        {1, 80, {&M().m_dlgBestionRebuild}, false},
        {1, 81, {&M().m_dlgBestionCalcine}, false},
        {1, 90, {&M().m_dlgTeamInvite}, true},
        {1, 92, {&M().m_dlgSpecialRepair}, false},
        {1, 93, {&M().m_dlgMarketRepair}, false},
        {1, 94, {&M().m_dlgBestionFusion, &M().m_dlgBestionRebornMain}, false},
        {1, 96, {&M().m_dlgBestionStarQuery}, false},
        {1, 97, {&M().m_dlgBestionQuality}, false},
        {1, 98, {&M().m_dlgBestionStarRaise}, false},
        {1, 105, {&M().m_dlgGemInlay}, false},
        {1, 106, {&M().m_dlgBestionRankQuery}, false},
        {1, 107, {&M().m_dlgBestionAffinityReshape}, false},
        {1, 109, {&M().m_dlgPigeonQueue[0]}, false},
        {1, 112, {&M().m_dlgInvestDeposit}, true},
        {1, 113, {&M().m_dlgDepotPayChoice}, true},
        {1, 114, {&M().m_dlgStallInvest}, true},
        {1, 115, {&M().m_dlgStallOccupy}, true},
        {1, 116, {&M().m_dlgMagicStoneDeduct}, true},
        {1, 117, {&M().m_dlgBestionAlbum}, true},
        {1, 122, {&M().m_dlgBuyRequestInfo[0]}, false},
        {1, 123, {&M().m_dlgBestionBook}, true},
        {1, 124, {&M().m_dlgBattlePowerOther}, false},
        {1, 125, {&M().m_dlgFamilyNotice}, false},
        {1, 126, {&M().m_dlgBestionSale}, false},
        {1, 129, {&M().m_dlgBestionTalentTable}, false},
        {1, 131, {&M().m_dlgBestionBuyList}, false},
        {1, 132, {&M().m_dlgBuyRequestEdit}, false},
        {1, 134, {&M().m_dlgBuyRequestInfo[1]}, true},
        {1, 135, {&M().m_dlgBestionBuyKind}, false},
        {1, 136, {&M().m_dlgBestionSellConfirm}, false},
        {1, 137, {&M().m_dlgVip}, false},
        {1, 139, {&M().m_dlgItemMall}, false},
        {1, 143, {&M().m_dlgBestionMarketMenu}, false},
        {1, 147, {&M().m_dlgBestionStarRank}, false},
        {1, 148, {&M().m_dlgBestionSelect}, false},
        {1, 149, {&M().m_dlgTotemRegister}, false},
        {1, 150, {&M().m_dlgOccupyChallenge}, false},
        {1, 151, {&M().m_dlgOccupyGiftNotice}, false},
        {1, 152, {&M().m_dlgInstanceRecord}, false},
        {1, 153, {&M().m_dlgReturnHome}, false},
        {1, 154, {&M().m_dlgCorpsMemberInfo}, false},
        {1, 155, {&M().m_dlgCorpsAppoint}, false},
        {1, 156, {&M().m_dlgMapFamilies}, false},
        {1, 157, {&M().m_dlgMapOccupy}, false},
        {1, 158, {&M().m_dlgMapOccupyInfo}, false},
        {1, 162, {&M().m_dlgOptions}, false},
        {1, 163, {&M().m_dlgNewsList}, false},
        {1, 164, {&M().m_dlgBoothSalesRecord}, false},
        {1, 169, {&M().m_dlgAssistants}, false},
        {1, 171, {&M().m_dlgMemberDismissList}, false},
        {1, 172, {&M().m_dlgNobleDonate}, false},
        {1, 173, {&M().m_dlgNobleDonateList}, true},
        {1, 174, {&M().m_dlgBuyFaceHair}, true},
        {1, 177, {&M().m_dlgVipLevel}, false},
        {1, 181, {&M().m_dlgCorpsMoneyInput}, false},
        {1, 182, {&M().m_dlgPointsOverview}, false},
        {1, 184, {&M().m_dlgTotemSecretBook}, false},
        {1, 185, {&M().m_dlgCorpsAlliance}, false},
        {1, 187, {&M().m_dlgCorpsTotemRank}, false},
        {1, 188, {&M().m_dlgTotemBattlePower}, false},
        {1, 189, {&M().m_dlgCorpsPost}, false},
        {1, 190, {&M().m_dlgCorpsRankList}, false},
        {1, 191, {&M().m_dlgRoseRank}, false},
        {1, 195, {&M().m_dlgCreateCastle}, false},
        {1, 197, {&M().m_dlgCastleOverview}, false},
        {1, 198, {&M().m_dlgCastleEnter}, false},
        {1, 199, {&M().m_dlgCastleBuildingList}, false},
        {1, 200, {&M().m_dlgCastleUpgrade}, false},
        {1, 203, {&M().m_dlgRecommendPage}, false},
        {1, 204, {&M().m_dlgRecommendItems}, false},
        {1, 205, {&M().m_dlgCorpsWarStatus}, false},
        {1, 206, {&M().m_dlgRebirthCountClaim}, false},
        {1, 207, {&M().m_dlgTutorExp[1]}, false},
        {1, 211, {&M().m_dlgTipConfirm}, true},
        {1, 214, {&M().m_dlgCounsellor}, true},
        {1, 215, {&M().m_dlgSubmitForm}, true},
        {1, 216, {&M().m_dlgLostItemDepot}, false},
        {1, 220, {&M().m_dlgCorpsAppointChild}, false},
        {1, 223, {&M().m_dlgChatInsert}, false},
        {1, 242, {&M().m_dlgAlchemyRefine}, false},
        {1, 246, {&M().m_dlgEquipImprove}, false},
        {1, 247, {&M().m_dlgEquipCompose}, false},
        {1, 248, {&M().m_dlgEquipLevelUp}, false},
        {1, 249, {&M().m_dlgDeletedRoles}, false},
        {1, 250, {&M().m_dlgAltCharChoice}, false},
        {1, 251, {&M().m_dlgAltCharManager}, false},
        {1, 260, {&M().m_dlgBuyBlessing}, false},
        {1, 261, {&M().m_dlgTowerFund}, false},
        {1, 269, {&M().m_dlgBestionConvert}, false},
    };
    // Turns a request code into the slot it empties: index 0 gives slot 0, index 1 gives slot 2,
    // index 2 gives slot 1. For the row {2, 63} the kind goes into slot 1 and ClosePanel(2) must
    // clear it.
    const int anSlotOf[] = {0, 2, 1};
    for (const CloseRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "ClosePanel(" << row.nWhich << ") kind " << row.nKind);
        for (CJxBaseWindow* pWnd : row.windows) {
            // Rows share windows, and an earlier row may have left one disabled: m_dlgCandidate is
            // closed by kind 213 under request 0 and again under request 2. Enabling and showing
            // it first means the checks below measure this close and not the previous one.
            pWnd->EnableWindow(TRUE);
            pWnd->ShowWindow(SW_SHOW);
        }
        const int nSlot = anSlotOf[row.nWhich];
        // The kind is written straight into the slot, without the window's own opener, because the
        // close looks only at this number to choose its windows.
        Panel().SetPanelKind(nSlot, row.nKind);
        Panel().ClosePanel(row.nWhich);
        EXPECT_EQ(Panel().GetPanelKind(nSlot), -1);
        for (CJxBaseWindow* pWnd : row.windows) {
            EXPECT_FALSE(pWnd->IsWindowVisible());
            // Compares both ways. A window that should only be hidden fails here if it was
            // disabled, and one that should be disabled fails if it was merely hidden.
            EXPECT_EQ(pWnd->IsWindowEnabled() == FALSE, row.bDisable);
        }
    }
    // The shop's close resets it; the trade kind leaves the hero's trade.
    M().m_dlgSellItems.ShowWindow(SW_SHOW);
    // The shop already went through kind 20 in the loop, so it is shown and recorded again to give
    // this check an open shop of its own.
    Panel().SetPanelKind(0, 20);
    Panel().ClosePanel(0);
    EXPECT_EQ(M().m_dlgSellItems.GetPageEnd(), 24);
}

TEST_F(MainPanelSlotsTest, TheCloseRequestsOwnSteps) {
    // Slot 2's close tells the main window (command 38).
    Commands();
    // Kind 162 sits in slot 2, which request 1 empties. The command list is compared as a whole,
    // so anything recorded earlier would break the match; that is why Commands() is called once
    // beforehand and its result dropped.
    Panel().SetPanelKind(2, 162);
    Panel().ClosePanel(1);
    EXPECT_EQ(Commands(), std::vector<DWORD>{38});
    // Another value changes no slot, yet hides the auto-run map.
    for (int nSlot = 0; nSlot < 3; ++nSlot) Panel().SetPanelKind(nSlot, 154);
    // Kind 154 is in the closing table of every slot. With it recorded in all three, a request
    // that wrongly closed any slot would hide this window, so one visible window vouches for all
    // of them.
    M().m_dlgCorpsMemberInfo.ShowWindow(SW_SHOW);
    M().m_dlgAutoRunMap.ShowWindow(SW_SHOW);
    Panel().ClosePanel(5);
    for (int nSlot = 0; nSlot < 3; ++nSlot) EXPECT_EQ(Panel().GetPanelKind(nSlot), 154);
    EXPECT_TRUE(M().m_dlgCorpsMemberInfo.IsWindowVisible());
    EXPECT_FALSE(M().m_dlgAutoRunMap.IsWindowVisible());
    // 154, 203 and 205 close the same window from any slot; 10 is slot 1 too.
    for (int nKind : {154, 203, 205}) {
        // The three members have different classes, so the conditional needs each one cast to the
        // shared base before it can yield a single reference type.
        CJxBaseWindow& wnd = nKind == 154   ? static_cast<CJxBaseWindow&>(M().m_dlgCorpsMemberInfo)
                             : nKind == 203 ? static_cast<CJxBaseWindow&>(M().m_dlgRecommendPage)
                                            : static_cast<CJxBaseWindow&>(M().m_dlgCorpsWarStatus);
        // Covers every request code that empties a slot, with 2 and 10 both leading to slot 1. The
        // window is shown again on each pass, since the pass before has hidden it.
        for (int nWhich : {0, 2, 10, 1}) {
            SCOPED_TRACE(testing::Message() << nKind << " by " << nWhich);
            wnd.ShowWindow(SW_SHOW);
            // The same mapping as the table in the first test, extended by 10: 0 gives slot 0, 1
            // gives slot 2, and both 2 and 10 fall through to slot 1.
            const int nSlot = nWhich == 0 ? 0 : nWhich == 1 ? 2 : 1;
            Panel().SetPanelKind(nSlot, nKind);
            Panel().ClosePanel(nWhich);
            EXPECT_FALSE(wnd.IsWindowVisible());
            EXPECT_EQ(Panel().GetPanelKind(nSlot), -1);
        }
    }
    // A kind no table has (21) only empties the slot.
    Panel().SetPanelKind(0, 21);
    // The slot must end at -1 even though there is no window to hide. Otherwise an unlisted kind
    // would occupy its slot for good.
    Panel().ClosePanel(0);
    EXPECT_EQ(Panel().GetPanelKind(0), -1);
    // Slot 1 also hides the creature ranking query; a shown handbook always closes.
    M().m_dlgBestionRankQuery.ShowWindow(SW_SHOW);
    M().m_dlgBestionBook.ShowWindow(SW_SHOW);
    // Slot 1 is already empty here, cleared by the loop above, so neither window is hidden because
    // of a recorded kind. Their kinds, 106 and 123, belong to the table of slot 2, which makes
    // these hides fixed steps of the request itself.
    Panel().ClosePanel(2);
    EXPECT_FALSE(M().m_dlgBestionRankQuery.IsWindowVisible());
    EXPECT_FALSE(M().m_dlgBestionBook.IsWindowVisible());
    // 3: the team panel collapses, the bag and the text input hide, no slot changes.
    Panel().SetPanelKind(1, 4);
    M().m_dlgGroup.ShowWindow(SW_SHOW);
    // The buttons must be open beforehand, or the collapse checked below would prove nothing.
    M().m_dlgGroup.SetButtonsOpen(TRUE);
    M().m_dlgItemBag.ShowWindow(SW_SHOW);
    M().m_dlgTextInput.ShowWindow(SW_SHOW);
    Panel().ClosePanel(3);
    EXPECT_FALSE(M().m_dlgGroup.AreButtonsOpen());
    // Collapsing closes only the panel's buttons; the team window itself stays on screen, unlike
    // the bag and the text input.
    EXPECT_TRUE(M().m_dlgGroup.IsWindowVisible());
    EXPECT_FALSE(M().m_dlgItemBag.IsWindowVisible());
    EXPECT_FALSE(M().m_dlgTextInput.IsWindowVisible());
    // Kind 4 was put in slot 1 just before, so an unchanged 4 shows that request 3 leaves an
    // occupied slot alone, not merely an empty one.
    EXPECT_EQ(Panel().GetPanelKind(1), 4);
    // Kinds 44 and 180, which their openers record in slot 2, close with it.
    M().m_dlgFriendShareRank.ShowWindow(SW_SHOW);
    // The rows of the first test check 44 and 180 through request 2, which is slot 1. Here the
    // same kinds sit in slot 2 and are closed by request 1, so both tables have to know them.
    Panel().SetPanelKind(2, 44);
    Panel().ClosePanel(1);
    EXPECT_FALSE(M().m_dlgFriendShareRank.IsWindowVisible());
    M().m_dlgNamePageList.ShowWindow(SW_SHOW);
    Panel().SetPanelKind(2, 180);
    Panel().ClosePanel(1);
    EXPECT_FALSE(M().m_dlgNamePageList.IsWindowVisible());
}

// The main-bar buttons a player clicks, with what each opens.
struct ToggleButton {
    // The control number of the button in the panel, used to simulate the click.
    int nId;
    // The window whose visibility tells whether the click got through. Two buttons may share one:
    // 1005 and 1022 both lead to the character frame.
    CJxBaseWindow* pPanel;
};

// Each guard is switched on alone, all the buttons are tried against it, and it is switched off
// before the next. The guards must not overlap, because the check expects exactly one particular
// refusal text per click.
TEST_F(MainPanelSlotsTest, TheThreeGuardsStopTheToggles) {
    const ToggleButton buttons[] = {
        {1005, &M().m_dlgRoleFrame},   {1022, &M().m_dlgRoleFrame},   {1007, &M().m_dlgItemBag},
        {1008, &M().m_dlgSystemMenu},  {1026, &M().m_dlgFriendTab},   {1011, &M().m_dlgGroup},
        {1009, &M().m_dlgBestionMain}, {1024, &M().m_dlgCorpsFamily}, {1027, &M().m_dlgTaskJournal},
    };
    // Each click: the panel stays closed, no slot changes, and the chat gets
    // the refusal (or, for the Shift guard, nothing).
    auto unchanged = [&](const char* pszGuard, DWORD idRefusal) {
        for (const ToggleButton& b : buttons) {
            SCOPED_TRACE(testing::Message() << pszGuard << ", button " << b.nId);
            // Cleared for every button so that the count of one refusal line belongs to this click
            // and does not add up over the loop.
            ClearChat();
            kit.ClickCtrl(Panel(), b.nId);
            EXPECT_FALSE(b.pPanel->IsWindowVisible());
            // Expects all three slots to be empty, so any step that opens a slot window between
            // two runs of this check must close it again first.
            for (int nSlot = 0; nSlot < 3; ++nSlot) EXPECT_EQ(Panel().GetPanelKind(nSlot), -1);
            // A text number of 0 stands for a silent guard: the chat must then hold no line at
            // all, rather than one line of a given text.
            if (idRefusal)
                EXPECT_EQ(RedLines(idRefusal), 1u);
            else
                EXPECT_TRUE(testkit::ChatLines().empty());
        }
    };
    Panel().SetMode(1);
    unchanged("lock mode", 130006);
    // The trade button's own tests come first: with the trade open it stays silent.
    M().m_dlgTrade.ShowWindow(SW_SHOW);
    ClearChat();
    // The trade button is left out of the table above because, with the trade window shown, it
    // must not produce the lock refusal even though the lock mode is still on.
    kit.ClickCtrl(Panel(), 1010);
    EXPECT_EQ(RedLines(130006), 0u);
    M().m_dlgTrade.ShowWindow(SW_HIDE);
    // The handbook has no lock test.
    Panel().OnBtnBook();
    EXPECT_TRUE(M().m_dlgBestionBook.IsWindowVisible());
    // The second call closes the handbook again. Opening it records kind 123 in slot 2, and the
    // next run of the slot checks would fail if that stayed.
    Panel().OnBtnBook();
    // The lock mode ends here so that the next run sees text 161466 from the binding list and not
    // the lock refusal.
    Panel().SetMode(0);

    // A shown binding list: text 161466.
    M().m_dlgUnbindingEquipList.ShowWindow(SW_SHOW);
    unchanged("binding list", 161466);
    M().m_dlgUnbindingEquipList.ShowWindow(SW_HIDE);

    // Shift held under the main window's Shift guard: silent.
    kit.Dlg().m_nShiftGuard = 1;
    // Marks Shift as held without a real key press. The guard needs both parts, the held key and
    // the main window's m_nShiftGuard.
    platform::ui::NoteKey(VK_SHIFT, true);
    unchanged("shift", 0);
    // Without the guard Shift does not matter.
    kit.Dlg().m_nShiftGuard = 0;
    // Shift is still held at this click, and only the guard value has changed. The bag opening
    // shows that the key alone stops nothing.
    kit.ClickCtrl(Panel(), 1007);
    EXPECT_TRUE(M().m_dlgItemBag.IsWindowVisible());
    // The key state is set through a free function and not through the kit, so it is released
    // explicitly rather than left held for whatever runs next.
    platform::ui::NoteKey(VK_SHIFT, false);
}

// Walks the character frame through its cycle: 1005 opens page 0, 1022 moves to page 2, 1005 moves
// back to page 0, and only a further 1005 closes it. The button thus closes the frame only when
// its own page is already the one shown.
TEST_F(MainPanelSlotsTest, TheRoleButtonOpensTheEquipmentPageAndAsksForTheFamily) {
    // Comes before the click because the opening is expected to send a packet, which is read back
    // further down.
    Connect();
    CDlgRoleFrame& frame = M().m_dlgRoleFrame;
    // The help window is shown without being recorded in any slot, so its disappearance must come
    // from the button's own steps and not from a slot kind.
    M().m_dlgHelpTips.ShowWindow(SW_SHOW);
    // Drops the commands recorded so far, so that the search below covers only those caused by the
    // click.
    Commands();
    kit.ClickCtrl(Panel(), 1005);
    ASSERT_TRUE(frame.IsWindowVisible());
    EXPECT_EQ(frame.GetPage(), 0);
    EXPECT_EQ(Panel().GetPanelKind(1), 4);
    EXPECT_FALSE(M().m_dlgHelpTips.IsWindowVisible());
    EXPECT_EQ(Panel().GetMainButton(1005)->GetCheckValue(), 1);
    const std::vector<DWORD> commands = Commands();
    // The position of 168 is kept because the next search starts from it. This checks that 695
    // comes later, while allowing other commands before, between or after them.
    const auto at168 = std::find(commands.begin(), commands.end(), 168u);
    ASSERT_NE(at168, commands.end());
    EXPECT_NE(std::find(at168, commands.end(), 695u), commands.end());
    // The family information query: CMsgFamily action 10 with the hero's id.
    const std::vector<std::string> sent = Sent().OfType(2051);
    // Exactly one query per opening; a second one would fail here, and the packet is read only
    // once its presence is certain.
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // The action is a 16-bit field at byte 4 and the hero's id a 32-bit field at byte 8. The
    // reader is moved to each offset, so the bytes between them are not checked.
    r.Seek(4);
    EXPECT_EQ(r.U16(), 10);
    r.Seek(8);
    EXPECT_EQ(r.U32(), g_objHero.GetID());

    // On the skill page the role button switches to the equipment page.
    kit.ClickCtrl(Panel(), 1022);
    // The frame is already open, so this click changes the page to 2 and must not toggle the
    // window shut.
    EXPECT_EQ(frame.GetPage(), 2);
    EXPECT_TRUE(frame.IsWindowVisible());
    kit.ClickCtrl(Panel(), 1005);
    EXPECT_EQ(frame.GetPage(), 0);
    EXPECT_TRUE(frame.IsWindowVisible());
    // On the equipment page it closes the frame.
    kit.ClickCtrl(Panel(), 1005);
    EXPECT_FALSE(frame.IsWindowVisible());
    // Closing through the button must also free slot 1 and release the button's pressed state, or
    // the panel would go on treating the frame as open.
    EXPECT_EQ(Panel().GetPanelKind(1), -1);
    EXPECT_EQ(Panel().GetMainButton(1005)->GetCheckValue(), 0);
}

// Each click builds on the slot left by the one before. Opening a window in an occupied slot has
// to close the old window before recording the new kind, so slot 1 goes from 4 to 11 to 63 with
// one window visible at a time.
TEST_F(MainPanelSlotsTest, PanelsOfOneSlotReplaceEachOther) {
    // Slot 1: the character frame, then the corps window, then the creature panel.
    kit.ClickCtrl(Panel(), 1005);
    kit.ClickCtrl(Panel(), 1024);
    EXPECT_FALSE(M().m_dlgRoleFrame.IsWindowVisible());
    EXPECT_TRUE(M().m_dlgCorpsFamily.IsWindowVisible());
    EXPECT_EQ(Panel().GetPanelKind(1), 11);
    kit.ClickCtrl(Panel(), 1009);
    EXPECT_FALSE(M().m_dlgCorpsFamily.IsWindowVisible());
    EXPECT_TRUE(M().m_dlgBestionMain.IsWindowVisible());
    EXPECT_EQ(Panel().GetPanelKind(1), 63);
    // The system menu closes every slot and the side panels.
    kit.ClickCtrl(Panel(), 1027);
    // The task journal goes into slot 0 while the creature panel still holds slot 1, so the system
    // menu next has two occupied slots to empty.
    EXPECT_EQ(Panel().GetPanelKind(0), 240);
    kit.ClickCtrl(Panel(), 1008);
    EXPECT_FALSE(M().m_dlgBestionMain.IsWindowVisible());
    EXPECT_FALSE(M().m_dlgTaskJournal.IsWindowVisible());
    EXPECT_TRUE(M().m_dlgSystemMenu.IsWindowVisible());
    EXPECT_EQ(Panel().GetPanelKind(0), -1);
    EXPECT_EQ(Panel().GetPanelKind(1), -1);
    // The menu itself lives in slot 2, so its kind 27 must be recorded after the slots are
    // cleared; in the other order it would be wiped out.
    EXPECT_EQ(Panel().GetPanelKind(2), 27);
    kit.ClickCtrl(Panel(), 1008);
    EXPECT_FALSE(M().m_dlgSystemMenu.IsWindowVisible());
    EXPECT_EQ(Panel().GetPanelKind(2), -1);
    // The team button uses no slot: it expands, then collapses the team panel.
    kit.ClickCtrl(Panel(), 1011);
    EXPECT_TRUE(M().m_dlgGroup.IsWindowVisible());
    EXPECT_TRUE(M().m_dlgGroup.AreButtonsOpen());
    kit.ClickCtrl(Panel(), 1011);
    // Only the buttons' state is checked after the second click, since collapsing is a matter of
    // the buttons and not of the window's visibility.
    EXPECT_FALSE(M().m_dlgGroup.AreButtonsOpen());
    EXPECT_EQ(Panel().GetMainButton(1011)->GetCheckValue(), 0);
}

TEST_F(MainPanelSlotsTest, TheHandbookPlaysItsSoundAndTellsTheMainWindow) {
    Commands();
    // The journal is set up by hand as the occupant of slot 0: the kind alone or the window alone
    // would not make a state that closing the slot can act on.
    Panel().SetPanelKind(0, 240);
    M().m_dlgTaskJournal.ShowWindow(SW_SHOW);
    // The bag is shown without a slot kind, so opening the handbook has to hide it by a separate
    // step from emptying the slots.
    M().m_dlgItemBag.ShowWindow(SW_SHOW);
    Panel().OnBtnBook();
    EXPECT_TRUE(M().m_dlgBestionBook.IsWindowVisible());
    EXPECT_FALSE(M().m_dlgTaskJournal.IsWindowVisible());
    EXPECT_FALSE(M().m_dlgItemBag.IsWindowVisible());
    EXPECT_EQ(Panel().GetPanelKind(2), 123);
    EXPECT_TRUE(PlayedSound("Sound/monsterbook03.wav"));
    const std::vector<DWORD> commands = Commands();
    // Only the presence of 379 is required, because opening the handbook closes other things as
    // well and may record further commands.
    EXPECT_NE(std::find(commands.begin(), commands.end(), 379u), commands.end());
    Panel().OnBtnBook();
    EXPECT_FALSE(M().m_dlgBestionBook.IsWindowVisible());
    EXPECT_EQ(Panel().GetPanelKind(2), -1);
}

// Three clicks cover the three outcomes: open with the pending value handed over, switch back to
// mode 0 while staying open, and close.
TEST_F(MainPanelSlotsTest, TheCreatureButtonHandsOnThePendingValueAndStopsFlashingAtLevel20) {
    g_objHero.SetLevel(20);
    // An arbitrary nonzero value, so that it can be recognised in the posted message and told
    // apart from the 0 left behind after the hand-over.
    Panel().SetPendingPetData(77);
    Commands();
    kit.ClickCtrl(Panel(), 1009);
    EXPECT_TRUE(M().m_dlgBestionMain.IsWindowVisible());
    EXPECT_TRUE(Panel().m_bPetFlashDone);
    // The value is used up by the opening. It reads 0 here while the message checked below still
    // carries 77, so it has to be taken before it is cleared.
    EXPECT_EQ(Panel().GetPendingPetData(), 0);
    // The messages are posted rather than handled at once, so the message loop must turn before
    // they can be read.
    kit.Pump();
    const std::vector<testkit::WindowMessage> posted = kit.Dlg().ProgramMessages();
    // Each flag stays true once a matching message is found, so the order of the two messages and
    // any others around them do not matter. Both parameters must match: 910 with 0, and 1195 with
    // 77.
    bool b910 = false, b1195 = false;
    for (const auto& msg : posted) {
        b910 = b910 || (msg.wParam == 910 && msg.lParam == 0);
        b1195 = b1195 || (msg.wParam == 1195 && msg.lParam == 77);
    }
    EXPECT_TRUE(b910);
    EXPECT_TRUE(b1195);
    // In another mode the button brings the panel back to mode 0.
    M().m_dlgBestionMain.SetSource(3);
    // The panel is visible before this click, so a plain toggle would close it. Source 3 makes the
    // click reset the mode instead, and only the next click, with the source at 0, closes the
    // window.
    kit.ClickCtrl(Panel(), 1009);
    EXPECT_TRUE(M().m_dlgBestionMain.IsWindowVisible());
    EXPECT_EQ(M().m_dlgBestionMain.GetSource(), 0);
    kit.ClickCtrl(Panel(), 1009);
    EXPECT_FALSE(M().m_dlgBestionMain.IsWindowVisible());
    EXPECT_EQ(Panel().GetPanelKind(1), -1);
}

// The system menu takes slot 2 after closing the side panels: the closes
// that those panels post arrive on the next turn of the message loop and
// must leave the menu its slot, so that closing slot 2 later closes it.
TEST_F(MainPanelSlotsTest, TheSystemMenuKeepsItsSlotAfterThePostedClosesArrive) {
    // The first case is the baseline without a window that has to close. The second opens the
    // smelting window, whose kind 30 belongs to slot 2, the very slot the menu is about to take.
    const struct {
        const char* pszCase;
        bool bSmelting;
    } kCases[] = {{"no crafting window open", false}, {"the smelting window open", true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        if (c.bSmelting) {
            kit.SendCommand(1127, 0);
            // Stops the test if the command did not open the window; otherwise the second case
            // would quietly repeat the first.
            ASSERT_TRUE(M().m_dlgEquipSmelt.IsWindowVisible());
        }
        kit.ClickCtrl(Panel(), 1008);
        // The frames let the posted closes arrive before the checks. Looking straight after the
        // click would pass even if a late close later took the slot away from the menu.
        kit.RunFrames(2);
        EXPECT_FALSE(M().m_dlgEquipSmelt.IsWindowVisible());
        ASSERT_TRUE(M().m_dlgSystemMenu.IsWindowVisible());
        EXPECT_EQ(Panel().GetPanelKind(2), 27);
        // Request 1 empties slot 2 and finds its window through the recorded kind. Had a late
        // close set the slot to -1, the menu would stay on screen here.
        Panel().ClosePanel(1);
        EXPECT_FALSE(M().m_dlgSystemMenu.IsWindowVisible());
        // Gives messages posted by this close a turn of the loop, so that they do not run into the
        // next case.
        kit.RunFrames(1);
    }
}

}  // namespace
