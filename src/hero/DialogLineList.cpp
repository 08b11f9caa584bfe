/*
 * Owns heap-allocated dialog lines in arrival order and deletes them by group; a requested reset
 * waits until the next line arrives.
 */
#include "hero/DialogLineList.h"

namespace {
bool InGroup(const TaskDialogLine* pLine, int nGroup) {
    if (nGroup == -1) return true;
    return nGroup == 8 ? pLine->dwKind == 8 : pLine->dwKind != 8;
}
}  // namespace

void CDialogLineList::AddLine(TaskDialogLine* pLine) {
    // Returns before the flag is read, so a null line leaves the reset pending.
    if (!pLine) return;
    if (m_bResetPending) {
        m_bResetPending = FALSE;
        // A kind 3 line passes 0, which spares the kind-8 lines.
        ClearLines(pLine->dwKind == 8 ? 8 : 0);
    }
    m_deqLine.push_back(pLine);
}

void CDialogLineList::ClearLines(int nGroup) {
    for (auto it = m_deqLine.begin(); it != m_deqLine.end();) {
        if (InGroup(*it, nGroup)) {
            delete *it;
            it = m_deqLine.erase(it);
        } else {
            ++it;
        }
    }
}

const TaskDialogLine* CDialogLineList::GetLine(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetLineAmount()) return nullptr;
    return m_deqLine[static_cast<size_t>(nIndex)];
}
