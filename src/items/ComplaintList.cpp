/*
 * Moves queued complaint records one at a time into the shown text, sends complaints as string
 * actions, and posts commands when the shown record or its values change.
 */
#include "items/ComplaintList.h"

#include "base/PostCmd.h"
#include "messages/MsgStringAction.h"

void CComplaintList::ShowNextRecord() {
    if (m_deqRecord.empty()) return;
    // The text is copied out first, since pop_front destroys the element that front() refers to.
    m_strShown = m_deqRecord.front();
    m_deqRecord.pop_front();
    PostCmd(1903, 0);
}

BOOL CComplaintList::SendComplaint(const char* pszText) {
    // Null is tested before the first character is read.
    if (!pszText || !pszText[0]) return FALSE;
    CMsgStringAction msg;
    return msg.Create(STRACT_COMPLAINT, pszText, 0) && msg.Send();
}

BOOL CComplaintList::SendComplaintValue(DWORD dwValue) {
    CMsgStringAction msg;
    return msg.Create(STRACT_COMPLAINT_REQ227, "", static_cast<int>(dwValue)) && msg.Send();
}

void CComplaintList::Open(int nFlag) {
    if (nFlag) PostCmd(1902, 1);
    else PostCmd(1901, 0);
}

CComplaintList* GetComplaintList() {
    static CComplaintList s_objList;
    return &s_objList;
}

void CComplaintList::SetValues(int nKind, int nValue, unsigned uValue2, unsigned uValue3, BOOL bPost) {
    m_nValue[0] = nKind;
    m_nValue[1] = nValue;
    m_nValue[2] = static_cast<int>(uValue2);
    m_nValue[3] = static_cast<int>(uValue3);
    if (bPost) PostCmd(1903, 0);
}
