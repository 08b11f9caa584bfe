#include "creatures/CounsellorManager.h"

#include <cstdio>

#include "base/GameTextFormat.h"

int CCounsellorManager::Init() {
    for (int& nOpen : m_anOpen) nOpen = 0;
    const char* pszFlags = GameText(127600);
    if (!pszFlags) return 0;
    int* a = m_anOpen;
    return std::sscanf(pszFlags, "%d %d %d %d %d %d %d %d %d %d %d", &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6],
                       &a[7], &a[8], &a[9], &a[10]) == 11;
}

int CCounsellorManager::GetPositionText(int nPos, std::string* pText) const {
    if (pText) pText->clear();
    if (IsPositionOpen(nPos) == 0) return 4;
    if (nPos < 1 || nPos > 11) return 0;
    if (nPos == 10 || nPos == 11) return 4;
    return m_nState[nPos];
}

CCounsellorManager* GetCounsellorManager() {
    static CCounsellorManager s_objMgr;
    return &s_objMgr;
}
