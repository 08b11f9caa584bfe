#include "ui/creatures/DlgTotemHall.h"

#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"

void CDlgTotemHall::PlayCreatureEffect(DWORD dwKey) {
    IRoleDataEx* pData = RoleDataQueryEx();
    if (const platform::data::CCreatureNameInfo* pRecord = pData ? pData->QueryInfo15(dwKey) : nullptr)
        PlayEffect(pRecord->strEffect.c_str());
}
