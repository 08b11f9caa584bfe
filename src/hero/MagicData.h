// The magic-type tables: the static description of every magic at every
// level, read from "ini/MagicType.ini" (person table, completed by the
// sections of "ini/MagicTypeEx.ini") and "ini/MagicTypeBst.ini" (creature
// table) on the first look-up; the sender and target actions that a new
// action must not cut short; the learnable-magic selections.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"

// One line of a table file (61 columns). Fields named dwColumnN / szColumnN
// are kept for the display and effect code.
struct MagicTypeRecord {
    DWORD idMagicType;          // 1
    DWORD dwSort;               // 2
    char szName[16];            // 3
    DWORD dwOffensive;          // 4: non-zero harms the target (a fight)
    DWORD dwColumn5, dwColumn6;
    DWORD dwTargetFlags;        // 7
    DWORD dwLevel;              // 8
    DWORD dwUseMp;              // 9: mana needed
    DWORD dwUseEnergy;          // 10: user attribute 35 needed
    DWORD dwColumn11;
    DWORD dwDelay;              // 12: first part of the busy time, ms
    DWORD dwColumn13, dwColumn14, dwColumn15;
    DWORD dwDistance;           // 16
    DWORD dwSubSort;            // 17
    DWORD dwProfession;         // 18
    DWORD dwNeedExp;            // 19: experience from this level to the next; 0 at the top level
    DWORD dwNeedLevel;          // 20: hero level needed to gain experience at this level
    DWORD dwKind;               // 21
    DWORD dwWeaponType;         // 22
    DWORD dwColumn23, dwColumn24, dwColumn25;
    DWORD dwLearnable;          // 26
    DWORD dwLearnLevel;         // 27
    DWORD dwColumn28;
    DWORD dwNeedPoints;         // 29
    DWORD dwColumn30, dwColumn31, dwColumn32;
    DWORD dwDelay2;             // 33: second part of the busy time, ms
    DWORD dwClickSort;          // 34
    DWORD dwSenderAction;       // 35
    DWORD dwColumn36, dwColumn37;
    char szDescription[256];    // 38: the skill tip's description
    char szSenderEffect[64];    // 39: shown on the caster
    char szColumn40[260];
    char szColumn41[260];
    char szColumn42[260];
    DWORD dwColumn43;
    char szColumn44[64];
    char szColumn45[260];
    char szColumn46[64];
    char szColumn47[64];
    char szColumn53[64];
    DWORD dwColumn48;
    DWORD bMapKindAllowed;      // 49
    DWORD dwColumn50;
    DWORD dwIntervalMin;        // 51: 0 in the file is 300; third part of the busy time
    DWORD bBarredInStatus126;   // 52
    std::string strColumnText;
    DWORD idAliasMagic;         // 54
    DWORD dwColumn55, dwColumn56, dwColumn57;
    DWORD dwUseFlags;           // 58, hexadecimal
    DWORD dwColumn59, dwColumn60;
    DWORD dwCoolDown;           // 61
    // Values of "ini/MagicTypeEx.ini" (section type * 100 + level).
    DWORD dwCheckMask;
    DWORD dwTargetMask;
    DWORD dwSelfMask;
    DWORD dwTypeMask;
    DWORD dwTargetAction;
    char szReserved[3][64];
    DWORD dwIntoneActionEx[3];
    DWORD dwMountIntoneAction[3];
    DWORD dwFlyIntoneAction[3];
    DWORD dwIntoneCycTime;
    char szAppendDisc[128];
    DWORD dwSecondAction;
    DWORD dwSecondActionDelay;
    char szSecondSenderEffect[260];
    DWORD dwXpAddition;
    DWORD dwPowType;
    DWORD dwSecondTargetDelay;
    DWORD dwSecondActiveTime;
    char szIntoneEffect[260];
    char szIntoneSound[260];
    DWORD dwIntoneSoundLoop;
    DWORD dwBattleLevReq;
    DWORD dwMountSenderAction;
    DWORD dwMountSecondAction;
    DWORD dwFlySenderAction;
    DWORD dwFlySecondAction;
    DWORD dwFlyTargetAction;
};

// One table line into a record (every field zero first: the Ex defaults
// come only with an Ex section);
// FALSE for a line without any token. Texts keep their first size - 1
// bytes; column 51 given as 0 is stored as 300.
BOOL ParseMagicTypeLine(const char* pszLine, MagicTypeRecord& record);

// A creature skill the rebirth settlement lists: what the new stars offer
// and what the creature gained. Copied from a record of the creature table
// (creature type column 18, creature-skill flag 26, stars needed 27).
struct CRebornSkillInfo {
    DWORD idMagicType = 0;
    std::string strName;
    DWORD dwLevel = 0;  // shown plus one
    DWORD idCreatureType = 0;
    DWORD dwCreatureSkill = 0;
    DWORD dwStars = 0;
    std::string strDescription;
};

class CMagicData {
public:
    CMagicData() = default;
    virtual ~CMagicData() = default;

    // The two skill lists the rebirth settlement shows, in table order:
    // the creature skills of a skill star level for a creature kind (item
    // type / 10), and those whose stars lie above the old star count and at
    // most the new one (a star rise of message 2037). A creature type of
    // 9999 or 0 suits every kind.
    void CollectStarSkills(int nStarLevel, DWORD idKind);
    void CollectGainedSkills(int nNewStar, int nOldStar, DWORD idKind);
    // An entry of a list, null outside it.
    const CRebornSkillInfo* GetStarSkill(int nIndex) const { return At(m_vecRebornStarSkill, nIndex); }
    const CRebornSkillInfo* GetGainedSkill(int nIndex) const { return At(m_vecRebornGainSkill, nIndex); }
    void ClearRebornSkills() {
        m_vecRebornStarSkill.clear();
        m_vecRebornGainSkill.clear();
    }

    // The role tree's questions about a role's current action: a magic may
    // not interrupt it (actions registered by the role code); a magic action
    // refused for the role's state is an intone action of the person table
    // (IsIntoneAction), or one registered by the role code.
    BOOL IsActionUninterruptible(int idAction) const { return m_setUninterruptible.count(idAction) != 0; }
    void AddUninterruptibleAction(int idAction) { m_setUninterruptible.insert(idAction); }
    BOOL IsActionRefused(int idAction, BOOL bMounted, BOOL bInFlight) {
        if (IsIntoneAction(static_cast<DWORD>(idAction), bMounted, bInFlight)) return TRUE;
        return (bMounted && m_setRefusedMounted.count(idAction) != 0) ||
               (bInFlight && m_setRefusedInFlight.count(idAction) != 0);
    }
    void AddRefusedAction(int idAction, BOOL bMounted, BOOL bInFlight) {
        if (bMounted) m_setRefusedMounted.insert(idAction);
        if (bInFlight) m_setRefusedInFlight.insert(idAction);
    }
    // The magic types a creature of a kind (item type / 10) may have at a grade.
    std::vector<DWORD> CollectBestionMagics(DWORD idKind, int nGrade) const {
        auto it = m_mapBestionMagic.find({idKind, nGrade});
        return it != m_mapBestionMagic.end() ? it->second : std::vector<DWORD>();
    }
    void AddBestionMagic(DWORD idKind, int nGrade, DWORD idMagicType) {
        m_mapBestionMagic[{idKind, nGrade}].push_back(idMagicType);
    }
    // Two values of the player the hero asked about.
    void SetOtherValue(DWORD dwValue) { m_dwOtherValue = dwValue; }
    DWORD GetOtherValue() const { return m_dwOtherValue; }
    void SetOtherFlag(BOOL bFlag) { m_bOtherFlag = bFlag ? TRUE : FALSE; }
    BOOL GetOtherFlag() const { return m_bOtherFlag; }

    // Copies the first record of the person table (the creature table for a
    // non-zero flag) with this type and level; 1, or 0 with the output untouched.
    int QueryMagicType(DWORD idType, DWORD dwLevel, MagicTypeRecord& record, int bCreature = 0);
    // The same record in place, or null.
    const MagicTypeRecord* FindMagicType(DWORD idType, DWORD dwLevel, int bCreature = 0);
    // The records of a table in file order (the creature table for a
    // non-zero flag): their count and the record of an index (null outside).
    int GetMagicTypeAmount(int bCreature = 0);
    const MagicTypeRecord* GetMagicTypeByIndex(int nIndex, int bCreature = 0);

    // A caster's or a target's magic action (a non-zero sender action; a
    // target action or flying target action).
    bool IsSenderAction(DWORD dwAction);
    bool IsTargetAction(DWORD dwAction);
    // 1 when a person record names the action among its intone actions:
    // mounted compares only the mounted ones, otherwise the flying ones
    // (when flying) and always the ordinary ones.
    int IsIntoneAction(DWORD dwAction, BOOL bMounted, BOOL bFlying);

    // The learnable-magic selections (a profession matches the record's
    // dwProfession / 10, or any profession for 0 and 9999).
    void SelectByLearnLevel(DWORD dwLearnLevel, DWORD dwProfession);
    void SelectByLearnLevelRange(DWORD dwHigh, DWORD dwLow, DWORD dwProfession);
    void SelectLearnable(DWORD dwProfession, DWORD dwLevel, std::vector<const MagicTypeRecord*>& list);
    const MagicTypeRecord* GetResult1(int nIndex) const;
    const MagicTypeRecord* GetResult2(int nIndex) const;
    int GetResult1Amount() const { return static_cast<int>(m_vecResult1.size()); }
    int GetResult2Amount() const { return static_cast<int>(m_vecResult2.size()); }
    void ClearResults() {
        m_vecResult1.clear();
        m_vecResult2.clear();
    }
    static bool IsProfessionMatch(const MagicTypeRecord& record, DWORD dwProfession);

    // The magic queries of operate modes 18, 45 and 46: by player id (the
    // second form too) and by name; the query counter has its limit.
    // Each query is recorded with its kind and key.
    void QueryPlayerMagic(DWORD idPlayer) { m_vecQuery.emplace_back(1, std::to_string(idPlayer)); }
    void QueryPlayerMagicEx(DWORD idPlayer) { m_vecQuery.emplace_back(2, std::to_string(idPlayer)); }
    void QueryByName(const char* pszName) { m_vecQuery.emplace_back(3, pszName ? pszName : ""); }
    void QueryByNameEx(const char* pszName) {
        m_vecQuery.emplace_back(4, pszName ? pszName : "");
        ++m_nQueryCount;
    }
    BOOL IsQueryLimitReached() const { return m_nQueryCount >= m_nQueryLimit; }
    void SetQueryLimit(int nLimit) { m_nQueryLimit = nLimit; }
    std::vector<std::pair<int, std::string>> m_vecQuery;
    int m_nQueryCount = 0;
    int m_nQueryLimit = 10;
    // Reads the three files again (tests; the client reads them once).
    void Load();
    void Clear();

private:
    static const CRebornSkillInfo* At(const std::vector<CRebornSkillInfo>& list, int nIndex) {
        return nIndex >= 0 && static_cast<size_t>(nIndex) < list.size() ? &list[static_cast<size_t>(nIndex)] : nullptr;
    }
    // Every creature skill of the creature table that suits the kind and
    // whose stars pass the test, in table order.
    template <class Pass>
    void CollectCreatureSkills(std::vector<CRebornSkillInfo>& list, DWORD idKind, Pass pass);
    std::vector<CRebornSkillInfo> m_vecRebornStarSkill;
    std::vector<CRebornSkillInfo> m_vecRebornGainSkill;
    void EnsureLoaded();
    static void LoadTable(const char* pszFile, std::vector<std::unique_ptr<MagicTypeRecord>>& table);
    void LoadEx(const char* pszFile);
    void BuildActionSets();

    std::set<int> m_setUninterruptible;
    std::set<int> m_setRefusedMounted;
    std::set<int> m_setRefusedInFlight;
    BOOL m_bLoaded = FALSE;
    std::vector<std::unique_ptr<MagicTypeRecord>> m_vecPerson;
    std::vector<std::unique_ptr<MagicTypeRecord>> m_vecCreature;
    std::set<DWORD> m_setSenderAction;
    std::set<DWORD> m_setTargetAction;
    std::vector<const MagicTypeRecord*> m_vecResult1;
    std::vector<const MagicTypeRecord*> m_vecResult2;
    std::map<std::pair<DWORD, int>, std::vector<DWORD>> m_mapBestionMagic;
    DWORD m_dwOtherValue = 0;
    BOOL m_bOtherFlag = FALSE;
};

extern CMagicData g_objMagicData;
inline CMagicData* GetMagicData() { return &g_objMagicData; }
