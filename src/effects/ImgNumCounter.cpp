/*
 * Counts from a start value by a step per elapsed interval, working from the start tick and not
 * from calls, so skipped frames lose nothing. SetNumber starts the count, and Show draws it and
 * may raise the corps war state on the way. Two separate shared counters are handed out at the
 * end.
 */
#include "effects/ImgNumCounter.h"

#include <cstdio>

#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "views/CorpsWarManager.h"

namespace {
// Asks the main window for the warning that a corps war is about to end.
constexpr DWORD kCmdCorpsWarWarning = 1843;
}  // namespace

void CImgNumCounter::SetNumber(int nNumber, int nStep, DWORD dwInterval, int nFlag) {
    // Only logged: a zero start then counts as not running.
    if (nNumber <= 0) LogMsg("★ASSERT(nNumber > 0) in %d line of %s★", 21, "3DROLE\\ImgNumCounter");
    m_nStart = nNumber;
    m_nValue = nNumber;
    m_nStep = nStep;
    m_dwInterval = dwInterval;
    m_nFlag = nFlag;
    m_dwStartTick = timeGetTime();
}

int CImgNumCounter::GetNumber() const {
    if (!IsRunning()) return 0;
    // Only whole intervals count: start 60, step -1 and interval 1000 give 58 after 2500 ms.
    // IsRunning has already ruled out a zero interval.
    const long long nValue =
        m_nStart + static_cast<long long>(m_nStep) * ((timeGetTime() - m_dwStartTick) / m_dwInterval);
    return nValue < 0 ? 0 : static_cast<int>(nValue);
}

bool CImgNumCounter::Show() {
    if (!IsRunning()) return true;
    const long long nValue =
        m_nStart + static_cast<long long>(m_nStep) * ((timeGetTime() - m_dwStartTick) / m_dwInterval);
    m_nValue = nValue < 0 ? 0 : static_cast<int>(nValue);
    CGameMap* pMap = GetGameMap();
    CCorpsWarManager* pWar = GetCorpsWarManager();
    // SetReviveReady makes this fire once, until something resets it.
    if ((pMap->GetFlag() & 0x80) && m_nFlag == 0 && !pWar->IsReviveReady()) {
        if (pWar->GetWarFlag() == 0 && nValue < 70) {
            pWar->SetReviveReady(TRUE);
            PostCmd(kCmdCorpsWarWarning, 0);
        } else if (pWar->GetWarFlag() != 0 && nValue < 0) {
            pWar->SetReviveReady(TRUE);
        }
    }
    // Zero is still drawn and returns true; below zero nothing is drawn.
    if (nValue < 0) {
        m_nFlag = -1;
        return true;
    }
    char szText[16];
    std::snprintf(szText, sizeof(szText), "%d", m_nValue);
    m_objView.SetName(szText);
    m_objView.Show();
    return m_nValue == 0;
}

CImgNumCounter* GetReviveNumCounter() {
    static CImgNumCounter s_objCounter;
    return &s_objCounter;
}

CImgNumCounter* GetStatusNumCounter() {
    static CImgNumCounter s_objCounter;
    return &s_objCounter;
}
