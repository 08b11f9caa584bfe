#include "creatures/Pet.h"
#include "hero/Hero.h"

BOOL CHero::AddPetInfo(CPet* pPet) {
    if (!pPet) return FALSE;
    std::shared_ptr<CPet> pOwned(pPet);
    // A flood of new ids is held to a bound; a known id is always replaced.
    if (m_mapPetInfo.size() >= 256 && !m_mapPetInfo.count(pPet->GetID())) return FALSE;
    m_mapPetInfo[pPet->GetID()] = std::move(pOwned);
    return TRUE;
}

CPet* CHero::GetPetInfo(OBJID id) const {
    auto it = m_mapPetInfo.find(id);
    return it == m_mapPetInfo.end() ? nullptr : it->second.get();
}
