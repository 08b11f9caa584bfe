// The emote picker of the chat bar. So far: shown and hidden, its action
// panel and the action under the cursor, which F1 to F8 bind.
#pragma once

#include "platform/core/Types.h"

class CDlgEmoteSelect {
public:
    BOOL IsActionPanelVisible() const { return m_bActionPanel; }
    // 0 when no action is under the cursor.
    DWORD GetActionUnderCursor() const { return m_idActionUnderCursor; }
    BOOL m_bActionPanel = FALSE;
    DWORD m_idActionUnderCursor = 0;
    BOOL IsWindowVisible() const { return m_bShown; }
    void ShowWindow(int nCmd) { m_bShown = nCmd != 0; }
    // The action panel's tip of a quick-bar action at a point of the main window.
    void ShowActionTip(POINT pt) {
        m_ptActionTip = pt;
        ++m_nActionTips;
    }
    POINT m_ptActionTip{0, 0};
    int m_nActionTips = 0;

private:
    BOOL m_bShown = FALSE;
};

CDlgEmoteSelect& GetDlgEmoteSelect();
