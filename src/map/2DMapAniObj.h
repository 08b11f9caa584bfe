// A map object that plays one animation of the game data set at a cell with
// a pixel offset, scaled with the map's zoom; the castle placement grid shows
// castle items with it.
#pragma once

#include <string>

#include "map/2DMapObj.h"

class IMyBitmap;

class C2DMapAniObj : public C2DMapObj {
public:
    static constexpr int OBJ_TYPE = 20;

    C2DMapAniObj();

    void Show(int nParam) override;
    using C2DMapObj::Process;
    void Process(BOOL* pbOver) override;
    BOOL IsFocus() override;
    int GetObjType() override { return OBJ_TYPE; }
    void GetBase(CMySize* pSizeBase) override;
    void SetBase(int nWidth, int nHeight) override;

    // FALSE when either text is null.
    BOOL SetAni(const char* pszFile, const char* pszTitle);
    void SetOffset(int nX, int nY) {
        m_nOffsetX = nX;
        m_nOffsetY = nY;
    }
    // Milliseconds per frame; 0 counts as 1.
    void SetFrameInterval(DWORD dwInterval) { m_dwFrameInterval = dwInterval; }
    int GetCurFrame() const { return m_nCurFrame; }

private:
    // The frame picture for now, or null.
    IMyBitmap* CurrentFrame();
    // The cell's screen point plus the offset, before the map's zoom.
    bool ScreenPoint(int* pX, int* pY);

    std::string m_strAniFile;
    std::string m_strAniTitle;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    DWORD m_dwFrameInterval = 200;
    DWORD m_dwAniBegin;
    int m_nCurFrame = 0;
    int m_nBaseWidth = 1;
    int m_nBaseHeight = 1;
};
