// The hero's training skills (codes 500 to 599): code, level, experience and
// one more byte each.
#pragma once

#include <vector>

#include "platform/core/Types.h"

class CTrainSkillList {
public:
    struct CTrainSkill {
        DWORD idCode;
        DWORD dwLevel;
        DWORD dwExp;
        BYTE ucExtra;
    };
    // Adds or updates the skill; a new skill or a changed level shows
    // "trainskilluplev" on the hero. Codes outside 500 to 599 are refused.
    BOOL SetSkill(DWORD idCode, DWORD dwLevel, DWORD dwExp, BYTE ucExtra);
    // The experience of a skill the list holds; FALSE for another code.
    BOOL SetExp(DWORD idCode, DWORD dwExp);
    const CTrainSkill* GetSkill(DWORD idCode) const;
    int GetAmount() const { return static_cast<int>(m_vecSkill.size()); }
    void Clear() { m_vecSkill.clear(); }

    static BOOL IsTrainCode(DWORD idCode) { return idCode >= 500 && idCode <= 599; }

private:
    std::vector<CTrainSkill> m_vecSkill;
};

extern CTrainSkillList g_objTrainSkills;
