// The return to the login screen and the client's end.
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\MyShellDlg"
#include "base/CrashGuard.h"
#include "base/PostCmd.h"
#include "gui/InfoIconBar.h"
#include "gui/KvDialog.h"
#include "gui/MyDialog.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Distil.h"
#include "login/DlgLogin.h"
#include "login/DlgRoleRegist.h"
#include "map/GameMap.h"
#include "network/Network.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/Hook.h"
#include "platform/ui/Messages.h"
#include "shell/KeyboardHook.h"
#include "shell/LoginAnswerList.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "shell/ScreenMode.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "views/ScriptStreamMgr.h"

namespace {
constexpr int kChildGoneShowCmd = 5;
constexpr int kQuitCode = 18;
}  // namespace

void CMyShellDlg::CleanupWhenExit() {
    DEBUG_TRY
    GetScriptStreamMgr()->Reset();
    if (m_pGuiMgr) m_pGuiMgr->Reset();
    if (!GetKeyedDataMgr()->IsMainClient() && !g_objHero.IsRecordKept()) {
        CMProcessManager* pManager = CMProcessManager::Instance();
        pManager->NotifyMain(pManager->GetMainWnd(), kChildGoneShowCmd);
        pManager->PostGone();
    }
    DEBUG_CATCH("CMyShellDlg::CleanupWhenExit__1")

    if (m_bGameUiReady) {
        DEBUG_TRY
        if (CInfoIconBar* pInfoBar = GetInfoIconBar()) pInfoBar->ClearAll();
        if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery()) pChater->Reset();
        DEBUG_CATCH("CMyShellDlg::CleanupWhenExit__2")

        DEBUG_TRY
        CDlgMain& main = GetDlgMain();
        for (int nSlot = 0; nSlot < CDlgMain::PANEL_SLOT_AMOUNT; ++nSlot) main.ClosePanel(nSlot);
        DEBUG_CATCH("CMyShellDlg::CleanupWhenExit()")

        DEBUG_TRY
        if (g_objHero.GetTeamMemberAmount() > 0) g_objHero.ClearTeam();
        if (!g_objHero.IsRecordKept()) g_objNetwork.Destroy();
        DEBUG_CATCH("CMyShellDlg::CleanupWhenExit__4")

        DEBUG_TRY
        m_nQuickSlotKind = 0;
        m_nQuickSlotId = 0;
        DEBUG_CATCH("CMyShellDlg::CleanupWhenExit()")
    }

    DEBUG_TRY
    CMProcessManager::Instance()->Reset();
    m_bEscClosedWindow = FALSE;
    m_nOperateMode = 0;
    m_nOperateValue = 0;
    g_bHoldingIcon = 0;
    GetDlgRoleRegist().ShowWindow(SW_HIDE);
    GetDlgMain().SetMode(0);
    DEBUG_CATCH("CMyShellDlg::CleanupWhenExit()")

    DEBUG_TRY
    GetDistil()->Reset();
    g_objHero.Reset();
    GetBeginnerTaskManager().Reset();
    SetOperateMode(0);
    if (CGameMap* pMap = GetGameMap()) pMap->Reset();
    if (IRiVeruzManager* pSound = QuerySoundManagerInstance()) pSound->StopAll();
    g_objLoginAnswer.Clear();
    if (m_pGuiMgr) m_pGuiMgr->SetGuiState(0, 1);
    DEBUG_CATCH("CMyShellDlg::CleanupWhenExit__6")
}

void CMyShellDlg::RealExit() {
    DEBUG_TRY
    CleanupWhenExit();
    if (GetSafeHwnd()) KillTimer(TIMER_FRAME);
    RestoreScreenMode(m_nScreenMode, m_devMode);
    g_pHookMainPanel = nullptr;
    if (g_pShellDlg == this) g_pShellDlg = nullptr;
    if (g_pShellWnd == this) g_pShellWnd = nullptr;
    CMyDialog::ReleaseAll();
    CKvDialog::ReleaseAll();
    g_hwnd = nullptr;
    if (g_hKeyboardHook) {
        UnhookWindowsHookEx(g_hKeyboardHook);
        g_hKeyboardHook = nullptr;
    }
    // The member dialogs' windows go with this one.
    GetDlgLogin().DestroyWindow();
    if (GetSafeHwnd()) DestroyWindow();
    PostQuitMessage(kQuitCode);
    DEBUG_CATCH("CMyShellDlg::RealExit")
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
