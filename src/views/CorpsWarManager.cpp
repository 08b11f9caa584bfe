#include "views/CorpsWarManager.h"

#include <cstdio>
#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "platform/core/Gbk.h"
#include "social/SyndicateManager.h"

BOOL CCorpsWarManager::IsHeroCommander() {
    if (m_nBusy)
        return FALSE;
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    if (!pSyn || pSyn->GetSynId() == 0 || pSyn->GetSynId() != m_idWarSyn)
        return FALSE;
    const int nRank = pSyn->GetRank();
    return nRank == 1000 || nRank == 990 || nRank == 980;
}

BOOL CCorpsWarManager::IsSideRole(int nRoleKind, const char* pszName) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    if (!pSyn)
        return FALSE;
    if (nRoleKind == 141)
        return pSyn->GetSynId() != 0 && pSyn->GetSynId() == m_idWarSyn;
    const char* pszHero = pSyn->GetSynName();
    if (!pszName || !pszHero)
        return FALSE;
    return std::strcmp(pszHero, pszName) == 0;
}

CCorpsWarManager* GetCorpsWarManager() {
    static CCorpsWarManager s_objManager;
    return &s_objManager;
}

void CCorpsWarManager::AddWarNotice(const char* pszNotice) {
    constexpr size_t kMaxWarNotices = 32;
    if (!pszNotice) return;
    m_deqWarNotice.emplace_back(pszNotice);
    while (m_deqWarNotice.size() > kMaxWarNotices) m_deqWarNotice.pop_front();
}

void CCorpsWarManager::SetWarName(char* pszField, const char* pszName) {
    if (pszName && pszName[0]) platform::CopyGbk(pszField, 16, pszName);
}

void CCorpsWarManager::OnWarStart() {
    m_nHolderSynId = 0;
    m_nPillarSynId = 0;
    m_szHolderName[0] = m_szPillarName[0] = '\0';
    for (int nTable = 0; nTable < WAR_TABLES; ++nTable) ClearWarTable(nTable);
    m_nStartHolderId = -1;
    m_nCountdownSeconds = 0;
    m_dwCountdownStart = 0;
    m_nWarState = 0;
}

void CCorpsWarManager::OnWarEnd() {
    m_nWarState = 1;
    m_nCountdownSeconds = 0;
    m_dwCountdownStart = 0;
    m_nWarResult = m_nStartHolderId == m_nHolderSynId ? 1 : 2;
    PostCmd(3713, 0);
}

void CCorpsWarManager::SetCountdown(int nSeconds) {
    m_nCountdownSeconds = nSeconds;
    m_dwCountdownStart = timeGetTime();
}

int CCorpsWarManager::GetRemainSeconds() const {
    const long long llRemain =
        static_cast<long long>(m_nCountdownSeconds) - static_cast<long long>((timeGetTime() - m_dwCountdownStart) / 1000);
    return llRemain > 0 ? static_cast<int>(llRemain) : 0;
}

void CCorpsWarManager::ClearWarTable(int nTable) {
    if (nTable < 0 || nTable >= WAR_TABLES) return;
    for (CWarEntry& entry : m_entry[nTable]) entry = CWarEntry{};
}

void CCorpsWarManager::SetWarEntry(int nTable, int nIndex, int nValue, const char* pszName) {
    if (nTable < 0 || nTable >= WAR_TABLES || nIndex < 0 || nIndex >= WAR_ENTRIES || !pszName || !pszName[0]) return;
    CWarEntry& entry = m_entry[nTable][nIndex];
    entry.nValue = nValue;
    platform::CopyGbk(entry.szName, sizeof entry.szName, pszName);
}

const CCorpsWarManager::CWarEntry* CCorpsWarManager::GetWarEntry(int nTable, int nIndex) const {
    if (nTable < 0 || nTable >= WAR_TABLES || nIndex < 0 || nIndex >= WAR_ENTRIES) return nullptr;
    return &m_entry[nTable][nIndex];
}

void CCorpsWarManager::ParseCounters(const char* pszText) {
    if (!pszText) return;
    int a = 0, b = 0, c = 0;
    const int nRead = std::sscanf(pszText, "%d %d %d", &a, &b, &c);
    if (nRead >= 1) m_nPersonCount = a;
    if (nRead >= 2) m_nCounter2 = b;
    if (nRead >= 3) m_nCounter1 = c;
}

int CCorpsWarManager::CanDeposit() {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    return pSyn && m_nHolderSynId != 0 && pSyn->GetSynId() == static_cast<DWORD>(m_nHolderSynId) ? 1 : 0;
}

void CCorpsWarManager::SetProgress(DWORD id, DWORD dwCount1, DWORD dwCount2) {
    // A flood of ids from the server is held to a bound.
    if (m_mapProgress.size() >= 4096 && !m_mapProgress.count(id)) return;
    m_mapProgress[id] = CProgress{dwCount1, dwCount2};
}

const CCorpsWarManager::CProgress* CCorpsWarManager::GetProgress(DWORD id) const {
    auto it = m_mapProgress.find(id);
    return it == m_mapProgress.end() ? nullptr : &it->second;
}

BOOL CCorpsWarManager::AddPlayerEntry(OBJID idRole, DWORD dwValue) {
    if (m_vecPlayer.size() >= MAX_SIDE_PLAYERS) return FALSE;
    m_vecPlayer.push_back(CPlayerEntry{idRole, dwValue});
    return TRUE;
}

void CCorpsWarManager::SendWarQuery170() {
    CMsgStringAction msg;
    if (msg.Create(170, "", 0)) msg.Send();
}

void CCorpsWarManager::SendWarQuery171(DWORD dwValue) {
    CMsgStringAction msg;
    if (msg.Create(171, "", static_cast<int>(dwValue))) msg.Send();
}

void CCorpsWarManager::SendWarQuery200() {
    CMsgStringAction msg;
    if (msg.Create(200, "", 0)) msg.Send();
}

void CCorpsWarManager::SendDeposit(int nValue1, int nValue2, int nValue3) {
    char szText[48];
    std::snprintf(szText, sizeof szText, "%d %d %d", nValue1, nValue2, nValue3);
    CMsgStringAction msg;
    if (msg.Create(421, szText, 0)) msg.Send();
}
