// Small operations of the main window that the input handlers, the keyboard
// hook and the command dispatch use.
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\MyShellDlg"
#include "shell/ShellUtilities.h"

#include <cmath>
#include <cstdlib>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/gui/DiZarMgr.h"
#include "shell/MyShellDlg.h"

namespace {

// Cell offsets of the eight directions.
constexpr int kDirOffsetX[8] = {0, -1, -1, -1, 0, 1, 1, 1};
constexpr int kDirOffsetY[8] = {1, 1, 0, -1, -1, -1, 0, 1};
// GUI state 1 hides the interface, 2 is the modal capture.
constexpr int kGuiStateHidden = 1;
constexpr int kGuiStateCapture = 2;

// A cell off the map counts as blocked.
bool IsCellBlocked(POINT pt) {
    CGameMap* pMap = GetGameMap();
    int nMask = 1;
    int nAltitude = 0;
    if (!pMap || !pMap->GetCellMaskAltitude(pt.x, pt.y, &nMask, &nAltitude)) return true;
    return nMask == 1;
}

}  // namespace

int RoundToNearest(float fValue) {
    const float fAbs = std::fabs(fValue);
    const float fFloor = std::floor(fAbs);
    const int nAbs = static_cast<int>(fAbs - fFloor > 0.5f ? fFloor + 1.0f : fFloor);
    return fValue < 0.0f ? -nAbs : nAbs;
}

int ChebyshevDistance(int nX1, int nY1, int nX2, int nY2) {
    const int nDx = std::abs(nX1 - nX2);
    const int nDy = std::abs(nY1 - nY2);
    return nDx > nDy ? nDx : nDy;
}

BOOL CMyShellDlg::IsSpecialKeyActive() {
    return m_bSpecialKey && m_pGuiMgr && m_pGuiMgr->IsGuiDisabled() ? TRUE : FALSE;
}

void CMyShellDlg::ClearSpecialKey() {
    m_bSpecialKey = FALSE;
    ReleaseKeys(1);
}

void CMyShellDlg::ReleaseKeys(int) {}

void CMyShellDlg::CaptureGuiOff() {
    if (m_pGuiMgr) m_pGuiMgr->SetGuiState(0, kGuiStateHidden);
}

void CMyShellDlg::CaptureGuiSet(int nValue) {
    if (m_pGuiMgr) m_pGuiMgr->SetGuiState(nValue, kGuiStateHidden);
}

void CMyShellDlg::BeginLightEffectCapture() {
    if (m_pGuiMgr) m_pGuiMgr->SetGuiState(1, kGuiStateCapture);
}

void CMyShellDlg::EndLightEffectCapture() {
    if (m_pGuiMgr) m_pGuiMgr->SetGuiState(0, kGuiStateCapture);
}

POINT CMyShellDlg::FindReachablePoint(POINT ptFrom, POINT ptTo, BOOL bForce, int nRange) {
    const int nDir = g_objHero.GetDirTo(ptTo.x, ptTo.y);
    if (nDir < 0 || nDir > 7 || (ptTo.x == ptFrom.x && ptTo.y == ptFrom.y)) return ptFrom;
    const int nDx = ptTo.x - ptFrom.x;
    const int nDy = ptTo.y - ptFrom.y;
    const int nSteps = std::abs(nDx) > std::abs(nDy) ? std::abs(nDx) : std::abs(nDy);
    const float fStepX = static_cast<float>(nDx) / static_cast<float>(nSteps);
    const float fStepY = static_cast<float>(nDy) / static_cast<float>(nSteps);
    POINT ptLast = ptFrom;
    float fX = static_cast<float>(ptFrom.x);
    float fY = static_cast<float>(ptFrom.y);
    for (int i = 0; i < nSteps; ++i) {
        fX += fStepX;
        fY += fStepY;
        const POINT pt{RoundToNearest(fX), RoundToNearest(fY)};
        if (IsCellBlocked(pt) || ChebyshevDistance(pt.x, pt.y, ptFrom.x, ptFrom.y) >= nRange) return ptLast;
        ptLast = pt;
    }
    POINT ptCandidate = ptTo;
    if (bForce) ptCandidate = POINT{ptTo.x - kDirOffsetX[nDir], ptTo.y - kDirOffsetY[nDir]};
    if (!IsCellBlocked(ptCandidate) && ChebyshevDistance(ptCandidate.x, ptCandidate.y, ptFrom.x, ptFrom.y) < nRange)
        return ptCandidate;
    return ptLast;
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
