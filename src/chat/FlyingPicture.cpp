/*
 * Moves an animation along a straight line and reports when it gets there. Start stores the path
 * and the creation time. Process, called repeatedly, waits out the delay, updates the position
 * through CurrentPos and runs the callback on arrival, while Show draws at the position last set.
 */
#include "chat/FlyingPicture.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "shell/MyShellDlg.h"

void CFlyingPicture::Start(int x0, int y0, int x1, int y1, float fSpeed, float fAccel, DWORD dwUser1, DWORD dwUser2,
                           FLYING_ARRIVE_CALLBACK pCallback, DWORD dwDelay) {
    m_x0 = m_x = x0;
    m_y0 = m_y = y0;
    m_x1 = x1;
    m_y1 = y1;
    m_fSpeed = fSpeed;
    m_fAccel = fAccel;
    m_dwUser1 = dwUser1;
    m_dwUser2 = dwUser2;
    m_pCallback = pCallback;
    m_dwDelay = dwDelay;
    const double dx = static_cast<double>(x0) - x1, dy = static_cast<double>(y0) - y1;
    m_nDistance = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    m_dwCreated = timeGetTime();
    m_bMoving = false;
}

void CFlyingPicture::CurrentPos(DWORD dwElapsed, int& x, int& y) const {
    x = m_x1;
    y = m_y1;
    if (m_x0 == m_x1 && m_y0 == m_y1) return;
    const float t = static_cast<float>(dwElapsed);
    const float fDone = (m_fAccel * t * 0.5f + m_fSpeed) * t;
    // A negative acceleration can reverse the speed before the end: with speed 0.5 and
    // acceleration -0.001 that happens after 500 ms, and the picture then jumps to its target.
    if (fDone >= static_cast<float>(m_nDistance) || (m_fAccel * t + m_fSpeed) * m_fSpeed < 0.0f) return;
    const long long d = static_cast<long long>(fDone);
    x = static_cast<int>(m_x0 + static_cast<long long>(m_x1 - m_x0) * d / m_nDistance);
    y = static_cast<int>(m_y0 + static_cast<long long>(m_y1 - m_y0) * d / m_nDistance);
}

int CFlyingPicture::Process() {
    const DWORD dwNow = timeGetTime();
    if (dwNow - m_dwCreated < m_dwDelay) return 0;
    // The move is timed from the first call after the delay, so a late call does not skip part of
    // the path.
    if (!m_bMoving) {
        m_bMoving = true;
        m_dwMoveStart = dwNow;
    }
    CurrentPos(dwNow - m_dwMoveStart, m_x, m_y);
    if (m_x != m_x1 || m_y != m_y1) return 0;
    // Arrival is not recorded, so a further call after a return of 1 runs the callback again.
    if (m_pCallback) m_pCallback(this, m_dwUser1, m_dwUser2);
    return 1;
}

void CFlyingPicture::Show() {
    IGameDataSet* pData = GameDataSetQuery();
    if (platform::data::IDataAni* pAni =
            pData && !m_strAni.empty() ? pData->GetDataAni(g_szControlAni, m_strAni.c_str(), 1, 30000) : nullptr)
        pAni->Show(0, m_x, m_y, 255, 0);
}
