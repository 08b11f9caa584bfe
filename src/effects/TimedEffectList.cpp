/*
 * Ties named 3D effects to a start tick and a length. Append creates the effect, and Del, Clear
 * and Process release it before erasing its entry, so the two go together. Process only expires
 * entries; Show advances and draws those that remain.
 */
#include "effects/TimedEffectList.h"

#include "platform/scene3d/Game3DEffect.h"

CTimedEffectList::~CTimedEffectList() { Clear(); }

void CTimedEffectList::Append(const char* pszName, int nLength, int nValue, DWORD dwNow) {
    if (!pszName)
        return;
    IGame3DEffect* pEffect = Game3DEffectCreate(nullptr);
    if (pEffect)
        pEffect->Add(pszName, 1);
    // A name already listed gets a second entry with its own time, and an entry without an effect
    // is still found by Test.
    m_vecEntry.push_back(Entry{pszName, nLength, nValue, dwNow, pEffect});
}

BOOL CTimedEffectList::Test(const char* pszName) const {
    if (!pszName)
        return FALSE;
    for (const Entry& entry : m_vecEntry)
        if (entry.strName == pszName)
            return TRUE;
    return FALSE;
}

void CTimedEffectList::Del(const char* pszName) {
    if (!pszName)
        return;
    for (auto it = m_vecEntry.begin(); it != m_vecEntry.end();) {
        if (it->strName == pszName) {
            if (it->pEffect)
                it->pEffect->Release();
            it = m_vecEntry.erase(it);
        } else {
            ++it;
        }
    }
}

void CTimedEffectList::Clear() {
    for (Entry& entry : m_vecEntry)
        if (entry.pEffect)
            entry.pEffect->Release();
    m_vecEntry.clear();
}

void CTimedEffectList::Process(DWORD dwNow) {
    for (auto it = m_vecEntry.begin(); it != m_vecEntry.end();) {
        // The unsigned difference survives a wrap of the tick counter. Started at 1000 with length
        // 500, an entry goes at 1500.
        if (it->nLength > 0 && static_cast<long long>(dwNow - it->dwStart) >= it->nLength) {
            if (it->pEffect)
                it->pEffect->Release();
            it = m_vecEntry.erase(it);
        } else {
            ++it;
        }
    }
}

void CTimedEffectList::Show(int x, int y) {
    for (Entry& entry : m_vecEntry) {
        if (!entry.pEffect)
            continue;
        entry.pEffect->Process();
        entry.pEffect->Show(x, y, -1);
    }
}
