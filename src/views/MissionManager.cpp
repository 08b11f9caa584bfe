// The mission manager's run: its state and times, the conditions and their
// texts, the mark role, record holders, kill levels and the effects that
// celebrate them.
#include "views/MissionManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"

namespace {

// The role of the id in view, the hero included.
CRole* RoleInScene(DWORD idRole) {
    // Id 0 stands for no role, which lets SetMarkRole pass an unset mark without a check. The hero
    // is matched before the map is asked, so he is found even when there is no map.
    if (idRole == 0) return nullptr;
    if (idRole == g_objHero.GetID()) return &g_objHero;
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet ? pSet->GetPlayer(idRole, TRUE) : nullptr;
}

// Adds the effect only while the role does not already carry it, so repeated server messages do
// not stack copies.
void AddEffectOnce(CRole& role, const char* pszName) {
    if (!role.m_objEffect.Test(pszName)) role.m_objEffect.Add(pszName, 0, 0, 0, 0);
}

DWORD NowSeconds() { return static_cast<DWORD>(platform::clock::Now()); }

// One condition's line, or FALSE when it has none.
BOOL ConditionText(const CMissionManager::CCondition& cond, CMissionManager::CConditionText& out) {
    // The results of FormatGameText are not tested below, so the buffer starts as an empty string.
    char szText[256] = {};
    const unsigned uA = static_cast<unsigned>(cond.nA);
    const unsigned uB = static_cast<unsigned>(cond.nB);
    switch (cond.nType) {
        case 1:
        case 4: {
            IRoleData* pData = RoleDataQuery();
            const platform::data::CMonsterTypeInfo* pType =
                pData ? pData->QueryInfo10(static_cast<DWORD>(cond.nTarget)) : nullptr;
            if (!pType) return FALSE;
            FormatGameText(szText, sizeof(szText), GameText(cond.nType == 1 ? 220049 : 220205),
                           {pType->strName.c_str(), cond.nB, cond.nA});
            // For types 1, 2 and 4 nB is the current count and nA the required one: 3 of 10 gives
            // state 1, 10 of 10 gives state 3.
            out.nState = uB < uA ? 1 : 3;
            break;
        }
        case 2: {
            CItemTypeData* pItems = GetItemTypeData();
            const char* pszName = pItems ? pItems->GetTypeName(static_cast<DWORD>(cond.nTarget)) : nullptr;
            if (!pszName) return FALSE;
            FormatGameText(szText, sizeof(szText), GameText(220050), {pszName, cond.nB, cond.nA});
            out.nState = uB < uA ? 1 : 3;
            break;
        }
        // Type 5 swaps the roles: nA is the current count and nTarget the required one.
        case 5:
            FormatGameText(szText, sizeof(szText), GameText(220206), {cond.nA, cond.nTarget});
            out.nState = uA < static_cast<unsigned>(cond.nTarget) ? 1 : 3;
            break;
        // Type 3, the plain flag, ends here too and so has no line, though GetCompletion counts
        // it.
        default: return FALSE;
    }
    out.strText = szText;
    return TRUE;
}

// A count's share of its requirement, at most 1 (a requirement of 0 is met).
double Share(unsigned uHave, unsigned uNeed) {
    if (uNeed == 0) return 1.0;
    return std::min(static_cast<double>(uHave) / static_cast<double>(uNeed), 1.0);
}

}  // namespace

CMissionManager::CMissionManager() = default;
CMissionManager::~CMissionManager() = default;

// Writes the state field directly instead of going through SetState, so that path's 4142 is not
// posted.
void CMissionManager::Reset() {
    SetTeleport(0, 0, 0);
    m_nMode = 0;
    m_ucActive = 0;
    m_idMarkRole = 0;
    m_nScoreTotal = 0;
    m_vecScore.clear();
    m_vecCondition.clear();
    m_nPhase = 0;
    m_usFinishCount = 0;
    m_nState = 0;
    m_ucDifficulty = 0;
    m_nFinishFlag = 0;
    m_nUnread = -1;
    m_strMissionName.clear();
    std::fill(std::begin(m_nInfo), std::end(m_nInfo), 0);
    m_bInfoSet = FALSE;
    m_nScoreValue = 0;
    m_nValue32 = 0;
    m_ucTipFlag = 0;
    m_nStartTime = 0;
    m_nEndTime = 0;
    m_dwCountdownEnd = 0;
    ClearInvites();
    ClearKeys();
    ClearRecordHolders();
    ClearResults();
    m_infoTeam = {};
    m_nStageValue = 0;
    m_nStageKey = 0;
    m_mapKillLevel.clear();
}

void CMissionManager::Process() {
    if (m_nState >= 2 && m_nState <= 5)
        PostCmd(3416, 1);
    else if (m_nState != 1)
        PostCmd(3416, 0);
    PlayEffectQueue();
}

// Plays the queued record effects one after another on the hero, a step per call. The first pass
// adds the front effect and posts its code, later passes wait until the effect is gone from the
// hero, and then the entry is dropped. The next entry starts on the following call, so equal names
// in a row still play separately.
void CMissionManager::PlayEffectQueue() {
    if (m_vecEffectName.empty() || GetTickCount() < m_dwNextEffectTick) return;
    const char* pszName = m_vecEffectName.front().c_str();
    if (!m_ucEffectPlaying) {
        g_objHero.m_objEffect.Add(pszName, 0, 0, 0, 0);
        PostCmd1126(static_cast<WPARAM>(m_vecEffectCode.front()), 0);
        m_ucEffectPlaying = 1;
        return;
    }
    if (g_objHero.m_objEffect.Test(pszName)) return;
    // Names and codes are parallel lists and must lose their front together, or later effects
    // would post the wrong code.
    m_vecEffectName.erase(m_vecEffectName.begin());
    m_vecEffectCode.erase(m_vecEffectCode.begin());
    m_ucEffectPlaying = 0;
}

void CMissionManager::SetMarkRole(DWORD idRole, int nValue1, int nValue2, const char* pszName) {
    // The old sign has to go before m_idMarkRole is overwritten, as that id is the only way back
    // to the old role. Marking the same role again removes the sign and adds it anew.
    if (CRole* pOld = RoleInScene(m_idMarkRole)) pOld->m_objEffect.Del("interstellarsign");
    m_idMarkRole = idRole;
    m_nMarkValue1 = nValue1;
    m_nMarkValue2 = nValue2;
    m_strMissionName = pszName ? pszName : "";
    if (CRole* pNew = RoleInScene(idRole)) AddEffectOnce(*pNew, "interstellarsign");
}

BOOL CMissionManager::AddCondition(CCondition* pCondition) {
    if (!pCondition) return FALSE;
    for (const auto& pHeld : m_vecCondition) {
        if (pHeld->nGroup != pCondition->nGroup || pHeld->nType != pCondition->nType) continue;
        // A type 5 condition is unique within its group whatever its target, because there nTarget
        // is the required count and not a key. The other types are told apart by target.
        if (pCondition->nType == 5 || pHeld->nTarget == pCondition->nTarget) return FALSE;
    }
    // From here the list owns the record and deletes it when cleared, so the caller must not free
    // it after TRUE.
    m_vecCondition.emplace_back(pCondition);
    return TRUE;
}

// Copies only the progress field of a matching condition and leaves its requirement as first
// added. A condition that is not held is ignored, not added.
void CMissionManager::UpdateCondition(const CCondition* pCondition) {
    if (!pCondition) return;
    for (const auto& pHeld : m_vecCondition) {
        if (pHeld->nGroup != pCondition->nGroup || pHeld->nType != pCondition->nType) continue;
        if (pHeld->nType >= 1 && pHeld->nType <= 4 && pHeld->nTarget == pCondition->nTarget) {
            if (pHeld->nType == 3)
                pHeld->nA = pCondition->nA;
            else
                pHeld->nB = pCondition->nB;
        } else if (pHeld->nType == 5) {
            // Type 5 matches without comparing targets, in line with the one-per-group rule of
            // AddCondition.
            pHeld->nA = pCondition->nA;
        }
    }
}

// Averages the shares of the group 1 conditions. With 5 of 10 kills (0.5) and a set flag (1.0) the
// sum is 1.5 over two conditions, which gives 75. Share caps each part at 1, so overshooting one
// condition cannot make up for another.
double CMissionManager::GetCompletion() const {
    double dSum = 0.0;
    int nCounted = 0;
    for (const auto& pCond : m_vecCondition) {
        if (pCond->nGroup != 1) continue;
        // Counted before the type is looked at, so a condition of an unknown type weighs in as not
        // done.
        ++nCounted;
        const unsigned uA = static_cast<unsigned>(pCond->nA);
        switch (pCond->nType) {
            case 3: dSum += uA != 0 ? 1.0 : 0.0; break;
            case 5: dSum += Share(uA, static_cast<unsigned>(pCond->nTarget)); break;
            case 1:
            case 2:
            case 4: dSum += Share(static_cast<unsigned>(pCond->nB), uA); break;
            default: break;
        }
    }
    // Keeps the division below from running with no group 1 condition.
    if (nCounted == 0) return 0.0;
    return std::min(dSum * 100.0 / nCounted, 100.0);
}

// Appends to vecOut without clearing it, so a caller that reuses the vector must empty it first.
void CMissionManager::BuildConditionTexts(std::vector<CConditionText>& vecOut) const {
    vecOut.push_back({2, GameText(220043)});
    CConditionText line;
    size_t nMain = 0;
    for (const auto& pCond : m_vecCondition) {
        if (pCond->nGroup != 1) continue;
        // Counts the condition even when it yields no line, since the total is compared below to
        // learn whether other groups exist.
        ++nMain;
        if (ConditionText(*pCond, line)) vecOut.push_back(line);
    }
    if (m_vecCondition.size() <= nMain) return;
    vecOut.push_back({2, GameText(220044)});
    for (const auto& pCond : m_vecCondition)
        if (pCond->nGroup == 2 && ConditionText(*pCond, line)) vecOut.push_back(line);
}

void CMissionManager::SetState(int nState) {
    m_nState = nState;
    if (nState < 1 || nState > 6) m_ucActive = 0;
    if (nState == 5) {
        // The end is an absolute time in seconds; it stays until ClearCountdown or a reset zeroes
        // it.
        m_dwCountdownEnd = NowSeconds() + 60;
        m_ucActive = 1;
    } else if (nState == 6) {
        ClearRecordHolders();
        // ResetRun sets m_nState back to 0, so state 6 is never what GetState returns after this
        // call. The kill levels are cleared separately because ResetRun leaves them alone.
        ResetRun();
        m_ucActive = 0;
        m_mapKillLevel.clear();
    } else if (nState >= 1 && nState <= 4) {
        m_ucActive = 1;
    }
    PostCmd(4142, 0);
}

// Drops what belongs to one run, while the start time, difficulty, mode and mission type stay. It
// also clears every effect on the hero, not just the mission's own.
void CMissionManager::ResetRun() {
    m_nState = 0;
    m_nFinishFlag = 0;
    m_usFinishCount = 0;
    m_nPhase = 0;
    m_ucTipFlag = 0;
    m_ucActive = 0;
    m_nEndTime = 0;
    m_dwCountdownEnd = 0;
    m_vecCondition.clear();
    std::fill(std::begin(m_nInfo), std::end(m_nInfo), 0);
    m_bInfoSet = FALSE;
    m_nScoreValue = 0;
    m_nScoreTotal = 0;
    ClearScores();
    ClearRecordHolders();
    m_idMarkRole = 0;
    m_strMissionName.clear();
    g_objHero.m_objEffect.Clear();
}

// Reads m_idMissionType, so SetMissionType has to come first; a later type change does not move
// the end. A start of 1000 with a duration of 600 ends at 1600.
void CMissionManager::SetStartTime(int nTime) {
    m_nStartTime = nTime;
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CMissionTypeInfo* pType =
        pData ? pData->GetTable55()->Find(static_cast<DWORD>(m_idMissionType)) : nullptr;
    m_nEndTime = nTime + (pType ? pType->nDuration : 0);
}

void CMissionManager::SetScoreValue(int nValue) {
    m_nScoreValue = nValue;
    PostCmd(3718, 0);
}

void CMissionManager::SetInfo(int nValue1, int nValue2, int nValue3, int nValue4) {
    m_nInfo[0] = nValue1;
    m_nInfo[1] = nValue2;
    m_nInfo[2] = nValue3;
    m_nInfo[3] = nValue4;
    // Lets GetInfoBlock tell four zeros that were sent from a block that never came.
    m_bInfoSet = TRUE;
    PostCmd(3718, 0);
}

BOOL CMissionManager::IsRecordHolder(const char* pszName) const {
    if (!pszName || m_nState != 4) return FALSE;
    return std::find(m_vecRecordHolder.begin(), m_vecRecordHolder.end(), pszName) != m_vecRecordHolder.end();
}

void CMissionManager::AddRecordHolder(const char* pszName) {
    if (!pszName || !*pszName) return;
    m_vecRecordHolder.emplace_back(pszName);
    // The hero is handled by name first and returns, as he alone gets the welcome effect. Another
    // holder who is not in the player set is still listed, only without an effect.
    if (std::strcmp(pszName, g_objHero.GetName()) == 0) {
        AddEffectOnce(g_objHero, "record_holder");
        AddEffectOnce(g_objHero, "welcome_recordholder");
        return;
    }
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (CPlayer* pRole = pSet ? pSet->GetPlayerByName(pszName) : nullptr) AddEffectOnce(*pRole, "record_holder");
}

BOOL CMissionManager::PlayMissionEffect(int nKind) {
    static const char* const kEffect[] = {"mission_start", "mission_finish", "mission_fail"};
    if (nKind >= 0 && nKind < 3) AddEffectOnce(g_objHero, kEffect[nKind]);
    return TRUE;
}

// Replaces the queue with the effects of the flags now set, in table order. Entry i belongs to
// nBlock[i + 2]: a 1 in nBlock[5] picks entry 3, "mission_record030" with code 30. Ints 0, 1, 14
// and 15 are stored but queue nothing.
void CMissionManager::SetRecordFlags(const int (&nBlock)[16]) {
    static const struct {
        const char* pszEffect;
        int nCode;
    } kFlagEffect[12] = {{"mission_record040", 27}, {"mission_record060", 28}, {"mission_record020", 29},
                         {"mission_record030", 30}, {"mission_record020", 31}, {"mission_record020", 32},
                         {"mission_record020", 33}, {"mission_record020", 34}, {"mission_record050", 35},
                         {"mission_record050", 36}, {"mission_record010", 37}, {"mission_record010", 38}};
    std::copy(std::begin(nBlock), std::end(nBlock), std::begin(m_nRecordBlock));
    m_vecEffectName.clear();
    m_vecEffectCode.clear();
    // Without this the new front entry would be taken for one already playing and dropped unseen.
    m_ucEffectPlaying = 0;
    m_ucRecordShown = 1;
    for (int i = 0; i < 12; ++i) {
        if (nBlock[i + 2] != 1) continue;
        m_vecEffectName.push_back(kFlagEffect[i].pszEffect);
        m_vecEffectCode.push_back(kFlagEffect[i].nCode);
    }
    // Holds the whole queue back for two seconds; there is no further pause between its effects.
    m_dwNextEffectTick = GetTickCount() + 2000;
}

void CMissionManager::FormatDuration(char (&szOut)[16], unsigned uHhmmss) {
    // The digits are split in pairs: 12345 gives 1 hour, 23 minutes and 45 seconds.
    FormatString(szOut, sizeof(szOut), "%d小时%d分%d秒", static_cast<int>(uHhmmss / 10000),
                 static_cast<int>(uHhmmss % 10000 / 100), static_cast<int>(uHhmmss % 100));
}

void CMissionManager::SetKillLevel(DWORD idRole, int nCount) {
    // A count below 5 returns before the map is touched, so a level given earlier stays.
    if (nCount < 5) return;
    // Levels start at 5, 10, 25, 50 and 100 kills, so a count of 30 gives level 3.
    const int nLevel = nCount >= 100 ? 5 : nCount >= 50 ? 4 : nCount >= 25 ? 3 : nCount >= 10 ? 2 : 1;
    // Stored before the role is looked up, so a role out of view keeps its level and only misses
    // the effects.
    m_mapKillLevel[idRole] = nLevel;
    CRole* pRole = RoleInScene(idRole);
    if (!pRole) return;
    // Each effect name is a game text with the level appended, so the two texts must match the
    // effect names.
    for (DWORD idText : {240066u, 240067u}) {
        char szName[64];
        std::snprintf(szName, sizeof(szName), "%s%d", GameText(idText), nLevel);
        AddEffectOnce(*pRole, szName);
    }
}

int CMissionManager::GetKillLevel(DWORD idRole) const {
    auto it = m_mapKillLevel.find(idRole);
    return it == m_mapKillLevel.end() ? 0 : it->second;
}

// Lets a caller walk the map without an iterator: with ids 5 and 9 held, 0 gives 5, 5 gives 9 and
// 9 gives 0. An id that has lost its level also ends the walk.
DWORD CMissionManager::NextKillRole(DWORD idRole) const {
    if (m_mapKillLevel.empty()) return 0;
    if (idRole == 0) return m_mapKillLevel.begin()->first;
    auto it = m_mapKillLevel.find(idRole);
    if (it == m_mapKillLevel.end() || ++it == m_mapKillLevel.end()) return 0;
    return it->first;
}

BOOL CMissionManager::IsTeleportDue() const {
    if (!m_ucTeleportReady) return FALSE;
    // The unsigned difference checks both ends at once. A teleport 100 seconds ahead gives 100 and
    // passes, exactly 120 does not, and one that is a second past wraps to 4294967295 and fails as
    // well.
    if (static_cast<DWORD>(m_nTeleportTime) - NowSeconds() >= 120) return FALSE;
    CGameMap* pMap = GetGameMap();
    return pMap && pMap->IsRegion1();
}

void CMissionManager::ShowTeleportConfirm(int nX, int nY, const char* pszName) {
    if (!m_ucTeleportReady) return;
    std::string strType;
    GetMissionTypeName(strType);
    char szText[256] = {};
    FormatGameText(szText, sizeof(szText), GameText(280228), {strType.c_str()});
    // The target cell and name travel in the same data as the question, as nothing about them is
    // kept in the manager.
    CMyData data;
    data["strTextCFM"].SetString(szText);
    data["PostCmdOkIdCFM"].SetInt(3827);
    data["targetX"].SetInt(nX);
    data["targetY"].SetInt(nY);
    data["targetName"].SetString(pszName ? pszName : "");
    data["subconfirmTypeCFM"].SetInt(100001);
    PostCmdData1128(data, 100002);
}

BOOL CMissionManager::IsVipLevelEnough() const { return g_objHero.GetVipInfo().dwLevel >= 4; }

namespace {
CMissionManager* g_pMissionManager = nullptr;
}

CMissionManager* GetMissionManager() {
    // Made on demand, so a call after ReleaseMissionManager builds a fresh manager with default
    // values.
    if (!g_pMissionManager) g_pMissionManager = new CMissionManager;
    return g_pMissionManager;
}

void ReleaseMissionManager() {
    delete g_pMissionManager;
    // Cleared so that the next GetMissionManager does not return the freed object and a second
    // release does nothing. Pointers taken earlier are no longer valid.
    g_pMissionManager = nullptr;
}
