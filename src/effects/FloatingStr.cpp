#include "effects/FloatingStr.h"

#include "platform/data/GameDataSet.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gfx/MyBitmap.h"

BOOL CFloatingStr::Create(const platform::data::CFloatingStrInfo* pInfo, DWORD dwNow) {
    if (!pInfo)
        return FALSE;
    m_strName = pInfo->strTitle;
    m_dwStart = dwNow + static_cast<DWORD>(pInfo->nDelay > 0 ? pInfo->nDelay : 0);
    const int nLoops = pInfo->nLoops > 0 ? pInfo->nLoops : 1;
    const int nFrame = pInfo->nFrameTime > 0 ? pInfo->nFrameTime : 100;
    m_dwLife = static_cast<DWORD>(nLoops * nFrame * 10 + (pInfo->nPause > 0 ? pInfo->nPause : 0));
    m_dwColor = pInfo->dwColor ? pInfo->dwColor : 0xffffffff;
    m_nOffsetX = pInfo->nOffsetX;
    m_nOffsetY = pInfo->nOffsetY;
    return TRUE;
}

BOOL CFloatingStr::Process(DWORD dwNow) {
    if (m_bStopped)
        return FALSE;
    return static_cast<int>(dwNow - m_dwStart) < static_cast<int>(m_dwLife) ? TRUE : FALSE;
}

void CFloatingStr::Show(int x, int y, DWORD dwNow) {
    if (static_cast<int>(dwNow - m_dwStart) < 0)
        return;
    const int nRise = static_cast<int>((dwNow - m_dwStart) / 40);
    CMyBitmap::ShowString(x + m_nOffsetX, y + m_nOffsetY - nRise, m_dwColor, m_strName.c_str());
}
