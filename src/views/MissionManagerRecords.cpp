// The records the mission messages fill for the mission windows (lists,
// invitations, stages, type records, scores, ranks, results and prizes) and
// the mission requests.
#include <algorithm>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgDungeon.h"
#include "messages/MsgDungeon2221.h"
#include "messages/MsgDungeon2223.h"
#include "messages/MsgDungeon2225.h"
#include "messages/MsgDungeon2226.h"
#include "messages/MsgDungeon2227.h"
#include "messages/MsgDungeonList.h"
#include "platform/data/ClientData.h"
#include "views/MissionManager.h"

namespace {

// Null stands both for a data manager that is not up and for an id the table does not hold, so
// callers need only one check.
const platform::data::CMissionTypeInfo* MissionTypeRecord(int idType) {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->GetTable55()->Find(static_cast<DWORD>(idType)) : nullptr;
}

// Above this many the server refuses a team whatever the mission type.
constexpr WORD kMaxJoinCount = 39;

}  // namespace

// Ownership passes in at once, so an invite of an unknown kind is deleted when pOwned leaves
// scope, and the caller must not touch the pointer afterwards. Kinds 0 and 1 append to their
// lists, while 2 and 3 replace the single invite held before.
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

// The invite stays owned by the list; the pointer must not be kept past ClearInvites.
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

// The pointer goes into the list's own storage, so fetch it again after the list is filled or
// cleared.
const CMissionManager::CListEntry* CMissionManager::GetListEntry(int nIndex, bool bFirst) const {
    const auto& vec = bFirst ? m_vecList1 : m_vecList2;
    return nIndex >= 0 && nIndex < static_cast<int>(vec.size()) ? &vec[nIndex] : nullptr;
}

const CMissionManager::CListEntry* CMissionManager::FindListEntry(DWORD dwKey, bool bFirst) const {
    for (const CListEntry& entry : bFirst ? m_vecList1 : m_vecList2)
        if (entry.dwKey == dwKey) return &entry;
    return nullptr;
}

// Empties the list on the first call after SendListQuery and does nothing on later calls, so an
// answer that comes in several parts can call this for each part and still keep the earlier ones.
// Both lists share the one flag.
void CMissionManager::ClearListOnce(bool bFirst) {
    if (m_ucListClearArmed) return;
    m_ucListClearArmed = 1;
    (bFirst ? m_vecList1 : m_vecList2).clear();
}

BOOL CMissionManager::SendListQuery(bool bFirst) {
    // Lets the next ClearListOnce drop the old entries. They stay readable until then, even when
    // the send fails.
    m_ucListClearArmed = 0;
    CMsgDungeon2221 msg;
    return msg.Create(bFirst ? 1 : 2) && msg.Send();
}

// The key is looked up in the second list only, and without an entry or its type record nothing is
// sent. The limits on the count apply only to joining; with bJoin false the request goes straight
// out.
BOOL CMissionManager::SendJoinRequest(int nKey, bool bJoin) {
    const CListEntry* pEntry = FindListEntry(static_cast<DWORD>(nKey), false);
    const platform::data::CMissionTypeInfo* pType = pEntry ? MissionTypeRecord(static_cast<int>(pEntry->dwType)) : nullptr;
    if (!pType) return FALSE;
    if (bJoin) {
        const int nCount = pEntry->usCount;
        // With a minimum of 5, a team of 10 is refused by the first test. With a minimum of 25 the
        // first limit would be 50, so the fixed cap refuses from 40 on.
        if (nCount >= 2 * pType->nMinCount || nCount > kMaxJoinCount) {
            PostCmd(1197, 280078);
            return FALSE;
        }
        // Too small a team only gets a notice; the request is still sent.
        if (nCount < pType->nMinCount) PostCmd(1197, 280079);
    }
    CMsgDungeon2223 msg;
    return msg.Create(bJoin ? 3 : 1, static_cast<WORD>(nKey), g_objHero.GetID(), 0) && msg.Send();
}

// Only the low 16 bits are the key: 0x00030005 is found with key 5.
const CMissionManager::CStage* CMissionManager::FindStage(WORD usKey) const {
    for (const CStage& stage : m_vecStage)
        if ((stage.dwKeyAndC & 0xffff) == usKey) return &stage;
    return nullptr;
}

// emplace leaves an existing entry alone, so a second record with the same low 16 bits in
// dwValue[1] is dropped and the first one stays.
void CMissionManager::SetTypeRecord(const CTypeRecord& record) {
    m_mapTypeRecord.emplace(static_cast<WORD>(record.dwValue[1] & 0xffff), record);
}

const CMissionManager::CTypeRecord* CMissionManager::GetTypeRecord(WORD usKey) const {
    auto it = m_mapTypeRecord.find(usKey);
    return it == m_mapTypeRecord.end() ? nullptr : &it->second;
}

const CMissionManager::CStageRecord* CMissionManager::GetStageRecord(int nKey, int nIndex) const {
    auto it = m_mapStageRecord.find(nKey);
    if (it == m_mapStageRecord.end() || nIndex < 0 || nIndex >= static_cast<int>(it->second.size())) return nullptr;
    return &it->second[nIndex];
}

// Gives the bound for the index of GetStageRecord; an unknown key counts as 0, so a loop over it
// does not run.
int CMissionManager::GetStageRecordCount(int nKey) const {
    auto it = m_mapStageRecord.find(nKey);
    return it == m_mapStageRecord.end() ? 0 : static_cast<int>(it->second.size());
}

// A null name is stored as an empty one.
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

// A list number other than 1 or 2 drops the rank without notice, matching GetRank and
// GetRankCount, which give null and 0 for it.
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

// Empties the prize numbers, both rank lists, the results and the prize map together. The scores
// are not part of this and stay.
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

// Shares its message with SendSignQuery; the action number alone tells them apart: 3 asks, 2 signs
// up and 1 is sent for bSign false.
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

// The list is taken by value, so sorting leaves the caller's own untouched. unique drops only
// equal neighbours, which is why the sort comes first: {7, 3, 7} is sent as {3, 7}.
BOOL CMissionManager::SendTypeQuery(std::vector<int> vecId) {
    std::sort(vecId.begin(), vecId.end());
    vecId.erase(std::unique(vecId.begin(), vecId.end()), vecId.end());
    CMsgDungeon msg;
    return msg.Create(vecId) && msg.Send();
}

// The message takes nB first and nA second, the reverse of the parameters here.
BOOL CMissionManager::SendInviteQuery(int nA, int nB) {
    CMsgDungeon2225 msg;
    return msg.Create(nB, static_cast<DWORD>(nA)) && msg.Send();
}

BOOL CMissionManager::SendInviteAnswer(int nA, int nB, int nC) {
    CMsgDungeon2226 msg;
    return msg.Create(static_cast<DWORD>(nA), static_cast<DWORD>(nB), static_cast<DWORD>(nC)) && msg.Send();
}

// Uses the message of SendJoinRequest with action 2 and a last argument of 1. The key is the low
// 16 bits of m_nTeleportKey, which must be set beforehand.
BOOL CMissionManager::SendTeleportAccept() {
    CMsgDungeon2223 msg;
    return msg.Create(2, static_cast<WORD>(m_nTeleportKey), g_objHero.GetID(), 1) && msg.Send();
}

// Without a type record the string is emptied, so no earlier name is left in it.
void CMissionManager::GetMissionTypeName(std::string& strOut) const {
    const platform::data::CMissionTypeInfo* pType = MissionTypeRecord(m_idMissionType);
    strOut = pType ? pType->strName : "";
}
