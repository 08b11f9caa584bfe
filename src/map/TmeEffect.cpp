#include "map/TmeEffect.h"

#include "map/GameMap.h"
#include "role/Role.h"

void AddTmeEffect(CRole* pRole, const char* pszName, int /*nDir*/, int /*nMode*/) {
    CGameMap* pMap = pRole ? pRole->GetMap() : nullptr;
    if (!pMap || !pszName)
        return;
    CMyPos posWorld{0, 0};
    pRole->GetCurPos(posWorld);
    pMap->AddMapEffect(posWorld, pszName, 1, 0, 0);
}
