/*
 * Makes a heap copy of a region record, with its entry time restarted and its shown mark cleared.
 */
#include "map/2DMapRegion.h"

#include <new>

#include "base/Assert.h"
#include "platform/core/Clock.h"

C2DMapRegion* C2DMapRegion::CreateNew(const RegionInfo& info) {
    auto* pRegion = new (std::nothrow) C2DMapRegion;
    ASSERT(pRegion);
    if (!pRegion) return nullptr;
    pRegion->m_info = info;
    pRegion->m_info.dwLastEnter = timeGetTime();
    pRegion->m_info.bShown = 0;
    return pRegion;
}
