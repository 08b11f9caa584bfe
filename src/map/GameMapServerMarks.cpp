// What the server sets on the current map for a while: a light colour,
// timed screen effects, and the value of a timed area.
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/TimedAreaObj.h"
#include "platform/core/Clock.h"

void CGameMap::StartLightOverride(DWORD dwColour, DWORD dwDuration) {
    m_bLightOverride = TRUE;
    m_dwLightOverrideColour = dwColour;
    m_dwLightOverrideEnd = timeGetTime() + dwDuration;
}

BOOL CGameMap::GetLightOverride(DWORD& dwColour) const {
    if (!m_bLightOverride || static_cast<int>(timeGetTime() - m_dwLightOverrideEnd) >= 0) return FALSE;
    dwColour = m_dwLightOverrideColour;
    return TRUE;
}

void CGameMap::StartScreenEffect(int nEffect) { m_mapScreenEffectStart[nEffect] = timeGetTime(); }

CTimedAreaObj* CGameMap::GetKind21Object(OBJID id) {
    CInteractiveLayer* pLayer = GetInteractiveLayer();
    return pLayer ? static_cast<CTimedAreaObj*>(pLayer->FindObjById(id, MAP_TIMED_AREA)) : nullptr;
}
