/*
 * Sends the forms' requests and holds the prompt shown now beside a first-in, first-out queue of
 * pending ones. AddPending only queues; ShowNext moves the oldest entry into the shown values and
 * posts a command, and GetShownPrompt hands those values back.
 */
#include "items/PromptQueue.h"

#include "base/PostCmd.h"
#include "messages/MsgDataArray.h"
#include "messages/MsgStringAction.h"

namespace {
constexpr DWORD kCmdPromptShown = 1903;
}

BOOL CPromptQueue::SubmitText(const char* pszText) {
    if (!pszText || !pszText[0]) return FALSE;
    CMsgStringAction msg;
    return msg.Create(STRACT_COMPLAINT, pszText, 0) && msg.Send();
}

BOOL CPromptQueue::SubmitForm(DWORD a, DWORD b, DWORD c, DWORD d, DWORD e) {
    const DWORD dwData[5] = {a, b, c, d, e};
    CMsgDataArray msg;
    return msg.Create(_DATAARRAY_REQUEST_225, 5, dwData) && msg.Send();
}

BOOL CPromptQueue::SendQuery227(DWORD dwValue) {
    CMsgStringAction msg;
    return msg.Create(STRACT_COMPLAINT_REQ227, "", static_cast<int>(dwValue)) && msg.Send();
}

void CPromptQueue::Notify(int nFlag) {
    if (nFlag) PostCmd(1902, 1);
    else PostCmd(1901, 0);
}

void CPromptQueue::ShowPrompt(int a, int b, int c, int d, BOOL bPost) {
    m_nShown[0] = a;
    m_nShown[1] = b;
    m_nShown[2] = c;
    m_nShown[3] = d;
    if (bPost) PostCmd(kCmdPromptShown, 0);
}

void CPromptQueue::GetShownPrompt(int& a, int& b, int& c, int& d) const {
    a = m_nShown[0];
    b = m_nShown[1];
    c = m_nShown[2];
    d = m_nShown[3];
}

int CPromptQueue::AddPending(const PendingPrompt& prompt) {
    m_deqPending.push_back(prompt);
    return GetPendingAmount();
}

BOOL CPromptQueue::ShowNext() {
    if (m_deqPending.empty()) return FALSE;
    const PendingPrompt& next = m_deqPending.front();
    // FALSE keeps ShowPrompt from posting, since the next line posts the same command and it would
    // otherwise go out twice.
    ShowPrompt(1, next.nValue, static_cast<int>(next.dwValue2), static_cast<int>(next.dwValue3), FALSE);
    PostCmd(kCmdPromptShown, 0);
    // The local is a reference into the queue, so the entry may go only after its values were
    // copied.
    m_deqPending.pop_front();
    return TRUE;
}

void CPromptQueue::Reset() {
    m_nShown[0] = -1;
    m_nShown[1] = m_nShown[2] = m_nShown[3] = 0;
    m_deqPending.clear();
    m_ucAnswerFlag = 0;
}

CPromptQueue* GetPromptQueue() {
    // Not deleted here, so the pointer stays valid while static objects are destroyed at exit.
    static CPromptQueue* s_pQueue = new CPromptQueue;
    return s_pQueue;
}
