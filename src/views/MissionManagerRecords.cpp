// The mission manager's state, conditions, effects and the records the
// mission messages fill for the mission windows.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgDungeon.h"
#include "messages/MsgDungeon2223.h"
#include "messages/MsgDungeon2225.h"
#include "messages/MsgDungeon2226.h"
#include "messages/MsgDungeon2227.h"
#include "messages/MsgDungeonList.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "views/MissionManager.h"

namespace {

CPlayer* RoleInScene(DWORD idRole) {
    if (idRole == 0) return nullptr;
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet ? pSet->GetPlayer(idRole, TRUE) : nullptr;
}

void AddEffectOnce(CRole& role, const char* pszName) {
    if (!role.m_objEffect.Test(pszName)) role.m_objEffect.Add(pszName, 0, 0, 0, 0);
}

const platform::data::CMissionTypeInfo* MissionTypeRecord(int idType) {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->GetTable55()->Find(static_cast<DWORD>(idType)) : nullptr;
}

}  // namespace

void CMissionManager::SetMarkRole(DWORD idRole, int nValue1, int nValue2, const char* pszName) {
    if (CPlayer* pOld = RoleInScene(m_idMission)) pOld->m_objEffect.Del("interstellarsign");
    m_idMission = idRole;
    m_nMarkValue1 = nValue1;
    m_nMarkValue2 = nValue2;
    SetMissionName(pszName);
    if (CPlayer* pNew = RoleInScene(idRole)) AddEffectOnce(*pNew, "interstellarsign");
}

void CMissionManager::SetState(int nState) {
    m_nState = nState;
    if (nState < 1 || nState > 6) m_bActive = FALSE;
    if (nState == 5) {
        m_dwCountdownEnd = static_cast<DWORD>(std::time(nullptr)) + 60;
        m_bActive = TRUE;
    } else if (nState == 6) {
        ClearRecordHolders();
        ResetRun();
        m_bActive = FALSE;
        m_mapNumber.clear();
    } else if (nState >= 1 && nState <= 4) {
        m_bActive = TRUE;
    }
    PostCmd(4142, 0);
}

void CMissionManager::ResetRun() {
    m_nState = 0;
    m_nFinishFlag = 0;
    m_usFinishCount = 0;
    m_nPhase = 0;
    m_bActive = FALSE;
    m_nEndTime = 0;
    m_dwCountdownEnd = 0;
    m_vecCondition.clear();
    std::fill(std::begin(m_nInfo), std::end(m_nInfo), 0);
    m_nScoreValue = 0;
    m_nScoreTotal = 0;
    ClearScores();
    ClearRecordHolders();
    m_idMission = 0;
    m_strMissionName.clear();
    g_objHero.m_objEffect.Clear();
}

void CMissionManager::AddRecordHolder(const char* pszName) {
    if (!pszName || !*pszName) return;
    m_setRecord.insert(pszName);
    if (std::strcmp(pszName, g_objHero.GetName()) == 0) {
        AddEffectOnce(g_objHero, "record_holder");
        AddEffectOnce(g_objHero, "welcome_recordholder");
        return;
    }
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (CPlayer* pRole = pSet ? pSet->GetPlayerByName(pszName) : nullptr) AddEffectOnce(*pRole, "record_holder");
}

void CMissionManager::SetKillLevel(DWORD idRole, int nCount) {
    if (nCount < 5) return;
    const int nLevel = nCount >= 100 ? 5 : nCount >= 50 ? 4 : nCount >= 25 ? 3 : nCount >= 10 ? 2 : 1;
    SetRoleNumber(idRole, nLevel);
    CPlayer* pRole = RoleInScene(idRole);
    if (!pRole) return;
    for (DWORD idText : {240066u, 240067u}) {
        char szName[64];
        std::snprintf(szName, sizeof(szName), "%s%d", GameText(idText), nLevel);
        AddEffectOnce(*pRole, szName);
    }
}

BOOL CMissionManager::AddCondition(CCondition* pCondition) {
    if (!pCondition) return FALSE;
    for (const auto& pHeld : m_vecCondition) {
        if (pHeld->nGroup != pCondition->nGroup || pHeld->nType != pCondition->nType) continue;
        if (pCondition->nType == 5 || pHeld->nTarget == pCondition->nTarget) return FALSE;
    }
    m_vecCondition.emplace_back(pCondition);
    return TRUE;
}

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
            pHeld->nA = pCondition->nA;
        }
    }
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
    PostCmd(3718, 0);
}

void CMissionManager::SetStartTime(int nTime) {
    m_nStartTime = nTime;
    const platform::data::CMissionTypeInfo* pType = MissionTypeRecord(m_idMissionType);
    m_nEndTime = nTime + (pType ? pType->nDuration : 0);
}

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
    m_bEffectPlaying = FALSE;
    m_ucRecordShown = 1;
    for (int i = 0; i < 12; ++i) {
        if (nBlock[i + 2] != 1) continue;
        m_vecEffectName.push_back(kFlagEffect[i].pszEffect);
        m_vecEffectCode.push_back(kFlagEffect[i].nCode);
    }
    m_dwNextEffectTick = GetTickCount() + 2000;
}

void CMissionManager::AddInvite(int nKind, CInvite* pInvite) {
    std::unique_ptr<CInvite> pOwned(pInvite);
    if (!pOwned) return;
    switch (nKind) {
        case 0: m_vecInvite1.push_back(std::move(pOwned)); break;
        case 1: m_vecInvite2.push_back(std::move(pOwned)); break;
        case 2: m_pInviteExtra1 = std::move(pOwned); break;
        case 3: m_pInviteExtra2 = std::move(pOwned); break;
        default: break;
    }
}

const CMissionManager::CInvite* CMissionManager::GetInvite(bool bList1, int nIndex) const {
    const auto& vec = bList1 ? m_vecInvite1 : m_vecInvite2;
    return nIndex >= 0 && nIndex < static_cast<int>(vec.size()) ? vec[nIndex].get() : nullptr;
}

void CMissionManager::ClearInvites() {
    m_vecInvite1.clear();
    m_vecInvite2.clear();
    m_pInviteExtra1.reset();
    m_pInviteExtra2.reset();
}

const CMissionManager::CListEntry* CMissionManager::FindListEntry(DWORD dwKey, bool bFirst) const {
    for (const CListEntry& entry : bFirst ? m_vecList1 : m_vecList2)
        if (entry.dwKey == dwKey) return &entry;
    return nullptr;
}

const CMissionManager::CStage* CMissionManager::FindStage(WORD usKey) const {
    for (const CStage& stage : m_vecStage)
        if ((stage.dwKeyAndC & 0xffff) == usKey) return &stage;
    return nullptr;
}

void CMissionManager::SetTypeRecord(const CTypeRecord& record) {
    m_mapTypeRecord.emplace(static_cast<WORD>(record.dwValue[1] & 0xffff), record);
}

const CMissionManager::CTypeRecord* CMissionManager::GetTypeRecord(WORD usKey) const {
    auto it = m_mapTypeRecord.find(usKey);
    return it == m_mapTypeRecord.end() ? nullptr : &it->second;
}

int CMissionManager::GetStageRecordCount(int nKey) const {
    auto it = m_mapStageRecord.find(nKey);
    return it == m_mapStageRecord.end() ? 0 : static_cast<int>(it->second.size());
}

void CMissionManager::AddScore(int nA, int nB, int nC, const char* pszName) {
    CScore score{};
    SafeStrCopy(score.szName, sizeof(score.szName), pszName ? pszName : "");
    score.nA = nA;
    score.nB = nB;
    score.nC = nC;
    m_vecScore.push_back(score);
}

const CMissionManager::CScore* CMissionManager::GetScore(int nIndex) const {
    return nIndex >= 0 && nIndex < GetScoreCount() ? &m_vecScore[nIndex] : nullptr;
}

void CMissionManager::AddRank(const CRank& rank, int nList) {
    if (nList == 1) m_vecRank1.push_back(rank);
    if (nList == 2) m_vecRank2.push_back(rank);
}

const CMissionManager::CRank* CMissionManager::GetRank(int nList, int nIndex) const {
    if (nList != 1 && nList != 2) return nullptr;
    const auto& vec = nList == 1 ? m_vecRank1 : m_vecRank2;
    return nIndex >= 0 && nIndex < static_cast<int>(vec.size()) ? &vec[nIndex] : nullptr;
}

int CMissionManager::GetRankCount(int nList) const {
    return nList == 1 ? static_cast<int>(m_vecRank1.size()) : nList == 2 ? static_cast<int>(m_vecRank2.size()) : 0;
}

const CMissionManager::CResult* CMissionManager::GetResult(int nIndex) const {
    return nIndex >= 0 && nIndex < GetResultCount() ? &m_vecResult[nIndex] : nullptr;
}

void CMissionManager::ClearResults() {
    std::fill(std::begin(m_nPrize), std::end(m_nPrize), 0);
    m_vecRank1.clear();
    m_vecRank2.clear();
    m_vecResult.clear();
    m_mapPrize.clear();
}

BOOL CMissionManager::SendSignQuery() {
    CMsgDungeon2227 msg;
    return msg.Create(3) && msg.Send();
}

BOOL CMissionManager::SendSignUp(bool bSign) {
    CMsgDungeon2227 msg;
    return msg.Create(bSign ? 2 : 1) && msg.Send();
}

BOOL CMissionManager::SendListRequest() {
    CMsgDungeonList msg;
    return msg.Create(1, 0) && msg.Send();
}

BOOL CMissionManager::SendAction105(int nValue) {
    CMsgDungeon msg;
    return msg.Create(static_cast<DWORD>(nValue)) && msg.Send();
}

BOOL CMissionManager::SendAction106(int nValue1, int nValue2) {
    CMsgDungeon msg;
    return msg.Create(static_cast<DWORD>(nValue1), static_cast<DWORD>(nValue2)) && msg.Send();
}

BOOL CMissionManager::SendTypeQuery(std::vector<int> vecId) {
    std::sort(vecId.begin(), vecId.end());
    vecId.erase(std::unique(vecId.begin(), vecId.end()), vecId.end());
    CMsgDungeon msg;
    return msg.Create(vecId) && msg.Send();
}

BOOL CMissionManager::SendInviteQuery(int nA, int nB) {
    CMsgDungeon2225 msg;
    return msg.Create(nB, static_cast<DWORD>(nA)) && msg.Send();
}

BOOL CMissionManager::SendInviteAnswer(int nA, int nB, int nC) {
    CMsgDungeon2226 msg;
    return msg.Create(static_cast<DWORD>(nA), static_cast<DWORD>(nB), static_cast<DWORD>(nC)) && msg.Send();
}

BOOL CMissionManager::SendTeleportAccept() {
    CMsgDungeon2223 msg;
    return msg.Create(2, static_cast<WORD>(m_nTeleportKey), g_objHero.GetID(), 1) && msg.Send();
}
