// The emote and action picker of the chat bar (dialog 862) with its three
// pages: the emote page, the action panel and the action grid. So far: shown
// and hidden, the action panel's visibility and the action under the cursor,
// which F1 to F8 bind, and the action panel's tip of a quick-bar action.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"
#include "ui/chat/DlgActionGrid.h"
#include "ui/system/SystemDialogs.h"

// The action panel of the emote selector, dialog 428.
class CDlgActionPanel : public CKvDialog {
public:
    enum { IDD = 428 };
    CDlgActionPanel() : CKvDialog(IDD) {}
};

class CDlgEmoteSelect : public CKvDialog {
public:
    enum { IDD = 862 };
    CDlgEmoteSelect() : CKvDialog(IDD) {}

    BOOL IsActionPanelVisible() const { return m_dlgActionPanel.IsWindowVisible(); }
    // 0 when no action is under the cursor.
    DWORD GetActionUnderCursor() const { return m_idActionUnderCursor; }
    DWORD m_idActionUnderCursor = 0;
    // The action panel's tip of a quick-bar action at a point of the main window.
    void ShowActionTip(POINT pt) {
        m_ptActionTip = pt;
        ++m_nActionTips;
    }
    POINT m_ptActionTip{0, 0};
    int m_nActionTips = 0;

    CDlgPageBar m_dlgPageBar;
    CDlgActionGrid m_dlgActionGrid;
    CDlgActionPanel m_dlgActionPanel;
};

CDlgEmoteSelect& GetDlgEmoteSelect();
