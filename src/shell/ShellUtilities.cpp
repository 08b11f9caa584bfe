// Small operations of the main window that the input handlers, the keyboard
// hook and the command dispatch use.
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\MyShellDlg"
#include "shell/ShellUtilities.h"

#include <cmath>
#include <cstdlib>

#include <string>
#include <vector>

#include "chat/ChatText.h"
#include "ui/main/DlgLightEffect.h"
#include "gui/MyWnd.h"
#include "gui/TimeNow.h"
#include "hero/Hero.h"
#include "ui/system/DlgRoleRegist.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/WindowAttributes.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/DlgTaskBoard.h"

namespace {

// Cell offsets of the eight directions.
constexpr int kDirOffsetX[8] = {0, -1, -1, -1, 0, 1, 1, 1};
constexpr int kDirOffsetY[8] = {1, 1, 0, -1, -1, -1, 0, 1};
// GUI state 1 hides the interface, 2 is the modal capture.
constexpr int kGuiStateHidden = 1;
constexpr int kGuiStateCapture = 2;

constexpr int kLeavingRoleKind = 220;
constexpr long long kSecondsPerDay = 86400;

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
    g_objHero.ResetInterface();
    if (m_pGuiMgr) m_pGuiMgr->SetGuiState(0, kGuiStateHidden);
}

void CMyShellDlg::CaptureGuiSet(int nValue) {
    if (m_pGuiMgr) m_pGuiMgr->SetGuiState(nValue, kGuiStateHidden);
}

void CMyShellDlg::BeginLightEffectCapture() {
    if (m_pGuiMgr) m_pGuiMgr->SetGuiState(1, kGuiStateCapture);
    if (const DWORD dwEnd = g_objHero.m_dwLightEffectTime) {
        CDlgLightEffect& light = GetDlgLightEffect();
        light.SetMode(CDlgLightEffect::MODE_LONG_SECONDS);
        light.SetHundredsVisible(TRUE);
        light.Start(dwEnd - timeGetTime(), 0);
    }
}

void CMyShellDlg::EndLightEffectCapture() {
    if (m_pGuiMgr) m_pGuiMgr->SetGuiState(0, kGuiStateCapture);
    GetDlgLightEffect().Close();
}

void CMyShellDlg::HideLightEffect() { GetDlgLightEffect().ShowWindow(SW_HIDE); }

void CMyShellDlg::ShowTaskBoard() { GetDlgTaskBoard().ShowWindow(SW_SHOW); }

void CMyShellDlg::ShowRoleRegist() {
    CDlgRoleRegist& regist = GetDlgRoleRegist();
    regist.ShowWindow(SW_SHOW);
    regist.SetFocus();
}

void CMyShellDlg::UpdateLeavingRoles() {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable69* pTable = pData ? pData->GetTable69() : nullptr;
    if (!pTable) return;
    const long long nNow = static_cast<long long>(GetTimeNow());
    CGamePlayerSet& set = GetPlayerSet();
    for (int i = 0; i < set.GetPlayerAmount(); ++i) {
        CPlayer* pPlayer = set.GetPlayerByIndex(i);
        if (!pPlayer || pPlayer->m_Info.nRoleKind != kLeavingRoleKind) continue;
        const long long nDays = (static_cast<long long>(pPlayer->GetLuckAreaExpiry()) - nNow) / kSecondsPerDay;
        const int nLevel = pTable->GetLevel("TimeLeave", static_cast<int>(nDays));
        const DWORD dwAlpha = static_cast<DWORD>(pTable->GetPercent("TimeLeave", nLevel) * 255 / 100) & 0xff;
        pPlayer->SetARGB((pPlayer->GetARGB() & 0x00ffffffu) | (dwAlpha << 24));
    }
}

void CMyShellDlg::MoveTo(int nX, int nY) {
    int nBarHeight = 0;
    if (m_dlgTitleBar.GetSafeHwnd()) {
        RECT rcBar;
        m_dlgTitleBar.GetWindowRect(&rcBar);
        nBarHeight = rcBar.bottom - rcBar.top;
        ::SetWindowPos(m_dlgTitleBar.GetSafeHwnd(), nullptr, nX, nY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (g_pMyWnd && g_pMyWnd->GetSafeHwnd())
        ::SetWindowPos(g_pMyWnd->GetSafeHwnd(), nullptr, nX, nY + nBarHeight, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMyShellDlg::ResetQuickSkill() {
    m_bQuickSkillHeld = FALSE;
    m_idQuickSkill = m_idSavedQuickSkill;
    m_idSavedQuickSkill = 0;
    for (int& nField : m_aQuickSkillField) nField = 0;
    ++m_nQuickSkillRemovals;
}

BOOL CMyShellDlg::CastPendingBarSkill() {
    CDlgMain& main = GetDlgMain();
    if (m_nOperateMode != 48 || main.m_dwGroundMarkKey == 0) return FALSE;
    const DWORD dwKey = main.m_dwGroundMarkKey;
    SetOperateMode(0);
    main.SetGroundMark(0);
    UseMagic(dwKey, FALSE, FALSE, FALSE);
    return TRUE;
}

void CMyShellDlg::DrawNormalMessage(const char* pszText) {
    if (!pszText) return;
    std::vector<std::string> vecLines;
    SplitTextByWidth(pszText, 10, vecLines);
    CMySize sizeFont{0, 0};
    CMyBitmap::GetFontSize(sizeFont);
    const int nLines = static_cast<int>(vecLines.size());
    const int nLineHeight = sizeFont.iHeight + 2;
    const int x = m_ptLastMouse.x - (20 * sizeFont.iWidth) / 2;
    const int y = m_ptLastMouse.y - nLines * nLineHeight - sizeFont.iHeight;
    IGameDataSet* pData = GameDataSetQuery();
    if (platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr)
        pAni->ShowEx(0, x, y, nullptr, 20 * sizeFont.iWidth + 4, nLines * nLineHeight + 4, 0, 0);
    for (int i = 0; i < nLines; ++i)
        CMyBitmap::ShowString(x + 2, y + 2 + i * nLineHeight, m_dwNormalMessageColor, vecLines[static_cast<size_t>(i)].c_str(),
                              nullptr, 0, 0, _TEXT_STYLE_SHADOW, 0xff000000);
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
