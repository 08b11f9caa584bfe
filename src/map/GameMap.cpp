/*
 * Builds the map's layer stack and engine objects, tears them down again, and passes requests
 * about scene objects on to the layer that handles them. The forwarding methods look their layer
 * up by type on each call, so they keep working after Reset has deleted the old layers and added
 * new ones; without that layer they do nothing or return a neutral value. Scale, flags and view
 * size are kept in the map itself and feed the view test. Path searches are ended before the data
 * or the search object they work with is cleared. Small keyed tables answer lookups by cell and by
 * role.
 */
#include "map/GameMap.h"

#include <climits>
#include <new>

#include "base/Assert.h"
#include "hero/Hero.h"
#include "map/3DMapEffect.h"
#include "map/3DMapItem.h"
#include "map/EmptyLayer.h"
#include "map/FloorLayer.h"
#include "map/InteractiveLayer.h"
#include "map/SkyLayer.h"
#include "map/TerrainLayer.h"
#include "platform/core/Clock.h"
#include "platform/path/AStar.h"
#include "platform/scene3d/Game3DEffect.h"
#include "role/GamePlayerSet.h"

namespace {

// Releases an imported object; an exception from it is swallowed.
template <typename T>
void ReleaseImported(T*& p) {
    if (p) {
        try {
            p->Release();
        } catch (...) {
        }
    }
    // Cleared even when Release threw, so a second teardown finds null and does nothing.
    p = nullptr;
}

}  // namespace

CGameMap::CGameMap() : m_pPlayerSet(std::make_unique<CGamePlayerSet>(this)) {
    m_objMapItemMgr.SetMap(this);
    m_objPlacement.SetMap(this);
    m_pSnow = Game3DEffectCreate();
    ASSERT(m_pSnow);
    m_pBrume = Game3DEffectCreate();
    ASSERT(m_pBrume);
    AddStandardLayers();
    SetScale(128, 0);
    // The search rectangle has no initial value in the class, so this call gives it its first one.
    SetSearchRect(nullptr);
    LoadRegionTables();
    m_pAStar = AStarCreateNew(1024, 1024);
    m_pRegionEffect = Game3DEffectCreate();
}

// Destroy is virtual, but from a destructor the call reaches this class's version, not an override
// in a derived class. Running it after an explicit Destroy is fine for the engine objects, whose
// pointers are null by then.
CGameMap::~CGameMap() { Destroy(); }

// The map must have been created with new, and the caller may not use the pointer after this call.
int CGameMap::Release() {
    delete this;
    return 0;
}

// An index of -1 appends, so the order of the calls is the order of the stack: terrain at 0, floor
// 1, empty 2, interactive 3, sky 4. The map owns the layers from here on.
void CGameMap::AddStandardLayers() {
    AddLayer(new CTerrainLayer, -1);
    AddLayer(new CFloorLayer, -1);
    AddLayer(new CEmptyLayer, -1);
    AddLayer(new CInteractiveLayer, -1);
    AddLayer(new CSkyLayer, -1);
}

void CGameMap::DeleteLayers() {
    for (MapLayer* pLayer : m_dequeLayer) {
        // An exception is held to its own layer, so the remaining ones are still released and the
        // list is still cleared.
        try {
            ReleaseLayer(pLayer);
        } catch (...) {
        }
    }
    m_dequeLayer.clear();
}

// Empties the map for reuse. Unlike Destroy, it puts a fresh set of standard layers in place and
// keeps the path finder and the effect objects made by the constructor.
void CGameMap::Reset() {
    EndPathSearch();
    m_objMagicEffectList.Clear();
    m_objMapItemMgr.DeleteAll();
    m_objPlacement.Clear();
    m_objTerrainObjMgr.Clear();
    m_objTerrainEffectMgr.Clear();
    DeleteLayers();
    AddStandardLayers();
    // The record table and its index go together: the index maps packed records to positions in
    // the table, and stale entries would point past its end.
    m_vecCellRecord.clear();
    m_objCellRecordIndex.clear();
    m_mapCellOverride.clear();
    m_dwWeatherTimer = 0;
    StopRegionWeather();
    ClearMapInfoCache();
    m_pLinked = nullptr;
    m_posView = CMyPos{0, 0};
    m_posOrigin = CMyPos{0, 0};
    m_sizeMap = CMySize{0, 0};
    m_vecCellInfo.clear();
}

void CGameMap::Destroy() {
    EndPathSearch();
    m_objPlacement.Clear();
    // Runs before DeleteLayers because DelRoleMapObj asks each object for its layer. The loop ends
    // because each call erases the entry it was given.
    while (!m_mapRoleObj.empty())
        DelRoleMapObj(m_mapRoleObj.begin()->first);
    m_vecCellRecord.clear();
    m_objCellRecordIndex.clear();
    m_mapCellOverride.clear();
    m_objTerrainEffectMgr.Clear();
    m_mapActiveEvent.clear();
    m_objRegions.Clear();
    m_objRegionSet.Clear();
    DeleteLayers();
    m_vecCellInfo.clear();
    ReleaseImported(m_pRegionEffect);
    ReleaseImported(m_pSnow);
    ReleaseImported(m_pBrume);
    ReleaseImported(m_pAStar);
}

void CGameMap::AddLayer(MapLayer* pLayer, int nIndex) {
    if (!pLayer)
        return;
    pLayer->SetMap(this);
    // With five layers, index 5 or -1 appends, while index 2 puts the new layer before the present
    // third one.
    if (nIndex < 0 || nIndex >= GetLayerAmount())
        m_dequeLayer.push_back(pLayer);
    else
        m_dequeLayer.insert(m_dequeLayer.begin() + nIndex, pLayer);
}

MapLayer* CGameMap::GetLayerByIndex(int nIndex) {
    return nIndex >= 0 && nIndex < GetLayerAmount() ? m_dequeLayer[static_cast<size_t>(nIndex)] : nullptr;
}

MapLayer* CGameMap::GetLayer(int nType) {
    // These two types are searched from the back, so the last one added wins if there are several;
    // for other types the first one wins.
    if (nType == LAYER_INTERACTIVE || nType == LAYER_SKY) {
        for (auto it = m_dequeLayer.rbegin(); it != m_dequeLayer.rend(); ++it) {
            if (*it && (*it)->GetType() == nType)
                return *it;
        }
        return nullptr;
    }
    for (MapLayer* pLayer : m_dequeLayer) {
        if (pLayer && pLayer->GetType() == nType)
            return pLayer;
    }
    return nullptr;
}

CInteractiveLayer* CGameMap::GetInteractiveLayer() {
    // The cast is unchecked: only a CInteractiveLayer may report LAYER_INTERACTIVE as its type.
    return static_cast<CInteractiveLayer*>(GetLayer(LAYER_INTERACTIVE));
}

void CGameMap::ProcessTerrainLayer() {
    if (MapLayer* pLayer = GetLayer(LAYER_TERRAIN))
        pLayer->Process(0);
}

void CGameMap::ClearTerrainTileCache() {
    if (CTerrainLayer* pTerrain = GetTerrainLayer())
        pTerrain->ClearTileCache();
}

I3DMapEffect* CGameMap::AddMapEffect(CMyPos posWorld, const char* pszName, BOOL bDelWhenOver, BOOL bLoop,
                                     int nFlags) {
    CInteractiveLayer* pLayer = GetInteractiveLayer();
    if (!pszName || !pLayer)
        return nullptr;
    // The effect is created at the world position but later placed with SetPos by cell, hence the
    // conversion below. The layer and the caller both receive the effect part, not the
    // C3DMapEffect around it.
    C3DMapEffect* pEffect =
        C3DMapEffect::CreateNew(pLayer, posWorld.x, posWorld.y, pszName, bDelWhenOver, bLoop, FALSE);
    if (!pEffect)
        return nullptr;
    pEffect->SetFlags(nFlags);
    pLayer->AddEffectObj(pEffect->GetEffectPart());
    int cx = 0, cy = 0;
    World2Cell(posWorld.x, posWorld.y, &cx, &cy);
    pEffect->SetPos(cx, cy);
    return pEffect->GetEffectPart();
}

void CGameMap::SetID(OBJID idMap) {
    // Compared before the id is overwritten. Setting the same id again leaves the flag alone but
    // still rebuilds the regions and the title.
    if (idMap != m_idMap)
        m_bMapChanged = TRUE;
    m_idMap = idMap;
    RebuildRegionObjects();
    UpdateRegionTitle(g_objHero.m_posHero);
}

void CGameMap::SetFlag(DWORD dwLow, DWORD dwHigh) {
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
    m_u64Flag = (static_cast<unsigned long long>(dwHigh) << 32) | dwLow;
    // The newest history entry follows the flags only if it belongs to the current document;
    // otherwise it keeps the flags of its own map.
    if (!m_dequeMapHistory.empty() && m_dequeMapHistory.back().idDoc == m_idDoc) {
        m_dequeMapHistory.back().dwFlagLow = dwLow;
        m_dequeMapHistory.back().dwFlagHigh = dwHigh;
    }
}

BOOL CGameMap::TestFlag(DWORD dwLow, DWORD dwHigh) {
    const unsigned long long mask = (static_cast<unsigned long long>(dwHigh) << 32) | dwLow;
    // One shared bit is enough; a mask of 0 gives FALSE.
    return (m_u64Flag & mask) != 0;
}

// Compares document ids, not map ids, and does not read m_bMapChanged. With fewer than two maps in
// the history the answer is TRUE.
BOOL CGameMap::IsMapChanged() {
    return m_dequeMapHistory.size() < 2 || m_dequeMapHistory[0].idDoc != m_dequeMapHistory[1].idDoc;
}

// Whichever scale is stored, the view size follows the value passed in: 128 gives 1024 x 768, 256
// gives 512 x 384.
void CGameMap::SetScale(int nScale, int nAlt) {
    if (nScale <= 0)
        nScale = 128;  // a scale of 0 would divide by zero everywhere
    if (nAlt)
        m_nScaleAlt = nScale;
    else
        m_nScale = nScale;
    // The view of the 1024 x 768 game screen.
    m_sizeView = CMySize{1024 * 128 / nScale, 768 * 128 / nScale};
}

int CGameMap::GetBaseScale() const { return IsCastleMap() ? m_nScaleAlt : m_nScale; }

BOOL CGameMap::IsCellInView(CMyPos posCell, int nMargin) {
    int nWorldX = 0, nWorldY = 0;
    Cell2World(posCell.x, posCell.y, &nWorldX, &nWorldY);
    const CMySize sizeView = GetViewSize();
    int nCentreX = 0, nCentreY = 0;
    Screen2World(sizeView.iWidth / 2, sizeView.iHeight / 2, &nCentreX, &nCentreY);
    const long long nScale = GetScale();
    // At scale 128 a margin of 1 adds 64 pixels here and 32 below, one cell each way: 512 becomes
    // 576 and 384 becomes 416. The 64-bit arithmetic keeps large margins from overflowing.
    const long long nHalfW = sizeView.iWidth / 2 + nMargin * 8192LL / nScale;
    const long long nHalfH = sizeView.iHeight / 2 + nMargin * 4096LL / nScale;
    const long long dx = static_cast<long long>(nWorldX) - nCentreX;
    const long long dy = static_cast<long long>(nWorldY) - nCentreY;
    return dx >= -nHalfW && dx <= nHalfW && dy >= -nHalfH && dy <= nHalfH ? TRUE : FALSE;
}

int CGameMap::GetScale() const {
    // Multiplied before dividing to keep precision: 50 percent of 128 gives 64. A result of 0 or
    // less falls back to 128, because callers divide by the scale.
    const int nScale = m_nZoomPercent * GetBaseScale() / 100;
    return nScale > 0 ? nScale : 128;
}

DWORD CGameMap::GetARGB() {
    // No time is checked here: the temporary colour applies for as long as its flag is set.
    return m_bTempARGB ? m_dwTempARGB : m_dwARGB;
}

void CGameMap::SetTempARGB(DWORD dwARGB, DWORD dwMs) {
    m_dwTempARGB = dwARGB;
    m_dwTempDuration = dwMs;
    m_bTempARGB = TRUE;
    m_dwTempStart = timeGetTime();
}

int CGameMap::GetExitAt(CMyPos posCell) {
    CTerrainLayer* pTerrain = GetTerrainLayer();
    return pTerrain ? pTerrain->GetExit(posCell.x, posCell.y) : -1;
}

void CGameMap::AddInteractiveObj(CMapObj* pObj) {
    if (CInteractiveLayer* pLayer = GetInteractiveLayer(); pLayer && pObj)
        pLayer->AddMapObj(pObj);
}

void CGameMap::DelInteractiveObj(CMapObj* pObj) {
    if (CInteractiveLayer* pLayer = GetInteractiveLayer(); pLayer && pObj)
        pLayer->DelObj(pObj, TRUE);
}

void CGameMap::ForgetInteractiveObj(const CMapObj* pObj) {
    if (CInteractiveLayer* pLayer = GetInteractiveLayer(); pLayer && pObj)
        pLayer->ForgetObj(pObj);
}

void CGameMap::AddShowObj(CMapObj* pObj) {
    if (CInteractiveLayer* pLayer = GetInteractiveLayer(); pLayer && pObj)
        pLayer->AddShowObj(pObj);
}

const std::vector<CMapObj*>& CGameMap::GetShowObjs() {
    // Static, so the returned reference stays valid when there is no layer.
    static const std::vector<CMapObj*> s_empty;
    CInteractiveLayer* pLayer = GetInteractiveLayer();
    return pLayer ? pLayer->GetShowList() : s_empty;
}

void CGameMap::ClearShowObjs() {
    if (CInteractiveLayer* pLayer = GetInteractiveLayer())
        pLayer->ClearShowLists();
}

void CGameMap::AddStepMark(CMyPos posWorld, int nState) {
    if (CInteractiveLayer* pLayer = GetInteractiveLayer())
        pLayer->AddStepMark(posWorld, nState);
}

void CGameMap::ReportRolePos(CMyPos posWorld, int nKind) {
    // Counted even when there is no interactive layer to take the mark.
    ++m_nReportedRoles;
    AddStepMark(posWorld, nKind);
}

void CGameMap::AddNamedItem(OBJID idItem, OBJID idType, int nPosX, int nPosY) {
    // Checked before the item is created, because AddInteractiveObj silently ignores an object
    // when the layer is missing and the item would then have no owner.
    if (!GetInteractiveLayer()) {
        LogAssert("pLayer", __LINE__, MY_SOURCE_FILE);
        return;
    }
    CMyPos posWorld{0, 0};
    Cell2World(nPosX, nPosY, &posWorld.x, &posWorld.y);
    C3DMapItem* pItem = new (std::nothrow) C3DMapItem(idItem, idType, posWorld);
    if (!pItem) {
        LogAssert("pItem", __LINE__, MY_SOURCE_FILE);
        return;
    }
    AddInteractiveObj(pItem);
}

OBJID CGameMap::GetItemIdAt(int nPosX, int nPosY) {
    CInteractiveLayer* pLayer = GetInteractiveLayer();
    return pLayer ? pLayer->GetItemIdAt(nPosX, nPosY) : 0;
}

void CGameMap::StopMapEffect(CMapObj* pEffect) {
    if (CInteractiveLayer* pLayer = GetInteractiveLayer())
        pLayer->StopMapEffect(pEffect);
}

void CGameMap::ShowMapObj(int nIndex, int bShow) {
    if (CInteractiveLayer* pLayer = GetInteractiveLayer()) pLayer->SetObjHidden(pLayer->GetObjByIndex(nIndex), !bShow);
}

void CGameMap::DelMapEffect(const char* pszName, const CMyPos* pPos) {
    if (CInteractiveLayer* pLayer = GetInteractiveLayer())
        pLayer->DelMapEffect(pszName, pPos);
}

void CGameMap::DelAllMapEffects() {
    if (CInteractiveLayer* pLayer = GetInteractiveLayer())
        pLayer->DelAllMapEffects();
}

void CGameMap::SetTypeShown(int nType, BOOL bShow) {
    if (CInteractiveLayer* pLayer = GetInteractiveLayer())
        pLayer->SetTypeShown(nType, bShow);
}

namespace {

// A cell packed as x * 65536 + y; false when a coordinate is out of 0..65535.
bool PackCell(CMyPos pos, DWORD* pKey) {
    // Without the range check two cells could share a key: (0, 65536) would pack like (1, 0). Cell
    // (2, 3) packs to 131075. On false the key is left unwritten.
    if (pos.x < 0 || pos.y < 0 || pos.x > 65535 || pos.y > 65535)
        return false;
    *pKey = static_cast<DWORD>(pos.x) * 65536u + static_cast<DWORD>(pos.y);
    return true;
}

void* FindCellKeyed(const std::map<DWORD, void*>& map, CMyPos pos) {
    DWORD key = 0;
    if (!PackCell(pos, &key))
        return nullptr;
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

void* CGameMap::GetCellObject(CMyPos posCell) { return FindCellKeyed(m_mapCellObject, posCell); }

void* CGameMap::GetCellRecord2(CMyPos posCell) { return FindCellKeyed(m_mapCellRecord2, posCell); }

void CGameMap::SetMark(int nPosX, int nPosY) {
    m_posMark = CMyPos{nPosX, nPosY};
    m_dwMarkTime = timeGetTime();
}

BOOL CGameMap::TogglePosDebug() {
    m_bShowPosDebug = !m_bShowPosDebug;
    return m_bShowPosDebug;
}

BOOL CGameMap::HitTestById(OBJID /*idRole*/) { return FALSE; }

BOOL CGameMap::HitTestById2(OBJID /*idRole*/) { return FALSE; }

int CGameMap::GetRegionId(CMyPos posCell) const {
    auto it = m_mapRegion.find({posCell.x, posCell.y});
    // A cell without an entry reads the same as one stored with region 0.
    return it == m_mapRegion.end() ? 0 : it->second;
}

void CGameMap::SetRegionId(CMyPos posCell, int nRegion) { m_mapRegion[{posCell.x, posCell.y}] = nRegion; }

CMapObjEntry* CGameMap::GetMapObjByIndex(int nIndex) {
    if (nIndex < 0 || nIndex >= GetMapObjAmount())
        return nullptr;
    // Points into the vector, so it is valid only until AddMapObjEntry makes the list grow.
    return &m_vecMapObj[static_cast<size_t>(nIndex)];
}

void CGameMap::AddRoleMapObj(OBJID idRole, CMapObj* pObj) {
    if (!pObj)
        return;
    // The object held so far is released first, so pObj must not be that same object.
    DelRoleMapObj(idRole);
    m_mapRoleObj[idRole] = pObj;
}

void CGameMap::DelRoleMapObj(OBJID idRole) {
    auto it = m_mapRoleObj.find(idRole);
    if (it == m_mapRoleObj.end())
        return;
    CMapObj* pObj = it->second;
    // The pointer is copied out first because erasing invalidates the iterator. The entry goes
    // before the object is freed, so the table never holds a dead pointer.
    m_mapRoleObj.erase(it);
    // The interactive layer releases what it removes.
    MapLayer* pLayer = pObj->GetLayer();
    // An object in another layer, or in none, is released directly instead.
    if (pLayer && pLayer == static_cast<MapLayer*>(GetInteractiveLayer()))
        pLayer->DelObj(pObj, TRUE);
    else
        pObj->Release();
}
