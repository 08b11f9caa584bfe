/*
 * Checks and packs the login details into a bind check, and turns the server's result into login
 * callbacks. Only a nonzero result also changes the shared login step.
 */
#include "messages/MsgLoginKey2.h"

#include <cstring>

#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "shell/LoginStep.h"
#include "shell/MyShellDlg.h"

namespace {
constexpr int kLoginKey2MaxIp = 15;
constexpr int kLoginKey2BoundText = 159003;
}  // namespace

BOOL CMsgLoginKey2::Create(const char* szAccount, const char* szMachineId, const char* szServerIp,
                           DWORD dwServerPort) {
    // Exactly 128 characters pass and 129 fail; strnlen stops there however long the text is. Both
    // checks run before Init, so a refusal leaves the message buffer untouched.
    if (!szAccount || strnlen(szAccount, ACCOUNT_SIZE + 1) > ACCOUNT_SIZE) return FALSE;
    if (!szMachineId || !szServerIp || strnlen(szServerIp, kLoginKey2MaxIp + 1) > kLoginKey2MaxIp) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutPadded(m_bufMsg + 4, ACCOUNT_SIZE, szAccount);
    msgbuild::PutPadded(m_bufMsg + 132, MACHINE_ID_SIZE, szMachineId);
    msgbuild::PutPadded(m_bufMsg + 172, SERVER_IP_SIZE, szServerIp);
    msgbuild::PutDword(m_bufMsg + 244, dwServerPort);
    return TRUE;
}

void CMsgLoginKey2::Process(void*) {
    const CMsgReader reader(*this);
    const DWORD dwResult = reader.U32(OFFSET_RESULT);
    // Success returns early, so g_nLoginStep keeps its value.
    if (dwResult == 0) {
        CMyShellDlg::OnLoginCallback(13, reader.I32(OFFSET_DATA), 0);
        return;
    }
    // No return here: result 7 makes two callbacks, 14 and then 99.
    if (dwResult == 7) CMyShellDlg::OnLoginCallback(14, kLoginKey2BoundText, 0);
    CMyShellDlg::OnLoginCallback(99, 4, 0);
    g_nLoginStep = 3;
}
