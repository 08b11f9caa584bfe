// The emote and action picker of the chat bar (dialog 862): two tabs, the
// emote page on the first and the action panel with the action grid on the
// second; it always opens on the emotes. The action under the cursor, which
// F1 to F8 bind, and the tip of a quick-bar action are the action panel's.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "platform/core/Types.h"
#include "ui/chat/DlgActionGrid.h"
#include "ui/main/DlgActionPanel.h"
#include "ui/system/SystemDialogs.h"

class CDlgEmoteSelect : public CKvDialog {
public:
    enum { IDD = 862, IDC_TAB_EMOTES = 5355, IDC_TAB_ACTIONS = 5356, TAB_EMOTES = 0, TAB_ACTIONS = 1 };
    CDlgEmoteSelect() : CKvDialog(IDD) {}

    BOOL IsActionPanelVisible() const { return m_dlgActionPanel.IsWindowVisible(); }

    // Who opened it: the chat bar, command 169 at a screen position, the chat
    // insert window.
    enum { MODE_CHAT_BAR = 0, MODE_AT_POSITION = 1, MODE_CHAT_INSERT = 2 };
    int GetMode() const { return m_nMode; }
    void SetMode(int nMode) { m_nMode = nMode; }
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
    int m_nMode = MODE_CHAT_BAR;
};

CDlgEmoteSelect& GetDlgEmoteSelect();
