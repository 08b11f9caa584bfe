// The main window's own commands of the login window and exit, castle
// placement, item texts, the chat report, the hall of fame and the celebrity
// challenge, team missions and instances.
#include <cstdio>

#include "base/MyData.h"
#include "base/MyDataParser.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/GuiConfig.h"
#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "social/CastleManager.h"
#include "social/SocialManagers.h"
#include "social/SyndicateManager.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgCelebChallenge.h"
#include "ui/activities/DlgNumenSelect.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/trade/DlgNpcScriptDialog.h"
#include "ui/main/MainPanelDialogs.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/organisation/DlgFameHall.h"
#include "ui/organisation/DlgCastlePlacement.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/relations/DlgTeamSearch.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "ui/trade/DlgEquipCompose.h"
#include "ui/trade/DlgEquipLevelUp.h"
#include "ui/trade/DlgVipBar.h"
#include "ui/trade/TradeDialogs.h"
#include "views/MissionManager.h"

namespace {



// Closes the main window's panels 0, 1 and 2, for commands that bring up something of their own
// and want none of them left open.
void CloseAllSlots() {
    GetDlgMain().ClosePanel(0);
    GetDlgMain().ClosePanel(1);
    GetDlgMain().ClosePanel(2);
}

// --- login window and exit --------------------------------------------------

void OnTimeRead(CMyShellDlg&, DWORD) {}

// The password is typed into the confirm box, so its name edit is shown, focused and given its
// background here. The request posted last carries the two flags and text 110102 under number
// 100015.
void OnDepotPasswordRequest(CMyShellDlg& dlg, DWORD) {
    dlg.CloseTopWindow(0, 1);
    cmdreply::SystemLine(110104);
    // The sound's name comes from the window's layout; an absent or empty entry leaves the request
    // silent.
    const char* pszSound = g_objGuiConfig.GetLayoutString(&dlg, CMyShellDlg::IDD, "SoundDepotPassOpen");
    if (pszSound && pszSound[0])
        if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->PlaySound(pszSound);
    CMyData data;
    data["bEdtDataShowCFM"].SetInt(1);
    data["EdtNamePassType"].SetInt(1);
    CKvEdit& edit = GetDlgConfirm().NameEdit();
    edit.ShowWindow(SW_SHOW);
    edit.SetFocus();
    edit.SetBackGroundAni("PublicSashName");
    cmdreply::PostConfirmRequest(data, GameText(110102), 100015);
}

// The member is looked up for the name in the question. An id the syndicate manager does not know
// shows no box; otherwise the id is handed to the confirm box together with 423.
void OnAskMemberOut(CMyShellDlg&, DWORD dwData) {
    const CSyndicateManager::SynMemberInfo* pMember = g_objHero.GetSynMgr()->GetMember(dwData);
    if (!pMember) return;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 110111, {pMember->szName});
    ShowConfirmBox(423, szText, static_cast<int>(dwData));
}

// Panels and both NPC windows are put away before the hero activates the NPC. With the activation
// last, a window it may open is not hidden again by these calls.
void OnTalkToRole(CMyShellDlg&, DWORD dwData) {
    CloseAllSlots();
    GetDlgMain().HideSidePanels();
    cmdreply::HideIfShown(GetDlgNpcTalk());
    cmdreply::HideIfShown(GetDlgNpcScriptDialog());
    g_objHero.ActivateNpc(dwData, 0);
}

// --- castle placement ---------------------------------------------------------

void OnCastleSubBar(CMyShellDlg& dlg, DWORD dwData) {
    CCastleManager* pCastle = GetCastleManager();
    if (dwData != 0) {
        // Nonzero data can only show the place button, and only in castle state 0 or 1; in another
        // state nothing changes. Zero data takes the other path: the button goes and the creature
        // bar is shown.
        if (pCastle->IsCastleState0() || pCastle->IsCastleState1()) GetDlgMiniMap().ShowPlaceButton(TRUE);
        return;
    }
    GetDlgMiniMap().ShowPlaceButton(FALSE);
    dlg.ShowCreatureBar();
}

// Mode 0 replaces whatever operate mode was set before, such as the 35 or 36 of OnChatReport.
void OnNormalMouse(CMyShellDlg& dlg, DWORD) { dlg.SetOperateMode(0); }
void OnPlacementRefresh(CMyShellDlg&, DWORD) { GetDlgCastlePlacement().Refresh(); }
void OnPlacementBar(CMyShellDlg& dlg, DWORD) { dlg.ShowPlacementBar(); }

// --- item texts -------------------------------------------------------------------

template <int Kind>
void OnItemFlagText(CMyShellDlg&, DWORD dwData) {
    // Kind picks the item's flag text; the table binds 3, 8, 9, 10 and 11 to commands 3002 to 3006
    // in that order. An item that is not found shows nothing.
    if (CItem* pItem = g_objHero.FindItem(dwData, 1)) ShowMsgBox(pItem->GetFlagText(Kind));
}

// A pet item in use is refused with box 446 before the question is reached. For another item the
// data goes along as targetIDCFM, and flag text 4 is the question.
void OnItemRelease(CMyShellDlg&, DWORD dwData) {
    CItem* pItem = g_objHero.GetPackageItem(static_cast<int>(dwData), 1);
    if (!pItem) return;
    if (g_objHero.IsPetItemInUse(pItem)) {
        cmdreply::ShowTypedBox(446, GameText(127314));
        return;
    }
    CMyData data;
    data["targetIDCFM"].SetInt(static_cast<int>(dwData));
    cmdreply::PostConfirmRequest(data, pItem->GetFlagText(4), 100078);
}

// --- chat report -----------------------------------------------------------------

void OnChatReport(CMyShellDlg& dlg, DWORD dwData) {
    // The data is read as signed. Above 0 it opens the report window in panel 2 with that value, 0
    // goes on to choose an operate mode, and a negative value such as 0xFFFFFFFF (-1) does
    // nothing.
    if (static_cast<int>(dwData) > 0) {
        GetDlgMain().SetPanelKind(2, 235);
        GetDlgChatReport().ShowWindow(SW_SHOW);
        GetDlgChatReport().Open(static_cast<int>(dwData));
        return;
    }
    if (dwData != 0) return;
    IGameUI* pUI = GetGameUI();
    const DWORD dwFlags = pUI ? pUI->GetMode() : 0;
    // Bit 2 is tested first, so a mode of 3 gives operate mode 36, not 35. With neither bit set,
    // or with no interface object (flags 0), nothing happens.
    if (dwFlags & 2) {
        ShowMsgBox(GameText(200064));
        dlg.SetOperateMode(36);
    } else if (dwFlags & 1) {
        ShowMsgBox(GameText(200004));
        dlg.SetOperateMode(35);
    }
}

void OnReportNotice(CMyShellDlg&, DWORD) {
    char szText[128] = "";
    cmdreply::Format(szText, sizeof szText, 200061, {g_objHero.GetNoticeName(0)});
    ShowMsgBox(szText);
}

void OnSelectTask(CMyShellDlg&, DWORD dwData) { GetHeroTask()->Select(dwData); }
void OnPlainNotice(CMyShellDlg&, DWORD) { GetDlgPlainNotice().ShowWindow(SW_SHOW); }

// 3133: asks before leaving the slot machine, with the coins at stake.
void OnSlotMachineStake(CMyShellDlg&, DWORD) {
    CDlgSlotMachine& slot = GetDlgSlotMachine();
    // With the window already closed there is nothing to leave, so no question is asked.
    if (!slot.IsWindowVisible()) return;
    const int nRate = slot.GetCoinRate();
    char szText[256] = "";
    // A bet is asked about before the coins still held: 5 coins bet at a rate of 10 put 5 and 50
    // into text 170093. Without a bet the held coins go into 170094, and with none of those either
    // no box appears.
    if (slot.GetCoinsBet() != 0) {
        cmdreply::Format(szText, sizeof szText, 170093, {slot.GetCoinsBet(), slot.GetCoinsBet() * nRate});
    } else {
        if (slot.GetCoins() <= 0) return;
        cmdreply::Format(szText, sizeof szText, 170094, {slot.GetCoins(), slot.GetCoins() * nRate});
    }
    ShowConfirmBox(3134, szText, 0);
}

void OnPkEffect(CMyShellDlg&, DWORD dwData) { GetDlgMain().ShowPkEffect(dwData != 0); }

// --- hall of fame and celebrity challenge -------------------------------------

void OnWalkToStatue(CMyShellDlg&, DWORD dwData) {
    // The target is packed into the data, the first coordinate in the low 16 bits and the second
    // in the high 16: 0x00C80064 walks to 100, 200.
    GetAutoPathManager()->MoveTo(static_cast<int>(dwData & 0xFFFF), static_cast<int>(dwData >> 16), nullptr, 1, 0, 1);
    cmdreply::HideIfShown(GetDlgFameHall());
}
void OnCelebRefresh(CMyShellDlg&, DWORD) { GetDlgCelebChallenge().Refresh(); }
void OnCelebCreatures(CMyShellDlg&, DWORD) { GetDlgCelebChallenge().RefreshCreatures(); }
void OnCelebStatueResult(CMyShellDlg&, DWORD) { GetDlgCelebStatueResult().Open(); }
// 3408: the celebrity of the key, with the challenge button.
void OnCelebData(CMyShellDlg&, DWORD dwData) {
    // An open window is hidden first, so Show starts from a closed one for the new key.
    cmdreply::HideIfShown(GetDlgCelebChallenge());
    GetDlgCelebChallenge().Show(dwData, 0);
}
// Nonzero data enables button 1624 and closes the hall of fame and challenge windows; zero only
// disables the button and leaves both windows as they are.
void OnSurrenderButton(CMyShellDlg& dlg, DWORD dwData) {
    dlg.EnableCtrlButton(1624, dwData != 0);
    if (dwData == 0) return;
    cmdreply::HideIfShown(GetDlgFameHall());
    cmdreply::HideIfShown(GetDlgCelebChallenge());
}
// The hall buttons, numbered from 3385 up, are switched together with button 1627. Switching off
// also resets the chosen hall to -1, so an earlier choice does not outlive the buttons.
void OnHallButtons(CMyShellDlg& dlg, DWORD dwData) {
    dlg.EnableCtrlButton(1627, dwData != 0);
    if (dwData != 0) {
        cmdreply::HideIfShown(GetDlgFameHall());
        cmdreply::HideIfShown(GetDlgCelebChallenge());
        for (int i = 0; i < CMyShellDlg::HALL_BUTTON_AMOUNT; ++i) dlg.EnableCtrlButton(3385 + i, TRUE);
        return;
    }
    for (int i = 0; i < CMyShellDlg::HALL_BUTTON_AMOUNT; ++i) dlg.EnableCtrlButton(3385 + i, FALSE);
    GetFamilyRankManager()->SetChosenHall(-1);
}
// The button is enabled even when the manager has no timer; only the 30000 countdown is then left
// out.
void OnFamilyRankCountdown(CMyShellDlg& dlg, DWORD) {
    dlg.EnableCtrlButton(1628, TRUE);
    if (CMsTimer* pTimer = GetFamilyRankManager()->GetTimer()) pTimer->Start(30000);
}
void OnHallQuestion(CMyShellDlg&, DWORD) { cmdreply::ShowKindBox(GameText(220026), 100084); }

// --- team missions and instances --------------------------------------------------

void OnInstanceEffects(CMyShellDlg&, DWORD) {
    // Several handlers below share this guard: the command updates a window that is already
    // showing and does not open a hidden one.
    if (GetDlgInstanceStatus().IsWindowVisible()) GetDlgInstanceStatus().PlayUpdateEffects();
}
// Nonzero data means the finish effect, zero the fail effect. The test keeps a repeated command
// from adding the same effect again while the hero still carries it.
void OnMissionEffect(CMyShellDlg&, DWORD dwData) {
    const char* pszName = dwData != 0 ? "mission_finish" : "mission_fail";
    CGameEffectSet& effects = g_objHero.GetBodyEffect();
    if (!effects.Test(pszName)) effects.Add(pszName, 0, 0, 0, 0);
}
// 1 brings up both panels and 0 takes both away; another value leaves them as they are.
void OnInstancePanels(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1) {
        cmdreply::ShowIfHidden(GetDlgInstanceStatus());
        cmdreply::ShowIfHidden(GetDlgFastestRecord());
    } else if (dwData == 0) {
        cmdreply::HideIfShown(GetDlgInstanceStatus());
        cmdreply::HideIfShown(GetDlgFastestRecord());
    }
}
void OnAscendInvite(CMyShellDlg&, DWORD dwData) { GetDlgAscendInvite().Open(dwData != 0); }
// The data is itself the number of the text, so whoever posts the command picks the wording while
// the box type stays 459.
void OnTypedNotice459(CMyShellDlg&, DWORD dwData) {
    cmdreply::ShowTypedBox(459, GameText(dwData), g_objHero.GetTypedBoxValue());
}
void OnNpcExchange(CMyShellDlg&, DWORD dwData) {
    CDlgNpcScriptDialog& exchange = GetDlgNpcScriptDialog();
    // An open window is left alone, so a repeated command does not start it over. Otherwise panels
    // 0 and 2 are closed before it opens; panel 1 is not touched.
    if (!exchange.IsWindowVisible()) {
        GetDlgMain().ClosePanel(0);
        GetDlgMain().ClosePanel(2);
        if (dwData <= 1) exchange.Open(static_cast<int>(dwData));
    }
    // The beginner tasks hear of kinds 5 and 6 in either case, also when the window was already
    // open.
    GetBeginnerTaskManager().OnKindEvent(5);
    GetBeginnerTaskManager().OnKindEvent(6);
}
void OnAddFriendInView(CMyShellDlg&, DWORD dwData) {
    // The id must belong to a player in the player set; for one that is not there no friend
    // request is made.
    if (CPlayer* pPlayer = GetPlayerSet().GetPlayer(dwData, FALSE)) g_objHero.ApplyAddFriend(pPlayer->GetID(), 0);
}
void OnTeamTroop(CMyShellDlg&, DWORD) {
    // Same order as in OnChatReport: panel 2 takes its kind, 239 here, then the window is shown,
    // and Open is called last.
    GetDlgMain().SetPanelKind(2, 239);
    GetDlgTeamTroop().ShowWindow(SW_SHOW);
    GetDlgTeamTroop().Open();
}
void OnTeamSearched(CMyShellDlg&, DWORD) {
    // The window is not hidden here; it only starts its leave effect. Hiding is left to
    // OnTeamSearchClose, command 3609.
    if (GetDlgTeamSearch().IsWindowVisible()) GetDlgTeamSearch().StartLeaveEffect();
}
void OnTeamSearchClose(CMyShellDlg&, DWORD) {
    GetDlgTeamSearch().ShowWindow(SW_HIDE);
    cmdreply::HideIfShown(GetDlgGroup());
    cmdreply::HideIfShown(GetDlgTeamInfo());
}
void OnTextRequest(CMyShellDlg&, DWORD) {
    CMyData data;
    // Text 260327 is not displayed here but parsed into the key and value data that is posted with
    // 100001, so editing that text changes the request.
    MyDataFromText(GameText(260327), data);
    PostCmdData1128(data, 100001);
}
template <int Kind>
void OnMissionPlay(CMyShellDlg&, DWORD) {
    // Kinds 0, 1 and 2 belong to commands 3611, 3612 and 3613.
    GetMissionManager()->PlayMissionEffect(Kind);
}
// Shared by 3614 and 3615. Records are requested only when the window was hidden, so changing the
// page of an open window makes no new request; the page is set in both cases.
void ShowRecordPage(DWORD dwData) {
    CDlgInstanceRecord& record = GetDlgInstanceRecord();
    if (!record.IsWindowVisible()) {
        record.ShowWindow(SW_SHOW);
        GetMissionManager()->RequestRecords(0);
    }
    record.ShowPage(static_cast<int>(dwData));
}
void OnInstanceRecord(CMyShellDlg&, DWORD dwData) { ShowRecordPage(dwData); }
// The refresh runs before the page is set and also on a hidden window, which ShowRecordPage then
// opens.
void OnInstanceRecordRefresh(CMyShellDlg&, DWORD dwData) {
    GetDlgInstanceRecord().Refresh();
    ShowRecordPage(dwData);
}
// Bound to both 3616 and 3617.
void OnReturnHome(CMyShellDlg&, DWORD) { cmdreply::ShowIfHidden(GetDlgReturnHome()); }
// Both questions go out under 100080; the second also carries targetIDCFM 1, which marks it apart
// from the first. Data above 1 asks nothing.
void OnRecordQuestion(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) {
        cmdreply::ShowKindBox(GameText(260355), 100080);
    } else if (dwData == 1) {
        CMyData data;
        data["targetIDCFM"].SetInt(1);
        cmdreply::PostConfirmRequest(data, GameText(260356), 100080);
    }
}
// The effect is taken off only if the hero carries it, but the return-home window is closed either
// way.
void OnRecordHolderGone(CMyShellDlg&, DWORD) {
    CGameEffectSet& effects = g_objHero.GetBodyEffect();
    if (effects.Test("record_holder")) effects.Del("record_holder");
    cmdreply::HideIfShown(GetDlgReturnHome());
}
// Nothing is opened or closed here: an open compose window is told of the item update, and a
// hidden one stays untouched.
void OnComposeToggle(CMyShellDlg&, DWORD) {
    if (GetDlgEquipCompose().IsWindowVisible()) GetDlgEquipCompose().OnItemUpdated();
}
void OnSignUpList(CMyShellDlg&, DWORD) {
    // The test is for the list and not for the window, so no refresh is made while the window is
    // open without its list.
    if (GetDlgMissionSignUp().IsListShown()) GetDlgMissionSignUp().RefreshList();
}
void OnMissionDone(CMyShellDlg&, DWORD) {
    // Nothing is posted until the mission manager reports the mission as finished.
    if (GetMissionManager()->IsFinished()) PostCmd1126(77, 0);
}
void OnSignUpReopen(CMyShellDlg&, DWORD) {
    if (GetDlgMissionSignUp().IsWindowVisible()) GetDlgMissionSignUp().ShowRecordPage();
}
void OnSignUpPaid(CMyShellDlg&, DWORD dwData) {
    if (GetDlgMissionSignUp().IsWindowVisible()) GetDlgMissionSignUp().SetBackSection(dwData != 0);
}
void OnMissionAssess(CMyShellDlg&, DWORD) { cmdreply::ShowIfHidden(GetDlgMissionAssess()); }
void OnFastestRecord(CMyShellDlg&, DWORD) {
    if (GetDlgFastestRecord().IsWindowVisible()) GetDlgFastestRecord().Refresh();
}
void OnVipMissions(CMyShellDlg&, DWORD) {
    CDlgVipMission& vip = GetDlgVipMission();
    // Refresh comes before AutoSelect, so the selection works on refreshed contents, and it runs
    // only while the sign-up window is open too. The mission list below is refreshed whether or
    // not this window shows.
    if (vip.IsWindowVisible()) {
        vip.Refresh();
        if (GetDlgMissionSignUp().IsWindowVisible()) vip.AutoSelect();
    }
    if (GetDlgMissionList().IsWindowVisible()) GetDlgMissionList().Refresh();
}
// Panels, top window, side panels and mission list are cleared away first, then the VIP mission
// and sign-up windows are shown together. Showing them earlier could let CloseTopWindow take one
// of them away again.
void OnVipMissionOpen(CMyShellDlg& dlg, DWORD) {
    CloseAllSlots();
    dlg.CloseTopWindow(0, 1);
    GetDlgMain().HideSidePanels();
    cmdreply::HideIfShown(GetDlgMissionList());
    cmdreply::ShowIfHidden(GetDlgVipMission());
    cmdreply::ShowIfHidden(GetDlgMissionSignUp());
}
void OnVipBar(CMyShellDlg&, DWORD dwData) {
    if (GetDlgVipBar().IsWindowVisible()) GetDlgVipBar().StartAlert(dwData);
}
// Unlike OnVipBar, the next three handlers act on the bar without testing whether it is visible.
void OnVipBarNextRow(CMyShellDlg&, DWORD) { GetDlgVipBar().NextRow(); }
void OnVipBarHide(CMyShellDlg&, DWORD) { GetDlgVipBar().ShowWindow(SW_HIDE); }
void OnVipBarBlink(CMyShellDlg&, DWORD) { GetDlgVipBar().StartBlink(TRUE); }
void OnDepartSeats(CMyShellDlg&, DWORD) {
    if (GetDlgMissionDepart().IsWindowVisible()) GetDlgMissionDepart().RefreshSeats();
}
void OnDepartCountdown(CMyShellDlg&, DWORD dwData) {
    if (GetDlgMissionDepart().IsWindowVisible()) GetDlgMissionDepart().ShowSeatDetail(static_cast<int>(dwData));
}
// Failure (3810) and success (3811) arrive as separate commands and meet in one OnResult, told
// apart by the result code.
void OnLevelUpFailed(CMyShellDlg&, DWORD) { GetDlgEquipLevelUp().OnResult(CDlgEquipLevelUp::RESULT_FAILED); }
void OnLevelUpDone(CMyShellDlg&, DWORD) { GetDlgEquipLevelUp().OnResult(CDlgEquipLevelUp::RESULT_DONE); }
// The amount appears only in the question's text. The box gets 3815, the number bound to
// OnExpBallRefresh in the table, with 0 as its data.
void OnExpAmountQuestion(CMyShellDlg&, DWORD dwData) {
    char szText[512] = "";
    cmdreply::Format(szText, sizeof szText, 280100, {static_cast<int>(dwData)});
    ShowConfirmBox(3815, szText, 0);
}
void OnExpBallRefresh(CMyShellDlg&, DWORD) { GetDlgExpBallUse().Apply(); }
// The deity screen's intro worker handed back.
void OnNumenIntroDone(CMyShellDlg&, DWORD) { GetDlgNumenSelect().OnIntroDone(); }

}  // namespace

// Binds the handlers above to their command numbers; a new handler needs an entry here before a
// command can reach it. Templated handlers appear once for each kind they serve.
void RegisterActivityCommandBodies(CCommandTable& table) {
    struct Row {
        DWORD dwId;
        CommandBody pBody;
    };
    static const Row kRows[] = {
        {2000, OnTimeRead},           {2002, OnDepotPasswordRequest}, {2003, OnAskMemberOut},
        {2004, OnTalkToRole},         {2200, OnCastleSubBar},         {2201, OnNormalMouse},
        {2202, OnPlacementRefresh},   {2203, OnPlacementBar},         {3002, OnItemFlagText<3>},
        {3003, OnItemFlagText<8>},    {3004, OnItemFlagText<9>},      {3005, OnItemFlagText<10>},
        {3006, OnItemFlagText<11>},   {3007, OnItemRelease},          {3100, OnChatReport},
        {3101, OnReportNotice},       {3119, OnSelectTask},           {3132, OnPlainNotice},
        {3133, OnSlotMachineStake},   {3200, OnPkEffect},             {3230, OnWalkToStatue},
        {3404, OnCelebRefresh},         {3405, NoCommandBody},
        {3406, OnCelebCreatures},     {3407, OnCelebStatueResult},    {3408, OnCelebData},
        {3409, OnSurrenderButton},    {3410, OnHallButtons},          {3412, OnFamilyRankCountdown}, {3413, OnHallQuestion},        {3414, OnInstanceEffects},
        {3415, OnMissionEffect},      {3416, OnInstancePanels},       {3432, OnAscendInvite},
        {3500, OnTypedNotice459},     {3501, OnNpcExchange},          {3600, OnAddFriendInView},
        {3607, OnTeamTroop},            {3608, OnTeamSearched},
        {3609, OnTeamSearchClose},    {3610, OnTextRequest},          {3611, OnMissionPlay<0>},
        {3612, OnMissionPlay<1>},     {3613, OnMissionPlay<2>},       {3614, OnInstanceRecord},
        {3615, OnInstanceRecordRefresh}, {3616, OnReturnHome},        {3617, OnReturnHome},
        {3619, OnRecordQuestion},     {3620, OnRecordHolderGone},     {3622, OnComposeToggle},
        {3702, OnSignUpList},         {3703, OnMissionDone},          {3704, OnSignUpReopen},
        {3705, OnSignUpPaid},         {3706, OnMissionAssess},        {3718, OnFastestRecord},
        {3800, OnVipMissions},        {3804, OnVipMissionOpen},       {3805, NoCommandBody},
        {3806, OnVipBar},             {3807, OnDepartSeats},          {3808, OnDepartCountdown},
        {3810, OnLevelUpFailed},      {3811, OnLevelUpDone},          {3814, OnExpAmountQuestion},
        {3815, OnExpBallRefresh},     {CDlgNumenSelect::CMD_INTRO_DONE, OnNumenIntroDone},
    };
    // Each row goes to the window procedure stage. A command of another stage cannot be a row and
    // needs its own SetBody call, as the three below.
    for (const Row& row : kRows) table.SetBody(CMD_STAGE_WINDOWPROC, row.dwId, row.pBody);
    // The VIP bar's rows at the message map, its blink at the second dispatcher.
    table.SetBody(CMD_STAGE_MYMESSAGE, 895, OnVipBarNextRow);
    table.SetBody(CMD_STAGE_MYMESSAGE, 896, OnVipBarHide);
    table.SetBody(CMD_STAGE_DISPATCH2, 3965, OnVipBarBlink);
}
