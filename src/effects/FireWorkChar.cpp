/*
 * Keeps the running fireworks of the scene. Add pairs a shell with a text under the same delay,
 * and Process advances both lists. The lists own their objects: Step deletes one on the call after
 * it reports itself finished, and Clear deletes the rest at once.
 */
#include "effects/FireWorkChar.h"

#include <cstring>

#include "base/CrashGuard.h"
#include "base/SharedHelpers.h"

void CFireWorkChar::Add(int nX, int nY, const char* pszText, int /*nValue*/, DWORD dwDelay) {
    if (!pszText || !pszText[0]) return;
    const int nLen = static_cast<int>(std::strlen(pszText));
    const int w = nLen * 96 + (nLen - 2) / 2 * 10;
    auto* pShell = new CFireWork;
    // A text of up to 2 bytes, such as one two-byte character, gets the smaller shell. w / 4 puts
    // it near the middle: 2 bytes give 192 / 4 = 48, half a glyph.
    pShell->Create(nX + w / 4, nY + 33, 1, 1, nLen <= 2 ? 260.0f : 400.0f, RandomInt(8, FALSE) + 1, dwDelay);
    m_deqShell.push_back(pShell);
    auto* pText = new CFireWorkText;
    pText->Create(nX, nY, pszText, RandomInt(8, FALSE) + 1, dwDelay);
    m_deqText.push_back(pText);
}

void CFireWorkChar::Step() {
    for (size_t i = 0; i < m_deqShell.size();) {
        CFireWork* p = m_deqShell[i];
        if (p->IsFinished()) {
            delete p;
            m_deqShell.erase(m_deqShell.begin() + static_cast<long>(i));
            // The next element has moved into slot i, so i must not advance.
            continue;
        }
        p->Process();
        ++i;
    }
    for (size_t i = 0; i < m_deqText.size();) {
        CFireWorkText* p = m_deqText[i];
        if (p->IsFinished()) {
            delete p;
            m_deqText.erase(m_deqText.begin() + static_cast<long>(i));
            continue;
        }
        p->Process();
        ++i;
    }
}

void CFireWorkChar::Process() {
    DEBUG_TRY
    Step();
    DEBUG_CATCH("CFireWorkChar::Process")
}

void CFireWorkChar::Clear() {
    for (CFireWork* p : m_deqShell) delete p;
    m_deqShell.clear();
    for (CFireWorkText* p : m_deqText) delete p;
    m_deqText.clear();
}
