#include <algorithm>

#include "base/SharedHelpers.h"
#include "platform/data/GameDataSet.h"

BOOL PreloadAniGroup(const char* pszName) {
    if (!pszName) return FALSE;
    IGameDataSet* pDataSet = GameDataSetQuery();
    const platform::data::CAniGroupInfo* pGroup = pDataSet->Slot18(pszName);
    if (!pGroup) return FALSE;
    // A group holds at most 16 pairs of a resource and a texture.
    const size_t nAmount = std::min<size_t>({pGroup->vecResource.size(), pGroup->vecTexture.size(), 16});
    for (size_t i = 0; i < nAmount; ++i) {
        pDataSet->GetTexture(pGroup->vecTexture[i], 1, 0);
        pDataSet->Slot7(pGroup->vecResource[i], 1);
    }
    return TRUE;
}
