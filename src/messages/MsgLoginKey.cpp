/*
 * Writes a key text into the message, and on receipt copies that field out for the login callback.
 */
#include "messages/MsgLoginKey.h"

#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "shell/MyShellDlg.h"

const char* const LOGIN_KEY_REQUEST = "Request pic key!";

BOOL CMsgLoginKey::Create(const char* szKey) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutBounded(m_bufMsg + 4, KEY_SIZE, szKey);
    return TRUE;
}

void CMsgLoginKey::Process(void*) {
    // The callback gets a pointer to this stack buffer, which is gone once Process returns.
    char szKey[KEY_SIZE];
    CMsgReader(*this).Text(4, KEY_SIZE, szKey, sizeof szKey);
    CMyShellDlg::OnLoginCallback(15, szKey);
}
