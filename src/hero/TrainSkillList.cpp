/*
 * Keeps one record per training code in a vector that is searched from the front. SetSkill is the
 * one place that adds a record, while SetExp and GetSkill reach existing ones.
 */
#include "hero/TrainSkillList.h"

#include "hero/Hero.h"

CTrainSkillList g_objTrainSkills;

BOOL CTrainSkillList::SetSkill(DWORD idCode, DWORD dwLevel, DWORD dwExp, BYTE ucExtra) {
    if (!IsTrainCode(idCode)) return FALSE;
    for (CTrainSkill& skill : m_vecSkill) {
        if (skill.idCode != idCode) continue;
        // Compared before the overwrite below, because afterwards the old level is gone.
        const BOOL bLevelChanged = skill.dwLevel != dwLevel;
        skill = CTrainSkill{idCode, dwLevel, dwExp, ucExtra};
        if (bLevelChanged) g_objHero.m_objEffect.Add("trainskilluplev");
        return TRUE;
    }
    m_vecSkill.push_back(CTrainSkill{idCode, dwLevel, dwExp, ucExtra});
    g_objHero.m_objEffect.Add("trainskilluplev");
    return TRUE;
}

BOOL CTrainSkillList::SetExp(DWORD idCode, DWORD dwExp) {
    for (CTrainSkill& skill : m_vecSkill) {
        if (skill.idCode != idCode) continue;
        skill.dwExp = dwExp;
        return TRUE;
    }
    return FALSE;
}

// The result points into the vector, so a later SetSkill that appends, or a Clear, can leave it
// dangling.
const CTrainSkillList::CTrainSkill* CTrainSkillList::GetSkill(DWORD idCode) const {
    for (const CTrainSkill& skill : m_vecSkill)
        if (skill.idCode == idCode) return &skill;
    return nullptr;
}
