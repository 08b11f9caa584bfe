// Commands of the map: the loading screen's notice (3952) marks the hero with
// role flag 20 while the screen is shown; 4121 fades the roles that leave the
// map after a time; 4044 runs the hero's magic use kept during a jump; 34
// clears the map's mark.
#include <cstring>

#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "shell/MyShellDlg.h"
#include "map/LeaveMsg.h"
#include "social/LeaveMsgManager.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/ServerDelayProbe.h"

namespace {

void OnUpdateLeaveFade(CMyShellDlg& dlg, DWORD) { dlg.UpdateLeavingRoles(); }

void OnRunDeferredMagic(CMyShellDlg&, DWORD) { GetServerDelayProbe()->GetDeferredMagicUse().Fire(); }

// 34: data 0 clears the current map's mark.
void OnResetMark(CMyShellDlg&, DWORD dwData) {
    if (dwData != 0) return;
    if (CGameMap* pMap = GetGameMap()) pMap->ResetMark();
}

}  // namespace

void RegisterMapCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 34, OnResetMark);
    table.SetBody(CMD_STAGE_DISPATCH2, 4121, OnUpdateLeaveFade);
    table.SetBody(CMD_STAGE_DISPATCH2, 4044, OnRunDeferredMagic);
}

void ResolveLeaveMsgName(char* pszName, int nSize) {
    // "lastleavemsg" names the sender of the newest leave-message.
    if (std::strcmp(pszName, "lastleavemsg") != 0) return;
    if (CLeaveMsg* pMsg = GetLeaveMsgManager()->GetLast()) SafeStrCopy(pszName, nSize, pMsg->GetSender());
}

void OnLeaveMsgName(CMyData& data) {
    CMyData& name = data["0_MY_DATA_STR_INDEX"];
    char szName[33];
    SafeStrCopy(szName, sizeof szName, name.GetString().c_str());
    ResolveLeaveMsgName(szName, sizeof szName);
    name.SetString(szName);
    OpenLeaveMsgSenderChat(szName);
}
