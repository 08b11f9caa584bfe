#include "map/MapLayer.h"

#include "base/DebugLog.h"
#include "map/3DMapEffect.h"
#include "role/MapObj.h"

int MapLayer::Release() {
    delete this;
    return 0;
}

void MapLayer::Show(int /*nViewX*/, int /*nViewY*/) { LogMsg("MapLayer.Show(), 纯虚函数调用"); }

void MapLayer::Process(int /*nParam*/) { LogMsg("MapLayer.Process(), 纯虚函数调用"); }

int MapLayer::GetType() {
    LogMsg("MapLayer.GetType(), 纯虚函数调用");
    return LAYER_NONE;
}

void MapLayer::AddObj(CMapObj* /*pObj*/) { LogMsg("MapLayer.AddObj(), 纯虚函数调用"); }

// Handed on as the map object that carries the effect part.
void MapLayer::AddEffectObj(I3DMapEffect* pEffect) { AddMapObj(pEffect ? pEffect->GetMapObj() : nullptr); }

void MapLayer::AddMapObj(CMapObj* /*pObj*/) { LogMsg("MapLayer.AddMapObj(), 纯虚函数调用"); }

void MapLayer::DelObj(CMapObj* /*pObj*/, BOOL /*bDelShow*/) { LogMsg("MapLayer.DelObj(), 纯虚函数调用"); }

int ReleaseLayer(MapLayer* pLayer) { return pLayer ? pLayer->Release() : 0; }
