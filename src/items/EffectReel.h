// A turning 3D effect animation: a counter stepped at most every 30 ms picks
// the shown frame of an effect, forwards or backwards.
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class IMy3DEffect;

class CEffectReel {
public:
    explicit CEffectReel(int nPlaceValue = 0);
    ~CEffectReel();
    CEffectReel(const CEffectReel&) = delete;
    CEffectReel& operator=(const CEffectReel&) = delete;

    void ShowAt(CMyPos pos, int nIndex);
    void StepForward(CMyPos pos, int nIndex, int nStep);
    void StepBackward(CMyPos pos, int nIndex, int nStep);
    // The counter modulo the effect's frame count, never negative; 0 when the
    // effect has no frames.
    int GetFrame(int nIndex) const;
    void SetCounter(int nValue) {
        m_nCounter = nValue;
        m_nStartCounter = nValue;
    }
    int GetCounter() const { return m_nCounter; }
    int GetStartCounter() const { return m_nStartCounter; }
    // -1 for an empty name, else the effect's index.
    int AddEffect(const char* pszName, BOOL bLoop);

private:
    void Step(CMyPos pos, int nIndex, int nDelta);

    IMy3DEffect* m_pEffect;
    int m_nPlaceValue;
    int m_nCounter = 0;
    int m_nStartCounter = 0;
    DWORD m_dwLastStep = 0;
};
