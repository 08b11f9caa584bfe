// The commands of the relation windows: the page switch and the cards that
// the server's detail answers fill, the confirm questions of removing a
// friend, partner, contact, enemy or chat friend and of leaving the tutor,
// the pointer modes of the make buttons, the refreshes when a list changed
// and the GUI event broadcast.
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "commands/CommandTable.h"
#include "gui/KvDialog.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"
#include "messages/MsgFriendQuery.h"
#include "shell/MyShellDlg.h"
#include "social/FriendInfo.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/main/MainPanelDialogs.h"
#include "ui/relations/DlgContactTab.h"
#include "ui/relations/DlgEnemyTab.h"
#include "ui/relations/DlgFriendAmityPanel.h"
#include "ui/relations/DlgFriendList.h"
#include "ui/relations/DlgFriendTab.h"
#include "ui/relations/DlgPartnerTab.h"
#include "ui/relations/DlgSectTab.h"
#include "ui/relations/DlgStudentPanel.h"
#include "ui/relations/DlgStudentTab.h"
#include "ui/relations/DlgTutorBlessing.h"
#include "ui/relations/DlgTutorCard.h"
#include "ui/relations/DlgTutorPanel.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/ConfirmRequests.h"

namespace {

// Binds numbered commands to small functions that drive the relation windows, each function taking
// the shell dialog and one DWORD whose meaning belongs to that command. Removals run in two steps:
// one command builds the question, and the command posted by its OK does the work, with the same
// data value telling both which relation is meant. Answers and list changes go to windows that
// already exist, often only while they are visible, and ids of earlier queries are read back from
// the hero. RegisterRelationCommandBodies at the end ties each function to its stage and number.
constexpr int kRelationChannel = 2005;
constexpr DWORD kRelationRed = 0xff0000;

void RelationLine(DWORD idText) {
    g_objChatMsgManager.AddMsgById(static_cast<int>(idText), kRelationChannel, kRelationRed, 0, 0, 0);
}

// A confirm box of a kind: the text, "targetIDCFM" and the command its OK posts.
void ConfirmOfKind(DWORD dwKind, const char* pszText, int nTarget, int nOkCmd, int nOkData) {
    // The OK data travels twice, once as a named value in the box's data and once as the last
    // argument, so both carry the same number. Cmd72 with data 3, for example, gives target 3, OK
    // command 49 and OK data 3, which brings Cmd49 to its partner branch.
    CMyData data;
    data["targetIDCFM"].SetInt(nTarget);
    data["PostCmdOkDataCFM"].SetInt(nOkData);
    PostConfirmBox(data, pszText, dwKind, nOkCmd, 0, nOkData);
}

template <class T>
void ShowRelationWindow(T& dlg) {
    // A window that is already visible gets no second ShowWindow call, so callers may use this
    // without checking first.
    if (!dlg.IsWindowVisible()) dlg.ShowWindow(SW_SHOW);
}

template <class T>
void HideRelationWindow(T& dlg) {
    if (dlg.IsWindowVisible()) dlg.ShowWindow(SW_HIDE);
}

// --- pointer modes and the chat target ------------------------------------------------------

void Cmd69(CMyShellDlg& dlg, DWORD dwData) {
    // When OpenXiuzhen returns true the command ends here, with no chat line and the pointer mode
    // unchanged.
    if (g_objHero.OpenXiuzhen()) return;
    // The data uses the same codes as Cmd72: 3 goes with the partner page and 0 with the friend
    // page. Any other value leaves the pointer mode as it was.
    if (dwData == 3) {
        RelationLine(129901);
        dlg.SetOperateMode(28);
    } else if (dwData == 0) {
        RelationLine(10345);
        dlg.SetOperateMode(4);
    }
}

// Prints the same line as Cmd69 with data 0; only the mode number differs, as in Cmd147 and
// Cmd608.
void Cmd146(CMyShellDlg& dlg, DWORD) {
    RelationLine(10345);
    dlg.SetOperateMode(19);
}

void Cmd147(CMyShellDlg& dlg, DWORD) {
    RelationLine(10345);
    dlg.SetOperateMode(20);
}

void Cmd608(CMyShellDlg& dlg, DWORD) {
    RelationLine(10345);
    dlg.SetOperateMode(32);
}

// Unlike the other pointer commands, this one changes the mode without writing a chat line.
void Cmd916(CMyShellDlg& dlg, DWORD) { dlg.SetOperateMode(43); }

// The name becomes the private-chat target and the chat input takes the keys.
void Cmd837(CMyShellDlg&, DWORD dwData) {
    char szName[129];
    // Without a name nothing below runs, so the chat bar keeps its target, channel and focus.
    if (!TakeCmdName(dwData, szName, sizeof szName)) return;
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetTarget(szName, 5000);
    bar.SetChannel(5002);
    bar.SetInputFocused(TRUE);
}

// --- the pages and their cards -------------------------------------------------------------------

void Cmd836(CMyShellDlg&, DWORD dwData) {
    // Pages are numbered from 1. This only shows the chosen page and hides none of the others; 0
    // and numbers above 6 do nothing.
    switch (dwData) {
    case 1: GetDlgFriendTab().ShowWindow(SW_SHOW); break;
    case 2: GetDlgStudentTab().ShowWindow(SW_SHOW); break;
    case 3: GetDlgSectTab().ShowWindow(SW_SHOW); break;
    case 4: GetDlgPartnerTab().ShowWindow(SW_SHOW); break;
    case 5: GetDlgContactTab().ShowWindow(SW_SHOW); break;
    case 6: GetDlgEnemyTab().ShowWindow(SW_SHOW); break;
    default: break;
    }
}

void Cmd914(CMyShellDlg&, DWORD) { ShowRelationWindow(GetDlgFriendList()); }

// The enemy page toggled; shown, the friend panel traces the enemy pressed.
void Cmd666(CMyShellDlg&, DWORD) {
    CDlgEnemyTab& tab = GetDlgEnemyTab();
    // Hiding returns early, so tracking is started only on the way in and is not touched on the
    // way out.
    if (tab.IsWindowVisible()) {
        tab.ShowWindow(SW_HIDE);
        return;
    }
    ShowRelationWindow(tab);
    GetDlgFriendPanel().StartEnemyTracking();
}

// A friend's or partner's details: the first visible of the windows that
// asked gets them (the friend panel's own step belongs to that window).
void Cmd1040(CMyShellDlg&, DWORD) {
    // The share rank window is hidden whichever window then takes the answer, and also when none
    // does.
    HideRelationWindow(GetDlgFriendShareRank());
    // The order of these tests is the priority, and each return stops the search. With both the
    // friend panel and the friend tab visible, only the panel reacts and the friend card is not
    // filled.
    if (GetDlgFriendAmityPanel().IsWindowVisible()) return GetDlgFriendAmityPanel().OpenSelectedInfo();
    if (GetDlgFriendPanel().IsWindowVisible()) return GetDlgFriendPanel().OpenSelectedInfo();
    if (GetDlgProbationPartnerList().IsWindowVisible()) return GetDlgProbationPartnerList().ShowPartnerInfo();
    // The command's own data is not used: the hero remembers which id was asked for, under 0 for
    // friends and 1 for partners. If both tabs are visible the friend tab wins.
    if (GetDlgFriendTab().IsWindowVisible())
        GetDlgFriendCard().ShowFriend(g_objHero.GetFriendInfoQueryId(0));
    else if (GetDlgPartnerTab().IsWindowVisible())
        GetDlgPartnerCard().ShowPartner(g_objHero.GetFriendInfoQueryId(1));
}

void Cmd1082(CMyShellDlg&, DWORD) {
    // There is no return here, in contrast to Cmd1040: the enemy card is filled even when the
    // friend panel has also opened its details.
    if (GetDlgFriendPanel().IsWindowVisible()) GetDlgFriendPanel().OpenSelectedInfo();
    GetDlgEnemyCard().ShowEnemy(g_objHero.GetRelationDetailsId());
}

// The friend panel lists again what changed while its mode shows it.
void RefreshFriendPanel(int nMode) {
    CDlgFriendPanel& panel = GetDlgFriendPanel();
    // A hidden panel, or one showing another list, is left alone. If enemies change while the
    // panel shows contacts, Cmd1081 passes MODE_ENEMIES, the modes differ and the contacts stay as
    // they are.
    if (!panel.IsWindowVisible() || panel.GetMode() != nMode) return;
    switch (nMode) {
    case CDlgFriendPanel::MODE_PARTNERS: panel.ShowFriendList(); break;
    case CDlgFriendPanel::MODE_ENEMIES: panel.ShowEnemies(); break;
    case CDlgFriendPanel::MODE_CONTACTS: panel.ShowContacts(false); break;
    default: break;
    }
}

void Cmd1453(CMyShellDlg&, DWORD) {
    CHero& hero = g_objHero;
    // The selected contact's window opens before the list is built again.
    if (GetDlgFriendPanel().IsWindowVisible()) GetDlgFriendPanel().OpenSelectedInfo();
    RefreshFriendPanel(CDlgFriendPanel::MODE_CONTACTS);
    // The query is marked as answered before its id is read for the card, so this relies on the id
    // outliving the mark.
    hero.SetContactInfoAnswered();
    GetDlgContactCard().ShowContact(hero.GetContactInfoQueryId());
    PostCmd(CMD_GUI_EVENT, 5);
}

// The contact list changed without a detail answer: the same refresh and event as Cmd1453, but no
// card is opened.
void Cmd1451(CMyShellDlg&, DWORD) {
    RefreshFriendPanel(CDlgFriendPanel::MODE_CONTACTS);
    PostCmd(CMD_GUI_EVENT, 5);
}

void Cmd4235(CMyShellDlg&, DWORD dwData) {
    CDlgFriendInfoCard& card = GetDlgFriendInfoCard();
    ShowRelationWindow(card);
    card.ShowInfo(dwData);
}

void Cmd4236(CMyShellDlg&, DWORD) {
    CDlgFriendList& list = GetDlgFriendList();
    // A hidden list keeps whatever its name field holds.
    if (list.IsWindowVisible()) list.ClearNameField();
}

void Cmd859(CMyShellDlg&, DWORD dwData) { GetDlgStudentCard().ShowRelation(dwData); }
void Cmd861(CMyShellDlg&, DWORD dwData) { GetDlgSectCard().ShowRelation(dwData); }
void Cmd862(CMyShellDlg&, DWORD dwData) { GetDlgTutorCard().ShowRelation(dwData); }
void Cmd863(CMyShellDlg&, DWORD dwData) { GetDlgGrandStudentCard().ShowRelation(dwData); }

void Cmd860(CMyShellDlg&, DWORD dwData) {
    // The child list needs the member's name as well as the id, so an id the tutor data does not
    // know opens nothing.
    if (const CRoleListInfo* pInfo = GetTutor()->GetMember(dwData)) GetDlgRelationListChild().OpenFor(dwData, pInfo->szName);
}

void Cmd518(CMyShellDlg&, DWORD) { GetDlgMain().ClosePanel(0); }

// The window is disabled, not hidden: it stays on screen without taking input. Hiding it is left
// to Cmd1040.
void Cmd443(CMyShellDlg&, DWORD) { GetDlgFriendShareRank().EnableWindow(FALSE); }

void Cmd229(CMyShellDlg&, DWORD dwData) { GetDlgMain().ShowTutorBlessing(static_cast<int>(dwData)); }

void Cmd3038(CMyShellDlg&, DWORD) {
    CDlgOnlineShowSetup& setup = GetDlgOnlineShowSetup();
    setup.ShowWindow(setup.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

// --- lists that changed -------------------------------------------------------------------------

void RefreshInviteList() {
    CDlgInvite& invite = GetDlgInvite();
    if (invite.IsWindowVisible()) invite.RefreshList();
}

void Cmd1018(CMyShellDlg&, DWORD dwData) {
    // These two values skip everything below, the GUI events included.
    if (dwData == 10 || dwData == 20) return;
    RefreshInviteList();
    // The amity panel is told without a visibility test, while the invite list and the friend
    // panel are refreshed only when shown.
    GetDlgFriendAmityPanel().ShowFriendList();
    RefreshFriendPanel(CDlgFriendPanel::MODE_PARTNERS);
    // The event number tells which relation changed: 1 and 2 are posted here, 3 by the tutor
    // commands, 4 for enemies and 5 for contacts.
    PostCmd(CMD_GUI_EVENT, 1);
    PostCmd(CMD_GUI_EVENT, 2);
}

void Cmd1081(CMyShellDlg&, DWORD) {
    RefreshFriendPanel(CDlgFriendPanel::MODE_ENEMIES);
    PostCmd(CMD_GUI_EVENT, 4);
}

void Cmd1093(CMyShellDlg&, DWORD) {
    // The main window is refreshed regardless of what is open; the invite list, tutor panel and
    // student panel below follow only if visible.
    GetDlgMain().RefreshOnlineTutors();
    RefreshInviteList();
    CDlgTutorPanel& panel = GetDlgTutorPanel();
    if (panel.IsWindowVisible()) panel.Refresh();
    CDlgStudentPanel& students = GetDlgStudentPanel();
    if (students.IsWindowVisible()) students.RefreshStudentView();
    PostCmd(CMD_GUI_EVENT, 3);
}

void Cmd1889(CMyShellDlg&, DWORD) {
    CDlgTutorPanel& panel = GetDlgTutorPanel();
    // This rebuilds the tutor panel's list, where Cmd1093 calls its Refresh, and it leaves the
    // student panel and invite list alone.
    if (panel.IsWindowVisible()) panel.RebuildList();
    PostCmd(CMD_GUI_EVENT, 3);
}

void Cmd4031(CMyShellDlg&, DWORD dwData) { CKvDialog::BroadcastEvent(static_cast<int>(dwData)); }

// --- removing a friend, partner, contact or enemy --------------------------------------------------

void Cmd72(CMyShellDlg&, DWORD dwData) {
    // Data outside the two known codes is dropped before any text is built, so the else branch
    // below can only mean 3, the partner.
    if (dwData != 0 && dwData != 3) return;
    char szText[512] = "";
    if (dwData == 0) {
        const char* pszName = GetDlgFriendTab().GetSelectedName();
        FormatGameText(szText, sizeof szText, GameText(260016), {pszName});
        GetDlgFriendCard().ShowWindow(SW_HIDE);
    } else {
        const char* pszName = GetDlgPartnerTab().GetSelectedName();
        FormatGameText(szText, sizeof szText, GameText(129902), {pszName});
        GetDlgPartnerCard().ShowWindow(SW_HIDE);
    }
    // Only the code 0 or 3 goes with the question, not an id. Cmd49 uses it to choose the tab, and
    // that tab then deletes its own selected entry.
    ConfirmOfKind(100049, szText, static_cast<int>(dwData), 49, static_cast<int>(dwData));
}

void Cmd49(CMyShellDlg& dlg, DWORD dwData) {
    // The sound comes before the data is looked at, so it plays for any value.
    dlg.PlayUISound(10005);
    if (dwData == 0)
        GetDlgFriendTab().DeleteSelectedFriend();
    else if (dwData == 3)
        GetDlgPartnerTab().DeleteSelectedPartner();
}

void Cmd609(CMyShellDlg&, DWORD dwData) {
    char szText[512];
    // The name shown comes from the contact tab's selection, while the id to delete is the
    // command's data, handed on through the box to Cmd610.
    FormatGameText(szText, sizeof szText, GameText(127344), {GetDlgContactTab().GetSelectedName()});
    ShowConfirmBox(610, szText, static_cast<int>(dwData));
}

void Cmd610(CMyShellDlg&, DWORD dwData) { g_objHero.DelContactPerson(dwData, true); }

// The question has a fixed text without a name, and its OK posts 120, which ignores its data and
// works on the enemy tab's selection.
void Cmd119(CMyShellDlg&, DWORD) { ConfirmOfKind(100089, GameText(10400), 0, 120, 0); }

void Cmd120(CMyShellDlg&, DWORD) { GetDlgEnemyTab().DeleteSelectedEnemy(); }

// --- the tutor -----------------------------------------------------------------------------------

void Cmd150(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1) {
        // With this status bit set, leaving the tutor is refused with a chat line and no question
        // is asked.
        if (g_objHero.TestStatusBit(65)) return RelationLine(290066);
        // This is the first of two questions. Data 1 passes from here to Cmd151, which asks again
        // naming the tutor, and then to Cmd3913, which calls the tutor panel. Data 2, for a
        // student, is asked only once.
        ConfirmOfKind(100030, GameText(140401), 1, 151, 1);
    } else if (dwData == 2) {
        char szText[1024];
        FormatGameText(szText, sizeof szText, GameText(161216), {GetDlgStudentTab().GetSelectedName()});
        ConfirmOfKind(100030, szText, 2, 151, 2);
    }
}

void Cmd151(CMyShellDlg& dlg, DWORD dwData) {
    if (dwData == 1) {
        dlg.PlayUISound(10003);
        char szText[512];
        FormatGameText(szText, sizeof szText, GameText(290028), {GetTutor()->GetTutorName()});
        // OK on this second box posts 3913 with data 1, the only value Cmd3913 accepts.
        ConfirmOfKind(100047, szText, 1, 3913, 1);
    } else if (dwData == 2) {
        dlg.PlayUISound(10004);
        GetDlgStudentTab().SendSelected9603();
    }
}

void Cmd3913(CMyShellDlg&, DWORD dwData) {
    CDlgTutorPanel& panel = GetDlgTutorPanel();
    // The OK counts only while the tutor panel or the sect tab is still visible. The tutor panel
    // object does the work in both cases, even when only the sect tab is shown.
    if (dwData == 1 && (panel.IsWindowVisible() || GetDlgSectTab().IsWindowVisible())) panel.ConfirmLeaveTutor();
}

// --- chat friends ----------------------------------------------------------------------------------

void Cmd3937(CMyShellDlg&, DWORD dwData) {
    // The data is the id of a relation record; if the hero no longer has that record, no question
    // appears.
    const CFriendInfo* pInfo = g_objHero.GetRelationRecord(dwData);
    if (!pInfo) return;
    char szText[260];
    // The values must keep the order cost, name, next step, since the text takes them by position.
    FormatGameText(szText, sizeof szText, GameText(290166),
                   {CHero::GetFriendlinessRaiseCost(pInfo), pInfo->name, CHero::GetFriendlinessNextStep(pInfo)});
    ShowConfirmBox(814, szText, static_cast<int>(pInfo->id));
}

void Cmd3938(CMyShellDlg&, DWORD dwData) {
    const CFriendInfo* pInfo = g_objHero.GetRelationRecord(dwData);
    if (!pInfo) return;
    char szText[260];
    FormatGameText(szText, sizeof szText, GameText(290168), {pInfo->name});
    // OK posts 815 with the record's id, which reaches CmdRemoveChatFriend.
    ShowConfirmBox(815, szText, static_cast<int>(pInfo->id));
}

void Cmd814(CMyShellDlg&, DWORD dwData) {
    // The record is looked up again because time passes between the question and its OK, and the
    // relation may be gone by then.
    const CFriendInfo* pInfo = g_objHero.GetRelationRecord(dwData);
    if (!pInfo) return;
    // The cost is worked out afresh and compared with the current money. Having exactly the cost
    // is enough: with a cost of 500, 500 passes and 499 posts the notice and sends nothing.
    if (static_cast<DWORD>(CHero::GetFriendlinessRaiseCost(pInfo)) > g_objHero.GetMoney()) {
        PostCmd(1197, 290167);
        return;
    }
    CMsgFriendQuery msg;
    // The request is sent only if it could be built.
    if (msg.Create(FRIENDQUERY_SPEND, pInfo->id)) msg.Send();
}

// The chat friend goes (815 after the question of a full friendliness, 917 after the plain one).
void CmdRemoveChatFriend(CMyShellDlg&, DWORD dwData) { g_objHero.DelRelation(dwData); }

// 100: the proposal to a player in view.
void Cmd100(CMyShellDlg&, DWORD idRole) {
    CGameMap* pMap = GetGameMap();
    // Without a map there is no player set, and without a set no lookup, so a missing map ends
    // quietly like a player who is not found.
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (CPlayer* pPlayer = pSet ? pSet->GetPlayer(idRole, FALSE) : nullptr) g_objHero.Marry(pPlayer);
}

// A notice picked on the tutor board is another player's until shown.
void Cmd143(CMyShellDlg&, DWORD) { GetDlgTutorBoardMine().SetOwnNotice(0); }

}  // namespace

// The only way to the command functions above, which are local to this unit and do not call one
// another: one without a row here would never run. Stage and number together form the binding, so
// a row must name the stage at which its command arrives. CmdRemoveChatFriend has two rows, 815
// and 917, because both questions end in the same removal.
void RegisterRelationCommandBodies(CCommandTable& table) {
    const struct {
        int nStage;
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {
        {CMD_STAGE_WINDOWPROC, 1018, Cmd1018},         {CMD_STAGE_WINDOWPROC, 1040, Cmd1040},
        {CMD_STAGE_WINDOWPROC, 1081, Cmd1081},         {CMD_STAGE_WINDOWPROC, 1082, Cmd1082},
        {CMD_STAGE_WINDOWPROC, 1093, Cmd1093},         {CMD_STAGE_WINDOWPROC, 3937, Cmd3937},
        {CMD_STAGE_WINDOWPROC, 3938, Cmd3938},         {CMD_STAGE_DISPATCH2, 1451, Cmd1451},
        {CMD_STAGE_DISPATCH2, 1453, Cmd1453},          {CMD_STAGE_DISPATCH2, 1889, Cmd1889},
        {CMD_STAGE_DISPATCH2, 3038, Cmd3038},          {CMD_STAGE_DISPATCH2, 3913, Cmd3913},
        {CMD_STAGE_DISPATCH2, 4031, Cmd4031},          {CMD_STAGE_DISPATCH2, 4235, Cmd4235},
        {CMD_STAGE_DISPATCH2, 4236, Cmd4236},          {CMD_STAGE_MYMESSAGE, 49, Cmd49},
        {CMD_STAGE_MYMESSAGE, 69, Cmd69},              {CMD_STAGE_MYMESSAGE, 72, Cmd72},
        {CMD_STAGE_MYMESSAGE, 119, Cmd119},            {CMD_STAGE_MYMESSAGE, 120, Cmd120},
        {CMD_STAGE_MYMESSAGE, 100, Cmd100},            {CMD_STAGE_MYMESSAGE, 143, Cmd143},
        {CMD_STAGE_MYMESSAGE, 146, Cmd146},            {CMD_STAGE_MYMESSAGE, 147, Cmd147},
        {CMD_STAGE_MYMESSAGE, 150, Cmd150},            {CMD_STAGE_MYMESSAGE, 151, Cmd151},
        {CMD_STAGE_MYMESSAGE, 229, Cmd229},            {CMD_STAGE_MYMESSAGE, 518, Cmd518},
        {CMD_STAGE_MYMESSAGE, 608, Cmd608},            {CMD_STAGE_MYMESSAGE, 609, Cmd609},
        {CMD_STAGE_MYMESSAGE, 610, Cmd610},            {CMD_STAGE_MYMESSAGE, 814, Cmd814},
        {CMD_STAGE_MYMESSAGE, 815, CmdRemoveChatFriend}, {CMD_STAGE_MYMESSAGE, 836, Cmd836},
        {CMD_STAGE_MYMESSAGE, 666, Cmd666},
        {CMD_STAGE_MYMESSAGE, 837, Cmd837},            {CMD_STAGE_MYMESSAGE, 859, Cmd859},
        {CMD_STAGE_MYMESSAGE, 860, Cmd860},            {CMD_STAGE_MYMESSAGE, 861, Cmd861},
        {CMD_STAGE_MYMESSAGE, 862, Cmd862},            {CMD_STAGE_MYMESSAGE, 863, Cmd863},
        {CMD_STAGE_MYMESSAGE, 914, Cmd914},            {CMD_STAGE_MYMESSAGE, 916, Cmd916},
        {CMD_STAGE_MYMESSAGE, 917, CmdRemoveChatFriend}, {CMD_STAGE_MYMESSAGE2, 443, Cmd443},
    };
    // No stage and number pair occurs twice, so the order of the rows does not matter.
    for (const auto& entry : kBodies) table.SetBody(entry.nStage, entry.dwId, entry.pBody);
}
