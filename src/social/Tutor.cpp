/*
 * Holds the state behind the tutor dialogs in one object that GetTutor creates on first use.
 * Members, school and invitations are queues that own their records; getters and the Build methods
 * hand out plain pointers that end with the record. UpdateMember ties the parts together: it
 * creates or refreshes a member, carries the online state into the ranking lists and withdraws the
 * shared power when the tutor is offline. Limits and level values come from the rule record for
 * the hero's nobility rank and fall back to 0 without one.
 */
#include "social/Tutor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/ServerClock.h"
#include "hero/Hero.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "social/PlayerInfoHelper.h"

namespace {

// Times and values closer to zero than this count as none in RankAmount.
constexpr float kRankEpsilon = 0.000001f;

platform::data::IClientDataTable29* TutorLevelTable() {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->GetTable29() : nullptr;
}

const platform::data::CTutorRuleInfo* TutorRule() { return ITutor::GetLevelRecord(g_objHero.GetNobilityRank()); }

}  // namespace

ITutor::ITutor() { Reset(); }

ITutor::~ITutor() { ClearRankLists(); }

ITutor* GetTutor() {
    static ITutor s_objTutor;
    return &s_objTutor;
}

void ITutor::ClearRankLists() {
    ClearRankList1();
    ClearRankList2();
    ClearRankList3();
}

// The power is known to be positive before it is cast to DWORD for the comparison. A missing
// helper counts as a shown value of 0.
BOOL ITutor::CanApply() {
    if (!IsOpen() || m_nSharedPower <= 0) return FALSE;
    CPlayerInfoHelper* pHelper = GetPlayerInfoHelper();
    const DWORD dwShown = pHelper ? pHelper->GetShownValue() : 0;
    return dwShown < static_cast<DWORD>(m_nSharedPower);
}

// The third number is in hundredths, so it counts from one whole unit: 100 is enough, 99 is not.
BOOL ITutor::HasTutorExp() const { return m_nExp[0] > 0 || m_nExp[1] > 0 || m_nExp[2] >= 100; }

I64 ITutor::SetSharedPower(OBJID idSource, int nPower) {
    m_idSharedSource = idSource;
    m_nSharedPower = nPower;
    // The power goes through DWORD so that a negative one fills just the high half. Power 5 with
    // source 7 gives 21474836487.
    return static_cast<I64>(static_cast<UI64>(static_cast<DWORD>(nPower)) << 32 | idSource);
}

// A byte of 1 gives 2 and a byte of 2 gives 1. On FALSE both outputs keep what the caller had in
// them.
BOOL ITutor::GetTutorPair(OBJID& idRole, int& nValue) {
    const CRoleListInfo* pTutor = GetKind4Member();
    if (!pTutor || pTutor->ucValueB == 0) return FALSE;
    idRole = pTutor->idRole;
    nValue = 3 - pTutor->ucValueB;
    return TRUE;
}

BOOL ITutor::CheckLevelGap(int nLevelA, int nLevelB, int nSide) {
    long nLimit = std::strtol(GameText(161244), nullptr, 10);
    // A text that is missing a number reads as 0 and falls back to 50.
    if (nLimit == 0) nLimit = 50;
    int nSenior = 0, nGap = 0;
    if (nSide == 0) {
        nSenior = nLevelA;
        nGap = nLevelA - nLevelB;
    } else if (nSide == 1) {
        nSenior = nLevelB;
        nGap = nLevelB - nLevelA;
    } else {
        return FALSE;
    }
    // The needed gap shrinks as the senior's level rises: 30 from the limit to 89, 20 from 90 to
    // 99, 10 from 100. A senior of 95 may take a 75, but one of 85 may not take a 60. The limit
    // bears on the lowest band alone.
    const bool bFromLimit = static_cast<unsigned long>(nLimit) <= static_cast<unsigned>(nSenior);
    return (bFromLimit && nSenior <= 89 && nGap >= 30) || (nSenior >= 90 && nSenior <= 99 && nGap >= 20) ||
           (nSenior >= 100 && nGap >= 10);
}

void ITutor::GetTutorExpInfo(int& a, int& b, float& c) const {
    a = m_nExp[0];
    b = m_nExp[1];
    c = static_cast<float>(m_nExp[2]) * 0.01f;
}

void ITutor::SetTutorExpInfo(int a, int b, int c) {
    m_nExp[0] = a;
    m_nExp[1] = b;
    m_nExp[2] = c;
}

// Takes ownership in both cases: a record with a known id is copied over and deleted, so the
// caller must not use its pointer afterwards. The kept record retains its name, kind and place in
// the list.
void ITutor::AddRankRecord1(CTutorRankRecord* pRecord) {
    if (!pRecord) return;
    if (CTutorRankRecord* pKept = FindRankRecord1(pRecord->idRole)) {
        pKept->bOnline = pRecord->bOnline;
        pKept->nState = pRecord->nState;
        pKept->fTime = pRecord->fTime;
        pKept->nCount = pRecord->nCount;
        pKept->fValue = pRecord->fValue;
        delete pRecord;
        return;
    }
    m_rank[0].emplace_back(pRecord);
}

void ITutor::AppendRank(RankList& list, CTutorRankRecord* pRecord) {
    if (pRecord) list.emplace_back(pRecord);
}

// Counts the records that have something to rank under the sort type, so the amount can be below
// the list's size. Type 1 also leaves out invitations, and an unknown type gives 0.
int ITutor::RankAmount(const RankList& list, int nType) {
    int nCount = 0;
    for (const auto& p : list) {
        if (nType == 0 && std::fabs(p->fTime) > kRankEpsilon) ++nCount;
        if (nType == 1 && p->nCount > 0 && p->nKind != CRoleListInfo::KIND_INVITE) ++nCount;
        if (nType == 2 && std::fabs(p->fValue) > kRankEpsilon) ++nCount;
    }
    return nCount;
}

CTutorRankRecord* ITutor::RankByIndex(RankList& list, int nType, int nIndex) {
    if (nIndex < 0 || list.empty() || nIndex >= static_cast<int>(list.size())) return nullptr;
    // The list is sorted at index 0 and merely read at higher ones, so a caller walks it from 0
    // upwards. The types share one list: index 3 of type 1 follows the order of type 0 if that was
    // sorted last.
    if (nIndex == 0) {
        using P = std::unique_ptr<CTutorRankRecord>;
        if (nType == 0) std::sort(list.begin(), list.end(), [](const P& a, const P& b) { return a->fTime > b->fTime; });
        if (nType == 1) std::sort(list.begin(), list.end(), [](const P& a, const P& b) { return a->nCount > b->nCount; });
        if (nType == 2) std::sort(list.begin(), list.end(), [](const P& a, const P& b) { return a->fValue > b->fValue; });
    }
    return list[static_cast<size_t>(nIndex)].get();
}

CTutorRankRecord* ITutor::FindRank(const RankList& list, OBJID idRole) {
    for (const auto& p : list)
        if (p->idRole == idRole) return p.get();
    return nullptr;
}

// Adds up list 1 alone; an empty list gives zeros.
void ITutor::GetSummary(float& fTime, int& nCount, float& fValue) const {
    fTime = 0.0f;
    nCount = 0;
    fValue = 0.0f;
    for (const auto& p : m_rank[0]) {
        fTime += p->fTime;
        nCount += p->nCount;
        fValue += p->fValue;
    }
}

void ITutor::SetRankOnline(OBJID idRole, int nOnline, int nState) {
    // A player can stand in several lists, so all three are searched. The command is posted even
    // when no list has the id.
    for (RankList& list : m_rank) {
        if (CTutorRankRecord* pRecord = FindRank(list, idRole)) {
            pRecord->bOnline = nOnline != 0 ? 1 : 0;
            pRecord->nState = nState;
        }
    }
    PostCmd(1894, 0);
}

int ITutor::GetLevelValue() const {
    const platform::data::CTutorRuleInfo* pRule = TutorRule();
    return pRule ? pRule->nLevelFactor * g_objHero.GetNobilityValue() : 0;
}

const platform::data::CTutorRuleInfo* ITutor::GetLevelRecord(int nTutorLevel) {
    platform::data::IClientDataTable29* pTable = TutorLevelTable();
    // The sign is tested before the cast to DWORD, which would turn a negative level into a huge
    // key. Level 0 reads key 1.
    return pTable && nTutorLevel >= 0 ? pTable->Find(static_cast<DWORD>(nTutorLevel + 1)) : nullptr;
}

int ITutor::GetLevelRecordAmount() {
    platform::data::IClientDataTable29* pTable = TutorLevelTable();
    return pTable ? pTable->GetAmount() : 0;
}

int ITutor::GetLevelInfo() const {
    const platform::data::CTutorRuleInfo* pRule = TutorRule();
    return pRule ? pRule->nLevelFactor * g_objHero.GetTutorExp() : 0;
}

// Without a rule record the limit is 0, and IsCountReached then answers true even with no
// apprentices.
int ITutor::GetCountLimit() const {
    const platform::data::CTutorRuleInfo* pRule = TutorRule();
    return pRule ? pRule->nCountLimit : 0;
}

// Frees the records of all lists, so pointers and views taken earlier must be dropped. No command
// is posted. A shared power of -1 means none, and CanApply refuses it just as it does 0.
void ITutor::Reset() {
    m_idSharedSource = 0;
    m_nSharedPower = -1;
    ClearRankLists();
    SetTutorExpInfo(0, 0, 0);
    m_nExpSeen = 0;
    m_nCarryFlag = 0;
    m_request[0] = CRequest{};
    m_request[1] = CRequest{};
    ClearSect();
    ClearMembers();
    ClearInvites();
    m_nTimerEnd[0] = m_nTimerEnd[1] = 0;
    m_nDate[0] = m_nDate[1] = 0;
}

// The pointer survives later AddBoardTitle calls, as push_back on a deque moves no element, but
// not ClearBoardTitles.
const CTutorBoardTitle* ITutor::GetBoardTitleByIndex(int nIndex) const {
    return nIndex >= 0 && nIndex < GetBoardTitleAmount() ? &m_titles[static_cast<size_t>(nIndex)] : nullptr;
}

int ITutor::AddBoardTitle(OBJID idRole, const char* pszTitle) {
    CTutorBoardTitle title;
    title.idRole = idRole;
    SafeStrCopy(title.szTitle, sizeof title.szTitle, pszTitle ? pszTitle : "");
    m_titles.push_back(title);
    return GetBoardTitleAmount();
}

// Takes ownership; a record whose id is already invited is freed and the first one stays
// unchanged.
void ITutor::AddInvite(CRoleListInfo* pRecord) {
    if (!pRecord) return;
    if (FindInvite(pRecord->idRole)) {
        delete pRecord;
        return;
    }
    m_invites.emplace_back(pRecord);
}

// Ties answer false both ways, as std::sort requires: two online players of equal level, or two
// offline ones of the same name. An online level 10 still comes before an offline level 100.
bool ITutor::RelationBefore(const CRoleListInfo* a, const CRoleListInfo* b) {
    if (!a || !b) return false;
    if (a->IsOnline() && b->IsOnline()) return a->ucLevel > b->ucLevel;
    if (a->IsOnline() != b->IsOnline()) return a->IsOnline() != FALSE;
    return std::strcmp(a->szName, b->szName) > 0;  // unsigned bytes
}

// Sorting moves the owning pointers, not the records, so record pointers stay good while indexes
// change their meaning.
void ITutor::SortInvites() {
    std::sort(m_invites.begin(), m_invites.end(), [](const std::unique_ptr<CRoleListInfo>& a,
                                                     const std::unique_ptr<CRoleListInfo>& b) {
        return RelationBefore(a.get(), b.get());
    });
}

// Takes ownership even when it answers FALSE: a duplicate is deleted, so the caller must not touch
// the record after the call.
BOOL ITutor::AddMember(CRoleListInfo* pRecord) {
    if (!pRecord) return FALSE;
    if (ById(m_members, pRecord->idRole)) {
        delete pRecord;
        return FALSE;
    }
    m_members.emplace_back(pRecord);
    PostCmd(1093, 0);
    return TRUE;
}

BOOL ITutor::RemoveFrom(RecordQueue& queue, OBJID idRole, int nCmd) {
    if (idRole == 0) return FALSE;
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if ((*it)->idRole != idRole) continue;
        // The bits come from the record's dwKind, so this has to run before erase frees the
        // record. A player absent from the player set is skipped.
        if (CPlayer* pRole = GetPlayerSet().GetPlayer(idRole, FALSE)) pRole->RemoveRelationBits((*it)->dwKind);
        queue.erase(it);
        PostCmd(nCmd, 0);
        return TRUE;
    }
    return FALSE;
}

BOOL ITutor::RemoveMember(OBJID idRole) { return RemoveFrom(m_members, idRole, 1093); }

BOOL ITutor::UpdateMember(const CRoleListValues& values, int nRelationLevel) {
    DWORD dwKind = 0;
    if (CRoleListInfo* pRecord = GetMember(values.idRole)) {
        FillRoleListInfo(*pRecord, values);
        pRecord->nRelationLevel = nRelationLevel;
        // Read after the fill, so the tests below see the kind just received and not the earlier
        // one.
        dwKind = pRecord->dwKind;
        if (CPlayer* pRole = GetPlayerSet().GetPlayer(values.idRole, FALSE)) pRole->AddRelationBits(dwKind);
        PostCmd(1093, 0);
        SetRankOnline(values.idRole, values.ucOnline, static_cast<int>(values.dwLookFace));
        // An offline tutor shares no power; its id stays as the source.
        if (dwKind == CRoleListInfo::KIND_TUTOR && !pRecord->IsOnline()) SetSharedPower(pRecord->idRole, -1);
    } else {
        CRoleListInfo* pNew = CreateRoleListInfo(values);
        if (!pNew) return FALSE;
        pNew->nRelationLevel = nRelationLevel;
        dwKind = pNew->dwKind;
        // AddMember owns the record from here and frees a duplicate, so dwKind was copied out
        // before the call.
        AddMember(pNew);
    }
    if (dwKind == CRoleListInfo::KIND_INVITE) PostCmd(1114, 0);
    return TRUE;
}

BOOL ITutor::SetMemberValues(OBJID idRole, DWORD a, DWORD b, DWORD c) {
    CRoleListInfo* pRecord = GetMember(idRole);
    if (!pRecord) return FALSE;
    pRecord->SetPair(a, b, c);
    return TRUE;
}

CRoleListInfo* ITutor::SetMemberValues2(OBJID idRole, DWORD a, DWORD b, DWORD c) {
    CRoleListInfo* pRecord = GetMember(idRole);
    if (pRecord) pRecord->SetTriple(a, b, c);
    return pRecord;
}

int ITutor::CountMembersOfKind(DWORD dwKind) const {
    int nCount = 0;
    for (const auto& p : m_members)
        if (p->dwKind == dwKind) ++nCount;
    return nCount;
}

void ITutor::SetRequestA(OBJID idRole, int nValue, const char* pszName) {
    // Clearing comes first, so a call with id 0 empties the request and posts nothing.
    m_request[0] = CRequest{};
    if (idRole == 0) return;
    m_request[0].idRole = idRole;
    m_request[0].nValue = nValue;
    SafeStrCopy(m_request[0].szName, sizeof m_request[0].szName, pszName ? pszName : "");
    // The value 1 sets this apart from SetRequestAFromView, which posts 1091 with 0.
    PostCmd(1091, 1);
}

// The name is read from the player set, so the player has to be present there. If not, the answer
// is 0 and the earlier request is already gone.
int ITutor::SetRequestFromView(CRequest& request, OBJID idRole, int nValue, int nCmd) {
    request = CRequest{};
    CPlayer* pRole = idRole ? GetPlayerSet().GetPlayer(idRole, FALSE) : nullptr;
    if (!pRole) return 0;
    request.idRole = idRole;
    request.nValue = nValue;
    SafeStrCopy(request.szName, sizeof request.szName, pRole->GetName());
    PostCmd(nCmd, 0);
    return 1;
}

int ITutor::SetRequestAFromView(OBJID idRole, int nValue) { return SetRequestFromView(m_request[0], idRole, nValue, 1091); }

int ITutor::SetRequestBFromView(OBJID idRole, int nValue) { return SetRequestFromView(m_request[1], idRole, nValue, 1092); }

// Follows the same ownership rule as AddMember, for the school's queue and command 1889.
BOOL ITutor::AddSectMember(CRoleListInfo* pRecord) {
    if (!pRecord) return FALSE;
    if (ById(m_sect, pRecord->idRole)) {
        delete pRecord;
        return FALSE;
    }
    m_sect.emplace_back(pRecord);
    PostCmd(1889, 0);
    return TRUE;
}

BOOL ITutor::RemoveSectMember(OBJID idRole) { return RemoveFrom(m_sect, idRole, 1889); }

void ITutor::SetDate(int& nDate, DWORD dwTime) {
    const std::time_t t = static_cast<std::time_t>(dwTime);
    std::tm tmLocal{};
    if (!localtime_r(&t, &tmLocal)) return;
    // tm_year counts from 1900 and tm_mon from 0: values 100, 4, 7 and hour 9 pack to 2000050709.
    // The hour is local time, and a failed conversion leaves the old number.
    nDate = (tmLocal.tm_year + 1900) * 1000000 + (tmLocal.tm_mon + 1) * 10000 + tmLocal.tm_mday * 100 + tmLocal.tm_hour;
}

BOOL ITutor::IsTimer1Running() const { return static_cast<int>(GetServerTime()) < m_nTimerEnd[0]; }

BOOL ITutor::IsTimer2Running() const { return static_cast<int>(GetServerTime()) < m_nTimerEnd[1]; }

// nTimer must be 0 or 1. The subtraction and the product are done in 64 bits, so an end long past
// gives a negative number and then 0; 30 seconds left give 30000.
DWORD ITutor::TimerRemaining(int nTimer) const {
    const long long llLeft = static_cast<long long>(m_nTimerEnd[nTimer]) - static_cast<long long>(GetServerTime());
    return llLeft > 0 ? static_cast<DWORD>(llLeft * 1000) : 0;
}

const char* ITutor::GetTutorName() const {
    const CRoleListInfo* pTutor = HasKind4Member() ? GetKind4Member() : nullptr;
    return pTutor ? pTutor->szName : nullptr;
}

// With a limit of 5 and 2 apprentices, a hero of level 50 or more reads that 3 are left, and a
// lower one gets a fixed text. At the limit the text names the limit itself.
void ITutor::FormatCountText(char* pszBuf, int nSize) const {
    if (!pszBuf || nSize <= 0) return;
    pszBuf[0] = '\0';
    const int n = CountMembersOfKind(CRoleListInfo::KIND_APPRENTICE);
    const int m = GetCountLimit();
    if (n < m) {
        if (g_objHero.GetLevel() > 49)
            FormatGameText(pszBuf, nSize, GameText(230121), {m - n});
        else
            SafeStrCopy(pszBuf, nSize, GameText(230120));
    } else {
        FormatGameText(pszBuf, nSize, GameText(230122), {m});
    }
}

void ITutor::BuildSectList(RecordView& out) const {
    out.clear();
    for (const auto& p : m_sect) out.push_back(p.get());
    std::sort(out.begin(), out.end(), RelationBefore);
}

// Unlike BuildSectList this does not clear out: entries already there stay and are sorted in with
// the apprentices.
void ITutor::BuildKind8List(RecordView& out) const {
    for (const auto& p : m_members)
        if (p->dwKind == CRoleListInfo::KIND_APPRENTICE) out.push_back(p.get());
    std::sort(out.begin(), out.end(), RelationBefore);
}

int ITutor::CountOnlineKind4And8() const {
    const CRoleListInfo* pTutor = GetKind4Member();
    int nCount = pTutor && pTutor->IsOnline() ? 1 : 0;
    for (const auto& p : m_members)
        if (p->dwKind == CRoleListInfo::KIND_APPRENTICE && p->IsOnline()) ++nCount;
    return nCount;
}

// Indexes run from 0 to CountOnlineKind4And8() - 1, with an online tutor at 0. Index 2 is then the
// second online apprentice; with the tutor offline it is the third.
CRoleListInfo* ITutor::GetOnlineKind4Or8Member(int nIndex) const {
    if (nIndex < 0) return nullptr;
    CRoleListInfo* pTutor = GetKind4Member();
    if (pTutor && pTutor->IsOnline()) {
        if (nIndex == 0) return pTutor;
        --nIndex;
    }
    for (const auto& p : m_members) {
        if (p->dwKind != CRoleListInfo::KIND_APPRENTICE || !p->IsOnline()) continue;
        if (nIndex-- == 0) return p.get();
    }
    return nullptr;
}

// Clears the apprentices' values too, whether or not there is a tutor.
void ITutor::ResetKind4Member(BOOL bBoth) {
    if (CRoleListInfo* pTutor = GetKind4Member()) {
        pTutor->SetValue(0);
        if (bBoth) pTutor->dwValueNext = 0;
    }
    for (const auto& p : m_members) {
        if (p->dwKind != CRoleListInfo::KIND_APPRENTICE) continue;
        p->SetValue(0);
        if (bBoth) p->dwValueNext = 0;
    }
}

int ITutor::CountOnlineSect() const {
    int nCount = 0;
    for (const auto& p : m_sect)
        if (p->IsOnline()) ++nCount;
    return nCount;
}

// The index counts online records alone, so it matches CountOnlineSect and not
// GetSectMemberByIndex.
CRoleListInfo* ITutor::GetOnlineSectMember(int nIndex) const {
    if (nIndex < 0) return nullptr;
    for (const auto& p : m_sect) {
        if (!p->IsOnline()) continue;
        if (nIndex-- == 0) return p.get();
    }
    return nullptr;
}

void ITutor::ClearSectMarks(BOOL bBoth) {
    for (const auto& p : m_sect) {
        p->SetValue(0);
        if (bBoth) p->dwValueNext = 0;
    }
}

CRoleListInfo* ITutor::ByIndex(const RecordQueue& queue, int nIndex) {
    return nIndex >= 0 && nIndex < static_cast<int>(queue.size()) ? queue[static_cast<size_t>(nIndex)].get() : nullptr;
}

CRoleListInfo* ITutor::ById(const RecordQueue& queue, OBJID idRole) {
    for (const auto& p : queue)
        if (p->idRole == idRole) return p.get();
    return nullptr;
}

// Names must match byte for byte, upper and lower case included; of equal names the first is
// answered.
CRoleListInfo* ITutor::ByName(const RecordQueue& queue, const char* pszName) {
    if (!pszName) return nullptr;
    for (const auto& p : queue)
        if (std::strcmp(p->szName, pszName) == 0) return p.get();
    return nullptr;
}

// Compares the whole kind, not single bits, so a record with several kind bits set is not found
// under one of them.
CRoleListInfo* ITutor::ByKind(const RecordQueue& queue, DWORD dwKind) {
    for (const auto& p : queue)
        if (p->dwKind == dwKind) return p.get();
    return nullptr;
}
