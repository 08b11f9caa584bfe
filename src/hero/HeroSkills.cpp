// The hero's skills as the skill messages set them: magics learned and
// levelled, the sort-29 and kind-2 magic lists, weapon skills, life skills,
// the creature roster's lookup and the magic help tips.
#include <cstdio>

#include "base/DebugLog.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "hero/MagicData.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"

namespace {

constexpr DWORD kSkillSortHidden = 29;
constexpr DWORD kSkillKindFlag2 = 2;

template <class Pred>
int CountOf(const std::vector<CMagic*>& list, Pred pred) {
    int n = 0;
    for (const CMagic* pMagic : list) n += pMagic && pred(*pMagic) ? 1 : 0;
    return n;
}

// The index counts matches only: && stops at a failed test, so nIndex drops just on a match. For
// index 1 the first match lowers it to 0 and the second is returned. A negative or too large index
// gives null.
template <class Pred>
CMagic* NthOf(const std::vector<CMagic*>& list, int nIndex, Pred pred) {
    if (nIndex < 0) return nullptr;
    for (CMagic* pMagic : list)
        if (pMagic && pred(*pMagic) && nIndex-- == 0) return pMagic;
    return nullptr;
}

bool IsSort29(const CMagic& magic) { return magic.GetSort() == kSkillSortHidden; }
bool IsFlag2(const CMagic& magic) { return magic.m_infoMagicType.dwKind == kSkillKindFlag2; }

}  // namespace

// Adds a magic or updates the one already held under idType. At an unchanged level only the
// experience is written, without a record lookup.
void CHero::SetMagic(DWORD idType, DWORD dwLevel, DWORD dwExp) {
    CMagic* pMagic = GetMagic(idType);
    if (pMagic && pMagic->GetLevel() == dwLevel) {
        pMagic->m_dwExp = dwExp;
        return;
    }
    // The record is looked up before anything changes, so an unknown level is logged and leaves a
    // held magic as it was.
    const MagicTypeRecord* pRecord = g_objMagicData.FindMagicType(idType, dwLevel);
    if (!pRecord) {
        LogMsg("Not found magic: id=%d, Lev=%d", static_cast<int>(idType), static_cast<int>(dwLevel));
        return;
    }
    if (pMagic) {
        // Taken before the record is replaced, so it compares with the old level. Only a rise
        // plays the effect; a drop is applied silently.
        const BOOL bUp = dwLevel > pMagic->GetLevel();
        pMagic->m_infoMagicType = *pRecord;
        pMagic->m_dwExp = dwExp;
        if (bUp) m_objEffect.Add("magicup");
        return;
    }
    CMagic* pNew = new CMagic(*pRecord);
    // Experience and owner are filled in before the magic joins the set, so the set gets a
    // finished entry.
    pNew->m_dwExp = dwExp;
    pNew->m_idOwner = GetID();
    InsertMagic(pNew, 0);
}

// Each amount and its ByIndex method use the same test on the same list, so indexes from 0 up to
// the amount minus 1 find a magic as long as the set does not change in between.
int CHero::GetKind29MagicAmount() { return CountOf(m_setMagic, IsSort29); }
CMagic* CHero::GetKind29MagicByIndex(int nIndex) { return NthOf(m_setMagic, nIndex, IsSort29); }
int CHero::GetFlag2MagicAmount() { return CountOf(m_setMagic, IsFlag2); }
CMagic* CHero::GetFlag2MagicByIndex(int nIndex) { return NthOf(m_setMagic, nIndex, IsFlag2); }

void CHero::ClearSkills() {
    ClearWeaponSkills();
    ClearLifeSkills();
}

CPlayer* CHero::FindListedCreature(OBJID idRole) { return FindPetRole(idRole, 1); }

BOOL CHero::IsActivePet(OBJID idRole) const {
    for (OBJID id : m_vecActivePet)
        if (id == idRole) return TRUE;
    return FALSE;
}


