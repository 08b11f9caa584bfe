// Message-map commands of the account's other clients: the comparison tabs
// over the creature window (866) and a child client sent to the hero's cell
// with the plain box naming it (867).
#include "base/BaseFunc.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/DlgCompareTabs.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBatchHatch.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"
#include "views/HeroDepot.h"

namespace compare_client_cmds {

constexpr DWORD kTextClientGoto = 300021;
constexpr int kPlainBox = 999999;

// -1: the tabs show over the batch hatching and creature windows (no partner
// exchange under way) on this client's own tab, else they go; a tab (0 on):
// the hero's own creatures, or the chosen client's, asked for once.
void OnCompareTabs(CMyShellDlg&, DWORD dwData) {
    CDlgConfirm& box = GetDlgConfirm();
    if (box.IsWindowVisible()) box.EnableWindow(FALSE);
    CDlgCompareTabs& tabs = GetDlgBestionMain().m_dlgCompareTabs;
    const int nData = static_cast<int>(dwData);
    if (nData == -1) {
        const CHeroDepot* pDepot = GetHeroDepot();
        if (GetDlgBatchHatch().IsWindowVisible() && GetDlgBestionMain().IsWindowVisible() && pDepot &&
            pDepot->GetFlag() == 0) {
            tabs.ShowWindow(SW_SHOW);
            tabs.SelectTab(-1);
        } else {
            tabs.ShowWindow(SW_HIDE);
        }
        return;
    }
    if (nData < -1) return;
    const DWORD idClient = tabs.GetSelClientId();
    if (idClient == g_objHero.GetID()) {
        GetDlgMain().OpenBestionPage(0, TRUE);
        return;
    }
    if (tabs.IsWindowVisible()) {
        if (CKeyedDataMgr* pKeyed = GetKeyedDataMgr()) pKeyed->SetViewedId(idClient);
        g_objHero.QueryViewedPets(idClient);
    }
    GetDlgMain().OpenBestionPage(1, TRUE);
}

void OnClientGoto(CMyShellDlg&, DWORD dwData) {
    CMProcessManager* pManager = CMProcessManager::Instance();
    const MP_CLIENT_ENTRY* pClient = pManager->FindById(dwData);
    char szName[sizeof pClient->szName + 1] = "";
    if (pClient) SafeStrCopy(szName, sizeof szName, pClient->szName);
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, kTextClientGoto, {szName});
    cmdreply::ShowTypedBox(kPlainBox, szText);
    if (pClient)
        pManager->SendGoto(pClient->hWnd, static_cast<DWORD>(g_objHero.GetPosX()), static_cast<DWORD>(g_objHero.GetPosY()));
}

}  // namespace compare_client_cmds

void RegisterCompareClientCommandBodies(CCommandTable& table) {
    using namespace compare_client_cmds;
    table.SetBody(CMD_STAGE_MYMESSAGE, 866, OnCompareTabs);
    table.SetBody(CMD_STAGE_MYMESSAGE, 867, OnClientGoto);
}
