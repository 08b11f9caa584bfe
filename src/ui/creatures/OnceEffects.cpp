/*
 * Plays named foreground effects on controls for a limited time. Play adds the effect and notes
 * when it ends, Step removes those whose time has come, and Stop clears a control together with
 * its notes.
 */
#include "ui/creatures/OnceEffects.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiDraw.h"
#include "platform/gui/JxBaseWindow.h"

namespace once_effects {

constexpr DWORD kFrameMs = 100;
constexpr DWORD kMissingMs = 1000;

DWORD RunTime(const CJxBaseWindow& wnd, const char* pszName) {
    const char* pszFile = wnd.GetGuiMgr() ? wnd.GetGuiMgr()->GetControlAniFile() : nullptr;
    platform::data::IDataAni* pAni = platform::gui::FindAni(pszFile, pszName);
    if (!pAni || pAni->GetFrameAmount() <= 0) return kMissingMs;
    // A picture of 12 frames runs 1200 ms.
    return static_cast<DWORD>(pAni->GetFrameAmount()) * kFrameMs;
}

}  // namespace once_effects

namespace oe = once_effects;

void COnceEffects::Play(CJxBaseWindow& wnd, const char* pszName) {
    if (!pszName || !*pszName) return;
    wnd.DeleteFgEffect(pszName);
    wnd.AddFgEffect(pszName, FALSE, TRUE);
    // The older entry must go as well, or its earlier end time would cut the restarted effect
    // short.
    m_vecEntry.erase(std::remove_if(m_vecEntry.begin(), m_vecEntry.end(),
                                    [&](const Entry& e) { return e.pWnd == &wnd && e.strName == pszName; }),
                     m_vecEntry.end());
    // The entry holds a bare pointer, so the control must outlive it or be passed to Stop first.
    m_vecEntry.push_back(Entry{&wnd, pszName, timeGetTime() + oe::RunTime(wnd, pszName)});
}

void COnceEffects::Step() {
    const DWORD dwNow = timeGetTime();
    for (auto it = m_vecEntry.begin(); it != m_vecEntry.end();) {
        // The signed difference stays right when the clock wraps: with now 0xFFFFFFF0 and end 0x10
        // it is -32, so the effect still runs.
        if (static_cast<int>(dwNow - it->dwEnd) >= 0) {
            it->pWnd->DeleteFgEffect(it->strName.c_str());
            it = m_vecEntry.erase(it);
        } else {
            ++it;
        }
    }
}

BOOL COnceEffects::IsPlaying(const CJxBaseWindow& wnd, const char* pszName) const {
    return const_cast<CJxBaseWindow&>(wnd).TestFgEffect(pszName);
}

void COnceEffects::Stop(CJxBaseWindow& wnd) {
    wnd.DeleteFgEffect(nullptr);
    m_vecEntry.erase(std::remove_if(m_vecEntry.begin(), m_vecEntry.end(), [&](const Entry& e) { return e.pWnd == &wnd; }),
                     m_vecEntry.end());
}
