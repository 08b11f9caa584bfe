// A terrain effect: a timed bundle of 3D map effects read from a file under
// "ini/tme/". Each record names an effect, when it starts after the bundle
// began (plus a random extra delay) and where it stands from the bundle's
// origin. The unit starts the effects through its map one by one and is
// finished once every effect has started and ended.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CGameMap;
class CMapObj;
class I3DMapEffect;

// One record of a terrain effect file: 144 bytes, little-endian.
struct TerrainEffectInfo {
    char szEffect[128];
    DWORD dwDelay;      // ms after the unit's start
    DWORD dwRandDelay;  // extra 0 .. n - 1 ms, drawn at every check; 0 none
    int nOffsetX;       // world pixels; negated by the loader
    int nOffsetY;
};

class CTerrainEffectUnit {
public:
    CTerrainEffectUnit();
    virtual ~CTerrainEffectUnit();
    CTerrainEffectUnit(const CTerrainEffectUnit&) = delete;
    CTerrainEffectUnit& operator=(const CTerrainEffectUnit&) = delete;

    virtual void SetMap(CGameMap* pMap) { m_pMap = pMap; }
    virtual CGameMap* GetMap() { return m_pMap; }

    // A unit of the map read from the file; null when the file does not open.
    static CTerrainEffectUnit* CreateNew(const char* pszPath, CGameMap* pMap);
    // Appends the file's records; FALSE when it does not open. A file that
    // ends inside a record keeps the records before.
    BOOL Load(const char* pszPath);
    // Ends the effects that are over and starts the records that are due.
    // TRUE once the unit has finished (and always without a map).
    BOOL Update();
    // Turns every pending record's offset along the line from one world point
    // to another, its length taken from the record's x offset.
    void OrientOffsets(int nFromX, int nFromY, int nToX, int nToY);

    int GetPendingAmount() const { return static_cast<int>(m_vInfo.size()); }
    const TerrainEffectInfo* GetPending(int nIndex) const;
    int GetStartedAmount() const { return static_cast<int>(m_vEffect.size()); }

    int m_nOriginX = 0;  // world pixels
    int m_nOriginY = 0;
    DWORD m_dwBeginTime = 0;
    int m_nDir = -1;  // 0 to 7; -1 none
    OBJID m_idFollow = 0;

private:
    // A started effect and the map object it is part of: the object is
    // looked for in the interactive layer before the effect is touched, so
    // that an effect the layer has already deleted is only forgotten.
    struct Started {
        I3DMapEffect* pEffect;
        const CMapObj* pObj;
    };
    bool IsHeld(const Started& started);

    std::vector<TerrainEffectInfo*> m_vInfo;
    std::vector<Started> m_vEffect;
    CGameMap* m_pMap = nullptr;
};
