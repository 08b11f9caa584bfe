// A scene layer: scenery that the map file puts on a layer of its own
// (puzzle pictures, scene animations, 3D map effects), anywhere in the map's
// layer list, scrolling at its own rates relative to the view.
#pragma once

#include <cstdio>
#include <deque>

#include "map/MapLayer.h"

class CSceneLayer : public MapLayer {
public:
    ~CSceneLayer() override;

    void Show(int nViewX, int nViewY) override;
    void Process(int nParam) override;
    int GetType() override { return LAYER_SCENE; }
    void AddObj(CMapObj* pObj) override;
    void DelObj(CMapObj* pObj, BOOL bDelShow) override;

    // The map file's scene block; FALSE when it is cut short or an object
    // record does not read. Needs the layer's map (for the file version).
    BOOL Load(FILE* pFile);

    int GetObjAmount() const { return static_cast<int>(m_deqSceneObj.size()); }
    CMapObj* GetObjByIndex(int nIndex);
    DWORD GetFrameInterval() const { return m_dwFrameInterval; }
    int GetSrcBlend() const { return m_nSrcBlend; }
    int GetDstBlend() const { return m_nDstBlend; }
    void SetShowGrid(BOOL b) { m_bShowGrid = b ? 1 : 0; }

private:
    std::deque<CMapObj*> m_deqSceneObj;
    DWORD m_dwFrameInterval = 160;
    int m_nSrcBlend = 5;
    int m_nDstBlend = 6;
    BYTE m_bShowGrid = 0;
};
