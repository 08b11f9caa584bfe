// The map occupation and luck-area commands: the occupation pages (1818 with
// the page a territory message names, 445 to 448 from the pages' tabs and
// buttons), the occupation challenge (1617, 1618, 1430), its gift notice
// (3602), the challenge and give-up questions (373 to 377, 512, 536), the
// territory reward questions and the next-day preview (517, 520, 521), the
// map families asked afresh (537), and the luck-area windows' refills (3759,
// 3761, 4249).
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "items/Item.h"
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
#include "ui/system/SystemDialogs.h"
#include "views/OnlineTimeReminder.h"

namespace {

// The three occupation pages share this one panel slot and differ only in the kind recorded for
// it.
constexpr int kPanelSlot = 2;
constexpr int kKindFirstPage = 156, kKindSecondPage = 157, kKindRevenuePage = 158;
constexpr char kHowToKey[] = "20003";
// OnApply and OnCancel compare the rank for equality, so a rank above 100 is refused just like one
// below it.
constexpr int kFamilyLeaderRank = 100;

void HideTerritoryWindow(CJxBaseWindow& wnd) {
    if (wnd.IsWindowVisible()) wnd.ShowWindow(SW_HIDE);
}

// A template, so that each page's own Refresh is called on its concrete type. A page class needs
// ShowWindow, BringWindowToTop and Refresh. The refresh comes last, so a page that is already open
// is refilled as well.
template <class Page>
void ShowPage(Page& page, int nKind) {
    GetDlgMain().SetPanelKind(kPanelSlot, nKind);
    page.ShowWindow(SW_SHOW);
    // An opened page comes above the bars of the game screen.
    page.BringWindowToTop();
    page.Refresh();
}

// Hides the other of the two pages before showing the one named; a page number other than 1 or 2
// changes nothing.
void OnTerritoryPage(CMyShellDlg&, DWORD dwPage) {
    if (dwPage == 1) {
        HideTerritoryWindow(GetDlgMapOccupy());
        ShowPage(GetDlgMapFamilies(), kKindFirstPage);
    } else if (dwPage == 2) {
        HideTerritoryWindow(GetDlgMapFamilies());
        ShowPage(GetDlgMapOccupy(), kKindSecondPage);
    }
}

// These three show their page without hiding another one themselves, unlike OnTerritoryPage; they
// only record the new kind for the shared slot.
void OnFirstPage(CMyShellDlg&, DWORD) { ShowPage(GetDlgMapFamilies(), kKindFirstPage); }
void OnSecondPage(CMyShellDlg&, DWORD) { ShowPage(GetDlgMapOccupy(), kKindSecondPage); }
void OnRevenuePage(CMyShellDlg&, DWORD) { ShowPage(GetDlgMapOccupyInfo(), kKindRevenuePage); }

// The address comes from the role data; only an http or https address opens.
void OnHowToPage(CMyShellDlg&, DWORD) {
    IRoleDataEx* pData = RoleDataQueryEx();
    char szAddress[256] = "";
    // Missing role data, a failed lookup and an empty address all end here without a message.
    if (!pData || !pData->QueryInfo38(kHowToKey, szAddress, sizeof szAddress) || szAddress[0] == '\0') return;
    OpenWebPage(szAddress);
}

// The first argument selects the side: 0 for the occupier here, 1 for the challenger below. The
// command data is passed on unchanged.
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
    // The territory page is refilled only when it is the one on display; this command does not
    // open either window.
    if (family.GetPage() == CDlgCorpsFamily::PAGE_BASE && family.IsTerritoryPageShown()) family.RefreshTerritoryPage();
}

void OnGiftNotice(CMyShellDlg&, DWORD) {
    CDlgOccupyGiftNotice& dlg = GetDlgOccupyGiftNotice();
    dlg.ShowWindow(SW_SHOW);
    dlg.BringWindowToTop();
    // Filled on every notice, also when the window was already open, so a second notice replaces
    // what the first one showed.
    dlg.Fill();
}

// Returns a string that owns its text, because the buffer ends with this call. Callers may pass
// c_str() of the result straight into a function, as the temporary lives until that full call is
// done.
std::string TerritoryText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[512] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

// The question box carries 374, so agreeing leads to OnApply. The fee is only shown here, as the
// hero reports it at this moment.
void OnAskApply(CMyShellDlg&, DWORD) {
    ShowConfirmBox(374, TerritoryText(143232, {static_cast<int>(g_objHero.GetChallengeFee())}).c_str(), 0);
}

void OnApply(CMyShellDlg&, DWORD) {
    // The rank is tested here and not when the question is asked, so other members can see the
    // question but get a chat line instead of sending the application.
    if (g_objHero.GetFamilyRank() != kFamilyLeaderRank) {
        GetChatMsgManager().AddMsgById(143225, 2005, 0xFF0000);
        return;
    }
    g_objHero.ApplyOccupationChallenge();
    HideTerritoryWindow(GetDlgOccupyChallenge());
}

// Cancelling takes two questions: 375 asks with 376, 376 asks again with 377, and only 377 reaches
// OnCancel, where the rank is tested.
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
    // The last step is handled before the map lookup, so sending does not depend on the map's name
    // being available.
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
        // Steps 1 and 2 differ only in their text; both boxes carry 3, which brings the command
        // back for the second question.
        ShowConfirmBox(536, TerritoryText(dwStep == 1 ? 127263 : 127264, {pszName, pszName}).c_str(), 3);
    } else if (dwStep == 3) {
        const CHero::OccupationRecord record = g_objHero.GetOccupationRecord();
        // The days shown must belong to the map being given up; if the record names another map,
        // the sequence stops without a question.
        if (record.idMap != idMap) return;
        ShowConfirmBox(536, TerritoryText(127265, {pszName, record.nDaysHeld, pszName}).c_str(), 4);
    }
}

// The challenge question of the family's own map: OK asks for the challenge (373).
void OnAskChallenge(CMyShellDlg&, DWORD dwAnswer) {
    // Command 512 is both question and answer: the box below carries 1, so agreeing comes back
    // here and continues with 373, which shows the fee. Any other value asks.
    if (dwAnswer == 1) {
        PostCmd(373, 0);
        return;
    }
    CGameMap* pMap = GetGameMap();
    // Without a map or its entry the question is still asked, with an empty map name.
    const MapInfo* pInfo = pMap ? pMap->GetMapInfo(g_objHero.GetFamily().idFamilyMap) : nullptr;
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(127275), {pInfo ? pInfo->strName.c_str() : ""});
    ShowConfirmBox(512, szText, 1);
}

// The reward questions take the play-time reminder's look while it counts.
void FillRewardQuestion(CMyData& data) {
    // This title is the default and stays when the reminder is missing, disabled or at level 0;
    // other levels overwrite it below.
    data["strTitleCFM"].SetString("PublicInfoBG02");
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    const int nLevel = pReminder && pReminder->IsEnabled() ? pReminder->GetPlayTimeLevel() : 0;
    if (nLevel == 0) return;
    char szExtra[1024] = "";
    // Only levels 1 and 2 have an extra text; a higher level takes the same look with an empty
    // one. Copying at most size minus one into the zeroed buffer keeps its last byte as the
    // terminator.
    if (nLevel == 1 || nLevel == 2) CopyDBCSString(szExtra, GameText(nLevel == 1 ? 160896 : 160897), sizeof szExtra - 1);
    data["strTitleCFM"].SetString("Avoid_AvoidEnthralmentBG");
    data["confirmTypeCFM"].SetInt(13);
    data["szTextEXCFM"].SetString(szExtra);
    data["STextWidthCFM"].SetInt(46);
}

// 517 and 520 ask (data 0) whether to take the territory's reward; the
// answer (data 1) announces the next day's and asks the server.
void TakeTerritoryReward() {
    PostCmd(521, 0);
    GetFamilyTerritoryManager()->SendFamilyAction30(g_objHero.GetOccupationRecord().idMap);
}

void OnAskReward(CMyShellDlg&, DWORD dwAnswer) {
    if (dwAnswer != 0) return TakeTerritoryReward();
    CMyData data;
    FillRewardQuestion(data);
    // The box carries 517 with 1, so agreeing returns to this handler and takes the branch above.
    FillConfirmBox(data, 517, GameText(127220), 1, 522, 0, 0);
}

void OnAskRewardAmount(CMyShellDlg&, DWORD dwAnswer) {
    if (dwAnswer != 0) return TakeTerritoryReward();
    const int nDays = g_objHero.GetOccupationRecord().nDaysHeld;
    char szText[256] = "";
    // Unlike 517, this question names the days held and the reward computed for them.
    FormatGameText(szText, sizeof szText, GameText(127236), {nDays, CMyShellDlg::GetTerritoryReward(nDays)});
    CMyData data;
    FillRewardQuestion(data);
    FillConfirmBox(data, 520, szText, 1, 522, 0, 0);
}

// On the eve of a seventh day, once: the next day's reward and its item.
void OnNextDayReward(CMyShellDlg&, DWORD) {
    if (!g_objHero.GetFamilyTerritory()) return;
    const int nDays = g_objHero.GetOccupationRecord().nDaysHeld;
    // With 6 days held, 7 % 7 is 0 and the window shows; with 5 or 7 it does not, and 13 is the
    // next match. The flag is set before the window opens, so a repeated 521 stops here.
    if ((nDays + 1) % 7 != 0 || g_objHero.GetNextDayFlag() != 0) return;
    g_objHero.SetNextDayFlag(1);
    char szName[64] = "item";
    if (const CItem* pItem = g_objHero.GetOccupationGiftItem()) {
        // The default name is cleared first, so a shorter item name leaves none of it behind and
        // the last byte stays zero.
        std::memset(szName, 0, sizeof szName);
        CopyDBCSString(szName, pItem->GetName(), sizeof szName - 1);
    }
    CDlgNextDayReward& dlg = GetDlgNextDayReward();
    dlg.ShowWindow(SW_SHOW);
    dlg.BringWindowToTop();
    // The days are passed as held, but the reward is that of the following day: 6 days held shows
    // the reward for 7.
    dlg.SetInfo(nDays, szName, CMyShellDlg::GetTerritoryReward(nDays + 1));
}

void OnLuckAreaList(CMyShellDlg&, DWORD) { GetDlgLuckAreaList().Refresh(); }

void OnLuckAreaChanged(CMyShellDlg&, DWORD) {
    GetDlgLuckAreaInfo().RefreshIfVisible();
    GetDlgLuckAreaList().Refresh();
    GetDlgLuckAreaControl().Refresh();
}

void OnLuckAreaControl(CMyShellDlg&, DWORD dwShow) {
    CDlgLuckAreaControl& dlg = GetDlgLuckAreaControl();
    // A visible window is refreshed whatever the data is; a hidden one opens only for 1.
    if (dlg.IsWindowVisible())
        dlg.Refresh();
    else if (dwShow == 1) {
        dlg.ShowWindow(SW_SHOW);
        dlg.BringWindowToTop();
    }
}

// 537: the families of the maps asked afresh while their page is away.
void OnMapFamiliesQuery(CMyShellDlg&, DWORD) {
    CFamilyTerritoryManager* pTerritory = GetFamilyTerritoryManager();
    if (GetDlgMapFamilies().IsWindowVisible() || !pTerritory) return;
    // The stored families are cleared before the request goes out, so the answer does not meet old
    // entries. While the page is visible nothing is cleared under it.
    pTerritory->Clear();
    pTerritory->SendFamilyAction27(TRUE);
}

}  // namespace

void RegisterTerritoryCommandBodies(CCommandTable& table) {
    // Bodies are registered by stage as well as id, so a command posted to another stage than the
    // one given here does not find its body through this entry.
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
    table.SetBody(CMD_STAGE_MYMESSAGE, 512, OnAskChallenge);
    table.SetBody(CMD_STAGE_MYMESSAGE, 517, OnAskReward);
    table.SetBody(CMD_STAGE_MYMESSAGE, 520, OnAskRewardAmount);
    table.SetBody(CMD_STAGE_MYMESSAGE, 521, OnNextDayReward);
    table.SetBody(CMD_STAGE_MYMESSAGE, 537, OnMapFamiliesQuery);
    table.SetBody(CMD_STAGE_DISPATCH2, 3759, OnLuckAreaList);
    table.SetBody(CMD_STAGE_DISPATCH2, 3761, OnLuckAreaChanged);
    table.SetBody(CMD_STAGE_DISPATCH2, 4249, OnLuckAreaControl);
}
