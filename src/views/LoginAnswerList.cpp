#include "views/LoginAnswerList.h"

#include "base/BaseFunc.h"

CLoginAnswerList g_objLoginAnswer;
CTextQueue g_objRegisterAnswer;

BOOL CLoginAnswerList::AddText(const char* pszText, int nValue) {
    m_nValue = nValue;
    if (!pszText) return FALSE;
    // A longer answer is cut (never inside a GBK character) rather than lost:
    // the exit state would wait for it for ever.
    char szText[CTextQueue::TEXT_SIZE];
    SafeStrCopy(szText, sizeof szText, pszText);
    return m_queue.PushText(szText);
}
