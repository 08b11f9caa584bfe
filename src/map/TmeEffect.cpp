#include "map/TmeEffect.h"

#include <cstdio>
#include <cstring>

#include "base/DebugLog.h"
#include "map/GameMap.h"
#include "map/TerrainEffectUnit.h"
#include "role/Role.h"

BOOL IsTmeFileName(const char* pszName) {
    if (!pszName || !pszName[0]) return FALSE;
    return !std::strchr(pszName, '/') && !std::strchr(pszName, '\\') && !std::strstr(pszName, "..");
}

int AddTmeEffect(CRole* pRole, const char* pszName, int nDir, int bWithOwner) {
    if (!pRole || !pszName) return 0;
    CGameMap* pMap = pRole->GetMap();
    if (!pMap) return 0;
    if (!IsTmeFileName(pszName)) {
        LogMsg("terrain effect name refused: %.63s", pszName);
        return 0;
    }
    char szPath[260];
    if (std::snprintf(szPath, sizeof szPath, "%s%s", TME_FOLDER, pszName) >= static_cast<int>(sizeof szPath)) return 0;
    CTerrainEffectUnit* pUnit = CTerrainEffectUnit::CreateNew(szPath, pMap);
    if (!pUnit) return 0;
    CMyPos posWorld{0, 0};
    pRole->GetCurPos(&posWorld);
    pUnit->m_nOriginX = posWorld.x;
    pUnit->m_nOriginY = posWorld.y;
    CMyPos posCell{0, 0};
    pRole->GetPos(&posCell);
    CMyPos posCellWorld{0, 0};
    pMap->Cell2World(posCell.x, posCell.y, &posCellWorld.x, &posCellWorld.y);
    pUnit->OrientOffsets(posWorld.x, posWorld.y, posCellWorld.x, posCellWorld.y);
    pUnit->m_nDir = nDir;
    if (bWithOwner) pUnit->m_idFollow = pRole->GetID();
    return pMap->AddTerrainEffect(pUnit);
}
