#include "social/Bulletin.h"

#include "base/PostCmd.h"

void CBulletin::SetText(const char* pszText) {
    m_strText = pszText ? pszText : "";
    PostCmd(1065, 0);
}

CBulletin* GetBulletin() {
    static CBulletin s_bulletin;
    return &s_bulletin;
}

void CBulletin::AddEntry(const char* pszId, const char* pszTitle, const char* pszTime) {
    const std::string strDigits = pszTime ? pszTime : "";
    std::string strTime;
    // Characters 0-3, then 4-5, 6-7, 8-9 and 10-11, each after a "-".
    static const size_t s_at[][2] = {{0, 4}, {4, 2}, {6, 2}, {8, 2}, {10, 2}};
    for (const auto& part : s_at) {
        if (!strTime.empty()) strTime += '-';
        if (part[0] < strDigits.size()) strTime += strDigits.substr(part[0], part[1]);
    }
    m_vecEntry.push_back({pszId ? pszId : "", pszTitle ? pszTitle : "", strTime.substr(0, 31)});
}
