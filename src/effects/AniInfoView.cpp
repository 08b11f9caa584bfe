/*
 * Plays one 3D effect set through three views. The base view creates the set, passes calls on to
 * it and releases it at the end; with a null set the calls do nothing or return a fixed value. The
 * timed view counts frames in Process and writes the count into the effect in Show, and the frame
 * view does the same with a motion value. In both, the frame has to be set before the base Show
 * draws it.
 */
#include "effects/AniInfoView.h"

#include "platform/core/Clock.h"
#include "platform/scene3d/Game3DEffect.h"

CAniInfoView::CAniInfoView() : m_pEffect(Game3DEffectCreate(nullptr)) {}

CAniInfoView::~CAniInfoView() {
    // The view owns the set. Copying is deleted in the header, so no second view can release the
    // same one.
    if (m_pEffect) m_pEffect->Release();
}

bool CAniInfoView::Process() { return m_pEffect && m_pEffect->Process() != 0; }
void CAniInfoView::Reset() {
    if (m_pEffect) m_pEffect->RemoveAll();
}
void CAniInfoView::Show(int x, int y, int c) {
    if (m_pEffect) m_pEffect->Show(x, y, c);
}
int CAniInfoView::Add(const char* pszName, int nLoop) { return m_pEffect ? m_pEffect->Add(pszName, nLoop) : -1; }
void CAniInfoView::DeleteByIndex(int nIndex) {
    if (m_pEffect) m_pEffect->DeleteByIndex(nIndex);
}
void CAniInfoView::Delete(const char* pszName) {
    if (m_pEffect) m_pEffect->Delete(pszName);
}
void CAniInfoView::SetRotation(float fX, float fY, float fZ, int nIndex, BYTE ucFlag) {
    if (m_pEffect) m_pEffect->SetRotation(fX, fY, fZ, nIndex, ucFlag);
}
void CAniInfoView::SetScale(float fX, float fY, float fZ, int nIndex, BYTE ucFlag) {
    if (m_pEffect) m_pEffect->SetScale(fX, fY, fZ, nIndex, ucFlag);
}
void CAniInfoView::SetOffset(float fX, float fY, float fZ, int nIndex, BYTE ucFlag) {
    if (m_pEffect) m_pEffect->SetOffset(fX, fY, fZ, nIndex, ucFlag);
}
void CAniInfoView::BeginSettings() {
    if (m_pEffect) m_pEffect->BeginSettings();
}
void CAniInfoView::SetHeight(float fHeight) {
    if (m_pEffect) m_pEffect->SetHeight(fHeight);
}
void CAniInfoView::SetColor(DWORD dwColor, int nIndex, BYTE ucFlag) {
    if (m_pEffect) m_pEffect->SetColor(dwColor, nIndex, ucFlag);
}
int CAniInfoView::GetFrameAmount(int nIndex) { return m_pEffect ? m_pEffect->GetFrameAmount(nIndex) : 0; }
int CAniInfoView::Test(const char* pszName) { return m_pEffect ? m_pEffect->Test(pszName) : 0; }
void CAniInfoView::StartIndex(int nIndex) {
    if (m_pEffect) m_pEffect->StartIndex(nIndex);
}
void CAniInfoView::SetFrame(int nFrame, int nIndex) {
    if (m_pEffect) m_pEffect->SetFrame(nFrame, nIndex);
}
void CAniInfoView::SetOption(int nOption) {
    if (m_pEffect) m_pEffect->SetOption(nOption);
}

// The timed view.

void CAniTimedView::Create(const char* pszName, int nFrameFrom, int nFrameTo) {
    // The counter and the stop flag keep their values here; Restart is what resets them for a new
    // run.
    m_nFrameFrom = nFrameFrom;
    m_nFrameTo = nFrameTo;
    m_dwStartTick = timeGetTime();
    const int nIndex = Add(pszName, 1);
    StartIndex(nIndex);
}

void CAniTimedView::Restart() {
    m_bStop = 0;
    m_dwStartTick = timeGetTime();
    m_nFrame = 0;
}

// The name is ignored and nothing leaves the set: the counter merely stops wrapping, and Process
// ends the view once it has passed the range.
void CAniTimedView::Delete(const char*) { m_bStop = 1; }

bool CAniTimedView::Process() {
    // The start tick is not moved here, so the 30 ms are a delay before counting begins; after it
    // each call counts one frame. The unsigned difference stays right when the tick count wraps.
    if (timeGetTime() - m_dwStartTick > 30) {
        ++m_nFrame;
        // With a range of 10 to 20 the counter climbs from 0 to 19, and on reaching 20 it goes
        // back to 11. Once stopped it runs on to 21, which ends the view.
        if (m_nFrame >= m_nFrameTo && !m_bStop) m_nFrame = m_nFrameFrom + 1;
    }
    // Stopped and past its range, the view is over.
    if (m_bStop && m_nFrame > m_nFrameTo) return true;
    return CAniInfoView::Process();
}

void CAniTimedView::Show(int x, int y, int c) {
    // After a stop the counter no longer dictates the frame.
    if (m_nFrame <= m_nFrameTo && !m_bStop) SetFrame(m_nFrame, -1);
    CAniInfoView::Show(x, y, c);
}

// The frame-by-frame view.

void CFrameAniView::Create(const char* pszName, DWORD dwMs, bool bReverse) {
    StartIndex(Add(pszName, 1));
    const int n = GetFrameAmount(-1);
    // Frames count from 0, so 30 frames give 29 as the last; an amount of 0 gives 0 instead of -1.
    const float fLast = static_cast<float>(n > 0 ? n - 1 : 0);
    m_mvFrame.SetValue(bReverse ? fLast : 0.0f);
    m_mvFrame.AccelerateTo(dwMs, bReverse ? 0.0f : fLast, false, true);
}

bool CFrameAniView::Process() {
    if (m_mvFrame.GetSpeed() == 0.0f) return true;
    return CAniInfoView::Process();
}

void CFrameAniView::Show(int x, int y, int c) {
    SetFrame(static_cast<int>(m_mvFrame.GetValue()), -1);
    CAniInfoView::Show(x, y, c);
}

void CFrameAniView::Delete(const char*) { m_mvFrame.SetFixed(m_mvFrame.GetValue()); }
