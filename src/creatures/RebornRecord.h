// The rebirth record of a pet: its name, level, level-table kind, experience,
// rebirth count, the id of its item and the skill types of its magic.
#pragma once

#include <string>

#include "platform/core/Types.h"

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

private:
    std::string m_strName;
    int m_nLevel = 0;
    int m_nLevelKind = 1;
    long long m_i64Exp = 0;
    int m_nTimes = 0;
    DWORD m_idItem = 0;
    DWORD m_dwSkillType[SKILL_AMOUNT] = {};
};
