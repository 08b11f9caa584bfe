// Commands of the second dispatcher for the return after a lost connection,
// the stage buttons, the show and greeting settings, the VIP award, the
// switch between the two screen sizes and the alternate clients' exit and keep-alive.
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "chat/ChatFaceManager.h"
#include "chat/ChatMsgManager.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/GuiConfig.h"
#include "gui/InfoIconBar.h"
#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "hero/SetupRecord.h"
#include "login/DlgLogin.h"
#include "map/GameMap.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/WindowAttributes.h"
#include "role/GamePlayerSet.h"
#include "shell/ClientState.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "ui/main/StatusIconBar.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgLightEffect.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgLuckAreaList.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/DlgServiceHelpLogin.h"
#include "ui/system/SystemDialogs.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/trade/DlgEquipImprove.h"
#include "ui/trade/DlgVipAward.h"
#include "ui/trade/TradeDialogs.h"
#include "views/LoginAnswerList.h"

namespace screen_alt_cmds {

template <class T>
void RefreshIfShown(T& dlg) {
    if (dlg.IsWindowVisible()) dlg.Refresh();
}

void EnableButton(CMyShellDlg& dlg, int nId, BOOL bEnable) {
    CMyButton* pBtn = dlg.GetCtrlButton(nId);
    if (pBtn && pBtn->GetSafeHwnd()) pBtn->EnableWindow(bEnable);
}
void DisableButtonIfEnabled(CMyShellDlg& dlg, int nId) {
    CMyButton* pBtn = dlg.GetCtrlButton(nId);
    if (pBtn && pBtn->GetSafeHwnd() && pBtn->IsWindowEnabled()) pBtn->EnableWindow(FALSE);
}

// The first failed login of an account goes back through the exit state with
// the login answer; later ones show the login help.
void OnLoginFailed(CMyShellDlg&, DWORD) {
    CDlgServiceHelpLogin& help = GetDlgServiceHelpLogin();
    char szAccount[256] = "";
    GetDlgLogin().GetLastAccount(szAccount, sizeof szAccount);
    if (szAccount[0] && std::strcmp(szAccount, help.GetAccount()) != 0) help.SetAccount(szAccount);
    if (help.CountFailure()) {
        help.ShowWindow(SW_SHOW);
        g_nStatus = _STATUS_ERROR;
        return;
    }
    g_nStatus = _STATUS_EXIT;
    char szText[1024] = "";
    std::snprintf(szText, sizeof szText, "%s", GameText(100401));
    g_objLoginAnswer.AddText(szText, 0);
}

void OnRoleIsLucky(CMyShellDlg&, DWORD dwData) {
    CGamePlayerSet* pSet = GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr;
    CPlayer* pRole = pSet ? pSet->GetPlayer(dwData, FALSE) : nullptr;
    if (!pRole) return;
    char szText[512] = "";
    cmdreply::Format(szText, sizeof szText, 170053, {GameText(170060), pRole->GetName()});
    ShowMsgBox(szText);
}

// 1: the hero's stage picks its button; stage 2 also runs the stage trigger
// and starts the half-hour light; 0 hides all three buttons.
void OnStageButtons(CMyShellDlg& dlg, DWORD dwData) {
    if (dwData == 0) {
        for (int nId : {3483, 3484, 3486}) EnableButton(dlg, nId, FALSE);
        return;
    }
    if (dwData != 1) return;
    switch (g_objHero.GetStage()) {
    case 1:
        EnableButton(dlg, 3483, TRUE);
        DisableButtonIfEnabled(dlg, 3484);
        break;
    case 2:
        EnableButton(dlg, 3484, TRUE);
        g_objHero.ExecTrigger(1204, 0, 0);
        GetDlgLightEffect().SetMode(2);
        GetDlgLightEffect().Start(1800000, 2);
        DisableButtonIfEnabled(dlg, 3483);
        break;
    default: break;
    }
}

void OnOnlineShowRefresh(CMyShellDlg&, DWORD) { GetDlgOnlineShowSetup().Refresh(); }

void OnShowSettingsHidden(CMyShellDlg&, DWORD) {
    GetDlgGreetingInput().ShowWindow(SW_HIDE);
    GetDlgShowSetup().ShowWindow(SW_HIDE);
}

// The same kind again closes the window; another kind opens it.
void OnGreetingInput(CMyShellDlg&, DWORD dwData) {
    if (dwData >= 3) return;
    GetDlgShowSetup().ShowWindow(SW_HIDE);
    CDlgGreetingInput& input = GetDlgGreetingInput();
    if (input.IsWindowVisible() && input.GetKind() == static_cast<int>(dwData)) input.ShowWindow(SW_HIDE);
    else input.Open(static_cast<int>(dwData));
}

void OnShowSetup(CMyShellDlg&, DWORD dwData) {
    if (dwData < 1 || dwData > 4) return;
    GetDlgGreetingInput().ShowWindow(SW_HIDE);
    CDlgShowSetup& setup = GetDlgShowSetup();
    if (setup.IsWindowVisible() && setup.GetSlot() == static_cast<int>(dwData)) setup.ShowWindow(SW_HIDE);
    else setup.Open(static_cast<int>(dwData));
}

void OnTitleRefresh(CMyShellDlg&, DWORD) { RefreshIfShown(GetDlgTitle()); }
void OnShowSetupRefresh(CMyShellDlg&, DWORD) { GetDlgShowSetup().Refresh(); }
void OnRun720(CMyShellDlg& dlg, DWORD) { dlg.OnMyMessage(720, 0); }

void OnVipAwardValue(CMyShellDlg&, DWORD dwData) {
    if (GetDlgVipAward().IsWindowVisible()) GetDlgVipAward().OnRollResult(dwData);
}
void OnVipAwardRefresh(CMyShellDlg&, DWORD) {
    if (GetDlgVipAward().IsWindowVisible()) GetDlgVipAward().RefreshRemain();
}

void OnScreenSize(CMyShellDlg& dlg, DWORD dwData) { dlg.SwitchScreenSize(static_cast<int>(dwData)); }

void OnEquipImproveResult(CMyShellDlg&, DWORD dwData) { GetDlgEquipImprove().OnResult(dwData != 0); }

void OnViewEquipRefresh(CMyShellDlg&, DWORD) {
    if (GetDlgViewEquip().IsWindowVisible()) GetDlgViewEquip().RefreshOwnerLine();
}

void OnSaveAndClose(CMyShellDlg&, DWORD) { CMProcessManager::Instance()->ExitClient(); }
void OnKeepAlive(CMyShellDlg&, DWORD) { CMProcessManager::Instance()->StartKeepAlive(); }

void OnTransformLesson(CMyShellDlg&, DWORD dwData) {
    CDlgSpiritTransformLesson& lesson = GetDlgSpiritTransformLesson();
    lesson.ShowWindow(SW_SHOW);
    lesson.SetPage(static_cast<int>(dwData));
}

// 3752: the egg the beginner task names is marked new in the brooding panel.
void OnBroodNewEgg(CMyShellDlg&, DWORD dwData) { GetDlgBestionMain().m_dlgBrood.SetNewEgg(dwData); }

void OnLuckAreaListMode(CMyShellDlg&, DWORD dwData) {
    if (dwData <= 1) GetDlgLuckAreaList().Open(static_cast<int>(dwData));
}

}  // namespace screen_alt_cmds

// Mode 1 is 800 x 600, any other 1024 x 768; each has its layout file and
// its chat place (x, y and height from a text, each value not read keeping
// its default).
void CMyShellDlg::SwitchScreenSize(int nMode) {
    int nChatX = 20, nChatY = 620, nChatHeight = 715;
    const BOOL bSmall = nMode == 1;
    const char* pszLayout = bSmall ? "ini/newGUI_800_600.ini" : "ini/newGUI.ini";
    const int nWidth = bSmall ? 800 : 1024;
    const int nHeight = bSmall ? 600 : 768;
    std::sscanf(GameText(bSmall ? 240088 : 300251), "%d %d %d", &nChatX, &nChatY, &nChatHeight);

    const CSetupRecord setup = GetCurrentSetupRecord();
    CChatMsgManager& chat = GetChatMsgManager();
    CChatMsgManager::ChatLayout layout;
    layout.nLeft = nChatX;
    layout.nTop = nChatY;
    layout.usCharWidth = static_cast<WORD>(setup.nFontHeight / 2);
    layout.usFontSize = static_cast<WORD>(setup.nFontHeight / 2 * 2);
    layout.strFont = setup.szFontName;
    chat.SetLayout(CChatMsgManager::LAYOUT_WINDOW, layout);

    CGameMap* pMap = GetGameMap();
    if (pMap) pMap->ClearTerrainTileCache();
    chat.SetWindowPos(POINT{nChatX, nChatY}, nChatHeight);
    g_objGuiConfig.SwitchLayout(nMode);
    if (m_pGuiMgr) m_pGuiMgr->LoadLayout(pszLayout);
    // The map takes its record's zoom of the mode.
    if (pMap) pMap->SelectZoom(nMode);
    // The layout users: the main panel's bars, both icon rows beside their
    // anchors (which the layout may have moved) and the chat heads' size.
    GetDlgMain().SetScreenMode(nMode);
    if (CStatusIconBar* pIcons = GetStatusIconBar()) pIcons->Layout();
    if (CInfoIconBar* pInfo = GetInfoIconBar()) pInfo->Layout();
    GetChatFaceManager().SetItemSize(nMode);
    if (GetSafeHwnd()) {
        MoveWindow(0, 0, nWidth, nHeight, TRUE);
        // The frame keeps its place and takes the new size.
        if (HWND hFrame = ::GetParent(GetSafeHwnd()))
            ::SetWindowPos(hFrame, nullptr, 0, 0, nWidth, nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_dlgTitleBar.SetLayout(nMode);
    CMyBitmap::ChangeDisplayResolution(nWidth, nHeight);
    if (pMap) pMap->Process(0);
}

void RegisterScreenShowAltClientCommandBodies(CCommandTable& table) {
    using namespace screen_alt_cmds;
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {3000, OnLoginFailed},       {3013, OnRoleIsLucky},        {3016, OnStageButtons},
        {3036, OnOnlineShowRefresh}, {3037, OnShowSettingsHidden}, {3039, OnGreetingInput},
        {3040, OnShowSetup},         {3042, OnTitleRefresh},       {3043, OnShowSetupRefresh},
        {3215, OnRun720},            {3217, OnVipAwardValue},      {3218, OnVipAwardRefresh},
        {3707, OnScreenSize},        {3708, OnEquipImproveResult},   {3725, OnViewEquipRefresh},
        {3732, OnSaveAndClose},      {3734, OnKeepAlive},          {3751, OnTransformLesson},
        {3752, OnBroodNewEgg},        {3760, OnLuckAreaListMode},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_DISPATCH2, row.dwId, row.pBody);
}
