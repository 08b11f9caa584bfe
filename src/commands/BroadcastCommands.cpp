// Broadcast (pigeon) commands of the message handler: command 231 sends the
// broadcast request once the hero is experienced enough.
#include "commands/CommandTable.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "platform/data/GameDataSet.h"

namespace {

constexpr int kBroadcastLevel = 50;
constexpr DWORD kBroadcastLevelText = 129272;

void OnBroadcastSend(CMyShellDlg&, DWORD dwData) {
    // Data 0 asks the player first; that question belongs to the chat insert window.
    if (dwData == 0) return;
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
}

}  // namespace

void RegisterBroadcastCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 231, OnBroadcastSend);
}
