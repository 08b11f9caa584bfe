#include "map/2DMapPuzzleObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "map/GameMap.h"
#include "map/MapFileRead.h"
#include "map/MapLayer.h"

void C2DMapPuzzleObj::SetLayer(MapLayer* pLayer) {
    C2DMapObj::SetLayer(pLayer);
    m_bmpPuzzle.SetOwner(pLayer);
}

BOOL C2DMapPuzzleObj::Load(FILE* pFile) {
    char szFileName[260];
    if (!MapFileReadText(pFile, szFileName, sizeof(szFileName)))
        return FALSE;
    ASSERT(m_bmpPuzzle.Load(szFileName));
    SafeStrCopy(m_szFile, sizeof(m_szFile), szFileName);
    return TRUE;
}

namespace {

// A point worked out wide, held where it and its negation are ints: the
// layer's move rates come from the map file and may be anything.
int HeldPoint(double dValue) {
    constexpr double kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(dValue), -kMax, kMax));
}

}  // namespace

CMyPos C2DMapPuzzleObj::GetOrigin() {
    CGameMap* pMap = GetMap();
    MapLayer* pLayer = GetLayer();
    if (!pMap || !pLayer)
        return CMyPos{0, 0};
    int w = 0, h = 0;
    pMap->GetMapSize(&w, &h);
    const double cx = w * 32.0, cy = h * 16.0;
    const CMySize screen = CGameMap::GetScreenSize();
    CMyPos view{0, 0};
    pMap->GetViewPos(&view);
    const double vx = static_cast<double>(view.x) + screen.iWidth / 2;
    const double vy = static_cast<double>(view.y) + screen.iHeight / 2;
    const double px = pLayer->GetMoveRateX(), py = pLayer->GetMoveRateY();
    // The rate's share of the view's distance from the middle, cut toward 0 as
    // the int division cuts it.
    const double dx = cx + std::trunc(px * (vx - cx) / 100), dy = cy + std::trunc(py * (vy - cy) / 100);
    const CMySize picture = m_bmpPuzzle.GetSize();
    return CMyPos{HeldPoint(dx - screen.iWidth / 2 + picture.iWidth / 2 - cx),
                  HeldPoint(dy - screen.iHeight / 2 + picture.iHeight / 2 - cy)};
}

void C2DMapPuzzleObj::Process(BOOL* /*pbOver*/) {
    MapLayer* pLayer = GetLayer();
    if (!GetMap() || !pLayer)
        return;
    const CMyPos o = GetOrigin();
    m_bmpPuzzle.SetScrollRate(pLayer->GetMoveRateX(), pLayer->GetMoveRateY());
    m_bmpPuzzle.Prepare(-o.x, -o.y);
}

void C2DMapPuzzleObj::Show(int /*nParam*/) {
    if (!GetMap())
        return;
    const CMyPos o = GetOrigin();
    m_bmpPuzzle.Show(-o.x, -o.y, m_bShowGrid);
}
