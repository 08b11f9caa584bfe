// What the role drawing asks of the hero: the all-life-bar map, name colours
// of levels.
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"

BOOL CHero::IsAllLifeBarMap(OBJID idDoc) const {
    // Without the text no map is one (a missing text is not map 0).
    const char* pszText = GameText(220010);
    if (!pszText || !*pszText)
        return FALSE;
    // Compared as 64-bit numbers, so a large unsigned id does not turn negative. Text that does
    // not start with a number reads as 0.
    return static_cast<long long>(idDoc) == std::atoll(pszText) ? TRUE : FALSE;
}

// The colour follows the hero's level minus nLevel, tested from the highest limit down. With
// limits 3, 0 and -5, a hero of level 50 sees level 47 in green, 50 in white, 55 in red and 56 as
// 0.
DWORD CHero::GetLevelColor(int nLevel) const {
    int nGreen = 3, nWhite = 0, nRed = -5;
    CLevelData& data = GetLevelData();
    data.GetLevel("ROLE", "PetNameColor_Green_MinLevel", &nGreen);
    data.GetLevel("ROLE", "PetNameColor_White_MinLevel", &nWhite);
    data.GetLevel("ROLE", "PetNameColor_Red_MinLevel", &nRed);
    const int d = GetLevel() - nLevel;
    if (d >= nGreen)
        return 0xff00;
    if (d >= nWhite)
        return 0xffffff;
    if (d >= nRed)
        return 0xff0000;
    return 0;
}

CSynRecord* CHero::FindSynRecord(DWORD idSyn, OBJID idQuerier) {
    auto it = m_mapSynRecord.find(idSyn);
    if (it != m_mapSynRecord.end())
        return &it->second;
    if (idQuerier != 0 && idSyn != m_idSynAsked)
        m_idSynAsked = idSyn;
    return nullptr;
}

const CHero::CLevelRecord* CHero::QueryLevelData(int nKind, int nLevel) const {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->QueryLevelData()->Find(nKind, nLevel) : nullptr;
}

// Returns 0 for a level below the minimum and for one without a record. GetLevelAfterExp and
// ProjectLevel take 0 as no experience need known.
long long CHero::CheckLevelData(int nKind, int nLevel) const {
    int nMinLevel = 1;
    GetLevelData().GetLevel("ROLE", "MinLevel", &nMinLevel);
    if (nLevel < nMinLevel) return 0;
    const CLevelRecord* pRecord = QueryLevelData(nKind, nLevel);
    return pRecord ? pRecord->i64Exp : 0;
}

// Gives the level with its fraction after adding dExp. At level 10 with 50 experience, adding 100
// leaves 150; if level 10 needs 100 and level 11 needs 200, 50 remain and the result is 11.25. A
// total below zero gives 0.
double CHero::GetLevelAfterExp(double dExp) const {
    int nLevel = GetLevel();
    double dLeft = static_cast<double>(GetExp()) + dExp;
    if (dLeft < 0) return 0.0;
    // The table is walked level by level, at most as far as it reaches.
    const int nLast = GetLevUpExp(0);
    for (; nLevel <= nLast; ++nLevel) {
        const long long i64Need = CheckLevelData(0, nLevel);
        // A level without a need ends the walk as a whole level, which also keeps the division
        // below from dividing by zero.
        if (i64Need <= 0) return nLevel;
        if (dLeft < static_cast<double>(i64Need)) return nLevel + dLeft / static_cast<double>(i64Need);
        dLeft -= static_cast<double>(i64Need);
    }
    // Reached when the experience outlasts the table: the result is one past the last level, or
    // the hero's own level if that was already beyond it.
    return nLevel;
}

int CHero::GetLevUpExp(int nKind) const {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->QueryLevelData()->GetLastLevel(nKind) : 0;
}

int CHero::GetItemGrowthKind(OBJID /*idItem*/) const { return 1; }

void CHero::StartStealthTimer(DWORD dwMs) {
    // Start and length are stored before flag 8 is raised, so whoever sees the flag finds a
    // current timer.
    m_dwStealthStart = timeGetTime();
    m_dwStealthTime = dwMs;
    AddFlag(8);
}

void CHero::RestartTimedFlag() {
    m_nTimedFlag = 1;
    m_dwTimedFlagStart = timeGetTime();
}

void CHero::SetAttackTarget(OBJID idTarget) {
    if (idTarget != 0) {
        CGameMap* pMap = GetMap();
        CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
        CPlayer* pRole = pSet ? pSet->GetPlayer(idTarget, FALSE) : nullptr;
        // The command is posted only for a target found on the map that is a player, an owned role
        // or a creature.
        if (pRole && (IsPlayerId(idTarget) || pRole->m_Info.bOwned || IsCreatureId(idTarget))) PostCmd(1420, 0);
    }
    // Target and time are stored even when the role was not found. Id 0 clears the target but
    // still renews the time.
    m_idAttackTarget = idTarget;
    m_dwAttackTime = timeGetTime();
}
