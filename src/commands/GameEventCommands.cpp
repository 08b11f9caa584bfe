// The main window's own commands of the game's events: names to ask about,
// items and storage changed, trade opened and ended, teams, the per-character
// settings of the game entry, pending skill uses, the XP burst, the map
// entry, shops, tutors, player tasks and creature panels.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "base/SharedHelpers.h"
#include "chat/GameUtilMgr.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/DlgConfirmCmd.h"
#include "gui/KvDialog.h"
#include "gui/MyDialog.h"
#include "gui/WindowHolder.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "hero/HeroTaskMgr.h"
#include "hero/KeyedDataMgr.h"
#include "hero/Magic.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "items/MultiInfoManager.h"
#include "items/ShopPriceRecord.h"
#include "login/DlgLoading.h"
#include "map/GameMap.h"
#include "role/GameUI.h"
#include "ui/main/MainPanelDialogs.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "messages/CharacterFolder.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/ui/MessageBox.h"
#include "role/Dummy.h"
#include "role/GameUI.h"
#include "role/GamePlayerSet.h"
#include "role/ReplyListener.h"
#include "shell/ClientState.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "social/CastleManager.h"
#include "social/InvitationList.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgLeaveButton.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/character/DlgHeads.h"
#include "ui/character/DlgRoleDetailChild.h"
#include "ui/character/DlgXpBar.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/chat/DlgRequestReply.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgLightEffect.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/creatures/DlgPillRefine.h"
#include "ui/main/MainPanelDialogs.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/ConfirmHandler.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/system/SystemDialogs.h"
#include "ui/tasks/AutoRunSerial.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/tasks/DlgPlayerTaskDetail.h"
#include "ui/tasks/DlgPlayerTaskList.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/trade/DlgShopPurchase.h"
#include "ui/trade/DlgShopOwnership.h"
#include "ui/trade/DlgTrade.h"
#include "ui/trade/DlgShopBuyConfirm.h"
#include "ui/trade/DlgBoothPrice.h"
#include "ui/trade/DlgAuctionBid.h"
#include "ui/trade/DlgAuctionDepot.h"
#include "ui/trade/TradeDialogs.h"
#include "views/MissionManager.h"
#include "views/ServerDelayProbe.h"
#include "views/WeddingMgr.h"
#include "views/XpBurstList.h"

// Carries out what the main window must do when the game reports a change or asks the player
// something. Most bodies keep no state of their own: they read the hero, the map or a manager,
// then refresh, open or hide the windows concerned. Many act only on windows already visible, and
// questions go out as confirm requests or incoming requests whose answers return separately. Some
// values are passed between commands through the shell dialog or the hero, such as the settings
// path filled at game entry and the pending cast. RegisterGameEventCommandBodies binds the bodies
// to their numbers at the window procedure stage.
extern char g_szServerName[256];

namespace {


// The role is read from the hero when the command runs, not carried by the command, so a body acts
// on whichever role the hero is dealing with at that moment.
OBJID InteractNpc() { return g_objHero.GetInteractRoleId(); }

CDlgRoleEquip& RoleEquip() { return GetDlgRoleFrame().m_dlgRoleEquip; }
CDlgRoleDetail& RoleDetail() { return GetDlgRoleFrame().m_dlgRoleDetail; }

// --- names to ask about (694, 795, 796) ----------------------------------------

// The name question's answer: OK posts 71 with the name in a tree of its own.
// One listener serves every question, so a cancelled box leaves nothing behind.
class CNameQuestion : public CConfirmListener {
public:
    void OnConfirmOk(CMyData* pData) override {
        // The name is read back from the answer's own tree, where AskAboutName stored it. The
        // listener therefore holds no name, and a second question cannot overwrite the first
        // one's.
        if (pData) PostCmdName(71, (*pData)["szNameCFM"].GetString().c_str());
    }
};

CNameQuestion& NameQuestion() {
    static CNameQuestion* s_pQuestion = new CNameQuestion;  // lives until the process ends
    return *s_pQuestion;
}

// The name (at most 31 bytes) comes in a name command's tree, freed here.
void AskAboutName(DWORD dwHandle, DWORD idText) {
    // Holds 31 bytes and the terminator.
    char szName[32] = "";
    // A handle that gives no name, or an empty one, ends here without a box.
    if (!TakeCmdName(dwHandle, szName, sizeof szName) || szName[0] == '\0') return;
    const std::string strName = szName;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, idText, {strName.c_str()});
    CMyData request;
    request["strTextCFM"].SetString(szText);
    // The name travels beside the finished text, because the OK handler needs the bare name and
    // not the sentence around it.
    request["szNameCFM"].SetString(strName.c_str());
    // This id sends the OK to the shared listener, which is created on first use.
    request["EventIdOkCFM"].SetInt(NameQuestion().GetEventId());
    PostCmdData1128(request, 100001);
}

// The three questions differ only in the text wrapped around the name.
void OnNameQuestion230269(CMyShellDlg&, DWORD dwData) { AskAboutName(dwData, 230269); }
void OnNameQuestion290050(CMyShellDlg&, DWORD dwData) { AskAboutName(dwData, 290050); }
void OnNameQuestion290051(CMyShellDlg&, DWORD dwData) { AskAboutName(dwData, 290051); }

// --- trade ----------------------------------------------------------------------

void OnTradeRequest(CMyShellDlg& dlg, DWORD) {
    // A request that arrives while a modal window is up is answered with a system line and not
    // shown. With the trade window already open it is dropped silently.
    if (GetDlgMain().IsModalShown()) {
        cmdreply::SystemLine(161467);
        return;
    }
    if (!GetDlgTrade().IsWindowVisible()) dlg.ShowIncomingRequest(0, nullptr, 0, 1);
}

void OnNpcTalk(CMyShellDlg&, DWORD dwData) {
    // An open talk window is left as it is, and the panels stay untouched too.
    if (GetDlgNpcTalk().IsWindowVisible()) return;
    GetDlgMain().ClosePanel(0);
    GetDlgMain().ClosePanel(2);
    // Panels 0 and 2 are closed for any data, but only 0 and 1 open the talk window; the value is
    // unsigned, so no negative can pass.
    if (dwData <= 1) GetDlgNpcTalk().Show(static_cast<int>(dwData));
}

void OnEquipmentChanged(CMyShellDlg&, DWORD) {
    RoleEquip().RefreshValues();
    RoleEquip().RefreshEquipment();
    // The equipment view's figure may not exist; when it does, it is copied again from the hero so
    // that it matches the new equipment.
    if (CDummy* pDummy = GetEquipViewDummy()) pDummy->CopyPlayer(g_objHero.GetID(), TRUE, 0, 0);
    PostCmd(4031, 17);
}

void OnTeamChanged(CMyShellDlg& dlg, DWORD dwData) {
    CDlgTeamInfo& info = GetDlgTeamInfo();
    // Shows the group window before filling it, so these updates can bring up a window the player
    // had closed.
    auto refill = []() {
        cmdreply::ShowIfHidden(GetDlgGroup());
        GetDlgGroup().SetGroupContain();
    };
    // The data selects what changed. For example 6 only clears the auto-invite box, while 7 ticks
    // it and also refills the group window; 8 and 9 set and clear the closed box alone. Values
    // without a case of their own just refill.
    switch (dwData) {
    case 1:
        dlg.PlayUISound(10011);
        info.Refresh();
        refill();
        break;
    case 6: info.m_chkAutoInvite.SetChecked(0); break;
    case 7:
        info.m_chkAutoInvite.SetChecked(1);
        refill();
        break;
    case 8: info.m_chkClosed.SetChecked(1); break;
    case 9: info.m_chkClosed.SetChecked(0); break;
    default: refill(); break;
    }
}

void OnTeamRequest(CMyShellDlg& dlg, DWORD dwData) {
    // The last argument of ShowIncomingRequest separates the kinds of request in these bodies: 1
    // for trade, 2 for teams, 3 for the tutor, 4 for the syndicate leader, 5 for a role, and 0 or
    // 8 for the side requests.
    dlg.ShowIncomingRequest(dwData, g_objHero.GetTeamRequestText(), 1, 2);
}
void OnTeamRequest2(CMyShellDlg& dlg, DWORD) { dlg.ShowIncomingRequest(0, g_objHero.GetTeamRequestText(), 0, 2); }

// The section is built from the hero's name, so writing the PK mode and reading the settings at
// game entry must both go through here to meet in the same section.
void RecordSection(char* pszSection, int nSize) { BuildRecordSection(pszSection, nSize, g_objHero.GetName()); }

void OnPkModeChanged(CMyShellDlg& dlg, DWORD) {
    GetDlgMain().UpdatePkModeButton();
    char szSection[64] = "";
    RecordSection(szSection, sizeof szSection);
    // Sixteen bytes are enough for any 32-bit number: the longest, -2147483648, takes 11
    // characters and the terminator.
    char szMode[16] = "";
    std::snprintf(szMode, sizeof szMode, "%d", g_nPkMode);
    // The path is filled by OnGameEntered, so that command must have run for the mode to land in
    // this hero's file.
    WritePrivateProfileStringA(szSection, "PkModeRecord", szMode, dlg.m_szSetupIni);
    GetDlgMain().RefreshPkButtons();
}

void OnGameEntered(CMyShellDlg& dlg, DWORD) {
    // "Log/<server>/<hero>/Setup.ini", each name kept to one folder.
    char szFolder[CMyShellDlg::SETUP_INI_SIZE] = "";
    BuildCharacterFolder(szFolder, sizeof szFolder, "Log", g_szServerName, g_objHero.GetName());
    // The file name is appended without a separator, so the folder text has to end with one. The
    // path must be complete before the reads below, which all use it.
    std::snprintf(dlg.m_szSetupIni, sizeof dlg.m_szSetupIni, "%sSetup.ini", szFolder);
    char szSection[64] = "";
    RecordSection(szSection, sizeof szSection);
    GetServerDelayProbe()->LoadSettings();
    GetDlgMain().RefreshButtonTips(99);
    if (IGameUI* pUI = GetGameUI()) pUI->SendStringAction214();
    // The API returns an unsigned number; the cast turns the default for a missing key back into
    // -1.
    dlg.m_nFacWord = static_cast<int>(GetPrivateProfileIntA(szSection, "FacWordRecord", -1, dlg.m_szSetupIni));
    GetDlgMain().LoadChatRecord(dlg.m_szSetupIni);
    // A missing key gives 2, so automatic attaching is on unless the file says otherwise: a stored
    // 0 or a negative value leaves the mode alone.
    if (static_cast<int>(GetPrivateProfileIntA(szSection, "AutoAttach", 2, dlg.m_szSetupIni)) > 0)
        GetDlgSystemMenu().m_dlgSetupAttach.SetMode(CDlgSetupAttach::MODE_AUTO);
    PostCmd(1625, 0);
}

void OnHeroChanged(CMyShellDlg& dlg, DWORD) {
    dlg.PlayUISound(10036);
    RoleEquip().RefreshEquipment();
    RoleEquip().RefreshValues();
    RoleDetail().Refresh();
    GetHeroTask()->UpdateRolesInView();
    GetDlgBestionRebornMain().RefreshIfIdle();
    GetDlgMain().ShowExpPercent();
}

void OnRoleDetail(CMyShellDlg&, DWORD) { RoleDetail().Refresh(); }

void OnRoleFramePage2(CMyShellDlg&, DWORD) {
    CDlgRoleFrame& frame = GetDlgRoleFrame();
    // Both tests are needed: the event goes to the skill tabs only while they are visible and the
    // frame is on page 2.
    if (frame.m_dlgSkillTabs.IsWindowVisible() && frame.GetPage() == 2) frame.m_dlgSkillTabs.OnEvent(36);
}

void AskSyndicateLeader(CMyShellDlg& dlg, BOOL bSecond) {
    const OBJID idLeader = g_objHero.GetSynMgr()->GetLeaderId();
    CPlayer* pLeader = GetPlayerSet().GetPlayer(idLeader, FALSE);
    // The leader is looked up among the players the client currently holds; if he is not there, no
    // request is shown.
    if (!pLeader) return;
    // The second form passes 0 in place of the leader's id and 1 as the third argument; the first
    // passes the id and 0.
    if (bSecond)
        dlg.ShowIncomingRequest(0, pLeader->GetName(), 1, 4);
    else
        dlg.ShowIncomingRequest(idLeader, pLeader->GetName(), 0, 4);
}
void OnLeaderRequest(CMyShellDlg& dlg, DWORD) { AskSyndicateLeader(dlg, FALSE); }
void OnLeaderRequest2(CMyShellDlg& dlg, DWORD) { AskSyndicateLeader(dlg, TRUE); }

// 1034 and the family half of 1403: the syndicate (or family) is gone.
void OnCorpsChanged(CMyShellDlg&, DWORD) {
    CDlgCorpsFamily& family = GetDlgCorpsFamily();
    // With the base page on screen it is enough to show it again; the syndicate windows are not
    // looked at.
    if (family.GetPage() == CDlgCorpsFamily::PAGE_BASE && family.IsWindowVisible()) {
        family.ShowBase();
        return;
    }
    if (family.GetView() != CDlgCorpsFamily::VIEW_CORPS) return;
    // Id 0 means the hero has no syndicate any more, so every window that shows one is hidden and
    // the panel's kind is reset. Otherwise only the visible ones are refreshed.
    if (g_objHero.GetSynMgr()->GetSynId() == 0) {
        cmdreply::HideIfShown(family);
        cmdreply::HideIfShown(GetDlgCastleScene());
        cmdreply::HideIfShown(GetDlgSyndicate());
        GetDlgMain().SetPanelKind(2, -1);
        return;
    }
    if (family.IsWindowVisible()) family.RefreshTabs();
    if (GetDlgCastleScene().IsWindowVisible()) GetDlgCastleScene().RefreshCastle();
}

// --- pending skill use and the XP burst -------------------------------------------------

BOOL OnRestrictedSpotA() {
    // Without a map the answer is FALSE, so callers need no map test of their own. The B form
    // differs only in the region it asks about.
    CGameMap* pMap = GetGameMap();
    return pMap && pMap->IsRegion8192OrFlag();
}
BOOL OnRestrictedSpotB() {
    CGameMap* pMap = GetGameMap();
    return pMap && pMap->IsRegion128OrFlag();
}

void OnPendingMagic(CMyShellDlg& dlg, DWORD) {
    CMyShellDlg::CPendingCast& cast = dlg.m_objPendingCast;
    CHero& hero = g_objHero;
    // While the hero is busy with a skill the pending cast is kept, so a later run of this command
    // can still use it.
    if (!cast.dwFlag || hero.IsMagicBusy()) return;
    CMagic* pMagic = hero.GetMagic(cast.idMagicType);
    // A skill the hero no longer has, or a spot that does not pass test A, cancels the pending
    // cast for good.
    if (!pMagic || !OnRestrictedSpotA()) {
        cast.dwFlag = 0;
        return;
    }
    // Flag 4 without 1 and 2 selects a cast at the stored cell. If flag 1 or 2 is set as well, the
    // stored target is used instead.
    if (pMagic->TestTargetFlags(4) && !pMagic->TestTargetFlags(1) && !pMagic->TestTargetFlags(2)) {
        hero.UseMagicEx(cast.idMagicType, cast.nCellX, cast.nCellY, static_cast<int>(cast.dwData), 0, 0);
        return;
    }
    CPlayer* pTarget = GetPlayerSet().GetPlayer(cast.idTarget, FALSE);
    // Only a target of role kind 22 that is still present is cast at; anything else falls through
    // and drops the cast.
    if (pTarget && pTarget->m_Info.nRoleKind == 22) {
        hero.UseMagic(cast.idMagicType, cast.idTarget, static_cast<int>(cast.dwData), 0, 0, 0, 0);
        return;
    }
    cast.dwFlag = 0;
}

void OnXpStarted(CMyShellDlg&, DWORD) {
    CHero& hero = g_objHero;
    // The flag is added whatever the test below says, just as the XP state at the end is set to 5
    // in both cases.
    hero.AddFlag(29);
    // The bar needs at least 100 points, status bit 65 clear and neither restricted spot. With 99
    // points only the flag and the state change.
    if (hero.GetXpPoints() >= 100 && !hero.TestStatusBit(65) && !OnRestrictedSpotB() && !OnRestrictedSpotA()) {
        GetDlgConfirm().ShowWindow(SW_HIDE);
        // An open coat window is not hidden like the confirm boxes; it only gets its flag set.
        if (GetDlgChangeCoat().IsWindowVisible()) GetDlgChangeCoat().SetFlag();
        GetDlgConfirmCmd().ShowWindow(SW_HIDE);
        GetDlgMain().ShowXpBar();
        if (GetDlgConfirm().GetConfirmType() == 56) GetDlgConfirm().ShowWindow(SW_HIDE);
        // The start time is stored on the bar, and the gauge below is given a fresh reading of the
        // same clock.
        GetDlgXpBar().m_dwXpShownTime = timeGetTime();
        // The gauge counts the phase down from now, after the phase burst.
        GetDlgMain().SetXpGaugeMode(timeGetTime(), 1);
        GetDlgMain().PlayXpBurst(FALSE);
        if (hero.TestStatusBit(106)) GetXpBurstList().clear();
    }
    GetDlgMain().SetXpState(5);
}

void OnXpEnded(CMyShellDlg& dlg, DWORD) {
    CHero& hero = g_objHero;
    hero.DelFlag(29);
    GetDlgRoleHead().DelEffect("XPZD01");
    GetDlgRoleHead().DelEffect("XPZD02");
    GetDlgBestionBar().ResetSlotEffects();
    GetDlgMain().ResetXpGauge();
    // Clears the time that OnXpZero stamps.
    GetDlgMain().m_dwXpEndTime = 0;
    CDlgXpBar& bar = GetDlgXpBar();
    // The next phase places the skill bar again.
    bar.m_bXpActive = FALSE;
    // The bar is hidden only when no points are left, status bit 66 is clear and neither booth,
    // revive nor the second list is using it. If one of these holds, it stays on screen.
    if (hero.GetXpPoints() == 0 && !hero.TestStatusBit(66) && !bar.m_ucBooth && !bar.m_bRevive && !bar.m_ucSecondListShown) {
        // The comma joins both assignments into one statement, so the condition covers the effect
        // and its position alike. On a 1024 by 768 screen the point is (664, 668).
        if (bar.m_ucSelected != 0 && bar.m_ucTeam)
            dlg.m_objClickEffect.Add("interface061", 0, 0, 0, 0),
                dlg.m_ptClickEffect = POINT{CMyBitmap::GetScreenWidth() - 360, CMyBitmap::GetScreenHeight() - 100};
        bar.ResetModes();
        bar.ShowWindow(SW_HIDE);
        GetDlgMain().SetXpState(0);
        return;
    }
    // While the second list is shown and status bit 121 is set, the XP state is left as it was.
    if (bar.m_ucSecondListShown && hero.TestStatusBit(121)) return;
    GetDlgMain().SetXpState(0);
}

void OnXpZero(CMyShellDlg&, DWORD) {
    // The points are checked again here, so the end time is stamped only if they really are 0 when
    // the command runs.
    if (g_objHero.GetXpPoints() == 0) GetDlgMain().m_dwXpEndTime = timeGetTime();
}

void ShowErrorBox(DWORD idText) {
    char szText[256] = "";
    // The text is copied first because FormatText works on the buffer it is given, not on the text
    // table's own string.
    SafeStrCopy(szText, sizeof szText, GameText(idText));
    FormatText(szText, 0);
    // Without a shell dialog the box has no owner window. The call returns only after the player
    // closes the box.
    MessageBoxA(g_pShellDlg ? g_pShellDlg->GetSafeHwnd() : nullptr, szText, GameText(10117), MB_ICONERROR);
}
void OnErrorBox10110(CMyShellDlg&, DWORD) { ShowErrorBox(10110); }
void OnErrorBox10399(CMyShellDlg&, DWORD) { ShowErrorBox(10399); }

void OnGroupShow(CMyShellDlg&, DWORD) {
    cmdreply::ShowIfHidden(GetDlgGroup());
    GetDlgGroup().SetGroupContain();
}

void OnSyndicateScreens(CMyShellDlg& dlg, DWORD dwData) { RunCastleTextsRefresh(dlg, dwData); }

void OnBadEffect(CMyShellDlg&, DWORD) {
    // Profession 20 still takes the name ending in s; 21 is the first to take the one ending in m.
    const char* pszName = g_objHero.GetProfession() > 20 ? "relidea_badeam" : "relidea_badeas";
    g_objHero.GetBodyEffect().Add(pszName, TRUE, g_objHero.GetDir(), 0, 0);
}

// 1051, 1054: the revive pictures of the XP bar go.
void OnXpBarRefresh(CMyShellDlg&, DWORD) { GetDlgMain().HideXpBarExtras(); }

void OnSideRequest(CMyShellDlg& dlg, DWORD dwData) {
    // Every value other than 1 counts as side 0, so the index is never anything but 0 or 1.
    const int nSide = dwData == 1 ? 1 : 0;
    dlg.ShowIncomingRequest(g_objHero.GetSideRequestValue(nSide), g_objHero.GetSideRequestText(nSide), 0,
                            nSide == 1 ? 8 : 0);
}

// 1053: the hero died; the XP bar shows its revive pictures unless the
// hero's mission team has lost its leader.
void OnMissionState(CMyShellDlg&, DWORD) { GetDlgMain().UpdateXpBarExtras(); }

// --- the map entry ---------------------------------------------------------------

BOOL MapKindHolds(int nKind) {
    // Missing client data, a missing table or no map all give FALSE. The lookup uses the map's
    // document id, not its map id.
    IClientDataMgr* pClient = QueryClientDataMgr();
    CGameMap* pMap = GetGameMap();
    platform::data::IClientDataTable70* pTable = pClient ? pClient->GetTable70() : nullptr;
    return pTable && pMap && pTable->Has(pMap->GetDocID(), nKind);
}

void OnMapEntered(CMyShellDlg& dlg, DWORD dwData) {
    // The button is switched off and four windows are hidden first, so nothing from the previous
    // map survives; the tests below bring back what the new map allows.
    dlg.EnableCtrlButton(3487, FALSE);
    GetDlgAscendHostList().ShowWindow(SW_HIDE);
    GetDlgRoleDetailChild().ShowWindow(SW_HIDE);
    GetDlgLightEffect().ShowWindow(SW_HIDE);
    GetDlgAscendInvite().ShowWindow(SW_HIDE);
    CInvitationList* pInvites = GetInvitationList();
    const int nState = pInvites->GetState();
    // In state 5 on a map of kind 1 the guest window opens, and then the hero's part decides: the
    // sender of the invitation also gets the host window, anyone else has the invite reset.
    if (dwData == 0 && nState == 5 && MapKindHolds(1)) {
        dlg.ShowAscendGuest();
        if (pInvites->IsSender(g_objHero.GetID()))
            dlg.ShowAscendHost();
        else
            dlg.ResetAscendInvite();
    }
    // States 0 to 2 need a map of kind 2 and open the guest window alone, whatever dwData is.
    if ((nState == 0 || nState == 1 || nState == 2) && MapKindHolds(2)) dlg.ShowAscendGuest();
    // With ascension 1, a map of kind 3 fires the trigger and enables button 3487. A map of
    // neither kind 3 nor kind 2 enables 3483, and one of kind 2 alone enables neither.
    if (g_objHero.GetAscension() == 1) {
        if (MapKindHolds(3)) {
            PostCmd1126(107, 0);
            g_objHero.ExecTrigger(1210, 0, 0);
            dlg.EnableCtrlButton(3487, TRUE);
        } else if (!MapKindHolds(2)) {
            dlg.EnableCtrlButton(3483, TRUE);
        }
    }
    CDlgXpBar& xp = GetDlgXpBar();
    // On this kind of spot the XP bar goes, unless it is serving the booth or the revive pictures.
    if (OnRestrictedSpotB() && xp.IsWindowVisible() && !xp.m_ucBooth && !xp.m_bRevive) xp.ShowWindow(SW_HIDE);
    GetDlgMain().ApplyOptionControls();
    CGameMap* pMap = GetGameMap();
    // Beginner step 1 runs only on document 1000, with dwData 0, and only while test 0 holds and
    // test 1 does not, so it is not run again once test 1 holds.
    if (pMap && pMap->GetDocID() == 1000 && dwData == 0 && g_objHero.GetBeginnerTest(0) &&
        !g_objHero.GetBeginnerTest(1))
        g_objHero.RunBeginnerStep(1);
    g_objHero.m_nBeginnerValue = 0;
    GetDlgMiniMap().RefreshMapName();
    // A route in progress goes on here, since entering a map is where its next leg can begin.
    if (CAutoRunSerial* pRoute = GetAutoRunSerial(); pRoute->IsRunning()) pRoute->RunNextLeg();
    // The leave button goes by the map id, while the tests above use the document id.
    if (pMap) GetDlgLeaveButton().ShowForMap(pMap->GetID());
    CDlgLoading& loading = GetDlgLoading();
    // The loading window is also told when it is wanted but not yet visible, so an early map entry
    // is not missed.
    if (loading.IsWindowVisible() || dlg.m_bWantLoading) loading.SetReady();
    // The normal status is set only when no VIP state is active and the frame is not visible;
    // otherwise g_nStatus keeps its value.
    if (!GetKeyedDataMgr()->IsVipActive() && !dlg.IsFrameVisible()) g_nStatus = _STATUS_NORMAL;
}

void OnShopRefresh(CMyShellDlg&, DWORD) {
    if (GetDlgShopPurchase().IsWindowVisible()) GetDlgShopPurchase().FillRows();
    if (GetDlgBoothAdBar().IsWindowVisible()) GetDlgBoothAdBar().Fill();
}
void OnShopOwnershipRefresh(CMyShellDlg&, DWORD) {
    if (GetDlgShopOwnership().IsWindowVisible()) GetDlgShopOwnership().FillRows();
    // The advertisement bar is refilled by both shop refreshes, independently of which shop window
    // is open.
    if (GetDlgBoothAdBar().IsWindowVisible()) GetDlgBoothAdBar().Fill();
}

void OnLocateMode(CMyShellDlg& dlg, DWORD) {
    dlg.SetOperateMode(16);
    // Sending the message at once makes the window set its pointer for the new mode without
    // waiting for the mouse to move.
    dlg.SendMessage(WM_SETCURSOR, 0, 0);
}
void OnRoleRequest(CMyShellDlg& dlg, DWORD dwData) {
    // A role the client does not hold has no name to show, so its request is dropped.
    if (CPlayer* pRole = GetPlayerSet().GetPlayer(dwData, FALSE)) dlg.ShowIncomingRequest(dwData, pRole->GetName(), 0, 5);
}
void OnPickMode(CMyShellDlg& dlg, DWORD) { dlg.SetOperateMode(15); }
void OnModelTurn(CMyShellDlg&, DWORD) { GetDlgModelTurnConfirm().ShowWindow(SW_SHOW); }

void OnCorpsPostFill(CMyShellDlg&, DWORD dwData) {
    CDlgSyndicate& syndicate = GetDlgSyndicate();
    // With the syndicate window closed, the command serves the name page list instead, and dwData
    // is not used.
    if (!syndicate.IsWindowVisible()) {
        if (GetDlgNamePageList().IsWindowVisible()) GetDlgNamePageList().Refresh();
        return;
    }
    // The alliance page is left alone; showing the post list now would put it over that page.
    if (syndicate.IsAlliancePageShown()) return;
    cmdreply::ShowIfHidden(syndicate.m_dlgCorpsPost);
    syndicate.m_dlgCorpsPost.FillList(static_cast<int>(dwData));
}

// A pop-up beside its parent: right edge on the parent's left, tops level.
void PlaceBeside(CKvDialog& popup, CKvDialog& parent) {
    // The pop-up is shown first and then measured, and its own size is kept by the move.
    popup.ShowWindow(SW_SHOW);
    RECT rcParent{0, 0, 0, 0}, rcPopup{0, 0, 0, 0};
    parent.GetWindowRect(&rcParent);
    popup.GetWindowRect(&rcPopup);
    const int nWidth = rcPopup.right - rcPopup.left;
    // A pop-up that is a child window moves in its owner's coordinates.
    RECT rcOwner{0, 0, 0, 0};
    if (CJxBaseWindow* pOwner = popup.GetParentWnd()) pOwner->GetWindowRect(&rcOwner);
    // With the parent's corner at (500, 100), a pop-up 200 wide and an owner at (50, 20), the
    // pop-up moves to (250, 80). On the screen that is x 300, so its right edge meets the parent
    // at 500. Without an owner the offsets stay 0.
    popup.MoveWindow(rcParent.left - nWidth - rcOwner.left, rcParent.top - rcOwner.top, nWidth,
                     rcPopup.bottom - rcPopup.top);
}

void OnMemberPopups(CMyShellDlg&, DWORD) {
    CDlgSyndicate& syndicate = GetDlgSyndicate();
    // An open syndicate window has its own post and member pages, and both may get their card in
    // one run. The separate windows are considered only when it is closed, and there the post
    // window comes first and ends the search.
    if (syndicate.IsWindowVisible()) {
        CDlgCorpsPost& post = syndicate.m_dlgCorpsPost;
        if (post.GetPendingKind() == CDlgCorpsPost::REQUEST_CARD || post.GetPendingKind() == CDlgCorpsPost::REQUEST_CORPS_CARD) {
            PlaceBeside(post.m_dlgPlayerCard, syndicate);
            post.FillMemberCard();
        }
        CDlgCorpsMemberInfo& member = syndicate.m_dlgCorpsMemberInfo;
        // Only member pages of corps kind 0 or 1 have a card placed here.
        if (member.IsWindowVisible() && (member.GetCorpsKind() == 0 || member.GetCorpsKind() == 1)) {
            PlaceBeside(member.m_dlgPlayerCard, syndicate);
            member.ShowMemberCard();
        }
        return;
    }
    CDlgCorpsPost& post = GetDlgCorpsPost();
    if (post.IsWindowVisible() &&
        (post.GetPendingKind() == CDlgCorpsPost::REQUEST_CARD || post.GetPendingKind() == CDlgCorpsPost::REQUEST_CORPS_CARD)) {
        PlaceBeside(post.m_dlgPlayerCard, post);
        post.FillMemberCard();
        return;
    }
    CDlgCorpsMemberInfo& member = GetDlgCorpsMemberInfo();
    if (member.IsWindowVisible() && (member.GetCorpsKind() == 0 || member.GetCorpsKind() == 1)) {
        PlaceBeside(member.m_dlgPlayerCard, member);
        member.ShowMemberCard();
    }
}

void OnViewEquipArrived(CMyShellDlg&, DWORD) {
    CDlgViewEquip& view = GetDlgViewEquip();
    // The panel is switched and the side window hidden only when the view opens. Data for a view
    // already on screen just refreshes it.
    if (!view.IsWindowVisible()) {
        GetDlgMain().ClosePanel(0);
        GetDlgMain().SetPanelKind(0, 48);
        view.ShowWindow(SW_SHOW);
        if (CKvDialog* pSide = GetDlgMain().GetSideWindow()) pSide->ShowWindow(SW_HIDE);
    }
    view.Refresh();
    view.RefreshOwnerLine();
}

void OnDicePanels(CMyShellDlg&, DWORD) { GetDlgMain().ShowDiceBet(TRUE); }
void OnDicePanelsHide(CMyShellDlg&, DWORD) { GetDlgMain().ShowDiceBet(FALSE); }
void OnCasinoRefresh(CMyShellDlg&, DWORD) { GetDlgCasinoList().Refresh(); }

void OnHideQuestions(CMyShellDlg&, DWORD) {
    // All four panels are closed before the question boxes are hidden one by one; the helper acts
    // on those that are shown.
    GetDlgMain().ClosePanel(0);
    GetDlgMain().ClosePanel(2);
    GetDlgMain().ClosePanel(1);
    GetDlgMain().ClosePanel(3);
    cmdreply::HideIfShown(GetDlgConfirm());
    cmdreply::HideIfShown(GetDlgConfirmCmd());
    cmdreply::HideIfShown(GetDlgRequestReply());
    cmdreply::HideIfShown(GetDlgBoothPrice());
    cmdreply::HideIfShown(GetDlgCorpsPayChoice());
    cmdreply::HideIfShown(GetDlgInputTwiceBox());
    cmdreply::HideIfShown(GetDlgFlowerReceived());
    cmdreply::HideIfShown(GetDlgRemoteBrowseConfirm());
    cmdreply::HideIfShown(GetDlgShopBuyConfirm());
    cmdreply::HideIfShown(GetDlgModelTurnConfirm());
}

void OnTypedBox21(CMyShellDlg&, DWORD) { cmdreply::ShowTypedBox(21, nullptr); }

void OnHeroTextBox(CMyShellDlg&, DWORD dwData) {
    // The text is taken from the hero's work name, so whoever posts this command must set it
    // beforehand. Data 0 shows a plain box and 1 a box of kind 100060; other values show nothing.
    const char* pszText = g_objHero.GetWorkName();
    if (dwData == 0)
        ShowMsgBox(pszText);
    else if (dwData == 1)
        cmdreply::ShowKindBox(pszText, 100060);
}

void OnItemConfirm(CMyShellDlg&, DWORD dwData) { GetDlgMain().OpenItemConfirm(static_cast<int>(dwData)); }
void OnTypedBox28(CMyShellDlg&, DWORD) { cmdreply::ShowTypedBox(28, g_objHero.GetRequestNoticeText()); }

void OnTutorNotice(CMyShellDlg& dlg, DWORD) {
    if (ITutor* pTutor = GetTutor()) dlg.ShowIncomingRequest(0, pTutor->GetNoticeText(), 0, 3);
}
void OnTutorNotice2(CMyShellDlg& dlg, DWORD) {
    // Differs from the first notice only in passing 1 as the third argument.
    if (ITutor* pTutor = GetTutor()) dlg.ShowIncomingRequest(0, pTutor->GetNoticeText(), 1, 3);
}

void OnPlayerTaskList(CMyShellDlg&, DWORD) {
    // The list is refreshed only while visible, but the detail window below is refreshed in any
    // state.
    if (GetDlgPlayerTaskList().IsWindowVisible()) GetDlgPlayerTaskList().RefreshList();
}
void OnPlayerTaskDetail(CMyShellDlg&, DWORD) { GetDlgPlayerTaskDetail().Refresh(); }

template <int Mode>
void OnPlayerTaskMode(CMyShellDlg&, DWORD) {
    // The mode is fixed when the table is built: command 1096 uses 1, 1097 uses 0 and 1099 uses 2.
    // The same number picks the list and the detail window's buttons.
    GetDlgMain().OpenPlayerTaskList(Mode);
    GetDlgPlayerTaskDetail().SetButtons(Mode);
}
void OnPlayerTaskSet(CMyShellDlg&, DWORD) { GetDlgMain().OpenPlayerTaskSet(); }

void OnInlayChoice(CMyShellDlg&, DWORD) { GetDlgMain().OpenInlayChoice(); }
void OnTutorBoardPublish(CMyShellDlg&, DWORD) { GetDlgMain().OpenTutorBoardPublish(); }
void OnTutorQuery(CMyShellDlg&, DWORD) {
    if (ITutor* pTutor = GetTutor()) pTutor->SendTutorQueryB(0);
}
void OnTutorListQuery(CMyShellDlg&, DWORD) {
    if (ITutor* pTutor = GetTutor()) pTutor->SendBoardAction2();
    // This mark is set even when there is no tutor object to send the query.
    GetDlgTutorBoardMine().SetOwnNotice(1);
}
void OnTutorBoardMine(CMyShellDlg&, DWORD) {
    GetDlgMain().OpenTutorBoardMine();
    // The window is opened first and then filled, as the public board is below.
    GetDlgTutorBoardMine().FillNotice();
}
void OnTutorBoard(CMyShellDlg&, DWORD) {
    GetDlgMain().OpenTutorBoard();
    GetDlgTutorBoard().FillList();
}
void OnBestionFace40(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionFace(InteractNpc(), 40); }
void OnBestionRevive0(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionRevive(0); }
void OnBestionRevive1(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionRevive(1); }
void OnBestionDataOfNpc(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionData(InteractNpc(), FALSE); }
void OnTutorLists(CMyShellDlg&, DWORD) {
    // The lists are rebuilt before the command is posted, so whoever handles it finds the new
    // ones.
    if (ITutor* pTutor = GetTutor()) pTutor->RebuildLists();
    PostCmd(4031, 3);
}
void OnChangeHair(CMyShellDlg&, DWORD) {
    GetDlgMain().OpenChangeHair(static_cast<int>(InteractNpc()));
}

void OnShopPanel(CMyShellDlg&, DWORD) {
    GetDlgMain().ShowShopPanel(TRUE);
    GetDlgTextInput().ShowWindow(SW_SHOW);
    CPlayer* pNpc = GetPlayerSet().GetPlayer(InteractNpc(), FALSE);
    // Role kind 33 gets the ownership window on top of the usual panel. The role may have left the
    // player set, hence the null test.
    if (pNpc && pNpc->m_Info.nRoleKind == 33) GetDlgShopOwnership().ShowFull();
}

void OnShopPrice(CMyShellDlg&, DWORD dwData) {
    CShopPriceRecord& record = GetShopPriceRecord();
    CMyData data;
    data["targetIDCFM"].SetInt(static_cast<int>(InteractNpc()));
    // Data 0 starts a new price: the old record is cleared, then a role of kind 33 goes through
    // the hero's shop routine and any other gets the confirm request without a notice.
    if (dwData == 0) {
        record.Reset();
        CPlayer* pNpc = GetPlayerSet().GetPlayer(InteractNpc(), FALSE);
        if (pNpc && pNpc->m_Info.nRoleKind == 33) {
            g_objHero.RunShopRoutine();
            return;
        }
        cmdreply::PostConfirmRequest(data, "", 100072);
        return;
    }
    // The notice of the stall site record that just came: its owner and fee.
    const CStallSiteRecord& site = g_objHero.m_stallSite;
    char szAmount[64] = "";
    std::snprintf(szAmount, sizeof szAmount, "%u", static_cast<unsigned>(site.dwFee));
    // The fee is grouped inside the same buffer; an unsigned 32-bit fee has at most 10 digits,
    // which leaves ample room for separators.
    FormatThousands(szAmount);
    const BOOL bSyndicate = site.usSiteType == 2 || site.usSiteType == 3;
    char szText[256] = "";
    // With the owner flag set the text names only the fee; otherwise it names the owner too. Site
    // types 2 and 3 take the syndicate wording, so type 3 without the flag gives text 141751.
    if (site.dwOwnerFlag)
        cmdreply::Format(szText, sizeof szText, bSyndicate ? 141810 : 141809, {szAmount});
    else
        cmdreply::Format(szText, sizeof szText, bSyndicate ? 141751 : 141750, {site.szOwnerName, szAmount});
    cmdreply::PostConfirmRequest(data, szText, 100072);
}

void OnShopQuestion(CMyShellDlg&, DWORD) {
    CMyData data;
    data["targetIDCFM"].SetInt(static_cast<int>(InteractNpc()));
    cmdreply::PostConfirmRequest(data, "", 100053);
}
void OnAuctionBid(CMyShellDlg&, DWORD) { GetDlgMain().ToggleAuctionBid(static_cast<int>(InteractNpc())); }
void OnAuctionItem(CMyShellDlg&, DWORD) {
    // An item that arrives after the bid window was closed does not open it again.
    if (GetDlgAuctionBid().IsWindowVisible()) GetDlgAuctionBid().ShowOffer();
}
// 1122: another bid came; the offer is asked for again.
void OnAuctionBidValue(CMyShellDlg&, DWORD) {
    CDlgAuctionBid& bid = GetDlgAuctionBid();
    // Opening the window again with its own stored id asks for the current offer; id 0 means there
    // is nothing to ask about.
    if (bid.IsWindowVisible() && bid.GetNpcId() != 0) bid.Open(bid.GetNpcId());
}
void OnAuctionBidHide(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgAuctionBid()); }

template <int Page>
void OnCraftPage(CMyShellDlg&, DWORD) {
    // Commands 1124 to 1127 use pages 0 to 3.
    GetDlgMain().OpenEquipCraft(Page);
}

void OnShopPurchaseClose(CMyShellDlg&, DWORD dwData) {
    // Data 1 only passes the matter on as command 89. Data 0 closes the purchase window, and does
    // nothing if it is already closed, so the system line is not shown twice.
    if (dwData == 1) {
        cmdreply::PostToSelf(89, 0);
        return;
    }
    if (dwData != 0 || !GetDlgShopPurchase().IsWindowVisible()) return;
    GetDlgShopPurchase().ShowWindow(SW_HIDE);
    GetDlgMain().SetPanelKind(0, -1);
    cmdreply::SystemLine(10707);
    g_objHero.ResetShopAssets();
}

void OnAuctionDepot(CMyShellDlg&, DWORD) { GetDlgMain().OpenAuctionDepot(static_cast<int>(InteractNpc()), 0); }

void OnCreatureSlotEffect(CMyShellDlg&, DWORD dwData) {
    CDlgBestionBar& bar = GetDlgBestionBar();
    // A creature's id marks that one on the bar. Data 0 clears out the call-outs and selects the
    // current creature again so that the open main window is redrawn.
    if (dwData != 0) {
        bar.MarkBestion("interface004", dwData);
        return;
    }
    bar.PurgeCallOuts();
    if (GetDlgBestionMain().IsWindowVisible()) GetDlgBestionMain().SelectBestion(GetDlgBestionMain().m_nSelIndex);
}

void OnCreatureChanged(CMyShellDlg&, DWORD dwData) {
    CDlgBestionMain& main = GetDlgBestionMain();
    // The windows are brought up to date only when the main window's source is 0; the level notice
    // and the final post happen for any source.
    if (main.GetSource() == 0) {
        CDlgBestionBar& bar = GetDlgBestionBar();
        bar.PurgeCallOuts();
        if (main.IsWindowVisible()) main.SelectBestion(GetDlgBestionMain().m_nSelIndex);
        if (GetDlgBestionSkill().IsWindowVisible()) GetDlgBestionSkill().Refresh();
        // Read as signed, so 0 and negative values skip the regrouping. Value 4 also updates the
        // hero's creatures, which must come before the bar groups them.
        if (static_cast<int>(dwData) > 0) {
            if (dwData == 4) g_objHero.UpdateCreatures();
            bar.GroupBestions();
            // The slots can be redrawn only once the bar has a real window; the grouping above
            // does not need one.
            if (bar.GetSafeHwnd()) {
                bar.RefreshSlots();
                bar.UpdateSlots();
                bar.UpdateJoinOrder();
            }
        }
        if (dwData == 2) {
            CDlgTalentCooldown& cooldown = GetDlgTalentCooldown();
            // The cooldown window goes when its creature is no longer among the hero's.
            if (!g_objHero.GetPetByItemId(cooldown.GetBestion())) cooldown.ShowWindow(SW_HIDE);
        }
    }
    // The same dwData is also tried as an item id here; a value that matches no item simply gives
    // no notice.
    CItem* pItem = g_objHero.FindItem(dwData, 1);
    const DWORD dwValue = pItem ? pItem->GetCreatureValue() : 0;
    // The whole thousands of the value must reach 70: 70999 gives 70 and shows the notice, 69999
    // gives 69 and does not.
    if (pItem && dwValue >= 1000 && dwValue / 1000 >= 70) g_objHero.ShowCreatureLevelNotice(pItem);
    PostCmd(1492, 0);
}

}  // namespace

void RegisterGameEventCommandBodies(CCommandTable& table) {
    struct Row {
        DWORD dwId;
        CommandBody pBody;
    };
    // One body may serve several numbers: 1030 and 1031, 1051 and 1054, and 1115 and 1176 are such
    // pairs, so a change to one of these bodies affects both commands.
    static const Row kRows[] = {
        {694, OnNameQuestion230269}, {795, OnNameQuestion290050}, {796, OnNameQuestion290051},
        {1014, OnTradeRequest},
        {1017, OnNpcTalk},
        {1019, OnEquipmentChanged},  {1020, OnTeamChanged},
        {1021, OnTeamRequest},       {1022, OnTeamRequest2},      {1024, OnPkModeChanged},
        {1025, OnGameEntered},       {1026, OnHeroChanged},       {1027, OnRoleDetail},
        {1030, OnRoleFramePage2},    {1031, OnRoleFramePage2},    {1032, OnLeaderRequest},
        {1033, OnLeaderRequest2},    {1034, OnCorpsChanged},      {1036, OnPendingMagic},
        {1037, OnXpStarted},         {1038, OnXpEnded},           {1039, OnXpZero},
        {1041, OnErrorBox10110},     {1042, OnGroupShow},
        {1044, OnSyndicateScreens},  {1050, OnBadEffect},         {1051, OnXpBarRefresh},
        {1052, OnSideRequest},       {1053, OnMissionState},      {1054, OnXpBarRefresh},
        {1060, OnMapEntered},        {1062, OnShopRefresh},       {1063, OnShopOwnershipRefresh},
        {1067, OnLocateMode},        {1068, OnRoleRequest},       {1069, OnPickMode},
        {1070, OnModelTurn},         {1071, OnCorpsPostFill},     {1072, OnMemberPopups},
        {1074, OnViewEquipArrived},  {1077, OnDicePanels},        {1078, OnDicePanelsHide},
        {1079, OnCasinoRefresh},     {1083, OnErrorBox10399},     {1084, OnHideQuestions},     {1085, OnTypedBox21},
        {1086, OnHeroTextBox},       {1087, OnItemConfirm},       {1088, OnTypedBox28},
        {1091, OnTutorNotice},       {1092, OnTutorNotice2},      {1094, OnPlayerTaskList},    {1095, OnPlayerTaskDetail},  {1096, OnPlayerTaskMode<1>},
        {1097, OnPlayerTaskMode<0>}, {1099, OnPlayerTaskMode<2>}, {1100, OnPlayerTaskSet},
        {1103, OnInlayChoice},       {1105, OnTutorBoardPublish}, {1106, OnTutorQuery},        {1107, OnTutorListQuery},
        {1108, OnTutorBoardMine},    {1109, OnTutorBoard},        {1110, OnBestionFace40},
        {1111, OnBestionRevive0},    {1112, OnBestionRevive1},    {1113, OnBestionDataOfNpc},
        {1114, OnTutorLists},        {1115, OnChangeHair},        {1116, OnShopPanel},
        {1117, OnShopPrice},         {1118, OnShopQuestion},      {1120, OnAuctionBid},        {1121, OnAuctionItem},       {1122, OnAuctionBidValue},
        {1123, OnAuctionBidHide},    {1124, OnCraftPage<0>},      {1125, OnCraftPage<1>},
        {1126, OnCraftPage<2>},      {1127, OnCraftPage<3>},      {1128, OnShopPurchaseClose},
        {1129, OnAuctionDepot},      {1130, OnCreatureSlotEffect}, {1131, OnCreatureChanged},
        {1176, OnChangeHair},
    };
    for (const Row& row : kRows) table.SetBody(CMD_STAGE_WINDOWPROC, row.dwId, row.pBody);
}
