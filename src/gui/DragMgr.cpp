/*
 * Holds the state of a single drag: a non-zero state marks it as running, and the source id in its
 * info leads back to the dialog to notify on cancel.
 */
#include "gui/DragMgr.h"

CDragMgr::CDragMgr() { Reset(); }

void CDragMgr::Reset() {
    m_nDragState = 0;
    m_nReserved = 0;
    m_info = DragInfo{};
}

void CDragMgr::RegisterSource(int nDialogId, IDragSource* pSource) {
    if (pSource) m_mapSource[nDialogId] = pSource;
}

IDragSource* CDragMgr::FindSource(int nDialogId) const {
    auto it = m_mapSource.find(nDialogId);
    return it == m_mapSource.end() ? nullptr : it->second;
}

void CDragMgr::StartDrag(int nState, const DragInfo& info) {
    m_nDragState = nState;
    m_info = info;
}

BOOL CDragMgr::DrawDrag(int x, int y) {
    if (!m_nDragState) return FALSE;
    if (m_info.nKind == DRAG_KIND_CREATURE && m_fnPreview) m_fnPreview(x, y - 100, 100, -35, 30, 0);
    return TRUE;
}

// The state is still non-zero while OnDragCancel runs and is cleared afterwards, so a drag started
// from inside that callback ends too.
void CDragMgr::CancelDrag() {
    if (m_nDragState) {
        m_nReserved = 0;
        if (IDragSource* source = FindSource(m_info.nSourceId)) source->OnDragCancel();
    }
    m_nDragState = 0;
}
