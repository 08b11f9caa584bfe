// The rebirth record of a creature: its name, level, level-table kind,
// experience, rebirth count, the id of its item and the skill types of its
// magic; and the attribute snapshot with its talent scores that the rebirth
// rules read. Values not set on the record come from the hero's item.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CItem;
struct CBestionScoreInfo;

class CRebornRecord {
public:
    enum { SKILL_AMOUNT = 6 };

    CRebornRecord() = default;
    virtual ~CRebornRecord() = default;

    // Its own name, else the name of its item (the hero's item of that id).
    const char* GetName() const;
    void SetName(const char* pszName) { m_strName = pszName ? pszName : ""; }
    int GetAmount() const { return m_nLevel; }
    void SetAmount(int nLevel) { m_nLevel = nLevel; }
    int GetLevelKind() const { return m_nLevelKind; }
    void SetLevelKind(int nKind) { m_nLevelKind = nKind; }
    long long GetExp() const { return m_i64Exp; }
    void SetExp(long long i64Exp) { m_i64Exp = i64Exp; }
    int GetTimes() const { return m_nTimes; }
    void SetTimes(int nTimes) { m_nTimes = nTimes; }
    DWORD GetItemId() const { return m_idItem; }
    void SetItemId(DWORD idItem) { m_idItem = idItem; }
    // 0 for an index without a skill.
    DWORD GetSkillType(int nIndex) const {
        return nIndex >= 0 && nIndex < SKILL_AMOUNT ? m_dwSkillType[nIndex] : 0;
    }
    void SetSkillType(int nIndex, DWORD dwType) {
        if (nIndex >= 0 && nIndex < SKILL_AMOUNT) m_dwSkillType[nIndex] = dwType;
    }

    // The rebirth snapshot. Attributes A 0..8 and B 0..7 (B 8 is unused);
    // outside 0..8 the getters answer 0 and the setters do nothing.
    enum { ATTR_AMOUNT = 9 };
    void Reset();
    // Takes every value of the other record as this record's own.
    void CopyFrom(const CRebornRecord& other);
    DWORD GetLevel() const;
    DWORD GetSecondLevel() const;
    void SetSecondLevel(DWORD dwLevel);
    DWORD GetTalentValue() const;
    void SetTalentValue(DWORD dwValue);
    DWORD GetTypeId() const;
    WORD GetKind() const { return static_cast<WORD>(GetTypeId() % 100000); }
    DWORD GetKindGroup() const { return GetTypeId() / 10 % 100000; }
    int GetA(int i) const;
    int GetB(int i) const;
    void SetA(int i, int nValue);
    void SetB(int i, int nValue);
    int GetScoreA(int i) const { return i >= 0 && i < ATTR_AMOUNT ? m_scoreA[i].nValue : 0; }
    int GetScoreB(int i) const { return i >= 0 && i < ATTR_AMOUNT ? m_scoreB[i].nValue : 0; }
    // Scores against the type's score record (missing: logged, unchanged).
    void ComputeScoreA(int i);
    void ComputeScoreB(int i);
    void ComputeAllScores();
    // The talent score once computed; before, or with bFromItem, the stored
    // score of a snapshot or the item's grade.
    int GetScore(BOOL bFromItem) const;
    // The grade of the transform points.
    int GetTransformGrade() const;
    // Whole stars of the score.
    int GetStar() const { return GetScore(FALSE) / 1000; }
    // FALSE when the hero's item has property bit 1.
    BOOL IsUsable() const;
    // The item's restriction is 0 or the hero's own.
    BOOL IsOwnMark() const;
    // Attribute values of an item's creature extension (0 without one).
    static int ReadA(const CItem& item, int i);
    static int ReadB(const CItem& item, int i);
    // The score of one attribute value against a score triple.
    static int ScoreA(int i, int nValue, const CBestionScoreInfo& info);
    static int ScoreB(int i, int nValue, const CBestionScoreInfo& info);

private:
    CItem* FindItem() const;
    struct CValue {
        BYTE ucSet;
        int nValue;
    };
    BYTE m_ucSnapshot = 0;
    BYTE m_ucScored = 0;
    CValue m_secondLevel{0, 0};
    CValue m_talent{0, 0};
    DWORD m_dwLevel = 0;
    DWORD m_idType = 0;
    int m_nStoredScore = 0;
    CValue m_a[ATTR_AMOUNT] = {};
    CValue m_b[ATTR_AMOUNT] = {};
    CValue m_scoreA[ATTR_AMOUNT] = {};
    CValue m_scoreB[ATTR_AMOUNT] = {};
    std::string m_strName;
    int m_nLevel = 0;
    int m_nLevelKind = 1;
    long long m_i64Exp = 0;
    int m_nTimes = 0;
    DWORD m_idItem = 0;
    DWORD m_dwSkillType[SKILL_AMOUNT] = {};
};
