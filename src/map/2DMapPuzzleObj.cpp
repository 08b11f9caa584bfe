#include "map/2DMapPuzzleObj.h"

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

CMyPos C2DMapPuzzleObj::GetOrigin() {
    CGameMap* pMap = GetMap();
    MapLayer* pLayer = GetLayer();
    if (!pMap || !pLayer)
        return CMyPos{0, 0};
    int w = 0, h = 0;
    pMap->GetMapSize(&w, &h);
    const CMyPos centre{w * 32, h * 16};
    const CMySize screen = CGameMap::GetScreenSize();
    CMyPos view{0, 0};
    pMap->GetViewPos(&view);
    const CMyPos viewCentre{view.x + screen.iWidth / 2, view.y + screen.iHeight / 2};
    const int px = pLayer->GetMoveRateX(), py = pLayer->GetMoveRateY();
    const CMyPos drawn{centre.x + px * (viewCentre.x - centre.x) / 100,
                       centre.y + py * (viewCentre.y - centre.y) / 100};
    const CMySize picture = m_bmpPuzzle.GetSize();
    return CMyPos{drawn.x - screen.iWidth / 2 + picture.iWidth / 2 - centre.x,
                  drawn.y - screen.iHeight / 2 + picture.iHeight / 2 - centre.y};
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
