// Creature rebirth: the records of the hero's creature items, the per-type
// score table and the talent score table (whose ranges the conversion into
// the counterpart type maps through) and the rule checks of the rebirth
// windows. The checks answer bit sets, 0 = allowed.
#pragma once

#include <map>
#include <memory>

#include "creatures/RebornRecord.h"
#include "platform/core/Types.h"

class CItem;
namespace platform::data {
struct CRebirthRuleInfo;
}

// One creature type's score record: 17 (low, high, weight) triples, a base
// score and one more value.
struct CBestionScoreInfo {
    enum { TRIPLES = 17 };
    DWORD idType = 0;
    int nLow[TRIPLES] = {};
    int nHigh[TRIPLES] = {};
    int nWeight[TRIPLES] = {};
    int nBase = 0;
    int nLast = 0;
};

// The score triple of each attribute.
constexpr int kScoreTripleA[9] = {0, 6, 12, 2, 4, 8, 10, 15, 14};
constexpr int kScoreTripleB[9] = {1, 7, 13, 3, 5, 9, 11, 16, 0};

// The counterpart of a creature type: 1070xxxx and 1071xxxx swap, any
// other type has none (0).
DWORD RebornCounterpartType(DWORD idType);

// A value moved from one type's range of a score triple into the other's:
// kept when both ranges are as wide, 0 (logged) when the first is empty.
int MapScoreRange(int nValue, const CBestionScoreInfo& from, const CBestionScoreInfo& to, int nTriple);

class CRebornBestionItem {
public:
    enum {
        CHECK_DEPUTIES = 1,
        CHECK_DEPUTY_LEVEL = 2,
        CHECK_BOUND = 4,
        CHECK_BITS_8 = 8,
        CHECK_BITS_2 = 16,
        CHECK_GROUP = 128,
        CHECK_PROPERTY = 256,
        CHECK_NOT_LOWER = 512,
        CHECK_MAIN_LEVEL = 1024,
        CHECK_REFUSED = 4096,
    };
    enum { DEPUTIES = 4 };

    // The record of a creature item the hero has (created on first request);
    // for an item the hero no longer has the record is deleted, null.
    CRebornRecord* GetRecord(DWORD idItem);
    // The same for an item in the bag; nothing is deleted.
    CRebornRecord* GetRecordOf(DWORD idItem);
    int GetBagAmount();
    int GetRecordAmount() const { return static_cast<int>(m_mapRecord.size()); }
    // The record of the creature at an index of the creature bag; null
    // outside it or for an item that is not a creature.
    CRebornRecord* GetRecordByIndex(int nIndex);

    // The score tables, read on first use.
    const CBestionScoreInfo* FindScoreInfo(DWORD idType);
    int GetTalentScore(int idTalent);
    // The next use reads the files again.
    void UnloadScoreTables();

    // The rebirth rule row of a creature item (type, level value 103 of its
    // second level); null when there is none.
    const platform::data::CRebirthRuleInfo* GetRow(DWORD idItem);
    void GetRequirement(DWORD idItem, int* pMainLevel, int* pDeputyLevel);
    int GetDeputyBonus(CRebornRecord* pMain, CRebornRecord* pDeputy);
    DWORD CheckRebirth(const DWORD idItems[1 + DEPUTIES]);
    DWORD CheckMain(CRebornRecord* pMain);
    DWORD CompareA(CRebornRecord* pMain, CRebornRecord* pOther, int i);
    DWORD CompareB(CRebornRecord* pMain, CRebornRecord* pOther, int i);
    DWORD CompareAllA(CRebornRecord* pMain, CRebornRecord* pOther);
    DWORD CompareAllB(CRebornRecord* pMain, CRebornRecord* pOther);
    DWORD CompareA8(CRebornRecord* pMain, CRebornRecord* pOther) { return CompareA(pMain, pOther, 8); }
    // The main creature after absorbing the deputies; 0 without a row.
    BOOL ComputeResult(const DWORD idItems[1 + DEPUTIES], CRebornRecord* pOut);

    static DWORD HighestPowerOfTwo(DWORD dwValue);

private:
    void LoadScoreTables();
    DWORD Compare(CRebornRecord* pMain, CRebornRecord* pOther, int i, bool bA);

    std::map<DWORD, std::unique_ptr<CRebornRecord>> m_mapRecord;
    bool m_bTablesLoaded = false;
    std::map<DWORD, CBestionScoreInfo> m_mapScoreInfo;
    std::map<int, int> m_mapTalentScore;
};

CRebornBestionItem* GetRebornBestionItem();

// The record the rebirth windows hold: a snapshot of a creature item's
// record with the item's grade and the talent value of its extension.
class CRebornHolder : public CRebornRecord {
public:
    // FALSE, and nothing changes, when the item has no record.
    BOOL LoadHolder(DWORD idItem);
    int GetGrade() const { return m_nGrade; }

private:
    int m_nGrade = 0;
};

// The main creature of the transform under way, kept as it was before.
CRebornHolder* GetRebornHolder();
