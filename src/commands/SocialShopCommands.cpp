// The social and shop orders of the message handler between 411 and 611:
// the ground item picked up after its question (411), the creature item's
// preview question (454), the trade asked of a player (465), a friend
// accepted (482), the text left
// for a stranger sent with its chat opened (514), the face-and-hair and VIP
// panels (515, 519), the rose ranking (551), the contacts (607) and a
// private chat with a name handed over (611).
#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatFaceManager.h"
#include "chat/ChatHeadItem.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "platform/core/Clock.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "social/LeaveMsgManager.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/main/StatusIconValues.h"
#include "ui/relations/DlgRoseRank.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgContactTab.h"
#include "ui/system/ConfirmRequests.h"

namespace {

// 411: the ground item of another role, picked up once the player agreed.
void OnPickUpAgreed(CMyShellDlg& dlg, DWORD) {
    const CMyShellDlg::CPendingPick& pick = dlg.m_objPendingPick;
    g_objHero.PickUpItem(pick.idItem, pick.nCellX, pick.nCellY);
}

// 454: a creature item of a type shown with its creature above its name.
void OnCreatureItemPreview(CMyShellDlg&, DWORD idType) {
    ItemTypeInfo info;
    char szName[64] = "";
    if (GetItemTypeData()->GetItemType(idType, info)) SafeStrCopy(szName, sizeof szName, info.szName);
    char szText[512] = "";
    cmdreply::Format(szText, sizeof szText, 129406, {szName});
    CMyData data;
    data["strTitleCFM"].SetString("PublicInfoBG03");
    data["strItemNameCFM"].SetString(szName);
    data["targetIDCFM"].SetInt(static_cast<int>(idType));
    data["uTypeCFM"].SetInt(454);
    cmdreply::PostConfirmRequest(data, szText, 100048);
}

void OnRequestTrade(CMyShellDlg&, DWORD idRole) { GetDlgMain().RequestTradeWith(idRole); }

void OnAcceptSecondFriend(CMyShellDlg&, DWORD idRole) { g_objHero.AcceptFriend(idRole, 1); }

// 514: the text left for a stranger goes to him, in his private chat.
void OnLeaveMessageToStranger(CMyShellDlg&, DWORD) {
    CLeaveMsgManager* pLeave = GetLeaveMsgManager();
    char szName[32] = "", szText[256] = "";
    pLeave->GetPendingPair(szName, sizeof szName, szText, sizeof szText);
    if (szName[0] == '\0') return;
    if (!pLeave->CanLeaveMessage(szName)) return cmdreply::SystemLine(143401);
    CDlgMain& main = GetDlgMain();
    for (int nSlot = 0; nSlot < 3; ++nSlot) main.ClosePanel(nSlot);
    CChatFaceManager& faces = GetChatFaceManager();
    faces.AddItem(szName, 0, 2, 2);
    OpenChatWindow(szName, 0, 2);
    pLeave->SendByName(szName, szText);
    if (CChatHeadItem* pItem = faces.FindItemByName(szName, 2, 2)) pItem->SetState(0);
}

void OnBuyFaceHair(CMyShellDlg&, DWORD) { GetDlgMain().OpenBuyFaceHair(); }

void OnVip(CMyShellDlg&, DWORD dwData) {
    if (dwData != 0) return GetDlgMain().OnBtnVip();
    GetDlgMain().OpenVipLevel(static_cast<int>(g_objHero.GetVipInfo().dwLevel));
}

// 551: the rose ranking of red (1000) or white (2000) roses; any other data
// only clears and shows it.
void OnRoseRanking(CMyShellDlg&, DWORD dwKind) {
    CHero& hero = g_objHero;
    CDlgRoseRank& rank = GetDlgRoseRank();
    hero.ClearRoseRecords();
    // The page the rose status icon chose.
    hero.RequestRoseRank(static_cast<int>(dwKind), static_cast<DWORD>(g_nRoseRankPage));
    rank.m_nPage = g_nRoseRankPage;
    CDlgMain& main = GetDlgMain();
    main.ClosePanel(1);
    main.SetPanelKind(2, 191);
    rank.ShowWindow(SW_SHOW);
    if (dwKind == 1000) rank.Refresh(CDlgRoseRank::VIEW_RED);
    else if (dwKind == 2000) rank.Refresh(CDlgRoseRank::VIEW_WHITE);
}

void OnShowContacts(CMyShellDlg&, DWORD) { GetDlgContactTab().ShowWindow(SW_SHOW); }

// 611: a private chat with the name the poster handed over (at most 64
// bytes).
void OnPrivateChatByName(CMyShellDlg&, DWORD dwHandle) {
    char szName[65] = "";
    if (!TakeCmdName(dwHandle, szName, sizeof szName)) return;
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetTargetText(szName);
    bar.SetChannel(5002);
    bar.SetInputFocused(TRUE);
}

}  // namespace

void RegisterSocialShopCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {
        {411, OnPickUpAgreed}, {454, OnCreatureItemPreview},
        {465, OnRequestTrade}, {482, OnAcceptSecondFriend}, {514, OnLeaveMessageToStranger}, {515, OnBuyFaceHair},
        {519, OnVip},          {551, OnRoseRanking},        {607, OnShowContacts},           {611, OnPrivateChatByName},
    };
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
}
