// String actions that carry the hero's syndicate lists: the name table,
// the relation lists, the value list, the rank roster, texts and notices.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/PostCmd.h"
#include "base/BaseFunc.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgStringAction.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "social/SyndicateManager.h"

namespace {

// Fills the syndicate manager's lists and fields from records, with each string usually holding
// one entry. Most handlers fetch the manager here and stop when there is none; several also
// compare an id in the record with the hero's or the own syndicate's before they go on. The lists
// live in the manager, or for SynList231 in the game interface, so some handlers replace a list
// while others append to what earlier records left. A posted command normally follows once the
// data is stored.
CSyndicateManager* StractSyn() { return g_objHero.GetSynMgr(); }

// Gives 0 when there is no manager, so callers can compare ids without a null test of their own.
DWORD StractOwnSynId() {
    CSyndicateManager* pSyn = StractSyn();
    return pSyn ? pSyn->GetSynId() : 0;
}

}  // namespace

namespace msgstract {

void SynName(const CMsgStringAction::Record& rec) {
    char szSecond[16];
    rec.GetString(1, szSecond, sizeof szSecond);
    // A second name longer than six bytes is replaced as a whole, not shortened: "Dragon" stays,
    // "Dragons" becomes "...".
    if (std::strlen(szSecond) > 6) SafeStrCopy(szSecond, sizeof szSecond, "...");
    if (CGameMap* pMap = GetGameMap())
        if (CGamePlayerSet* pSet = pMap->GetPlayerSet()) pSet->SetSynNames(rec.dwData, rec.szText, szSecond);
    if (rec.dwData == StractOwnSynId()) PostCmd(1034);
}

// String 0 names the syndicate and the entries start at string 1. The first index picks the own
// (0) or the viewed (1) syndicate, the second picks relation list A (0) or the other (1).
void SynRelations(const CMsgStringAction::Record& rec) {
    CSyndicateManager* pSyn = StractSyn();
    int nSyn = 0;
    if (!pSyn || std::sscanf(rec.szText, "%d", &nSyn) != 1) return;
    const bool bOwn = static_cast<DWORD>(nSyn) == pSyn->GetSynId();
    std::vector<CSyndicateManager::SynRelationInfo>& list =
        pSyn->GetRelationList(bOwn ? 0 : 1, rec.usAction == STRACT_SYN_RELATION_A ? 0 : 1);
    // list is a reference to the manager's own vector, so clearing it here drops the old entries
    // and the loop fills it anew. A string that fails to scan is left out.
    list.clear();
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 1; i < rec.nStrings; ++i) {
        CSyndicateManager::SynRelationInfo entry{};
        if (rec.GetString(i, szText, sizeof szText) && CSyndicateManager::ScanRelation(szText, entry)) list.push_back(entry);
    }
    // Only a list of another syndicate posts; the own lists are updated silently.
    if (!bOwn) PostCmd(1838, 1);
}

void SynAddRelation(const CMsgStringAction::Record& rec) {
    CSyndicateManager* pSyn = StractSyn();
    CSyndicateManager::SynRelationInfo entry{};
    // Takes a single entry. A record with several strings is refused, since full lists go through
    // SynRelations.
    if (!pSyn || rec.nStrings > 1 || !CSyndicateManager::ScanRelation(rec.szText, entry)) return;
    const bool bListA = rec.usAction == STRACT_SYN_ADD_A;
    // Appends to the own syndicate's list without looking for an entry that is already there.
    pSyn->GetRelationList(0, bListA ? 0 : 1).push_back(entry);
    PostCmd(bListA ? 1806 : 1807);
}

void SynText104(const CMsgStringAction::Record& rec) {
    if (rec.dwData != g_objHero.GetID() || rec.nStrings == 0) return;
    if (CSyndicateManager* pSyn = StractSyn()) pSyn->SetLinkedName(rec.szText);
}

void SynInfo(const CMsgStringAction::Record& rec) {
    CSyndicateManager* pSyn = StractSyn();
    int nFirst = 0, nSecond = 0;
    // The record must be addressed to the hero by id and hold both numbers; otherwise the quota
    // stays as it was.
    if (!pSyn || rec.dwData != g_objHero.GetID() || std::sscanf(rec.szText, "%d %d", &nFirst, &nSecond) != 2) return;
    pSyn->SetCountedRankQuota(nFirst, nSecond);
    PostCmd(1832);
}

void SynValues(const CMsgStringAction::Record& rec) {
    CSyndicateManager* pSyn = StractSyn();
    // Here the hero's id comes as the number at the start of string 0, not in dwData.
    if (!pSyn || static_cast<DWORD>(std::atoi(rec.szText)) != g_objHero.GetID()) return;
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 1; i < rec.nStrings; ++i) {
        char szName[256];
        unsigned id = 0;
        int nValue = 0;
        // The first malformed string ends the loop. Entries before it stay added, and 1827 is
        // still posted.
        if (!rec.GetString(i, szText, sizeof szText) ||
            std::sscanf(szText, "%u %255s %d", &id, szName, &nValue) != 3)
            break;
        // Names of up to 15 bytes pass unchanged. A longer one is replaced by the word "overflow",
        // while its id and value are kept.
        pSyn->AddListedMember(id, std::strlen(szName) <= 15 ? szName : "overflow", nValue);
    }
    PostCmd(1827);
}

void SynAnnounce(const CMsgStringAction::Record& rec) {
    CSyndicateManager* pSyn = StractSyn();
    if (!pSyn || rec.nStrings == 0) return;
    char szText[256];
    rec.GetString(0, szText, sizeof szText);
    pSyn->SetViewedNotice(szText);
    // Only this action carries a leader name, in string 1. The other one leaves the stored name
    // alone.
    if (rec.usAction == STRACT_SYN_ANNOUNCE2) {
        char szSecond[16];
        rec.GetString(1, szSecond, sizeof szSecond);
        pSyn->SetLeaderName(szSecond);
    }
    PostCmd(1839);
}

void SynRank(const CMsgStringAction::Record& rec) {
    CSyndicateManager* pSyn = StractSyn();
    if (!pSyn || !rec.szText[0]) return;
    // The rank is the number in the text, cut to 16 bits. usData2 is passed before usData1, so
    // keep that order.
    pSyn->AddRankQuota(static_cast<WORD>(std::atoi(rec.szText)), rec.usData2, rec.usData1);
    PostCmd(1911);
}

void SynMembers(const CMsgStringAction::Record& rec) {
    CSyndicateManager* pSyn = StractSyn();
    if (!pSyn) return;
    pSyn->m_nMemberPage = rec.usData1;
    pSyn->m_usMemberPages = rec.usData2;
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    // Starts at string 0, so the string that is parsed below for its syndicate id has also been
    // added as a member.
    for (unsigned i = 0; i < rec.nStrings; ++i)
        if (rec.GetString(i, szText, sizeof szText)) pSyn->AddMember(szText);
    unsigned idSyn = 0, uValue = 0;
    int a = 0, b = 0, c = 0;
    char szName[256];
    const bool bOwn = std::sscanf(rec.szText, "%u %255s %d %d %u %d", &idSyn, szName, &a, &b, &uValue, &c) == 6 &&
                      idSyn == pSyn->GetSynId();
    // The first string's syndicate id stands for the whole page. For another syndicate, or a first
    // string that lacks one of the six fields, 1071 is posted with 1 and the own member list is
    // not updated.
    if (!bOwn) {
        PostCmd(1071, 1);
        return;
    }
    pSyn->UpdateMemberList();
    PostCmd(1071);
}

void SynList26(const CMsgStringAction::Record& rec) {
    CSyndicateManager* pSyn = StractSyn();
    // Returning before the clear keeps the old list when a record has no strings.
    if (!pSyn || rec.nStrings == 0) return;
    pSyn->ClearMemberList2();
    pSyn->m_dwListKey = rec.dwData;
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 0; i < rec.nStrings; ++i)
        if (rec.GetString(i, szText, sizeof szText)) pSyn->AddMember(szText, 1);
    PostCmd(1182);
}

void SynRoster(const CMsgStringAction::Record& rec) {
    CSyndicateManager* pSyn = StractSyn();
    if (!pSyn) return;
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 0; i < rec.nStrings; ++i)
        if (rec.GetString(i, szText, sizeof szText)) pSyn->AddRosterEntry(szText);
    const bool bSecond = rec.usAction == STRACT_SYN_ROSTER2;
    // The flag is the upper byte of usData2: 0x0300 stores 3. Each roster action has its own slot
    // and its own command.
    pSyn->m_ucRosterFlag[bSecond ? 1 : 0] = static_cast<BYTE>(rec.usData2 >> 8);
    PostCmd(bSecond ? 1820 : 1615);
}

void SynRoster107(const CMsgStringAction::Record& rec) {
    CSyndicateManager* pSyn = StractSyn();
    if (!pSyn) return;
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 0; i < rec.nStrings; ++i) {
        if (rec.GetString(i, szText, sizeof szText)) pSyn->AddRosterEntry2(szText);
        // Set inside the loop, so a record without strings keeps the earlier key. The cast keeps
        // the low 16 bits.
        pSyn->m_usRosterKey = static_cast<WORD>(rec.dwData);
    }
    PostCmd(1616);
}

void SynNotice(const CMsgStringAction::Record& rec) {
    CSyndicateManager* pSyn = StractSyn();
    if (!pSyn) return;
    pSyn->m_dwNoticeValue = rec.dwData;
    // The value is stored in every mode, but only modes 0 and 1 post a command.
    if (g_nSynNoticeMode == 0) PostCmd(1816);
    if (g_nSynNoticeMode == 1) PostCmd(1817);
}

void SynMembersEx(const CMsgStringAction::Record& rec) {
    CSyndicateManager* pSyn = StractSyn();
    if (!pSyn || rec.nStrings == 0) return;
    DWORD idLast = 0;
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    for (unsigned i = 0; i < rec.nStrings; ++i)
        if (rec.GetString(i, szText, sizeof szText)) idLast = pSyn->AddMemberEx(szText);
    // Counts the strings received, including unreadable ones, and adds up across records because a
    // list can arrive in parts.
    pSyn->m_nReceivedRecords += static_cast<int>(rec.nStrings);
    // dwData is the expected total. With 120 expected and parts of 50, 50 and 20, the first two
    // calls return here and the third goes on. The test for a negative count comes first because
    // the cast would turn it into a huge number.
    if (pSyn->m_nReceivedRecords < 0 || static_cast<DWORD>(pSyn->m_nReceivedRecords) < rec.dwData) return;
    pSyn->UpdateMemberList();
    // The id returned for the last readable string decides between the own syndicate's form of
    // 1071 and the one with 1.
    if (idLast != pSyn->GetSynId())
        PostCmd(1071, 1);
    else
        PostCmd(1071);
}

void SynList231(const CMsgStringAction::Record& rec) {
    IGameUI* pUI = GetGameUI();
    if (!pUI) return;
    DWORD idLast = 0;
    char szText[CMsgStringAction::FIRST_TEXT_SIZE];
    // The last string decides: if it can't be read, idLast falls back to 0 and does not keep the
    // id before it, unlike in SynMembersEx.
    for (unsigned i = 0; i < rec.nStrings; ++i)
        idLast = rec.GetString(i, szText, sizeof szText) ? pUI->AddRetainerRecord(szText) : 0;
    pUI->SetRetainerTotal(static_cast<int>(rec.nStrings));
    // An answer without records has no last record to be the own syndicate's.
    if (rec.nStrings > 0 && rec.nStrings >= rec.dwData && idLast == StractOwnSynId())
        PostCmd(1910, pUI->GetRetainerOwner());
}

}  // namespace msgstract
