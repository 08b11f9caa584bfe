/*
 * Keeps a record for each ground item beside the drawn object that the map's interactive layer
 * holds. Add creates both, and removal takes the record out first and then, if asked, the object.
 * Picking methods return pointers into the record vector, so these hold only until the next item
 * is added or removed. Process and DropFar are the timed part: one makes detained items vanish,
 * the other ends old pick-up marks and drops distant items.
 */
#include "map/MapItemManager.h"

#include <cstdlib>

#include "base/SharedHelpers.h"
#include "map/2DMapItem.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"

namespace {

constexpr WORD kMapItemDetained = 2;
constexpr DWORD kMapItemMarkMs = 60000;
constexpr DWORD kMapItemNoDetain = 0xFFFFFFFF;
// Mark raises this before using it, so the first mark is 2 and 0 stays free for "not marked".
int g_nMapItemPickSeq = 1;

}  // namespace

void CMapItemManager::Add(OBJID idItem, DWORD idType, WORD usFlags, int nPosX, int nPosY, DWORD dwData1,
                          DWORD dwData2) {
    if (!m_pMap || Find(idItem)) return;
    bool bDetained = false;
    // The waiting time starts with the first detained item; more of them arriving while one is
    // still listed do not restart it.
    for (const MapItemInfo& info : m_vecInfo) bDetained = bDetained || (info.usFlags & kMapItemDetained);
    if (!bDetained && (usFlags & kMapItemDetained)) m_dwFirstDetainTime = timeGetTime();
    C2DMapItem* pItem = C2DMapItem::CreateNew(nPosX, nPosY, idItem, idType, m_pMap, nullptr);
    if (!pItem) return;
    // Without an interactive layer the item has nowhere to live.
    if (!m_pMap->GetInteractiveLayer()) {
        pItem->Release();
        return;
    }
    m_pMap->AddInteractiveObj(pItem);
    m_vecInfo.push_back(MapItemInfo{idItem, idType, dwData1, dwData2, usFlags, nPosX, nPosY, pItem, 0, 0});
}

void CMapItemManager::EraseAt(size_t nIndex, bool bDelObj) {
    // The pointer is copied before the erase, which destroys the record.
    C2DMapItem* pItem = m_vecInfo[nIndex].pItem;
    m_vecInfo.erase(m_vecInfo.begin() + static_cast<long>(nIndex));
    if (bDelObj && m_pMap && pItem) m_pMap->DelInteractiveObj(pItem);
}

void CMapItemManager::Remove(OBJID idItem) {
    for (size_t i = m_vecInfo.size(); i-- > 0;) {
        if (m_vecInfo[i].idItem != idItem) continue;
        EraseAt(i, true);
        return;
    }
}

void CMapItemManager::Clear() {
    while (!m_vecInfo.empty()) EraseAt(m_vecInfo.size() - 1, true);
    m_dwFirstDetainTime = kMapItemNoDetain;
}

void CMapItemManager::DeleteAll() {
    m_vecInfo.clear();
    m_dwFirstDetainTime = kMapItemNoDetain;
    g_nMapItemPickSeq = 1;
}

OBJID CMapItemManager::GetItemAt(int nPosX, int nPosY) const {
    for (const MapItemInfo& info : m_vecInfo)
        if (info.nPosX == nPosX && info.nPosY == nPosY) return info.idItem;
    return 0;
}

// Looks within two cells on both axes and takes the nearest item without a mark, the earlier one
// on a tie. If all in reach are marked, the last of them is returned, so a pending item can be
// picked again. The distance is the larger axis difference: 2 across and 1 down counts as 2.
MapItemInfo* CMapItemManager::FindToPick(int nPosX, int nPosY) {
    MapItemInfo* pBest = nullptr;
    MapItemInfo* pLastInRange = nullptr;
    int nBest = 0;
    for (MapItemInfo& info : m_vecInfo) {
        const int dx = std::abs(info.nPosX - nPosX), dy = std::abs(info.nPosY - nPosY);
        if (dx > 2 || dy > 2) continue;
        pLastInRange = &info;
        const int nDistance = dx > dy ? dx : dy;
        if (info.nPickSeq == 0 && (!pBest || nDistance < nBest)) {
            pBest = &info;
            nBest = nDistance;
        }
    }
    return pBest ? pBest : pLastInRange;
}

MapItemInfo* CMapItemManager::PickAtMouse(CMyPos* pPosCell) {
    if (!m_pMap) return nullptr;
    int mx = 0, my = 0;
    GetMousePos(&mx, &my);
    m_pMap->UnscaleScreenPos(&mx, &my);
    MapItemInfo* pBest = nullptr;
    // The square of 32 pixels; an item at exactly 32 is already too far.
    long long llBest = 1024;
    for (MapItemInfo& info : m_vecInfo) {
        if (info.pItem) info.pItem->SetFocus(FALSE);
        int sx = 0, sy = 0;
        m_pMap->Cell2Screen(info.nPosX, info.nPosY, &sx, &sy);
        // Squared distances are kept in long long, so items far off the screen do not overflow.
        const long long dx = sx - mx, dy = sy - my;
        const long long llDistance = dx * dx + dy * dy;
        if (llDistance < llBest) {
            llBest = llDistance;
            pBest = &info;
        }
    }
    if (pBest) {
        if (pBest->pItem) pBest->pItem->SetFocus(TRUE);
        if (pPosCell) *pPosCell = CMyPos{pBest->nPosX, pBest->nPosY};
    }
    return pBest;
}

void CMapItemManager::Mark(OBJID idItem) {
    if (MapItemInfo* pInfo = Find(idItem)) {
        pInfo->nPickSeq = ++g_nMapItemPickSeq;
        // This is the time at which the mark ends, not the time of the pick.
        pInfo->dwPickTime = timeGetTime() + kMapItemMarkMs;
    }
}

MapItemInfo* CMapItemManager::Find(OBJID idItem) {
    for (MapItemInfo& info : m_vecInfo)
        if (info.idItem == idItem) return &info;
    return nullptr;
}

void CMapItemManager::DropFar(CMyPos posHero) {
    const DWORD dwNow = timeGetTime();
    // Going backwards, an erase does not shift the records still to be visited.
    for (size_t i = m_vecInfo.size(); i-- > 0;) {
        MapItemInfo& info = m_vecInfo[i];
        // The signed difference stays right when the millisecond clock wraps to 0.
        if (info.nPickSeq != 0 && static_cast<int>(dwNow - info.dwPickTime) > 0) {
            info.nPickSeq = 0;
            info.dwPickTime = 0;
        }
        // A hero position with a coordinate of 0 or less drops nothing.
        if (posHero.x > 0 && posHero.y > 0 && m_pMap && m_pMap->IsOutOfRange(posHero, CMyPos{info.nPosX, info.nPosY}))
            EraseAt(i, true);
    }
}

void CMapItemManager::Process() {
    const DWORD dwNow = timeGetTime();
    bool bDetained = false;
    for (size_t i = 0; i < m_vecInfo.size();) {
        MapItemInfo& info = m_vecInfo[i];
        if (!(info.usFlags & kMapItemDetained)) {
            ++i;
            continue;
        }
        // The first item goes more than 3 seconds after the start. Setting the vanish time to
        // dwNow makes the second test fail for the rest of this pass, so one item goes per pass.
        if (m_dwFirstDetainTime != kMapItemNoDetain && dwNow - m_dwFirstDetainTime > 3000 &&
            dwNow - m_dwLastVanishTime > 1000) {
            m_dwLastVanishTime = dwNow;
            if (info.pItem) {
                info.pItem->AddEffect("ArmDisappear");
                info.pItem->AddEffect("DistrainWord");
                info.pItem->Disappear();
            }
            // The item stays in the layer until its vanishing ends.
            EraseAt(i, false);
            continue;
        }
        bDetained = true;
        ++i;
    }
    // With no detained item left, the next one to arrive starts a new wait.
    if (!bDetained) m_dwFirstDetainTime = kMapItemNoDetain;
}
