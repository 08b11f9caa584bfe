// The map's terrain effect objects and timed areas in the interactive layer.
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/TerrainEffectObj.h"
#include "map/TimedAreaObj.h"

namespace {

// Every object of a type and id in the layer, in layer order.
template <typename F>
void ForEachTerrainEffectObj(CInteractiveLayer* pLayer, OBJID idKey, F f) {
    if (!pLayer) return;
    // The walk goes by index, so f must not add or remove objects of the layer.
    for (int i = 0; i < pLayer->GetObjAmount(); ++i) {
        CMapObj* pObj = pLayer->GetObjByIndex(i);
        if (!pObj || pObj->GetObjType() != MAP_TERRAIN_EFFECT || pObj->GetID() != idKey) continue;
        if (auto* pEffect = dynamic_cast<CTerrainEffectObj*>(pObj)) f(pEffect);
    }
}

// A null object gives null, so callers can pass a lookup result straight in.
ITimedArea* TimedAreaOf(CMapObj* pObj) {
    auto* pArea = dynamic_cast<CTimedAreaObj*>(pObj);
    return pArea ? pArea->GetInterface() : nullptr;
}

}  // namespace

void CGameMap::StopTerrainEffectObj(OBJID idKey) {
    ForEachTerrainEffectObj(GetInteractiveLayer(), idKey, [](CTerrainEffectObj* p) { p->Stop(); });
}

void CGameMap::StartTerrainEffectObj(OBJID idKey) {
    ForEachTerrainEffectObj(GetInteractiveLayer(), idKey, [](CTerrainEffectObj* p) { p->SkipStart(); });
}

void CGameMap::AddTerrainEffectObj(OBJID idEffect, OBJID idKey, int nPosX, int nPosY) {
    CInteractiveLayer* pLayer = GetInteractiveLayer();
    // A key already in use leaves the existing object as it is; a second call neither moves it nor
    // changes its effect.
    if (!pLayer || pLayer->FindObjById(idKey, MAP_TERRAIN_EFFECT)) return;
    CTerrainEffectObj* pObj = CTerrainEffectObj::CreateNew(idEffect, idKey);
    if (!pObj) return;
    pLayer->AddMapObj(pObj);
    pObj->SetPos(nPosX, nPosY);
}

ITimedArea* CGameMap::AddTimedArea(int nX, int nY, int nW, int nH, OBJID id, DWORD dwDuration, BOOL bActive) {
    CInteractiveLayer* pLayer = GetInteractiveLayer();
    // A cell holds one timed area at most, so null means that the cell is taken or that there is
    // no layer. The id is not checked for duplicates.
    if (!pLayer || FindTimedAreaAt(nX, nY)) return nullptr;
    auto* pArea = new CTimedAreaObj;
    pArea->SetPos(nX, nY);
    pArea->SetBase(nW, nH);
    pArea->SetID(id);
    pArea->SetDuration(dwDuration);
    pLayer->AddMapObj(pArea);
    // Activation comes last, when the position, size, id and duration are set and the area is in
    // the layer.
    pArea->SetActive(bActive);
    return pArea->GetInterface();
}

// Returns how many objects of all kinds remain in the layer, not just timed areas. With 5 objects
// before, a removal gives 4. A result of 0 means that nothing was removed or that the area was the
// last object.
int CGameMap::RemoveTimedArea(int nX, int nY) {
    CInteractiveLayer* pLayer = GetInteractiveLayer();
    auto* pArea = pLayer ? dynamic_cast<CTimedAreaObj*>(pLayer->FindObjAt(CMyPos{nX, nY}, MAP_TIMED_AREA)) : nullptr;
    if (!pArea) return 0;
    // The key the area started its effect with.
    pArea->StopEffect();
    // The effect has to be stopped before this call, and pArea must not be used after it.
    pLayer->DelObj(pArea, TRUE);
    return pLayer->GetObjAmount();
}

ITimedArea* CGameMap::FindTimedAreaById(OBJID id) {
    CInteractiveLayer* pLayer = GetInteractiveLayer();
    return pLayer ? TimedAreaOf(pLayer->FindObjById(id, MAP_TIMED_AREA)) : nullptr;
}

ITimedArea* CGameMap::FindTimedAreaAt(int nX, int nY) {
    CInteractiveLayer* pLayer = GetInteractiveLayer();
    return pLayer ? TimedAreaOf(pLayer->FindObjAt(CMyPos{nX, nY}, MAP_TIMED_AREA)) : nullptr;
}

ITimedArea* CGameMap::FindTimedAreaHit(int nX, int nY) {
    CInteractiveLayer* pLayer = GetInteractiveLayer();
    // This lookup is not limited to a type, so the cast in TimedAreaOf does the filtering: a hit
    // on another kind of object gives null.
    return pLayer ? TimedAreaOf(pLayer->FindObjHit(nX, nY)) : nullptr;
}
