// The commands of the team windows: the team information window opened in
// its own or remote mode, leaving the team after the question, the team
// panel's and the team information's member menus and private chat, the apply and invite pointer modes
// and the team recruitment board's requests.
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "platform/data/RoleData.h"
#include "role/Dummy.h"
#include "role/PlayerViewDummy.h"
#include "shell/MyShellDlg.h"
#include "social/TeamRecruitManager.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/relations/DlgTeamMemberMenu.h"
#include "ui/relations/DlgTeamSearch.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr int kTeamPanelSlot = 2;
constexpr int kTeamInfoKind = 89;

void TeamCommandLine(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), 2005, 0xff0000, 0, 0, 0); }

template <class T>
void HideTeamWindow(T& dlg) {
    if (dlg.IsWindowVisible()) dlg.ShowWindow(SW_HIDE);
}

// The team information in a mode, toggled, in the main panel's slot 1.
void OpenTeamInfo(int nMode) {
    CDlgMain& main = GetDlgMain();
    main.ClosePanel(kTeamPanelSlot);
    main.SetPanelKind(1, kTeamInfoKind);
    CDlgTeamInfo& info = GetDlgTeamInfo();
    info.SetMode(nMode);
    info.ShowWindow(info.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

// The team column shown with its rows filled again.
void ShowTeamColumn() {
    CDlgGroup& group = GetDlgGroup();
    if (!group.IsWindowVisible()) group.ShowWindow(SW_SHOW);
    group.SetGroupContain();
}

void Cmd42(CMyShellDlg&, DWORD dwData) {
    if (dwData == 100 || dwData == 300) {
        OpenTeamInfo(dwData == 100 ? CDlgTeamInfo::MODE_OWN : CDlgTeamInfo::MODE_REMOTE);
    } else if (dwData == 200 && GetDlgTeamInfo().IsWindowVisible()) {
        GetDlgMain().ClosePanel(kTeamPanelSlot);
    }
}

// 45: the leader takes the pending join request.
void Cmd45(CMyShellDlg&, DWORD) {
    g_objHero.AcceptTeamApply();
    ShowTeamColumn();
}

// 46: data 10 asks for the team list; any other agrees to the pending invitation.
void Cmd46(CMyShellDlg&, DWORD dwData) {
    if (dwData == 10) {
        g_objHero.SendHeroRequest1();
        return;
    }
    // The pending invitation's agree: the hero joins the inviter's team.
    g_objHero.AcceptTeamInvite(g_objHero.GetTeamInvite().idInviter);
    ShowTeamColumn();
}

void Cmd43(CMyShellDlg& dlg, DWORD) { dlg.SetOperateMode(6); }
void Cmd44(CMyShellDlg& dlg, DWORD) { dlg.SetOperateMode(7); }

// The leave question; the carried value comes back with command 48.
void Cmd47(CMyShellDlg&, DWORD dwData) {
    if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->PlaySound("sound/10101.wav");
    CMyData data;
    data["targetIDCFM"].SetInt(static_cast<int>(dwData));
    PostConfirmBox(data, "", 100028, 48, 0, dwData == g_objHero.GetID() ? 1 : 0);
}

void Cmd48(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1) {
        g_objHero.SendTeamMsg(2, g_objHero.GetID());
        return;
    }
    HideTeamWindow(GetDlgTeamTroop());
    GetDlgTeamInfo().ShowWindow(SW_HIDE);
    GetDlgGroup().QuitTeam();
}

// A member menu's entry carried out for a member.
void RunMemberMenuEntry(OBJID idMember, DWORD dwEntry) {
    CHero& hero = g_objHero;
    if (idMember == 0) return;
    const CTeamMemberInfo* pMember = hero.GetTeamMember(idMember);
    switch (dwEntry) {
    case CDlgTeamMemberMenu::ENTRY_MAKE_FRIEND:
        if (hero.GetMentorRelation(idMember))
            PostCmd(3920, idMember);
        else
            hero.ApplyAddFriend(idMember, 0);
        break;
    case CDlgTeamMemberMenu::ENTRY_VIEW:
        SetPlayerViewQueryId(idMember);
        hero.SendAction9837(idMember);
        break;
    case CDlgTeamMemberMenu::ENTRY_CHAT:
        if (pMember) {
            GetDlgChatBar().SetTarget(pMember->szName, 5000);
            PostCmd(5000, 5002);
        }
        break;
    case CDlgTeamMemberMenu::ENTRY_PROMOTE: hero.RequestLeaderChange(idMember); break;
    case CDlgTeamMemberMenu::ENTRY_KICK: hero.KickTeamMember(idMember); break;
    case CDlgTeamMemberMenu::ENTRY_CHAT_FRIEND:
        if (!pMember) break;
        if (hero.IsRelationRecord(idMember)) {
            TeamCommandLine(300239);
        } else if (hero.HasMentorRelationName(pMember->szName)) {
            char szText[64];
            if (FormatGameText(szText, sizeof szText, GameText(300240), {pMember->szName}))
                g_objChatMsgManager.AddMsg(szText, 2005, 0xff0000, 0, 0, 0);
        } else {
            hero.SendFriendQuery(pMember->szName);
        }
        break;
    default: break;
    }
}

// The team panel's member menu, for the member of its menu row.
void Cmd184(CMyShellDlg&, DWORD dwData) {
    RunMemberMenuEntry(GetDlgGroup().GetRowMemberId(GetDlgGroup().GetMenuRow()), dwData);
}

// The team information's chosen member talked to in private; the hero
// himself is told he cannot.
void Cmd237(CMyShellDlg&, DWORD) {
    CDlgTeamInfo& info = GetDlgTeamInfo();
    const OBJID idMember = info.GetLineMember(info.GetMenuLine());
    if (idMember == 0) return;
    if (idMember == g_objHero.GetID()) return TeamCommandLine(61169);
    RunMemberMenuEntry(idMember, CDlgTeamMemberMenu::ENTRY_CHAT);
}

// The team column's rows and region built again.
void Cmd270(CMyShellDlg&, DWORD) { GetDlgGroup().SetGroupContain(); }

// A row (0 to 3) of the team panel: its member becomes the private-chat target.
void Cmd213(CMyShellDlg&, DWORD dwData) {
    const OBJID idMember = GetDlgGroup().GetRowMemberId(static_cast<int>(dwData) + 1);
    const CTeamMemberInfo* pMember = idMember != 0 ? g_objHero.GetTeamMember(idMember) : nullptr;
    if (!pMember) return;
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetChannel(5004);
    bar.SetTarget(pMember->szName, 5000);
}

// The recruitment board: the applications (612) or the recruits (613) asked for again.
void Cmd612(CMyShellDlg&, DWORD) {
    CMsgStringAction msg;
    if (!msg.Create(STRACT_RECRUIT_APPLY, "", 0) || !msg.Send()) return;
    GetTeamRecruitManager()->ClearApplies();
    HideTeamWindow(GetDlgTeamBenefit());
    HideTeamWindow(GetDlgTeamSearch());
}

void Cmd613(CMyShellDlg&, DWORD) {
    CMsgStringAction msg;
    if (!msg.Create(STRACT_RECRUIT_LIST, "", 0) || !msg.Send()) return;
    GetTeamRecruitManager()->ClearRecruits();
    HideTeamWindow(GetDlgTeamBenefit());
    HideTeamWindow(GetDlgTeamInviteList());
}

void Cmd614(CMyShellDlg&, DWORD dwData) { GetDlgTeamBenefit().ShowWindow(dwData != 0 ? SW_SHOW : SW_HIDE); }

void Cmd615(CMyShellDlg&, DWORD) { GetDlgGroup().ClearRemoteFlag(); }

void Cmd1461(CMyShellDlg&, DWORD) {
    GetDlgMain().ClosePanel(kTeamPanelSlot);
    GetDlgMain().SetPanelKind(1, kTeamInfoKind);
    CDlgTeamInfo& info = GetDlgTeamInfo();
    info.SetMode(CDlgTeamInfo::MODE_REMOTE);
    info.ShowWindow(info.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

}  // namespace

void RegisterTeamCommandBodies(CCommandTable& table) {
    const struct {
        int nStage;
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {
        {CMD_STAGE_MYMESSAGE, 42, Cmd42},   {CMD_STAGE_MYMESSAGE, 43, Cmd43},   {CMD_STAGE_MYMESSAGE, 44, Cmd44},
        {CMD_STAGE_MYMESSAGE, 45, Cmd45},   {CMD_STAGE_MYMESSAGE, 46, Cmd46},   {CMD_STAGE_MYMESSAGE, 47, Cmd47},   {CMD_STAGE_MYMESSAGE, 48, Cmd48},   {CMD_STAGE_MYMESSAGE, 184, Cmd184},
        {CMD_STAGE_MYMESSAGE, 213, Cmd213}, {CMD_STAGE_MYMESSAGE, 237, Cmd237}, {CMD_STAGE_MYMESSAGE, 270, Cmd270}, {CMD_STAGE_MYMESSAGE, 612, Cmd612}, {CMD_STAGE_MYMESSAGE, 613, Cmd613},
        {CMD_STAGE_MYMESSAGE, 614, Cmd614}, {CMD_STAGE_MYMESSAGE, 615, Cmd615}, {CMD_STAGE_DISPATCH2, 1461, Cmd1461},
    };
    for (const auto& entry : kBodies) table.SetBody(entry.nStage, entry.dwId, entry.pBody);
}
