// The map occupation and luck-area commands: the occupation pages (1818 with
// the page a territory message names, 445 to 448 from the pages' tabs and
// buttons), the occupation challenge (1617, 1618, 1430), its gift notice
// (3602), the challenge and give-up questions (373 to 377, 536), and the
// luck-area windows' refills (3759, 3761, 4249).
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellApp.h"
#include "social/FamilyTerritoryManager.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgLuckAreaControl.h"
#include "ui/organisation/DlgLuckAreaInfo.h"
#include "ui/organisation/DlgLuckAreaList.h"
#include "ui/organisation/DlgMapFamilies.h"
#include "ui/organisation/DlgMapOccupy.h"
#include "ui/organisation/DlgMapOccupyInfo.h"
#include "ui/organisation/DlgOccupyChallenge.h"
#include "ui/organisation/DlgOccupyGiftNotice.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr int kPanelSlot = 2;
constexpr int kKindFirstPage = 156, kKindSecondPage = 157, kKindRevenuePage = 158;
constexpr char kHowToKey[] = "20003";
constexpr int kFamilyLeaderRank = 100;

void HideTerritoryWindow(CJxBaseWindow& wnd) {
    if (wnd.IsWindowVisible()) wnd.ShowWindow(SW_HIDE);
}

template <class Page>
void ShowPage(Page& page, int nKind) {
    GetDlgMain().SetPanelKind(kPanelSlot, nKind);
    page.ShowWindow(SW_SHOW);
    // An opened page comes above the bars of the game screen.
    page.BringWindowToTop();
    page.Refresh();
}

void OnTerritoryPage(CMyShellDlg&, DWORD dwPage) {
    if (dwPage == 1) {
        HideTerritoryWindow(GetDlgMapOccupy());
        ShowPage(GetDlgMapFamilies(), kKindFirstPage);
    } else if (dwPage == 2) {
        HideTerritoryWindow(GetDlgMapFamilies());
        ShowPage(GetDlgMapOccupy(), kKindSecondPage);
    }
}

void OnFirstPage(CMyShellDlg&, DWORD) { ShowPage(GetDlgMapFamilies(), kKindFirstPage); }
void OnSecondPage(CMyShellDlg&, DWORD) { ShowPage(GetDlgMapOccupy(), kKindSecondPage); }
void OnRevenuePage(CMyShellDlg&, DWORD) { ShowPage(GetDlgMapOccupyInfo(), kKindRevenuePage); }

// The address comes from the role data; only an http or https address opens.
void OnHowToPage(CMyShellDlg&, DWORD) {
    IRoleDataEx* pData = RoleDataQueryEx();
    char szAddress[256] = "";
    if (!pData || !pData->QueryInfo38(kHowToKey, szAddress, sizeof szAddress) || szAddress[0] == '\0') return;
    OpenWebPage(szAddress);
}

void OnOccupierView(CMyShellDlg&, DWORD dwValue) { GetDlgMain().OpenOccupyChallenge(0, static_cast<int>(dwValue)); }
void OnChallengerView(CMyShellDlg&, DWORD dwValue) {
    GetDlgMain().OpenOccupyChallenge(1, static_cast<int>(dwValue));
}

// The challenge window when shown, else the family window's territory page.
void OnOccupationRecord(CMyShellDlg&, DWORD) {
    CDlgOccupyChallenge& dlg = GetDlgOccupyChallenge();
    if (dlg.IsWindowVisible()) {
        dlg.Refresh();
        return;
    }
    CDlgCorpsFamily& family = GetDlgCorpsFamily();
    if (family.GetSelectedRow() == -1 && family.IsTerritoryPageShown()) family.RefreshTerritoryPage();
}

void OnGiftNotice(CMyShellDlg&, DWORD) {
    CDlgOccupyGiftNotice& dlg = GetDlgOccupyGiftNotice();
    dlg.ShowWindow(SW_SHOW);
    dlg.BringWindowToTop();
    dlg.Fill();
}

std::string TerritoryText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[512] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

void OnAskApply(CMyShellDlg&, DWORD) {
    ShowConfirmBox(374, TerritoryText(143232, {static_cast<int>(g_objHero.GetChallengeFee())}).c_str(), 0);
}

void OnApply(CMyShellDlg&, DWORD) {
    if (g_objHero.GetFamilyRank() != kFamilyLeaderRank) {
        GetChatMsgManager().AddMsgById(143225, 2005, 0xFF0000);
        return;
    }
    g_objHero.ApplyOccupationChallenge();
    HideTerritoryWindow(GetDlgOccupyChallenge());
}

void OnAskCancel(CMyShellDlg&, DWORD) { ShowConfirmBox(376, GameText(143228), 0); }
void OnAskCancelAgain(CMyShellDlg&, DWORD) { ShowConfirmBox(377, GameText(143229), 0); }

void OnCancel(CMyShellDlg&, DWORD) {
    if (g_objHero.GetFamilyRank() != kFamilyLeaderRank) {
        GetChatMsgManager().AddMsgById(143226, 2005, 0xFF0000);
        return;
    }
    g_objHero.CancelOccupationChallenge();
}

// Giving the occupied map up: asked (1 or 2 by the record's state), asked
// again with the days held (3), then sent (4).
void OnGiveUpTerritory(CMyShellDlg&, DWORD dwStep) {
    const OBJID idMap = g_objHero.GetFamilyBattleMap();
    if (dwStep == 4) {
        GetFamilyTerritoryManager()->SendFamilyAction32(idMap);
        HideTerritoryWindow(GetDlgOccupyChallenge());
        return;
    }
    CGameMap* pMap = GetGameMap();
    const MapInfo* pInfo = pMap ? pMap->GetMapInfo(idMap) : nullptr;
    if (!pInfo) return;
    const char* pszName = pInfo->strName.c_str();
    if (dwStep == 1 || dwStep == 2) {
        ShowConfirmBox(536, TerritoryText(dwStep == 1 ? 127263 : 127264, {pszName, pszName}).c_str(), 3);
    } else if (dwStep == 3) {
        const CHero::OccupationRecord record = g_objHero.GetOccupationRecord();
        if (record.idMap != idMap) return;
        ShowConfirmBox(536, TerritoryText(127265, {pszName, record.nDaysHeld, pszName}).c_str(), 4);
    }
}

void OnLuckAreaList(CMyShellDlg&, DWORD) { GetDlgLuckAreaList().Refresh(); }

void OnLuckAreaChanged(CMyShellDlg&, DWORD) {
    GetDlgLuckAreaInfo().RefreshIfVisible();
    GetDlgLuckAreaList().Refresh();
    GetDlgLuckAreaControl().Refresh();
}

void OnLuckAreaControl(CMyShellDlg&, DWORD dwShow) {
    CDlgLuckAreaControl& dlg = GetDlgLuckAreaControl();
    if (dlg.IsWindowVisible())
        dlg.Refresh();
    else if (dwShow == 1) {
        dlg.ShowWindow(SW_SHOW);
        dlg.BringWindowToTop();
    }
}

}  // namespace

void RegisterTerritoryCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_WINDOWPROC, 1818, OnTerritoryPage);
    table.SetBody(CMD_STAGE_MYMESSAGE, 445, OnRevenuePage);
    table.SetBody(CMD_STAGE_MYMESSAGE, 446, OnHowToPage);
    table.SetBody(CMD_STAGE_MYMESSAGE, 447, OnSecondPage);
    table.SetBody(CMD_STAGE_MYMESSAGE, 448, OnFirstPage);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1617, OnOccupierView);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1618, OnChallengerView);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1430, OnOccupationRecord);
    table.SetBody(CMD_STAGE_WINDOWPROC, 3602, OnGiftNotice);
    table.SetBody(CMD_STAGE_MYMESSAGE, 373, OnAskApply);
    table.SetBody(CMD_STAGE_MYMESSAGE, 374, OnApply);
    table.SetBody(CMD_STAGE_MYMESSAGE, 375, OnAskCancel);
    table.SetBody(CMD_STAGE_MYMESSAGE, 376, OnAskCancelAgain);
    table.SetBody(CMD_STAGE_MYMESSAGE, 377, OnCancel);
    table.SetBody(CMD_STAGE_MYMESSAGE, 536, OnGiveUpTerritory);
    table.SetBody(CMD_STAGE_DISPATCH2, 3759, OnLuckAreaList);
    table.SetBody(CMD_STAGE_DISPATCH2, 3761, OnLuckAreaChanged);
    table.SetBody(CMD_STAGE_DISPATCH2, 4249, OnLuckAreaControl);
}
