#include "items/ComplaintList.h"

#include "base/PostCmd.h"

void CComplaintList::ShowNextRecord() {
    if (m_deqRecord.empty()) return;
    m_strShown = m_deqRecord.front();
    m_deqRecord.pop_front();
    PostCmd(1903, 0);
}

CComplaintList* GetComplaintList() {
    static CComplaintList s_objList;
    return &s_objList;
}
