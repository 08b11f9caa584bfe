// Keyboard-driven window handling of the main window: Esc hides the open
// windows of one fixed list, the hot-key table runs its 21 functions, the
// window toggles and the incoming request window.
#include <iterator>

#include "base/FunctionHideMgr.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "gui/KvDialog.h"
#include "hero/Hero.h"
#include "login/DlgDeletedRoles.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "social/CorpsManager.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/character/DlgBattlePowerDetail.h"
#include "ui/character/DlgNameDelList.h"
#include "ui/character/DlgRemoteBrowseConfirm.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/creatures/DlgTotemHall.h"
#include "ui/relations/DlgRoseRank.h"
#include "ui/chat/DlgAnnounceHistory.h"
#include "ui/chat/DlgChatContacts.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/chat/DlgInputBox.h"
#include "ui/chat/DlgMessageRecord.h"
#include "ui/chat/DlgPigeonQueue.h"
#include "ui/chat/DlgRequestReply.h"
#include "ui/chat/DlgStatueGreet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgAccountSecurityTip.h"
#include "ui/main/DlgCardList.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMemberDismissList.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/main/DlgNewsList.h"
#include "ui/main/DlgOptions.h"
#include "ui/main/DlgPinnedInfo.h"
#include "ui/main/DlgSmallChoices.h"
#include "ui/main/MainPanelDialogs.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/organisation/DlgCastleBuildingList.h"
#include "ui/organisation/DlgCastleEnter.h"
#include "ui/organisation/DlgCastleOverview.h"
#include "ui/organisation/DlgCastlePlot.h"
#include "ui/organisation/DlgCastleUpgrade.h"
#include "ui/organisation/DlgCorpsWarStatus.h"
#include "ui/organisation/DlgCreateCastle.h"
#include "ui/organisation/DlgFameHall.h"
#include "ui/organisation/DlgLuckAreaControl.h"
#include "ui/organisation/DlgMapFamilies.h"
#include "ui/organisation/DlgMapOccupy.h"
#include "ui/organisation/DlgMapOccupyInfo.h"
#include "ui/organisation/DlgOccupyChallenge.h"
#include "ui/organisation/DlgOccupyGiftNotice.h"
#include "ui/organisation/DlgSynJobInfo.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgFriendList.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgRelationTeleport.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/relations/DlgTeamSearch.h"
#include "ui/relations/DlgTeamTroop.h"
#include "ui/relations/DlgTimedBlank.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/DlgSubmitForm.h"
#include "ui/system/DlgEmoneyCardWeb.h"
#include "ui/system/DlgWebPopup.h"
#include "ui/system/SystemDialogs.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgAutoRunMap.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/tasks/DlgPathPanel.h"
#include "ui/tasks/DlgPlayerTaskDetail.h"
#include "ui/tasks/DlgPlayerTaskList.h"
#include "ui/tasks/DlgPlayerTaskSet.h"
#include "ui/tasks/DlgTaskJournal.h"
#include "ui/tasks/DlgTaskTrace.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/trade/DlgAuctionBid.h"
#include "ui/trade/DlgAuctionDepot.h"
#include "ui/trade/DlgBestionBuyKind.h"
#include "ui/trade/DlgEquipSmelt.h"
#include "ui/trade/DlgBestionBuyPublish.h"
#include "ui/trade/DlgBillboardPublish.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "ui/trade/DlgBoothPrice.h"
#include "ui/trade/DlgBoothSalesRecord.h"
#include "ui/trade/DlgBoothTargetList.h"
#include "ui/trade/DlgBuyRequestEdit.h"
#include "ui/trade/DlgBuyUpgradeOffer.h"
#include "ui/trade/DlgDepot.h"
#include "ui/trade/DlgItemAmount.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgItemConfirm.h"
#include "ui/trade/DlgItemMall.h"
#include "ui/trade/DlgLostItemDepot.h"
#include "ui/trade/DlgNpcScriptDialog.h"
#include "ui/trade/DlgSellItems.h"
#include "ui/trade/DlgShopBuyConfirm.h"
#include "ui/trade/DlgShopOwnership.h"
#include "ui/trade/DlgShopPurchase.h"
#include "ui/trade/DlgSynAnnouncement.h"
#include "ui/trade/DlgTipConfirmClose.h"
#include "ui/trade/DlgTrade.h"
#include "ui/trade/DlgAlchemyRefine.h"
#include "ui/trade/DlgSoulStoneInlay.h"
#include "ui/trade/DlgSpecialRepair.h"
#include "ui/trade/DlgVipShop.h"
#include "ui/trade/TradeDialogs.h"
#include "views/MissionManager.h"
#include "views/GameUtilitySet.h"

namespace {

// How a window of the close list is treated.
enum CloseRule {
    // The default treatment: one pass hides each shown window of this rule, not just the first one
    // met, so a single Esc can clear several windows together.
    CLOSE_COUNTED,      // hidden when shown; the result becomes FALSE
    CLOSE_UNCOUNTED,    // hidden when shown; the result stays
    CLOSE_KEEPSOME,     // left alone while keepSome is set
    // Rows ahead of this one have already been hidden by the time it ends the pass; the rows
    // behind it wait for the next call, which gets past it because the popup is no longer shown.
    CLOSE_WEB_POPUP,    // hidden when shown and the call returns FALSE at once
    // Besides the keepSome test, this row drops the panel's selection before hiding it.
    CLOSE_TEAM_FIRST,   // the team panel's first check (keepSome leaves it)
    // Names the same window as the first check but takes the default path, with no keepSome test.
    // A team panel that keepSome left alone at the first row and that is still shown here is
    // hidden and counted by this one.
    CLOSE_TEAM_SECOND,  // the team panel's second check
    CLOSE_JOURNAL,      // also reports beginner events 5 and 6
    CLOSE_SYN_JOB,      // also empties the corps manager's records
    // The row carries no functions of its own, so the loop has to handle it ahead of the null test
    // that skips such rows.
    CLOSE_BOOTH,        // the main panel's booth panels, while the depot's flag is set; not counted
    // Mode 1 without notify, and modes other than 0 and 1, leave the window shown and the result
    // untouched.
    CLOSE_BY_MODE,      // mode 0 hides, mode 1 with notify posts 469; both count
    CLOSE_QUIZ,         // the quiz contest window is disabled and starts closing; kept by keepSome, not counted
    CLOSE_BOOTH_AD,     // the booth advertisement bar hides and resets; kept by keepSome, not counted
};

// A window of the list: whether it is shown and how it hides; null for the
// windows this client has not built.
struct CloseRow {
    // Labels the row for the reader of the table; the closing loop does not use it.
    const char* pszClass;
    // Picks the branch in CloseTopWindow. The functions below must fit it: a CLOSE_BY_MODE row
    // needs pfnMode, because the loop calls that pointer without testing it.
    CloseRule rule;
    // A null here makes the loop pass over the row, which is how a placeholder keeps its position
    // in the order without doing anything. CLOSE_BOOTH is the exception, as it is handled before
    // this pointer is looked at.
    BOOL (*pfnShown)();
    // Called only after pfnShown has returned TRUE, so it may be null only where pfnShown is null
    // too.
    void (*pfnHide)();
    int (*pfnMode)();  // CLOSE_BY_MODE only
};

// The getter is a template argument, so each window gets its own plain function whose address fits
// the table's pointer type. The getter runs when the loop calls that function, not when the table
// is set up.
template <class Dlg, Dlg& (*Get)()>
BOOL IsShownOf() {
    // Turns whatever the window reports into exactly TRUE or FALSE.
    return Get().IsWindowVisible() ? TRUE : FALSE;
}
template <class Dlg, Dlg& (*Get)()>
void HideOf() {
    // 0 is SW_HIDE. The window object stays; only its visibility changes.
    Get().ShowWindow(0);
}

// Supplies the number CLOSE_BY_MODE decides on. KindOf does the same for a window that offers
// GetKind instead of GetMode, so the loop needs no second rule for it.
template <class Dlg, Dlg& (*Get)()>
int ModeOf() {
    return Get().GetMode();
}

// The corps hall screen's Esc follows its corps kind: its own corps hides it,
// a visited one asks before leaving.
template <class Dlg, Dlg& (*Get)()>
int KindOf() {
    return Get().GetKind();
}

// A placeholder row: the class name is kept as text only, so the class need not be declared. With
// a rule other than CLOSE_BOOTH the row has no effect.
#define CLOSE_ROW(name, rule) {#name, rule, nullptr, nullptr, nullptr}
// The name serves twice, as the row's text and as the template's type, so it must be exactly the
// class the getter returns by reference. A getter that returns a pointer does not fit, which is
// why the quiz window has a hand-written row.
#define CLOSE_DLG(name, get, rule) {#name, rule, &IsShownOf<name, &get>, &HideOf<name, &get>, nullptr}
// Sets the rule itself instead of taking it as an argument, so a CLOSE_BY_MODE row made this way
// cannot lack its mode function.
#define CLOSE_MODE(name, get) \
    {#name, CLOSE_BY_MODE, &IsShownOf<name, &get>, &HideOf<name, &get>, &ModeOf<name, &get>}
#define CLOSE_KIND(name, get) \
    {#name, CLOSE_BY_MODE, &IsShownOf<name, &get>, &HideOf<name, &get>, &KindOf<name, &get>}

// The broadcast queues in the order the list names them.
CDlgPigeonQueue& GetPigeonQueue1() { return GetDlgPigeonQueue(1); }
// The table's templates accept only a getter without parameters, so each queue number needs a
// small wrapper of its own.
CDlgPigeonQueue& GetPigeonQueue2() { return GetDlgPigeonQueue(2); }
CDlgPigeonQueue& GetPigeonQueue3() { return GetDlgPigeonQueue(3); }

// The quiz contest window exists only once a command has made it.
BOOL IsQuizShown() {
    // The pointer is tested before use; a null one reads as not shown, and the loop then skips the
    // row.
    CDlgMindCompete* pDlg = GetDlgMindCompete();
    return pDlg && pDlg->IsWindowVisible() ? TRUE : FALSE;
}
// Fetches the pointer again and tests it again instead of relying on the earlier IsQuizShown call.
// The window is disabled first and then told to begin closing; ShowWindow(0) is not used here,
// unlike in the ordinary rows.
void CloseQuiz() {
    if (CDlgMindCompete* pDlg = GetDlgMindCompete()) {
        pDlg->EnableWindow(FALSE);
        pDlg->BeginClose(1);
    }
}
// A plain HideOf would leave out the StartClose call, so this row needs its own function. The bar
// is hidden before StartClose(1) runs.
void HideBoothAdBar() {
    CDlgBoothAdBar& bar = GetDlgBoothAdBar();
    bar.ShowWindow(0);
    bar.StartClose(1);
}

// The windows in the order Esc visits them; a class named more than once
// stands for that many windows.
const CloseRow kCloseRows[] = {
    CLOSE_DLG(CDlgAltCharChoice, GetDlgAltCharChoice, CLOSE_COUNTED),
    CLOSE_DLG(CDlgAltCharManager, GetDlgAltCharManager, CLOSE_COUNTED),
    CLOSE_DLG(CDlgDeletedRoles, GetDlgDeletedRoles, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionFeed, GetDlgBestionFeed, CLOSE_COUNTED),
    CLOSE_DLG(CDlgVipMission, GetDlgVipMission, CLOSE_COUNTED),
    CLOSE_DLG(CDlgMissionList, GetDlgMissionList, CLOSE_COUNTED),
    CLOSE_DLG(CDlgMissionSignUp, GetDlgMissionSignUp, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTeamTroop, GetDlgTeamTroop, CLOSE_COUNTED),
    CLOSE_DLG(CDlgAutoRunMap, GetDlgAutoRunMap, CLOSE_COUNTED),
    CLOSE_DLG(CDlgNobleDonateList, GetDlgNobleDonateList, CLOSE_COUNTED),
    CLOSE_DLG(CDlgRemoteBrowseConfirm, GetDlgRemoteBrowseConfirm, CLOSE_COUNTED),
    CLOSE_DLG(CDlgNobleDonate, GetDlgNobleDonate, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBuyFaceHair, GetDlgBuyFaceHair, CLOSE_COUNTED),
    CLOSE_DLG(CDlgInstanceRecord, GetDlgInstanceRecord, CLOSE_COUNTED),
    CLOSE_DLG(CDlgOccupyGiftNotice, GetDlgOccupyGiftNotice, CLOSE_COUNTED),
    CLOSE_DLG(CDlgOccupyChallenge, GetDlgOccupyChallenge, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCorpsPayChoice, GetDlgCorpsPayChoice, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTotemAutoRegister, GetDlgTotemAutoRegister, CLOSE_COUNTED),
    {"CDlgMindCompete", CLOSE_QUIZ, &IsQuizShown, &CloseQuiz, nullptr},
    {"CDlgBoothAdBar", CLOSE_BOOTH_AD, &IsShownOf<CDlgBoothAdBar, &GetDlgBoothAdBar>, &HideBoothAdBar, nullptr},
    CLOSE_DLG(CDlgShopOwnership, GetDlgShopOwnership, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTotemRegister, GetDlgTotemRegister, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionSale, GetDlgBestionSale, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionBuyKind, GetDlgBestionBuyKind, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBatchHatch, GetDlgBatchHatch, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionMain, GetDlgBestionMain, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBuyRequestEdit, GetDlgBuyRequestEdit, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionBuyPlatform, GetDlgBestionBuyPlatform, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionBuyPublish, GetDlgBestionBuyPublish, CLOSE_COUNTED),
    CLOSE_ROW(CDlgStarBestionDiscard, CLOSE_COUNTED),
    {"CDlgWebPopup", CLOSE_WEB_POPUP, &IsShownOf<CDlgWebPopup, &GetDlgWebPopup>, &HideOf<CDlgWebPopup, &GetDlgWebPopup>,
     nullptr},
    CLOSE_DLG(CDlgTalentCooldown, GetDlgTalentCooldown, CLOSE_COUNTED),
    CLOSE_DLG(CDlgMessageRecord, GetDlgMessageRecord, CLOSE_COUNTED),
    CLOSE_DLG(CDlgPigeonQueue, GetPigeonQueue1, CLOSE_COUNTED),
    CLOSE_DLG(CDlgShopPurchase, GetDlgShopPurchase, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTrade, GetDlgTrade, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTutorBoardMine, GetDlgTutorBoardMine, CLOSE_COUNTED),
    CLOSE_DLG(CDlgItemConfirm, GetDlgItemConfirm, CLOSE_COUNTED),
    CLOSE_DLG(CDlgSpecialRepair, GetDlgSpecialRepair, CLOSE_COUNTED),
    CLOSE_DLG(CDlgMarketRepair, GetDlgMarketRepair, CLOSE_COUNTED),
    CLOSE_DLG(CDlgAuctionBid, GetDlgAuctionBid, CLOSE_COUNTED),
    CLOSE_DLG(CDlgItemAmount, GetDlgItemAmount, CLOSE_COUNTED),
    CLOSE_DLG(CDlgAuctionDepot, GetDlgAuctionDepot, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionData, GetDlgBestionData, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionRevive, GetDlgBestionRevive, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionRebuild, GetDlgBestionRebuild, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionCalcine, GetDlgBestionCalcine, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionFusion, GetDlgBestionFusion, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionFusionSuccess, GetDlgBestionFusionSuccess, CLOSE_COUNTED),
    CLOSE_DLG(CDlgStoreCheckIn, GetDlgStoreCheckIn, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTaskItemPick, GetDlgTaskItemPick, CLOSE_COUNTED),
    CLOSE_DLG(CDlgFamilyNotice, GetDlgFamilyNotice, CLOSE_COUNTED),
    CLOSE_DLG(CDlgHelpTips, GetDlgHelpTips, CLOSE_COUNTED),
    CLOSE_DLG(CDlgSoulStoneInlay, GetDlgSoulStoneInlay, CLOSE_COUNTED),
    CLOSE_DLG(CDlgEquipSmelt, GetDlgEquipSmelt, CLOSE_COUNTED),
    CLOSE_DLG(CDlgAlchemyRefine, GetDlgAlchemyRefine, CLOSE_COUNTED),
    CLOSE_DLG(CDlgSystemMenu, GetDlgSystemMenu, CLOSE_COUNTED),
    CLOSE_DLG(CDlgViewEquip, GetDlgViewEquip, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTutorBoardPublish, GetDlgTutorBoardPublish, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTutorBoard, GetDlgTutorBoard, CLOSE_COUNTED),
    CLOSE_DLG(CDlgPlayerTaskDetail, GetDlgPlayerTaskDetail, CLOSE_COUNTED),
    CLOSE_DLG(CDlgPlayerTaskSet, GetDlgPlayerTaskSet, CLOSE_COUNTED),
    CLOSE_DLG(CDlgPlayerTaskList, GetDlgPlayerTaskList, CLOSE_COUNTED),
    CLOSE_DLG(CDlgDepot, GetDlgDepot, CLOSE_COUNTED),
    CLOSE_DLG(CDlgSellItems, GetDlgSellItems, CLOSE_COUNTED),
    CLOSE_DLG(CDlgItemBag, GetDlgItemBag, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionRankQuery, GetDlgBestionRankQuery, CLOSE_COUNTED),
    CLOSE_DLG(CDlgFriendPanel, GetDlgFriendPanel, CLOSE_COUNTED),
    CLOSE_DLG(CDlgFriendShareRank, GetDlgFriendShareRank, CLOSE_COUNTED),
    CLOSE_DLG(CDlgRoleFrame, GetDlgRoleFrame, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTitle, GetDlgTitle, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCorpsFamily, GetDlgCorpsFamily, CLOSE_COUNTED),
    CLOSE_DLG(CDlgGroup, GetDlgGroup, CLOSE_TEAM_FIRST),
    CLOSE_DLG(CDlgTaskJournal, GetDlgTaskJournal, CLOSE_JOURNAL),
    CLOSE_DLG(CDlgNpcTalk, GetDlgNpcTalk, CLOSE_COUNTED),
    CLOSE_DLG(CDlgNpcScriptDialog, GetDlgNpcScriptDialog, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTeamInfo, GetDlgTeamInfo, CLOSE_COUNTED),
    CLOSE_DLG(CDlgGroup, GetDlgGroup, CLOSE_TEAM_SECOND),
    CLOSE_DLG(CDlgRequestReply, GetDlgRequestReply, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBoothPrice, GetDlgBoothPrice, CLOSE_COUNTED),
    CLOSE_DLG(CDlgNextDayReward, GetDlgNextDayReward, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCastlePlotInfo, GetDlgCastlePlotInfo, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCastlePlotTakeover, GetDlgCastlePlotTakeover, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBattlePowerDetail, GetDlgBattlePowerDetail, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBattlePowerOther, GetDlgBattlePowerOther, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionTalentTable, GetDlgBestionTalentTable, CLOSE_COUNTED),
    CLOSE_DLG(CDlgOkCancelHelp, GetDlgOkCancelHelp, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionAlbum, GetDlgBestionAlbum, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionBook, GetDlgBestionBook, CLOSE_COUNTED),
    CLOSE_DLG(CDlgFlowerReceived, GetDlgFlowerReceived, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTextInput, GetDlgTextInput, CLOSE_COUNTED),
    CLOSE_DLG(CDlgShopBuyConfirm, GetDlgShopBuyConfirm, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBillboardPublish, GetDlgBillboardPublish, CLOSE_COUNTED),
    CLOSE_DLG(CDlgPigeonQueue, GetPigeonQueue2, CLOSE_COUNTED),
    CLOSE_DLG(CDlgPigeonQueue, GetPigeonQueue3, CLOSE_COUNTED),
    CLOSE_DLG(CDlgChatContacts, GetDlgChatContacts, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionStarQuery, GetDlgBestionStarQuery, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionQuality, GetDlgBestionQuality, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionObjectTip, GetDlgBestionObjectTip, CLOSE_COUNTED),
    CLOSE_DLG(CDlgEmoteSelect, GetDlgEmoteSelect, CLOSE_COUNTED),
    CLOSE_DLG(CDlgExpBallUse, GetDlgExpBallUse, CLOSE_COUNTED),
    CLOSE_DLG(CDlgPathPanel, GetDlgPathPanel, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBoothTargetList, GetDlgBoothTargetList, CLOSE_COUNTED),
    CLOSE_DLG(CDlgItemMall, GetDlgItemMall, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionMarketMenu, GetDlgBestionMarketMenu, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionBuyList, GetDlgBestionBuyList, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionView, GetDlgBestionView, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionTransform, GetDlgBestionTransform, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionStarRank, GetDlgBestionStarRank, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionSelect, GetDlgBestionSelect, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCorpsAppoint, GetDlgCorpsAppoint, CLOSE_COUNTED),
    CLOSE_DLG(CDlgAssistants, GetDlgAssistants, CLOSE_COUNTED),
    CLOSE_DLG(CDlgMapFamilies, GetDlgMapFamilies, CLOSE_COUNTED),
    CLOSE_DLG(CDlgMapOccupy, GetDlgMapOccupy, CLOSE_COUNTED),
    CLOSE_DLG(CDlgMapOccupyInfo, GetDlgMapOccupyInfo, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCorpsMemberInfo, GetDlgCorpsMemberInfo, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCorpsContribution, GetDlgCorpsContribution, CLOSE_COUNTED),
    CLOSE_DLG(CDlgAccountSecurityTip, GetDlgAccountSecurityTip, CLOSE_COUNTED),
    CLOSE_DLG(CDlgOptions, GetDlgOptions, CLOSE_COUNTED),
    CLOSE_DLG(CDlgNewsList, GetDlgNewsList, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBoothSalesRecord, GetDlgBoothSalesRecord, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBuyUpgradeOffer, GetDlgBuyUpgradeOffer, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCorpsTotemPost, GetDlgCorpsTotemPost, CLOSE_COUNTED),
    CLOSE_DLG(CDlgPostHolderList, GetDlgPostHolderList, CLOSE_COUNTED),
    CLOSE_DLG(CDlgMemberDismissList, GetDlgMemberDismissList, CLOSE_COUNTED),
    {"CDlgSynJobInfo", CLOSE_SYN_JOB, &IsShownOf<CDlgSynJobInfo, &GetDlgSynJobInfo>,
     &HideOf<CDlgSynJobInfo, &GetDlgSynJobInfo>, nullptr},
    CLOSE_DLG(CDlgCorpsMoneyInput, GetDlgCorpsMoneyInput, CLOSE_COUNTED),
    CLOSE_DLG(CDlgPointsOverview, GetDlgPointsOverview, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionStarRaise, GetDlgBestionStarRaise, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTotemSecretBook, GetDlgTotemSecretBook, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCorpsAlliance, GetDlgCorpsAlliance, CLOSE_COUNTED),
    CLOSE_MODE(CDlgTotemHall, GetDlgTotemHall),
    CLOSE_DLG(CDlgCorpsTotemRank, GetDlgCorpsTotemRank, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTotemBattlePower, GetDlgTotemBattlePower, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCorpsPost, GetDlgCorpsPost, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCorpsRankList, GetDlgCorpsRankList, CLOSE_COUNTED),
    CLOSE_DLG(CDlgRoseRank, GetDlgRoseRank, CLOSE_COUNTED),
    CLOSE_DLG(CDlgSynAnnouncement, GetDlgSynAnnouncement, CLOSE_COUNTED),
    CLOSE_KIND(CDlgCastleScene, GetDlgCastleScene),
    CLOSE_DLG(CDlgBestionDeathChoice, GetDlgBestionDeathChoice, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCreateCastle, GetDlgCreateCastle, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCastleOverview, GetDlgCastleOverview, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCastleEnter, GetDlgCastleEnter, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCastleBuildingList, GetDlgCastleBuildingList, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCastleUpgrade, GetDlgCastleUpgrade, CLOSE_COUNTED),
    CLOSE_DLG(CDlgRecommendPage, GetDlgRecommendPage, CLOSE_COUNTED),
    CLOSE_DLG(CDlgRecommendItems, GetDlgRecommendItems, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCorpsWarStatus, GetDlgCorpsWarStatus, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTopPositions, GetDlgTopPositions, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTipConfirmClose, GetDlgTipConfirmClose, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionDiscard, GetDlgBestionDiscard, CLOSE_COUNTED),
    CLOSE_ROW(CDlgStarBestionDiscard, CLOSE_COUNTED),
    CLOSE_DLG(CDlgAnnounceHistory, GetDlgAnnounceHistory, CLOSE_COUNTED),
    CLOSE_DLG(CDlgGetMagicStone, GetDlgGetMagicStone, CLOSE_COUNTED),
    CLOSE_DLG(CDlgRelationTeleport, GetDlgRelationTeleport, CLOSE_COUNTED),
    CLOSE_DLG(CDlgNamePageList, GetDlgNamePageList, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTeamBenefit, GetDlgTeamBenefit, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTeamSearch, GetDlgTeamSearch, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTeamInviteList, GetDlgTeamInviteList, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTutorExp, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTutorExp, CLOSE_COUNTED),
    CLOSE_DLG(CDlgRebirthCountClaim, GetDlgRebirthCountClaim, CLOSE_COUNTED),
    CLOSE_DLG(CDlgStatueGreet, GetDlgStatueGreet, CLOSE_COUNTED),
    CLOSE_DLG(CDlgGuideEffectTip, GetDlgGuideEffectTip, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTipConfirm, GetDlgTipConfirm, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionSkillBook, GetDlgBestionSkillBook, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCandidate, GetDlgCandidate, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCounsellor, GetDlgCounsellor, CLOSE_COUNTED),
    CLOSE_DLG(CDlgSubmitForm, GetDlgSubmitForm, CLOSE_UNCOUNTED),
    CLOSE_DLG(CDlgLostItemDepot, GetDlgLostItemDepot, CLOSE_UNCOUNTED),
    CLOSE_DLG(CDlgComplaintPrompt, GetDlgComplaintPrompt, CLOSE_UNCOUNTED),
    CLOSE_DLG(CDlgBattlePowerGuide, GetDlgBattlePowerGuide, CLOSE_UNCOUNTED),
    CLOSE_DLG(CDlgPagedInfo, GetDlgPagedInfo, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionRankPreview, GetDlgBestionRankPreview, CLOSE_COUNTED),
    CLOSE_DLG(CDlgStarProgressReward, GetDlgStarProgressReward, CLOSE_COUNTED),
    CLOSE_DLG(CDlgSacrificeRequest, GetDlgSacrificeRequest, CLOSE_COUNTED),
    CLOSE_DLG(CDlgChatInsert, GetDlgChatInsert, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTimedBlank, GetDlgTimedBlank, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCorpsAppointChild, GetDlgCorpsAppointChild, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionEggExchange, GetDlgBestionEggExchange, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCardList, GetDlgCardList, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTrainingMembers, GetDlgTrainingMembers, CLOSE_COUNTED),
    CLOSE_DLG(CDlgInputBox, GetDlgInputBox, CLOSE_COUNTED),
    CLOSE_DLG(CDlgInputTwiceBox, GetDlgInputTwiceBox, CLOSE_COUNTED),
    CLOSE_DLG(CDlgSkillBar, GetDlgSkillBar, CLOSE_KEEPSOME),
    CLOSE_DLG(CDlgVipShop, GetDlgVipShop, CLOSE_COUNTED),
    CLOSE_DLG(CDlgFameHall, GetDlgFameHall, CLOSE_COUNTED),
    CLOSE_DLG(CDlgGreetingInput, GetDlgGreetingInput, CLOSE_COUNTED),
    CLOSE_DLG(CDlgOnlineShowSetup, GetDlgOnlineShowSetup, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionRebornMain, GetDlgBestionRebornMain, CLOSE_COUNTED),
    CLOSE_DLG(CDlgShowSetup, GetDlgShowSetup, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTaskTraceSmall, GetDlgTaskTraceSmall, CLOSE_KEEPSOME),
    CLOSE_DLG(CDlgBuyBlessing, GetDlgBuyBlessing, CLOSE_COUNTED),
    CLOSE_DLG(CDlgSyndicate, GetDlgSyndicate, CLOSE_COUNTED),
    CLOSE_ROW(BoothPanels, CLOSE_BOOTH),
    CLOSE_DLG(CDlgBestionReviveIntro, GetDlgBestionReviveIntro, CLOSE_COUNTED),
    CLOSE_DLG(CDlgGodBlessIntro, GetDlgGodBlessIntro, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTaskNextStep, GetDlgTaskNextStep, CLOSE_COUNTED),
    CLOSE_DLG(CDlgXpTaskPrompt, GetDlgXpTaskPrompt, CLOSE_COUNTED),
    CLOSE_DLG(CDlgExplainPrompt, GetDlgExplainPrompt, CLOSE_COUNTED),
    CLOSE_DLG(CDlgIntroProTutor, GetDlgIntroProTutor, CLOSE_KEEPSOME),
    CLOSE_DLG(CDlgIntroProTask, GetDlgIntroProTask, CLOSE_KEEPSOME),
    CLOSE_DLG(CDlgFriendList, GetDlgFriendList, CLOSE_COUNTED),
    CLOSE_DLG(CDlgLuckAreaControl, GetDlgLuckAreaControl, CLOSE_COUNTED),
    CLOSE_DLG(CDlgNameDelList, GetDlgNameDelList, CLOSE_COUNTED),
};

#undef CLOSE_ROW
#undef CLOSE_DLG
#undef CLOSE_MODE
#undef CLOSE_KIND

// Despite their names, this constant and the next are used for the notice in ShowIncomingRequest
// and not by the hot-key functions.
constexpr DWORD kHotKeyChannel = 2005;
// Red sits in the high byte here, as in 0xRRGGBB. A Win32 COLORREF keeps red in the low byte, so
// the RGB macro would give 0x0000ff for the same colour and must not be swapped in.
constexpr DWORD kHotKeyRed = 0xff0000;

}  // namespace

// Walks the whole table in order, then handles two kinds of window outside it. TRUE means nothing
// that counts was closed, FALSE that at least one thing was, or that mode 1 posted its command.
// With the item bag and the depot both shown, one call hides both and returns FALSE; with nothing
// shown it returns TRUE.
BOOL CMyShellDlg::CloseTopWindow(int nKeepSome, int nNotify) {
    BOOL bResult = TRUE;
    for (const CloseRow& row : kCloseRows) {
        // Must come before the pfnShown test below: this row's pointers are null, and that test
        // would drop it.
        if (row.rule == CLOSE_BOOTH) {
            // The result is left as it was, so an Esc that reaches only the booth panels still
            // returns TRUE.
            if (g_objHero.m_bDepotLock) GetDlgMain().HideBoothPanels();
            continue;
        }
        // Visibility is asked when the row's turn comes, so a window that an earlier row's hide
        // has shown or hidden is seen in its new state.
        if (!row.pfnShown || !row.pfnShown()) continue;
        // Inside this switch, continue moves on to the next row, while break only leaves the
        // switch and goes on to the shared hide below. A new case has to choose between the two on
        // purpose.
        switch (row.rule) {
        case CLOSE_KEEPSOME:
            // The window is neither hidden nor counted, so with only the skill bar shown and
            // keepSome set the call returns TRUE.
            if (nKeepSome) continue;
            break;
        case CLOSE_QUIZ:
        case CLOSE_BOOTH_AD:
            // The row's own close function runs here and the continue below skips the shared part,
            // which would otherwise call it a second time and set the result to FALSE.
            if (!nKeepSome) row.pfnHide();
            continue;
        case CLOSE_TEAM_FIRST:
            if (nKeepSome) continue;
            // Done while the panel is still shown. The second team row does not repeat it, so a
            // panel hidden only there keeps its selection.
            GetDlgGroup().ClearSelection();
            break;
        case CLOSE_WEB_POPUP:
            row.pfnHide();
            // Leaves the function, not just the loop: the remaining rows, the web page and the
            // CKvDialog step below are all skipped for this call.
            return FALSE;
        case CLOSE_BY_MODE: {
            // Mode 1 asks its owner first when notify is set.
            const int nMode = row.pfnMode();
            // The mode is read once and decides everything. Mode 0 hides at once. Mode 1 with
            // nNotify set keeps the window up and posts the command, yet counts as handled. Mode 1
            // with nNotify 0 does nothing, so the call can still return TRUE with the window open.
            if (nMode == 0) {
                row.pfnHide();
                bResult = FALSE;
            } else if (nMode == 1 && nNotify) {
                // The window is not hidden in this branch, so a further call while it is still in
                // mode 1 posts the command again.
                PostCmd(469, 0);
                bResult = FALSE;
            }
            // The row is finished here; falling through to the shared hide would close a mode 1
            // window without asking.
            continue;
        }
        default: break;
        }
        // Shared end for the rules that left the switch by break: hide first, then the extra work
        // of the rule, then the result.
        row.pfnHide();
        if (row.rule == CLOSE_JOURNAL) {
            // Both events are reported on each hide of the journal, in this order, and only when
            // it really was shown.
            CBeginnerTaskManager& tasks = GetBeginnerTaskManager();
            tasks.OnKindEvent(5);
            tasks.OnKindEvent(6);
        }
        // Runs only when the window was shown and has just been hidden. Hiding it by another path
        // does not pass through here and leaves the records in place.
        if (row.rule == CLOSE_SYN_JOB) GetCorpsManager()->ClearNotices();
        // With only CDlgSubmitForm shown, the window disappears but the result stays TRUE, so the
        // caller sees the key as not used up.
        if (row.rule != CLOSE_UNCOUNTED) bResult = FALSE;
    }
    // This window has no table row because its page must be cleared before it is hidden. It comes
    // after the rows and is not reached when the web popup ended the call.
    CDlgEmoneyCardWeb& webPage = GetDlgEmoneyCardWeb();
    if (webPage.IsWindowVisible()) {
        webPage.ClearPage();
        webPage.ShowWindow(0);
        bResult = FALSE;
    }
    // Called whatever the result is so far, so one Esc can close table windows and a CKvDialog as
    // well. The call does the closing itself; putting a test of bResult in front of it would
    // change what gets closed.
    if (CKvDialog::CloseTopDialog()) bResult = FALSE;
    return bResult;
}

// Turns a key press into a function number and runs it. FALSE means the key was not taken: a
// control has the focus, the chat library holds the keyboard, the key is out of range or no entry
// matches.
BOOL CMyShellDlg::ProcessHotKey(int vk) {
    // With a focused control the key belongs to that control, so typing a letter does not trigger
    // its hot key. Without a GUI manager the test is skipped and the key goes on.
    if (IDiZarMgr* pGui = m_pGuiMgr)
        if (pGui->GetFocusHwnd()) return FALSE;
    // The chat library has its own claim on the keyboard, separate from the GUI focus above; when
    // the library is absent the key goes on.
    if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery())
        if (pChater->HoldsKeyboard()) return FALSE;
    // Leaves 1 to 254, so the cast to BYTE further down loses nothing. Without the test a key of
    // 256 would become 0, and 255 would be looked up as if it were a real key.
    if (vk <= 0 || vk >= 255) return FALSE;  // 255 is an unbound entry's key
    // Builds a bit set: Shift 1, Ctrl 2, Alt 4. Ctrl with Alt gives 6, all three give 7, none
    // gives 0. The number is passed to the table lookup, so the weights must agree with those of
    // its entries.
    int nModifiers = 0;
    // The high bit of GetKeyState means the key is down; the low bit is the toggle state and must
    // be masked out.
    if (GetKeyState(VK_SHIFT) & 0x8000) nModifiers += 1;
    if (GetKeyState(VK_CONTROL) & 0x8000) nModifiers += 2;
    if (GetKeyState(VK_MENU) & 0x8000) nModifiers += 4;
    const int nFunction = GetGameUtilitySet()->GetHotKeyTable().FindCommand(static_cast<BYTE>(nModifiers),
                                                                             static_cast<BYTE>(vk));
    // 0 stands for no matching entry, so no function may be numbered 0.
    if (nFunction == 0) return FALSE;
    // The function's own result is dropped: once an entry matches, the key counts as taken.
    // Function 14 without a second chat window does nothing, yet ProcessHotKey still returns TRUE.
    RunHotKeyFunction(nFunction);
    return TRUE;
}

// Maps the numbers 1 to 21 to their actions. FALSE comes back only for a number outside that range
// and for function 14 when there is no second chat window; the other cases return TRUE even if
// their action had nothing to do.
BOOL CMyShellDlg::RunHotKeyFunction(int nFunction) {
    CDlgMain& dlgMain = GetDlgMain();
    // May be null, so the cases that use it test it first; the remaining functions work without
    // the chat library.
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    switch (nFunction) {
    case 1: PostCmd(695, 0); break;
    case 2: dlgMain.OnBtnRole(); break;
    case 3: dlgMain.OnBtnKitbag(); break;
    case 4: dlgMain.OnBtnSetup(); break;
    case 5: ToggleMiniMap(); break;
    case 6: dlgMain.OnBtnFriend(); break;
    case 7: dlgMain.OnBtnSkill(); break;
    case 8: g_objHero.CycleFiveStateMode(); break;
    case 9: dlgMain.OnBtnSyn(); break;
    case 10: dlgMain.ToggleItemMall(); break;
    case 11: dlgMain.OnBtnPet(); break;
    case 12: dlgMain.ToggleBagPage(); break;
    // Both numbers do the same thing. They only show the chat window and never hide it, so a
    // repeated press changes nothing, and TRUE is returned even when the library is absent.
    case 13:
    case 15:
        if (pChater && !pChater->IsChaterShown()) pChater->ShowChater();
        break;
    case 14:
        // Returns directly instead of using break, so that a caller can tell a missing second
        // window from a completed toggle.
        if (!pChater || !pChater->HasSecondWindow()) return FALSE;
        pChater->ToggleSecondWindow();
        break;
    case 16: dlgMain.ToggleChatLines(); break;
    case 17: dlgMain.OnBtnTaskLog(); break;
    case 18: dlgMain.ToggleChatBar(); break;
    case 19: dlgMain.OnBtnTeam(); break;
    case 20: {
        CFunctionHideMgr* pHide = GetFunctionHideMgr();
        // Takes the opposite of the current state: 1 if others are not hidden now, 0 if they are.
        // Both setters below get this one value, which keeps the setting and its switch in step;
        // reading the state again between them could give them different values.
        const int bOn = pHide->IsHideOthers() ? 0 : 1;
        pHide->SetHideOthers(bOn);
        pHide->SetHideOthersSwitch(bOn);
        break;
    }
    case 21: PickItemAtHero(); break;
    // Covers 0, negative numbers and anything above 21.
    default: return FALSE;
    }
    return TRUE;
}

// Shows or hides the panel together with its entry in the main window's slots. The two must change
// together, or the slot would name a panel that is not on screen.
void CMyShellDlg::TogglePinnedInfo() {
    CDlgPinnedInfo& dlg = GetDlgPinnedInfo();
    CDlgMain& dlgMain = GetDlgMain();
    // The panel takes the third slot (index 2, which ClosePanel(1) empties).
    if (!dlg.IsWindowVisible()) {
        // Both slots are closed before the kind is set. Since ClosePanel(1) also empties index 2,
        // setting 270 before these calls would lose it again.
        dlgMain.ClosePanel(2);
        dlgMain.ClosePanel(1);
        dlgMain.SetPanelKind(2, 270);
        dlg.ShowWindow(SW_SHOW);
    } else {
        dlg.ShowWindow(SW_HIDE);
        // Takes 270 back out of the slot once the panel is hidden. Slot 1, which was closed on
        // opening, is not restored.
        dlgMain.SetPanelKind(2, -1);
    }
}

// Changes only the map's own visibility and leaves the main window's panel slots alone, unlike
// TogglePinnedInfo.
void CMyShellDlg::ToggleMiniMap() {
    CDlgMiniMap& dlg = GetDlgMiniMap();
    // 0 hides and 1 shows, so a visible map gets 0 and a hidden one gets 1.
    dlg.ShowWindow(dlg.IsWindowVisible() ? 0 : 1);
}

// Opening clears the main window's panels first; closing touches nothing but the map, so the
// panels closed earlier do not come back.
void CMyShellDlg::ToggleAutoRunMap() {
    CDlgAutoRunMap& dlg = GetDlgAutoRunMap();
    if (dlg.IsWindowVisible()) {
        dlg.ShowWindow(0);
        // Leaves before the slot loop, so hiding the map does not close panels opened in the
        // meantime.
        return;
    }
    CDlgMain& dlgMain = GetDlgMain();
    // Goes through slots 0 to 3 before the map is shown. ClosePanel(1) also empties slot 2, which
    // the next round then closes again.
    for (int nSlot = 0; nSlot < 4; ++nSlot) dlgMain.ClosePanel(nSlot);
    dlg.ShowWindow(1);
}

// Passes through two gates before anything is opened, and a request stopped at either one is not
// kept here for later. Only the first gate tells the player; the second returns silently.
void CMyShellDlg::ShowIncomingRequest(DWORD dwData, const char* pszText, DWORD dwRecord, int nKind) {
    CMissionManager* pMission = GetMissionManager();
    // State 1 blocks the request even while IsRunning is false, so both tests are needed.
    if (pMission->IsRunning() || pMission->GetState() == 1) {
        g_objChatMsgManager.AddMsgById(280084, kHotKeyChannel, kHotKeyRed);
        return;
    }
    // Any value other than 0 ends the call. It is asked only after the mission test has passed, so
    // a request refused there never reaches this call.
    if (g_objHero.OpenXiuzhen() != 0) return;
    // A greeting takes its content from the front greeting record; dwData, pszText and dwRecord
    // are ignored for this kind.
    if (nKind == CDlgRequestReply::KIND_GREETING) {
        GreetingRecord record;
        // The record is filled by ReadFrontGreeting and used only if that reports success;
        // otherwise no window opens and nothing is shown to the player.
        if (CDlgRequestReply::ReadFrontGreeting(record)) GetDlgRequestReply().OpenGreeting(record);
        return;
    }
    // The order differs from this method's own parameters: kind first, then text, data and record.
    // dwRecord becomes signed, so a value above 0x7fffffff arrives as a negative number.
    GetDlgRequestReply().Open(nKind, pszText, dwData, static_cast<int>(dwRecord));
}
