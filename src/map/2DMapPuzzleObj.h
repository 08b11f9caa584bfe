// A puzzle picture on a scene layer, placed with the layer's parallax about
// the middle of the map.
#pragma once

#include <cstdio>

#include "map/2DMapObj.h"
#include "map/PuzzleBmp.h"

constexpr int MAP_PUZZLE = 8;

class C2DMapPuzzleObj : public C2DMapObj {
public:
    C2DMapPuzzleObj() { m_nObjType = MAP_PUZZLE; }

    int GetObjType() override { return MAP_PUZZLE; }
    void SetLayer(MapLayer* pLayer) override;
    // 260 bytes of picture file name; FALSE when the record is cut short.
    BOOL Load(FILE* pFile);
    using C2DMapObj::Process;
    void Process(BOOL* pbOver) override;
    void Show(int nParam) override;
    CPuzzleBmp& GetPicture() { return m_bmpPuzzle; }
    // Where the picture's origin lies this frame.
    CMyPos GetOrigin();

    BYTE m_bShowGrid = 0;

private:
    CPuzzleBmp m_bmpPuzzle;
    char m_szFile[260] = {};
};
