#include "map/GameMap.h"

#include <cmath>
#include <cstdlib>

#include "map/MapLayer.h"
#include "role/GamePlayerSet.h"

namespace {

// Truncate, then one up when v + 0.5 truncates higher (halves round up for v >= 0).
int RoundHalf(double v) {
    const int t = static_cast<int>(v);
    return static_cast<int>(v + 0.5) > t ? t + 1 : t;
}

class CInteractiveLayer : public MapLayer {
public:
    int GetType() override { return LAYER_INTERACTIVE; }
};

}  // namespace

CGameMap::CGameMap()
    : m_pPlayerSet(std::make_unique<CGamePlayerSet>(this)), m_pInteractive(std::make_unique<CInteractiveLayer>()) {
    m_pInteractive->SetMap(this);
}

CGameMap::~CGameMap() = default;

void CGameMap::ResetGrid(int nWidth, int nHeight) {
    m_nWidth = nWidth > 0 ? nWidth : 0;
    m_nHeight = nHeight > 0 ? nHeight : 0;
    m_vecCell.assign(static_cast<size_t>(m_nWidth) * m_nHeight, CellInfo{0, 0, 0, 0});
    m_mapBlock.clear();
    m_mapRegion.clear();
    m_posOrigin = CMyPos{m_nWidth * 32, 16};
}

void CGameMap::GetMapSize(int* pWidth, int* pHeight) const {
    *pWidth = m_nWidth;
    *pHeight = m_nHeight;
}

const CellInfo* CGameMap::GetCell(int nPosX, int nPosY) const {
    if (nPosX < 0 || nPosY < 0 || nPosX >= m_nWidth || nPosY >= m_nHeight)
        return nullptr;
    return &m_vecCell[static_cast<size_t>(nPosY) * m_nWidth + nPosX];
}

CellInfo* CGameMap::CellAt(int nPosX, int nPosY) { return const_cast<CellInfo*>(GetCell(nPosX, nPosY)); }

int CGameMap::GetCellBlock(int nPosX, int nPosY) const {
    const CellInfo* cell = GetCell(nPosX, nPosY);
    if (!cell)
        return 1;
    auto it = m_mapBlock.find({nPosX, nPosY});
    if (it != m_mapBlock.end())
        return it->second;
    return cell->ucMask != 0 ? 1 : 0;
}

void CGameMap::SetCellBlock(int nPosX, int nPosY, int nMark) {
    if (GetCell(nPosX, nPosY))
        m_mapBlock[{nPosX, nPosY}] = nMark;
}

int CGameMap::GetAltitude(int nPosX, int nPosY) const {
    const CellInfo* cell = GetCell(nPosX, nPosY);
    return cell ? cell->sAltitude : 0;
}

int CGameMap::GetFloorHeight(int nPosX, int nPosY) const {
    const CellInfo* cell = GetCell(nPosX, nPosY);
    return cell ? cell->sFloorHeight : 0;
}

int CGameMap::GetTerrain(int nPosX, int nPosY) const {
    const CellInfo* cell = GetCell(nPosX, nPosY);
    return cell ? cell->usTerrain : 0;
}

void CGameMap::SetAltitude(int nPosX, int nPosY, int nAltitude) {
    if (CellInfo* cell = CellAt(nPosX, nPosY))
        cell->sAltitude = static_cast<SHORT>(nAltitude);
}

void CGameMap::SetFloorHeight(int nPosX, int nPosY, int nHeight) {
    if (CellInfo* cell = CellAt(nPosX, nPosY))
        cell->sFloorHeight = static_cast<SHORT>(nHeight);
}

void CGameMap::SetTerrain(int nPosX, int nPosY, int nTerrain) {
    if (CellInfo* cell = CellAt(nPosX, nPosY))
        cell->usTerrain = static_cast<WORD>(nTerrain);
}

void CGameMap::SetMask(int nPosX, int nPosY, int nMask) {
    if (CellInfo* cell = CellAt(nPosX, nPosY))
        cell->ucMask = static_cast<BYTE>(nMask);
}

void CGameMap::Cell2World(int nCellX, int nCellY, int* pWorldX, int* pWorldY) const {
    *pWorldX = m_posOrigin.x + (nCellX - nCellY) * 32;
    *pWorldY = m_posOrigin.y + (nCellX + nCellY) * 16;
}

void CGameMap::World2Cell(int nWorldX, int nWorldY, int* pCellX, int* pCellY) const {
    const double dx = nWorldX - m_posOrigin.x;
    const double dy = nWorldY - m_posOrigin.y;
    *pCellX = RoundHalf(dx / 64 + dy / 32);
    *pCellY = RoundHalf(dy / 32 - dx / 64);
}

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
    if (cx >= m_nWidth)
        cx = m_nWidth - 1;
    if (cx < 0)
        cx = 0;
    if (cy >= m_nHeight)
        cy = m_nHeight - 1;
    if (cy < 0)
        cy = 0;
    *pCellX = cx;
    *pCellY = cy;
}

int CGameMap::GetDirection(int nX0, int nY0, int nX1, int nY1) const {
    const int dx = nX1 - nX0;
    const int dy = nY1 - nY0;
    if (dx == 0)
        return dy > 0 ? 7 : 3;
    if (dy == 0)
        return dx < 0 ? 1 : 5;
    const long long adx = std::llabs(dx);
    const long long v = 100LL * dy * (dx > 0 ? 1 : -1);
    if (v >= -241 * adx && v < -41 * adx)
        return dx > 0 ? 4 : 0;
    if (v >= -41 * adx && v < 41 * adx)
        return dx > 0 ? 5 : 1;
    if (v >= 41 * adx && v < 241 * adx)
        return dx > 0 ? 6 : 2;
    return dy > 0 ? 7 : 3;
}

void CGameMap::GetLinePoints(int nX0, int nY0, int nX1, int nY1, std::vector<CMyPos>& vecPoints) const {
    vecPoints.clear();
    const int dx = nX1 - nX0;
    const int dy = nY1 - nY0;
    const int adx = std::abs(dx);
    const int ady = std::abs(dy);
    if (adx == 0 && ady == 0)
        return;
    if (ady < adx) {
        const int sgn = dy > 0 ? 1 : -1;
        const int step = dx > 0 ? 1 : -1;
        for (int t = 1; t <= adx; ++t)
            vecPoints.push_back(CMyPos{nX0 + t * step, nY0 + (2 * t * dy + sgn * adx) / (2 * adx)});
    } else {
        const int sgn = dx > 0 ? 1 : -1;
        const int step = dy > 0 ? 1 : -1;
        for (int t = 1; t <= ady; ++t)
            vecPoints.push_back(CMyPos{nX0 + (2 * t * dx + sgn * ady) / (2 * ady), nY0 + t * step});
    }
}

void CGameMap::FindHighestCell(std::vector<const CellInfo*>& vecCells, CMyPos& posHighest, CMyPos posFrom,
                               CMyPos posTo, int /*nSamples*/) const {
    std::vector<CMyPos> points;
    GetLinePoints(posFrom.x, posFrom.y, posTo.x, posTo.y, points);
    int highest = -65535;
    for (const CMyPos& p : points) {
        const CellInfo* cell = GetCell(p.x, p.y);
        if (!cell)
            continue;
        vecCells.push_back(cell);
        if (GetAltitude(p.x, p.y) > highest) {
            highest = GetAltitude(p.x, p.y);
            posHighest = p;
        }
    }
}

void CGameMap::GetViewOrigin(int* pX, int* pY) const {
    *pX = m_posView.x;
    *pY = m_posView.y;
}

void CGameMap::ZoomPoint(int* pX, int* pY) const {
    const int w = m_sizeView.iWidth;
    const int h = m_sizeView.iHeight;
    *pX = w / 2 + (*pX - w / 2) * 128 / m_nScale;
    *pY = h / 2 + (*pY - h / 2) * 128 / m_nScale;
}

BOOL CGameMap::IsPosInView(CMyPos posCell, int nMargin) const {
    int tx = 0, ty = 0;
    Screen2World(m_sizeView.iWidth / 2, m_sizeView.iHeight / 2, &tx, &ty);
    tx -= m_sizeView.iWidth / 2;
    ty -= m_sizeView.iHeight / 2;
    const int mx = nMargin * 8192 / m_nScale;
    const int my = nMargin * 4096 / m_nScale;
    int wx = 0, wy = 0;
    Cell2World(posCell.x, posCell.y, &wx, &wy);
    return wx >= tx - mx && wx <= tx + m_sizeView.iWidth + mx && wy >= ty - my &&
           wy <= ty + m_sizeView.iHeight + my;
}

void CGameMap::AddShowObj(CMapObj* pObj) {
    if (pObj)
        m_vecShow.push_back(pObj);
}

BOOL CGameMap::HitTestById(OBJID /*idRole*/) { return FALSE; }

BOOL CGameMap::HitTestById2(OBJID /*idRole*/) { return FALSE; }

int CGameMap::GetRegionId(CMyPos posCell) const {
    auto it = m_mapRegion.find({posCell.x, posCell.y});
    return it == m_mapRegion.end() ? 0 : it->second;
}

void CGameMap::SetRegionId(CMyPos posCell, int nRegion) { m_mapRegion[{posCell.x, posCell.y}] = nRegion; }

void CGameMap::ReportRolePos(CMyPos /*posWorld*/, int /*nKind*/) { ++m_nReportedRoles; }

CMapObjEntry* CGameMap::GetMapObjByIndex(int nIndex) {
    if (nIndex < 0 || nIndex >= GetMapObjAmount())
        return nullptr;
    return &m_vecMapObj[static_cast<size_t>(nIndex)];
}

MapLayer* CGameMap::GetLayer(int nKind) { return nKind == LAYER_INTERACTIVE ? m_pInteractive.get() : nullptr; }

CGameMap* GetGameMap() {
    static CGameMap* s_pMap = new CGameMap;
    return s_pMap;
}
