/*
 * Keeps the index of the notice on display and removes that notice from the chat face row once it
 * has been read. A click either opens the view or swaps the notice; hiding the window ends the
 * reading. The index is a position in the row, so it is valid only while earlier heads stay in
 * place.
 */
#include "ui/organisation/DlgNoticeView.h"

#include "chat/ChatFaceManager.h"
#include "platform/ui/Messages.h"

void CDlgNoticeView::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgNoticeView::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgNoticeView::OnClose);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgNoticeView::OnClose);
}

BOOL CDlgNoticeView::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle);
    AddCtrl(&m_staText);
    AddCtrl(&m_btnOk);
    AddCtrl(&m_btnClose);
    m_staText.SetMutiLine(TRUE);
    m_staText.SetWindowTextA("");
    return TRUE;
}

void CDlgNoticeView::ShowItem(int nIndex) {
    const char* pszText = GetChatFaceManager().GetItemName(nIndex);
    if (!pszText) return;
    m_nShownIndex = nIndex;
    m_staText.SetWindowTextA(pszText);
}

// The reset to -1 makes a second call harmless: it cannot remove the head that has moved into the
// old position.
void CDlgNoticeView::RemoveShown() {
    if (m_nShownIndex >= 0) GetChatFaceManager().RemoveItemAt(m_nShownIndex);
    m_nShownIndex = -1;
}

void CDlgNoticeView::OnNoticeClicked(int nIndex) {
    if (!IsWindowVisible()) {
        ShowWindow(SW_SHOW);
        if (nIndex >= 0) ShowItem(nIndex);
        return;
    }
    const int nShown = m_nShownIndex;
    if (nIndex == nShown || nIndex < 0) return;
    // The shown head leaves the row first, so the later heads move down by one.
    if (nShown >= 0 && nShown < nIndex) --nIndex;
    // The removal has to come before ShowItem, as nIndex already counts the shorter row: with head
    // 1 shown and head 3 clicked, the text is read at 2.
    RemoveShown();
    ShowItem(nIndex);
}

LRESULT CDlgNoticeView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A zero wParam means the window is being hidden, so both buttons, which only hide it, consume
    // the notice here.
    if (message == WM_SHOWWINDOW && !wParam) RemoveShown();
    return CKvDialog::WindowProc(message, wParam, lParam);
}
