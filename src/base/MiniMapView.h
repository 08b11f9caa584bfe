// A zoomable part of a map's mini-map picture shown inside a dialog, with the
// conversions between picture positions and world positions of that map.
// The owner sets the view rectangle, map handle, aspect mode, minimum zoom,
// scale and picture size before the first use.
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CGameMap;
class IMyBitmap;
namespace platform::data {
class IDataAni;
}

class CMiniMapView {
public:
    CMiniMapView() = default;
    virtual ~CMiniMapView() = default;

    // The map of m_idMap from the map manager, or null.
    CGameMap* GetMap() const;
    // The map's mini-map animation from "ani/MiniMap.ani", or null.
    platform::data::IDataAni* GetMiniMapAni(int nExigence) const;
    // The shown frame of that animation, or null.
    IMyBitmap* GetPicture() const;
    void Show();

    // The part of the picture the view shows around the followed centre.
    RECT* CalcSourceRect(RECT* pRect);
    // Makes one side of a source size follow the other by the view's aspect.
    void FitAspect(int& nWidth, int& nHeight) const;
    // Pulls the point back so the source rectangle stays inside the picture;
    // returns half the fitted source height.
    int ClampCenter(CMyPos& pos) const;
    int SetCenter(int nX, int nY);
    // 1 when held at the minimum, 2 at the maximum, 0 in between.
    int SetZoom(float fZoom);
    CMyPos* GetCenter(CMyPos* pPos) const;

    BOOL PictureToBg(int nPicX, int nPicY, int* pBgX, int* pBgY) const;
    BOOL MapToView(int nPicX, int nPicY, int* pWorldX, int* pWorldY) const;
    BOOL BgToPicture(int nBgX, int nBgY, int* pPicX, int* pPicY) const;
    BOOL WorldToPicture(int nWorldX, int nWorldY, int* pPicX, int* pPicY) const;

    int m_nViewX = 0;
    int m_nViewY = 0;
    int m_nViewWidth = 1;
    int m_nViewHeight = 1;
    int m_idMap = 0;  // the map manager's handle of the shown map
    int m_nFrame = 0;
    float m_fZoom = 1.0f;
    BYTE m_bAspectMode = 0;  // set: the width follows the height
    float m_fMinZoom = 0.0f;
    float m_fMaxZoom = 1.0f;
    float m_fScale = 1.0f;  // background pixels per picture pixel
    int m_nPicWidth = 1;
    int m_nPicHeight = 1;
    CMyPos m_posCenter{0, 0};
    RECT m_rectSource{0, 0, 0, 0};
    CMyPos m_posFixedCenter{0, 0};
    BOOL m_bFixedCenter = FALSE;

private:
    // The source size before fitting: the view size over the zoom.
    void GetSourceSize(int& nWidth, int& nHeight) const;
};
