// The return to the login screen and the client's end.
#undef MY_SOURCE_FILE
// Gives this file its own source name until the last line of the file puts the general definition
// back.
#define MY_SOURCE_FILE "MYSHELL\\MyShellDlg"
#include "base/CrashGuard.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "ui/creatures/DlgTotemHall.h"
#include "ui/main/DlgLightEffect.h"
#include "ui/main/DlgWeaponUpgradeIntro.h"
#include "gui/DlgContinuePrompt.h"
#include "gui/InfoIconBar.h"
#include "gui/KvDialog.h"
#include "gui/MyDialog.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Distil.h"
#include "login/DlgLogin.h"
#include "ui/system/DlgRoleRegist.h"
#include "map/GameMap.h"
#include "network/Network.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/Hook.h"
#include "platform/ui/Messages.h"
#include "shell/KeyboardHook.h"
#include "views/LoginAnswerList.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "shell/NewsTicker.h"
#include "shell/ScreenMode.h"
#include "social/LeaveMsgManager.h"
#include "social/SocialManagers.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgTimedNotice.h"
#include "ui/system/DlgEndAction.h"
#include "ui/system/DlgTwoLinePrompt.h"
#include "ui/main/StatusIconBar.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/organisation/DlgFameHall.h"
#include "ui/organisation/DlgFameStatuePose.h"
#include "ui/activities/DlgCelebChallenge.h"
#include "ui/system/DlgQuiz.h"
#include "ui/trade/DlgSkipAnimation.h"
#include "ui/system/DlgEmoneyCardWeb.h"
#include "ui/system/DlgWebPopup.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/TrackTask.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "ui/trade/DlgEquipCompose.h"
#include "ui/trade/DlgEquipImprove.h"
#include "ui/trade/DlgEquipLevelUp.h"
#include "views/ChatReportHandler.h"
#include "views/ScriptStreamMgr.h"
#include "views/GameUtilitySet.h"
#include "views/ServerDelayProbe.h"
#include "views/HolySpiritMgr.h"

namespace {

constexpr int kChildGoneShowCmd = 5;
// Set near the end of RealExit and not cleared again; HasLeft reads it.
bool g_bLeft = false;
constexpr int kPictureQuestionReset = 1;

// A dialog the return to the login screen hides when it is shown; the
// dialogs this client has not built yet are named only.
struct ExitHideRow {
    // A row with null functions is a name only, and HideShown passes over it.
    const char* pszClass;
    BOOL (*pfnShown)();
    void (*pfnHide)();
};

// The getter is a template argument, so each dialog gets a plain function that fits the row's
// pointer. The table holds only addresses, and the dialog itself is fetched when the function is
// called.
template <class Dlg, Dlg& (*Get)()>
BOOL IsExitDialogShown() {
    return Get().IsWindowVisible() ? TRUE : FALSE;
}
template <class Dlg, Dlg& (*Get)()>
void HideExitDialog() {
    Get().ShowWindow(SW_HIDE);
}

// The class name is only turned into text here, so the class need not be declared.
#define EXIT_ROW(name) {#name, nullptr, nullptr}
#define EXIT_DLG(name, get) {#name, &IsExitDialogShown<name, &get>, &HideExitDialog<name, &get>}


template <size_t N>
void HideShown(const ExitHideRow (&rows)[N]) {
    // A dialog that is not visible is left untouched, so its ShowWindow does not run needlessly.
    for (const ExitHideRow& row : rows)
        if (row.pfnShown && row.pfnShown()) row.pfnHide();
}

// The main panel's dialogs of the game, first list.
const ExitHideRow kExitHideFirst[] = {
    EXIT_ROW(CDlgServiceHelp),  EXIT_ROW(CDlgAlchemyRefine), EXIT_ROW(CDlgEquipCompose),
    EXIT_ROW(CDlgEquipImprove), EXIT_ROW(CDlgEquipLevelUp),  EXIT_ROW(CDlgPkMode),
    EXIT_ROW(CDlgSmallClose),   EXIT_ROW(CDlgPlaceText),     EXIT_ROW(CDlgMissionAssess),
    EXIT_ROW(CDlgBillboardList), EXIT_DLG(CDlgCastleScene, GetDlgCastleScene), EXIT_DLG(CDlgTotemHall, GetDlgTotemHall),
};
// A list of its own, as are the other single rows, because it is hidden between two other steps
// and the order is kept that way.
const ExitHideRow kExitHideReturnForm[] = {EXIT_ROW(CDlgReturnForm)};
// Hidden only while no blocking dialog of the main panel is shown.
const ExitHideRow kExitHideUnblocked[] = {
    EXIT_ROW(CDlgBindableEquipList), EXIT_ROW(CDlgUnbindingEquipList), EXIT_ROW(CDlgProbationPartnerList)};
const ExitHideRow kExitHideSecond[] = {
    EXIT_ROW(CDlgEquipBindList),    EXIT_ROW(CDlgCardPopup),       EXIT_ROW(CDlgSkillBar),
    EXIT_ROW(CDlgTitle),            EXIT_ROW(CDlgBestionRebornMain), EXIT_ROW(CDlgOnlineShowSetup),
    EXIT_ROW(CDlgGreetingInput),    EXIT_ROW(CDlgShowSetup),       EXIT_ROW(CDlgShowPreview),
};
const ExitHideRow kExitHideThird[] = {
    EXIT_ROW(CDlgInstanceStatus),   EXIT_ROW(CDlgFastestRecord),  EXIT_ROW(CDlgInstanceIcon),
    EXIT_ROW(CDlgMissionRecord),    EXIT_ROW(CDlgMissionSignUp),  EXIT_ROW(CDlgMissionDepart),
    EXIT_ROW(CDlgMissionCountdown), EXIT_DLG(CDlgEndAction, GetDlgEndAction),      EXIT_ROW(CDlgTutorPanel),
    EXIT_ROW(CDlgStudentPanel),     EXIT_ROW(CDlgRelationListChild),
};
const ExitHideRow kExitHideItemBag[] = {EXIT_ROW(CDlgItemBag)};
const ExitHideRow kExitHideModelTurn[] = {EXIT_ROW(CDlgModelTurnConfirm)};
const ExitHideRow kExitHideFourth[] = {
    EXIT_ROW(CDlgReturnCountdown),  EXIT_DLG(CDlgFameHall, GetDlgFameHall),       EXIT_DLG(CDlgCelebChallenge, GetDlgCelebChallenge),
    EXIT_DLG(CDlgFameStatuePose, GetDlgFameStatuePose),   EXIT_DLG(CDlgWeaponUpgradeIntro, GetDlgWeaponUpgradeIntro), EXIT_ROW(CDlgTaskTeleport),
    EXIT_ROW(CDlgFlyTaskTeleport),  EXIT_DLG(CDlgTimedNotice, GetDlgTimedNotice),
};
const ExitHideRow kExitHideFifth[] = {
    EXIT_ROW(CDlgStartTaskPrompt), EXIT_ROW(CDlgHolyCrystalNotice), EXIT_DLG(CDlgTwoLinePrompt, GetDlgTwoLinePrompt),
    EXIT_ROW(CDlgHolyCrystalTip),  EXIT_ROW(CDlgDatePicker),
};

// Main-window buttons of the game that the return to the login screen disables.
constexpr int kExitButtonsFirst[] = {2298, 3244, 1196};
constexpr int kExitButtonLostFound = 1724;
constexpr int kExitControls[] = {2400, 3482, 3485, 3483};
constexpr int kExitButtonsLast[] = {3487, 3484, 3597};

}  // namespace

void CMyShellDlg::DisableShownButton(int nId) {
    CMyButton* pBtn = GetCtrlButton(nId);
    // A button that is missing, has no window or is already disabled is left as it is.
    if (pBtn && pBtn->GetSafeHwnd() && pBtn->IsWindowEnabled()) pBtn->EnableWindow(FALSE);
}

// Serves as the first step of RealExit too, so it has to cope with a game interface that was never
// built: that part is guarded by m_bGameUiReady, while the resets before and after it run in
// either case.
void CMyShellDlg::CleanupWhenExit() {
    DEBUG_TRY
    GetScriptStreamMgr()->Reset();
    g_objHolySpiritMgr.Reset();
    if (m_pGuiMgr) m_pGuiMgr->Reset();
    // The main client is told only by another client whose record is not kept. This reads the main
    // window's handle and the hero's state, so it comes before both are reset further down.
    if (!GetKeyedDataMgr()->IsMainClient() && !g_objHero.IsRecordKept()) {
        CMProcessManager* pManager = CMProcessManager::Instance();
        pManager->NotifyMain(pManager->GetMainWnd(), kChildGoneShowCmd);
        pManager->PostGone();
    }
    DEBUG_CATCH("CMyShellDlg::CleanupWhenExit__1")

    if (m_bGameUiReady) {
        DEBUG_TRY
        CDlgMain& main = GetDlgMain();
        HideShown(kExitHideFirst);
        for (int nId : kExitButtonsFirst) DisableShownButton(nId);
        HideShown(kExitHideReturnForm);
        DisableShownButton(kExitButtonLostFound);
        // Asked after the first lists have been hidden, so the answer reflects what is still open
        // by then.
        if (!main.IsModalShown()) HideShown(kExitHideUnblocked);
        HideShown(kExitHideSecond);
        HideShown(kExitHideThird);
        DEBUG_CATCH("CMyShellDlg::CleanupWhenExit()")

        DEBUG_TRY
        GetStatusIconBar()->ClearAll();
        if (CInfoIconBar* pInfoBar = GetInfoIconBar()) pInfoBar->ClearAll();
        // Runs only with the game interface ready, which is why RealExit resets the castle manager
        // once more.
        GetCastleManager()->Reset();
        if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery()) pChater->Reset();
        DEBUG_CATCH("CMyShellDlg::CleanupWhenExit__2")

        DEBUG_TRY
        ResetQuickSkill();
        // The bars are saved before the steps below clear the queued items and empty the second
        // quick grid; saved later, they would lack what was removed.
        GetDlgMain().SaveHotkeyBars();
        DEBUG_CATCH("CMyShellDlg::CleanupWhenExit__3")

        DEBUG_TRY
        CDlgMain& main = GetDlgMain();
        // Goes through the slots from 0 to PANEL_SLOT_AMOUNT - 1, whether or not a panel is open
        // in them.
        for (int nSlot = 0; nSlot < CDlgMain::PANEL_SLOT_AMOUNT; ++nSlot) main.ClosePanel(nSlot);
        main.HideSidePanels();
        HideShown(kExitHideItemBag);
        GetDlgChatBar().ClearInput();
        main.SaveChatRecord();
        // The next character's quick bars come from its own texts.
        main.ClearQueuedItems();
        main.m_gridQuick2.RemoveItem(0, 0, TRUE);
        main.ResetXpGauge();
        HideShown(kExitHideModelTurn);
        ++m_nAnimationViewResets;
        DEBUG_CATCH("CMyShellDlg::CleanupWhenExit()")

        DEBUG_TRY
        g_objHero.ResetMagicState();
        // ClearTeam is called only when the team has members.
        if (g_objHero.GetTeamMemberAmount() > 0) g_objHero.ClearTeam();
        // The dice table is left while the connection still carries the notice.
        g_objHero.GetCasino().LeaveTable(TRUE);
        // With a kept record the connection stays open. The hero must not have been reset yet,
        // since the answer comes from it.
        if (!g_objHero.IsRecordKept()) g_objNetwork.Destroy();
        if (g_objHero.IsRidingFlySword()) g_objHero.EndFlySword();
        g_objChatMsgManager.ClearLines(1);
        GetLeaveMsgManager()->Clear();
        g_objChatMsgManager.ClearPending();
        DEBUG_CATCH("CMyShellDlg::CleanupWhenExit__4")

        DEBUG_TRY
        m_nPerGameField = 0;
        // The getter may return null, so the pointer is tested before the window is. The reset
        // runs only for a visible dialog, unlike the quiz below, which is reset either way.
        if (CDlgMindCompete* pQuiz = GetDlgMindCompete(); pQuiz && pQuiz->IsWindowVisible()) {
            pQuiz->Reset();
            pQuiz->ShowWindow(SW_HIDE);
        }
        CDlgBoothAdBar& boothAd = GetDlgBoothAdBar();
        if (boothAd.IsWindowVisible()) {
            // The close is started first and the window is then hidden at once.
            boothAd.StartClose(1);
            boothAd.ShowWindow(SW_HIDE);
        }
        GetDlgQuiz().Reset();
        GetDlgQuiz().ShowWindow(SW_HIDE);
        GetDlgPictureQuestion().SetState(kPictureQuestionReset);
        GetDlgPictureQuestion().ShowWindow(SW_HIDE);
        HideShown(kExitHideFourth);
        CDlgEmoneyCardWeb& webPage = GetDlgEmoneyCardWeb();
        // The page is emptied before its window is disabled.
        webPage.ClearPage();
        webPage.EnableWindow(FALSE);
        m_dlgSecurityCardInput.ShowWindow(SW_HIDE);
        m_dlgSecurityCardRemove.ShowWindow(SW_HIDE);
        for (int nId : kExitControls) DisableShownButton(nId);
        // This is a text and not one of the buttons found by id, so it needs its own window test.
        if (m_staGmTitle.GetSafeHwnd()) m_staGmTitle.EnableWindow(FALSE);
        HideShown(kExitHideFifth);
        for (int nId : kExitButtonsLast) DisableShownButton(nId);
        ResetSoulButtons();
        g_objHero.ClearCarriedRole();
        DEBUG_CATCH("CMyShellDlg::CleanupWhenExit()")
    }

    DEBUG_TRY
    CMProcessManager::Instance()->Reset();
    // From here on the steps no longer depend on the game interface having been ready.
    m_bEscClosedWindow = FALSE;
    m_nOperateMode = 0;
    m_nOperateValue = 0;
    // An icon still held would keep OnSetCursor from reaching its normal cursor on the login
    // screen.
    g_bHoldingIcon = 0;
    GetDlgRoleRegist().ShowWindow(SW_HIDE);
    GetDlgContinuePrompt().ShowWindow(SW_HIDE);
    GetDlgMain().SetMode(0);
    DEBUG_CATCH("CMyShellDlg::CleanupWhenExit()")

    DEBUG_TRY
    GetDistil()->Reset();
    // Comes after the blocks above, which still ask the hero for its team, casino table, kept
    // record and fly sword.
    g_objHero.Reset();
    // The map, like the sound manager after it, may be absent; its reset is then skipped and the
    // rest goes on.
    if (CGameMap* pMap = GetGameMap()) pMap->Reset();
    if (IRiVeruzManager* pSound = QuerySoundManagerInstance()) pSound->StopAll();
    g_objHero.SetSoundValue(0);
    GetBeginnerTaskManager().Reset();
    // The two mode fields were already set to 0 directly; this goes through the setter as well.
    SetOperateMode(0);
    g_objLoginAnswer.Clear();
    GetNewsTicker().SetPending(FALSE);
    GetChatReportHandler().Reset();
    GetDlgMain().HideTaskBadge();
    GetDlgMain().HidePetBadge();
    if (m_pGuiMgr) m_pGuiMgr->SetGuiState(0, 1);
    GetDlgSkipAnimation().ShowWindow(SW_HIDE);
    GetDlgBestionSkill().CancelForget();
    // 0 means that no target is selected, so that an id from the world just left is not carried
    // over.
    m_idSelectedTarget = 0;
    SaveTrackedTasks();
    GetServerDelayProbe()->ClearState();
    GetGameUtilitySet()->GetTargetPickRequest().Clear();
    // The magic use still waiting goes together with the target request, so that neither is left
    // for the next character.
    GetServerDelayProbe()->GetDeferredMagicUse().Clear();
    DEBUG_CATCH("CMyShellDlg::CleanupWhenExit__6")
}

// Ends the client in a fixed order: the game state first, then the display, the shared dialogs,
// this window, the keyboard hook and at last the quit message.
void CMyShellDlg::RealExit() {
    DEBUG_TRY
    CleanupWhenExit();
    // Needed when the game interface was never ready, since the cleanup then skips its own reset
    // of this manager.
    GetCastleManager()->Reset();
    // Stopped before the map is destroyed, so that the frame timer does not go on running over a
    // map that is gone.
    if (GetSafeHwnd()) KillTimer(TIMER_FRAME);
    if (CGameMap* pMap = GetGameMap()) pMap->Destroy();
    // Changes the display only if the mode is still 1, which ScreenModeSwitch leaves in place when
    // the player agrees to leave full screen.
    RestoreScreenMode(m_nScreenMode, m_devMode);
    // The cursors are the resources' own; the stand-in frees nothing.
    m_hCursor1 = nullptr;
    m_hCursor2 = nullptr;
    // An exception from closing the web window is swallowed, so that the rest of the exit still
    // runs; the same goes for the next dialog.
    try {
        if (GetDlgWebPopup().GetSafeHwnd()) GetDlgWebPopup().DestroyWindow();
    } catch (...) {
    }
    try {
        DeleteDlgMindCompete();
    } catch (...) {
    }
    if (IRiVeruzManager* pSound = QuerySoundManagerInstance()) pSound->Release();
    g_pHookMainPanel = nullptr;
    // Cleared only if it points to this window. The input recording tests this pointer for null,
    // so it must not outlive the window.
    if (g_pShellDlg == this) g_pShellDlg = nullptr;
    if (g_pShellWnd == this) g_pShellWnd = nullptr;
    GetDlgMain().ClearQueuedItems();
    CMyDialog::ReleaseAll();
    CKvDialog::ReleaseAll();
    // The member dialogs' windows go with this one.
    GetDlgLogin().DestroyWindow();
    // Tested again, because the window may already be gone; both calls need a live handle.
    if (GetSafeHwnd()) {
        EndDialog(0);
        DestroyWindow();
    }
    g_hwnd = nullptr;
    // Setting the handle to null after the unhook keeps a second pass from removing the hook
    // twice.
    if (g_hKeyboardHook) {
        UnhookWindowsHookEx(g_hKeyboardHook);
        g_hKeyboardHook = nullptr;
    }
    // Set before the quit message is posted, so that HasLeft already answers true when the message
    // loop receives it.
    g_bLeft = true;
    PostQuitMessage(QUIT_CODE);
    DEBUG_CATCH("CMyShellDlg::RealExit")
}

bool CMyShellDlg::HasLeft() { return g_bLeft; }

#undef MY_SOURCE_FILE
// The general definition again: the name is derived from the path of the file being compiled.
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
