// The map's ground items by item id: added and removed on the server's
// word, dropped when far from the hero, found for a pick-up near a cell or
// under the mouse, marked while a pick-up is pending; detained items vanish
// one a second.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"

class C2DMapItem;
class CGameMap;

struct MapItemInfo {
    OBJID idItem;
    DWORD idType;
    DWORD dwData1;
    DWORD dwData2;
    WORD usFlags;  // value 2: a detained item that vanishes
    int nPosX;
    int nPosY;
    C2DMapItem* pItem;  // in the interactive layer
    DWORD dwPickTime;
    int nPickSeq;       // 0: not marked
    // The owner's protection: flag bit 1 of usFlags, or an owner with time left.
    OBJID idOwner = 0;
    DWORD dwOwnerTimeLeft = 0;
};

class CMapItemManager {
public:
    CMapItemManager() = default;
    CMapItemManager(const CMapItemManager&) = delete;
    CMapItemManager& operator=(const CMapItemManager&) = delete;
    ~CMapItemManager() { DeleteAll(); }

    void SetMap(CGameMap* pMap) { m_pMap = pMap; }
    // An id already on the ground keeps its item.
    void Add(OBJID idItem, DWORD idType, WORD usFlags, int nPosX, int nPosY, DWORD dwData1, DWORD dwData2);
    void Remove(OBJID idItem);
    // Removes every item from the layer.
    void Clear();
    // Frees the records without touching the layer (the map resets it).
    void DeleteAll();
    OBJID GetItemAt(int nPosX, int nPosY) const;
    MapItemInfo* FindToPick(int nPosX, int nPosY);
    MapItemInfo* PickAtMouse(CMyPos* pPosCell);
    void Mark(OBJID idItem);
    MapItemInfo* Find(OBJID idItem);
    // Drops the items more than 18 cells from the hero's cell.
    void DropFar(CMyPos posHero);
    void Process();
    int GetAmount() const { return static_cast<int>(m_vecInfo.size()); }

private:
    void EraseAt(size_t nIndex, bool bDelObj);

    CGameMap* m_pMap = nullptr;
    std::vector<MapItemInfo> m_vecInfo;
    DWORD m_dwFirstDetainTime = 0xFFFFFFFF;
    DWORD m_dwLastVanishTime = 0;
};
