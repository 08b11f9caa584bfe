// The teleport to a relation's side. So far: whether it waits for a target
// name (a chat name click or the carry cursor gives one) and its visibility.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgRelationTeleport : public CKvDialog {
public:
    enum { IDD = 645 };
    CDlgRelationTeleport() : CKvDialog(IDD) {}
    BOOL IsWaiting() const { return m_bWaiting; }
    void SetWaiting(BOOL bWaiting) { m_bWaiting = bWaiting; }
    // Least form (refreshes counted, the open mode kept): the relation teleport fills it.
    void Refresh() { ++m_nRefreshes; }
    void Open(int nMode) { m_nOpenMode = nMode; }
    int m_nRefreshes = 0;
    int m_nOpenMode = 0;

private:
    BOOL m_bWaiting = FALSE;
};

CDlgRelationTeleport& GetDlgRelationTeleport();
