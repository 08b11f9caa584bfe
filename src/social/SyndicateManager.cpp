/*
 * Holds what the client knows of the hero's syndicate: members, relations, rank posts and quotas,
 * notices and the war report. Requests go out as string actions, usually after the list they
 * refill has been emptied; text records are parsed into the lists by the Add and Scan methods.
 * Member records are owned by m_vecMemberList, while m_deqDisplay holds bare pointers into list 0
 * that UpdateMemberList rebuilds. Whatever removes records from list 0 must therefore clean the
 * display list as well.
 */
#include "social/SyndicateManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/CrashGuard.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "platform/core/Gbk.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GamePlayerSet.h"

namespace {
// A scanned name into a 16-byte field: "overflow" when it is longer than 15
// bytes, which the scan still sees through its wider buffer.
BOOL KeepSynName(char* pszField, const char* pszName) {
    // Fifteen bytes and the terminator fill the field exactly; a longer name is replaced as a
    // whole rather than cut.
    const BOOL bFits = std::strlen(pszName) <= 15;
    platform::CopyGbk(pszField, 16, bFits ? pszName : "overflow");
    return bFits;
}

constexpr size_t kSynWarReportLine = 512;
constexpr int kSynNoticeSize = 256;
constexpr size_t kSynWarReportKept = 64;
// The member entries and names a syndicate's lists keep at most.
constexpr size_t kMaxSynEntries = 1000;
// A post table holds at most the pairs of one answer and a few more.
constexpr size_t kMaxPostEntries = 32;

}  // namespace

void CSyndicateManager::AddWarReport(const char* pszText) {
    // A line of 512 bytes or more is dropped whole and does not renew the display time.
    if (!pszText || std::strlen(pszText) >= kSynWarReportLine) return;
    m_deqWarReport.emplace_back(pszText);
    m_dwWarReportTime = timeGetTime();
    // The report keeps its newest lines only.
    if (m_deqWarReport.size() > kSynWarReportKept) m_deqWarReport.pop_front();
}

// The time belongs to the report as a whole, so one new line shows the older kept lines for
// another 60 seconds. The unsigned subtraction stays right when timeGetTime wraps to zero.
BOOL CSyndicateManager::IsWarReportShown() const { return timeGetTime() - m_dwWarReportTime <= 60000; }

void CSyndicateManager::ShowSynWarReport() {
    DEBUG_TRY
    if (m_deqWarReport.empty() || !IsWarReportShown()) return;
    CMySize cell{0, 0};
    CMyBitmap::GetFontSize(cell);
    const int x = CMyBitmap::GetScreenWidth() - 400;
    int y = 200;
    for (const std::string& strLine : m_deqWarReport) {
        // The step comes before the drawing, so the first line stands one row below 200: with a
        // cell height of 12 it is drawn at 217.
        y += cell.iHeight + 5;
        CMyBitmap::ShowString(x, y, 0, strLine.c_str(), nullptr, 0, 0, _TEXT_STYLE_NORMAL, 0xff000000);
    }
    DEBUG_CATCH("CSyndicateManager::ShowSynWarReport")
}

void CSyndicateManager::SetSynNotice(const char* pszText) {
    char szNotice[kSynNoticeSize] = {};
    if (pszText) SafeStrCopy(szNotice, sizeof szNotice, pszText);
    // The text is cut to 255 bytes, and null empties the notice. It is stored before command 1044
    // is posted, so whoever handles the command finds the new text.
    m_strNotice = szNotice;
    PostCmd(1044, 0);
}

const char* QueryRankGroupName(int nRank, int nSynType) {
    // A rank normally rounds down to its hundred, so 690 asks for 600. The cases below override
    // that with the keys 1 to 4, which separates ranks that would round alike: 880 gives 2 and 840
    // gives 3, though both round to 800.
    int nKey = nRank / 100 * 100;
    switch (nRank) {
    case 1000: nKey = 1; break;
    case 880: case 890: nKey = 2; break;
    case 840: case 850: nKey = 3; break;
    case 100: case 200: case 201: case 230: case 240: case 250: nKey = 4; break;
    default: break;
    }
    return QueryRankName(nKey, nSynType);
}

const char* CSyndicateManager::GetRankName() const {
    const char* pszTitle = QueryRankName(m_nRank, m_nSynType);
    return pszTitle ? pszTitle : "";
}

const char* QueryRankName(int nRank, int nSynType) {
    IRoleDataEx* pData = RoleDataQueryEx();
    if (!pData) return nullptr;
    // "type" and the number, written out by hand: the overhead lines ask
    // for a rank name a few times per role each frame.
    char szSection[32] = "type";
    // Type 12 gives the section "type12" and type -3 gives "type-3". The digits come out lowest
    // first into szDigits and are then copied backwards; a sign and ten digits fit easily in the
    // 32 bytes.
    char* p = szSection + 4;
    unsigned int uValue = static_cast<unsigned int>(nSynType);
    if (nSynType < 0) {
        *p++ = '-';
        // Negating the unsigned value also works for the smallest int, whose positive counterpart
        // does not fit in an int.
        uValue = 0u - uValue;
    }
    char szDigits[12];
    int nDigits = 0;
    do {
        szDigits[nDigits++] = static_cast<char>('0' + uValue % 10);
        uValue /= 10;
    } while (uValue != 0);
    while (nDigits > 0) *p++ = szDigits[--nDigits];
    *p = '\0';
    // The result may be null, as it is without role data; GetRankName turns that into an empty
    // text, but direct callers must test it.
    return pData->QueryInfo20(szSection, static_cast<WORD>(nRank));
}

void CSyndicateManager::ClearSyndicate(BOOL bKeepAnnouncement) {
    if (!bKeepAnnouncement)
        m_strViewedNotice.clear();
    m_u64Fund = 0;
    SetInfoWords(0, 0, 0);
    // The rank is set directly and not through SetRank, so clearing posts no command 1034.
    m_nRank = 0;
    m_idSyn = 0;
}

void CSyndicateManager::ClearPostTables(int nWhich) {
    // Any value other than 0 selects table 1, here and in the two Add methods, whereas the getters
    // refuse anything but 0 and 1.
    const int n = nWhich == 0 ? 0 : 1;
    m_vecRankPost[n].clear();
    m_vecKindPost[n].clear();
}

void CSyndicateManager::AddRankPost(int nWhich, WORD usRank, DWORD dwValue) {
    std::vector<CPostEntry>& vec = m_vecRankPost[nWhich == 0 ? 0 : 1];
    // Further pairs are dropped silently once the table is full. Equal keys are not merged; a
    // lookup finds the first.
    if (vec.size() < kMaxPostEntries) vec.push_back(CPostEntry{usRank, dwValue});
}

namespace {
// Walks the table to the first entry with the key. Without a match the value is 0 and the position
// equals the table size, so the position is what tells a missing key from a stored 0.
int FindPostValue(const std::vector<CSyndicateManager::CPostEntry>& table, DWORD dwKey, int* pPosition) {
    int nPosition = 0;
    int nValue = 0;
    for (const CSyndicateManager::CPostEntry& entry : table) {
        if (entry.dwKey == dwKey) {
            nValue = static_cast<int>(entry.dwValue);
            break;
        }
        ++nPosition;
    }
    if (pPosition) *pPosition = nPosition;
    return nValue;
}
}  // namespace

int CSyndicateManager::GetPostValue(WORD usRank, int nWhich, int* pPosition) const {
    // For another table number the result is 0 and pPosition is left untouched, so the caller
    // should give it a value beforehand.
    if (nWhich != 0 && nWhich != 1) return 0;
    return FindPostValue(m_vecRankPost[nWhich], usRank, pPosition);
}

int CSyndicateManager::GetPostValueById(DWORD dwKind, int nWhich, int* pPosition) const {
    if (nWhich != 0 && nWhich != 1) return 0;
    return FindPostValue(m_vecKindPost[nWhich], dwKind, pPosition);
}

BOOL CSyndicateManager::IsNonPromotableRank() const {
    switch (static_cast<WORD>(m_nRank)) {
    case 980: case 880: case 840: case 680: case 610: case 611: case 510: case 511: case 602: return TRUE;
    default: return FALSE;
    }
}

long long CSyndicateManager::GetContributionTotal() const {
    long long nTotal = 0;
    for (int i = 0; i < 5; ++i) nTotal += GetContribution(i);
    // The sum is built in 64 bits and capped at the largest int, so a caller can narrow it without
    // overflow.
    return std::min(nTotal, 2147483647LL);
}

void CSyndicateManager::AddKindPost(int nWhich, DWORD dwKind, DWORD dwValue) {
    std::vector<CPostEntry>& vec = m_vecKindPost[nWhich == 0 ? 0 : 1];
    if (vec.size() < kMaxPostEntries) vec.push_back(CPostEntry{dwKind, dwValue});
}

void CSyndicateManager::SetMemberRank(DWORD idMember, int nRank) {
    // Id 0 is excluded so that a hero whose id is not set yet does not match an empty member id.
    // m_nRank is written directly, so no command 1034 is posted from here.
    if (idMember != 0 && idMember == g_objHero.GetID()) m_nRank = nRank;
    UpdateMemberRank(idMember, static_cast<WORD>(nRank));
}

// Sets the rank in the member's record and, when the member is the hero, also settles the linked
// member. If the hero's new rank is outside the list below, the member named in m_szLinkedName
// drops to rank 200 and the link is forgotten.
void CSyndicateManager::UpdateMemberRank(DWORD idMember, WORD usRank) {
    for (auto& pRecord : m_vecMemberList[0]) {
        if (pRecord->idMember != idMember) continue;
        pRecord->usRank = usRank;
        break;
    }
    if (idMember == 0 || idMember != g_objHero.GetID()) return;
    switch (usRank) {
    // With one of these ranks the hero keeps the linked name, and the linked member's rank is not
    // touched.
    case 840: case 850: case 880: case 890: case 920: case 980: case 990: return;
    default: break;
    }
    for (auto& pRecord : m_vecMemberList[0]) {
        if (m_szLinkedName[0] && std::strcmp(pRecord->szName, m_szLinkedName) == 0) {
            // Only the record in the list changes; the display list points to the same record and
            // shows the new rank without a rebuild, though its grouping stays as it was until
            // UpdateMemberList runs.
            pRecord->usRank = 200;
            break;
        }
    }
    m_szLinkedName[0] = '\0';
}

BOOL CSyndicateManager::HasPersonalPost() const {
    // These are the same nine ranks as in IsNonPromotableRank; a change to one list should be
    // weighed against the other.
    switch (static_cast<WORD>(m_nRank)) {
    case 510: case 511: case 602: case 610: case 611: case 680: case 840: case 880: case 980: return TRUE;
    default: return FALSE;
    }
}

void CSyndicateManager::GetRankQuota(WORD usRank, int& nLimit, int& nHolders) const {
    // The ranks that IsCountedRank accepts share a single limit and holder count, kept apart from
    // the quota list.
    if (IsCountedRank(usRank)) {
        nLimit = m_nCountedLimit;
        nHolders = m_nCountedHolders;
        return;
    }
    // When no entry has the rank, both outputs keep what the caller put in them, so they need
    // starting values.
    for (const CRankQuota& entry : m_vecRankQuota) {
        if (entry.usRank != usRank) continue;
        nLimit = entry.usLimit;
        nHolders = entry.usHolders;
    }
}

BOOL CSyndicateManager::IsRankFull(WORD usRank) const {
    // Full means that the holders have reached the limit: 3 of 3 is full, 2 of 3 is not. A rank
    // without a quota entry counts as not full, which is also the answer while QueryRankQuotas
    // waits for its replies.
    if (IsCountedRank(usRank)) return m_nCountedHolders >= m_nCountedLimit;
    for (const CRankQuota& entry : m_vecRankQuota)
        if (entry.usRank == usRank) return entry.usHolders >= entry.usLimit;
    return FALSE;
}

// The limits live in the game texts 160413 to 160416 as digits, so editing one of those texts
// changes the limit. Another rank is logged as an assertion and looks up text 0.
int GetSpecialRankLimit(WORD usRank) {
    DWORD idText = 0;
    switch (usRank) {
    case 980: idText = 160413; break;
    case 880: idText = 160414; break;
    case 840: idText = 160415; break;
    case 680: idText = 160416; break;
    default:
        LogAssert("RANK_SecondLeader_SPECIAL == usRank || RANK_Elder_SPECIAL == usRank || RANK_Guard_SPECIAL == "
                  "usRank || RANK_GroupLeader_SPECIAL == usRank",
                  __LINE__, MY_SOURCE_FILE);
        break;
    }
    char szText[32];
    SafeStrCopy(szText, sizeof szText, GameText(idText));
    return std::atoi(szText);
}

void CSyndicateManager::DelMemberEntry(DWORD idMember) {
    MemberList& list = m_vecMemberList[0];
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p->idMember == idMember; });
    if (it == list.end()) return;
    // The display list points into the member list: the record leaves it too.
    const SynMemberInfo* pGone = it->get();
    // The pointers must go before list.erase destroys the record. All copies are removed, because
    // UpdateMemberList can list one member several times.
    m_deqDisplay.erase(std::remove(m_deqDisplay.begin(), m_deqDisplay.end(), pGone), m_deqDisplay.end());
    list.erase(it);
}

BOOL CSyndicateManager::FindRelation(int nList, DWORD idSyn, int* pPosition) const {
    // nList is used as an index without a check, so it must be 0 or 1. On failure pPosition is not
    // written.
    const std::vector<SynRelationInfo>& list = m_vecRelation[0][nList];
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].idSyn != idSyn) continue;
        if (pPosition) *pPosition = static_cast<int>(i);
        return TRUE;
    }
    return FALSE;
}

void CSyndicateManager::EraseRelation(std::vector<SynRelationInfo>& list, DWORD idSyn) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const SynRelationInfo& e) { return e.idSyn == idSyn; }),
               list.end());
}

void CSyndicateManager::DelRelation(DWORD idSyn) {
    // The manager's own syndicate id empties both relation lists, while another id is passed on to
    // be removed from them singly.
    if (idSyn == m_idSyn) {
        m_vecRelation[0][0].clear();
        m_vecRelation[0][1].clear();
        return;
    }
    DelRelationA(idSyn);
    DelRelationB(idSyn);
}

void CSyndicateManager::AddName(const char* pszName) {
    if (pszName && pszName[0] && m_vecName.size() < kMaxSynEntries) m_vecName.emplace_back(pszName);
}

// The buffer must hold 64 bytes. Month and day are not padded: 20080315 becomes "2008-3-15".
void CSyndicateManager::FormatDate(char* pszText, DWORD dwDate) {
    std::snprintf(pszText, 64, "%d-%d-%d", static_cast<int>(dwDate / 10000), static_cast<int>(dwDate / 100 % 100),
                  static_cast<int>(dwDate % 100));
}

void CSyndicateManager::CopyText16(char* pszField, const char* pszText) {
    // The field must have 16 bytes; null leaves it empty, and longer text is cut by CopyGbk.
    pszField[0] = '\0';
    if (pszText) platform::CopyGbk(pszField, 16, pszText);
}

void CSyndicateManager::QuerySynInfo() {
    CMsgStringAction msg;
    if (msg.Create(114, "", static_cast<int>(g_objHero.GetID()))) msg.Send();
}

void CSyndicateManager::QuerySynMembers() {
    // The old entries go first, because AddListedMember appends without looking for duplicates.
    ClearListedMembers();
    CMsgStringAction msg;
    if (msg.Create(115, "", static_cast<int>(g_objHero.GetID()))) msg.Send();
}

void CSyndicateManager::SendSynText(DWORD idSyn, int nWhich, int nFlag) {
    char szText[32];
    // The flag is sent inverted: nFlag 0 with syndicate 77 gives "1 77", and any other flag gives
    // "0 77".
    std::snprintf(szText, sizeof szText, "%d %u", nFlag == 0 ? 1 : 0, idSyn);
    // The next member page in the low half, which list in the high half.
    const WORD usPage = static_cast<WORD>(m_nMemberPage + 1);
    CMsgStringAction msg;
    if (msg.Create(11, szText, usPage, static_cast<WORD>(nWhich))) msg.Send();
}

void CSyndicateManager::AddListedMember(DWORD id, const char* pszName, int nValue) {
    // Entries past the limit are dropped without notice to the caller.
    if (m_vecListedMember.size() >= MAX_LIST_RECORDS) return;
    CListedMember entry{id, nValue, {}};
    CopyText16(entry.szName, pszName);
    m_vecListedMember.push_back(entry);
}

const CSyndicateManager::CListedMember* CSyndicateManager::FindListedMember(DWORD id) const {
    for (const CListedMember& entry : m_vecListedMember)
        if (entry.id == id) return &entry;
    return nullptr;
}

void CSyndicateManager::QueryRankQuotas() {
    // The list is emptied once, before the five requests, so that the answers for the five groups
    // can gather in it.
    m_vecRankQuota.clear();
    for (DWORD dwGroup : {990u, 980u, 880u, 840u, 680u}) {
        CMsgStringAction msg;
        if (msg.Create(230, nullptr, static_cast<int>(dwGroup))) msg.Send();
    }
}

int g_nSynNoticeMode = 0;

BOOL CSyndicateManager::ScanRelation(const char* pszText, SynRelationInfo& entry) {
    char szName[256];
    unsigned idSyn = 0, dwValue = 0;
    int nValue = 0;
    // The width 255 matches the 256-byte buffer. %s stops at white space, so a name with a blank
    // shifts the fields and the record is normally refused. Unless all four values are read, entry
    // stays unchanged.
    if (!pszText || std::sscanf(pszText, "%u %255s %u %d", &idSyn, szName, &dwValue, &nValue) != 4) return FALSE;
    entry = SynRelationInfo{idSyn, {}, dwValue, nValue};
    KeepSynName(entry.szName, szName);
    return TRUE;
}

// Drops pending requests, quotas, relations, names and notices. The display pointers are cleared
// too, but the member records they point to stay in m_vecMemberList; ClearMemberList is what
// empties list 0.
void CSyndicateManager::Reset() {
    m_idPendingMember = 0;
    m_usPendingRank = 0;
    SetCountedRankQuota(0, 0);
    m_nMemberPage = 0;
    m_usMemberPages = 0;
    m_ucRosterFlag[0] = m_ucRosterFlag[1] = 0;
    SetRequest(nullptr, 0, 0);
    std::memset(m_dwKindValue, 0, sizeof m_dwKindValue);
    m_synData[1] = CSynData{};
    m_idView = 0;
    m_vecRankQuota.clear();
    m_vecRelation[0][0].clear();
    m_vecRelation[0][1].clear();
    ClearPostTables(0);
    m_vecName.clear();
    ClearListedMembers();
    m_deqDisplay.clear();
    m_strNotice.clear();
    m_szOwnDate[0] = '\0';
    m_strViewedNotice.clear();
    // The mode becomes -1 here, not its starting value 0, until SendQuery109 sets a tag.
    g_nSynNoticeMode = -1;
    m_dwWarReportTime = timeGetTime();
}

// Reads "syndicate name rank status member level" into a new record and appends it only when all
// six values were read, so a malformed line leaves the list as it was. The syndicate id is needed
// for the count but is not kept.
BOOL CSyndicateManager::AddMember(const char* pszRecord, int nList) {
    if (!pszRecord) return FALSE;
    MemberList& list = m_vecMemberList[nList == 1 ? 1 : 0];
    if (list.size() >= MAX_LIST_RECORDS) return FALSE;
    auto pRecord = std::make_unique<SynMemberInfo>();
    char szName[256];
    unsigned idSyn = 0, idMember = 0;
    int nRank = 0;
    if (std::sscanf(pszRecord, "%u %255s %d %d %u %d", &idSyn, szName, &nRank, &pRecord->nStatus, &idMember,
                    &pRecord->nLevel) != 6)
        return FALSE;
    pRecord->usRank = static_cast<WORD>(nRank);
    pRecord->idMember = idMember;
    KeepSynName(pRecord->szName, szName);
    // This form carries no partner, so the field gets dots as filler; UpdateMemberList looks the
    // filler up like a name and normally finds nobody.
    platform::CopyGbk(pRecord->szPartnerName, sizeof pRecord->szPartnerName, "...");
    list.push_back(std::move(pRecord));
    return TRUE;
}

// The longer form has ten values, adding the partner, the superior and the linked member. It
// returns the syndicate id, or 0 for a malformed record. The id also comes back when the list is
// full and the record was dropped, so a non-zero result does not prove that the member was stored.
DWORD CSyndicateManager::AddMemberEx(const char* pszRecord) {
    if (!pszRecord) return 0;
    auto pRecord = std::make_unique<SynMemberInfo>();
    char szName[256], szPartner[256];
    unsigned idSyn = 0, idMember = 0, idSuperior = 0, idLinked = 0;
    int nRank = 0, nTenth = 0;
    // The last number is read into nTenth and not used, yet it must be present for the count of
    // ten.
    if (std::sscanf(pszRecord, "%u %255s %d %d %u %255s %u %u %d %d", &idSyn, szName, &nRank, &pRecord->nStatus,
                    &idMember, szPartner, &idSuperior, &idLinked, &pRecord->nLevel, &nTenth) != 10)
        return 0;
    pRecord->usRank = static_cast<WORD>(nRank);
    pRecord->idMember = idMember;
    pRecord->idSuperior = idSuperior;
    pRecord->idLinked = idLinked;
    KeepSynName(pRecord->szName, szName);
    KeepSynName(pRecord->szPartnerName, szPartner);
    if (m_vecMemberList[0].size() < MAX_LIST_RECORDS) m_vecMemberList[0].push_back(std::move(pRecord));
    return idSyn;
}

void CSyndicateManager::ClearMemberList() {
    m_vecMemberList[0].clear();
    // The display list is emptied along with the records, since its pointers would otherwise
    // dangle.
    m_deqDisplay.clear();
}

// The pointer stays good while the list grows, because the records are allocated one by one, but
// it ends when the member is deleted or the list is cleared.
const CSyndicateManager::SynMemberInfo* CSyndicateManager::GetMember(DWORD idMember) const {
    for (const auto& pRecord : m_vecMemberList[0])
        if (pRecord->idMember == idMember) return pRecord.get();
    return nullptr;
}

const CSyndicateManager::SynMemberInfo* CSyndicateManager::GetMemberByIndex(int nIndex) const {
    const MemberList& list = m_vecMemberList[0];
    return nIndex >= 0 && static_cast<size_t>(nIndex) < list.size() ? list[static_cast<size_t>(nIndex)].get()
                                                                      : nullptr;
}

const CSyndicateManager::SynMemberInfo* CSyndicateManager::FindMemberByName(const char* pszName) const {
    if (!pszName) return nullptr;
    for (const auto& pRecord : m_vecMemberList[0])
        if (std::strcmp(pRecord->szName, pszName) == 0) return pRecord.get();
    return nullptr;
}

const CSyndicateManager::SynMemberInfo* CSyndicateManager::GetDisplayMember(int nIndex) const {
    return nIndex >= 0 && static_cast<size_t>(nIndex) < m_deqDisplay.size() ? m_deqDisplay[static_cast<size_t>(nIndex)]
                                                                            : nullptr;
}

// Rebuilds the display list for the chosen rank group. A matching member is followed by the
// partner, the partner's linked member and the member's own linked member; a member of rank 1000
// is also followed by those who name that member as superior. The same member may therefore appear
// more than once. Call it again after the list or the group changes.
void CSyndicateManager::UpdateMemberList() {
    m_deqDisplay.clear();
    const MemberList& list = m_vecMemberList[0];
    // One pass builds the lookups; each keeps the first record of a key, as
    // a walk from the start of the list would find it.
    std::unordered_map<std::string, const SynMemberInfo*> mapByName;
    std::unordered_map<DWORD, const SynMemberInfo*> mapById;
    std::unordered_map<DWORD, std::vector<const SynMemberInfo*>> mapBySuperior;
    mapByName.reserve(list.size());
    mapById.reserve(list.size());
    bool bHasLeader = false;
    for (const auto& pRecord : list) {
        mapByName.emplace(pRecord->szName, pRecord.get());
        mapById.emplace(pRecord->idMember, pRecord.get());
        bHasLeader = bHasLeader || pRecord->usRank == 1000;
    }
    // Only a member of rank 1000 uses the lookup by superior, so it is not built when the list has
    // none.
    if (bHasLeader)
        for (const auto& pRecord : list) mapBySuperior[pRecord->idSuperior].push_back(pRecord.get());
    auto appendById = [&](DWORD idMember) {
        auto it = mapById.find(idMember);
        if (it != mapById.end()) m_deqDisplay.push_back(it->second);
    };
    for (const auto& pRecord : list) {
        if (!IsInRankGroup(pRecord->usRank, m_usRankGroup)) continue;
        m_deqDisplay.push_back(pRecord.get());
        if (pRecord->szPartnerName[0]) {
            // The partner is known by name only, so an absent partner is simply skipped. Here
            // partner and linked member are added whatever their own rank group is.
            auto it = mapByName.find(pRecord->szPartnerName);
            if (it != mapByName.end()) {
                m_deqDisplay.push_back(it->second);
                if (it->second->idLinked != 0) appendById(it->second->idLinked);
            }
        }
        if (pRecord->idLinked != 0) appendById(pRecord->idLinked);
        if (pRecord->usRank == 1000) {
            auto it = mapBySuperior.find(pRecord->idMember);
            if (it != mapBySuperior.end()) m_deqDisplay.insert(m_deqDisplay.end(), it->second.begin(), it->second.end());
        }
    }
}

// Group 490 takes 490 to 497, so 495 belongs and 498 does not; group 890 also takes 880. A group
// without a case matches just its own number, so asking for 880 does not bring in 890.
BOOL IsInRankGroup(WORD usRank, WORD usGroup) {
    switch (usGroup) {
    case 490: return usRank >= 490 && usRank <= 497;
    case 590: return usRank >= 590 && usRank <= 597;
    case 690: return usRank == 690 || usRank == 680 || usRank == 650;
    case 850: return usRank == 850 || usRank == 840;
    case 890: return usRank == 890 || usRank == 880;
    case 990: return usRank == 990 || usRank == 980;
    default: return usRank == usGroup;
    }
}

const char* CSyndicateManager::GetSynName() const { return ::GetPlayerSet().GetSynName(m_idSyn); }

const char* CSyndicateManager::GetSynSecondName() const { return ::GetPlayerSet().GetSynSecondName(m_idSyn); }

void CSyndicateManager::SetRank(int nRank) {
    // The comparison must come before the assignment, or no change would be seen. Command 1034 is
    // posted only for the hero's own manager and only when the rank really differs.
    if (m_idOwner == g_objHero.GetID() && nRank != m_nRank) PostCmd(1034);
    m_nRank = nRank;
}

BOOL CSyndicateManager::AddRosterEntry(const char* pszRecord) {
    auto pInfo = std::make_unique<SynMemberInfo>();
    char szName[256];
    int nRank = 0;
    // The fields are name, rank, data and status, in that order. The null test stands first so
    // that sscanf is not reached without a record.
    if (!pszRecord || std::sscanf(pszRecord, "%255s %d %d %d", szName, &nRank, &pInfo->nData, &pInfo->nStatus) != 4)
        return FALSE;
    pInfo->usRank = static_cast<WORD>(nRank);
    KeepSynName(pInfo->szName, szName);
    std::strcpy(pInfo->szPartnerName, "...");
    if (m_vecInfo.size() >= MAX_LIST_RECORDS) return FALSE;
    m_vecInfo.push_back(std::move(pInfo));
    return TRUE;
}

const CSyndicateManager::SynMemberInfo* CSyndicateManager::GetInfoByIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetInfoAmount()) return nullptr;
    // The record belongs to m_vecInfo; the caller must not delete it.
    return m_vecInfo[static_cast<size_t>(nIndex)].get();
}

BOOL CSyndicateManager::AddRosterEntry2(const char* pszRecord) {
    SynTotemEntry entry;
    char szName[256];
    unsigned uValue = 0;
    // Reads a name, two signed numbers and one unsigned number. The entry is local until it is
    // complete, so a refused record leaves the totem list unchanged.
    if (!pszRecord || std::sscanf(pszRecord, "%255s %d %d %u", szName, &entry.nValue1, &entry.nValue2, &uValue) != 4)
        return FALSE;
    entry.dwValue = uValue;
    KeepSynName(entry.szName, szName);
    if (m_vecTotem.size() >= MAX_LIST_RECORDS) return FALSE;
    m_vecTotem.push_back(entry);
    return TRUE;
}

const CSyndicateManager::SynTotemEntry* CSyndicateManager::GetTotemByIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetTotemAmount()) return nullptr;
    // Entries are stored by value, so adding another may move them; do not keep this pointer
    // across AddRosterEntry2 or a clear.
    return &m_vecTotem[static_cast<size_t>(nIndex)];
}

void CSyndicateManager::SendSynAction(WORD usData1, WORD usData2) {
    CMsgStringAction msg;
    if (msg.Create(106, usData1, usData2)) msg.Send();
}

void CSyndicateManager::QueryTotemList(DWORD dwValue) {
    // The list is emptied even if the message cannot be created, so the caller should expect it to
    // be empty until an answer arrives.
    ClearTotemList();
    CMsgStringAction msg;
    if (msg.Create(107, nullptr, static_cast<int>(dwValue))) msg.Send();
}

void CSyndicateManager::SendQuery109(DWORD dwValue, int nTag) {
    // The tag is global and stored before sending, so it is in place when an answer comes. A
    // second query overwrites it.
    g_nSynNoticeMode = nTag;
    CMsgStringAction msg;
    if (msg.Create(109, nullptr, static_cast<int>(dwValue))) msg.Send();
}

void CSyndicateManager::SendNameText(const char* pszText) {
    CMsgStringAction msg;
    if (msg.Create(110, pszText ? pszText : "", 0)) msg.Send();
}

void CSyndicateManager::SendValueText(WORD usData1, int nValue, WORD usData2) {
    // Sixteen bytes hold any int: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char szText[16];
    std::snprintf(szText, sizeof szText, "%d", nValue);
    CMsgStringAction msg;
    if (msg.Create(111, szText, usData1, usData2)) msg.Send();
}

void CSyndicateManager::QueryMemberPageByRank(DWORD dwValue, WORD usRank) {
    // The count restarts before the request so that records of an earlier page are not counted
    // with the new one. The rank travels as text and dwValue as the number.
    m_nReceivedRecords = 0;
    char szText[16];
    std::snprintf(szText, sizeof szText, "%d", static_cast<int>(usRank));
    CMsgStringAction msg;
    if (msg.Create(129, szText, static_cast<int>(dwValue))) msg.Send();
}

void CSyndicateManager::SendSynAction132(DWORD dwValue) {
    CMsgStringAction msg;
    if (msg.Create(132, nullptr, static_cast<int>(dwValue))) msg.Send();
}

void CSyndicateManager::QueryViewedNotice(const char* pszText) {
    // Without a text nothing is sent and the notice shown so far is kept.
    if (!pszText || !pszText[0]) return;
    // Text and date are cleared together, so the old notice is not shown as the answer to the new
    // query.
    m_strViewedNotice.clear();
    m_szViewDate[0] = '\0';
    CMsgStringAction msg;
    if (msg.Create(133, pszText, 0)) msg.Send();
}
