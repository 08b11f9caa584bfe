/*
 * Keeps the fame ranking by 0-based index, with lazy creation of its timer and the map cell to
 * walk to for a chosen rank. AddRankRecord fills the map, the finders walk it in index order, and
 * Clear empties it together with the timer and the cell.
 */
#include "social/SocialManagers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "hero/HeroItems.h"
#include "platform/core/Profile.h"
#include "role/Dummy.h"

namespace {
const char* const kFameHallSearchPath = "ini/FameHallSearchPath.ini";
}  // namespace

CFamilyRankManager* GetFamilyRankManager() {
    static CFamilyRankManager s_objMgr;
    return &s_objMgr;
}

void CFamilyRankManager::Clear() {
    m_mapRank.clear();
    m_pTimer.reset();
    m_nSearchX = m_nSearchY = -1;
}

void CFamilyRankManager::AddRankRecord(int nIndex, const CFameRecord* pRecord) {
    if (!pRecord || nIndex < 0 || nIndex >= MAX_RANKS) return;
    CFameRecord& kept = m_mapRank[nIndex];
    kept = *pRecord;
    // The name is terminated by force because FindByName and GetRankName read it as a C string.
    kept.szName[sizeof kept.szName - 1] = 0;
}

bool CFamilyRankManager::FindById(char* pszName, int* pIndex, DWORD idPlayer) const {
    if (idPlayer == 0 || !pszName) return false;
    for (const auto& rank : m_mapRank) {
        if (rank.second.idPlayer != idPlayer) continue;
        if (pIndex) *pIndex = rank.first;
        // The whole 16-byte field is copied, so pszName must have room for 16 bytes.
        std::memcpy(pszName, rank.second.szName, sizeof rank.second.szName);
        return true;
    }
    return false;
}

const char* CFamilyRankManager::GetRankName(int nIndex) const {
    const auto it = m_mapRank.find(nIndex);
    return it == m_mapRank.end() ? nullptr : it->second.szName;
}

CFamilyRankManager::CFameRecord* CFamilyRankManager::GetFameRecord(int nIndex) {
    const auto it = m_mapRank.find(nIndex);
    return it == m_mapRank.end() ? nullptr : &it->second;
}

int CFamilyRankManager::FindByName(const char* pszName) const {
    if (!pszName || !pszName[0]) return -1;
    for (const auto& rank : m_mapRank)
        if (std::strcmp(rank.second.szName, pszName) == 0) return rank.first;
    return -1;
}

CMsTimer* CFamilyRankManager::GetTimer() {
    // Clear destroys the timer, so a pointer from here must not be kept across it.
    if (!m_pTimer) m_pTimer = std::make_shared<CMsTimer>();
    return m_pTimer.get();
}

bool CFamilyRankManager::LoadSearchPos(int nRankIndex) {
    char szSection[16];
    // Sections count from 1: rank index 0 reads section "1".
    std::snprintf(szSection, sizeof szSection, "%d", nRankIndex + 1);
    const int nPosX = GetPrivateProfileIntA(szSection, "PosX", -1, kFameHallSearchPath);
    const int nPosY = GetPrivateProfileIntA(szSection, "PosY", -1, kFameHallSearchPath);
    // A missing key reads as -1; the earlier search position then stays as it was.
    if (nPosX == -1 || nPosY == -1) return false;
    SetSearchPos(nPosX, nPosY);
    return true;
}

// The second preview figure: the icon cells of kind 28 show its equipment.
CDummy* CFamilyRankManager::GetPreview() { return GetEquipViewDummy2(); }
