#include "social/Bulletin.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"

namespace {
// Digits 1-4, 5-6, 7-8, 9-10 and 11-12 joined by hyphens.
void FormatBulletinTime(const std::string& strDigits, char (&szTime)[32]) {
    static const size_t s_at[][2] = {{0, 4}, {4, 2}, {6, 2}, {8, 2}, {10, 2}};
    std::string strTime;
    for (const auto& part : s_at) {
        if (!strTime.empty()) strTime += '-';
        if (part[0] < strDigits.size()) strTime += strDigits.substr(part[0], part[1]);
    }
    SafeStrCopy(szTime, sizeof szTime, strTime.c_str());
}
}  // namespace

void CBulletin::SetList(WORD usPage, WORD usPageAmount, const std::vector<std::string>& vecString) {
    m_vecEntry.clear();
    m_usPage = usPage;
    m_usPageAmount = usPageAmount;
    for (size_t i = 0; i + 3 <= vecString.size(); i += 3) {
        BulletinEntry entry{};
        SafeStrCopy(entry.szName, sizeof entry.szName, vecString[i].c_str());
        SafeStrCopy(entry.szText, sizeof entry.szText, vecString[i + 1].c_str());
        FormatBulletinTime(vecString[i + 2].substr(0, 16), entry.szTime);
        m_vecEntry.push_back(entry);
    }
    PostCmd(1064, 0);
}

BOOL CBulletin::SetBulletinText(const char* pszText) {
    if (!pszText || std::strlen(pszText) >= sizeof m_szBulletin) return FALSE;
    SafeStrCopy(m_szBulletin, sizeof m_szBulletin, pszText);
    PostCmd(1065, 0);
    return TRUE;
}

CBulletin* GetBulletin() { return &g_objHero.GetBulletin(); }
