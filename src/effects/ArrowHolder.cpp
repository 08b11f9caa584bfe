/*
 * Keeps a countdown for each arrow and takes the arrow out of the bound part when it ends. Shoot
 * and Shoot2 only record arrows, and do so only while a part is bound; Process, called repeatedly,
 * does the counting.
 */
#include "effects/ArrowHolder.h"

#include "platform/core/Clock.h"
#include "platform/scene3d/Game3DEffect.h"

void CArrowHolder::Shoot(int idArrow, int nCount, int nA, int nB, int nC) {
    if (!m_pArrows)
        return;
    m_vecArrow.push_back(CArrow{idArrow, nCount, {nA, nB, nC}});
}

void CArrowHolder::Shoot2(int idArrow, int nCount, int nA, int nB, int nC) {
    if (!m_pArrows)
        return;
    // Arrows already taken out carry -1, so their old id is not found here and a new entry is
    // appended.
    for (CArrow& arrow : m_vecArrow) {
        if (arrow.idArrow == idArrow) {
            arrow = CArrow{idArrow, nCount, {nA, nB, nC}};
            return;
        }
    }
    m_vecArrow.push_back(CArrow{idArrow, nCount, {nA, nB, nC}});
}

void CArrowHolder::Process() {
    const DWORD dwNow = timeGetTime();
    if (!m_bStarted) {
        m_bStarted = TRUE;
        m_dwLast = dwNow;
        return;
    }
    if (dwNow - m_dwLast < 1000)
        return;
    // A long gap between calls still counts as one step.
    m_dwLast = dwNow;
    for (CArrow& arrow : m_vecArrow) {
        if (arrow.idArrow == -1)
            continue;
        // A count of 3 is lowered on three passes, and the fourth removes the arrow.
        if (arrow.nCount <= 0) {
            if (m_pArrows)
                m_pArrows->DeleteByIndex(arrow.idArrow);
            arrow.idArrow = -1;
        } else {
            --arrow.nCount;
        }
    }
}
