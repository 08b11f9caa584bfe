// The hero's weapon skills in three lists by type / 100: 4, 5, the others.
#include "hero/HeroWeaponSkill.h"

#include <new>

#include "base/DebugLog.h"
#include "hero/Hero.h"

// Integer division picks the list: 410 gives 4 and list 0, 599 gives 5 and list 1, 610 gives 6 and
// list 2.
std::deque<CHeroWeaponSkill*>& CHero::WeaponSkillList(int nType) {
    const int nGroup = nType / 100;
    return m_deqWeaponSkill[nGroup == 4 ? 0 : nGroup == 5 ? 1 : 2];
}

// A known type is updated in place, so pointers to its entry stay valid and a type appears once in
// its list. The lists own their entries, which ClearWeaponSkills deletes.
void CHero::SetWeaponSkill(int nType, int nLevel, int nExp) {
    std::deque<CHeroWeaponSkill*>& deqSkill = WeaponSkillList(nType);
    for (CHeroWeaponSkill* pSkill : deqSkill)
        if (pSkill->nType == nType) {
            pSkill->nLevel = nLevel;
            pSkill->nExp = nExp;
            return;
        }
    CHeroWeaponSkill* pSkill = new (std::nothrow) CHeroWeaponSkill(nType, nLevel, nExp);
    if (!pSkill) {
        LogMsg("★ASSERT(pSkill) in %d line of %s★", 123, "HeroWeaponSkill");
        return;
    }
    deqSkill.push_back(pSkill);
}

CHeroWeaponSkill* CHero::FindWeaponSkill(int nType) {
    for (std::deque<CHeroWeaponSkill*>& deqSkill : m_deqWeaponSkill)
        for (CHeroWeaponSkill* pSkill : deqSkill)
            if (pSkill->nType == nType) return pSkill;
    return nullptr;
}

// nList counts from 1 while the array counts from 0; a list number outside 1 to 3 has the amount
// 0.
int CHero::GetWeaponSkillAmount(int nList) const {
    return nList >= 1 && nList <= 3 ? static_cast<int>(m_deqWeaponSkill[nList - 1].size()) : 0;
}

CHeroWeaponSkill* CHero::GetWeaponSkillByIndex(int nList, int nIndex) {
    // This also covers a bad nList: its amount is 0, so no index passes and the array is not
    // touched.
    if (nIndex < 0 || nIndex >= GetWeaponSkillAmount(nList)) return nullptr;
    return m_deqWeaponSkill[nList - 1][static_cast<size_t>(nIndex)];
}

// Pointers handed out by FindWeaponSkill and GetWeaponSkillByIndex are dead after this call.
void CHero::ClearWeaponSkills() {
    for (std::deque<CHeroWeaponSkill*>& deqSkill : m_deqWeaponSkill) {
        for (CHeroWeaponSkill* pSkill : deqSkill) {
            // One failing entry does not keep the others.
            try {
                delete pSkill;
            } catch (...) {
                LogMsg("CHero::ClearWeaponSkills: an entry failed to delete");
            }
        }
        deqSkill.clear();
    }
}
