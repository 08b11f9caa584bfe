// The teleport to a relation's side. So far: whether it waits for a target
// name (a chat name click or the carry cursor gives one) and its visibility.
#pragma once

#include "platform/core/Types.h"

class CDlgRelationTeleport {
public:
    BOOL IsWaiting() const { return m_bWaiting; }
    void SetWaiting(BOOL bWaiting) { m_bWaiting = bWaiting; }
    BOOL IsWindowVisible() const { return m_bShown; }
    void ShowWindow(int nCmd) { m_bShown = nCmd != 0; }

private:
    BOOL m_bWaiting = FALSE;
    BOOL m_bShown = FALSE;
};

CDlgRelationTeleport& GetDlgRelationTeleport();
