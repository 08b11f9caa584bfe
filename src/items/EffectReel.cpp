/*
 * Plays a 3D effect under a frame counter: a step sets the frame from the counter, draws it at the
 * position and then advances the counter once the time gap has passed. Drawing does not wait for
 * the gap, so the speed follows the clock and not the rate of calls.
 */
#include "items/EffectReel.h"

#include "platform/core/Clock.h"
#include "platform/scene3d/My3DEffect.h"

CEffectReel::CEffectReel(int nPlaceValue) : m_pEffect(My3DEffectCreate()), m_nPlaceValue(nPlaceValue) {}

CEffectReel::~CEffectReel() {
    if (m_pEffect) m_pEffect->Release();
}

void CEffectReel::ShowAt(CMyPos pos, int nIndex) {
    if (!m_pEffect) return;
    m_pEffect->SetPos(static_cast<float>(pos.x), static_cast<float>(pos.y), m_nPlaceValue);
    m_pEffect->ShowPlaced(nIndex);
}

int CEffectReel::GetFrame(int nIndex) const {
    const int nFrames = m_pEffect ? m_pEffect->GetFrameAmount(nIndex) : 0;
    if (nFrames <= 0) return 0;
    // The remainder keeps the counter's sign: with 8 frames, -3 gives -3, which becomes frame 5.
    const int nFrame = m_nCounter % nFrames;
    return nFrame < 0 ? nFrame + nFrames : nFrame;
}

void CEffectReel::StepForward(CMyPos pos, int nIndex, int nStep) { Step(pos, nIndex, nStep); }

void CEffectReel::StepBackward(CMyPos pos, int nIndex, int nStep) { Step(pos, nIndex, -nStep); }

// Forwards steps after more than 29 ms, backwards after at least 30: one gap.
void CEffectReel::Step(CMyPos pos, int nIndex, int nDelta) {
    if (!m_pEffect || m_pEffect->GetFrameAmount(nIndex) <= 0) return;
    m_pEffect->SetFrame(GetFrame(nIndex), nIndex);
    ShowAt(pos, nIndex);
    const DWORD dwNow = timeGetTime();
    // Unsigned subtraction stays right when the clock wraps to 0.
    if (dwNow - m_dwLastStep < 30) return;
    m_dwLastStep = dwNow;
    m_nCounter += nDelta;
}

int CEffectReel::AddEffect(const char* pszName, BOOL bLoop) {
    if (!pszName || !pszName[0] || !m_pEffect) return -1;
    return m_pEffect->Add(pszName, bLoop ? 1 : 0);
}
