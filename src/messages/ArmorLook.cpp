#include "messages/ArmorLook.h"

#include "platform/data/ClientData.h"
#include "role/Player.h"

const platform::data::CGarmentInfo* QueryArmorLook(DWORD dwArmorType, DWORD dwQuality) {
    DWORD dwKey = dwArmorType;
    if (dwKey < 1000000) dwKey += dwQuality * 1000000;
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->GetTable40()->Find(dwKey) : nullptr;
}

void ShowRoleArmor(CPlayer& role, DWORD dwValue) {
    if (dwValue == 1) {
        if (const platform::data::CGarmentInfo* pRecord = QueryArmorLook(role.m_Info.idGarment, role.m_Info.usLook))
            role.SetArmor(pRecord->idHead);
        role.m_bLookOverride = FALSE;
    } else if (dwValue == 0) {
        role.SetArmor(0);
        role.m_bLookOverride = TRUE;
    }
}
