// Message-map commands that put links into chat inputs: the booth and mentor
// links of the quick-insert window (667, 668), item and item description links
// there (669, 670) and on the chat bar (817, 818), the link copies to the
// clipboard (819 to 822), the quick-insert string actions (727 to 729), and
// the chat targets taken from the training ground list (697) and the chat
// bar's recent target list (730).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/ui/Clipboard.h"
#include "shell/MyShellDlg.h"
#include "social/FriendInfo.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/chat/DlgNameDropList.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgEnemyTab.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "views/ChatLinkMgr.h"

namespace chat_link_cmds {

enum { LINK_ITEM = 0, LINK_DESCRIPTION = 1, LINK_BOOTH = 2, LINK_MENTOR = 3 };
constexpr int kBoothAskKind = 100041;
constexpr int kChannelPrivate = 5002;
constexpr DWORD kTextBoothLimit = 127639, kTextBoothRefused = 127640, kTextBoothLink = 127631;
constexpr DWORD kTextBoothColour = 127629, kTextMentorColour = 127630;
constexpr DWORD kTextDescription = 127634, kTextSecondKindPrefix = 127628;
constexpr DWORD kTextQualityPrefix = 10130;  // qualities 2 to 5: 10130 to 10133
constexpr int kLinkBytes = 256;

// The colour a data-set text holds as a hexadecimal number.
int TextColour(DWORD idText) { return static_cast<int>(std::strtoul(GameText(idText), nullptr, 16)); }

// The quick-insert window takes the text first; only then is the link kept.
void InsertQuickLink(int nKind, int nId, const char* pszText, int nColour) {
    if (GetDlgChatInsert().InsertLinkText(pszText)) GetChatLinkMgrEx()->AddLink(nKind, nId, pszText, nColour, 1);
}

// An item's link: its name, for a piece of equipment of quality 2 to 5 after
// the quality's prefix and in the quality's colour, with "(+n)" for an
// addition level. The colour comes from the manager of the input it goes to.
std::string ItemLinkText(const CItem& item, CChatLinkMgr& links, int* pColour) {
    *pColour = static_cast<int>(links.GetColour(0));
    char szText[kLinkBytes] = "";
    SafeStrCopy(szText, sizeof szText, item.GetName());
    const int nQuality = ItemTypeQuality(item.GetTypeID());
    if (item.IsEquipment() && !item.TestProperty(1) && nQuality >= 2 && nQuality <= 5) {
        std::snprintf(szText, sizeof szText, "%s%s", GameText(kTextQualityPrefix + static_cast<DWORD>(nQuality - 2)),
                      item.GetName());
        *pColour = static_cast<int>(links.GetColour(nQuality - 1));
    }
    const int nLevel = item.m_ucAdditionLevel;
    if (nLevel > 0) {
        char szLevel[16];
        std::snprintf(szLevel, sizeof szLevel, "(+%d)", nLevel);
        const size_t nUsed = std::strlen(szText);
        SafeStrCopy(szText + nUsed, static_cast<int>(sizeof szText - nUsed), szLevel);
    }
    return szText;
}

// An item's description link: text 127634 with the name and the type's
// description; the second kind takes its own colour and prefix.
std::string DescriptionLinkText(const CItem& item, CChatLinkMgr& links, int* pColour) {
    *pColour = static_cast<int>(links.GetColour(6));
    std::string strDesc = item.GetTypeDesc();
    if (item.m_usKind == 1) {
        *pColour = static_cast<int>(links.GetColour(5));
        strDesc = std::string(GameText(kTextSecondKindPrefix)) + strDesc;
    }
    char szText[kLinkBytes] = "";
    cmdreply::Format(szText, sizeof szText, kTextDescription, {item.GetName(), strDesc.c_str()});
    return szText;
}

CItem* BagItem(DWORD idItem) { return g_objHero.FindItem(idItem, true); }

// 667 with 0 opens (or closes) the booth number question; a number up to the
// limit of text 127639 becomes a booth link.
void OnBoothLink(CMyShellDlg&, DWORD dwData) {
    const int nBooth = static_cast<int>(dwData);
    if (nBooth == 0) {
        CDlgConfirm& box = GetDlgConfirm();
        if (box.IsWindowVisible() && box.GetHolder().GetKind() == kBoothAskKind) box.ShowWindow(SW_HIDE);
        else ShowConfirmBoxEx("", kBoothAskKind);
        return;
    }
    if (nBooth < 0 || nBooth > GameTextNumber(kTextBoothLimit)) {
        ShowMsgBox(GameText(kTextBoothRefused));
        return;
    }
    char szText[kLinkBytes] = "";
    cmdreply::Format(szText, sizeof szText, kTextBoothLink, {nBooth});
    InsertQuickLink(LINK_BOOTH, nBooth, szText, TextColour(kTextBoothColour));
}

// 668: the enemy page's selected name, when it is a mentor relation.
void OnMentorLink(CMyShellDlg&, DWORD) {
    const char* pszName = GetDlgEnemyTab().GetSelectedName();
    const CMentorInfo* pInfo = pszName ? g_objHero.GetMentorRelationByName(pszName) : nullptr;
    if (!pInfo) return;
    char szName[sizeof pInfo->name + 1] = "";
    SafeStrCopy(szName, sizeof szName, pInfo->name);
    InsertQuickLink(LINK_MENTOR, static_cast<int>(pInfo->id), szName, TextColour(kTextMentorColour));
}

void OnQuickItemLink(CMyShellDlg&, DWORD dwItem) {
    const CItem* pItem = BagItem(dwItem);
    if (!pItem || !GetDlgChatInsert().IsWindowVisible()) return;
    int nColour = 0;
    const std::string strText = ItemLinkText(*pItem, *GetChatLinkMgrEx(), &nColour);
    InsertQuickLink(LINK_ITEM, static_cast<int>(dwItem), strText.c_str(), nColour);
}

void OnQuickDescriptionLink(CMyShellDlg&, DWORD dwItem) {
    const CItem* pItem = BagItem(dwItem);
    if (!pItem || !GetDlgChatInsert().IsWindowVisible()) return;
    int nColour = 0;
    const std::string strText = DescriptionLinkText(*pItem, *GetChatLinkMgrEx(), &nColour);
    InsertQuickLink(LINK_DESCRIPTION, static_cast<int>(dwItem), strText.c_str(), nColour);
}

void InsertBarLink(int nKind, DWORD dwItem, const std::string& strText, int nColour) {
    if (GetDlgChatBar().InsertLinkText(strText.c_str()))
        GetChatLinkMgr()->AddLink(nKind, static_cast<int>(dwItem), strText.c_str(), nColour, 1);
}

// The link goes to the clipboard as text and becomes the chat bar's only
// link, ready to be pasted with a right click.
void CopyLink(CMyShellDlg& dlg, int nKind, DWORD dwItem, const std::string& strText, int nColour) {
    if (OpenClipboard(dlg.GetSafeHwnd())) {
        platform::ui::SetClipboardText(strText);
        CloseClipboard();
    }
    CChatLinkMgr* pLinks = GetChatLinkMgr();
    pLinks->ClearLinks();
    if (!pLinks->AddLink(nKind, static_cast<int>(dwItem), strText.c_str(), nColour, 1)) return;
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetLinkText(strText.c_str());
    bar.SetCopiedLink(static_cast<DWORD>(nKind), dwItem, strText.c_str());
}

void OnBarItemLink(CMyShellDlg&, DWORD dwItem) {
    const CItem* pItem = BagItem(dwItem);
    if (!pItem) return;
    int nColour = 0;
    const std::string strText = ItemLinkText(*pItem, *GetChatLinkMgr(), &nColour);
    InsertBarLink(LINK_ITEM, dwItem, strText, nColour);
}

void OnBarDescriptionLink(CMyShellDlg&, DWORD dwItem) {
    const CItem* pItem = BagItem(dwItem);
    if (!pItem || !GetDlgChatBar().IsWindowVisible()) return;
    int nColour = 0;
    const std::string strText = DescriptionLinkText(*pItem, *GetChatLinkMgr(), &nColour);
    InsertBarLink(LINK_DESCRIPTION, dwItem, strText, nColour);
}

void CopyItemLink(CMyShellDlg& dlg, const CItem* pItem) {
    if (!pItem) return;
    int nColour = 0;
    const std::string strText = ItemLinkText(*pItem, *GetChatLinkMgr(), &nColour);
    CopyLink(dlg, LINK_ITEM, pItem->GetID(), strText, nColour);
}

void CopyDescriptionLink(CMyShellDlg& dlg, const CItem* pItem) {
    if (!pItem || !GetDlgChatBar().IsWindowVisible()) return;
    int nColour = 0;
    const std::string strText = DescriptionLinkText(*pItem, *GetChatLinkMgr(), &nColour);
    CopyLink(dlg, LINK_DESCRIPTION, pItem->GetID(), strText, nColour);
}

constexpr int kSecondStore = 10, kCreatureStore = 2;
void OnCopyBagItemLink(CMyShellDlg& dlg, DWORD dwItem) { CopyItemLink(dlg, BagItem(dwItem)); }
void OnCopyBagDescriptionLink(CMyShellDlg& dlg, DWORD dwItem) { CopyDescriptionLink(dlg, BagItem(dwItem)); }
void OnCopyStoreItemLink(CMyShellDlg& dlg, DWORD dwItem) {
    CopyItemLink(dlg, g_objHero.GetStorageItem(dwItem, kSecondStore));
}
void OnCopyStoreDescriptionLink(CMyShellDlg& dlg, DWORD dwItem) {
    CopyDescriptionLink(dlg, g_objHero.GetStorageItem(dwItem, kCreatureStore));
}

void OnStringAction35(CMyShellDlg&, DWORD dwValue) { GetChatLinkMgrEx()->SendAction35(dwValue); }
void OnStringAction34(CMyShellDlg&, DWORD dwValue) { GetChatLinkMgrEx()->SendAction34(dwValue); }
void OnStringAction33(CMyShellDlg&, DWORD dwValue) { GetChatLinkMgrEx()->SendAction33(dwValue); }

// 697: a private chat with the member picked in the training ground list.
void OnTrainingMemberChat(CMyShellDlg&, DWORD) {
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetTargetText(GetDlgTrainingMembers().GetPickedName());
    bar.SetChannel(kChannelPrivate);
    GetDlgMain().FocusChatInput();
}

// 730: a name of the recent target list goes to the chat report and the
// report's pick mode ends.
void OnReportRecentName(CMyShellDlg& dlg, DWORD dwIndex) {
    const char* pszName = GetDlgChatReportList().GetList().GetText(static_cast<int>(dwIndex));
    GetDlgChatReport().SetName(pszName ? pszName : "");
    dlg.SetOperateMode(0);
}

}  // namespace chat_link_cmds

void RegisterChatLinkCommandBodies(CCommandTable& table) {
    using namespace chat_link_cmds;
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {667, OnBoothLink},         {668, OnMentorLink},
        {669, OnQuickItemLink},     {670, OnQuickDescriptionLink},
        {697, OnTrainingMemberChat}, {727, OnStringAction35},
        {728, OnStringAction34},    {729, OnStringAction33},
        {730, OnReportRecentName},  {817, OnBarItemLink},
        {818, OnBarDescriptionLink}, {819, OnCopyBagItemLink},
        {820, OnCopyBagDescriptionLink}, {821, OnCopyStoreItemLink},
        {822, OnCopyStoreDescriptionLink},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_MYMESSAGE, row.dwId, row.pBody);
}
