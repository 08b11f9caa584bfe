/*
 * Switches between the emote page and the action pages, which are dialogs of their own. OpenTab
 * runs for both tab buttons and for the show message: SelectTab puts away the old tab and stores
 * the new one in m_nTab, and ShowTab then shows the pages for it.
 */
#include "ui/main/DlgEmoteSelect.h"

void CDlgEmoteSelect::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB_EMOTES, m_chkEmotes);
    DDX_Control(pDX, IDC_TAB_ACTIONS, m_chkActions);
}

void CDlgEmoteSelect::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TAB_ACTIONS, [this] { OpenTab(TAB_ACTIONS); });
    PushMsgMap(WM_COMMAND, IDC_TAB_EMOTES, [this] { OpenTab(TAB_EMOTES); });
}

BOOL CDlgEmoteSelect::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_chkEmotes);
    AddCtrl(&m_chkActions);
    m_chkEmotes.SetCheck(1);
    m_chkEmotes.SetAdjustStatus(1);
    m_chkActions.SetAdjustStatus(1);
    return TRUE;
}

void CDlgEmoteSelect::SelectTab(int nTab) {
    // The open tab is left alone, so callers can't rely on this to set a check or show a page.
    if (nTab == m_nTab) return;
    if (m_nTab == TAB_EMOTES) {
        m_chkEmotes.SetCheck(0);
        m_dlgPageBar.ShowWindow(SW_HIDE);
    } else if (m_nTab == TAB_ACTIONS) {
        m_chkActions.SetCheck(0);
        m_dlgActionGrid.ShowWindow(SW_HIDE);
        m_dlgActionPanel.ShowWindow(SW_HIDE);
    }
    m_nTab = nTab;
}

void CDlgEmoteSelect::ShowTab(int nTab) {
    for (CJxDialog* pPage : {static_cast<CJxDialog*>(&m_dlgPageBar), static_cast<CJxDialog*>(&m_dlgActionGrid),
                             static_cast<CJxDialog*>(&m_dlgActionPanel)})
        pPage->ShowWindow(SW_HIDE);
    if (nTab == TAB_EMOTES) {
        m_dlgPageBar.ShowWindow(SW_SHOW);
    } else if (nTab == TAB_ACTIONS) {
        m_dlgActionPanel.ShowWindow(SW_SHOW);
        m_dlgActionGrid.ShowWindow(SW_SHOW);
    }
}

void CDlgEmoteSelect::OpenTab(int nTab) {
    // The check is set here even for the tab already open, where SelectTab returns early.
    SelectTab(nTab);
    (nTab == TAB_EMOTES ? m_chkEmotes : m_chkActions).SetCheck(1);
    ShowTab(m_nTab);
}

LRESULT CDlgEmoteSelect::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // Each opening starts on the emotes, whichever tab was open last.
            OpenTab(TAB_EMOTES);
        } else {
            m_dlgPageBar.ShowWindow(SW_HIDE);
            m_dlgActionGrid.ShowWindow(SW_HIDE);
            m_dlgActionPanel.ShowWindow(SW_HIDE);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgEmoteSelect::OnRButtonUp(UINT nFlags, POINT pt) {
    CKvDialog::OnRButtonUp(nFlags, pt);
    // A right click closes the dialog only on the emote tab; on the action tab it stays open.
    if (m_chkEmotes.GetCheckValue()) ShowWindow(SW_HIDE);
}
