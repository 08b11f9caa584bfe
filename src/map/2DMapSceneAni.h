// A scene animation: an animation standing on a cell of a scene layer.
#pragma once

#include <cstdio>

#include "map/2DMapObj.h"

constexpr int MAP_SCENE = 3;

class C2DMapSceneAni : public C2DMapObj {
public:
    C2DMapSceneAni();

    int GetObjType() override { return MAP_SCENE; }
    // 260 bytes of file, 128 of title, cell x, y, picture offset x, y and
    // the frame interval; FALSE when the record is cut short.
    BOOL Load(FILE* pFile);
    using C2DMapObj::Process;
    void Process(BOOL* pbOver) override;
    void Show(int nParam) override;
    int GetFrame() const { return m_nFrame; }
    BOOL IsVisibleThisFrame() const { return m_bVisible; }

private:
    char m_szAniFile[260] = {};
    char m_szAniTitle[128] = {};
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    DWORD m_dwFrameInterval = 1;
    DWORD m_dwAniBegin;
    int m_nFrame = 0;
    BOOL m_bVisible = FALSE;
};
