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
#include "ui/activities/DlgMindCompete.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/chat/DlgPigeonQueue.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/chat/DlgRequestReply.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/main/DlgNewsList.h"
#include "ui/trade/DlgNpcScriptDialog.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/main/DlgOptions.h"
#include "ui/main/DlgPinnedInfo.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgRelationTeleport.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/organisation/DlgCastlePlot.h"
#include "ui/organisation/DlgCorpsWarStatus.h"
#include "ui/organisation/DlgFameHall.h"
#include "ui/organisation/DlgSynJobInfo.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/relations/DlgTeamSearch.h"
#include "ui/system/DlgSubmitForm.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "ui/trade/DlgBoothPrice.h"
#include "ui/system/DlgWebPage.h"
#include "ui/system/DlgWebPopup.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgAutoRunMap.h"
#include "ui/tasks/DlgPlayerTaskList.h"
#include "ui/tasks/DlgTaskJournal.h"
#include "ui/trade/DlgShopBuyConfirm.h"
#include "views/MissionManager.h"
#include "views/GameUtilitySet.h"

namespace {

// How a window of the close list is treated.
enum CloseRule {
    CLOSE_COUNTED,      // hidden when shown; the result becomes FALSE
    CLOSE_UNCOUNTED,    // hidden when shown; the result stays
    CLOSE_KEEPSOME,     // left alone while keepSome is set
    CLOSE_WEB_POPUP,    // hidden when shown and the call returns FALSE at once
    CLOSE_TEAM_FIRST,   // the team panel's first check (keepSome leaves it)
    CLOSE_TEAM_SECOND,  // the team panel's second check
    CLOSE_JOURNAL,      // also reports beginner events 5 and 6
    CLOSE_SYN_JOB,      // also empties the corps manager's records
    CLOSE_BOOTH,        // the main panel's booth panels, while the depot's flag is set; not counted
    CLOSE_BY_MODE,      // mode 0 hides, mode 1 with notify posts 469; both count
    CLOSE_QUIZ,         // the quiz contest window is disabled and starts closing; kept by keepSome, not counted
    CLOSE_BOOTH_AD,     // the booth advertisement bar hides and resets; kept by keepSome, not counted
};

// A window of the list: whether it is shown and how it hides; null for the
// windows this client has not built.
struct CloseRow {
    const char* pszClass;
    CloseRule rule;
    BOOL (*pfnShown)();
    void (*pfnHide)();
    int (*pfnMode)();  // CLOSE_BY_MODE only
};

template <class Dlg, Dlg& (*Get)()>
BOOL IsShownOf() {
    return Get().IsWindowVisible() ? TRUE : FALSE;
}
template <class Dlg, Dlg& (*Get)()>
void HideOf() {
    Get().ShowWindow(0);
}

template <class Dlg, Dlg& (*Get)()>
int ModeOf() {
    return Get().GetMode();
}

#define CLOSE_ROW(name, rule) {#name, rule, nullptr, nullptr, nullptr}
#define CLOSE_DLG(name, get, rule) {#name, rule, &IsShownOf<name, &get>, &HideOf<name, &get>, nullptr}
#define CLOSE_MODE(name, get) \
    {#name, CLOSE_BY_MODE, &IsShownOf<name, &get>, &HideOf<name, &get>, &ModeOf<name, &get>}

// The broadcast queues in the order the list names them.
CDlgPigeonQueue& GetPigeonQueue1() { return GetDlgPigeonQueue(1); }
CDlgPigeonQueue& GetPigeonQueue2() { return GetDlgPigeonQueue(2); }
CDlgPigeonQueue& GetPigeonQueue3() { return GetDlgPigeonQueue(3); }

// The quiz contest window exists only once a command has made it.
BOOL IsQuizShown() {
    CDlgMindCompete* pDlg = GetDlgMindCompete();
    return pDlg && pDlg->IsWindowVisible() ? TRUE : FALSE;
}
void CloseQuiz() {
    if (CDlgMindCompete* pDlg = GetDlgMindCompete()) {
        pDlg->EnableWindow(FALSE);
        pDlg->BeginClose(1);
    }
}
void HideBoothAdBar() {
    CDlgBoothAdBar& bar = GetDlgBoothAdBar();
    bar.ShowWindow(0);
    bar.StartClose(1);
}

// The windows in the order Esc visits them; a class named more than once
// stands for that many windows.
const CloseRow kCloseRows[] = {
    CLOSE_ROW(CDlgAltCharChoice, CLOSE_COUNTED),
    CLOSE_ROW(CDlgAltCharManager, CLOSE_COUNTED),
    CLOSE_DLG(CDlgDeletedRoles, GetDlgDeletedRoles, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionFeed, CLOSE_COUNTED),
    CLOSE_ROW(CDlgVipMission, CLOSE_COUNTED),
    CLOSE_ROW(CDlgMissionList, CLOSE_COUNTED),
    CLOSE_ROW(CDlgMissionSignUp, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTeamTroop, CLOSE_COUNTED),
    CLOSE_DLG(CDlgAutoRunMap, GetDlgAutoRunMap, CLOSE_COUNTED),
    CLOSE_ROW(CDlgNobleDonateList, CLOSE_COUNTED),
    CLOSE_ROW(CDlgRemoteBrowseConfirm, CLOSE_COUNTED),
    CLOSE_ROW(CDlgNobleDonate, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBuyFaceHair, CLOSE_COUNTED),
    CLOSE_ROW(CDlgInstanceRecord, CLOSE_COUNTED),
    CLOSE_ROW(CDlgOccupyGiftNotice, CLOSE_COUNTED),
    CLOSE_ROW(CDlgOccupyChallenge, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCorpsPayChoice, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTotemAutoRegister, CLOSE_COUNTED),
    {"CDlgMindCompete", CLOSE_QUIZ, &IsQuizShown, &CloseQuiz, nullptr},
    {"CDlgBoothAdBar", CLOSE_BOOTH_AD, &IsShownOf<CDlgBoothAdBar, &GetDlgBoothAdBar>, &HideBoothAdBar, nullptr},
    CLOSE_ROW(CDlgShopOwnership, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTotemRegister, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionSale, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionBuyKind, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBatchHatch, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionMain, GetDlgBestionMain, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBuyRequestEdit, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionBuyPlatform, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionBuyPublish, CLOSE_COUNTED),
    CLOSE_ROW(CDlgStarBestionDiscard, CLOSE_COUNTED),
    {"CDlgWebPopup", CLOSE_WEB_POPUP, &IsShownOf<CDlgWebPopup, &GetDlgWebPopup>, &HideOf<CDlgWebPopup, &GetDlgWebPopup>,
     nullptr},
    CLOSE_ROW(CDlgTalentCooldown, CLOSE_COUNTED),
    CLOSE_ROW(CDlgMessageRecord, CLOSE_COUNTED),
    CLOSE_DLG(CDlgPigeonQueue, GetPigeonQueue1, CLOSE_COUNTED),
    CLOSE_ROW(CDlgShopPurchase, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTrade, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTutorBoardMine, CLOSE_COUNTED),
    CLOSE_ROW(CDlgItemConfirm, CLOSE_COUNTED),
    CLOSE_ROW(CDlgSpecialRepair, CLOSE_COUNTED),
    CLOSE_ROW(CDlgMarketRepair, CLOSE_COUNTED),
    CLOSE_ROW(CDlgAuctionBid, CLOSE_COUNTED),
    CLOSE_ROW(CDlgItemAmount, CLOSE_COUNTED),
    CLOSE_ROW(CDlgAuctionDepot, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionData, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionRevive, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionRebuild, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionCalcine, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionFusion, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionFusionSuccess, CLOSE_COUNTED),
    CLOSE_ROW(CDlgStoreCheckIn, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTaskItemPick, CLOSE_COUNTED),
    CLOSE_ROW(CDlgFamilyNotice, CLOSE_COUNTED),
    CLOSE_ROW(CDlgHelpTips, CLOSE_COUNTED),
    CLOSE_ROW(CDlgSoulStoneInlay, CLOSE_COUNTED),
    CLOSE_ROW(CDlgEquipSmelt, CLOSE_COUNTED),
    CLOSE_ROW(CDlgAlchemyRefine, CLOSE_COUNTED),
    CLOSE_DLG(CDlgSystemMenu, GetDlgSystemMenu, CLOSE_COUNTED),
    CLOSE_ROW(CDlgViewEquip, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTutorBoardPublish, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTutorBoard, CLOSE_COUNTED),
    CLOSE_ROW(CDlgPlayerTaskDetail, CLOSE_COUNTED),
    CLOSE_ROW(CDlgPlayerTaskSet, CLOSE_COUNTED),
    CLOSE_ROW(CDlgPlayerTaskList, CLOSE_COUNTED),
    CLOSE_ROW(CDlgDepot, CLOSE_COUNTED),
    CLOSE_ROW(CDlgSellItems, CLOSE_COUNTED),
    CLOSE_ROW(CDlgItemBag, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionRankQuery, CLOSE_COUNTED),
    CLOSE_ROW(CDlgFriendPanel, CLOSE_COUNTED),
    CLOSE_ROW(CDlgFriendShareRank, CLOSE_COUNTED),
    CLOSE_ROW(CDlgRoleFrame, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTitle, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCorpsFamily, CLOSE_COUNTED),
    CLOSE_DLG(CDlgGroup, GetDlgGroup, CLOSE_TEAM_FIRST),
    CLOSE_DLG(CDlgTaskJournal, GetDlgTaskJournal, CLOSE_JOURNAL),
    CLOSE_DLG(CDlgNpcTalk, GetDlgNpcTalk, CLOSE_COUNTED),
    CLOSE_DLG(CDlgNpcScriptDialog, GetDlgNpcScriptDialog, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTeamInfo, GetDlgTeamInfo, CLOSE_COUNTED),
    CLOSE_DLG(CDlgGroup, GetDlgGroup, CLOSE_TEAM_SECOND),
    CLOSE_DLG(CDlgRequestReply, GetDlgRequestReply, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBoothPrice, CLOSE_COUNTED),
    CLOSE_ROW(CDlgNextDayReward, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCastlePlotInfo, GetDlgCastlePlotInfo, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCastlePlotTakeover, GetDlgCastlePlotTakeover, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBattlePowerDetail, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBattlePowerOther, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionTalentTable, CLOSE_COUNTED),
    CLOSE_ROW(CDlgOkCancelHelp, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionAlbum, CLOSE_COUNTED),
    CLOSE_DLG(CDlgBestionBook, GetDlgBestionBook, CLOSE_COUNTED),
    CLOSE_ROW(CDlgFlowerReceived, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTextInput, CLOSE_COUNTED),
    CLOSE_DLG(CDlgShopBuyConfirm, GetDlgShopBuyConfirm, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBillboardPublish, CLOSE_COUNTED),
    CLOSE_DLG(CDlgPigeonQueue, GetPigeonQueue2, CLOSE_COUNTED),
    CLOSE_DLG(CDlgPigeonQueue, GetPigeonQueue3, CLOSE_COUNTED),
    CLOSE_ROW(CDlgChatContacts, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionStarQuery, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionQuality, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionObjectTip, CLOSE_COUNTED),
    CLOSE_DLG(CDlgEmoteSelect, GetDlgEmoteSelect, CLOSE_COUNTED),
    CLOSE_ROW(CDlgExpBallUse, CLOSE_COUNTED),
    CLOSE_ROW(CDlgPathPanel, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBoothTargetList, CLOSE_COUNTED),
    CLOSE_ROW(CDlgItemMall, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionMarketMenu, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionBuyList, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionView, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionTransform, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionStarRank, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionSelect, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCorpsAppoint, CLOSE_COUNTED),
    CLOSE_ROW(CDlgAssistants, CLOSE_COUNTED),
    CLOSE_ROW(CDlgMapFamilies, CLOSE_COUNTED),
    CLOSE_ROW(CDlgMapOccupy, CLOSE_COUNTED),
    CLOSE_ROW(CDlgMapOccupyInfo, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCorpsMemberInfo, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCorpsContribution, CLOSE_COUNTED),
    CLOSE_ROW(CDlgAccountSecurityTip, CLOSE_COUNTED),
    CLOSE_DLG(CDlgOptions, GetDlgOptions, CLOSE_COUNTED),
    CLOSE_DLG(CDlgNewsList, GetDlgNewsList, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBoothSalesRecord, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBuyUpgradeOffer, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCorpsTotemPost, CLOSE_COUNTED),
    CLOSE_ROW(CDlgPostHolderList, CLOSE_COUNTED),
    CLOSE_ROW(CDlgMemberDismissList, CLOSE_COUNTED),
    {"CDlgSynJobInfo", CLOSE_SYN_JOB, &IsShownOf<CDlgSynJobInfo, &GetDlgSynJobInfo>,
     &HideOf<CDlgSynJobInfo, &GetDlgSynJobInfo>, nullptr},
    CLOSE_ROW(CDlgCorpsMoneyInput, CLOSE_COUNTED),
    CLOSE_ROW(CDlgPointsOverview, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionStarRaise, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTotemSecretBook, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCorpsAlliance, CLOSE_COUNTED),
    CLOSE_MODE(CDlgTotemHall, GetDlgTotemHall),
    CLOSE_ROW(CDlgCorpsTotemRank, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTotemBattlePower, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCorpsPost, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCorpsRankList, CLOSE_COUNTED),
    CLOSE_ROW(CDlgRoseRank, CLOSE_COUNTED),
    CLOSE_ROW(CDlgSynAnnouncement, CLOSE_COUNTED),
    CLOSE_MODE(CDlgCastleScene, GetDlgCastleScene),
    CLOSE_ROW(CDlgBestionDeathChoice, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCreateCastle, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCastleOverview, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCastleEnter, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCastleBuildingList, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCastleUpgrade, CLOSE_COUNTED),
    CLOSE_ROW(CDlgRecommendPage, CLOSE_COUNTED),
    CLOSE_ROW(CDlgRecommendItems, CLOSE_COUNTED),
    CLOSE_DLG(CDlgCorpsWarStatus, GetDlgCorpsWarStatus, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTopPositions, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTipConfirmClose, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionDiscard, CLOSE_COUNTED),
    CLOSE_ROW(CDlgStarBestionDiscard, CLOSE_COUNTED),
    CLOSE_ROW(CDlgAnnounceHistory, CLOSE_COUNTED),
    CLOSE_ROW(CDlgGetMagicStone, CLOSE_COUNTED),
    CLOSE_DLG(CDlgRelationTeleport, GetDlgRelationTeleport, CLOSE_COUNTED),
    CLOSE_ROW(CDlgNamePageList, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTeamBenefit, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTeamSearch, GetDlgTeamSearch, CLOSE_COUNTED),
    CLOSE_DLG(CDlgTeamInviteList, GetDlgTeamInviteList, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTutorExp, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTutorExp, CLOSE_COUNTED),
    CLOSE_ROW(CDlgRebirthCountClaim, CLOSE_COUNTED),
    CLOSE_ROW(CDlgStatueGreet, CLOSE_COUNTED),
    CLOSE_ROW(CDlgGuideEffectTip, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTipConfirm, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionSkillBook, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCandidate, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCounsellor, CLOSE_COUNTED),
    CLOSE_DLG(CDlgSubmitForm, GetDlgSubmitForm, CLOSE_UNCOUNTED),
    CLOSE_ROW(CDlgLostItemDepot, CLOSE_UNCOUNTED),
    CLOSE_ROW(CDlgComplaintPrompt, CLOSE_UNCOUNTED),
    CLOSE_ROW(CDlgBattlePowerGuide, CLOSE_UNCOUNTED),
    CLOSE_ROW(CDlgPagedInfo, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionRankPreview, CLOSE_COUNTED),
    CLOSE_ROW(CDlgStarProgressReward, CLOSE_COUNTED),
    CLOSE_ROW(CDlgSacrificeRequest, CLOSE_COUNTED),
    CLOSE_DLG(CDlgChatInsert, GetDlgChatInsert, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTimedBlank, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCorpsAppointChild, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionEggExchange, CLOSE_COUNTED),
    CLOSE_ROW(CDlgCardList, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTrainingMembers, CLOSE_COUNTED),
    CLOSE_ROW(CDlgInputBox, CLOSE_COUNTED),
    CLOSE_ROW(CDlgInputTwiceBox, CLOSE_COUNTED),
    CLOSE_ROW(CDlgSkillBar, CLOSE_KEEPSOME),
    CLOSE_ROW(CDlgVipShop, CLOSE_COUNTED),
    CLOSE_DLG(CDlgFameHall, GetDlgFameHall, CLOSE_COUNTED),
    CLOSE_ROW(CDlgGreetingInput, CLOSE_COUNTED),
    CLOSE_ROW(CDlgOnlineShowSetup, CLOSE_COUNTED),
    CLOSE_ROW(CDlgBestionRebornMain, CLOSE_COUNTED),
    CLOSE_ROW(CDlgShowSetup, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTaskTraceSmall, CLOSE_KEEPSOME),
    CLOSE_ROW(CDlgBuyBlessing, CLOSE_COUNTED),
    CLOSE_ROW(CDlgSyndicate, CLOSE_COUNTED),
    CLOSE_ROW(BoothPanels, CLOSE_BOOTH),
    CLOSE_ROW(CDlgBestionReviveIntro, CLOSE_COUNTED),
    CLOSE_ROW(CDlgGodBlessIntro, CLOSE_COUNTED),
    CLOSE_ROW(CDlgTaskNextStep, CLOSE_COUNTED),
    CLOSE_ROW(CDlgXpTaskPrompt, CLOSE_COUNTED),
    CLOSE_ROW(CDlgExplainPrompt, CLOSE_COUNTED),
    CLOSE_ROW(CDlgIntroProTutor, CLOSE_KEEPSOME),
    CLOSE_ROW(CDlgIntroProTask, CLOSE_KEEPSOME),
    CLOSE_ROW(CDlgFriendList, CLOSE_COUNTED),
    CLOSE_ROW(CDlgLuckAreaControl, CLOSE_COUNTED),
    CLOSE_ROW(CDlgNameDelList, CLOSE_COUNTED),
};

#undef CLOSE_ROW
#undef CLOSE_DLG
#undef CLOSE_MODE

constexpr DWORD kHotKeyChannel = 2005;
constexpr DWORD kHotKeyRed = 0xff0000;

}  // namespace

BOOL CMyShellDlg::CloseTopWindow(int nKeepSome, int nNotify) {
    BOOL bResult = TRUE;
    for (const CloseRow& row : kCloseRows) {
        if (row.rule == CLOSE_BOOTH) {
            if (g_objHero.m_bDepotLock) GetDlgMain().HideBoothPanels();
            continue;
        }
        if (!row.pfnShown || !row.pfnShown()) continue;
        switch (row.rule) {
        case CLOSE_KEEPSOME:
            if (nKeepSome) continue;
            break;
        case CLOSE_QUIZ:
        case CLOSE_BOOTH_AD:
            if (!nKeepSome) row.pfnHide();
            continue;
        case CLOSE_TEAM_FIRST:
            if (nKeepSome) continue;
            GetDlgGroup().ClearSelection();
            break;
        case CLOSE_WEB_POPUP:
            row.pfnHide();
            return FALSE;
        case CLOSE_BY_MODE: {
            // Mode 1 asks its owner first when notify is set.
            const int nMode = row.pfnMode();
            if (nMode == 0) {
                row.pfnHide();
                bResult = FALSE;
            } else if (nMode == 1 && nNotify) {
                PostCmd(469, 0);
                bResult = FALSE;
            }
            continue;
        }
        default: break;
        }
        row.pfnHide();
        if (row.rule == CLOSE_JOURNAL) {
            CBeginnerTaskManager& tasks = GetBeginnerTaskManager();
            tasks.OnEvent(5, 0);
            tasks.OnEvent(6, 0);
        }
        if (row.rule == CLOSE_SYN_JOB) GetCorpsManager()->ClearNotices();
        if (row.rule != CLOSE_UNCOUNTED) bResult = FALSE;
    }
    CDlgWebPage& webPage = GetDlgEmoneyCardWeb();
    if (webPage.IsWindowVisible()) {
        webPage.ClearPage();
        webPage.ShowWindow(0);
        bResult = FALSE;
    }
    if (CKvDialog::CloseTopDialog()) bResult = FALSE;
    return bResult;
}

BOOL CMyShellDlg::ProcessHotKey(int vk) {
    if (IDiZarMgr* pGui = m_pGuiMgr)
        if (pGui->GetFocusHwnd()) return FALSE;
    if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery())
        if (pChater->HoldsKeyboard()) return FALSE;
    if (vk <= 0 || vk >= 255) return FALSE;  // 255 is an unbound entry's key
    int nModifiers = 0;
    if (GetKeyState(VK_SHIFT) & 0x8000) nModifiers += 1;
    if (GetKeyState(VK_CONTROL) & 0x8000) nModifiers += 2;
    if (GetKeyState(VK_MENU) & 0x8000) nModifiers += 4;
    const int nFunction = GetGameUtilitySet()->GetHotKeyTable().FindCommand(static_cast<BYTE>(nModifiers),
                                                                             static_cast<BYTE>(vk));
    if (nFunction == 0) return FALSE;
    RunHotKeyFunction(nFunction);
    return TRUE;
}

BOOL CMyShellDlg::RunHotKeyFunction(int nFunction) {
    CDlgMain& dlgMain = GetDlgMain();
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
    case 13:
    case 15:
        if (pChater && !pChater->IsChaterShown()) pChater->ShowChater();
        break;
    case 14:
        if (!pChater || !pChater->HasSecondWindow()) return FALSE;
        pChater->ToggleSecondWindow();
        break;
    case 16: dlgMain.ToggleChatLines(); break;
    case 17: dlgMain.OnBtnTaskLog(); break;
    case 18: dlgMain.ToggleChatBar(); break;
    case 19: dlgMain.OnBtnTeam(); break;
    case 20: {
        CFunctionHideMgr* pHide = GetFunctionHideMgr();
        const int bOn = pHide->IsHideOthers() ? 0 : 1;
        pHide->SetHideOthers(bOn);
        pHide->SetHideOthersSwitch(bOn);
        break;
    }
    case 21: PickItemAtHero(); break;
    default: return FALSE;
    }
    return TRUE;
}

void CMyShellDlg::TogglePinnedInfo() {
    CDlgPinnedInfo& dlg = GetDlgPinnedInfo();
    CDlgMain& dlgMain = GetDlgMain();
    if (!dlg.IsWindowVisible()) {
        dlgMain.ClosePanel(2);
        dlgMain.ClosePanel(1);
        dlg.ShowWindow(1);
        dlgMain.SetPanelKind(1, 270);
    } else {
        dlg.ShowWindow(0);
        dlgMain.SetPanelKind(1, -1);
    }
}

void CMyShellDlg::ToggleMiniMap() {
    CDlgMiniMap& dlg = GetDlgMiniMap();
    dlg.ShowWindow(dlg.IsWindowVisible() ? 0 : 1);
}

void CMyShellDlg::ToggleAutoRunMap() {
    CDlgAutoRunMap& dlg = GetDlgAutoRunMap();
    if (dlg.IsWindowVisible()) {
        dlg.ShowWindow(0);
        return;
    }
    CDlgMain& dlgMain = GetDlgMain();
    for (int nSlot = 0; nSlot < 4; ++nSlot) dlgMain.ClosePanel(nSlot);
    dlg.ShowWindow(1);
}

void CMyShellDlg::ShowIncomingRequest(DWORD dwData, const char* pszText, DWORD dwRecord, int nKind) {
    CMissionManager* pMission = GetMissionManager();
    if (pMission->IsRunning() || pMission->GetState() == 1) {
        g_objChatMsgManager.AddMsgById(280084, kHotKeyChannel, kHotKeyRed);
        return;
    }
    if (g_objHero.OpenXiuzhen() != 0) return;
    if (nKind == CDlgRequestReply::KIND_GREETING) {
        GreetingRecord record;
        if (CDlgRequestReply::ReadFrontGreeting(record)) GetDlgRequestReply().OpenGreeting(record);
        return;
    }
    GetDlgRequestReply().Open(nKind, pszText, dwData, static_cast<int>(dwRecord));
}
