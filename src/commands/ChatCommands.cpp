// The commands of the chat windows: the channel the selector picked (5000)
// goes to the chat bar, the world channel (1477) opens the broadcast window,
// and the incoming requests of contacts (1452) and of the team board's
// answers (1462, 1463) open the request window, which gives way to a
// mission when the map or the mission changes (3219). The input boxes open
// on 3115, 3214 and 3220 and their text goes out as a string action (722).
// A name asks for a private talk in the bar (70) or a leave-message chat
// window (71); it comes in a registry handle that the body frees. The chat
// bar's companion toggles on 845, the announcements open on 1458 and the
// statue greeting on 1886; the chat record box deletes today's records on
// 919, once the player agreed. Queued greetings show one after the other in
// the request window (3603, 3605, 3606). The recommended chat partners
// open from the chat face strip (915). The contacts toggle on 180, the chat
// area takes its size on 222, a flower's sender is answered on 276 and the
// face strip's partner goes to the chat settings on 293; a window's chosen
// name is talked to in private on 335.
#include <cstring>

#include "commands/CommandTable.h"
#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatFaceManager.h"
#include "chat/ChatHeadItem.h"
#include "commands/CommandReplies.h"
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/ui/Messages.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "social/LeaveMsgManager.h"
#include "social/TeamRecruitManager.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/chat/DlgAnnounceHistory.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/chat/DlgChatContacts.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/chat/DlgChatLogToggle.h"
#include "ui/chat/DlgChatPartnerRecommend.h"
#include "ui/chat/DlgInputBox.h"
#include "ui/chat/DlgMessageRecord.h"
#include "ui/chat/DlgRequestReply.h"
#include "ui/chat/DlgStatueGreet.h"
#include "social/SyndicateManager.h"
#include "ui/main/DlgChatAreaButtons.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgBillboardList.h"
#include "ui/trade/DlgVipAward.h"

namespace {

constexpr int kChannelPrivate = 5002;
constexpr DWORD kTextNoLeaveMessage = 143401;
// The chat kinds of a leave-message window: an online relation talks at
// once, anybody else gets the message left (and its item waits, state 2).
constexpr int kKindOnline = 0;
constexpr int kKindLeave = 2;
// The chat kind of a leave-message sender's window.
constexpr int kKindLeaveSender = 3;

// 70: a private talk with the name in the chat bar.
void OnPrivateChat(CMyShellDlg&, DWORD dwData) {
    char szName[16] = "";
    if (!TakeCmdName(dwData, szName, sizeof szName)) return;
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetTargetText(szName);
    bar.SetChannel(kChannelPrivate);
    bar.SetInputFocused(TRUE);
}

// 71: the chat window of a leave message for the name.
void OnLeaveMessageChat(CMyShellDlg&, DWORD dwData) {
    CDlgMain& main = GetDlgMain();
    for (int nSlot = 0; nSlot < 3; ++nSlot) main.ClosePanel(nSlot);
    char szName[16] = "";
    TakeCmdName(dwData, szName, sizeof szName);
    if (szName[0] == '\0') return;
    CLeaveMsgManager* pLeave = GetLeaveMsgManager();
    if (!pLeave->CanLeaveMessage(szName)) return cmdreply::SystemLine(kTextNoLeaveMessage);
    IGameUI* pGameUI = GetGameUI();
    const int nHead = pGameUI ? pGameUI->GetLocationCodeByName(szName) : 0;
    const int nKind = pLeave->IsOnline(szName) ? kKindOnline : kKindLeave;
    CChatFaceManager& faces = GetChatFaceManager();
    faces.AddItem(szName, nHead, nKind, nKind);
    if (CChatHeadItem* pItem = faces.FindItemByName(szName, nKind, nKind)) pItem->SetState(nKind);
    OpenChatWindow(szName, nHead, nKind);
}

// 86 without a tree: the chat face manager's pending text names the sender.
void OnLeaveMsgSenderChat(CMyShellDlg&, DWORD) {
    char szName[33];
    SafeStrCopy(szName, sizeof szName, GetChatFaceManager().GetPendingText());
    ResolveLeaveMsgName(szName, sizeof szName);
    OpenLeaveMsgSenderChat(szName);
}

void OnChatBarChannel(CMyShellDlg&, DWORD dwData) {
    GetDlgChatBar().PostMessageA(WM_MY_MESSAGE, CDlgChatChannelSel::CMD_CHANNEL, static_cast<LPARAM>(dwData));
}

void OnWorldChannel(CMyShellDlg&, DWORD) {
    CDlgChatInsert& insert = GetDlgChatInsert();
    if (!insert.IsWindowVisible()) insert.ShowWindow(SW_SHOW);
}

// A request text of the window's size with one name.
void OpenNamedRequest(CMyShellDlg& dlg, int nKind, DWORD idText, const char* pszName, DWORD dwData) {
    char szText[CDlgRequestReply::TEXT_BYTES] = {};
    FormatGameText(szText, sizeof szText, GameText(idText), {pszName ? pszName : ""});
    dlg.ShowIncomingRequest(dwData, szText, 0, nKind);
}

void OnContactRequest(CMyShellDlg& dlg, DWORD dwData) {
    const char* pszName = g_objHero.GetContactRequesterName();
    if (pszName[0]) OpenNamedRequest(dlg, CDlgRequestReply::KIND_CONTACT, 127342, pszName, dwData);
}

void OnRecruitNoteAnswer(CMyShellDlg& dlg, DWORD dwData) {
    OpenNamedRequest(dlg, CDlgRequestReply::KIND_RECRUIT_NOTE, 127359, GetTeamRecruitManager()->GetNote(), dwData);
}

void OnRecruitTitleAnswer(CMyShellDlg& dlg, DWORD dwData) {
    OpenNamedRequest(dlg, CDlgRequestReply::KIND_RECRUIT_TITLE, 127360, GetTeamRecruitManager()->GetTitle(), dwData);
}

void OnInstanceChange(CMyShellDlg&, DWORD) {
    if (GetDlgVipAward().IsWindowVisible()) GetDlgVipAward().ShowWindow(SW_HIDE);
    CDlgRequestReply& reply = GetDlgRequestReply();
    if (reply.IsWindowVisible()) reply.RefuseIfMissionBusy();
}

void SendInputAction(int nAction, const char* pszText) {
    CMsgStringAction msg;
    if (msg.Create(nAction, pszText, 0)) msg.Send();
}

// 1 sends the twice-typed word (action 272), else the line (action 274);
// the box hides either way and the buffer is wiped.
void OnInputDone(CMyShellDlg&, DWORD dwData) {
    char szText[CDlgInputBox::TEXT_BYTES] = {};
    if (dwData == 1) {
        CDlgInputTwiceBox& box = GetDlgInputTwiceBox();
        if (!box.IsWindowVisible()) return;
        if (box.GetInputText(szText)) SendInputAction(272, szText);
        box.ShowWindow(SW_HIDE);
    } else {
        CDlgInputBox& box = GetDlgInputBox();
        if (!box.IsWindowVisible()) return;
        if (box.GetInputText(szText)) SendInputAction(274, szText);
        box.ShowWindow(SW_HIDE);
    }
    std::memset(szText, 0, sizeof szText);
}

void OnShowInputBox(CMyShellDlg&, DWORD) { GetDlgInputBox().ShowWindow(SW_SHOW); }

void OnReportInputBox(CMyShellDlg&, DWORD) {
    IGameUI* pUI = GetGameUI();
    if (pUI && pUI->GetMode() != 0 && pUI->CanChatInput() && !pUI->IsChatManaging()) GetDlgInputBox().ShowWindow(SW_SHOW);
}

void OnShowInputTwiceBox(CMyShellDlg&, DWORD) { GetDlgInputTwiceBox().ShowWindow(SW_SHOW); }

// 222: 9999 fits the visible chat lines to the strip beside them at the
// chat window's font; any other value expands (above 0) or shrinks the area.
void OnChatAreaSize(CMyShellDlg&, DWORD dwData) {
    CChatMsgManager& chat = g_objChatMsgManager;
    if (dwData != 9999) return chat.SetExpanded(static_cast<int>(dwData) > 0);
    const CChatMsgManager::ChatLayout* pLayout = chat.FindLayout(CChatMsgManager::LAYOUT_WINDOW);
    if (!pLayout) return;
    RECT rc{0, 0, 0, 0};
    GetDlgChatAreaButtons().GetWindowRect(&rc);
    chat.SetVisibleLineCount((rc.bottom - rc.top - 45) / (pLayout->usFontSize + 6));
}

// 276: the flower sender is answered, 0 in a private chat, 1 or 2 with a
// thanking line said to him.
void OnFlowerReply(CMyShellDlg&, DWORD dwData) {
    char szName[41] = "";
    SafeStrCopy(szName, sizeof szName, GetDlgFlowerReceived().GetSender());
    if (dwData == 0) {
        CDlgChatBar& bar = GetDlgChatBar();
        bar.SetTargetText(szName);
        bar.SetChannel(5002);
        bar.SetInputFocused(TRUE);
        return;
    }
    if ((dwData != 1 && dwData != 2) || szName[0] == '\0') return;
    g_objHero.Talk(szName, GameText(dwData == 1 ? 160048 : 160049), "", 0xFFFFFF, 2001, 0);
}

// 258: a private chat with the billboard author the mouse points at.
void OnChatWithPublisher(CMyShellDlg&, DWORD) {
    char szName[CDlgBillboardList::AUTHOR_SIZE + 1] = "";
    SafeStrCopy(szName, sizeof szName, GetDlgBillboardList().GetPublisherName());
    GetDlgChatBar().SetTarget(szName, 5000);
}

void OnChatContacts(CMyShellDlg&, DWORD) { GetDlgMain().OpenChatContacts(); }

// 335: a private chat with the name a window has chosen: the team
// information's member (89), the family page's (138) or the syndicate
// page's (189); any other source leaves the name empty.
void OnPrivateChatWithChosen(CMyShellDlg&, DWORD dwSource) {
    std::string strName;
    if (dwSource == 89) {
        CDlgTeamInfo& info = GetDlgTeamInfo();
        if (const CTeamMemberInfo* pMember = g_objHero.GetTeamMember(info.GetLineMember(info.GetMenuLine())))
            strName = pMember->szName;
    } else if (dwSource == 138) {
        if (const CFamilyMemberInfo* pMember = GetDlgCorpsFamily().m_dlgFamilyMemberList.GetSelMember())
            strName.assign(pMember->szName, strnlen(pMember->szName, sizeof pMember->szName));
    } else if (dwSource == 189) {
        const CSyndicateManager* pSyn = g_objHero.GetSynMgr();
        const CSyndicateManager::SynMemberInfo* pMember = pSyn ? pSyn->GetMember(GetDlgSyndicate().GetKeptMemberId()) : nullptr;
        if (pMember) strName.assign(pMember->szName, strnlen(pMember->szName, sizeof pMember->szName));
    }
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetTarget(strName.c_str(), 5000);
    bar.SetChannel(5002);
    bar.SetInputFocused(TRUE);
}

// 293: the chat partner the face strip names goes to the chat settings page.
void OnPartnerToSettings(CMyShellDlg&, DWORD) { GetDlgMain().OpenSetupChatPage(GetChatFaceManager().GetPartnerName()); }

// The chat contacts' picked name becomes the private target.
void OnContactTarget(CMyShellDlg&, DWORD) { GetDlgChatBar().SetTarget(GetDlgChatContacts().GetSelectedName(), 5000); }

// 51: the chat bar forgets the chosen name of its drop-down.
void OnRemoveTargetName(CMyShellDlg&, DWORD) { GetDlgChatBar().RemoveRecentTarget(); }

void OnChatLogToggle(CMyShellDlg&, DWORD) {
    CDlgChatLogToggle& dlg = GetDlgChatLogToggle();
    dlg.ShowWindow(dlg.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void OnAnnounceHistory(CMyShellDlg&, DWORD) { GetDlgAnnounceHistory().ShowWindow(SW_SHOW); }

void OnStatueGreet(CMyShellDlg&, DWORD) {
    CDlgStatueGreet& dlg = GetDlgStatueGreet();
    if (!dlg.IsWindowVisible()) {
        CDlgMain& main = GetDlgMain();
        main.ClosePanel(2);
        main.SetPanelKind(2, 209);
    }
    dlg.Open();
}

void OnDeleteTodaysRecords(CMyShellDlg&, DWORD) { GetDlgMessageRecord().DeleteToday(); }

}  // namespace

void OpenLeaveMsgSenderChat(const char* pszName) {
    char szName[33];
    SafeStrCopy(szName, sizeof szName, pszName);
    if (szName[0] == '\0') return;
    CChatFaceManager& faces = GetChatFaceManager();
    IChaterInfoMgr* pChat = ChaterInfoMgrQuery();
    const bool bOpen = pChat && pChat->IsChatShown(szName, kKindLeaveSender);
    if (!bOpen) {
        faces.AddItem(szName, 0, kKindLeaveSender, 1);
        OpenChatWindow(szName, 0, kKindLeaveSender);
        // Its leave messages are read now.
        GetLeaveMsgManager()->RemoveAllByName(szName);
    }
    faces.SetCurrentName(szName);
    if (CChatHeadItem* pItem = faces.FindItemByName(szName, kKindLeaveSender, 1)) pItem->SetState(0);
    if (!bOpen) GetDlgMain().ClosePanel(1);
}

// The greeting queue of the interface bridge: 3603 asks for the front
// greeting to be shown (3605); 3606 drops the one shown and asks for the next.
void OnGreetingQueued(CMyShellDlg&, DWORD) {
    GreetingRecord record;
    if (CDlgRequestReply::ReadFrontGreeting(record)) PostCmd(3605, 0);
}

void OnShowGreeting(CMyShellDlg& dlg, DWORD) {
    GreetingRecord record;
    if (CDlgRequestReply::ReadFrontGreeting(record))
        dlg.ShowIncomingRequest(0, record.strText.c_str(), 0, CDlgRequestReply::KIND_GREETING);
}

void OnGreetingShown(CMyShellDlg&, DWORD) {
    IGameUI* pUI = GetGameUI();
    NOTICE_INFO info{};
    if (!pUI || !pUI->PopNotice(info, 1)) return;
    if (pUI->PopNotice(info, 0)) PostCmd(3603, 0);
}

// The chat face strip's recommendation item: the recommended partners open.
void OnRecommendedPartners(CMyShellDlg&, DWORD) {
    GetChatFaceManager().RemoveItem("chatterinfo", 6, 4);
    CDlgChatPartnerRecommend& dlg = GetDlgChatPartnerRecommend();
    if (!dlg.IsWindowVisible()) dlg.ShowWindow(SW_SHOW);
    dlg.LoadList();
}

void RegisterChatCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 51, OnRemoveTargetName);
    table.SetBody(CMD_STAGE_MYMESSAGE, 70, OnPrivateChat);
    table.SetBody(CMD_STAGE_MYMESSAGE, 71, OnLeaveMessageChat);
    table.SetBody(CMD_STAGE_MYMESSAGE, 86, OnLeaveMsgSenderChat);
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgChatChannelSel::CMD_CHANNEL, OnChatBarChannel);
    table.SetBody(CMD_STAGE_DISPATCH2, CDlgChatChannelSel::CMD_WORLD, OnWorldChannel);
    table.SetBody(CMD_STAGE_DISPATCH2, 1452, OnContactRequest);
    table.SetBody(CMD_STAGE_DISPATCH2, 1462, OnRecruitNoteAnswer);
    table.SetBody(CMD_STAGE_DISPATCH2, 1463, OnRecruitTitleAnswer);
    table.SetBody(CMD_STAGE_DISPATCH2, 3219, OnInstanceChange);
    table.SetBody(CMD_STAGE_DISPATCH2, 3603, OnGreetingQueued);
    table.SetBody(CMD_STAGE_DISPATCH2, 3605, OnShowGreeting);
    table.SetBody(CMD_STAGE_DISPATCH2, 3606, OnGreetingShown);
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgInputBox::CMD_INPUT_DONE, OnInputDone);
    table.SetBody(CMD_STAGE_DISPATCH2, 3115, OnShowInputBox);
    table.SetBody(CMD_STAGE_DISPATCH2, 3214, OnReportInputBox);
    table.SetBody(CMD_STAGE_DISPATCH2, 3220, OnShowInputTwiceBox);
    table.SetBody(CMD_STAGE_MYMESSAGE, 179, OnContactTarget);
    table.SetBody(CMD_STAGE_MYMESSAGE, 180, OnChatContacts);
    table.SetBody(CMD_STAGE_MYMESSAGE, 222, OnChatAreaSize);
    table.SetBody(CMD_STAGE_MYMESSAGE, 276, OnFlowerReply);
    table.SetBody(CMD_STAGE_MYMESSAGE, 293, OnPartnerToSettings);
    table.SetBody(CMD_STAGE_MYMESSAGE, 335, OnPrivateChatWithChosen);
    table.SetBody(CMD_STAGE_MYMESSAGE, 258, OnChatWithPublisher);
    table.SetBody(CMD_STAGE_MYMESSAGE, 845, OnChatLogToggle);
    table.SetBody(CMD_STAGE_MYMESSAGE, 919, OnDeleteTodaysRecords);
    table.SetBody(CMD_STAGE_MYMESSAGE, 915, OnRecommendedPartners);
    table.SetBody(CMD_STAGE_DISPATCH2, 1458, OnAnnounceHistory);
    table.SetBody(CMD_STAGE_DISPATCH2, 1886, OnStatueGreet);
}
