/*
 * Holds the map objects of the layer in m_deqMapObj and turns them into three draw lists anew for
 * each frame. Process empties the lists, runs the objects and removes effects that are over;
 * AddShowObj sorts objects into the lists, and Show draws them and empties the sorted ones.
 * Objects arrive through AddMapObj, one by one or from the map file, and terrain objects also
 * write their cells into the game map, which has to be undone when they are deleted. Because the
 * draw lists and the hidden list hold bare pointers to the same objects, removing an object means
 * thinking of all of them.
 */
#include "map/InteractiveLayer.h"

#include <algorithm>
#include <cstdint>

#include "base/CrashGuard.h"
#include "base/DebugLog.h"
#include "map/2DMapLotus.h"
#include "map/2DMapSound.h"
#include "map/2DMapTerrainObj.h"
#include "map/3DMapEffect.h"
#include "map/GameMap.h"
#include "map/MapFileRead.h"
#include "map/TerrainEffectObj.h"
#include "map/TimedAreaObj.h"
#include "role/MapObj.h"
#include "views/SpiritRoles.h"

namespace {

constexpr int MAP_2DITEM = 11;
constexpr int MAP_3DITEM = 18;

bool IsMapEffect(int nType) { return nType == MAP_3DEFFECT || nType == MAP_3DEFFECTEX; }

// Roles belong to the player set, type-0 views to whoever made them.
bool IsOwnedByLayer(int nType) { return nType != 0 && nType != MAPOBJ_HERO && nType != MAPOBJ_PLAYER; }

// A release that throws must not stop the loop that called it. ClearObjects also runs from the
// destructor, where an escaping exception would end the program.
void ReleaseQuietly(CMapObj* pObj) {
    try {
        pObj->Release();
    } catch (...) {
    }
}

// Gives cell 0,0 if GetPos leaves the position unwritten.
CMyPos CellOf(CMapObj* pObj) {
    CMyPos pos{0, 0};
    pObj->GetPos(&pos);
    return pos;
}

// The secondary sort value and the top-list switch of the shared object table.
int ShowOrderOf(CMapObj* pObj) { return pObj->MapObjOp14(); }
int IsShowTop(CMapObj* pObj) { return pObj->GetIntValue(); }

}  // namespace

CInteractiveLayer::CInteractiveLayer() { std::fill(std::begin(m_bShowType), std::end(m_bShowType), 1); }

CInteractiveLayer::~CInteractiveLayer() { ClearObjects(); }

void CInteractiveLayer::ClearShowLists() {
    m_deqShowFirst.clear();
    m_deqShow.clear();
    m_deqShowTop.clear();
}

// Terrain goes first and is the one type that receives nParam; the other objects get 0 or the over
// flag.
void CInteractiveLayer::Process(int nParam) {
    DEBUG_TRY
    ClearShowLists();
    // The size is read again on each turn, so objects appended by a Process call are still
    // reached.
    for (size_t i = 0; i < m_deqMapObj.size(); ++i) {
        CMapObj* pObj = m_deqMapObj[i];
        if (pObj && pObj->GetObjType() == MAP_TERRAIN)
            pObj->Process(nParam);
    }
    // Has to come before the marks are cleared at the end of this method.
    TouchLotuses();
    // Runs from the back so that deleting the current object does not shift those still to be
    // visited.
    for (int i = GetObjAmount() - 1; i >= 0; --i) {
        // A Process call may remove several objects. If 10 shrink to 7 while index 9 runs, indexes
        // 8 and 7 are skipped and 6 is next.
        if (i >= GetObjAmount())
            continue;
        CMapObj* pObj = m_deqMapObj[static_cast<size_t>(i)];
        if (!pObj)
            continue;
        const int nType = pObj->GetObjType();
        if (nType == MAP_TERRAIN)
            continue;
        if (IsMapEffect(nType) || nType == MAP_TERRAIN_EFFECT) {
            // Effects report their own end through this flag. DelObj then takes them out of the
            // draw lists as well, since they may already have been added for this frame.
            BOOL bOver = FALSE;
            if (C2DMapObj* p2D = dynamic_cast<C2DMapObj*>(pObj))
                p2D->Process(&bOver);
            else
                pObj->Process(0);
            if (bOver)
                DelObj(pObj, TRUE);
        } else {
            pObj->Process(0);
        }
    }
    // A step mark lasts for one Process call, whether or not a lotus used it.
    m_vecStepMark.clear();
    DEBUG_CATCH("CInteractiveLayer::Process")
}

// Draws from the bottom up: the first list, the placement overlay, the sorted list, then the top
// list. Later drawing covers earlier drawing, so this order decides what is seen.
void CInteractiveLayer::Show(int /*nViewX*/, int /*nViewY*/) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    // Walked backwards, so the object added last lies lowest.
    for (auto it = m_deqShowFirst.rbegin(); it != m_deqShowFirst.rend(); ++it) {
        if (*it)
            (*it)->Show(0);
    }
    pMap->ShowPlacementOverlay();
    for (CMapObj* pObj : m_deqShow.Objs()) {
        if (!pObj)
            continue;
        const int nType = pObj->GetObjType();
        // The first group keeps the colour it has, the second is set to full white, and the
        // remaining types take the colour of the game map.
        switch (nType) {
        case MAP_TERRAIN_PART:
        case MAPOBJ_PLAYER:
        case 20: break;
        case 5:
        case MAPOBJ_HERO:
        case 8:
        case MAP_3DEFFECT:
        case MAP_3DEFFECTEX: pObj->SetARGB(0xFFFFFFFF); break;
        default: pObj->SetARGB(GetGameMap()->GetARGB()); break;
        }
        // The type switch applies to this list alone; the first and top lists are drawn whatever
        // it says.
        if (IsTypeShown(nType))
            pObj->Show(0);
    }
    // The two sorted lists are emptied once drawn, while m_deqShowFirst stays filled until
    // ClearShowLists.
    m_deqShow.clear();
    for (CMapObj* pObj : m_deqShowTop.Objs()) {
        if (pObj)
            pObj->Show(0);
    }
    m_deqShowTop.clear();
}

void CInteractiveLayer::SetObjHidden(CMapObj* pObj, BOOL bHidden) {
    if (!pObj) return;
    // Erasing first keeps each pointer in the list at most once and is all that unhiding needs. An
    // unhidden object is drawn again only after the next AddShowObj.
    m_vecHidden.erase(std::remove(m_vecHidden.begin(), m_vecHidden.end(), pObj), m_vecHidden.end());
    if (bHidden) {
        m_vecHidden.push_back(pObj);
        m_deqShow.remove(pObj);
        m_deqShowTop.remove(pObj);
    }
}

BOOL CInteractiveLayer::IsObjHidden(const CMapObj* pObj) const {
    return std::find(m_vecHidden.begin(), m_vecHidden.end(), pObj) != m_vecHidden.end();
}

void CInteractiveLayer::AddShowObj(CMapObj* pObj) {
    if (!pObj || (!m_vecHidden.empty() && IsObjHidden(pObj)))
        return;
    InsertSortedObj(pObj, IsShowTop(pObj) ? m_deqShowTop : m_deqShow);
}

// The first listed part whose footprint holds the object's cell takes it, and the object then gets
// no entry of its own. Only parts already in the list are found, so parts have to be added before
// the objects standing on them.
bool CInteractiveLayer::AttachToTerrainPart(CMapObj* pObj, const CShowList& list) {
    if (list.GetPartAmount() == 0)
        return false;
    const CMyPos cell = CellOf(pObj);
    for (CMapObj* q : list.Parts()) {
        auto* pPart = dynamic_cast<C2DMapTerrainPart*>(q);
        if (pPart && pPart->IsInFootprint(cell)) {
            pPart->InsertAttached(pObj);
            return true;
        }
    }
    return false;
}

void CInteractiveLayer::InsertSortedObj(CMapObj* pObj, CShowList& list) {
    if (!pObj)
        return;
    pObj->SetLayer(this);
    // Flagged objects skip the sorting altogether and go below everything else, whichever list was
    // asked for.
    if (pObj->GetFlags()) {
        m_deqShowFirst.push_back(pObj);
        return;
    }
    const bool bPart = pObj->GetObjType() == MAP_TERRAIN_PART;
    if (!bPart) {
        DEBUG_TRY
        if (AttachToTerrainPart(pObj, list))
            return;
        DEBUG_CATCH("CInteractiveLayer::InsertSortedObj")
    }
    const CMyPos o = CellOf(pObj);
    const CMySize os = CGameMap::GetFootprint(pObj);
    // The list sorts by cell, footprint size and the object's own order value, so these must be
    // final before the object is added; a later move does not re-sort it.
    const CShowList::Key key{o.x, o.y, os.iWidth, os.iHeight, ShowOrderOf(pObj)};
    list.Add(pObj, key, bPart);
}

// Sorts the parts in view into a list of its own, by the same rules as drawing, and searches it
// from the back. Where parts overlap, the one that covers the others therefore gets the focus.
C2DMapTerrainPart* CInteractiveLayer::GetFocusPart() {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return nullptr;
    CShowList deqParts;
    for (CMapObj* pObj : m_deqMapObj) {
        if (!pObj || pObj->GetObjType() != MAP_TERRAIN)
            continue;
        auto* pTerrain = dynamic_cast<C2DMapTerrainObj*>(pObj);
        if (!pTerrain)
            continue;
        for (int i = 0; i < pTerrain->GetPartCount(); ++i) {
            C2DMapTerrainPart* pPart = pTerrain->GetPart(i);
            if (pPart && pMap->IsPosInView(CellOf(pPart), 8))
                InsertSortedObj(pPart, deqParts);
        }
    }
    for (auto it = deqParts.Objs().rbegin(); it != deqParts.Objs().rend(); ++it) {
        // The cast holds because only terrain parts were put into this list.
        if ((*it)->IsFocus())
            return static_cast<C2DMapTerrainPart*>(*it);
    }
    return nullptr;
}

CMapObj* CInteractiveLayer::GetObjByIndex(int nIndex) {
    return nIndex >= 0 && nIndex < GetObjAmount() ? m_deqMapObj[static_cast<size_t>(nIndex)] : nullptr;
}

OBJID CInteractiveLayer::GetItemIdAt(int nPosX, int nPosY) {
    for (CMapObj* pObj : m_deqMapObj) {
        if (!pObj)
            continue;
        const int nType = pObj->GetObjType();
        if (nType != MAP_3DITEM && nType != MAP_2DITEM)
            continue;
        const CMyPos cell = CellOf(pObj);
        if (cell.x == nPosX && cell.y == nPosY)
            return pObj->GetID();
    }
    return 0;
}

CMapObj* CInteractiveLayer::FindObjAt(CMyPos posCell, int nType) {
    for (CMapObj* pObj : m_deqMapObj) {
        if (!pObj || pObj->GetObjType() != nType)
            continue;
        const CMyPos cell = CellOf(pObj);
        if (cell.x == posCell.x && cell.y == posCell.y)
            return pObj;
    }
    return nullptr;
}

CMapObj* CInteractiveLayer::FindObjById(OBJID id, int nType) {
    for (CMapObj* pObj : m_deqMapObj) {
        if (pObj && pObj->GetObjType() == nType && pObj->GetID() == id)
            return pObj;
    }
    return nullptr;
}

CMapObj* CInteractiveLayer::FindObjHit(int nX, int nY) {
    for (CMapObj* pObj : m_deqMapObj) {
        if (!pObj || pObj->GetObjType() != MAP_TIMED_AREA)
            continue;
        if (auto* pArea = dynamic_cast<CTimedAreaObj*>(pObj); pArea && pArea->Contains(nX, nY))
            return pObj;
    }
    return nullptr;
}

BOOL CInteractiveLayer::HoldsObj(const CMapObj* pObj) const {
    return pObj && std::find(m_deqMapObj.begin(), m_deqMapObj.end(), pObj) != m_deqMapObj.end();
}

// The mark starts unused and waits for TouchLotuses in the next Process call.
void CInteractiveLayer::AddStepMark(CMyPos posWorld, int nState) {
    m_vecStepMark.push_back(StepMark{posWorld.x, posWorld.y, 0, nState});
}

void CInteractiveLayer::SetTypeShown(int nType, BOOL bShow) {
    // Type 0 is a reset only when showing; with bShow FALSE it falls through and hides type 0
    // alone.
    if (nType == 0 && bShow) {
        std::fill(std::begin(m_bShowType), std::end(m_bShowType), 1);
        return;
    }
    if (nType >= 0 && nType < MAP_OBJ_TYPES)
        m_bShowType[nType] = bShow;
}

BOOL CInteractiveLayer::IsTypeShown(int nType) {
    if (nType >= 0 && nType < MAP_OBJ_TYPES)
        return m_bShowType[nType];
    // A type outside the table is a programming error, but it still counts as shown so that the
    // object does not vanish.
    ASSERT(FALSE);
    return TRUE;
}

// Writes the cells of a pickable terrain object into the map as overrides, or takes them out
// again. Both directions work out the cells from the present position and size, so neither may
// change between stamping and unstamping.
void CInteractiveLayer::StampTerrainObj(CMapObj* pObj, bool bStamp) {
    auto* pTerrain = dynamic_cast<C2DMapTerrainObj*>(pObj);
    CGameMap* pMap = GetMap();
    if (!pTerrain || !pMap || !pTerrain->m_bPickable)
        return;
    for (int n = 0; n < pTerrain->GetPartCount(); ++n) {
        C2DMapTerrainPart* pPart = pTerrain->GetPart(n);
        // The first missing part ends the walk; parts after it are not stamped.
        if (!pPart)
            break;
        const CMyPos p = CellOf(pPart);
        CMySize size{1, 1};
        pPart->GetBase(&size);
        for (int i = 0; i < size.iHeight; ++i) {
            for (int j = 0; j < size.iWidth; ++j) {
                if (!bStamp) {
                    // The part's cell is the corner with the highest coordinates and the footprint
                    // runs towards lower ones: a part at 50,40 that is 2 wide and 3 high covers x
                    // 49 to 50 and y 38 to 40.
                    pMap->RemoveCellOverride(p.x - j, p.y - i);
                    continue;
                }
                const TerrainPartCell* pCell = pPart->GetCell(j, i);
                if (!pCell)
                    continue;
                // The altitude in the part is an offset on the ground: 10 over a raw altitude of
                // 200 is stored as 210.
                pMap->AddCellOverride(p.x - j, p.y - i, pCell->usTerrain, pCell->byMask,
                                      pCell->sAltitude + pMap->GetAltitudeRaw(p.x - j, p.y - i));
            }
        }
    }
}

// Hands the object to the layer. There is no check for duplicates, so it must be added only once;
// otherwise ClearObjects would visit the same pointer twice.
void CInteractiveLayer::AddMapObj(CMapObj* pObj) {
    if (!pObj)
        return;
    pObj->SetLayer(this);
    m_deqMapObj.push_back(pObj);
    if (pObj->GetObjType() == MAP_TERRAIN)
        StampTerrainObj(pObj, true);
}

// Only unlinks the entry. The index must be below GetObjAmount(), and releasing the object is left
// to the caller.
void CInteractiveLayer::RemoveAt(size_t nIndex) { m_deqMapObj.erase(m_deqMapObj.begin() + static_cast<long>(nIndex)); }

// An object the layer does not hold is left untouched and is not released. Type 0 objects are
// released here, although ClearObjects leaves them alone.
void CInteractiveLayer::DelObj(CMapObj* pObj, BOOL bDelShow) {
    if (!pObj)
        return;
    auto it = std::find(m_deqMapObj.rbegin(), m_deqMapObj.rend(), pObj);
    if (it == m_deqMapObj.rend())
        return;
    // base() of a reverse iterator points one element further on, hence the std::next: in A B C
    // with C found, it.base() is the end and std::next(it).base() is C.
    m_deqMapObj.erase(std::next(it).base());
    m_vecHidden.erase(std::remove(m_vecHidden.begin(), m_vecHidden.end(), pObj), m_vecHidden.end());
    const int nType = pObj->GetObjType();
    // The stamp is read back from the object's parts, so this must happen before the release.
    if (nType == MAP_TERRAIN)
        StampTerrainObj(pObj, false);
    // Roles are only unlinked, because the layer does not own them.
    if (nType == MAPOBJ_HERO || nType == MAPOBJ_PLAYER)
        return;
    if (bDelShow) {
        m_deqShow.remove(pObj);
        // Nothing may draw a released object later this frame.
        m_deqShowTop.remove(pObj);
        m_deqShowFirst.erase(std::remove(m_deqShowFirst.begin(), m_deqShowFirst.end(), pObj), m_deqShowFirst.end());
    }
    ReleaseQuietly(pObj);
}

// Since the object may be gone, nothing is released and no terrain stamp is undone; the pointer
// serves for comparison only.
void CInteractiveLayer::ForgetObj(const CMapObj* pObj) {
    CMapObj* p = const_cast<CMapObj*>(pObj);
    m_vecHidden.erase(std::remove(m_vecHidden.begin(), m_vecHidden.end(), pObj), m_vecHidden.end());
    m_deqMapObj.erase(std::remove(m_deqMapObj.begin(), m_deqMapObj.end(), p), m_deqMapObj.end());
    m_deqShow.remove(p);
    m_deqShowTop.remove(p);
    m_deqShowFirst.erase(std::remove(m_deqShowFirst.begin(), m_deqShowFirst.end(), p), m_deqShowFirst.end());
}

void CInteractiveLayer::ClearObjects() {
    m_vecHidden.clear();
    for (CMapObj* pObj : m_deqMapObj) {
        IF_NOT(pObj)
        continue;
        // Objects that are not released here live on, so their link to this layer has to be cut
        // first.
        pObj->SetLayer(nullptr);
        if (IsOwnedByLayer(pObj->GetObjType()))
            ReleaseQuietly(pObj);
    }
    m_deqMapObj.clear();
    m_deqShow.clear();
    m_deqShowTop.clear();
    m_deqShowFirst.clear();
    // The spirit roles take the hero's layer without being its objects.
    GetSpiritRoles().LeaveLayer(this);
}

// Reads the records in order and adds each finished object at once, so those loaded before a
// failure stay in the layer. Neighbouring lotuses are linked after the loop, when all that were
// read are known.
BOOL CInteractiveLayer::LoadObjects(FILE* pFile) {
    int32_t nAmount = 0;
    // Each object takes at least the 4 bytes of its kind, which lets the count be checked against
    // the file before the loop trusts it.
    if (!pFile || fread(&nAmount, sizeof(nAmount), 1, pFile) != 1 || !MapFileHolds(pFile, nAmount, 4))
        return FALSE;
    std::vector<C2DMapLotus*> vecLotusTemp;
    BOOL bRead = TRUE;
    for (int32_t i = 0; bRead && i < nAmount; ++i) {
        int32_t nKind = 0;
        if (fread(&nKind, sizeof(nKind), 1, pFile) != 1) {
            bRead = FALSE;
            break;
        }
        C2DMapObj* pObj = nullptr;
        switch (nKind) {
        case MAP_3DEFFECT:
        case MAP_3DEFFECTEX: {
            C3DMapEffect* pEffect = nKind == MAP_3DEFFECT ? new C3DMapEffect : new C3DMapEffectEx;
            pEffect->SetLayer(this);
            if (!pEffect->Load(pFile)) {
                // The effect was never added to the layer, so nobody else would release it.
                pEffect->Release();
                // A record that names no effect is dropped; a cut one ends the block.
                bRead = !feof(pFile) && !ferror(pFile);
                continue;
            }
            AddMapObj(pEffect);
            continue;
        }
        case MAP_TERRAIN: {
            auto* pTerrain = new C2DMapTerrainObj;
            pTerrain->SetLayer(this);
            bRead = pTerrain->Load(pFile);
            pObj = pTerrain;
            break;
        }
        case MAP_LOTUS: {
            auto* pLotus = new C2DMapLotus;
            pLotus->SetLayer(this);
            bRead = pLotus->Load(pFile);
            // Only a lotus that was read completely is remembered; a failed one is released below
            // and must not be linked.
            if (bRead && pLotus->IsTouchable())
                vecLotusTemp.push_back(pLotus);
            pObj = pLotus;
            break;
        }
        case MAP_SOUND: {
            auto* pSound = new C2DMapSound;
            pSound->SetLayer(this);
            bRead = pSound->Load(pFile);
            pObj = pSound;
            break;
        }
        // Skipping still uses up one of the nAmount turns.
        default: continue;  // the next 32 bits are the next kind
        }
        if (!bRead) {
            pObj->Release();
            break;
        }
        AddMapObj(pObj);
    }
    for (size_t a = 0; a < vecLotusTemp.size(); ++a) {
        // Starting at a + 1 visits each pair once, 0-1, 0-2 and 1-2 for three lotuses, and no
        // lotus is paired with itself. The link is therefore entered on both sides.
        for (size_t b = a + 1; b < vecLotusTemp.size(); ++b) {
            if (vecLotusTemp[a]->IsNeighbour(vecLotusTemp[b])) {
                vecLotusTemp[a]->AddNeighbour(vecLotusTemp[b]);
                vecLotusTemp[b]->AddNeighbour(vecLotusTemp[a]);
            }
        }
    }
    return bRead;
}

// A lotus waiting for a touch takes the first unused step mark of its state
// that falls on it.
void CInteractiveLayer::TouchLotuses() {
    if (m_vecStepMark.empty())
        return;
    for (CMapObj* pObj : m_deqMapObj) {
        if (!pObj || pObj->GetObjType() != MAP_LOTUS)
            continue;
        auto* pLotus = static_cast<C2DMapLotus*>(pObj);
        if (pLotus->IsState(0) || pLotus->IsStateApplied())
            continue;
        for (StepMark& mark : m_vecStepMark) {
            if (mark.bUsed || !pLotus->IsState(mark.nState) || !pLotus->HitTestAt(CMyPos{mark.nPosX, mark.nPosY}))
                continue;
            pLotus->ApplyState();
            pLotus->Touch(TRUE, CMyPos{mark.nPosX, mark.nPosY});
            // A used mark is passed over by the remaining lotuses, so one step touches one lotus
            // even where two overlap.
            mark.bUsed = 1;
            break;
        }
    }
}

void CInteractiveLayer::DelAllMapEffects() {
    // Backwards, because RemoveAt moves up the entries behind the removed one.
    for (int i = GetObjAmount() - 1; i >= 0; --i) {
        CMapObj* pObj = m_deqMapObj[static_cast<size_t>(i)];
        if (pObj && IsMapEffect(pObj->GetObjType())) {
            RemoveAt(static_cast<size_t>(i));
            ReleaseQuietly(pObj);
        }
    }
}

// Does not remove the effect: it tells the effect part to die, and the object stays in the layer
// until Process finds it over. The pointer is matched against the layer's entries before anything
// is read through it.
void CInteractiveLayer::StopMapEffect(CMapObj* pEffect) {
    for (int i = GetObjAmount() - 1; i >= 0; --i) {
        CMapObj* pObj = m_deqMapObj[static_cast<size_t>(i)];
        if (pObj && pObj == pEffect && IsMapEffect(pObj->GetObjType())) {
            if (auto* p3D = dynamic_cast<C3DMapEffect*>(pObj))
                p3D->GetEffectPart()->Die();
            return;
        }
    }
}

// Removes a single effect, the one added last among those with the name. With pPos given, its
// current world position must match exactly; null accepts any position.
void CInteractiveLayer::DelMapEffect(const char* pszName, const CMyPos* pPos) {
    for (int i = GetObjAmount() - 1; i >= 0; --i) {
        CMapObj* pObj = m_deqMapObj[static_cast<size_t>(i)];
        if (!pObj || !IsMapEffect(pObj->GetObjType()))
            continue;
        auto* p3D = dynamic_cast<C3DMapEffect*>(pObj);
        if (!p3D || !p3D->IsName(pszName))
            continue;
        if (pPos) {
            CMyPos world{0, 0};
            p3D->GetCurPos(&world);
            if (world.x != pPos->x || world.y != pPos->y)
                continue;
        }
        RemoveAt(static_cast<size_t>(i));
        ReleaseQuietly(pObj);
        return;
    }
}
