// The emote picker. So far: its action panel and the action under the
// cursor, which F1 to F8 bind.
#pragma once

#include "platform/core/Types.h"

class CDlgEmoteSelect {
public:
    BOOL IsActionPanelVisible() const { return m_bActionPanel; }
    // 0 when no action is under the cursor.
    DWORD GetActionUnderCursor() const { return m_idActionUnderCursor; }
    BOOL m_bActionPanel = FALSE;
    DWORD m_idActionUnderCursor = 0;
};

CDlgEmoteSelect& GetDlgEmoteSelect();
