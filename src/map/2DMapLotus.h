// A lotus: an animated picture on a cell of the interactive layer that rests
// on its first frame until something steps on it, then plays and bumps
// itself and its neighbours aside for a moment.
#pragma once

#include <cstdio>
#include <vector>

#include "map/2DMapObj.h"

constexpr int MAP_LOTUS = 4;
constexpr int LOTUS_MAX_NEIGHBOURS = 8;

// "./ini/Lotus.ini" [LotusConfig], read when the first lotus is made.
struct LotusConfig {
    int nNeedTime;
    int nRandTime;
    int nSelfMove;
    int nOtherMove;
};
const LotusConfig& GetLotusConfig();

class C2DMapLotus : public C2DMapObj {
public:
    C2DMapLotus();

    int GetObjType() override { return MAP_LOTUS; }
    void GetBase(CMySize* pSizeBase) override;
    void SetBase(int nWidth, int nHeight) override;
    using C2DMapObj::Process;
    void Process(BOOL* pbOver) override;
    void Show(int nParam) override;
    BOOL IsFocus() override;
    void ApplyState() override;

    // 260 bytes of file, 128 of title, cell, footprint, picture offset,
    // frame interval, draw flags and state; FALSE when cut short.
    BOOL Load(FILE* pFile);
    // Frame 0's screen rectangle at the drawn place.
    RECT GetRect();
    // A world point inside frame 0 at the drawn place, on a pixel that shows.
    BOOL HitTestAt(CMyPos posWorld);
    BOOL IsNeighbour(C2DMapLotus* pOther);
    void AddNeighbour(C2DMapLotus* pOther);
    int GetNeighbourAmount() const { return static_cast<int>(m_vecNeighbour.size()); }
    void Touch(BOOL bSelf, CMyPos posTarget);
    BOOL IsTouchable() const { return m_bTouchable; }
    CMyPos GetMoveNow() const { return CMyPos{m_nMoveNowX, m_nMoveNowY}; }
    BOOL IsBumping() const { return m_bMoving; }
    DWORD GetMoveTime() const { return m_dwMoveTime; }
    // Takes the bump one step (the frame step does it before drawing).
    void StepBump();

private:
    CMyPos DrawnPoint(bool bScaled);

    char m_szAniFile[260] = {};
    char m_szAniTitle[128] = {};
    int m_nBaseW = 1;
    int m_nBaseH = 1;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    DWORD m_dwFrameInterval = 1;
    DWORD m_dwShowFlags = 0;
    DWORD m_dwAniBegin;
    int m_nFrame = 0;
    BOOL m_bTouchable = FALSE;
    BOOL m_bMoving = FALSE;
    DWORD m_dwMoveBegin = 0;
    DWORD m_dwMoveTime = 0;
    int m_nMoveX = 0;
    int m_nMoveY = 0;
    int m_nMoveNowX = 0;
    int m_nMoveNowY = 0;
    std::vector<C2DMapLotus*> m_vecNeighbour;
};
