/*
 * Plays a titled animation as a stamp: Create stores the settings and start time, Process picks
 * the frame from the elapsed time, and Show draws it. Show draws nothing until Process has seen
 * the delay pass. The animation is looked up again on each call, so no pointer to it is kept here.
 */
#include "effects/EffectAni.h"

#include "base/BaseFunc.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"

namespace {

platform::data::IDataAni* FindStampAni(const char* pszTitle, int nExigence) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData ? pData->GetDataAni("ani/effect.ani", pszTitle, nExigence, 30000) : nullptr;
}

}  // namespace

BOOL CEffectAni::Create(const char* pszTitle, int nLoops, DWORD dwFrameMs, DWORD dwColor, DWORD dwPauseMs,
                        int nOffsetX, int nOffsetY, int nExigence, DWORD dwDelay) {
    // Process treats a loop count of 0 or less as ended, so such a stamp is refused here.
    if (!pszTitle || nLoops <= 0) return FALSE;
    SafeStrCopy(m_szTitle, sizeof(m_szTitle), pszTitle);
    m_nLoops = nLoops;
    m_dwFrameMs = dwFrameMs;
    m_dwColor = dwColor;
    m_dwPauseMs = dwPauseMs;
    m_nOffsetX = nOffsetX;
    m_nOffsetY = nOffsetY;
    m_nExigence = nExigence;
    m_dwDelay = dwDelay;
    m_dwStart = timeGetTime();
    m_nFrame = 0;
    m_bHidden = FALSE;
    m_bStarted = FALSE;
    return TRUE;
}

BOOL CEffectAni::CreateFromRoleData(DWORD idKey) {
    IRoleData* pData = RoleDataQuery();
    const platform::data::CFloatingStrInfo* pInfo = pData ? pData->QueryInfo19(idKey) : nullptr;
    if (!pInfo) return FALSE;
    return Create(pInfo->strTitle.c_str(), pInfo->nLoops, static_cast<DWORD>(pInfo->nFrameTime), pInfo->dwColor,
                  static_cast<DWORD>(pInfo->nPause), pInfo->nOffsetX, pInfo->nOffsetY, pInfo->nExigence,
                  static_cast<DWORD>(pInfo->nDelay));
}

BOOL CEffectAni::Process() {
    if (m_nLoops <= 0) return FALSE;
    platform::data::IDataAni* pAni = FindStampAni(m_szTitle, m_nExigence);
    if (!pAni) return TRUE;  // kept unchanged until stopped by title
    const DWORD dwElapsed = timeGetTime() - m_dwStart;
    if (dwElapsed < m_dwDelay) return TRUE;
    m_bStarted = TRUE;
    const unsigned long long nFrames = static_cast<unsigned>(pAni->GetFrameAmount());
    const unsigned long long nPlay = nFrames * m_dwFrameMs;
    const unsigned long long nCycle = m_dwPauseMs + nPlay;
    // A frame time of 0 or an animation without frames would divide by
    // zero: the stamp ends instead.
    if (m_dwFrameMs == 0 || nFrames == 0 || nCycle == 0) return FALSE;
    // Each loop is the frames plus a hidden pause. With 4 frames of 100 ms and a pause of 200, a
    // cycle lasts 600: 750 ms falls 150 into the second cycle and shows frame 1, and 2 loops end
    // at 1200.
    if (dwElapsed >= nCycle * static_cast<unsigned>(m_nLoops)) return FALSE;
    const unsigned long long nInCycle = dwElapsed % nCycle;
    if (nInCycle < nPlay) {
        m_bHidden = FALSE;
        m_nFrame = static_cast<int>(nInCycle / m_dwFrameMs);
    } else {
        m_bHidden = TRUE;
    }
    return TRUE;
}

void CEffectAni::Show(int x, int y) {
    if (!m_bStarted || m_bHidden || m_nLoops <= 0) return;
    platform::data::IDataAni* pAni = FindStampAni(m_szTitle, m_nExigence);
    if (!pAni) return;
    int w = 0, h = 0;
    if (!pAni->GetSize(m_nFrame, w, h)) return;
    // Centres the image horizontally and puts the given point three quarters down its height.
    int nX = m_nOffsetX - w / 2 + x;
    int nY = m_nOffsetY - h * 3 / 4 + y;
    CGameMap* pMap = GetGameMap();
    pMap->ScaleScreenPos(&nX, &nY);
    const int nScale = pMap->GetScale();
    const int nAlpha = static_cast<int>((m_dwColor >> 24) & 0xFF);
    // A scale of 128 keeps the image's own size, 64 halves it. A colour whose top byte is 0 is
    // drawn with alpha 255.
    pAni->ShowEx(m_nFrame, nX, nY, nullptr, w * nScale / 128, h * nScale / 128, nAlpha ? nAlpha : 255, 0);
}

void CEffectAni::Reset() { *this = CEffectAni(); }
