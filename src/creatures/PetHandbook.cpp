#include "creatures/PetHandbook.h"

#include <cstdio>

#include "platform/data/GameDataSet.h"

platform::data::IDataAni* CPetHandbook::GetPicture(DWORD id, int nMode) const {
    IGameDataSet* pData = GameDataSetQuery();
    if (!pData) return nullptr;
    char szTitle[16];
    std::snprintf(szTitle, sizeof szTitle, "%u", id);
    return pData->GetDataAni("ani/MonsterBook.Ani", szTitle, nMode, 30000);
}
