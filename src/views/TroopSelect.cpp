/*
 * Sends the chosen troop row and remembers the tick, so that a repeat within the waiting time only
 * gives a chat line.
 */
#include "views/TroopSelect.h"

#include "chat/ChatMsgManager.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"

BOOL CTroopSelect::Confirm(const char* pszName, DWORD dwValue) {
    if (!pszName || pszName[0] == '\0') return FALSE;
    const DWORD dwNow = timeGetTime();
    // The unsigned difference stays right when the tick counter wraps; m_bSent lets the first
    // confirm through at any tick.
    if (m_bSent && dwNow - m_dwSentAt < RESEND_MS) {
        g_objChatMsgManager.AddMsgById(200152, 2005, 0xff0000);
        return FALSE;
    }
    CMsgStringAction msg;
    if (!msg.Create(STRACT_TROOP_SELECT, pszName, static_cast<int>(dwValue))) return FALSE;
    msg.Send();
    m_bSent = TRUE;
    m_dwSentAt = dwNow;
    return TRUE;
}

CTroopSelect* GetTroopSelect() {
    static CTroopSelect s_objSelect;
    return &s_objSelect;
}
