// The terrain objects a map places at run time by a type and a direction of
// the role data, kept by a key: turned, moved, removed and dropped when far
// from the hero.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"

class C2DMapTerrainObj;
class CGameMap;

// The key of the castle placement preview, never dropped for distance.
constexpr OBJID TERRAIN_PREVIEW_KEY = 4000000001u;

struct TerrainInfo {
    char szName[16];
    int nDir;
    OBJID idType;
    OBJID idKey;
    C2DMapTerrainObj* pObj;
    int nPosX;
    int nPosY;
};

class CTerrainObjManager {
public:
    CTerrainObjManager() = default;
    ~CTerrainObjManager() { Clear(); }
    CTerrainObjManager(const CTerrainObjManager&) = delete;
    CTerrainObjManager& operator=(const CTerrainObjManager&) = delete;

    void Add(CGameMap* pMap, OBJID idType, int nDir, OBJID idKey, int nPosX, int nPosY);
    void Remove(OBJID idKey);
    int SetDir(OBJID idKey, int nDir);
    void Move(OBJID idKey, int nPosX, int nPosY);
    int GetDir(OBJID idKey);
    // nDir + 10 x idType; 0 without a record.
    int GetTypeDir(OBJID idKey);
    BOOL GetPos(OBJID idKey, CMyPos* pPos);
    BOOL IsFocus(OBJID idKey);
    OBJID GetFocusKey();
    void DropFar(CMyPos posCell);
    // Frees the records only: the objects belong to the interactive layer.
    void Clear();
    int GetAmount() const { return static_cast<int>(m_vecInfo.size()); }

private:
    // A new object of a type's part file for a direction; null when the type
    // has no record or no file for the direction.
    C2DMapTerrainObj* MakeObj(OBJID idType, int nDir, OBJID idKey, int nPosX, int nPosY);
    TerrainInfo* Find(OBJID idKey);

    std::vector<TerrainInfo*> m_vecInfo;
};
