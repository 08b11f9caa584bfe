/*
 * Cuts a rectangle out of a map's mini-map picture and draws it into the view rectangle. The
 * source size is the view size divided by the zoom, placed around a centre that is pulled back
 * from the picture's edges when it is set. Position conversions pass through background
 * coordinates: the scale links picture and background, and the map links background and world. The
 * map is looked up by its handle on use, so a missing map shows up as null or FALSE where it is
 * needed.
 */
#include "base/MiniMapView.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "base/BaseFunc.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "platform/data/GameDataSet.h"

namespace {

const char kMiniMapAniFile[] = "ani/MiniMap.ani";
constexpr DWORD kMiniMapAniLife = 30000;

// The fraction dropped; a zoom of 0 or a huge size stays inside int.
int TruncToInt(double dValue) {
    // NaN, as from a view size of 0 over a zoom of 0, compares false with both bounds, so it is
    // caught before the cast.
    if (std::isnan(dValue)) return 0;
    if (dValue >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (dValue <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(dValue);
}

LONG Saturate(long long nValue) {
    if (nValue > INT_MAX) return INT_MAX;
    if (nValue < INT_MIN) return INT_MIN;
    return static_cast<LONG>(nValue);
}

}  // namespace

CGameMap* CMiniMapView::GetMap() const { return GetGameMapManager()->GetMap(m_idMap); }

platform::data::IDataAni* CMiniMapView::GetMiniMapAni(int nExigence) const {
    CGameMap* pMap = GetMap();
    if (!pMap) return nullptr;
    char szTitle[16];
    std::snprintf(szTitle, sizeof(szTitle), "%u", static_cast<unsigned>(pMap->GetDocID()));
    return GameDataSetQuery()->GetDataAni(kMiniMapAniFile, szTitle, nExigence, kMiniMapAniLife);
}

IMyBitmap* CMiniMapView::GetPicture() const {
    platform::data::IDataAni* pAni = GetMiniMapAni(0);
    return pAni ? pAni->GetFrame(m_nFrame) : nullptr;
}

void CMiniMapView::Show() {
    // Set again at every showing, so the fixed point is clamped for the current zoom, and before
    // the source rectangle is derived from the centre.
    if (m_bFixedCenter) SetCenter(m_posFixedCenter.x, m_posFixedCenter.y);
    RECT rect;
    CalcSourceRect(&rect);
    if (IMyBitmap* pPicture = GetPicture()) pPicture->ShowEx(m_nViewX, m_nViewY, &rect, m_nViewWidth, m_nViewHeight);
}

void CMiniMapView::GetSourceSize(int& nWidth, int& nHeight) const {
    nWidth = TruncToInt(m_nViewWidth / static_cast<double>(m_fZoom));
    nHeight = TruncToInt(m_nViewHeight / static_cast<double>(m_fZoom));
}

// Keeps the result in m_rectSource, which is itself handed back when pRect is null. A 200 by 100
// view at zoom 0.5 covers 400 by 200, so a centre of (300, 250) gives left 100, top 150, right
// 500, bottom 350.
RECT* CMiniMapView::CalcSourceRect(RECT* pRect) {
    int w = 0, h = 0;
    GetSourceSize(w, h);
    // Wide sums: an extreme zoom or centre saturates instead of wrapping.
    const long long nLeft = static_cast<long long>(m_posCenter.x) - w / 2;
    const long long nTop = static_cast<long long>(m_posCenter.y) - h / 2;
    m_rectSource.left = Saturate(nLeft);
    m_rectSource.right = Saturate(nLeft + w);
    m_rectSource.top = Saturate(nTop);
    m_rectSource.bottom = Saturate(nTop + h);
    if (!pRect) return &m_rectSource;
    *pRect = m_rectSource;
    return pRect;
}

void CMiniMapView::FitAspect(int& nWidth, int& nHeight) const {
    if (m_bAspectMode) {
        if (m_nViewHeight != 0) nWidth = RoundToInt(static_cast<double>(m_nViewWidth) * nHeight / m_nViewHeight);
    } else {
        if (m_nViewWidth != 0) nHeight = RoundToInt(static_cast<double>(m_nViewHeight) * nWidth / m_nViewWidth);
    }
}

int CMiniMapView::ClampCenter(CMyPos& pos) const {
    int w = 0, h = 0;
    GetSourceSize(w, h);
    FitAspect(w, h);
    // Wide sums in case the owner's sizes are extreme.
    if (m_nPicWidth < static_cast<long long>(pos.x) + w / 2)
        pos.x = Saturate(static_cast<long long>(m_nPicWidth) - w / 2);
    // The near edge is tested after the far one, so it wins when the picture is smaller than the
    // source: with picture width 300 and w 400, x goes from 250 to 100 and then to 200.
    if (static_cast<long long>(pos.x) - w / 2 < 0) pos.x = w / 2;
    if (m_nPicHeight < static_cast<long long>(pos.y) + h / 2)
        pos.y = Saturate(static_cast<long long>(m_nPicHeight) - h / 2);
    if (static_cast<long long>(pos.y) - h / 2 < 0) pos.y = h / 2;
    return h / 2;
}

int CMiniMapView::SetCenter(int nX, int nY) {
    CMyPos pos{nX, nY};
    const int nResult = ClampCenter(pos);
    m_posCenter = pos;
    return nResult;
}

int CMiniMapView::SetZoom(float fZoom) {
    // Both limits are inclusive, and the minimum wins when the maximum does not lie above it.
    if (fZoom <= m_fMinZoom) {
        m_fZoom = m_fMinZoom;
        return 1;
    }
    if (fZoom >= m_fMaxZoom) {
        m_fZoom = m_fMaxZoom;
        return 2;
    }
    m_fZoom = fZoom;
    return 0;
}

// A fixed centre comes back as it was set, without the clamping that Show applies to the centre it
// draws with.
CMyPos* CMiniMapView::GetCenter(CMyPos* pPos) const {
    *pPos = m_bFixedCenter ? m_posFixedCenter : m_posCenter;
    return pPos;
}

BOOL CMiniMapView::PictureToBg(int nPicX, int nPicY, int* pBgX, int* pBgY) const {
    if (!GetMap()) return FALSE;
    *pBgX = RoundToInt(nPicX * static_cast<double>(m_fScale));
    *pBgY = RoundToInt(nPicY * static_cast<double>(m_fScale));
    return TRUE;
}

BOOL CMiniMapView::MapToView(int nPicX, int nPicY, int* pWorldX, int* pWorldY) const {
    CGameMap* pMap = GetMap();
    if (!pMap) return FALSE;
    int nBgX = 0, nBgY = 0;
    // The result needs no check: PictureToBg fails only without a map, and the map was found just
    // above.
    PictureToBg(nPicX, nPicY, &nBgX, &nBgY);
    pMap->Bg2World(nBgX, nBgY, pWorldX, pWorldY);
    return TRUE;
}

BOOL CMiniMapView::BgToPicture(int nBgX, int nBgY, int* pPicX, int* pPicY) const {
    // A scale of 0 gives infinities, which RoundToInt holds at the int range.
    *pPicX = RoundToInt(nBgX / static_cast<double>(m_fScale));
    *pPicY = RoundToInt(nBgY / static_cast<double>(m_fScale));
    return TRUE;
}

BOOL CMiniMapView::WorldToPicture(int nWorldX, int nWorldY, int* pPicX, int* pPicY) const {
    CGameMap* pMap = GetMap();
    if (!pMap) return FALSE;
    int nBgX = 0, nBgY = 0;
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    return BgToPicture(nBgX, nBgY, pPicX, pPicY);
}
