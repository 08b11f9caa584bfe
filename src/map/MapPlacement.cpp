/*
 * Sets buildings, landscape pieces, castle items and roles on the map's cells, and lets one of
 * them, the preview, be moved and tested first. Adding a piece takes its footprint and forbidden
 * terrain from a type record, gives it something to draw and marks its cells in the map's mask;
 * moving lifts the marks and sets them again. The preview shares the list of pieces but is kept
 * out of this marking. UpdateConflicts collects the clashing cells and ShowOverlay paints what was
 * collected, so the test has to run again after the preview changes.
 */
#include "map/MapPlacement.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "hero/Hero.h"
#include "map/2DMapAniObj.h"
#include "map/2DMapTerrainObj.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GamePlayerSet.h"
#include "role/Role.h"

namespace {

constexpr const char* kCastleItemAni = "ani\\CastleItem.ani";
// Opaque colours as alpha, red, green and blue: yellow, green, red and white.
constexpr DWORD kPlaceAreaColour = 0xffffff00;
constexpr DWORD kPlaceFootColour = 0xff00ff00;
constexpr DWORD kPlaceConflictColour = 0xffff0000;
constexpr DWORD kPlaceFreeColour = 0xffffffff;
constexpr int kRoleViewDir = 12;

IClientDataMgr* PlaceData() { return QueryClientDataMgr(); }

// Records of these two kinds come from AddRoleObj, because LoadRecord refuses them. Their pObj is
// therefore a CRole, which the casts below depend on.
bool IsRoleKind(int nKind) { return nKind == PlaceObjInfo::KIND_ROLE || nKind == PlaceObjInfo::KIND_ROLE_AREA; }

}  // namespace

// Rectangles that do not meet give one with its edges crossed, such as left 5 and right 3, so the
// result has to be tested for emptiness before use.
PlaceRect PlaceRect::Intersect(const PlaceRect& o) const {
    return PlaceRect{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
}

// Right and bottom lie one past the last cell. Half sizes 1 and 2 at (10, 10) give {9, 8, 12, 13},
// which is 3 by 5 cells.
PlaceRect CMapPlacement::Footprint(const PlaceObjInfo& info) {
    return PlaceRect{info.nPosX - info.nHalfCx, info.nPosY - info.nHalfCy, info.nPosX + info.nHalfCx + 1,
                     info.nPosY + info.nHalfCy + 1};
}

// Both sizes 0 still give one cell, so whether a piece has an area must be told from the sizes,
// not from this rectangle.
PlaceRect CMapPlacement::Area(const PlaceObjInfo& info) {
    return PlaceRect{info.nPosX - info.nAreaCx, info.nPosY - info.nAreaCy, info.nPosX + info.nAreaCx + 1,
                     info.nPosY + info.nAreaCy + 1};
}

// The preview is found as well, under ID_PLACE_PREVIEW.
PlaceObjInfo* CMapPlacement::FindInfo(OBJID id) {
    for (PlaceObjInfo* pInfo : m_setObj)
        if (pInfo->id == id) return pInfo;
    return nullptr;
}

const PlaceObjInfo* CMapPlacement::Find(OBJID id) const {
    for (const PlaceObjInfo* pInfo : m_setObj)
        if (pInfo->id == id) return pInfo;
    return nullptr;
}

namespace {
// The direction is the type's last digit; the footprint and the kinds it may
// not stand on come from the type's record.
template <class Record>
void TakeFootprint(PlaceObjInfo& info, const Record& rec, int idType) {
    info.nDir = idType % 10;
    info.nHalfCx = rec.nHalfX;
    info.nHalfCy = rec.nHalfY;
    info.vecForbidKinds = rec.vecForbidden;
}
}  // namespace

// Needs nKind to be set, as it chooses the table. A failed lookup returns before anything is
// written, so info keeps its former contents. Id, position and drawn object are left to the
// caller.
bool CMapPlacement::LoadRecord(PlaceObjInfo& info, int idType) {
    IClientDataMgr* pData = PlaceData();
    if (!pData) return false;
    const DWORD dwType = static_cast<DWORD>(idType);
    switch (info.nKind) {
    case PlaceObjInfo::KIND_BUILDING:
    case PlaceObjInfo::KIND_BUILDING1: {
        const platform::data::CBuildingTypeInfo* pRec =
            pData->QueryBuildingTypeData() ? pData->QueryBuildingTypeData()->Find(dwType) : nullptr;
        if (!pRec) return false;
        TakeFootprint(info, *pRec, idType);
        info.strAniFile = pRec->strModel;
        break;
    }
    case PlaceObjInfo::KIND_LANDSCAPE: {
        const platform::data::CCastleObjectInfo* pRec = pData->GetTable19() ? pData->GetTable19()->Find(dwType) : nullptr;
        if (!pRec) return false;
        TakeFootprint(info, *pRec, idType);
        info.strAniFile = pRec->strModel;
        break;
    }
    case PlaceObjInfo::KIND_CASTLE_ITEM: {
        const platform::data::CCastleObjectInfo* pRec = pData->GetTable18() ? pData->GetTable18()->Find(dwType) : nullptr;
        if (!pRec) return false;
        TakeFootprint(info, *pRec, idType);
        info.nAreaCx = pRec->nAreaX;
        info.nAreaCy = pRec->nAreaY;
        info.strAniFile = kCastleItemAni;
        info.strAniTitle = pRec->strTitle;
        // The picture is centred on the cell.
        info.nPicWidth = pRec->nPicWidth;
        info.nPicHeight = pRec->nPicHeight;
        break;
    }
    default: return false;
    }
    // Stored last, once a record has been found.
    info.idType = idType;
    return true;
}

void CMapPlacement::RemoveDrawnObj(PlaceObjInfo& info) {
    if (info.pObj && m_pMap) m_pMap->DelInteractiveObj(info.pObj);
    info.pObj = nullptr;
}

// Replaces whatever the piece was drawn with, so it serves for turning as well as adding. It reads
// the record fields, the id and the position, which must all be filled in before. When memory runs
// out pObj stays null, and the other methods test for that.
void CMapPlacement::BuildDrawnObj(PlaceObjInfo& info) {
    RemoveDrawnObj(info);
    const bool bPreview = info.id == ID_PLACE_PREVIEW;
    if (info.nKind == PlaceObjInfo::KIND_CASTLE_ITEM) {
        C2DMapAniObj* pAni = new (std::nothrow) C2DMapAniObj;
        if (!pAni) return;
        pAni->SetAni(info.strAniFile.c_str(), info.strAniTitle.c_str());
        // A picture of 100 by 60 gives the offset (-50, -30).
        pAni->SetOffset(-info.nPicWidth / 2, -info.nPicHeight / 2);
        // The same number of cells as Footprint covers: half sizes 1 and 2 make a base of 3 by 5.
        pAni->SetBase(info.nHalfCx * 2 + 1, info.nHalfCy * 2 + 1);
        info.pObj = pAni;
    } else {
        C2DMapTerrainObj* pTerrain = new (std::nothrow) C2DMapTerrainObj;
        if (!pTerrain) return;
        pTerrain->LoadParts(info.strAniFile.c_str());
        // The preview stamps no cells.
        if (bPreview && info.nKind == PlaceObjInfo::KIND_LANDSCAPE) pTerrain->m_bPickable = FALSE;
        info.pObj = pTerrain;
    }
    info.pObj->SetPos(info.nPosX, info.nPosY);
    if (m_pMap) m_pMap->AddInteractiveObj(info.pObj);
}

BOOL CMapPlacement::AddObj(int nFamily, int nDir, OBJID id, int nPosX, int nPosY, int nKind) {
    if (nKind < 0 || nKind > PlaceObjInfo::KIND_CASTLE_ITEM) return FALSE;
    PlaceObjInfo* pInfo = new (std::nothrow) PlaceObjInfo;
    if (!pInfo) return FALSE;
    pInfo->nKind = nKind;
    // For buildings the family is already the whole type number. Other kinds carry the direction
    // as the last digit: family 12 with direction 3 is type 123.
    const int idType = nKind <= PlaceObjInfo::KIND_BUILDING1 ? nFamily : nFamily * 10 + nDir;
    if (!LoadRecord(*pInfo, idType)) {
        delete pInfo;
        return FALSE;
    }
    // Id and position come before BuildDrawnObj, which uses the id to recognise the preview and
    // the position to place the object.
    pInfo->id = id;
    pInfo->nPosX = nPosX;
    pInfo->nPosY = nPosY;
    BuildDrawnObj(*pInfo);
    if (id == ID_PLACE_PREVIEW)
        m_pPreview = pInfo;
    else
        MarkCells(*pInfo);
    m_setObj.push_back(pInfo);
    return TRUE;
}

// Registers a role that already exists: nothing is built, and the role itself serves as the drawn
// object. Fails without adding anything when the role is null, the kind is not a role kind or the
// look record is missing.
BOOL CMapPlacement::AddRoleObj(CRole* pRole, OBJID id, int idType, int nPosX, int nPosY, int nKind) {
    if (!pRole || !IsRoleKind(nKind)) return FALSE;
    IClientDataMgr* pData = PlaceData();
    // The last digit is dropped and the three before it are the key, so 1234567 looks up 456.
    const DWORD dwKey = static_cast<DWORD>(idType) / 10 % 1000;
    const platform::data::CBuildingLookInfo* pRec =
        pData && pData->GetTable21() ? pData->GetTable21()->Find(dwKey) : nullptr;
    if (!pRec) return FALSE;
    PlaceObjInfo* pInfo = new (std::nothrow) PlaceObjInfo;
    if (!pInfo) return FALSE;
    pInfo->nKind = nKind;
    pInfo->idType = idType;
    pInfo->id = id;
    pInfo->nPosX = nPosX;
    pInfo->nPosY = nPosY;
    pInfo->nDir = pRole->GetViewInfo(kRoleViewDir);
    pInfo->vecForbidKinds = pRec->vecForbidden;
    // Only this kind takes a footprint from the record; a plain role keeps the half sizes a new
    // record starts with.
    if (nKind == PlaceObjInfo::KIND_ROLE_AREA) {
        pInfo->nHalfCx = pRec->nHalfX;
        pInfo->nHalfCy = pRec->nHalfY;
    }
    pInfo->pObj = pRole;
    if (id == ID_PLACE_PREVIEW)
        m_pPreview = pInfo;
    else
        MarkCells(*pInfo);
    m_setObj.push_back(pInfo);
    return TRUE;
}

// Of the kinds that reach this point, castle items alone set cells to 1. A plain role clears its
// own cell, and the kinds that return at once leave the mask as it is.
void CMapPlacement::MarkCells(const PlaceObjInfo& info) {
    if (!m_pMap) return;
    switch (info.nKind) {
    case PlaceObjInfo::KIND_BUILDING:
    case PlaceObjInfo::KIND_BUILDING1:
    case PlaceObjInfo::KIND_LANDSCAPE:
    case PlaceObjInfo::KIND_ROLE_AREA: return;
    case PlaceObjInfo::KIND_ROLE: m_pMap->SetMask(info.nPosX, info.nPosY, 0); return;
    default: break;
    }
    const PlaceRect rc = Footprint(info);
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) m_pMap->SetMask(x, y, 1);
}

void CMapPlacement::UnmarkCells(const PlaceObjInfo& info) {
    if (!m_pMap) return;
    switch (info.nKind) {
    case PlaceObjInfo::KIND_BUILDING:
    case PlaceObjInfo::KIND_ROLE_AREA: return;
    case PlaceObjInfo::KIND_ROLE:
        // Only the value 1 is cleared, so a cell holding another mask value keeps it. The loop at
        // the end follows the same rule.
        if (m_pMap->GetMask(info.nPosX, info.nPosY) == 1) m_pMap->SetMask(info.nPosX, info.nPosY, 0);
        return;
    default: break;
    }
    const PlaceRect rc = Footprint(info);
    if (info.nKind == PlaceObjInfo::KIND_CASTLE_ITEM) {
        // A castle item standing on a landscape piece leaves the piece's cells.
        for (const PlaceObjInfo* pOther : m_setObj)
            if (pOther != m_pPreview && pOther->nKind == PlaceObjInfo::KIND_LANDSCAPE &&
                !rc.Intersect(Footprint(*pOther)).IsEmpty())
                return;
    }
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (m_pMap->GetMask(x, y) == 1) m_pMap->SetMask(x, y, 0);
}

BOOL CMapPlacement::DelObj(OBJID id) {
    PlaceObjInfo* pInfo = FindInfo(id);
    if (!pInfo) return FALSE;
    if (IsRoleKind(pInfo->nKind)) {
        // The player set removes the role by its id, so the pointer kept here must not be used
        // afterwards.
        if (m_pMap && m_pMap->GetPlayerSet()) m_pMap->GetPlayerSet()->DelPlayer(id, TRUE, FALSE);
        pInfo->pObj = nullptr;
    } else {
        RemoveDrawnObj(*pInfo);
    }
    // The preview set no marks, so there are none to lift; its pointer is cleared so that no later
    // call reads the deleted record.
    if (pInfo == m_pPreview)
        m_pPreview = nullptr;
    else
        UnmarkCells(*pInfo);
    // The search cannot fail, because FindInfo took the record from this same list.
    m_setObj.erase(std::find(m_setObj.begin(), m_setObj.end(), pInfo));
    delete pInfo;
    return TRUE;
}

void CMapPlacement::MoveObj(OBJID id, int nPosX, int nPosY) {
    PlaceObjInfo* pInfo = FindInfo(id);
    if (!pInfo) return;
    if (pInfo->pObj) pInfo->pObj->SetPos(nPosX, nPosY);
    if (pInfo == m_pPreview) {
        // A role used as preview also needs its world position set to match the new cell.
        if (IsRoleKind(pInfo->nKind) && pInfo->pObj && m_pMap) {
            int wx = 0, wy = 0;
            m_pMap->Cell2World(nPosX, nPosY, &wx, &wy);
            static_cast<CRole*>(pInfo->pObj)->SetWorldPos(wx, wy);
        }
        pInfo->nPosX = nPosX;
        pInfo->nPosY = nPosY;
        return;
    }
    // UnmarkCells works from the stored position, so it has to run before the new one is written;
    // otherwise the old cells would stay blocked.
    UnmarkCells(*pInfo);
    pInfo->nPosX = nPosX;
    pInfo->nPosY = nPosY;
    MarkCells(*pInfo);
}

// Returns the direction in force afterwards, which is the old one if the turn was not possible, or
// 0 for an unknown id.
int CMapPlacement::SetObjDir(OBJID id, int nDir) {
    PlaceObjInfo* pInfo = FindInfo(id);
    if (!pInfo) return 0;
    if (nDir == pInfo->nDir) return nDir;
    const bool bPreview = pInfo == m_pPreview;
    if (!bPreview) UnmarkCells(*pInfo);
    switch (pInfo->nKind) {
    case PlaceObjInfo::KIND_LANDSCAPE:
    case PlaceObjInfo::KIND_CASTLE_ITEM: {
        // Turning below 0 goes round to 7: type 123 with direction -1 looks up 127.
        const int nDigit = nDir < 0 ? 7 : nDir;
        PlaceObjInfo info = *pInfo;
        // A record that does not exist keeps the piece as it was.
        if (LoadRecord(info, pInfo->idType / 10 * 10 + nDigit)) {
            info.pObj = pInfo->pObj;
            *pInfo = info;
            // Another direction is another type with its own model or title, so the drawn object
            // is built anew; the old one leaves the map on the way.
            BuildDrawnObj(*pInfo);
        }
        // Runs after a failed lookup too, since the marks were lifted before it.
        if (!bPreview) MarkCells(*pInfo);
        return pInfo->nDir;
    }
    case PlaceObjInfo::KIND_ROLE:
    case PlaceObjInfo::KIND_ROLE_AREA: {
        // The remainder of a negative number is negative, so 8 is added and the remainder taken
        // again: -1 becomes 7 and 9 becomes 1.
        const int nTurn = (nDir % 8 + 8) % 8;
        if (pInfo->pObj) static_cast<CRole*>(pInfo->pObj)->SetDir(nTurn);
        pInfo->nDir = nTurn;
        return nTurn;
    }
    default: return pInfo->nDir;
    }
}

// Roles answer with their own current direction, which may differ from the stored nDir. Buildings
// and unknown ids give 0.
int CMapPlacement::GetObjDir(OBJID id) {
    PlaceObjInfo* pInfo = FindInfo(id);
    if (!pInfo) return 0;
    switch (pInfo->nKind) {
    case PlaceObjInfo::KIND_LANDSCAPE:
    case PlaceObjInfo::KIND_CASTLE_ITEM: return pInfo->nDir;
    case PlaceObjInfo::KIND_ROLE:
    case PlaceObjInfo::KIND_ROLE_AREA: return pInfo->pObj ? static_cast<CRole*>(pInfo->pObj)->GetDir() : 0;
    default: return 0;
    }
}

// Fills two ints, x then y; for an unknown id they keep their values.
void CMapPlacement::GetObjPos(OBJID id, int* pCell) {
    PlaceObjInfo* pInfo = FindInfo(id);
    if (!pInfo || !pCell) return;
    pCell[0] = pInfo->nPosX;
    pCell[1] = pInfo->nPosY;
}

int CMapPlacement::GetObjValue(OBJID id) {
    PlaceObjInfo* pInfo = FindInfo(id);
    return pInfo && pInfo->pObj ? pInfo->pObj->IsFocus() : 0;
}

void CMapPlacement::SetObjColor(OBJID id, DWORD dwARGB) {
    PlaceObjInfo* pInfo = FindInfo(id);
    if (pInfo && pInfo->pObj) pInfo->pObj->SetARGB(dwARGB);
}

// Deletes the records alone. Drawn objects, roles and mask marks are left as they are, unlike with
// DelObj.
void CMapPlacement::Clear() {
    for (PlaceObjInfo* pInfo : m_setObj) delete pInfo;
    m_setObj.clear();
    m_pPreview = nullptr;
    m_setConflict.clear();
}

// Tests the preview in three steps: against the hero's cell, against the other pieces by kind, and
// against the mask and terrain of the cells in and around its footprint. Without a preview or a
// map it returns early and the former conflicts stay.
void CMapPlacement::UpdateConflicts() {
    const PlaceObjInfo* p = m_pPreview;
    if (!p || !m_pMap) return;
    m_setConflict.clear();
    const PlaceRect rcFoot = Footprint(*p);
    const PlaceRect rcArea = Area(*p);
    if (p->nKind != PlaceObjInfo::KIND_ROLE_AREA) {
        CMyPos posHero{0, 0};
        g_objHero.GetPos(posHero);
        if (rcFoot.HoldsCell(posHero.x, posHero.y)) AddConflict(PlaceRect{posHero.x, posHero.y, posHero.x + 1, posHero.y + 1});
    }
    // Decides whether masked cells count in the scan at the end; the forbidden terrain test there
    // does not depend on it.
    bool bBlocked = true;
    switch (p->nKind) {
    case PlaceObjInfo::KIND_BUILDING:
    case PlaceObjInfo::KIND_BUILDING1:
    case PlaceObjInfo::KIND_LANDSCAPE:
        for (const PlaceObjInfo* o : m_setObj) {
            if (o == p || o->nKind != PlaceObjInfo::KIND_ROLE_AREA) continue;
            // A role area clashes only when it lies wholly inside the footprint; partly covering
            // it is allowed.
            if (rcFoot.Contains(Footprint(*o))) AddConflict(Footprint(*o));
        }
        break;
    case PlaceObjInfo::KIND_CASTLE_ITEM: {
        bool bInsideLandscape = false;
        for (const PlaceObjInfo* o : m_setObj) {
            if (o == p) continue;
            const PlaceRect rcOther = Footprint(*o);
            // Items with an area of their own keep apart by area as well as by footprint. With
            // area size 2, items at x 10 and x 14 share column 12. Items without an area fall to
            // the last branch, where footprints alone are compared.
            if (o->nKind == PlaceObjInfo::KIND_CASTLE_ITEM && (o->nAreaCx != 0 || o->nAreaCy != 0)) {
                AddIfNotEmpty(rcArea.Intersect(Area(*o)));
                AddIfNotEmpty(rcFoot.Intersect(rcOther));
            } else if (o->nKind == PlaceObjInfo::KIND_LANDSCAPE) {
                // Once one landscape piece holds the whole footprint, the remaining landscape
                // pieces are not tested.
                if (bInsideLandscape) continue;
                if (rcOther.Contains(rcFoot)) {
                    bInsideLandscape = true;
                } else {
                    AddIfNotEmpty(rcFoot.Intersect(rcOther));
                    bInsideLandscape = false;
                }
            } else if (o->nKind == PlaceObjInfo::KIND_ROLE_AREA) {
                if (rcFoot.Contains(rcOther)) AddConflict(rcOther);
            } else {
                AddIfNotEmpty(rcFoot.Intersect(rcOther));
            }
        }
        // The cells of a landscape piece may be masked already, so an item standing wholly on one
        // ignores the mask.
        bBlocked = !bInsideLandscape;
        break;
    }
    case PlaceObjInfo::KIND_ROLE:
    case PlaceObjInfo::KIND_ROLE_AREA: {
        if (p->nKind == PlaceObjInfo::KIND_ROLE_AREA) {
            // A role area is refused by the mask only if all its cells are masked; a single free
            // cell is enough.
            bool bAllSet = true;
            for (int y = rcFoot.top; y < rcFoot.bottom && bAllSet; ++y)
                for (int x = rcFoot.left; x < rcFoot.right && bAllSet; ++x) bAllSet = m_pMap->GetMask(x, y) != 0;
            if (bAllSet) AddConflict(rcFoot);
        }
        for (const PlaceObjInfo* o : m_setObj) {
            if (o == p) continue;
            if (IsRoleKind(o->nKind)) {
                // Roles clash with each other only on the very same cell, whatever their
                // footprints.
                if (o->nPosX == p->nPosX && o->nPosY == p->nPosY)
                    AddConflict(PlaceRect{p->nPosX, p->nPosY, p->nPosX + 1, p->nPosY + 1});
            } else if (p->nKind == PlaceObjInfo::KIND_ROLE_AREA && Footprint(*o).Contains(rcFoot)) {
                AddConflict(rcFoot);
            }
        }
        // The mask of a role area was judged as a whole above, so single masked cells no longer
        // count for it.
        bBlocked = p->nKind == PlaceObjInfo::KIND_ROLE;
        break;
    }
    default: break;
    }
    // The ring of one cell around the footprint counts too.
    for (int y = rcFoot.top - 1; y < rcFoot.bottom + 1; ++y) {
        // A footprint of one cell at (10, 10) tests the nine cells from (9, 9) to (11, 11).
        for (int x = rcFoot.left - 1; x < rcFoot.right + 1; ++x) {
            const bool bMasked = bBlocked && m_pMap->GetMask(x, y) != 0;
            // Only the low 16 bits are compared with the kinds the record forbids.
            const int nTerrain = m_pMap->GetTerrain(x, y) & 0xFFFF;
            const bool bForbidden =
                std::find(p->vecForbidKinds.begin(), p->vecForbidKinds.end(), nTerrain) != p->vecForbidKinds.end();
            if (bMasked || bForbidden) AddConflict(PlaceRect{x, y, x + 1, y + 1});
        }
    }
}

// Draws a diamond around the cell's screen point, half as high as it is wide: a scale of 256
// reaches 64 pixels to each side and 32 up and down.
void CMapPlacement::ShowCellMark(int nPosX, int nPosY, DWORD dwColor) {
    if (!m_pMap) return;
    int sx = 0, sy = 0;
    m_pMap->Cell2Screen(nPosX, nPosY, &sx, &sy);
    m_pMap->ScaleScreenPos(&sx, &sy);
    const float z = static_cast<float>(m_pMap->GetScale());
    // The corners go in the order left, top, bottom, right. Left and top are truncated while
    // bottom and right are rounded: with scale 100 and sy 50 the top is 37 and the bottom 63.
    const CMyPos pos0{static_cast<int>(sx - z / 4), sy};
    const CMyPos pos1{sx, static_cast<int>(sy - z / 8)};
    const CMyPos pos2{sx, static_cast<int>(std::lround(sy + z / 8))};
    const CMyPos pos3{static_cast<int>(std::lround(sx + z / 4)), sy};
    CMyBitmap::ShowBlock(pos0, pos1, pos2, pos3, dwColor);
}

// Later marks cover earlier ones, so the order is area, footprint, conflicts; a clashing cell then
// shows red even where it was painted before.
void CMapPlacement::ShowOverlay() {
    const PlaceObjInfo* p = m_pPreview;
    if (!p) return;
    if (p->nKind == PlaceObjInfo::KIND_CASTLE_ITEM && (p->nAreaCx != 0 || p->nAreaCy != 0)) {
        const PlaceRect rc = Area(*p);
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) ShowCellMark(x, y, kPlaceAreaColour);
    }
    const PlaceRect rcFoot = Footprint(*p);
    // Covers the same ring of cells that UpdateConflicts tests.
    for (int y = rcFoot.top - 1; y < rcFoot.bottom + 1; ++y)
        for (int x = rcFoot.left - 1; x < rcFoot.right + 1; ++x) ShowCellMark(x, y, kPlaceFootColour);
    // No conflict turns the piece white again, which undoes the red tint of an earlier frame.
    if (m_setConflict.empty()) {
        if (p->pObj) p->pObj->SetARGB(kPlaceFreeColour);
        return;
    }
    for (const PlaceRect& rc : m_setConflict)
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) ShowCellMark(x, y, kPlaceConflictColour);
    if (p->pObj) p->pObj->SetARGB(kPlaceConflictColour);
}
