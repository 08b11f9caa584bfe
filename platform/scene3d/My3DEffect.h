// The logic library's 3D effect: a one-shot effect list of the screen effects,
// the same effects as IGame3DEffect plays.
#pragma once

#include "platform/core/Types.h"

class IMy3DEffect {
public:
    virtual void Release() = 0;
    virtual int Add(const char* pszName, int nLoop) = 0;
    virtual int Test(const char* pszName) = 0;
    // Nonzero once every effect has ended.
    virtual int Process() = 0;
    virtual void Show(int x, int y, int nIndex) = 0;
    // Keeps a drawing point and a placement value for ShowPlaced.
    virtual void SetPos(float fX, float fY, int nValue) = 0;
    // Draws the effect of an index (-1: every effect) at the kept point.
    virtual void ShowPlaced(int nIndex) = 0;
    // Frames of the effect of an index; 0 when there is none.
    virtual int GetFrameAmount(int nIndex) = 0;
    virtual void SetFrame(int nFrame, int nIndex) = 0;

protected:
    virtual ~IMy3DEffect() = default;
};

IMy3DEffect* My3DEffectCreate();
