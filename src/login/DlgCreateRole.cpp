/*
 * Asks the exit question by posting a keyed data set to the confirm box, and holds the single
 * dialog object.
 */
#include "login/DlgCreateRole.h"

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"

namespace {
constexpr DWORD kCreateRoleConfirmKind = 100001;
constexpr int kCreateRoleExitCmd = 3758;
constexpr DWORD kCreateRoleExitText = 10111;
}  // namespace

void CDlgCreateRole::ConfirmExit() {
    CMyData data;
    // The command for OK travels with the question, so no answer is handled here.
    data["PostCmdOkIdCFM"].SetInt(kCreateRoleExitCmd);
    data["confirmTypeCFM"].SetInt(2);
    data["strTextCFM"].SetString(GameText(kCreateRoleExitText));
    PostCmdData1128(data, kCreateRoleConfirmKind);
}

CDlgCreateRole& GetDlgCreateRole() {
    static CDlgCreateRole s_dlgCreateRole;
    return s_dlgCreateRole;
}
