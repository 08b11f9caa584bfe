/*
 * Owns a list of speech bubbles, at most one per map cell, which Add fills or refreshes, Process
 * thins out by age, Show draws and Clear frees.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "ScriptSayHelloMgr"
#include "scripts/ScriptSayHelloMgr.h"

#include "base/CrashGuard.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"

void CScriptSayHelloMgr::Add(const char* pszText, CMyPos posCell, DWORD dwMs) {
    if (!pszText) return;
    for (CSayHelloView* pView : m_vecView) {
        if (pView->m_posCell.x == posCell.x && pView->m_posCell.y == posCell.y) {
            pView->m_objBubble.SetText(pszText, dwMs, 1.0f);
            return;
        }
    }
    CSayHelloView* pView = new CSayHelloView;
    pView->m_posCell = posCell;
    pView->m_objBubble.SetText(pszText, dwMs, 1.0f);
    m_vecView.push_back(pView);
}

void CScriptSayHelloMgr::Process() {
    DEBUG_TRY
        const DWORD dwNow = timeGetTime();
        for (size_t i = 0; i < m_vecView.size();) {
            CSayHelloView* pView = m_vecView[i];
            // The unsigned difference stays right when the tick counter wraps: a start 16 ms
            // before the wrap and a time 16 ms after it give 32. A bubble exactly as old as its
            // duration is kept.
            if (pView->m_objBubble.GetDuration() < dwNow - pView->m_objBubble.GetStart()) {
                // Erasing moves the next bubble into slot i, so i advances only when nothing is
                // removed.
                m_vecView.erase(m_vecView.begin() + static_cast<long>(i));
                delete pView;
            } else {
                ++i;
            }
        }
    DEBUG_CATCH("CScriptSayHelloMgr::Process")
}

void CScriptSayHelloMgr::Show() {
    CGameMap* pMap = GetGameMap();
    for (CSayHelloView* pView : m_vecView) {
        int x = 0, y = 0;
        pMap->Cell2Screen(pView->m_posCell.x, pView->m_posCell.y, &x, &y);
        pView->m_objBubble.Show(x, y - pView->m_nHeight, 0, 0);
    }
}

void CScriptSayHelloMgr::Clear() {
    for (CSayHelloView* pView : m_vecView) delete pView;
    m_vecView.clear();
}

CScriptSayHelloMgr* GetScriptSayHelloMgr() {
    static CScriptSayHelloMgr s_objMgr;
    return &s_objMgr;
}
