// Second-dispatcher commands of small windows: the deity selection redrawn
// (4029), a hint of the main panel (4115), the companion spirit's look from
// the client data (4120) and the creature bar filled from a list (4143).
#include <vector>

#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/KvDialog.h"
#include "hero/Hero.h"
#include "platform/data/ClientData.h"
#include "role/HolySpirit.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/DlgNumenSelect.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/main/DlgMain.h"

namespace spirit_bar_hint_cmds {

void OnNumenRefresh(CMyShellDlg&, DWORD) { GetDlgNumenSelect().Refresh(); }

void OnMainHint(CMyShellDlg&, DWORD dwData) { GetDlgMain().ShowHint(dwData); }

// The spirit (or, while the hero has none, its preview) takes the look the
// client data gives for the hero's profession group, its spirit kind and the
// spirit's level; the windows hear of it (30).
void OnSpiritLook(CMyShellDlg&, DWORD) {
    CPlayer* pSpirit = g_objHero.FindHolySpirit();
    if (!pSpirit) pSpirit = g_objHero.GetPreviewSpirit();
    platform::data::CSpiritLookInfo look{};
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable87* pTable = pData ? pData->GetTable87() : nullptr;
    if (pTable)
        pTable->GetSpiritLook(g_objHero.GetProfessionSort(), g_objHero.GetHolySpiritType(),
                              pSpirit ? pSpirit->GetLevel() : 0, look);
    if (pSpirit) {
        pSpirit->SetLook(static_cast<int>(look.idLook));
        pSpirit->SetFace(static_cast<int>(look.idLook / 10000));
        pSpirit->SetHair(static_cast<int>(look.idHair));
        if (CHolySpirit* pHoly = dynamic_cast<CHolySpirit*>(pSpirit)) pHoly->SetValueA(look.nValue4);
        pSpirit->ShowRoleEffect(look.strEffect.c_str());
    }
    CKvDialog::BroadcastEvent(30);
}

// The data is a registered list of the creature items to show.
void OnBestionBarSlots(CMyShellDlg&, DWORD dwData) {
    std::vector<int> vecValue;
    if (!cmdreply::TakeCmdInts(dwData, vecValue, 4 * CDlgBestionBar::ROSTER_LIMIT)) return;
    std::vector<DWORD> vecItemId(vecValue.begin(), vecValue.end());
    GetDlgBestionBar().SetSlots(vecItemId);
}

}  // namespace spirit_bar_hint_cmds

void RegisterSpiritBarHintCommandBodies(CCommandTable& table) {
    using namespace spirit_bar_hint_cmds;
    table.SetBody(CMD_STAGE_DISPATCH2, 4029, OnNumenRefresh);
    table.SetBody(CMD_STAGE_DISPATCH2, 4115, OnMainHint);
    table.SetBody(CMD_STAGE_DISPATCH2, 4120, OnSpiritLook);
    table.SetBody(CMD_STAGE_DISPATCH2, 4143, OnBestionBarSlots);
}
