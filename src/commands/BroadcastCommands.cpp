// Broadcast (pigeon) commands of the message handler: command 231 asks the
// player to confirm the broadcast window's text, then sends the broadcast
// request once the hero is experienced enough.
#include "commands/CommandTable.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "platform/data/GameDataSet.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/chat/DlgPigeonQueue.h"
#include "ui/system/ConfirmRequests.h"
#include "views/ChatLinkMgr.h"

namespace {

constexpr int kBroadcastLevel = 50;
constexpr DWORD kBroadcastLevelText = 129272;
constexpr DWORD kConfirmBroadcast = 100007;  // its OK posts 231 with 1

void OnBroadcastSend(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) {
        // The text with its link shown by its bracketed name.
        const char* pszShown = GetChatLinkMgrEx()->MarkupToPlain(GetDlgChatInsert().GetBroadcastText());
        ShowConfirmBoxEx(pszShown, kConfirmBroadcast, 231, 0, 1);
        return;
    }
    CHero& hero = g_objHero;
    if (hero.GetLevel() < kBroadcastLevel) {
        PostCmd(1086, 0);
        IGameDataSet* pData = GameDataSetQuery();
        const char* pszText = pData ? pData->GetStr(kBroadcastLevelText) : nullptr;
        hero.FormatName(pszText ? pszText : "");
        return;
    }
    CMsgStringAction msg;
    if (msg.Create(STRACT_SHELL_REQ28, nullptr, static_cast<int>(dwData))) msg.Send();
    const CDlgPigeonQueue& queue = GetDlgPigeonQueue(1);
    if (!queue.IsWindowVisible()) return;
    if (queue.GetState() == 2)
        hero.SendAction9699(queue.GetSelectedEntry());
    else
        hero.SendAction9698(queue.GetSelectedEntry());
}

}  // namespace

void RegisterBroadcastCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 231, OnBroadcastSend);
}
