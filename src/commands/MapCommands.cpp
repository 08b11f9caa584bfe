// Commands of the map: the loading screen's notice (3952) marks the hero with
// role flag 20 while the screen is shown; 4121 fades the roles that leave the
// map after a time; 4044 runs the hero's magic use kept during a jump.
#include <cstring>

#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "map/LeaveMsg.h"
#include "social/LeaveMsgManager.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/ServerDelayProbe.h"

namespace {

constexpr int kLoadingScreenFlag = 20;

void OnLoadingScreen(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1) g_objHero.AddFlag(kLoadingScreenFlag);
    if (dwData == 0) g_objHero.DelFlag(kLoadingScreenFlag);
}

void OnUpdateLeaveFade(CMyShellDlg& dlg, DWORD) { dlg.UpdateLeavingRoles(); }

void OnRunDeferredMagic(CMyShellDlg&, DWORD) { GetServerDelayProbe()->GetDeferredMagicUse().Fire(); }

}  // namespace

void RegisterMapCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 3952, OnLoadingScreen);
    table.SetBody(CMD_STAGE_DISPATCH2, 4121, OnUpdateLeaveFade);
    table.SetBody(CMD_STAGE_DISPATCH2, 4044, OnRunDeferredMagic);
}

void OnLeaveMsgName(CMyData& data) {
    // "lastleavemsg" names the sender of the newest leave-message.
    CMyData& name = data["0_MY_DATA_STR_INDEX"];
    if (std::strcmp(name.GetString().c_str(), "lastleavemsg") != 0) return;
    CLeaveMsg* pMsg = GetLeaveMsgManager()->GetLast();
    if (!pMsg) return;
    char szSender[33];
    SafeStrCopy(szSender, sizeof szSender, pMsg->GetSender());
    name.SetString(szSender);
}
