/*
 * Keeps a list of named, timed effects and owns their effect objects. Add records the start time,
 * IsEntryEnded decides from it whether an entry is over, and DropFinished removes what is over.
 * Names need not be unique: Stop and Del act on every entry of that name.
 */
#include "effects/DataEffectList.h"

#include "platform/scene3d/Game3DEffect.h"

CDataEffectList::~CDataEffectList() { Clear(); }

void CDataEffectList::Add(const char* pszName, int nValue1, int nValue2, DWORD dwNow) {
    if (!pszName)
        return;
    IGame3DEffect* pEffect = Game3DEffectCreate(nullptr);
    if (pEffect)
        pEffect->Add(pszName, nValue2 > 0 ? 0 : 1);
    // The entry is kept even without an effect object, so its timing still works and Show skips
    // it.
    m_vecEntry.push_back(Entry{pszName, nValue1, nValue2, dwNow, false, pEffect});
}

BOOL CDataEffectList::Has(const char* pszName) const {
    if (!pszName)
        return FALSE;
    for (const Entry& entry : m_vecEntry)
        if (entry.strName == pszName)
            return TRUE;
    return FALSE;
}

// Only marks the entries; their objects are released later by DropFinished, Del or Clear.
void CDataEffectList::Stop(const char* pszName) {
    if (!pszName)
        return;
    for (Entry& entry : m_vecEntry)
        if (entry.strName == pszName)
            entry.bStopped = true;
}

void CDataEffectList::Del(const char* pszName) {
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

void CDataEffectList::Clear() {
    for (Entry& entry : m_vecEntry)
        if (entry.pEffect)
            entry.pEffect->Release();
    m_vecEntry.clear();
}

// A length of 500 with 3 loops ends 1500 ms after the start. The unsigned difference survives a
// wrap of the clock, and the 64-bit product cannot overflow.
bool CDataEffectList::IsEntryEnded(const Entry& entry, DWORD dwNow) {
    if (entry.bStopped)
        return true;
    if (entry.nLength <= 0)
        return false;
    const int nLoops = entry.nLoops > 0 ? entry.nLoops : 1;
    return static_cast<long long>(dwNow - entry.dwStart) >= static_cast<long long>(entry.nLength) * nLoops;
}

// An empty list counts as ended.
BOOL CDataEffectList::IsEnded(DWORD dwNow) const {
    for (const Entry& entry : m_vecEntry)
        if (!IsEntryEnded(entry, dwNow))
            return FALSE;
    return TRUE;
}

void CDataEffectList::DropFinished(DWORD dwNow) {
    for (auto it = m_vecEntry.begin(); it != m_vecEntry.end();) {
        if (IsEntryEnded(*it, dwNow)) {
            if (it->pEffect)
                it->pEffect->Release();
            it = m_vecEntry.erase(it);
        } else {
            ++it;
        }
    }
}

void CDataEffectList::Show(int x, int y) {
    for (Entry& entry : m_vecEntry) {
        if (!entry.pEffect)
            continue;
        entry.pEffect->Process();
        entry.pEffect->Show(x, y, -1);
    }
}
