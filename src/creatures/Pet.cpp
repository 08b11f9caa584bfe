#include "creatures/Pet.h"

#include <algorithm>
#include <cstdio>

#include "base/Assert.h"
#include "base/MyData.h"
#include "base/PostCmd.h"

void CPet::SetCallState(int nState) {
    if (nState < 1 || nState > 8) return;
    m_nCallState = nState;
    CMyData data;
    char szKey[64];
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", 0);
    data[szKey].SetInt(static_cast<int>(GetID()));
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", 1);
    data[szKey].SetInt(nState);
    PostCmdData(4143, data);
}

void CPet::AddMagic(DWORD idType) {
    if (!HasMagic(idType)) m_vecMagic.push_back(idType);
}

BOOL CPet::DelMagic(DWORD idType) {
    auto it = std::find(m_vecMagic.begin(), m_vecMagic.end(), idType);
    if (it == m_vecMagic.end()) return FALSE;
    m_vecMagic.erase(it);
    return TRUE;
}

BOOL CPet::HasMagic(DWORD idType) const {
    return std::find(m_vecMagic.begin(), m_vecMagic.end(), idType) != m_vecMagic.end();
}

void CPet::PlayAppear(const CommandInfo& cmd) {
    CommandInfo given = cmd;
    SetCommand(&given, 0);
}

CPet* CreatePet(OBJID idRole, DWORD dwLook, DWORD idItem) {
    // The role heap's allocation gives null when it is full.
    CPet* pPet = new CPet;
    ASSERT(pPet);
    if (!pPet) return nullptr;
    pPet->SetID(idRole);
    pPet->SetItemId(idItem);
    if (dwLook != 0) pPet->SetLook(static_cast<int>(dwLook));
    return pPet;
}
