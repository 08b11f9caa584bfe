#include "hero/Hero.h"

CHero g_objHero;

CHero::CHero()
    : m_idLockTarget(0), m_idAutoTarget(0), m_ucCellSnap(1), m_nRegionEntries(0), m_nRegionValue{0, 0, 0} {
    m_nObjType = MAPOBJ_HERO;
}

CHero::~CHero() = default;

CPlayer* CHero::FindPetRole(OBJID idRole, int nList) {
    if (nList != 0)
        return nullptr;
    for (CPlayer* pPet : m_setPet)
        if (pPet->GetRoleId() == idRole)
            return pPet;
    return nullptr;
}

void CHero::AddPetRole(CPlayer* pPet, int nList) {
    if (pPet && nList == 0)
        m_setPet.insert(pPet);
}

void CHero::RemovePetRole(OBJID idRole) {
    for (auto it = m_setPet.begin(); it != m_setPet.end(); ++it) {
        if ((*it)->GetRoleId() == idRole) {
            m_setPet.erase(it);
            return;
        }
    }
}

int CHero::OnEnterRegion(int nValue2, int nValue3, int nValue1) {
    ++m_nRegionEntries;
    m_nRegionValue[0] = nValue1;
    m_nRegionValue[1] = nValue2;
    m_nRegionValue[2] = nValue3;
    return 0;
}
