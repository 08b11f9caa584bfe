/*
 * Builds the login packet and handles the server's reply to it. A non-zero account id in the reply
 * is answered with another packet of this type, carrying the resource version. A zero id is a
 * refusal: it sets the exit status and replaces the login answers with one line of reason.
 */
#include "messages/MsgConnect.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "login/ResVersion.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "messages/ServerHandOver.h"
#include "shell/ClientState.h"
#include "views/LoginAnswerList.h"

namespace {

constexpr DWORD kConnectRefusedFormat = 100099;
constexpr const char* kConnectResFileText = "res.dat";

}  // namespace

BOOL CMsgConnect::Create(DWORD idAccount, DWORD dwData, const char* szInfo, DWORD dwData2, DWORD dwData3,
                         BYTE ucData) {
    // The text must leave room for its terminator: 15 characters pass, 16 fail.
    if (!szInfo || strnlen(szInfo, INFO_SIZE) > INFO_SIZE - 1) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, idAccount);
    msgbuild::PutDword(m_bufMsg + 8, dwData);
    msgbuild::PutDword(m_bufMsg + 12, dwData2);
    msgbuild::PutDword(m_bufMsg + 16, dwData3);
    m_bufMsg[20] = static_cast<char>(ucData);
    msgbuild::PutBounded(m_bufMsg + 21, INFO_SIZE, szInfo);
    return TRUE;
}

void CMsgConnect::Process(void*) {
    const CMsgReader reader(*this);
    const DWORD idAccount = reader.U32(4);
    if (idAccount != 0) {
        CMsgConnect msg;
        if (msg.Create(idAccount, ReadResVersionNumber(), kConnectResFileText)) msg.Send();
        return;
    }
    g_nStatus = _STATUS_EXIT;
    g_objLoginAnswer.Clear();
    char szReason[INFO_SIZE];
    // When the code has no text id (0), the reason is taken from the message's own text field.
    const DWORD idText = LoginRefusalText(reader.U32(8));
    if (idText != 0) {
        SafeStrCopy(szReason, sizeof szReason, GameText(idText));
    } else {
        reader.Text(21, INFO_SIZE, szReason, sizeof szReason);
    }
    char szText[256];
    // If formatting fails, an empty line is still added.
    if (!FormatGameText(szText, sizeof szText, GameText(kConnectRefusedFormat), {szReason})) szText[0] = '\0';
    g_objLoginAnswer.AddText(szText, 0);
}
