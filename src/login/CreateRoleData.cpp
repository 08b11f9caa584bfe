#include "login/CreateRoleData.h"

void CCreateRoleData::Reset() {
    m_nFaction = m_nSex = m_nHair = m_nHairColor = m_nCoat = m_nHead = 0;
    m_strRoleName.clear();
    m_strPetName.clear();
    m_strAccountName.clear();
    m_nRoleZoom = 150;
}

CCreateRoleData* GetCreateRoleData() {
    static CCreateRoleData s_data;
    return &s_data;
}
