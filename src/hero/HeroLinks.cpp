// The hero's records of the chat links it asked the server about.
#include <algorithm>

#include "hero/Hero.h"

// Keeps two lists of link ids with their texts; list number 1 selects the second, any other number
// the first. A full list drops its oldest record on adding, while deleting and changing a text act
// on both lists.
void CHero::AddLinkRecord(int nList, DWORD idLink, const char* pszText) {
    std::vector<CLinkRecord>& list = m_vecLinkRecord[nList == 1 ? 1 : 0];
    if (list.size() >= MAX_LINK_RECORDS) list.erase(list.begin());
    list.push_back({idLink, pszText ? pszText : ""});
}

void CHero::DelLinkRecord(DWORD idLink) {
    for (std::vector<CLinkRecord>& list : m_vecLinkRecord)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [idLink](const CLinkRecord& record) { return record.idLink == idLink; }),
                   list.end());
}

void CHero::SetLinkRecordText(DWORD idLink, const char* pszText) {
    for (std::vector<CLinkRecord>& list : m_vecLinkRecord)
        for (CLinkRecord& record : list)
            if (record.idLink == idLink) record.strText = pszText ? pszText : "";
}

// The pointer is valid only until that list is changed.
const CHero::CLinkRecord* CHero::FindLinkRecord(int nList, DWORD idLink) const {
    for (const CLinkRecord& record : m_vecLinkRecord[nList == 1 ? 1 : 0])
        if (record.idLink == idLink) return &record;
    return nullptr;
}
