// The emote and action picker of the chat bar (dialog 862): two tabs, the
// emote page on the first and the action panel with the action grid on the
// second; it always opens on the emotes. The action under the cursor, which
// F1 to F8 bind, and the tip of a quick-bar action are the action panel's.
#pragma once

#include "gui/KvButton.h"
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
    enum { IDD = 862, IDC_TAB_EMOTES = 5355, IDC_TAB_ACTIONS = 5356, TAB_EMOTES = 0, TAB_ACTIONS = 1 };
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

    int GetTab() const { return m_nTab; }
    // Closes the tab shown before, when it differs.
    void SelectTab(int nTab);
    // The pages of the tab shown, the others hidden.
    void ShowTab(int nTab);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnRButtonUp(UINT nFlags, POINT pt) override;

    CKvCheck m_chkEmotes;
    CKvCheck m_chkActions;
    CDlgPageBar m_dlgPageBar;
    CDlgActionGrid m_dlgActionGrid;
    CDlgActionPanel m_dlgActionPanel;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OpenTab(int nTab);

    int m_nTab = TAB_EMOTES;
};

CDlgEmoteSelect& GetDlgEmoteSelect();
