/*
 * Keeps the login answer's last value and queues its text.
 */
#include "shell/LoginAnswerList.h"

CLoginAnswerList g_objLoginAnswer;
CTextQueue g_objRegisterAnswer;

BOOL CLoginAnswerList::AddText(const char* pszText, int nValue) {
    m_nValue = nValue;
    return m_queue.PushText(pszText);
}
