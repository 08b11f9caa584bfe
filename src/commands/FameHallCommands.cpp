// The fame hall's commands: a page of ranks arrived (3403), the statue pose
// window opens (3411), and a ranked player's name goes to the chat bar as
// the private-chat target (846).
#include "commands/CommandTable.h"
#include "social/SocialManagers.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/organisation/DlgFameHall.h"
#include "ui/organisation/DlgFameStatuePose.h"

namespace {

constexpr int kFameChatChannel = 5002;

void OnFamePageArrived(CMyShellDlg&, DWORD dwPage) { GetDlgFameHall().ShowPage(static_cast<int>(dwPage)); }

void OnOpenStatuePose(CMyShellDlg&, DWORD) { GetDlgFameStatuePose().ShowWindow(SW_SHOW); }

void OnFameNameToChat(CMyShellDlg&, DWORD dwRankIndex) {
    const CFamilyRankManager::CFameRecord* pRecord =
        GetFamilyRankManager()->GetFameRecord(static_cast<int>(dwRankIndex));
    if (pRecord) GetDlgChatBar().SetTarget(pRecord->szName, kFameChatChannel);
}

}  // namespace

void RegisterFameHallCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_WINDOWPROC, 3403, OnFamePageArrived);
    table.SetBody(CMD_STAGE_WINDOWPROC, 3411, OnOpenStatuePose);
    table.SetBody(CMD_STAGE_MYMESSAGE, 846, OnFameNameToChat);
}
