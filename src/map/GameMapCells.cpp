// Cell values with their overrides, the conversions between cells, world,
// background, screen and the mini-map's flat grid, directions, distances and
// straight lines.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/Assert.h"
#include "map/2DMapTerrainObj.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/TerrainLayer.h"
#include "platform/gfx/MyBitmap.h"
#include "role/MapObj.h"

namespace {

// A cell entry is 16 bits wide: the low 15 index the table of shared records and the top bit is
// kept apart, so indexes must stay within 0..0x7FFF.
constexpr int MAX_CELL_RECORDS = 0x8000;  // the low 15 bits of an entry

// Truncate, then one up when v + 0.5 truncates higher (halves round up for v >= 0).
int RoundHalf(double v) {
    // Held inside the ints' range first: a point far off every map gives the
    // farthest cell rather than an undefined conversion.
    v = std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
                   static_cast<double>(std::numeric_limits<int>::max() - 1));
    // The upper bound of the range is one short of the largest int so that the t + 1 below cannot
    // overflow.
    const int t = static_cast<int>(v);
    // 2.4 gives 2 and 2.5 gives 3. Below zero the result leans toward zero: -1.2 truncates to -1,
    // -0.7 truncates to 0, and so the result is 0.
    return static_cast<int>(v + 0.5) > t ? t + 1 : t;
}

// Every field in its own bits, so that equal keys are equal records.
unsigned long long PackRecord(const CellRecord& r) {
    // Terrain sits from bit 24 up, the mask in bits 16 to 23 and the altitude in bits 0 to 15. The
    // altitude goes through WORD because a negative one would otherwise be sign-extended over the
    // other two: -1 must pack as 0xFFFF.
    return static_cast<unsigned long long>(r.usTerrain) << 24 | static_cast<unsigned long long>(r.ucMask) << 16 |
           static_cast<WORD>(r.sAltitude);
}

}  // namespace

// Both sides in one read of the device: a role's overhead texts scale a few
// points each frame.
CMySize CGameMap::GetScreenSize() {
    // A device that reports no usable size yields 1024 by 768, so the halves and margins worked
    // out from it stay meaningful.
    const CMySize size = CMyBitmap::GetScreenSize();
    return size.iWidth > 0 && size.iHeight > 0 ? size : CMySize{1024, 768};
}

// Starts a new map: besides the sizes, it drops everything keyed by position or record index,
// since those keys would point at unrelated cells on a map of another size. Call it before writing
// cells, overrides, block marks or floor heights, as they are lost here.
void CGameMap::SetMapSize(int nWidth, int nHeight, BOOL bClearCells) {
    // One bad side empties the whole map. The limit also keeps the world size below within an int:
    // 65535 * 64 is about 4.2 million.
    if (nWidth <= 0 || nHeight <= 0 || nWidth > 65535 || nHeight > 65535)
        nWidth = nHeight = 0;
    m_sizeMap = CMySize{nWidth, nHeight};
    m_sizeWorld = CMySize{nWidth * _CELL_WIDTH, nHeight * _CELL_HEIGHT};
    // The world point of cell (0, 0), on which the conversions between cells and world rest. The
    // map is a diamond, so its top cell lies half the world's width to the right.
    m_posOrigin = CMyPos{nWidth * 32, 16};
    m_vecCellRecord.clear();
    m_objCellRecordIndex.clear();
    m_mapCellOverride.clear();
    m_mapBlock.clear();
    m_mapFloorHeight.clear();
    m_mapRegion.clear();
    // Multiplied as size_t because 65535 * 65535 does not fit an int.
    const size_t nCells = static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight);
    if (bClearCells) {
        m_vecCellInfo.assign(nCells, 0);
    } else {
        m_vecCellInfo.clear();
        m_vecCellInfo.resize(nCells);
    }
    // The table was just emptied, so this record gets index 0, the one a zeroed cell entry refers
    // to. Without it RecordAt would find nothing for such cells and ChangeRecord would refuse to
    // write them.
    if (!m_vecCellInfo.empty())
        GetCellRecordIndex(CellRecord{0, 0, 0});
}

// Cells with equal values share one record, found through its packed key, so the table grows with
// the number of different records rather than of cells. Returns -1 when a new record is needed but
// the table is full. Adding one may move the table, so pointers from RecordAt must not be kept
// across this call.
int CGameMap::GetCellRecordIndex(const CellRecord& record) {
    const unsigned long long key = PackRecord(record);
    const int nFound = m_objCellRecordIndex.Find(key);
    if (nFound >= 0)
        return nFound;
    if (m_vecCellRecord.size() >= MAX_CELL_RECORDS)
        return -1;
    m_vecCellRecord.push_back(record);
    const int nIndex = static_cast<int>(m_vecCellRecord.size()) - 1;
    m_objCellRecordIndex.Insert(key, nIndex);
    return nIndex;
}

// Gives null for a position off the map, which the other readers rely on as their bounds check.
// Cells are stored row by row: on a map 100 wide, (5, 2) is entry 205.
const CellInfo* CGameMap::GetCell(int nPosX, int nPosY) const {
    if (nPosX < 0 || nPosY < 0 || nPosX >= m_sizeMap.iWidth || nPosY >= m_sizeMap.iHeight || m_vecCellInfo.empty())
        return nullptr;
    return &m_vecCellInfo[static_cast<size_t>(nPosY) * static_cast<size_t>(m_sizeMap.iWidth) +
                          static_cast<size_t>(nPosX)];
}

// The cast is sound because this method is not const, so the cells it reaches are not const
// either.
CellInfo* CGameMap::CellAt(int nPosX, int nPosY) { return const_cast<CellInfo*>(GetCell(nPosX, nPosY)); }

// Reads the stored mask without looking at overrides; a position off the map counts as masked.
int CGameMap::GetCellFlag(int nPosX, int nPosY) const {
    const CellRecord* pRecord = RecordAt(nPosX, nPosY);
    return pRecord ? pRecord->ucMask : 1;
}

// A linear scan that returns the first match in the layer's order, so when several objects stand
// on the cell the earlier one hides the rest. Heroes and players are passed over. Null means
// either no layer or no match.
CMapObj* CGameMap::FindLayerObjAt(int nPosX, int nPosY) {
    CInteractiveLayer* pLayer = GetInteractiveLayer();
    if (!pLayer) return nullptr;
    for (int i = 0; i < pLayer->GetObjAmount(); ++i) {
        CMapObj* pObj = pLayer->GetObjByIndex(i);
        if (!pObj || pObj->GetObjType() == MAPOBJ_HERO || pObj->GetObjType() == MAPOBJ_PLAYER) continue;
        CMyPos posCell{0, 0};
        pObj->GetPos(&posCell);
        if (posCell.x == nPosX && posCell.y == nPosY) return pObj;
    }
    return nullptr;
}

// The pointer leads into a shared record: other cells may use the same one, which is why it is
// const and why writes go through ChangeRecord.
const CellRecord* CGameMap::RecordAt(int nPosX, int nPosY) const {
    const CellInfo* pCell = GetCell(nPosX, nPosY);
    if (!pCell)
        return nullptr;
    const size_t nIndex = *pCell & 0x7FFF;
    return nIndex < m_vecCellRecord.size() ? &m_vecCellRecord[nIndex] : nullptr;
}

// Changes one cell by pointing it at another record instead of editing the shared one. If two
// cells use record 3 and one gets a new mask, that one moves to a matching or new record while the
// other stays on 3.
template <typename Change>
void CGameMap::ChangeRecord(int nPosX, int nPosY, Change change) {
    const CellRecord* pOld = RecordAt(nPosX, nPosY);
    if (!pOld)
        return;
    // A copy, because GetCellRecordIndex may grow the table and leave pOld dangling.
    CellRecord record = *pOld;
    change(record);
    const int nIndex = GetCellRecordIndex(record);
    // With the table full the cell silently keeps its old values. The top bit is carried over
    // since it is not part of the index.
    if (nIndex >= 0)
        *CellAt(nPosX, nPosY) = static_cast<CellInfo>((*CellAt(nPosX, nPosY) & 0x8000) | nIndex);
}

// The Raw readers see the stored record beneath an override. Off the map the mask is 1 while
// altitude and terrain are 0, so the outside reads as blocked, flat ground.
int CGameMap::GetMaskRaw(int nPosX, int nPosY) const {
    const CellRecord* r = RecordAt(nPosX, nPosY);
    return r ? r->ucMask : 1;
}

int CGameMap::GetAltitudeRaw(int nPosX, int nPosY) const {
    const CellRecord* r = RecordAt(nPosX, nPosY);
    return r ? r->sAltitude : 0;
}

int CGameMap::GetTerrainRaw(int nPosX, int nPosY) const {
    const CellRecord* r = RecordAt(nPosX, nPosY);
    return r ? r->usTerrain : 0;
}

// Values are cut to the record's field widths: a mask of 256 is stored as 0.
void CGameMap::SetMaskRaw(int nPosX, int nPosY, int nMask) {
    ChangeRecord(nPosX, nPosY, [nMask](CellRecord& r) { r.ucMask = static_cast<BYTE>(nMask); });
}

void CGameMap::SetAltitudeRaw(int nPosX, int nPosY, int nAltitude) {
    ChangeRecord(nPosX, nPosY, [nAltitude](CellRecord& r) { r.sAltitude = static_cast<SHORT>(nAltitude); });
}

void CGameMap::SetTerrainRaw(int nPosX, int nPosY, int nTerrain) {
    ChangeRecord(nPosX, nPosY, [nTerrain](CellRecord& r) { r.usTerrain = static_cast<WORD>(nTerrain); });
}

// An override wins, and it is looked up before the bounds check, so one placed off the map is
// still seen here.
int CGameMap::GetMask(int nPosX, int nPosY) const {
    auto it = m_mapCellOverride.find({nPosX, nPosY});
    return it != m_mapCellOverride.end() ? it->second.ucMask : GetMaskRaw(nPosX, nPosY);
}

int CGameMap::GetAltitude(int nPosX, int nPosY) const {
    auto it = m_mapCellOverride.find({nPosX, nPosY});
    return it != m_mapCellOverride.end() ? it->second.sAltitude : GetAltitudeRaw(nPosX, nPosY);
}

// Fetches both values with a single override lookup. Unlike GetMask, it checks the bounds first:
// off the map it returns FALSE, ignores overrides and leaves both outputs untouched.
BOOL CGameMap::GetCellMaskAltitude(int nPosX, int nPosY, int* pMask, int* pAltitude) const {
    const CellInfo* pCell = GetCell(nPosX, nPosY);
    if (!pCell)
        return FALSE;
    // Skips the map search in the common case of a map without overrides.
    if (!m_mapCellOverride.empty()) {
        auto it = m_mapCellOverride.find({nPosX, nPosY});
        if (it != m_mapCellOverride.end()) {
            *pMask = it->second.ucMask;
            *pAltitude = it->second.sAltitude;
            return TRUE;
        }
    }
    const size_t nIndex = *pCell & 0x7FFF;
    if (nIndex < m_vecCellRecord.size()) {
        *pMask = m_vecCellRecord[nIndex].ucMask;
        *pAltitude = m_vecCellRecord[nIndex].sAltitude;
    } else {
        *pMask = 1;
        *pAltitude = 0;
    }
    return TRUE;
}

int CGameMap::GetTerrain(int nPosX, int nPosY) const {
    auto it = m_mapCellOverride.find({nPosX, nPosY});
    return it != m_mapCellOverride.end() ? it->second.usTerrain : GetTerrainRaw(nPosX, nPosY);
}

// While an override covers the cell the change goes into it and the stored record keeps its value.
// RemoveCellOverride therefore discards such changes and brings back what was there before.
void CGameMap::SetMask(int nPosX, int nPosY, int nMask) {
    auto it = m_mapCellOverride.find({nPosX, nPosY});
    if (it != m_mapCellOverride.end())
        it->second.ucMask = static_cast<BYTE>(nMask);
    else
        SetMaskRaw(nPosX, nPosY, nMask);
}

void CGameMap::SetAltitude(int nPosX, int nPosY, int nAltitude) {
    auto it = m_mapCellOverride.find({nPosX, nPosY});
    if (it != m_mapCellOverride.end())
        it->second.sAltitude = static_cast<SHORT>(nAltitude);
    else
        SetAltitudeRaw(nPosX, nPosY, nAltitude);
}

// A cell holds one override at a time: a second call replaces the first, it does not stack on it.
// The position is not checked against the map.
void CGameMap::AddCellOverride(int nPosX, int nPosY, int nTerrain, int nMask, int nAltitude) {
    m_mapCellOverride[{nPosX, nPosY}] =
        CellOverride{static_cast<WORD>(nTerrain), static_cast<BYTE>(nMask), static_cast<SHORT>(nAltitude)};
}

void CGameMap::RemoveCellOverride(int nPosX, int nPosY) { m_mapCellOverride.erase({nPosX, nPosY}); }

BOOL CGameMap::HasCellOverride(int nPosX, int nPosY) const {
    return m_mapCellOverride.count({nPosX, nPosY}) != 0;
}

// Three sources in order: off the map is blocked, then an explicit mark from SetCellBlock, then
// the mask with its override. A mark of 0 thus opens a cell that its mask would close, and a mark
// is returned as it was set, not reduced to 0 or 1.
int CGameMap::GetCellBlock(int nPosX, int nPosY) const {
    if (!GetCell(nPosX, nPosY))
        return 1;
    auto it = m_mapBlock.find({nPosX, nPosY});
    if (it != m_mapBlock.end())
        return it->second;
    return GetMask(nPosX, nPosY) != 0 ? 1 : 0;
}

void CGameMap::SetCellBlock(int nPosX, int nPosY, int nMark) {
    if (GetCell(nPosX, nPosY))
        m_mapBlock[{nPosX, nPosY}] = nMark;
}

int CGameMap::GetFloorHeight(int nPosX, int nPosY) const {
    auto it = m_mapFloorHeight.find({nPosX, nPosY});
    return it == m_mapFloorHeight.end() ? 0 : it->second;
}

// Floor heights are kept apart from altitude, so setting one does not change what GetAltitude
// returns. Positions off the map are ignored.
void CGameMap::SetFloorHeight(int nPosX, int nPosY, int nHeight) {
    if (GetCell(nPosX, nPosY))
        m_mapFloorHeight[{nPosX, nPosY}] = nHeight;
}

// Objects of the listed types report their own base; other types, and null, count as one cell.
CMySize CGameMap::GetFootprint(CMapObj* pObj) {
    CMySize size{1, 1};
    if (!pObj)
        return size;
    const int nType = pObj->GetObjType();
    if (nType == MAP_TERRAIN_PART || nType == 4 || nType == 20)
        pObj->GetBase(&size);
    return size;
}

void CGameMap::GetMapSize(int* pWidth, int* pHeight) const {
    *pWidth = m_sizeMap.iWidth;
    *pHeight = m_sizeMap.iHeight;
}

void CGameMap::GetBgSize(int* pWidth, int* pHeight) {
    *pWidth = 0;
    *pHeight = 0;
    if (CTerrainLayer* pTerrain = GetTerrainLayer()) {
        int size[2] = {0, 0};
        pTerrain->GetBgSize(size);
        *pWidth = size[0];
        *pHeight = size[1];
    }
}

// The world point of the background's top left corner, with the background centred on the map. It
// depends on the terrain layer, so it is worked out at each call rather than stored; with no layer
// the size is 0 and the map's centre itself comes back.
void CGameMap::GetBgOrigin(int* pX, int* pY) {
    int w = 0, h = 0;
    GetBgSize(&w, &h);
    *pX = m_posOrigin.x - w / 2;
    *pY = m_posOrigin.y + m_sizeMap.iHeight * 16 - h / 2;
    // With an even height the middle is a corner between cells, half a cell higher. For height 10
    // that is 16 + 160 - 16 = 160, halfway between cells (4, 4) at 144 and (5, 5) at 176.
    if (m_sizeMap.iHeight % 2 == 0)
        *pY -= 16;
}

// Gives the centre of the cell's diamond: a step in x moves 32 right and 16 down, a step in y 32
// left and 16 down. On a map 100 wide the origin is (3200, 16), so cell (5, 2) lies at (3296,
// 128).
void CGameMap::Cell2World(int nCellX, int nCellY, int* pWorldX, int* pWorldY) const {
    // Cells from outside (a server's words) may lie far off any map: the
    // point is worked out wide and held to the ints' range.
    const auto clamp = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    *pWorldX = clamp(m_posOrigin.x + (static_cast<long long>(nCellX) - nCellY) * 32);
    *pWorldY = clamp(m_posOrigin.y + (static_cast<long long>(nCellX) + nCellY) * 16);
}

void CGameMap::World2Cell(int nWorldX, int nWorldY, int* pCellX, int* pCellY) const {
    const double dx = static_cast<double>(nWorldX) - m_posOrigin.x;
    const double dy = static_cast<double>(nWorldY) - m_posOrigin.y;
    *pCellX = RoundHalf(dx / 64 + dy / 32);
    *pCellY = RoundHalf(dy / 32 - dx / 64);
}

// Shifts by the view position alone. The scale plays no part, so a scaled screen point must first
// go through UnscaleScreenPos.
void CGameMap::World2Screen(int nWorldX, int nWorldY, int* pScreenX, int* pScreenY) const {
    *pScreenX = nWorldX - m_posView.x;
    *pScreenY = nWorldY - m_posView.y;
}

void CGameMap::Screen2World(int nScreenX, int nScreenY, int* pWorldX, int* pWorldY) const {
    *pWorldX = nScreenX + m_posView.x;
    *pWorldY = nScreenY + m_posView.y;
}

void CGameMap::Cell2Screen(int nCellX, int nCellY, int* pScreenX, int* pScreenY) const {
    int x = 0, y = 0;
    Cell2World(nCellX, nCellY, &x, &y);
    World2Screen(x, y, pScreenX, pScreenY);
}

void CGameMap::Screen2CellClamped(int nScreenX, int nScreenY, int* pCellX, int* pCellY) const {
    int cx = 0, cy = 0;
    World2Cell(nScreenX + m_posView.x, nScreenY + m_posView.y, &cx, &cy);
    // The upper bound goes first so that an empty map, where it gives -1, still ends at 0. GetCell
    // returns null for that cell.
    if (cx >= m_sizeMap.iWidth)
        cx = m_sizeMap.iWidth - 1;
    if (cx < 0)
        cx = 0;
    if (cy >= m_sizeMap.iHeight)
        cy = m_sizeMap.iHeight - 1;
    if (cy < 0)
        cy = 0;
    *pCellX = cx;
    *pCellY = cy;
}

namespace {

// A world point near the ints' ends (a far-off cell from a map file or a
// server) moved by the background's origin, held to the ints' range.
int ShiftHeld(int nValue, long long llBy) {
    // Summed as long long so the addition itself cannot overflow before the clamp.
    return static_cast<int>(std::clamp<long long>(nValue + llBy, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

// The origin is widened before it is negated, since the smallest int has no positive counterpart.
void CGameMap::World2Bg(int nX, int nY, int* pX, int* pY) {
    int ox = 0, oy = 0;
    GetBgOrigin(&ox, &oy);
    *pX = ShiftHeld(nX, -static_cast<long long>(ox));
    *pY = ShiftHeld(nY, -static_cast<long long>(oy));
}

void CGameMap::Bg2World(int nX, int nY, int* pX, int* pY) {
    int ox = 0, oy = 0;
    GetBgOrigin(&ox, &oy);
    *pX = ShiftHeld(nX, ox);
    *pY = ShiftHeld(nY, oy);
}

void CGameMap::Cell2Bg(int nCellX, int nCellY, int* pX, int* pY) {
    int x = 0, y = 0;
    Cell2World(nCellX, nCellY, &x, &y);
    World2Bg(x, y, pX, pY);
}

void CGameMap::Screen2Bg(int nX, int nY, int* pX, int* pY) {
    int x = 0, y = 0;
    Screen2World(nX, nY, &x, &y);
    World2Bg(x, y, pX, pY);
}

void CGameMap::GetViewPosInBg(CMyPos* pPos) {
    int ox = 0, oy = 0;
    GetBgOrigin(&ox, &oy);
    *pPos = CMyPos{m_posView.x - ox, m_posView.y - oy};
}

void CGameMap::GetViewOrigin(int* pX, int* pY) const {
    *pX = m_posView.x;
    *pY = m_posView.y;
}

// Undoes the zoom about the centre of the view, where 128 is full size: at scale 64 a point 100
// from the centre moves to 200. It divides by the scale, which must not be 0. UnscaleScreenPos
// works the same way about the centre of the screen.
void CGameMap::ZoomPoint(int* pX, int* pY) const {
    const int w = m_sizeView.iWidth;
    const int h = m_sizeView.iHeight;
    *pX = w / 2 + (*pX - w / 2) * 128 / m_nScale;
    *pY = h / 2 + (*pY - h / 2) * 128 / m_nScale;
}

// At scale 64 on a screen 1024 wide, x = 712 is 200 from the centre and becomes 512 + 100 = 612.
// UnscaleScreenPos takes 612 back to 712, though at other scales the integer division may lose a
// point.
void CGameMap::ScaleScreenPos(int* pX, int* pY) {
    const CMySize screen = GetScreenSize();
    const int w = screen.iWidth, h = screen.iHeight, s = GetScale();
    *pX = w / 2 + s * (*pX - w / 2) / 128;
    *pY = h / 2 + s * (*pY - h / 2) / 128;
}

void CGameMap::UnscaleScreenPos(int* pX, int* pY) {
    const CMySize screen = GetScreenSize();
    const int w = screen.iWidth, h = screen.iHeight, s = GetScale();
    *pX = w / 2 + (*pX - w / 2) * 128 / s;
    *pY = h / 2 + (*pY - h / 2) * 128 / s;
}

// A point of the scaled screen on the unscaled one, lifted onto the terrain
// part under the mouse.
void CGameMap::UnscaleOntoFocusPart(int* pX, int* pY) {
    // Comes first because the part is then asked for its altitude at the unscaled point.
    UnscaleScreenPos(pX, pY);
    if (CInteractiveLayer* pLayer = GetInteractiveLayer()) {
        int nAltitude = 0;
        C2DMapTerrainPart* pPart = pLayer->GetFocusPart();
        if (pPart && pPart->GetAltitudeAt(*pX, *pY, &nAltitude))
            *pY += nAltitude;
    }
}

// Takes a point of the scaled screen and gives a cell held to the map, whereas ScaledScreen2World
// below leaves its point unbounded.
void CGameMap::Screen2Cell(int nX, int nY, int* pCellX, int* pCellY) {
    UnscaleOntoFocusPart(&nX, &nY);
    Screen2CellClamped(nX, nY, pCellX, pCellY);
}

void CGameMap::ScaledScreen2World(int nX, int nY, int* pX, int* pY) {
    UnscaleOntoFocusPart(&nX, &nY);
    Screen2World(nX, nY, pX, pY);
}

// Keeps the visible area inside the background. The position is the screen's top left corner,
// while the visible area is a rectangle of the view's size centred in that screen.
void CGameMap::ClampViewPos(CMyPos* pPos) {
    const CMySize screen = GetScreenSize();
    const int w = screen.iWidth, h = screen.iHeight;
    // Gap between the screen's edge and the view's. It turns negative when the view is larger than
    // the screen.
    const int mx = (w - m_sizeView.iWidth) / 2;
    const int my = (h - m_sizeView.iHeight) / 2;
    int bw = 0, bh = 0;
    GetBgSize(&bw, &bh);
    int maxX = 0, maxY = 0;
    // With a screen of 1024, a view of 512 and a background of 4000, the margin is 256 and the
    // furthest position is 4000 + 256 - 1024 = 3232 from the background's left. The view then ends
    // at 3232 + 256 + 512 = 4000, right on the edge.
    Bg2World(bw + mx - w, bh + my - h, &maxX, &maxY);
    int ox = 0, oy = 0;
    GetBgOrigin(&ox, &oy);
    if (pPos->x > maxX)
        pPos->x = maxX;
    if (pPos->y > maxY)
        pPos->y = maxY;
    // The lower bounds are applied last, so a background smaller than the view is aligned to its
    // left and top edges.
    if (pPos->x < ox - mx)
        pPos->x = ox - mx;
    if (pPos->y < oy - my)
        pPos->y = oy - my;
}

BOOL CGameMap::IsPosInView(CMyPos posCell, int nMargin) const {
    // The view is centred on the screen's centre, whatever the scale.
    int tx = 0, ty = 0;
    const CMySize screen = GetScreenSize();
    Screen2World(screen.iWidth / 2, screen.iHeight / 2, &tx, &ty);
    tx -= m_sizeView.iWidth / 2;
    ty -= m_sizeView.iHeight / 2;
    const int nScale = GetScale();
    // The margin is in cells, 64 by 32 points at full scale, and widens as the scale shrinks: 2
    // cells give 128 and 64 points at scale 128, but 256 and 128 at scale 64.
    const int mx = nMargin * 8192 / nScale;
    const int my = nMargin * 4096 / nScale;
    int wx = 0, wy = 0;
    Cell2World(posCell.x, posCell.y, &wx, &wy);
    return wx >= tx - mx && wx <= tx + m_sizeView.iWidth + mx && wy >= ty - my && wy <= ty + m_sizeView.iHeight + my;
}

// The flat grid has 64 by 32 point tiles and its y runs upward, against the world's. The offsets
// make this the inverse of Flat2World: on a map of 100 by 100, flat (10, 20) is world (-2560,
// 2544), and here 608 / 64 + 0.5 gives 10 and 624 / 32 + 0.5 gives 20.
void CGameMap::World2Flat(int nX, int nY, int* pFlatX, int* pFlatY) {
    const int nWorldHeight = m_sizeMap.iHeight * 32;
    *pFlatX = RoundHalf((m_posOrigin.x + nX - 32) / 64.0 + 0.5);
    *pFlatY = RoundHalf((nWorldHeight - m_posOrigin.y - nY - 16) / 32.0 + 0.5);
}

void CGameMap::Flat2World(int nFlatX, int nFlatY, int* pX, int* pY) {
    const int nWorldHeight = m_sizeMap.iHeight * 32;
    *pX = nFlatX * 64 - m_posOrigin.x;
    *pY = nWorldHeight - nFlatY * 32 - m_posOrigin.y;
}

void CGameMap::Flat2Cell(int nFlatX, int nFlatY, int* pCellX, int* pCellY) {
    int x = 0, y = 0;
    Flat2World(nFlatX, nFlatY, &x, &y);
    World2Cell(x, y, pCellX, pCellY);
}

// Splits the circle into eight sectors by comparing a hundred times the slope dy / dx with 41 and
// 241, close to the tangents of 22.5 and 67.5 degrees. Multiplying both sides by the absolute dx
// avoids a division. From (0, 0), (10, 3) gives 300 < 410 and so 5, while (10, 5) gives 500 and so
// 6. Two equal points give 3.
int CGameMap::GetDirection(int nX0, int nY0, int nX1, int nY1) const {
    const long long dx = static_cast<long long>(nX1) - nX0;
    const long long dy = static_cast<long long>(nY1) - nY0;
    if (dx == 0)
        return dy > 0 ? 7 : 3;
    if (dy == 0)
        return dx < 0 ? 1 : 5;
    const long long adx = std::llabs(dx);
    // The sign of dx is folded in so that opposite directions share a slope range; each branch
    // then tells them apart by dx.
    const long long v = 100LL * dy * (dx > 0 ? 1 : -1);
    if (v >= -241 * adx && v < -41 * adx)
        return dx > 0 ? 4 : 0;
    if (v >= -41 * adx && v < 41 * adx)
        return dx > 0 ? 5 : 1;
    if (v >= 41 * adx && v < 241 * adx)
        return dx > 0 ? 6 : 2;
    return dy > 0 ? 7 : 3;
}

double CGameMap::GetDistanceF(int nX0, int nY0, int nX1, int nY1) {
    const double dx = static_cast<double>(nX0) - nX1;
    const double dy = static_cast<double>(nY0) - nY1;
    return std::sqrt(dx * dx + dy * dy);
}

// Distance rounded to whole cells. For sizes 2 and 3 the starting cell is first moved according to
// the direction of the target; for other sizes it is measured as given.
int CGameMap::GetDistance(int nX0, int nY0, int nX1, int nY1, int nSize) {
    long long x = nX0, y = nY0;
    if (nSize == 2) {
        const int nDir = GetDirection(nX0, nY0, nX1, nY1);
        const int Dir = nDir;
        if (!(Dir >= 0 && Dir < _MAP_DIRECTIONS))
            LogAssert("Dir>=0 && Dir<_MAX_DIRECTION", __LINE__, MY_SOURCE_FILE);
        if (nDir == 1 || nDir == 2)
            x = nX0 - 1LL;
        if (nDir == 3) {
            x = nX0 - 1LL;
            y = nY0 - 1LL;
        }
        if (nDir == 4 || nDir == 5)
            y = nY0 - 1LL;
    } else if (nSize == 3) {
        // For size 3 the centre is the cell one back on both axes. The direction is taken from
        // there, and one step that way gives the cell to measure from.
        const int nDir = GetDirection(nX0 - 1, nY0 - 1, nX1, nY1);
        x = nX0 - 1LL + _MAP_DELTA_X[nDir];
        y = nY0 - 1LL + _MAP_DELTA_Y[nDir];
    }
    const long long q = (x - nX1) * (x - nX1) + (y - nY1) * (y - nY1);
    // The smallest n >= 1 with n * n > q, then the nearer of n and n - 1.
    long long n = static_cast<long long>(std::sqrt(static_cast<double>(q)));
    if (n < 1)
        n = 1;
    // The floating square root is a first guess: a large q has more digits than a double holds, so
    // both loops correct it in whole numbers.
    while (n > 1 && (n - 1) * (n - 1) > q)
        --n;
    while (n * n <= q)
        ++n;
    const long long s = n - 1;
    // Compares q with the midpoint of the two squares. Between 9 and 16, q = 12 gives 6 < 7 and so
    // 3, while q = 13 gives 8 >= 7 and so 4. For q = 0 the result is 0.
    return static_cast<int>(2 * (q - s * s) >= n * n - s * s ? n : s);
}

// Each axis is tested by itself, so the range is a square: 18 cells off on both axes is still
// within it, 19 on one is not.
BOOL CGameMap::IsOutOfRange(CMyPos posA, CMyPos posB) {
    return std::llabs(static_cast<long long>(posA.x) - posB.x) > 18 ||
           std::llabs(static_cast<long long>(posA.y) - posB.y) > 18;
}

// Walks the longer axis one cell at a time and rounds the other, halves away from zero. The start
// is left out and the end included, so equal points give an empty list. From (0, 0) to (4, 2) the
// points are (1, 1), (2, 1), (3, 2) and (4, 2).
void CGameMap::GetLinePoints(int nX0, int nY0, int nX1, int nY1, std::vector<CMyPos>& vecPoints) const {
    vecPoints.clear();
    const long long dx = static_cast<long long>(nX1) - nX0;
    const long long dy = static_cast<long long>(nY1) - nY0;
    const long long adx = std::llabs(dx);
    const long long ady = std::llabs(dy);
    if (adx == 0 && ady == 0)
        return;
    if (ady < adx) {
        // Half a divisor with the sign of the slope, because integer division truncates toward
        // zero. For dy = 0 the quotient is -1/2, which truncates to 0 and keeps the line level.
        const long long sgn = dy > 0 ? 1 : -1;
        const long long step = dx > 0 ? 1 : -1;
        for (long long t = 1; t <= adx; ++t)
            vecPoints.push_back(
                CMyPos{static_cast<int>(nX0 + t * step), static_cast<int>(nY0 + (2 * t * dy + sgn * adx) / (2 * adx))});
    } else {
        const long long sgn = dx > 0 ? 1 : -1;
        const long long step = dy > 0 ? 1 : -1;
        for (long long t = 1; t <= ady; ++t)
            vecPoints.push_back(
                CMyPos{static_cast<int>(nX0 + (2 * t * dx + sgn * ady) / (2 * ady)), static_cast<int>(nY0 + t * step)});
    }
}

// Appends to vecCells without clearing it. posHighest is left as the caller set it when no point
// of the line is on the map, so it should hold a sensible value beforehand. The starting cell is
// not looked at.
void CGameMap::CollectLineCells(std::vector<const CellInfo*>& vecCells, CMyPos& posHighest, CMyPos posFrom,
                                CMyPos posTo, int /*nUnused*/) const {
    std::vector<CMyPos> points;
    GetLinePoints(posFrom.x, posFrom.y, posTo.x, posTo.y, points);
    // Lower than a 16-bit altitude can be, so the first cell on the map is taken whatever its
    // height.
    int nHighest = -65535;
    for (const CMyPos& p : points) {
        const CellInfo* pCell = GetCell(p.x, p.y);
        // Skipped rather than ending the walk, as a line that starts off the map may still enter
        // it.
        if (!pCell)
            continue;
        vecCells.push_back(pCell);
        const int nAltitude = GetAltitude(p.x, p.y);
        // A strict comparison, so among equal heights the cell nearest the start is kept.
        // Overrides count, since GetAltitude is used.
        if (nAltitude > nHighest) {
            nHighest = nAltitude;
            posHighest = p;
        }
    }
}

// Same walk with the cells thrown away, so posHighest likewise stays unchanged when the line has
// no cell on the map.
void CGameMap::FindHighestOnLine(CMyPos& posHighest, CMyPos posFrom, CMyPos posTo, int nUnused) {
    std::vector<const CellInfo*> cells;
    CollectLineCells(cells, posHighest, posFrom, posTo, nUnused);
}
